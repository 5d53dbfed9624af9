// Stage 6 cast: the sky fortress with its beam cannons, jets, fighter
// hatches, core, deck turrets and gun pods; the lift station's doors and
// the lift's clamps and winch towers; the missile gunship in the mountain
// garrison's colours; the fast fighter and its guns; the tracked carrier
// and its guns; the cloud sheets of the cover and the low cloud scenery;
// and the far cloud sea (far set 6: its chips and its smoke).
//
// Every picture is drawn in the frame its part uses in play (+x forward):
// the places below are the part offsets the game gives the fortress, the
// lift and the carrier, so the pieces line up when they are assembled.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/aircraft.hpp"
#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/machine_kit.hpp"

namespace forge::stage06 {

using namespace art;

namespace {

const std::string kDir = "data/enemy/stage06/";

// A mountain garrison at dawn: storm grey and ice white, with cold cyan
// lights and amber warning lamps.
constexpr Col kStorm = rgb(112, 122, 138);
constexpr Col kStormDark = rgb(70, 78, 92);
constexpr Col kIce = rgb(214, 222, 232);
constexpr Col kSteel = rgb(64, 68, 76);
constexpr Col kCyan = rgb(110, 230, 255);
constexpr Col kAmber = rgb(255, 176, 60);
constexpr Col kCharred = rgb(40, 38, 40);
constexpr Col kCloud = rgb(236, 240, 248);
constexpr Col kCloudShade = rgb(176, 188, 210);

// The fortress layout (body frame), as the game places its parts.
constexpr Pt kJets[3] = {{-118, -62}, {-118, 62}, {-128, 0}};
constexpr Pt kBeams[2] = {{10, -118}, {10, 118}};
constexpr Pt kHatches[2] = {{-64, -58}, {-64, 58}};
constexpr Pt kCore{30, 0};
constexpr Pt kTurrets[8] = {{78, -36}, {78, 36}, {20, -62}, {20, 62}, {-20, -30}, {-20, 30}, {-100, -24}, {-100, 24}};
constexpr Pt kPods[8] = {{40, -150}, {40, 150}, {-14, -160}, {-14, 160}, {-60, -132}, {-60, 132}, {56, -96}, {56, 96}};

// --- the sky fortress --------------------------------------------------------------

void fortressHull(Cell& c, bool burnt) {
  cairo_t* cr = c.cr;
  Col hull = burnt ? kCharred : kIce;
  Col deck = burnt ? kCharred.shade(0.8) : kStorm;
  // The wing: a broad swept delta carrying the pods.
  std::vector<Pt> wing = {{70, -60}, {60, -178}, {10, -186}, {-90, -150}, {-120, -60}};
  for (int s = -1; s <= 1; s += 2) {
    std::vector<Pt> w;
    for (const Pt& p : wing) w.push_back({p.x, p.y * s});
    polyPath(cr, w);
    litFill(cr, deck, 180, 2.0);
    polyPath(cr, w);
    bevel(cr, 180, 4, 0.8);
    seamLine(cr, 40, s * 100.0, -80, s * 120.0, deck);
    for (double x : {20.0, -40.0}) seamLine(cr, x, s * 70.0, x - 10, s * 160.0, deck);
  }
  // The hull: a long armoured body, its nose forward.
  symPath(cr, {{150, 0}, {130, -30}, {80, -58}, {-60, -70}, {-140, -54}, {-150, 0}});
  litFill(cr, hull, 160, 2.4);
  symPath(cr, {{150, 0}, {130, -30}, {80, -58}, {-60, -70}, {-140, -54}, {-150, 0}});
  bevel(cr, 160, 6, 0.9);
  roundRectPath(cr, -120, -44, 200, 88, 14);
  litFill(cr, deck.shade(1.05), 120, 1.2);
  for (double x : {-70.0, 0.0, 60.0}) seamLine(cr, x, -42, x, 42, deck);
  // The core's armoured well and the hatches' wells.
  circlePath(cr, kCore.x, kCore.y, 40);
  flatFill(cr, rgb(30, 32, 38), 1.0);
  for (const Pt& h : kHatches) {
    roundRectPath(cr, h.x - 26, h.y - 24, 52, 48, 8);
    flatFill(cr, rgb(34, 36, 42), 1.0);
  }
  for (const Pt& t : kTurrets) {
    circlePath(cr, t.x, t.y, 15);
    flatFill(cr, rgb(40, 42, 48), 1.0);
  }
  for (const Pt& j : kJets) {
    roundRectPath(cr, j.x - 14, j.y - 14, 30, 28, 6);
    litFill(cr, kSteel, 20, 1.2);
  }
  grille(cr, -134, 0, 16, 60, 6, deck, false);
  if (burnt) {
    hotBlob(cr, kCore.x, 0, 34, pal::kFire, 0.9);
    glow(cr, kCore.x, 0, 60, pal::kFireDeep, 0.7);
    burnDamage(cr, c.rng, 0, 0, 140, 150, 34, true);
    return;
  }
  // Running lights.
  for (int s = -1; s <= 1; s += 2) {
    circlePath(cr, 60, s * 176, 4);
    flatFill(cr, s < 0 ? rgb(255, 80, 80) : rgb(90, 255, 120));
    glow(cr, 140, s * 10, 10, kCyan, 0.6);
    roundRectPath(cr, -110, s * 62 - 3, 170, 6, 2);
    flatFill(cr, kAmber.shade(0.8));
  }
  hazardStripes(cr, 110, -16, 14, 32, 8);
}

// A wing beam cannon, 96 x 48: shut, charging (coils lit), firing, wreck.
void beamCannon(Cell& c) {
  cairo_t* cr = c.cr;
  const int state = c.index;
  Col shell = state == 3 ? kCharred : kStorm.shade(1.1);
  roundRectPath(cr, -30, -14, 44, 28, 6);
  litFill(cr, shell, 30, 1.4);
  roundRectPath(cr, 8, -7, state == 3 ? 20 : 36, 14, 4);
  litFill(cr, kSteel, 30, 1.2);
  for (int i = 0; i < 3; ++i) {
    roundRectPath(cr, -22 + i * 10, -16, 5, 32, 2);
    flatFill(cr, state == 1 || state == 2 ? kCyan.shade(0.6 + 0.2 * i) : kStormDark);
  }
  if (state == 1) glow(cr, 40, 0, 12, kCyan, 0.8);
  if (state == 2) {
    glow(cr, 44, 0, 22, kCyan, 1.0);
    circlePath(cr, 44, 0, 5);
    flatFill(cr, pal::kWhite);
  }
  if (state == 3) burnDamage(cr, c.rng, 0, 0, 24, 10, 5, true);
}

// The jets, 64 x 32: the nozzle at the centre, the flame toward +x.
void jetFlame(Cell& c) {
  flame(c.cr, 26 + (c.index % 2) * 4, 9, c.index * 0.25, rgb(220, 250, 255), kCyan);
}

// A fighter hatch, 56 x 56: shut, half open, open (a dart inside), burnt.
void hatch(Cell& c, int state) {
  cairo_t* cr = c.cr;
  roundRectPath(cr, -24, -22, 48, 44, 6);
  flatFill(cr, rgb(26, 28, 34), 1.0);
  if (state == 3) {
    burnDamage(cr, c.rng, 0, 0, 20, 18, 6, true);
    return;
  }
  const double open = state * 9.0;
  if (state >= 1) glow(cr, 0, 0, 18, kAmber, 0.4 * state);
  if (state == 2) {
    PlaneSpec dart{16, -14, 3, 12, 2, -8, 10, 4, -12, 6, 4, kStorm, kAmber, 0};
    drawPlane(cr, dart, false, nullptr);
  }
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, -24, s < 0 ? -22 - open * 0.2 : open, 48, 22 - open, 4);
    litFill(cr, kStorm, 24, 1.2);
    hazardStripes(cr, -20, s < 0 ? -4 - open : open, 40, 4, 6);
  }
}

// The core, 96 x 96: shut (armoured petals), unfolding, open, glowing, wreck.
void core(Cell& c, int state) {
  cairo_t* cr = c.cr;
  if (state == 4) {
    circlePath(cr, 0, 0, 30);
    flatFill(cr, kCharred, 1);
    burnDamage(cr, c.rng, 0, 0, 28, 28, 8, true);
    return;
  }
  const double open = state == 0 ? 0.0 : state == 1 ? 0.5 : 1.0;
  if (state >= 2) {
    circlePath(cr, 0, 0, 28);
    flatFill(cr, rgb(20, 30, 40), 1);
    glow(cr, 0, 0, state == 3 ? 44 : 30, kCyan, state == 3 ? 1.0 : 0.7);
    circlePath(cr, 0, 0, state == 3 ? 14 : 10);
    flatFill(cr, state == 3 ? pal::kWhite : kCyan);
  }
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * kPi / 3);
    cairo_translate(cr, open * 16, 0);
    polyPath(cr, {{0, 0}, {36, -18}, {40, 0}, {36, 18}});
    litFill(cr, kIce.shade(0.9), 40, 1.2);
    cairo_restore(cr);
  }
  boltRing(cr, 0, 0, 42, 12, 1.6, kStorm);
}

// A deck turret, 40 x 40: idle, lit, burnt.
void deckTurret(Cell& c) {
  const int state = c.index;
  turret(c.cr, 12, state == 2 ? 6 : 17, 4, 1, state == 2 ? kCharred : kStorm.shade(1.15));
  if (state == 1) glow(c.cr, 17, 0, 10, kAmber, 0.95);
}

// A gun pod, 48 x 48: shut, open (lid back, muzzles lit), wreck.
void gunPod(Cell& c, int state) {
  cairo_t* cr = c.cr;
  circlePath(cr, 0, 0, 19);
  litFill(cr, state == 2 ? kCharred : kStormDark, 19, 1.4);
  if (state == 0) {
    circlePath(cr, 0, 0, 13);
    litFill(cr, kIce.shade(0.85), 13, 1.0);
    seamLine(cr, -13, 0, 13, 0, kStorm);
  } else if (state == 1) {
    for (int i = 0; i < 4; ++i) {
      circlePath(cr, std::cos(i * kPi / 2) * 7, std::sin(i * kPi / 2) * 7, 3);
      flatFill(cr, rgb(20, 20, 24));
    }
    glow(cr, 0, 0, 18, kAmber, 0.6);
  } else {
    burnDamage(cr, c.rng, 0, 0, 14, 14, 5, true);
  }
}

// --- the lift ----------------------------------------------------------------------

// A shaft door, 224 x 208 (the upper door, or the lower mirrored).
void liftDoor(Cell& c) {
  cairo_t* cr = c.cr;
  if (c.index == 1) cairo_scale(cr, 1, -1);
  roundRectPath(cr, -108, -100, 216, 200, 8);
  litFill(cr, kStormDark, 160, 2.0);
  roundRectPath(cr, -108, -100, 216, 200, 8);
  bevel(cr, 160, 5);
  for (double x = -80; x <= 80; x += 40) seamLine(cr, x, -96, x, 96, kStormDark);
  hazardStripes(cr, -104, 86, 208, 12, 12);
  for (double x : {-60.0, 60.0}) {
    roundHatch(cr, x, -40, 14, kStorm);
    circlePath(cr, x, 40, 5);
    flatFill(cr, kAmber);
  }
}

// The lift's clamps (upper, lower) and a winch tower, 96 x 96.
void liftPiece(Cell& c) {
  cairo_t* cr = c.cr;
  if (c.index == 2) {
    roundRectPath(cr, -40, -40, 80, 80, 8);
    litFill(cr, kStorm, 60, 1.8);
    circlePath(cr, 0, 0, 24);
    litFill(cr, kSteel, 24, 1.4);
    boltRing(cr, 0, 0, 20, 10, 1.5, kStormDark);
    for (int s = -1; s <= 1; s += 2) {
      circlePath(cr, s * 30, -30, 4);
      flatFill(cr, kAmber);
    }
    return;
  }
  if (c.index == 1) cairo_scale(cr, 1, -1);
  // A clamp arm reaching in toward the fortress (toward +y for the upper).
  roundRectPath(cr, -36, -44, 72, 30, 6);
  litFill(cr, kStorm.shade(1.1), 50, 1.6);
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, s * 26 - 8, -20, 16, 50, 4);
    litFill(cr, kSteel, 30, 1.2);
  }
  hazardStripes(cr, -32, -40, 64, 8, 8);
}

// --- the gunship, fighter and carrier --------------------------------------------------

constexpr double kPodForward = -16;
constexpr double kPodSides[4] = {-73, -21, 21, 73};
constexpr Pt kTubeMouths[4] = {{5, -5}, {5, 5}, {-5, -5}, {-5, 5}};

void gunship(Cell& c) {
  cairo_t* cr = c.cr;
  Col body = kStorm.shade(1.1), dark = kStormDark;
  std::vector<Pt> wing = {{6, -100}, {-4, -104}, {-34, -100}, {-34, 100}, {-4, 104}, {6, 100}};
  polyPath(cr, wing);
  litFill(cr, body.shade(0.9), 110, 1.8);
  polyPath(cr, wing);
  bevel(cr, 110, 3);
  for (double s : kPodSides) {
    roundRectPath(cr, kPodForward - 16, s - 16, 32, 32, 8);
    litFill(cr, dark, 18, 1.4);
  }
  symPath(cr, {{82, 0}, {70, -22}, {36, -32}, {-24, -32}, {-60, -14}, {-86, -8}, {-90, 0}});
  litFill(cr, kIce.shade(0.92), 90, 2.0);
  symPath(cr, {{82, 0}, {70, -22}, {36, -32}, {-24, -32}, {-60, -14}, {-86, -8}, {-90, 0}});
  bevel(cr, 90, 4);
  for (int s = -1; s <= 1; s += 2) {
    circlePath(cr, 24, s * 46, 13);
    litFill(cr, dark, 13, 1.2);
    circlePath(cr, 24, s * 46, 4);
    flatFill(cr, kAmber);
    polyPath(cr, {{-84, s * 8.0}, {-98, s * 40.0}, {-104, s * 40.0}, {-96, s * 8.0}});
    flatFill(cr, dark, 1);
  }
  canopy(cr, 54, 0, 14, 11, kCyan.shade(0.8));
  grille(cr, -18, 0, 26, 20, 5, body, true);
}

void gunshipTube(Cell& c) {
  cairo_t* cr = c.cr;
  const Pt m = kTubeMouths[c.index / 3];
  const int state = c.index % 3;
  circlePath(cr, m.x, m.y, 5);
  if (state == 0) {
    litFill(cr, kIce.shade(0.9), 5, 1.0);
  } else if (state == 1) {
    flatFill(cr, rgb(20, 20, 24), 1.0);
    glow(cr, m.x, m.y, 6, kAmber, 0.95);
    circlePath(cr, m.x, m.y, 2);
    flatFill(cr, pal::kFireCore);
  } else {
    flatFill(cr, rgb(24, 24, 28), 1.0);
  }
}

const PlaneSpec kDart{22, -20, 3.5, 15, 6, -12, 14, 4, -16, 7, 5, kIce.shade(0.85), kCyan, 0};

void fighterGun(Cell& c) {
  roundRectPath(c.cr, -4, -2, 10, 4, 1.5);
  flatFill(c.cr, kSteel, 1);
  if (c.index == 1) glow(c.cr, 5, 0, 7, kAmber, 1.0);
}

// The carrier, 112 x 96: a low hull between its four tracks (drawn by the
// shared track part at (+-37, +-40)).
void carrier(Cell& c) {
  cairo_t* cr = c.cr;
  symPath(cr, {{52, 0}, {48, -18}, {36, -28}, {-44, -28}, {-52, -18}, {-52, 0}});
  litFill(cr, kStorm, 56, 1.8);
  symPath(cr, {{52, 0}, {48, -18}, {36, -28}, {-44, -28}, {-52, -18}, {-52, 0}});
  bevel(cr, 56, 4);
  roundRectPath(cr, -20, -14, 40, 28, 5);
  litFill(cr, kStormDark, 30, 1.2);
  grille(cr, -42, 0, 12, 24, 4, kStormDark);
  for (int s = -1; s <= 1; s += 2) {
    circlePath(cr, 48, s * 10, 3);
    flatFill(cr, kAmber);
  }
}

void carrierGun(Cell& c) {
  turret(c.cr, 9, 14, 3, 1, kIce.shade(0.85));
  if (c.index == 1) glow(c.cr, 14, 0, 9, kAmber, 0.95);
}

// --- clouds ----------------------------------------------------------------------------

// Soft heaped cloud over an ellipse rx x ry; shade gives the undersides.
void cloudHeap(Cell& c, double rx, double ry, int puffs, double alpha) {
  cairo_t* cr = c.cr;
  for (int i = 0; i < puffs; ++i) {
    const double a = c.rng.range(0, 2 * kPi), d = std::sqrt(c.rng.range(0, 1));
    const double x = std::cos(a) * d * rx, y = std::sin(a) * d * ry;
    const double r = c.rng.range(0.18, 0.34) * std::min(rx, ry) * 1.6;
    cairo_pattern_t* g = cairo_pattern_create_radial(x - r * 0.3, y - r * 0.3, r * 0.1, x, y, r);
    const Col lit = kCloud.mix(kCloudShade, std::clamp((y / ry + 1) * 0.35, 0.0, 1.0));
    cairo_pattern_add_color_stop_rgba(g, 0, lit.r, lit.g, lit.b, alpha);
    cairo_pattern_add_color_stop_rgba(g, 1, kCloudShade.r, kCloudShade.g, kCloudShade.b, 0);
    cairo_set_source(cr, g);
    cairo_arc(cr, x, y, r, 0, 2 * kPi);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

// The cover's centre sheet is keyed: ragged holes show the field through.
void cloudSheetKeyed(Cell& c) {
  cairo_t* cr = c.cr;
  for (int i = 0; i < 28; ++i) {
    const double x = c.rng.range(-170, 170), y = c.rng.range(-140, 140), r = c.rng.range(16, 34);
    circlePath(cr, x, y, r);
    flatFill(cr, kCloud.mix(kCloudShade, c.rng.range(0.0, 0.6)));
  }
}

// --- the far cloud sea (far set 6) --------------------------------------------------------

// 64 x 64 chips of a sea of cloud seen from high above: soft rolls, lit from
// the dawn side.
void farCloudChip(Cell& c) {
  cairo_t* cr = c.cr;
  setCol(cr, rgb(120, 140, 180));
  cairo_paint(cr);
  for (int i = 0; i < 6; ++i) {
    const double x = c.rng.range(-32, 32), y = c.rng.range(-32, 32), r = c.rng.range(10, 24);
    glow(cr, x, y, r, kCloud.mix(rgb(255, 210, 180), 0.2), 0.6);
  }
}

void farSmokeChip(Cell& c) {
  for (int i = 0; i < 3; ++i) {
    const double x = c.rng.range(-20, 20), y = c.rng.range(-20, 20);
    glow(c.cr, x, y, c.rng.range(10, 22), kCloud, 0.35);
  }
}

}  // namespace

void addArt(Catalogue& c) {
  addGrainedSingle(c, kDir + "boss.bmp", 320, 384, [](Cell& cell) { fortressHull(cell, false); });
  addGrainedSingle(c, kDir + "boss_death.bmp", 320, 384, [](Cell& cell) { fortressHull(cell, true); }, 0.2);
  addSheet(c, kDir + "bossparts01.bmp", 4, 4, 1, 96, 48, Finish::Keyed, beamCannon);
  addSheet(c, kDir + "jet.bmp", 4, 4, 1, 64, 32, Finish::Additive, jetFlame);
  addSheet(c, kDir + "bossparts02.bmp", 3, 3, 1, 56, 56, Finish::Keyed, [](Cell& cell) { hatch(cell, cell.index); });
  addSingle(c, kDir + "bossparts03.bmp", 56, 56, Finish::Keyed, [](Cell& cell) { hatch(cell, 3); });
  addSheet(c, kDir + "bossparts04.bmp", 2, 2, 1, 96, 96, Finish::Keyed, [](Cell& cell) { core(cell, cell.index); });
  addSheet(c, kDir + "bossparts05.bmp", 3, 3, 1, 96, 96, Finish::Keyed,
           [](Cell& cell) { core(cell, cell.index + 2); });
  addSheet(c, kDir + "bossparts06.bmp", 3, 3, 1, 40, 40, Finish::Keyed, deckTurret);
  addSingle(c, kDir + "bossparts07.bmp", 48, 48, Finish::Keyed, [](Cell& cell) { gunPod(cell, 0); });
  addSingle(c, kDir + "bossparts08.bmp", 48, 48, Finish::Keyed, [](Cell& cell) { gunPod(cell, 1); });
  addSingle(c, kDir + "bossparts09.bmp", 48, 48, Finish::Keyed, [](Cell& cell) { gunPod(cell, 2); });
  addSheet(c, kDir + "lift.bmp", 2, 2, 1, 224, 208, Finish::Keyed, liftDoor);
  addSheet(c, kDir + "lift2.bmp", 3, 3, 1, 96, 96, Finish::Keyed, liftPiece);
  addGrainedSingle(c, kDir + "teki28.bmp", 208, 224, gunship, 0.06);
  addSheet(c, kDir + "part28_00.bmp", 12, 4, 3, 32, 32, Finish::Keyed, gunshipTube);
  addSingle(c, kDir + "teki29.bmp", 48, 48, Finish::Keyed, [](Cell& cell) { drawPlane(cell.cr, kDart, false, nullptr); });
  addSheet(c, kDir + "parts29_0.bmp", 2, 2, 1, 16, 16, Finish::Keyed, fighterGun);
  addGrainedSingle(c, kDir + "teki32.bmp", 112, 96, carrier, 0.08);
  addSheet(c, kDir + "part32.bmp", 2, 2, 1, 32, 32, Finish::Keyed, carrierGun);
  addSingle(c, kDir + "cloudbg.bmp", 384, 320, Finish::Keyed, cloudSheetKeyed);
  addSingle(c, kDir + "cloud.png", 320, 256, Finish::Alpha, [](Cell& cell) { cloudHeap(cell, 130, 90, 34, 0.85); });
  addSingle(c, kDir + "cloud2.png", 320, 320, Finish::Alpha, [](Cell& cell) { cloudHeap(cell, 130, 130, 40, 0.8); });
  addSingle(c, kDir + "smoke.png", 384, 384, Finish::Alpha, [](Cell& cell) { cloudHeap(cell, 160, 160, 30, 0.45); });
  addSingle(c, kDir + "cloud0.png", 480, 320, Finish::Alpha, [](Cell& cell) { cloudHeap(cell, 200, 120, 46, 0.75); });
  addSheet(c, "data/map/stage06/mapb.bmp", 256, 16, 16, 64, 64, Finish::Opaque, farCloudChip);
  addSheet(c, "data/map/stage06/smoke.png", 96, 16, 6, 64, 64, Finish::Alpha, farSmokeChip);
}

}  // namespace forge::stage06
