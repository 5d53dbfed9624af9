// Stage 5 cast: the rail fortress with its cannons, flank turrets, mortar
// pods and reactor; the half-track with its turret and spinning side fans;
// the armoured train (engine, tender, cars) and its guns; the cloud shadow
// sheet; the tailed rail round. Also the stage's own chip set: the rail
// country at dusk, painted by chip set 1's painters and turned to rust and
// ochre.
//
// Every picture is drawn in the frame its part uses in play (+x forward):
// the places below are the part offsets the game gives the fortress and the
// half-track, so the pieces line up when they are assembled.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/catalogue.hpp"
#include "art/chip_painters.hpp"
#include "art/draw.hpp"
#include "art/machine_kit.hpp"

namespace forge::stage05 {

using namespace art;

namespace {

const std::string kDir = "data/enemy/stage05/";

// A railway army in sand khaki and dark bronze, with teal signal lamps.
constexpr Col kKhaki = rgb(156, 140, 98);
constexpr Col kKhakiDark = rgb(104, 92, 62);
constexpr Col kBronze = rgb(112, 82, 50);
constexpr Col kGunMetal = rgb(70, 72, 70);
constexpr Col kTeal = rgb(80, 232, 204);
constexpr Col kCharred = rgb(42, 36, 32);
constexpr Col kRail = rgb(236, 120, 60);

// Fortress layout (body frame).
constexpr double kHullHalfL = 140, kHullHalfW = 80;
constexpr Pt kSponsons[4] = {{46, -92}, {46, 92}, {-50, -92}, {-50, 92}};
constexpr Pt kPods[6] = {{10, -52}, {10, 52}, {-30, -52}, {-30, 52}, {-96, -34}, {-96, 34}};
constexpr Pt kCannons[2] = {{64, -22}, {64, 22}};
constexpr Pt kReactor{-64, 0};

// --- the rail fortress ---------------------------------------------------------------

void fortressHull(Cell& c, bool burnt) {
  cairo_t* cr = c.cr;
  Col hull = burnt ? kCharred : kKhaki;
  Col deck = burnt ? kCharred.shade(0.8) : kKhakiDark;
  // Bogies under both sides: the wheels that carry it on the rails.
  for (int s = -1; s <= 1; s += 2) {
    for (double x : {-110.0, -40.0, 40.0, 110.0}) {
      roundRectPath(cr, x - 26, s * 64 - 10, 52, 20, 6);
      flatFill(cr, rgb(34, 30, 26), 1.0);
      for (int w = -1; w <= 1; w += 2) {
        circlePath(cr, x + w * 14, s * 64, 8);
        litFill(cr, kGunMetal, 8, 1.0);
      }
    }
  }
  // Sponsons carrying the flank turrets.
  for (const Pt& p : kSponsons) {
    roundRectPath(cr, p.x - 30, p.y - 24, 60, 48, 10);
    litFill(cr, hull.shade(0.9), 40, 1.6);
    circlePath(cr, p.x, p.y, 20);
    flatFill(cr, rgb(30, 28, 24), 1.0);
  }
  // The carriage: a long armoured box, its front sloped.
  std::vector<Pt> outline = {{kHullHalfL, -40}, {kHullHalfL - 30, -kHullHalfW + 10}, {-kHullHalfL + 16, -kHullHalfW + 10},
                             {-kHullHalfL, -kHullHalfW + 26}, {-kHullHalfL, kHullHalfW - 26},
                             {-kHullHalfL + 16, kHullHalfW - 10}, {kHullHalfL - 30, kHullHalfW - 10}, {kHullHalfL, 40}};
  polyPath(cr, outline);
  litFill(cr, hull, 150, 2.2);
  polyPath(cr, outline);
  bevel(cr, 150, 6, 0.9);
  roundRectPath(cr, -kHullHalfL + 14, -56, 2 * kHullHalfL - 50, 112, 8);
  litFill(cr, deck, 130, 1.2);
  for (double x : {-70.0, 30.0}) seamLine(cr, x, -52, x, 52, deck);
  // Cannon housing at the front, reactor drum at the back.
  roundRectPath(cr, 30, -46, 80, 92, 10);
  litFill(cr, hull.shade(0.8), 60, 1.6);
  circlePath(cr, kReactor.x, kReactor.y, 34);
  litFill(cr, kBronze, 34, 1.6);
  boltRing(cr, kReactor.x, kReactor.y, 30, 14, 1.6, kBronze);
  circlePath(cr, kReactor.x, kReactor.y, 18);
  flatFill(cr, burnt ? rgb(16, 12, 10) : kTeal.shade(0.6));
  for (const Pt& p : kPods) {
    circlePath(cr, p.x, p.y, p.x < -80 ? 24 : 18);
    flatFill(cr, rgb(32, 30, 26), 1.0);
  }
  // Stern grilles and exhausts.
  for (int s = -1; s <= 1; s += 2) {
    grille(cr, -124, s * 30, 20, 30, 5, deck);
    exhaustPort(cr, -132, s * 58, 7, !burnt);
  }
  if (burnt) {
    hotBlob(cr, kReactor.x, 0, 30, pal::kFire, 0.9);
    glow(cr, kReactor.x, 0, 52, pal::kFireDeep, 0.7);
    burnDamage(cr, c.rng, 0, 0, 130, 70, 28, true);
  } else {
    if (!burnt) hazardStripes(cr, kHullHalfL - 22, -34, 10, 68, 10);
    for (int s = -1; s <= 1; s += 2) {
      circlePath(cr, kHullHalfL - 10, s * 30, 4);
      flatFill(cr, kTeal, 1);
      glow(cr, kHullHalfL - 6, s * 30, 12, kTeal, 0.5);
      roundRectPath(cr, -100, s * 70 - 3, 150, 6, 2);
      flatFill(cr, kBronze);
    }
  }
}

// A rail cannon, 128 x 64 cells: shut, open (rails parted), firing (rails
// glowing, recoiled), wreck. The lower cannon is darker bronze.
void cannon(Cell& c, bool lower) {
  cairo_t* cr = c.cr;
  int state = c.index;
  Col shell = lower ? kBronze : kKhaki.shade(0.9);
  if (state == 3) shell = kCharred;
  double part = state == 1 ? 6 : state == 2 ? 9 : 0;
  cairo_translate(cr, -20, 0);
  roundRectPath(cr, -24, -18, 40, 36, 6);
  litFill(cr, shell, 30, 1.6);
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, 10, s * (4 + part) - 5, state == 3 ? 40 : 70, 10, 3);
    litFill(cr, kGunMetal, 40, 1.2);
  }
  if (state == 1 || state == 2) {
    line(cr, 14, 0, 80, 0, state == 2 ? 6 : 3, kRail, state == 2 ? 1.0 : 0.6);
    glow(cr, 18, 0, state == 2 ? 26 : 16, kRail, 0.7);
  }
  if (state == 3) burnDamage(cr, c.rng, 0, 0, 26, 14, 6, true);
  rivet(cr, -14, -10, 2, shell);
  rivet(cr, -14, 10, 2, shell);
}

// Flank turret, 48 x 48: idle and lit (bosspart02), wreck (bosspart03).
void flankTurret(Cell& c, int state) {
  cairo_t* cr = c.cr;
  Col shell = state == 2 ? kCharred : kKhaki;
  turret(cr, 14, state == 2 ? 10 : 22, 5, 2, shell, 9);
  if (state == 1) glow(cr, 22, 0, 12, kTeal, 0.9);
  if (state == 2) burnDamage(cr, c.rng, 0, 0, 12, 12, 4, true);
}

// Mortar pod: shut, open (lid up, tubes showing), wreck.
void pod(Cell& c, double r) {
  cairo_t* cr = c.cr;
  int state = c.index;
  circlePath(cr, 0, 0, r);
  litFill(cr, state == 2 ? kCharred : kKhakiDark, r, 1.4);
  if (state == 0) {
    circlePath(cr, 0, 0, r * 0.7);
    litFill(cr, kKhaki, r, 1.0);
    seamLine(cr, -r * 0.7, 0, r * 0.7, 0, kKhaki);
  } else if (state == 1) {
    for (int i = 0; i < 3; ++i) {
      circlePath(cr, (i - 1) * r * 0.4, 0, r * 0.18);
      flatFill(cr, rgb(20, 18, 14));
    }
    glow(cr, 0, 0, r * 0.9, kTeal, 0.5);
    roundRectPath(cr, -r * 0.7, -r - 4, r * 1.4, 6, 2);
    flatFill(cr, kKhaki, 1);
  } else {
    burnDamage(cr, c.rng, 0, 0, r * 0.7, r * 0.7, 4, true);
  }
}

// --- the half-track ------------------------------------------------------------------

void halfTrack(Cell& c) {
  cairo_t* cr = c.cr;
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, -62, s * 30 - 9, 70, 18, 6);
    flatFill(cr, rgb(34, 30, 26), 1);
    for (double x = -58; x < 6; x += 8) line(cr, x, s * 30 - 8, x, s * 30 + 8, 2, rgb(70, 64, 54));
    circlePath(cr, 40, s * 28, 9);
    litFill(cr, kGunMetal, 9, 1);
  }
  std::vector<Pt> body = {{58, -18}, {48, -28}, {-60, -28}, {-64, -22}, {-64, 22}, {-60, 28}, {48, 28}, {58, 18}};
  polyPath(cr, body);
  litFill(cr, kKhaki, 60, 1.8);
  polyPath(cr, body);
  bevel(cr, 60, 4);
  roundRectPath(cr, 34, -16, 16, 32, 4);
  flatFill(cr, rgb(40, 60, 60), 1);
  grille(cr, -52, 0, 16, 30, 4, kKhakiDark);
  for (int s = -1; s <= 1; s += 2) {
    circlePath(cr, 56, s * 14, 3);
    flatFill(cr, kTeal);
  }
}

void halfTrackTurret(Cell& c) {
  cairo_t* cr = c.cr;
  circlePath(cr, 0, 0, 16);
  litFill(cr, kKhaki.shade(1.05), 16, 1.6);
  roundHatch(cr, -4, 0, 6, kKhakiDark);
  if (c.index == 1) glow(cr, 10, 0, 14, kTeal, 0.8);
}

void halfTrackBarrel(Cell& c) {
  roundRectPath(c.cr, -4, -3, 18, 6, 2);
  litFill(c.cr, kGunMetal, 10, 1);
}

void sideFan(Cell& c) {
  cairo_t* cr = c.cr;
  circlePath(cr, 0, 0, 11);
  litFill(cr, kKhakiDark, 11, 1.2);
  for (int i = 0; i < 3; ++i) {
    double a = c.index * kPi / 6 + i * 2 * kPi / 3;
    line(cr, 0, 0, std::cos(a) * 9, std::sin(a) * 9, 3, kGunMetal);
  }
  circlePath(cr, 0, 0, 3);
  flatFill(cr, kBronze);
}

// --- the train -------------------------------------------------------------------------

// 160 x 64 cells: engine, burnt engine, car, burnt car, tender.
void train(Cell& c) {
  cairo_t* cr = c.cr;
  int i = c.index;
  bool burnt = i == 1 || i == 3;
  bool engine = i <= 1;
  Col shell = burnt ? kCharred : engine ? kBronze : i == 4 ? kKhakiDark : kKhaki;
  // Bogies and couplings.
  for (double x : {-52.0, 52.0}) {
    roundRectPath(cr, x - 18, -26, 36, 52, 4);
    flatFill(cr, rgb(30, 28, 24));
  }
  line(cr, -78, 0, -68, 0, 6, kGunMetal);
  line(cr, 68, 0, 78, 0, 6, kGunMetal);
  std::vector<Pt> body = engine ? std::vector<Pt>{{74, -12}, {60, -24}, {-70, -24}, {-70, 24}, {60, 24}, {74, 12}}
                                : std::vector<Pt>{{70, -22}, {-70, -22}, {-70, 22}, {70, 22}};
  polyPath(cr, body);
  litFill(cr, shell, 70, 1.8);
  polyPath(cr, body);
  bevel(cr, 70, 4);
  if (engine) {
    grille(cr, 10, 0, 50, 30, 7, shell.shade(0.8), true);
    roundRectPath(cr, -60, -16, 40, 32, 4);
    flatFill(cr, rgb(40, 56, 56), 1);
    for (int s = -1; s <= 1; s += 2) {
      circlePath(cr, 68, s * 8, 3);
      flatFill(cr, burnt ? rgb(30, 26, 20) : kTeal);
    }
    exhaustPort(cr, -6, 0, 7, !burnt);
  } else {
    for (double x : {-40.0, 40.0}) {
      circlePath(cr, x, 0, 15);
      flatFill(cr, rgb(36, 34, 30), 1);
    }
    seamLine(cr, 0, -20, 0, 20, shell);
    if (i == 4) grille(cr, 0, 0, 24, 34, 4, shell.shade(0.8));
  }
  if (burnt) burnDamage(cr, c.rng, 0, 0, 64, 20, 12, true);
}

// Train gun, 32 x 32: shut, lit, wreck.
void trainGun(Cell& c, int state) {
  cairo_t* cr = c.cr;
  turret(cr, 10, state == 2 ? 6 : 15, 4, 1, state == 2 ? kCharred : kKhaki.shade(1.1));
  if (state == 1) glow(cr, 15, 0, 9, kTeal, 0.9);
}

// The shadow of a drifting cloud bank: soft and ragged.
void cloudShadow(Cell& c) {
  cairo_t* cr = c.cr;
  for (int i = 0; i < 14; ++i) {
    double x = c.rng.range(-90, 90), y = c.rng.range(-50, 50), r = c.rng.range(20, 40);
    circlePath(cr, x, y, r);
    flatFill(cr, pal::kBlack);
  }
}

// The rail round: a white-hot slug with an orange halo, twelve frames.
void railRound(Cell& c) {
  cairo_t* cr = c.cr;
  double pulse = 0.8 + 0.2 * std::sin(c.index * kPi / 2);
  glow(cr, 0, 0, 30 * pulse, kRail, 0.8);
  ellipsePath(cr, 0, 0, 16, 8);
  flatFill(cr, kRail.mix(pal::kWhite, 0.5));
  ellipsePath(cr, 2, 0, 9, 4);
  flatFill(cr, pal::kWhite);
}

// Chip set 5: set 1's chips in rust and ochre, as dusk falls on dry rail
// country. Green turns to ochre, grey keeps its grey, water its blue, the
// key stays.
SheetPass duskPass() {
  return [](Image& img) {
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        uint8_t* p = img.at(x, y);
        if (p[0] == 255 && p[1] == 0 && p[2] == 255) continue;
        const int r = p[0], g = p[1], b = p[2];
        if (b > r + 24 && b >= g) {
          // Water keeps its blue, dimmed and warmed a little by the low sun.
          p[0] = static_cast<uint8_t>(std::min(255, r * 8 / 10 + 22));
          p[1] = static_cast<uint8_t>(std::min(255, g * 85 / 100 + 6));
          p[2] = static_cast<uint8_t>(std::min(255, b * 85 / 100));
          continue;
        }
        p[0] = static_cast<uint8_t>(std::min(255, (g * 9 + r * 3) / 10));
        p[1] = static_cast<uint8_t>(std::min(255, (r * 6 + g * 2) / 9));
        p[2] = static_cast<uint8_t>(std::min(255, b * 7 / 10));
      }
  };
}

}  // namespace

void addArt(Catalogue& c) {
  addGrainedSingle(c, kDir + "boss.bmp", 352, 288, [](Cell& cell) { fortressHull(cell, false); });
  addGrainedSingle(c, kDir + "boss_death.bmp", 352, 288, [](Cell& cell) { fortressHull(cell, true); }, 0.2);
  addSheet(c, kDir + "bosspart00.bmp", 4, 4, 1, 128, 64, Finish::Keyed, [](Cell& cell) { cannon(cell, false); });
  addSheet(c, kDir + "bosspart01.bmp", 4, 4, 1, 128, 64, Finish::Keyed, [](Cell& cell) { cannon(cell, true); });
  addSheet(c, kDir + "bosspart02.bmp", 2, 2, 1, 48, 48, Finish::Keyed, [](Cell& cell) { flankTurret(cell, cell.index); });
  addSingle(c, kDir + "bosspart03.bmp", 48, 48, Finish::Keyed, [](Cell& cell) { flankTurret(cell, 2); });
  addSheet(c, kDir + "bosspart04.bmp", 3, 3, 1, 40, 40, Finish::Keyed, [](Cell& cell) { pod(cell, 16); });
  addSheet(c, kDir + "bosspart05.bmp", 3, 3, 1, 56, 56, Finish::Keyed, [](Cell& cell) { pod(cell, 23); });
  addGrainedSingle(c, kDir + "teki25.bmp", 144, 96, halfTrack, 0.08);
  addSheet(c, kDir + "part25_00.bmp", 2, 2, 1, 48, 48, Finish::Keyed, halfTrackTurret);
  addSingle(c, kDir + "part25_01.bmp", 32, 16, Finish::Keyed, halfTrackBarrel);
  addSheet(c, kDir + "part25_02.bmp", 2, 2, 1, 32, 32, Finish::Keyed, sideFan);
  addGrainedSheet(c, kDir + "train.bmp", 5, 5, 1, 160, 64, train, 0.08);
  addSingle(c, kDir + "trainpart0.bmp", 32, 32, Finish::Keyed, [](Cell& cell) { trainGun(cell, 0); });
  addSingle(c, kDir + "trainpart1.bmp", 32, 32, Finish::Keyed, [](Cell& cell) { trainGun(cell, 1); });
  addSingle(c, kDir + "trainpart2.bmp", 32, 32, Finish::Keyed, [](Cell& cell) { trainGun(cell, 2); });
  addSingle(c, kDir + "kage.bmp", 256, 160, Finish::Keyed, cloudShadow);
  addSheet(c, "data/bullet/stage05/b16.bmp", 12, 4, 3, 128, 128, Finish::Keyed, railRound);
  addSheet(c, "data/map/stage05/haikei.bmp", 512, 16, 32, 32, 32, Finish::Opaque, paintBackChip);
  c.back().post = duskPass();
  addSheet(c, "data/map/stage05/chikei.bmp", 512, 16, 32, 32, 32, Finish::Keyed, paintTerrainChip);
  c.back().post = duskPass();
}

}  // namespace forge::stage05
