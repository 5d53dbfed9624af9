// Stage 1 cast: the launch platform, the hangar, the mid-boss aircraft and
// its wreck, and the boss tank with its armour, guns and pods.
//
// Every picture is drawn in the frame its part uses in play: the places
// below are the part offsets of the tank, the hangar and the mid-boss, so
// the pieces line up when the game assembles them.
#include <cmath>
#include <string>
#include <vector>

#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/ground.hpp"
#include "art/machine_kit.hpp"

namespace forge::stage01 {

using namespace art;

namespace {

const std::string kDir = "data/enemy/stage01/";
constexpr Col kBossArmour = rgb(116, 110, 80);
constexpr Col kBossDeck = rgb(98, 94, 70);
constexpr Col kGunSteel = rgb(84, 86, 88);
constexpr Col kCharred = rgb(44, 38, 32);
constexpr Col kHazard = rgb(226, 184, 42);
constexpr Col kMarking = rgb(176, 52, 36);

// Tank layout (body frame): the half width of the hull between the tracks,
// where the turret sits and where the tracks run.
constexpr double kHullHalfW = 80;
constexpr double kHullHalfL = 140;
constexpr Pt kTurretAt{-60, 0};
constexpr double kTrackY = 64;

// Armour plate (cell frame of a 320 x 128 plate on the tank's left side):
// outer edge, inner edge at the tank's centre line, and the side-gun ring.
constexpr double kPlateOuter = -62, kPlateInner = 16, kPlateRear = -150, kPlateFront = 20;
constexpr Pt kSideGunAt{-80, -17};

// Burnt track band for the hull picture, which stands alone once the tank dies.
void burntTrack(cairo_t* cr, double y, Rng& rng) {
  cairo_save(cr);
  cairo_translate(cr, 0, y);
  roundRectPath(cr, -138, -36, 276, 72, 18);
  flatFill(cr, rgb(30, 27, 24), 1.5);
  for (double x = -132; x < 132; x += 18) {
    if (rng.unit() < 0.12) continue;  // links lost in the blast
    roundRectPath(cr, x, -32, 12, 64, 2);
    flatFill(cr, rgb(58, 50, 44).shade(rng.range(0.7, 1.1)));
  }
  cairo_restore(cr);
}

void tankBody(Cell& c, bool burnt) {
  cairo_t* cr = c.cr;
  Col hull = burnt ? kCharred : kBossArmour;
  Col deck = burnt ? kCharred.shade(0.85) : kBossDeck;
  if (burnt) {
    burntTrack(cr, -kTrackY, c.rng);
    burntTrack(cr, kTrackY, c.rng);
  }
  // Lower hull with bevelled corners, front (+x) sloped more.
  std::vector<Pt> outline = {{kHullHalfL, -kHullHalfW + 22}, {kHullHalfL - 18, -kHullHalfW},
                             {-kHullHalfL + 10, -kHullHalfW}, {-kHullHalfL, -kHullHalfW + 10},
                             {-kHullHalfL, kHullHalfW - 10}, {-kHullHalfL + 10, kHullHalfW},
                             {kHullHalfL - 18, kHullHalfW}, {kHullHalfL, kHullHalfW - 22}};
  polyPath(cr, outline);
  litFill(cr, hull, 150, 2.0);
  polyPath(cr, outline);
  bevel(cr, 150, 5, 0.9);
  // Side skirts over the inner edge of the tracks, bolted.
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, -kHullHalfL + 6, s * kHullHalfW - 7, 2 * kHullHalfL - 28, 14, 3);
    litFill(cr, hull.shade(0.85), 140, 1.2);
    for (int i = 0; i < 9; ++i) rivet(cr, -kHullHalfL + 18 + i * 30, s * kHullHalfW, 1.8, hull);
  }
  // Raised deck.
  roundRectPath(cr, -kHullHalfL + 8, -kHullHalfW + 10, 2 * kHullHalfL - 30, 2 * kHullHalfW - 20, 8);
  litFill(cr, deck, 140, 1.2);
  // Engine deck at the rear: intake grilles, exhausts at the corners.
  for (int s = -1; s <= 1; s += 2) {
    grille(cr, -118, s * 30, 26, 40, 6, deck);
    exhaustPort(cr, -128, s * 62, 7, !burnt);
    exhaustPort(cr, -112, s * 62, 5, !burnt);
    // Stowage boxes beside the turret.
    roundRectPath(cr, -96, s * 70 - 7, 60, 14, 2);
    litFill(cr, deck.shade(1.1), 40, 1);
    seamLine(cr, -66, s * 70 - 6, -66, s * 70 + 6, deck);
  }
  seamLine(cr, -98, -64, -98, 64, deck);
  // Turret ring.
  circlePath(cr, kTurretAt.x, kTurretAt.y, 54);
  litFill(cr, deck.shade(0.7), 54, 1.4);
  circlePath(cr, kTurretAt.x, kTurretAt.y, 48);
  flatFill(cr, burnt ? rgb(12, 10, 8) : rgb(40, 38, 32));
  boltRing(cr, kTurretAt.x, kTurretAt.y, 51, 16, 1.6, deck);
  // The bay the front block slides out of: rams and rails.
  roundRectPath(cr, -12, -58, 46, 116, 4);
  flatFill(cr, rgb(34, 32, 28));
  for (int s = -1; s <= 1; s += 2) {
    line(cr, -10, s * 40, 32, s * 40, 6, burnt ? rgb(60, 54, 48) : rgb(150, 150, 146));
    line(cr, -10, s * 40, 32, s * 40, 2, burnt ? rgb(90, 80, 70) : rgb(220, 220, 214));
    roundRectPath(cr, -12, s * 40 - 6, 16, 12, 2);
    litFill(cr, kGunSteel, 10, 1);
  }
  grille(cr, 11, 0, 20, 44, 5, rgb(60, 58, 52), true);
  // Front: towing hooks and lamps beyond the front block.
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, 122, s * 38 - 5, 14, 10, 3);
    litFill(cr, kGunSteel, 8, 1);
    circlePath(cr, 128, s * 56, 4);
    flatFill(cr, burnt ? rgb(30, 26, 22) : rgb(255, 236, 170), 1);
  }
  hazardStripes(cr, 118, -22, 8, 44, 8);
  if (burnt) {
    // The turret well burns on; the deck is scorched and cracked.
    hotBlob(cr, kTurretAt.x, 0, 30, pal::kFire, 0.9);
    glow(cr, kTurretAt.x, 0, 46, pal::kFireDeep, 0.7);
    burnDamage(cr, c.rng, 0, 0, 130, 70, 14, true);
    glow(cr, 10, 0, 40, rgb(8, 6, 5), 0.9);
    hotBlob(cr, 12, 6, 12, pal::kFire, 0.8);
  } else {
    // Unit marking on the front deck.
    polyPath(cr, {{100, -8}, {110, 0}, {100, 8}, {104, 0}});
    flatFill(cr, kMarking);
  }
}

void turretTop(Cell& c) {
  cairo_t* cr = c.cr;
  Col col = kBossArmour.shade(1.08);
  // Angular cast turret: flat mantlet at the front, long rear bustle.
  std::vector<Pt> shell = {{44, -30}, {30, -46}, {-30, -48}, {-50, -30},
                           {-50, 30},  {-30, 48}, {30, 46},   {44, 30}};
  polyPath(cr, shell);
  litFill(cr, col, 50, 2);
  polyPath(cr, shell);
  bevel(cr, 50, 5);
  // Mantlet with the three gun ports.
  roundRectPath(cr, 30, -32, 18, 64, 4);
  litFill(cr, col.shade(0.85), 32, 1.4);
  for (int i = -1; i <= 1; ++i) {
    circlePath(cr, 46, i * 19, 6);
    flatFill(cr, rgb(30, 28, 24));
  }
  seamLine(cr, 26, -40, 26, 40, col);
  seamLine(cr, -36, -38, -36, 38, col);
  // Commander cupola with vision blocks, loader hatch, periscopes.
  circlePath(cr, -10, -24, 13);
  litFill(cr, col.shade(0.9), 13, 1.2);
  for (int i = 0; i < 6; ++i) {
    double a = i * kPi / 3;
    cairo_rectangle(cr, -10 + 11 * std::cos(a) - 1.5, -24 + 11 * std::sin(a) - 1.5, 3, 3);
    setCol(cr, rgb(120, 200, 220));
    cairo_fill(cr);
  }
  roundHatch(cr, -10, -24, 8, col);
  roundHatch(cr, -12, 24, 10, col);
  grille(cr, -43, 0, 10, 40, 5, col);
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, 12, s * 38 - 3, 10, 6, 1);
    flatFill(cr, rgb(40, 40, 40));
  }
  polyPath(cr, {{8, -4}, {16, 0}, {8, 4}});
  flatFill(cr, kMarking);
}

void barrel(Cell& c) {
  cairo_t* cr = c.cr;
  // Sleeve inside the mantlet, tube, fume extractor, muzzle brake at 58.
  roundRectPath(cr, -36, -6.5, 34, 13, 3);
  litFill(cr, kGunSteel.shade(0.9), 20, 1.2);
  roundRectPath(cr, -4, -4, 52, 8, 2);
  litFill(cr, kGunSteel, 28, 1.2);
  roundRectPath(cr, 12, -5.5, 14, 11, 4);
  litFill(cr, kGunSteel.shade(1.1), 8, 1);
  roundRectPath(cr, 46, -6, 13, 12, 2);
  litFill(cr, kGunSteel.shade(0.85), 8, 1.2);
  for (int i = 0; i < 2; ++i) line(cr, 49 + i * 5, -6, 49 + i * 5, 6, 1.5, rgb(20, 20, 20));
}

// One side armour plate; side -1 is the tank's left (cell 0), +1 its right.
// Drawn with the side folded into y, so the light stays on one side.
void armourPlate(Cell& c, int side) {
  cairo_t* cr = c.cr;
  double s = side < 0 ? 1 : -1;  // the left plate is drawn as given
  Col col = kBossArmour;
  auto P = [s](double x, double y) { return Pt{x, s * y}; };
  std::vector<Pt> plate = {P(kPlateFront, kPlateInner), P(kPlateFront, kPlateOuter + 18),
                           P(kPlateFront - 20, kPlateOuter), P(kPlateRear + 14, kPlateOuter),
                           P(kPlateRear, kPlateOuter + 14), P(kPlateRear, kPlateInner)};
  polyPath(cr, plate);
  litFill(cr, col, 150, 2);
  polyPath(cr, plate);
  bevel(cr, 150, 4);
  // Sloped outer band of the plate.
  std::vector<Pt> slope = {P(kPlateFront - 20, kPlateOuter), P(kPlateRear + 14, kPlateOuter),
                           P(kPlateRear + 20, kPlateOuter + 14), P(kPlateFront - 24, kPlateOuter + 14)};
  polyPath(cr, slope);
  litFill(cr, s > 0 ? col.mix(pal::kWhite, 0.15) : col.shade(0.7), 60, 0.8);
  // Panel seams and bolts along the joins.
  for (double x : {-118.0, -50.0, -4.0}) {
    Pt a = P(x, kPlateOuter + 15), b = P(x, kPlateInner - 2);
    seamLine(cr, a.x, a.y, b.x, b.y, col);
  }
  for (int i = 0; i < 10; ++i) {
    Pt r = P(kPlateRear + 10 + i * 16, kPlateOuter + 18);
    rivet(cr, r.x, r.y, 1.6, col);
  }
  // Engine intake under the rear of the plate.
  Pt gr = P(-134, -22);
  grille(cr, gr.x, gr.y, 16, 34, 5, col);
  // Side-gun ring.
  Pt g = P(kSideGunAt.x, kSideGunAt.y);
  circlePath(cr, g.x, g.y, 17);
  litFill(cr, col.shade(0.75), 17, 1.2);
  circlePath(cr, g.x, g.y, 12);
  flatFill(cr, rgb(34, 32, 28));
  boltRing(cr, g.x, g.y, 14.5, 8, 1.2, col);
  Pt h = P(-30, -30);
  roundHatch(cr, h.x, h.y, 9, col);
  // A red stripe and a yellow edge at the leading tip.
  std::vector<Pt> stripe = {P(-64, kPlateOuter + 15), P(-56, kPlateOuter + 15), P(-56, kPlateInner - 4),
                            P(-64, kPlateInner - 4)};
  polyPath(cr, stripe);
  flatFill(cr, kMarking);
  std::vector<Pt> tip = {P(kPlateFront, kPlateOuter + 18), P(kPlateFront - 20, kPlateOuter),
                         P(kPlateFront - 28, kPlateOuter), P(kPlateFront - 8, kPlateOuter + 26)};
  polyPath(cr, tip);
  flatFill(cr, kHazard);
}

void frontBlock(Cell& c, bool burnt) {
  cairo_t* cr = c.cr;
  Col col = burnt ? kCharred : kBossArmour.shade(1.04);
  // Fenders over the front of the tracks.
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, 0, s * 96 - 11, 60, 22, 4);
    litFill(cr, col.shade(0.85), 60, 1.4);
    hazardStripes(cr, 48, s * 96 - 9, 10, 18, 7);
  }
  std::vector<Pt> block = {{60, -60}, {40, -86}, {-60, -86}, {-60, 86}, {40, 86}, {60, 60}};
  polyPath(cr, block);
  litFill(cr, col, 100, 2);
  polyPath(cr, block);
  bevel(cr, 100, 5);
  // Glacis: the sloped front face, lit from ahead.
  std::vector<Pt> glacis = {{60, -60}, {40, -86}, {28, -86}, {28, 86}, {40, 86}, {60, 60}};
  polyPath(cr, glacis);
  litFill(cr, col.mix(pal::kWhite, burnt ? 0.0 : 0.12), 60, 1.2);
  seamLine(cr, 28, -84, 28, 84, col);
  // Pod bays and the front gun's ring.
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, -32 - 24, s * 52 - 22, 48, 44, 5);
    flatFill(cr, rgb(30, 28, 24));
    roundRectPath(cr, -32 - 24, s * 52 - 22, 48, 44, 5);
    bevel(cr, 30, 3, 1.2);
  }
  circlePath(cr, 0, 0, 27);
  litFill(cr, col.shade(0.75), 27, 1.4);
  circlePath(cr, 0, 0, 21);
  flatFill(cr, rgb(30, 28, 24));
  boltRing(cr, 0, 0, 24, 12, 1.3, col);
  // Driver's vision slits and lamps on the glacis.
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, 36, s * 22 - 6, 6, 12, 1.5);
    flatFill(cr, burnt ? rgb(20, 16, 12) : rgb(110, 190, 210), 0.8);
    circlePath(cr, 50, s * 62, 4);
    flatFill(cr, burnt ? rgb(30, 26, 22) : rgb(255, 236, 170), 1);
  }
  for (int i = 0; i < 8; ++i) rivet(cr, -54 + i * 10, -80, 1.5, col), rivet(cr, -54 + i * 10, 80, 1.5, col);
  if (burnt) burnDamage(cr, c.rng, 0, 0, 56, 80, 10, true);
}

void missilePod(Cell& c) {
  cairo_t* cr = c.cr;
  double open = c.index / 3.0;
  Col col = kBossArmour.shade(0.95);
  roundRectPath(cr, -22, -20, 44, 40, 4);
  litFill(cr, col, 24, 1.6);
  // Six tubes; the missiles' red noses show as the lid slides back.
  for (int r = 0; r < 2; ++r)
    for (int k = 0; k < 3; ++k) {
      double x = -10 + r * 14, y = (k - 1) * 12;
      circlePath(cr, x, y, 5);
      flatFill(cr, rgb(24, 22, 20));
      circlePath(cr, x, y, 3);
      flatFill(cr, rgb(220, 60, 40));
      circlePath(cr, x + 0.8, y - 0.8, 1.2);
      flatFill(cr, rgb(255, 200, 180));
    }
  double lidX = -20 + open * 30;
  cairo_save(cr);
  cairo_rectangle(cr, -22, -20, 44, 40);
  cairo_clip(cr);
  roundRectPath(cr, lidX, -18, 40, 36, 3);
  litFill(cr, col.shade(1.1), 22, 1.2);
  for (int i = 0; i < 3; ++i) seamLine(cr, lidX + 8 + i * 10, -16, lidX + 8 + i * 10, 16, col);
  cairo_restore(cr);
  roundRectPath(cr, -22, -20, 44, 40, 4);
  bevel(cr, 24, 2.5);
  hazardStripes(cr, -22, 16, 44, 4, 6);
}

void frontGun(Cell& c) { irisGun(c.cr, 22, c.index / 3.0, kBossArmour.shade(0.95), kGunSteel); }

void hangar(Cell& c) {
  cairo_t* cr = c.cr;
  bool wrecked = c.index == 1;
  Col wall = rgb(136, 134, 120);
  Col roof = wrecked ? rgb(70, 66, 58) : rgb(116, 118, 104);
  // Sloped concrete walls.
  roundRectPath(cr, -108, -108, 216, 216, 12);
  litFill(cr, wall, 110, 2);
  roundRectPath(cr, -108, -108, 216, 216, 12);
  bevel(cr, 110, 10, 1.0);
  // Armoured roof in four panels.
  roundRectPath(cr, -90, -90, 180, 180, 6);
  litFill(cr, roof, 90, 1.6);
  for (double v : {-45.0, 45.0}) {
    seamLine(cr, v, -88, v, 88, roof);
    seamLine(cr, -88, v, 88, v, roof);
  }
  // Blast doors in the middle of each wall, where the tanks come out.
  for (int k = 0; k < 4; ++k) {
    cairo_save(cr);
    cairo_rotate(cr, k * kPi / 2);
    roundRectPath(cr, 92, -30, 16, 60, 2);
    litFill(cr, wrecked ? rgb(26, 22, 18) : rgb(150, 140, 90), 30, 1.2);
    if (!wrecked) {
      hazardStripes(cr, 104, -30, 4, 60, 8);
      seamLine(cr, 92, 0, 108, 0, rgb(150, 140, 90));
    }
    cairo_restore(cr);
  }
  // Gun pads at the corners and the turret well in the middle.
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sy = -1; sy <= 1; sy += 2) {
      circlePath(cr, sx * 72, sy * 72, 22);
      litFill(cr, wall.shade(0.8), 22, 1.4);
      circlePath(cr, sx * 72, sy * 72, 16);
      flatFill(cr, rgb(40, 38, 34));
      if (!wrecked) {
        circlePath(cr, sx * 30, sy * 30, 3);
        flatFill(cr, rgb(255, 90, 60), 0.8);
      }
    }
  circlePath(cr, 0, 0, 46);
  litFill(cr, wall.shade(0.85), 46, 1.6);
  circlePath(cr, 0, 0, 40);
  flatFill(cr, rgb(34, 32, 28));
  for (int s = -1; s <= 1; s += 2) {
    grille(cr, s * 60, 0, 14, 36, 5, roof);
    grille(cr, 0, s * 60, 36, 14, 5, roof, true);
  }
  if (wrecked) {
    // The roof has fallen in: a black pit with fires, debris on the rim.
    cairo_move_to(cr, -70, -40);
    Rng& r = c.rng;
    for (int i = 0; i < 18; ++i) {
      double a = -2.6 + i * (2 * kPi / 18), d = r.range(58, 82);
      cairo_line_to(cr, std::cos(a) * d, std::sin(a) * d);
    }
    cairo_close_path(cr);
    flatFill(cr, rgb(14, 12, 10));
    glow(cr, -10, 10, 50, pal::kFireDeep, 0.7);
    for (int i = 0; i < 5; ++i)
      hotBlob(cr, r.range(-40, 40), r.range(-40, 40), r.range(8, 16), pal::kFire, 0.9);
    for (int i = 0; i < 12; ++i) {
      double x = r.range(-90, 90), y = r.range(-90, 90), w = r.range(6, 14);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, r.range(0, kPi));
      roundRectPath(cr, -w / 2, -w / 3, w, w * 0.66, 1);
      litFill(cr, roof.shade(r.range(0.6, 1.1)), w, 0.8);
      cairo_restore(cr);
    }
    burnDamage(cr, r, 0, 0, 100, 100, 10, false);
  }
}

void hangarGun(Cell& c) {
  cairo_t* cr = c.cr;
  circlePath(cr, 0, 0, 17);
  litFill(cr, rgb(110, 112, 100), 17, 1.4);
  gunTurret(cr, 13, 2, 18, rgb(150, 150, 134));
}

void beamBase(cairo_t* cr) {
  Col col = rgb(150, 150, 140);
  std::vector<Pt> base = {{34, -20}, {20, -36}, {-20, -36}, {-38, -16}, {-38, 16}, {-20, 36}, {20, 36}, {34, 20}};
  polyPath(cr, base);
  litFill(cr, col, 38, 1.8);
  polyPath(cr, base);
  bevel(cr, 38, 4);
  grille(cr, -26, 0, 10, 30, 4, col);
  boltRing(cr, 0, 0, 28, 10, 1.5, col);
}

void twinBeamGun(cairo_t* cr) {
  // Emitters end at x 48 on y -23 and 23, where the beams start.
  Col col = rgb(96, 110, 132);
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, -12, s * 23 - 8, 56, 16, 5);
    litFill(cr, col, 30, 1.4);
    for (int i = 0; i < 4; ++i) {
      roundRectPath(cr, 4 + i * 8, s * 23 - 9, 4, 18, 1.5);
      litFill(cr, rgb(180, 140, 60), 8, 0.8);
    }
    circlePath(cr, 44, s * 23, 6);
    flatFill(cr, rgb(30, 30, 40));
    hotBlob(cr, 44, s * 23, 5, pal::kBulletPink, 1);
  }
  roundRectPath(cr, -26, -17, 36, 34, 6);
  litFill(cr, col.shade(1.1), 26, 1.6);
  canopy(cr, -6, 0, 7, 5, rgb(255, 120, 200));
}

// The mid-boss: a flying wing facing +x. Its pieces sit at the nose (86, 0),
// the gun mounts (68, +-98), the launchers (-29, +-137..199), the hatch guns
// (61, +-51) and the engines (-64, +-45).
constexpr Col kMidSteel = rgb(132, 140, 152);

void midBossShape(cairo_t* cr, Col body, Rng* wreckRng) {
  Col dark = body.shade(0.75);
  // Wings: swept leading edge, straight trailing edge, cut tips.
  std::vector<Pt> wing = {{150, 0}, {118, -60}, {76, -332}, {56, -344}, {-14, -344},
                          {-30, -332}, {-126, -64}, {-150, -30}, {-150, 0}};
  symPath(cr, wing);
  litFill(cr, body, 330, 2.0);
  symPath(cr, wing);
  bevel(cr, 330, 5, 0.8);
  cairo_save(cr);
  symPath(cr, wing);
  cairo_clip(cr);
  // Control surfaces along the trailing edge, panel lines along the span.
  for (int s = -1; s <= 1; s += 2) {
    for (double y : {110.0, 160.0, 210.0, 260.0, 305.0}) seamLine(cr, -150, s * y, 150, s * y, body);
    std::vector<Pt> flap = {{-126, s * 64.0}, {-30, s * 332.0}, {-6, s * 332.0}, {-102, s * 64.0}};
    polyPath(cr, flap);
    litFill(cr, dark, 200, 0.8);
    seamLine(cr, -60, s * 110.0, -60 + 30, s * 200.0, body);
    // Darker leading edge.
    std::vector<Pt> lead = {{118, s * -60.0}, {76, s * -332.0}, {60, s * -332.0}, {102, s * -60.0}};
    polyPath(cr, lead);
    litFill(cr, body.mix(pal::kWhite, 0.2), 200, 0);
    // Red wing tips and a pale band.
    std::vector<Pt> tip = {{76, s * -332.0}, {56, s * -344.0}, {-14, s * -344.0}, {-30, s * -332.0},
                           {-26, s * -314.0}, {82, s * -314.0}};
    polyPath(cr, tip);
    flatFill(cr, pal::kRed);
    // Engine nacelles toward the rear, nozzles at -64.
    roundRectPath(cr, -70, s * 45 - 20, 110, 40, 18);
    litFill(cr, dark, 60, 1.4);
    grille(cr, 30, s * 45, 10, 28, 4, dark);
    circlePath(cr, -66, s * 45, 14);
    flatFill(cr, rgb(30, 28, 30), 1.0);
    // Launcher bays and hatch-gun wells.
    for (double y : {137.0, 168.0, 199.0}) {
      roundRectPath(cr, -29 - 24, s * y - 14, 48, 28, 3);
      flatFill(cr, rgb(40, 40, 46));
    }
    circlePath(cr, 61, s * 51, 16);
    flatFill(cr, rgb(40, 40, 46));
    // Gun mount fairings on the wing roots.
    roundRectPath(cr, 20, s * 98 - 30, 80, 60, 14);
    litFill(cr, body.shade(0.9), 50, 1.4);
  }
  // Fuselage spine with the cockpit near the nose.
  symPath(cr, {{160, 0}, {130, -24}, {40, -34}, {-120, -30}, {-156, -16}});
  litFill(cr, body.shade(1.08), 160, 1.6);
  seamLine(cr, -140, 0, 100, 0, body);
  canopy(cr, 126, 0, 16, 9, pal::kCanopy);
  grille(cr, -130, 0, 14, 22, 4, body);
  if (wreckRng) burnDamage(cr, *wreckRng, 0, 0, 140, 320, 16, false);
  cairo_restore(cr);
}

void midBoss(Cell& c) { midBossShape(c.cr, kMidSteel, nullptr); }

// One half of the broken mid-boss, its cell centred at `sideways` from the
// wreck's centre; the break runs near the fuselage.
void midBossHalf(Cell& c, double sideways) {
  cairo_t* cr = c.cr;
  constexpr double kBreakY = 32;
  Rng& r = c.rng;
  cairo_save(cr);
  cairo_translate(cr, 0, -sideways);
  // Jagged tear along the break.
  std::vector<Pt> torn;
  double side = sideways < 0 ? -1 : 1;
  torn.push_back({-200, kBreakY + side * 8});
  for (int i = 0; i <= 20; ++i) torn.push_back({-180 + i * 18.0, kBreakY + r.range(-14, 14)});
  torn.push_back({200, kBreakY + side * 8});
  torn.push_back({200, side * 400});
  torn.push_back({-200, side * 400});
  polyPath(cr, torn);
  cairo_clip(cr);
  midBossShape(cr, kMidSteel.shade(0.42).mix(rgb(60, 44, 34), 0.35), &r);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, -sideways);
  // Burning along the tear.
  for (int i = 0; i < 9; ++i) {
    double x = r.range(-150, 150);
    hotBlob(cr, x, kBreakY + side * r.range(4, 24), r.range(8, 18), pal::kFire, 0.9);
  }
  cairo_restore(cr);
}

void launcherCell(Cell& c) {
  cairo_t* cr = c.cr;
  Col col = kMidSteel.shade(0.85);
  int i = c.index;
  if (i <= 3) {
    // Wing launcher opening over four cells: the lid splits outward.
    double open = i / 3.0;
    roundRectPath(cr, -22, -12, 44, 24, 3);
    flatFill(cr, rgb(26, 26, 30), 1);
    for (int k = -1; k <= 1; k += 2) {
      circlePath(cr, -2, k * 5.5, 4);
      flatFill(cr, rgb(60, 60, 66));
      circlePath(cr, -2, k * 5.5, 2.4);
      flatFill(cr, pal::kRed);
    }
    for (int s = -1; s <= 1; s += 2) {
      roundRectPath(cr, -22, s < 0 ? -12 - 9 * open : 0 + 9 * open, 44, 12, 2);
      litFill(cr, col, 22, 1);
    }
    return;
  }
  if (i == 4 || i == 5) {
    // Wreck of a launcher.
    roundRectPath(cr, -22, -12, 44, 24, 3);
    flatFill(cr, rgb(34, 30, 26), 1);
    burnDamage(cr, c.rng, 0, 0, 18, 10, 3, i == 4);
    return;
  }
  // Hatch gun rising from its well (cells 6..9).
  double open = (i - 6) / 3.0;
  circlePath(cr, 0, 0, 15);
  flatFill(cr, rgb(26, 26, 30), 1);
  if (open > 0) gunTurret(cr, 6 + 4 * open, 2, 6 + 10 * open, kMidSteel.shade(1.1));
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    circlePath(cr, 0, 0, 15);
    cairo_clip(cr);
    cairo_rectangle(cr, -15, s < 0 ? -15 - 13 * open : 0 + 13 * open, 30, 15);
    litFill(cr, col, 15, 0.8);
    cairo_restore(cr);
  }
}

void midBossBeamGun(Cell& c) {
  cairo_t* cr = c.cr;
  double open = c.index / 4.0;
  Col col = rgb(96, 110, 132);
  // Housing slides back and the emitter extends toward x 51.
  double ext = 22 + 24 * open;
  roundRectPath(cr, -30, -11, 30 + ext, 22, 6);
  litFill(cr, col, 40, 1.4);
  for (int i = 0; i < 4; ++i) {
    roundRectPath(cr, -18 + i * 9 * (0.5 + open), -12, 4, 24, 1.5);
    litFill(cr, rgb(180, 140, 60), 8, 0.8);
  }
  circlePath(cr, ext - 2, 0, 6 + 2 * open);
  flatFill(cr, rgb(30, 30, 40));
  hotBlob(cr, ext - 2, 0, 4 + 5 * open, pal::kBulletPink, 0.4 + 0.6 * open);
  roundRectPath(cr, -44, -16, 24, 32, 6);
  litFill(cr, col.shade(1.15), 20, 1.4);
}

void launchPlatform(Cell& c) {
  cairo_t* cr = c.cr;
  Col steel = rgb(104, 108, 114);
  // Outriggers with landing pads.
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sy = -1; sy <= 1; sy += 2) {
      line(cr, sx * 90, sy * 60, sx * 112, sy * 86, 10, steel.shade(0.6));
      circlePath(cr, sx * 112, sy * 86, 9);
      litFill(cr, steel.shade(0.8), 9, 1.2);
    }
  roundRectPath(cr, -120, -78, 240, 156, 14);
  litFill(cr, steel, 124, 2);
  roundRectPath(cr, -120, -78, 240, 156, 14);
  bevel(cr, 124, 6);
  // Deck plates and side gantries.
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, -112, s * 52 - 18, 224, 36, 4);
    litFill(cr, steel.shade(0.9), 112, 1);
    for (double x = -80; x <= 80; x += 40) seamLine(cr, x, s * 52 - 16, x, s * 52 + 16, steel);
    hazardStripes(cr, -112, s * 71 - 3, 224, 6, 10);
    for (int i = 0; i < 8; ++i) {
      circlePath(cr, -98 + i * 28, s * 40, 3);
      flatFill(cr, rgb(255, 200, 70));
      glow(cr, -98 + i * 28, s * 40, 7, rgb(255, 200, 70), 0.6);
    }
  }
  // The launch rail down the middle, with the blast deflector at the back.
  roundRectPath(cr, -116, -22, 232, 44, 6);
  flatFill(cr, rgb(46, 48, 52), 1.2);
  line(cr, -110, -8, 114, -8, 3, rgb(170, 174, 180));
  line(cr, -110, 8, 114, 8, 3, rgb(170, 174, 180));
  for (int i = 0; i < 7; ++i) {
    cairo_rectangle(cr, -70 + i * 26, -1.5, 14, 3);
    flatFill(cr, rgb(240, 232, 200));
  }
  roundRectPath(cr, -120, -30, 14, 60, 3);
  litFill(cr, steel.shade(0.7), 30, 1.2);
  grille(cr, -113, 0, 8, 52, 6, steel);
  // Chevrons pointing the way out.
  for (int i = 0; i < 3; ++i) {
    double x = 84 + i * 10;
    polyPath(cr, {{x, -14}, {x + 8, 0}, {x, 14}, {x - 4, 14}, {x + 4, 0}, {x - 4, -14}});
    flatFill(cr, kHazard);
  }
}

void catapultClamp(Cell& c) {
  cairo_t* cr = c.cr;
  double open = c.index / 3.0;
  Col col = rgb(200, 164, 48);
  roundRectPath(cr, -14, -8, 28, 16, 3);
  litFill(cr, rgb(90, 92, 96), 14, 1.2);
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_translate(cr, 4, s * (8 + 16 * open));
    cairo_rotate(cr, s * 0.5 * open);
    roundRectPath(cr, -16, -5, 30, 10, 3);
    litFill(cr, col, 16, 1.2);
    hazardStripes(cr, 6, -4, 7, 8, 5);
    cairo_restore(cr);
  }
  if (c.index == 3) {
    glow(cr, -8, 0, 22, pal::kFire, 0.9);
    hotBlob(cr, -4, 0, 9, pal::kFire, 1);
  }
}

}  // namespace

void addArt(Catalogue& c) {
  addGrainedSingle(c, kDir + "boss.bmp", 288, 224, [](Cell& cell) { tankBody(cell, false); });
  addGrainedSingle(c, kDir + "boss_death.bmp", 288, 224, [](Cell& cell) { tankBody(cell, true); }, 0.2);
  addGrainedSingle(c, kDir + "bokan.bmp", 256, 192, launchPlatform, 0.08);
  addGrainedSheet(c, kDir + "teki28.bmp", 2, 2, 1, 224, 224, hangar, 0.14);
  addGrainedSingle(c, kDir + "chuboss.bmp", 320, 704, midBoss, 0.06);
  addGrainedSingle(c, kDir + "bossparts01.bmp", 128, 128, turretTop);
  addGrainedSingle(c, kDir + "bossparts02.bmp", 128, 32, barrel, 0.06);
  addGrainedSheet(c, kDir + "bossparts03.bmp", 2, 1, 2, 320, 128,
                  [](Cell& cell) { armourPlate(cell, cell.index == 0 ? -1 : 1); });
  addSingle(c, kDir + "bossparts04.bmp", 48, 48, Finish::Keyed, [](Cell& cell) {
    circlePath(cell.cr, 0, 0, 12);
    litFill(cell.cr, kBossArmour.shade(0.8), 12, 1.2);
    gunTurret(cell.cr, 10, 1, 14, kBossArmour.shade(1.1));
  });
  addGrainedSingle(c, kDir + "bossparts05.bmp", 128, 224, [](Cell& cell) { frontBlock(cell, false); });
  addGrainedSingle(c, kDir + "bossparts05_death.bmp", 128, 224, [](Cell& cell) { frontBlock(cell, true); }, 0.2);
  addGrainedSheet(c, kDir + "bossparts06.bmp", 4, 2, 2, 64, 64, missilePod, 0.08);
  addGrainedSheet(c, kDir + "bossparts07.bmp", 4, 2, 2, 64, 64, frontGun, 0.08);
  addSingle(c, kDir + "part28_1.bmp", 64, 64, Finish::Keyed, hangarGun);
  addSheet(c, kDir + "part28_2.bmp", 2, 2, 1, 96, 96, Finish::Keyed, [](Cell& cell) {
    if (cell.index == 0) return beamBase(cell.cr);
    twinBeamGun(cell.cr);
  });
  addSingle(c, kDir + "teki28_kage.bmp", 256, 256, Finish::Keyed,
            [](Cell& cell) { roundRectPath(cell.cr, -112, -112, 224, 224, 14), flatFill(cell.cr, rgb(24, 24, 20)); });
  addSheet(c, kDir + "chubosspart01.bmp", 2, 1, 2, 96, 64, Finish::Keyed, [](Cell& cell) {
    cairo_t* cr = cell.cr;
    if (cell.index == 0) {
      // Nose cone with a sensor window.
      symPath(cr, {{44, 0}, {30, -16}, {-30, -26}, {-40, -26}});
      litFill(cr, kMidSteel.shade(1.05), 44, 1.6);
      symPath(cr, {{44, 0}, {34, -12}, {24, 0}});
      flatFill(cr, pal::kRed);
      canopy(cr, 8, 0, 8, 5, rgb(120, 200, 230));
      return;
    }
    // Gun mount: a pod whose rear face carries the barrels and the beam gun.
    roundRectPath(cr, -40, -26, 80, 52, 14);
    litFill(cr, kMidSteel.shade(0.95), 40, 1.6);
    roundRectPath(cr, -40, -26, 80, 52, 14);
    bevel(cr, 40, 3);
    grille(cr, 14, 0, 12, 30, 4, kMidSteel);
    for (int s = -1; s <= 1; s += 2) rivet(cr, 28, s * 16, 2, kMidSteel);
  });
  addSheet(c, kDir + "chubosspart02.bmp", 2, 1, 2, 128, 64, Finish::Keyed, [](Cell& cell) {
    cairo_t* cr = cell.cr;
    if (cell.index == 0) {
      // Nose gun: three barrels ending at 57, the outer ones at +-13.
      for (int i = -1; i <= 1; ++i) {
        roundRectPath(cr, 0, i * 13 - 3, 58, 6, 2);
        litFill(cr, kGunSteel, 30, 1.1);
        roundRectPath(cr, 50, i * 13 - 4, 8, 8, 1.5);
        litFill(cr, kGunSteel.shade(0.8), 6, 1);
      }
      circlePath(cr, 0, 0, 20);
      litFill(cr, kMidSteel.shade(1.1), 20, 1.6);
      circlePath(cr, 0, 0, 20);
      bevel(cr, 20, 3);
      canopy(cr, -6, -6, 5, 4, rgb(120, 200, 230));
      return;
    }
    // A mount barrel; its muzzle is at 53.
    roundRectPath(cr, -10, -5, 22, 10, 3);
    litFill(cr, kMidSteel.shade(0.9), 12, 1.2);
    roundRectPath(cr, 10, -3, 42, 6, 2);
    litFill(cr, kGunSteel, 24, 1.1);
    roundRectPath(cr, 46, -4.5, 9, 9, 2);
    litFill(cr, kGunSteel.shade(0.8), 6, 1);
  });
  addSheet(c, kDir + "chubosspart03.bmp", 10, 2, 5, 64, 64, Finish::Keyed, launcherCell);
  addSheet(c, kDir + "chubosspart04.bmp", 5, 1, 5, 128, 64, Finish::Keyed, midBossBeamGun);
  addSheet(c, kDir + "bokan_parts.bmp", 4, 2, 2, 48, 64, Finish::Keyed, catapultClamp);
  addGrainedSingle(c, kDir + "chuboss_death.bmp", 320, 352, [](Cell& cell) { midBossHalf(cell, -144); }, 0.18);
  addGrainedSingle(c, kDir + "chuboss_death2.bmp", 320, 352, [](Cell& cell) { midBossHalf(cell, 208); }, 0.18);
  addSheet(c, "data/bullet/stage01/b16.bmp", 12, 4, 3, 64, 64, Finish::Keyed, [](Cell& cell) {
    cairo_t* cr = cell.cr;
    int i = cell.index;
    Col col = rgb(255, 90, 40);
    if (i < 4) return sparkStar(cr, 14 + 4 * i, 8, i * 0.3, col, 1);
    if (i >= 8) {
      circlePath(cr, 0, 0, 8 + (i - 8) * 5);
      setCol(cr, col.mix(pal::kWhite, 0.4));
      cairo_set_line_width(cr, 3 - (i - 8) * 0.6);
      cairo_stroke(cr);
      return;
    }
    circlePath(cr, 0, 0, 11);
    flatFill(cr, col.shade(0.3));
    circlePath(cr, 0, 0, 9);
    flatFill(cr, col);
    circlePath(cr, 1, -1, 4.5 + (i % 2));
    flatFill(cr, pal::kWhite);
  });
}

}  // namespace forge::stage01
