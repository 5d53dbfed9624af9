// Stage 10 cast: the boss base sunk in the ground, its body and its core;
// the flying core and its weapon pods; the four weapon sets the naked core
// wears on the four difficulties; the small attackers, the carrier-laying
// attackers and the missile carriers; and the stage's own rounds, with the
// banks' rounds in the folder of each difficulty.
//
// Every picture is drawn in the frame its part uses in play (+x forward).
#include <cmath>
#include <string>
#include <vector>

#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/machine_kit.hpp"
#include "art/palette.hpp"

namespace forge::stage10 {

using namespace art;

namespace {

// Enemy pictures go here; the weapon sets add their difficulty subfolder to this path, and rounds
// go under kBullets instead.
const std::string kDir = "data/enemy/stage10/";
const std::string kBullets = "data/bullet/stage10/";

// The enemy's last stronghold: black-violet armour with crimson seams and
// a white-hot core; each difficulty's weapon set has its own lamp colour.
constexpr Col kArmour = rgb(58, 44, 78);
constexpr Col kArmourLight = rgb(96, 78, 124);
constexpr Col kSeam = rgb(200, 40, 70);
constexpr Col kCoreHot = rgb(255, 236, 200);
constexpr Col kCoreRed = rgb(255, 70, 90);
constexpr Col kCharred = rgb(36, 30, 38);
constexpr Col kStone = rgb(90, 84, 80);

// Look of one difficulty's weapon set: folder is a subfolder name ending in a slash, so it can be
// appended straight onto a path; lamp colours lamps and glows, plate fills the armour.
struct SetLook {
  const char* folder;
  Col lamp, plate;
};
// Indexed by set 0..3 in the order easy, normal, hard, insane. setWing and setNose also use the
// index as a harshness step, so reordering this table changes shapes as well as colours.
const SetLook kSets[4] = {
    {"easy/", rgb(120, 255, 160), rgb(70, 90, 110)},
    {"normal/", rgb(120, 200, 255), rgb(70, 70, 120)},
    {"hard/", rgb(255, 180, 60), rgb(110, 70, 60)},
    {"insane/", rgb(255, 60, 200), rgb(90, 40, 90)},
};

// --- the boss base -------------------------------------------------------------------

void baseSlab(Cell& c, bool wreck) {
  cairo_t* cr = c.cr;
  // A 400 x 340 slab centred on the origin in a 416 x 352 cell, which leaves margins of
  // (416-400)/2 = 8 and (352-340)/2 = 6 pixels.
  roundRectPath(cr, -200, -170, 400, 340, 40);
  litFill(cr, wreck ? kCharred : kStone.mix(kArmour, 0.4), 220, 2.4);
  roundRectPath(cr, -200, -170, 400, 340, 40);
  bevel(cr, 220, 8);
  roundRectPath(cr, -150, -120, 300, 240, 24);
  flatFill(cr, wreck ? kCharred.shade(0.7) : rgb(20, 16, 24), 1);
  // s takes -1 then +1, so the hazard band and rivets are mirrored. The 12-pixel bands are centred
  // on y = +-150, and the six rivets sit at x = -160, -96, -32, 32, 96, 160 on y = +-140.
  for (int s = -1; s <= 1; s += 2) {
    hazardStripes(cr, -180, s * 150 - 6, 360, 12, 14);
    for (int i = 0; i < 6; ++i) rivet(cr, -160 + i * 64, s * 140, 4, kArmourLight);
  }
  // The burn is drawn last, so it lies over the pit, bands and rivets alike.
  if (wreck) burnDamage(cr, c.rng, 0, 0, 180, 150, 40, true);
}

void bossBody(Cell& c) {
  cairo_t* cr = c.cr;
  symPath(cr, {{150, 0}, {120, 60}, {60, 120}, {-40, 170}, {-130, 150}, {-160, 60}, {-150, 0}});
  litFill(cr, kArmour, 170, 2.4);
  symPath(cr, {{150, 0}, {120, 60}, {60, 120}, {-40, 170}, {-130, 150}, {-160, 60}, {-150, 0}});
  bevel(cr, 170, 6);
  for (int s = -1; s <= 1; s += 2) {
    line(cr, 110, s * 40, -120, s * 120, 3, kSeam);
    line(cr, 60, s * 100, -100, s * 150, 2, kSeam.shade(0.7));
  }
  // A dark well of radius 66, ringed by sixteen bolts at radius 60.
  circlePath(cr, 0, 0, 66);
  flatFill(cr, rgb(16, 10, 20), 2);
  boltRing(cr, 0, 0, 60, 16, 2.5, kArmourLight);
}

// The core: shut, open, glowing, burnt.
void core(Cell& c) {
  cairo_t* cr = c.cr;
  // Cells 0..3 of the core sheet: shut, open, glowing, burnt.
  const int state = c.index;
  circlePath(cr, 0, 0, 50);
  litFill(cr, state == 3 ? kCharred : kArmourLight, 50, 2);
  if (state == 0) {
    // Shut core: six wedges start 60 degrees apart but each spans 1.0 radian (about 57 degrees),
    // so thin gaps remain between them. Their shade steps 5% per wedge, from 1.00 to 1.25.
    for (int i = 0; i < 6; ++i) {
      const double a = i * kPi / 3;
      polyPath(cr, {{0, 0}, {std::cos(a) * 46, std::sin(a) * 46}, {std::cos(a + 1.0) * 46, std::sin(a + 1.0) * 46}});
      litFill(cr, kArmour.shade(1.0 + 0.05 * i), 46, 1.2);
    }
    return;
  }
  // The burnt core is only damage on the charred disc, with no pit and no glow.
  if (state == 3) {
    burnDamage(cr, c.rng, 0, 0, 40, 40, 10, false);
    return;
  }
  // Open (1) and glowing (2) share the dark pit. Glowing widens the glow from 30 to 50, turns it
  // from seam to core red, and grows the hot blob from 14 to 22.
  circlePath(cr, 0, 0, 34);
  flatFill(cr, rgb(40, 0, 10), 1);
  glow(cr, 0, 0, state == 2 ? 50 : 30, state == 2 ? kCoreRed : kSeam, 1.0);
  hotBlob(cr, 0, 0, state == 2 ? 22 : 14, kCoreHot, 1.0);
}

// Body turrets: light (idle, lit, wreck), heavy, launchers (shut, open, wreck).
void bodyTurret(Cell& c, double r, int barrels) {
  // Cell 2 is the wreck, with barrels shortened from r+6 to 6; cell 1 adds a glow just ahead of
  // the turret at r+4. A single barrel is drawn 6 wide, several are drawn 4 wide.
  const bool wreck = c.index == 2;
  turret(c.cr, r, wreck ? 6 : r + 6, barrels == 1 ? 6 : 4, barrels, wreck ? kCharred : kArmourLight, 12);
  if (c.index == 1) glow(c.cr, r + 4, 0, 12, kCoreRed, 1.0);
}
void launcher(Cell& c) {
  cairo_t* cr = c.cr;
  roundRectPath(cr, -24, -24, 48, 48, 8);
  litFill(cr, c.index == 2 ? kCharred : kArmour, 30, 1.6);
  // Cell 2 returns right after its burn, so a wreck gets neither tubes nor stripes.
  if (c.index == 2) {
    burnDamage(cr, c.rng, 0, 0, 20, 20, 6, false);
    return;
  }
  if (c.index == 1) {
    for (int i = 0; i < 4; ++i) {
      // i%2 and i/2 lay the four tubes out as a 2 x 2 grid: (-8,-8), (8,-8), (-8,8), (8,8).
      circlePath(cr, -8 + (i % 2) * 16, -8 + (i / 2) * 16, 5);
      flatFill(cr, rgb(20, 0, 10));
    }
    glow(cr, 0, 0, 22, kCoreRed, 0.7);
  } else {
    hazardStripes(cr, -18, -4, 36, 8, 8);
  }
}

// --- the flying core -------------------------------------------------------------------

void flyingShell(Cell& c) {
  cairo_t* cr = c.cr;
  symPath(cr, {{70, 0}, {40, 30}, {-20, 54}, {-70, 40}, {-78, 0}});
  litFill(cr, kArmour, 80, 2);
  // The core shown through the shell sits at x = 6, and the glow and hot blob share that centre.
  circlePath(cr, 6, 0, 26);
  flatFill(cr, rgb(40, 0, 10), 1);
  glow(cr, 6, 0, 26, kCoreRed, 1.0);
  hotBlob(cr, 6, 0, 12, kCoreHot);
  line(cr, 40, -20, -60, -36, 2, kSeam);
  line(cr, 40, 20, -60, 36, 2, kSeam);
}

// Pods (idle, lit, wreck) of four shapes.
void corePod(Cell& c, int shape) {
  cairo_t* cr = c.cr;
  const bool wreck = c.index == 2;
  const Col body = wreck ? kCharred : kArmourLight;
  // Shape 0 is an ellipse with a barrel, 1 a square with stripes, 2 a bar with a muzzle; any other
  // value falls to the bolted disc. addArt passes 0..3.
  switch (shape) {
    case 0:
      ellipsePath(cr, 0, 0, 18, 12);
      litFill(cr, body, 18, 1.4);
      line(cr, 6, 0, 20, 0, 4, kArmour);
      break;
    case 1:
      roundRectPath(cr, -16, -16, 32, 32, 6);
      litFill(cr, body, 20, 1.4);
      if (!wreck) hazardStripes(cr, -12, -3, 24, 6, 6);
      break;
    case 2:
      roundRectPath(cr, -20, -10, 40, 20, 8);
      litFill(cr, body, 20, 1.4);
      circlePath(cr, 18, 0, 7);
      flatFill(cr, rgb(20, 0, 10), 1);
      break;
    default:
      circlePath(cr, 0, 0, 16);
      litFill(cr, body, 16, 1.4);
      boltRing(cr, 0, 0, 12, 8, 1.4, kSeam);
      break;
  }
  // The burn and the glow come after the switch, so they apply to every shape alike; cell 1 is
  // lit, cell 2 the wreck.
  if (wreck) burnDamage(cr, c.rng, 0, 0, 14, 12, 4, false);
  if (c.index == 1) glow(cr, 0, 0, 24, kCoreRed, 1.0);
}

void corePlate(Cell& c, int side) {
  symPath(c.cr, {{20, 0}, {14, 26}, {-14, 28}, {-20, 0}});
  litFill(c.cr, kArmour.shade(1.1), 28, 1.6);
  // Only the seam depends on side: side 1 runs from (12,4) to (-12,20), and side -1 mirrors it to
  // (12,-4) to (-12,-20).
  line(c.cr, 12, side * 4, -12, side * 20, 2, kSeam);
}

// --- the final boss's weapon sets ------------------------------------------------------

// A wing piece (idle, lit): its shape grows harsher from EASY to INSANE.
void setWing(Cell& c, int set, int variant) {
  cairo_t* cr = c.cr;
  // set is not range-checked against kSets' four entries.
  const SetLook& look = kSets[set];
  // The spike height and the count of teeth both grow with set: spike 10, 20, 30, 40 and points
  // 2..5. For set 2, the teeth sit at x = 24, 9, -6, -21 (60/4 = 15 apart). Tips alternate between
  // y = -50 and -35, with a notch at (x-8, -18) after each.
  const double spike = 10 + set * 10;
  const int points = 2 + set;
  std::vector<Pt> pts = {{30, -10}};
  for (int i = 0; i < points; ++i) {
    const double x = 24 - i * (60.0 / points);
    pts.push_back({x + spike * 0.5, -20 - spike * (i % 2 == 0 ? 1.0 : 0.5)});
    pts.push_back({x - 8, -18});
  }
  pts.push_back({-40, 10});
  pts.push_back({-30, 30});
  pts.push_back({26, 24});
  // Variant 1 flips the outline across the x axis, giving the other side's piece, as with hard's L
  // and R files.
  if (variant == 1)
    for (Pt& p : pts) p.y = -p.y;
  polyPath(cr, pts);
  litFill(cr, look.plate, 40, 1.8);
  // set+1 lamps sit along the centre line at x = 16, 2, -12, ... in steps of 14.
  for (int i = 0; i < set + 1; ++i) {
    circlePath(cr, 16 - i * 14, 0, 4);
    flatFill(cr, c.index == 1 ? pal::kWhite : look.lamp.shade(0.6));
  }
  if (c.index == 1) glow(cr, 0, 0, 30, look.lamp, 0.9);
}

void setNose(Cell& c, int set) {
  cairo_t* cr = c.cr;
  const SetLook& look = kSets[set];
  // The nose flank widens by 3 per set: 16, 19, 22, 25.
  symPath(cr, {{30, 0}, {10, 16.0 + set * 3}, {-24, 20}, {-28, 0}});
  litFill(cr, look.plate, 30, 1.6);
  circlePath(cr, 4, 0, 8);
  flatFill(cr, c.index == 1 ? pal::kWhite : look.lamp.shade(0.6), 1);
  if (c.index == 1) glow(cr, 4, 0, 26, look.lamp, 1.0);
}

// --- small craft -----------------------------------------------------------------------

void smallAttacker(Cell& c) {
  cairo_t* cr = c.cr;
  // Eight cells: 0..3 are four shapes unlit and 4..7 the same shapes lit. The shape number widens
  // the wing tip from 5 to 8 and tints it 0..30% toward the seam colour.
  const bool lit = c.index >= 4;
  const int shape = c.index % 4;
  symPath(cr, {{12, 0}, {2, 5.0 + shape}, {-10, 11}, {-7, 0}});
  litFill(cr, kArmourLight.mix(kSeam, 0.1 * shape), 12, 1);
  circlePath(cr, 2, 0, 3);
  flatFill(cr, lit ? pal::kWhite : kSeam);
  if (lit) glow(cr, 4, 0, 10, kCoreRed, 0.9);
}

void carrierLayer(Cell& c) {
  cairo_t* cr = c.cr;
  symPath(cr, {{28, 0}, {8, 8}, {-4, 26}, {-20, 24}, {-14, 6}, {-24, 0}});
  litFill(cr, kArmour.mix(kStone, 0.3), 28, 1.4);
  roundRectPath(cr, -12, -6, 16, 12, 3);
  flatFill(cr, kSeam.shade(0.6), 1);
}

void missileCarrier(Cell& c) {
  cairo_t* cr = c.cr;
  ellipsePath(cr, 0, 0, 18, 12);
  litFill(cr, kArmourLight, 18, 1.4);
  roundRectPath(cr, -2, -5, 16, 10, 3);
  flatFill(cr, c.index == 1 ? kCoreRed : kArmour, 1);
  if (c.index == 1) glow(cr, 8, 0, 12, kCoreRed, 0.8);
}

// --- rounds ------------------------------------------------------------------------------

using Body = void (*)(cairo_t*, double r, Col, double pulse);

// Layers from the outside in: a white rim at r+3, a dark ring at r+1.5, a body whose radius is
// scaled 0.9..1.0 by the pulse p, and a white highlight offset toward +x and -y.
void orbBody(cairo_t* cr, double r, Col c, double p) {
  circlePath(cr, 0, 0, r + 3);
  setCol(cr, pal::kWhite);
  cairo_fill(cr);
  circlePath(cr, 0, 0, r + 1.5);
  setCol(cr, c.shade(0.2));
  cairo_fill(cr);
  circlePath(cr, 0, 0, r * (0.9 + 0.1 * p));
  setCol(cr, c);
  cairo_fill(cr);
  circlePath(cr, r * 0.15, -r * 0.15, r * 0.45);
  setCol(cr, pal::kWhite);
  cairo_fill(cr);
}
// A white-outlined ellipse 1.8r long and 0.7r wide, with a white core pushed 0.4r forward whose
// length grows with the pulse.
void dartBody(cairo_t* cr, double r, Col c, double p) {
  ellipsePath(cr, 0, 0, r * 1.8 + 3, r * 0.7 + 3);
  setCol(cr, pal::kWhite);
  cairo_fill(cr);
  ellipsePath(cr, 0, 0, r * 1.8, r * 0.7);
  setCol(cr, c);
  cairo_fill(cr);
  ellipsePath(cr, r * 0.4, 0, r * (0.8 + 0.1 * p), r * 0.3);
  setCol(cr, pal::kWhite);
  cairo_fill(cr);
}

// Twelve cells: muzzle flash, flight, vanishing.
void roundSheet(Cell& c, double r, Col col, Body body) {
  // Cells 0..3 are a muzzle star growing by 4 each step while fading from 1.0 to 0.55. Cells 4..7
  // draw the body with pulse 0, 1/3, 2/3, 1. Cells 8..11 draw a widening ring fading from 1.0 to
  // 0.4; with r = 6 its radii are 6, 9, 12, 15.
  const int i = c.index;
  if (i < 4) return sparkStar(c.cr, r + 4 * i, 6, i * 0.4, col, 1.0 - 0.15 * i);
  if (i < 8) return body(c.cr, r, col, (i - 4) / 3.0);
  circlePath(c.cr, 0, 0, r + (i - 8) * r * 0.5);
  setCol(c.cr, col.mix(pal::kWhite, 0.4), 1.0 - 0.2 * (i - 8));
  cairo_set_line_width(c.cr, 3);
  cairo_stroke(c.cr);
}

void tailCells(Cell& c, Col col) {
  cairo_t* cr = c.cr;
  const double hw = c.w / 2;
  // A linear gradient across the cell, clear at the rear (-hw) and 0.9 opaque at the front (+hw).
  // It is created per cell and destroyed after the fill.
  cairo_pattern_t* g = cairo_pattern_create_linear(-hw, 0, hw, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, col.r, col.g, col.b, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0.9);
  cairo_set_source(cr, g);
  // The ellipse height grows from 0.30 to 0.42 of the cell height over the four cells.
  ellipsePath(cr, 0, 0, hw, c.h * (0.3 + 0.04 * c.index));
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// The ion: three sizes in four rows of three frames.
void ionCell(Cell& c) {
  // index/3 picks the size and index%3 the frame. For cells 0..11 that gives radii 3, 6, 9, 12,
  // each pulsed by 0.90, 0.95, 1.00.
  const int size = c.index / 3;
  const double r = 3 + 3 * size;
  glow(c.cr, 0, 0, r + 5, pal::kBulletViolet, 0.8);
  circlePath(c.cr, 0, 0, r * (0.9 + 0.05 * (c.index % 3)));
  flatFill(c.cr, pal::kBulletViolet.mix(pal::kWhite, 0.5));
}

void bigOrb(Cell& c) {
  glow(c.cr, 0, 0, 46, rgb(120, 200, 255), 0.9);
  // The orb grows one pixel per cell, from radius 28 to 31 over the four cells.
  circlePath(c.cr, 0, 0, 28 + c.index);
  flatFill(c.cr, rgb(170, 230, 255));
  circlePath(c.cr, 0, 0, 16);
  flatFill(c.cr, pal::kWhite);
}

void solid(Cell& c, Col col) {
  // The rectangle is offset by half the cell so it covers the whole cell around its centred
  // origin.
  cairo_rectangle(c.cr, -c.w / 2, -c.h / 2, c.w, c.h);
  setCol(c.cr, col);
  cairo_fill(c.cr);
}

}  // namespace

void addArt(Catalogue& c) {
  addGrainedSingle(c, kDir + "boss_dodai.bmp", 416, 352, [](Cell& cell) { baseSlab(cell, false); });
  addGrainedSingle(c, kDir + "boss_dodai_zangai.bmp", 416, 352, [](Cell& cell) { baseSlab(cell, true); }, 0.2);
  addGrainedSingle(c, kDir + "boss.bmp", 336, 352, bossBody);
  addSheet(c, kDir + "boss_core.bmp", 4, 4, 1, 128, 128, Finish::Keyed, core);
  addSheet(c, kDir + "teki25.bmp", 8, 4, 2, 32, 32, Finish::Keyed, smallAttacker);
  addSingle(c, kDir + "teki28.bmp", 64, 64, Finish::Keyed, carrierLayer);
  addSheet(c, kDir + "teki29.bmp", 2, 2, 1, 48, 48, Finish::Keyed, missileCarrier);
  addSheet(c, kDir + "bosspart01.bmp", 3, 3, 1, 48, 48, Finish::Keyed, [](Cell& cell) { bodyTurret(cell, 14, 3); });
  addSheet(c, kDir + "bosspart02.bmp", 3, 3, 1, 64, 64, Finish::Keyed, [](Cell& cell) { bodyTurret(cell, 20, 1); });
  addSheet(c, kDir + "bosspart03.bmp", 3, 3, 1, 64, 64, Finish::Keyed, launcher);
  // The same plate drawing as boss2part06, but in a 64 x 64 cell.
  addSingle(c, kDir + "bosspart04.bmp", 64, 64, Finish::Keyed, [](Cell& cell) { corePlate(cell, 1); });
  addSingle(c, kDir + "boss_core_fly.bmp", 160, 128, Finish::Keyed, flyingShell);
  addSingle(c, kDir + "fire.png", 128, 64, Finish::Additive, [](Cell& cell) {
    flame(cell.cr, 56, 22, 0.5, kCoreHot, kCoreRed);
  });
  addSingle(c, kDir + "red.bmp", 32, 32, Finish::Opaque, [](Cell& cell) { solid(cell, rgb(200, 20, 40)); });
  addSingle(c, kDir + "white.bmp", 32, 32, Finish::Opaque, [](Cell& cell) { solid(cell, rgb(250, 250, 250)); });
  // The loop writes boss2part01..04, with pod shape i for file i+1.
  for (int i = 0; i < 4; ++i)
    addSheet(c, kDir + "boss2part0" + std::to_string(i + 1) + ".bmp", 3, 3, 1, 48, 48, Finish::Keyed,
             [i](Cell& cell) { corePod(cell, i); });
  // Sides -1 and 1 make the two plates mirror images in their seams only.
  addSingle(c, kDir + "boss2part05.bmp", 48, 64, Finish::Keyed, [](Cell& cell) { corePlate(cell, -1); });
  addSingle(c, kDir + "boss2part06.bmp", 48, 64, Finish::Keyed, [](Cell& cell) { corePlate(cell, 1); });
  addSingle(c, kDir + "boss2part07.bmp", 64, 64, Finish::Keyed, [](Cell& cell) {
    boltRing(cell.cr, 0, 0, 22, 10, 2.5, kSeam);
    circlePath(cell.cr, 0, 0, 14);
    litFill(cell.cr, kArmourLight, 14, 1.2);
  });
  // The weapon sets, one folder each.
  addSheet(c, kDir + "easy/bosspart01.bmp", 2, 2, 1, 96, 96, Finish::Keyed, [](Cell& cell) { setWing(cell, 0, 0); });
  addSheet(c, kDir + "easy/bosspart02.bmp", 2, 2, 1, 64, 64, Finish::Keyed, [](Cell& cell) { setNose(cell, 0); });
  addSheet(c, kDir + "normal/bosspart01.bmp", 2, 2, 1, 96, 96, Finish::Keyed, [](Cell& cell) { setWing(cell, 1, 0); });
  // Hard wears mirrored wings, L as variant 0 and R as variant 1; insane's 01 and 02 pair the same
  // way.
  addSheet(c, kDir + "hard/bosspart01L.bmp", 2, 2, 1, 96, 96, Finish::Keyed, [](Cell& cell) { setWing(cell, 2, 0); });
  addSheet(c, kDir + "hard/bosspart01R.bmp", 2, 2, 1, 96, 96, Finish::Keyed, [](Cell& cell) { setWing(cell, 2, 1); });
  addSheet(c, kDir + "hard/bosspart00.bmp", 2, 2, 1, 80, 80, Finish::Keyed, [](Cell& cell) { setNose(cell, 2); });
  addSheet(c, kDir + "insane/bosspart01.bmp", 2, 2, 1, 96, 96, Finish::Keyed, [](Cell& cell) { setWing(cell, 3, 0); });
  addSheet(c, kDir + "insane/bosspart02.bmp", 2, 2, 1, 96, 96, Finish::Keyed, [](Cell& cell) { setWing(cell, 3, 1); });
  addSheet(c, kDir + "insane/bosspart03.bmp", 2, 2, 1, 80, 80, Finish::Keyed, [](Cell& cell) { setNose(cell, 3); });
  // setNose uses no random numbers, so 03 and 04 come out as the same picture.
  addSheet(c, kDir + "insane/bosspart04.bmp", 2, 2, 1, 80, 80, Finish::Keyed, [](Cell& cell) { setNose(cell, 3); });

  // Rounds. The burster and its blast are stage 9's pictures (its forge
  // makes them).
  addSheet(c, kBullets + "b18.png", 12, 4, 3, 64, 64, Finish::Keyed,
           [](Cell& cell) { roundSheet(cell, 5, pal::kBulletRed, orbBody); });
  addSheet(c, kBullets + "tail_b.png", 4, 1, 4, 96, 32, Finish::Alpha,
           [](Cell& cell) { tailCells(cell, pal::kBulletRed); });
  addSheet(c, kBullets + "b19.png", 12, 4, 3, 48, 48, Finish::Keyed,
           [](Cell& cell) { roundSheet(cell, 6, pal::kBulletPink, orbBody); });
  addSheet(c, kBullets + "ion.png", 12, 3, 4, 32, 32, Finish::Additive, ionCell);
  for (int s = 0; s < 4; ++s) {
    const std::string dir = kBullets + kSets[s].folder;
    const Col lamp = kSets[s].lamp;
    // Each difficulty writes its own darts, tails and orbs under kBullets plus the set's folder,
    // so "hard/" yields "data/bullet/stage10/hard/b21.bmp". The lamp colour is captured by value,
    // so each sheet keeps its own colour even if the catalogue runs the drawing after this loop
    // ends.
    addSheet(c, dir + "b21.bmp", 12, 4, 3, 64, 32, Finish::Keyed,
             [lamp](Cell& cell) { roundSheet(cell, 6, lamp, dartBody); });
    addSheet(c, dir + "tail_b.png", 4, 1, 4, 96, 32, Finish::Alpha, [lamp](Cell& cell) { tailCells(cell, lamp); });
    addSheet(c, dir + "b22.png", 12, 4, 3, 48, 48, Finish::Keyed,
             [lamp](Cell& cell) { roundSheet(cell, 6, lamp.mix(pal::kWhite, 0.2), orbBody); });
  }
  // Easy's b23 is a small dart of radius 3 in a .bmp; hard and insane get orb versions in the loop
  // below. Normal gets no b23 here.
  addSheet(c, kBullets + "easy/b23.bmp", 12, 4, 3, 32, 32, Finish::Keyed,
           [](Cell& cell) { roundSheet(cell, 3, kSets[0].lamp, dartBody); });
  for (int s : {2, 3}) {
    const Col lamp = kSets[s].lamp;
    addSheet(c, kBullets + kSets[s].folder + "b23.png", 12, 4, 3, 64, 64, Finish::Keyed,
             [lamp](Cell& cell) { roundSheet(cell, 5, lamp, orbBody); });
  }
  // The big orb is made for normal only, in an additive finish.
  addSheet(c, kBullets + "normal/b24.png", 4, 4, 1, 96, 96, Finish::Additive, bigOrb);
}

}  // namespace forge::stage10
