// Stage 9 cast: the twin flagships with their wing turrets, bow cannons,
// armour plates and hatches; the ground battery and its guns; the gunship
// and its guns; the attackers from the edges in two liveries and their
// guns; the homing burster and its blast. The fortress wears stage 3's
// pictures.
//
// Every picture is drawn in the frame its part uses in play (+x forward):
// the places below are the part offsets the game gives the flagship, so the
// pieces line up when they are assembled.
#include <cmath>
#include <string>
#include <vector>

#include "art/aircraft.hpp"
#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/machine_kit.hpp"

namespace forge::stage09 {

using namespace art;

namespace {

const std::string kDir = "data/enemy/stage09/";
const std::string kBulletDir = "data/bullet/stage09/";

// The last army: gunmetal blue and bone white, with violet lamps; its fire
// burns magenta-orange.
constexpr Col kHull = rgb(70, 84, 110);
constexpr Col kHullDark = rgb(42, 50, 68);
constexpr Col kBone = rgb(210, 204, 186);
constexpr Col kGun = rgb(64, 66, 74);
constexpr Col kLamp = rgb(200, 120, 255);
constexpr Col kCharred = rgb(36, 34, 38);
constexpr Col kConcrete = rgb(140, 138, 132);
constexpr Col kConcreteDark = rgb(96, 94, 90);
constexpr Col kBurst = rgb(255, 120, 200);
constexpr Col kBlastHot = rgb(255, 200, 120);

// Flagship layout (body frame), as the game places the parts.
constexpr Pt kTurretsAt[4] = {{50, -70}, {50, 70}, {-30, -82}, {-30, 82}};
constexpr Pt kHatchesAt[4] = {{14, -38}, {14, 38}, {-50, -38}, {-50, 38}};

// --- the flagship ----------------------------------------------------------------------

void flagshipHull(Cell& c, bool burnt) {
  cairo_t* cr = c.cr;
  const Col hull = burnt ? kCharred : kHull;
  const Col dark = burnt ? kCharred.shade(0.8) : kHullDark;
  // Broad swept wings carrying the turrets and plates.
  symPath(cr, {{70, 0}, {66, -60}, {40, -118}, {-20, -120}, {-78, -96}, {-100, -60}, {-104, 0}});
  litFill(cr, dark.mix(hull, 0.4), 130, 2.0);
  symPath(cr, {{70, 0}, {66, -60}, {40, -118}, {-20, -120}, {-78, -96}, {-100, -60}, {-104, 0}});
  bevel(cr, 130, 4);
  // The long hull down the middle, its bow ahead.
  symPath(cr, {{124, 0}, {114, -18}, {86, -40}, {-40, -52}, {-110, -46}, {-124, -30}, {-124, 0}});
  litFill(cr, hull, 120, 2.4);
  symPath(cr, {{124, 0}, {114, -18}, {86, -40}, {-40, -52}, {-110, -46}, {-124, -30}, {-124, 0}});
  bevel(cr, 120, 5);
  for (double x : {60.0, 0.0, -60.0}) seamLine(cr, x, -46, x, 46, dark);
  // Bone stripes along the bow.
  if (!burnt) {
    for (int s = -1; s <= 1; s += 2) line(cr, 110, s * 10, -100, s * 40, 3, kBone, 0.8);
  }
  // The wells the turrets and hatches sit in.
  for (const Pt& t : kTurretsAt) {
    circlePath(cr, t.x, t.y, 18);
    flatFill(cr, dark.shade(0.7), 1);
  }
  for (const Pt& h : kHatchesAt) {
    roundRectPath(cr, h.x - 16, h.y - 16, 32, 32, 5);
    flatFill(cr, dark.shade(0.6), 1);
  }
  grille(cr, -100, 0, 16, 44, 6, kGun);
  if (burnt) {
    burnDamage(cr, c.rng, 0, 0, 110, 100, 22, true);
    return;
  }
  canopy(cr, 96, 0, 12, 8, kLamp.mix(pal::kWhite, 0.3));
  for (int s = -1; s <= 1; s += 2) {
    circlePath(cr, 36, s * 116, 4);
    flatFill(cr, kLamp);
  }
}

// Turret: 0 idle, 1 lamp lit, 2 wreck.
void flagshipTurret(Cell& c) {
  cairo_t* cr = c.cr;
  if (c.index == 2) {
    circlePath(cr, 0, 0, 14);
    flatFill(cr, kCharred, 1);
    burnDamage(cr, c.rng, 0, 0, 12, 12, 5, true);
    return;
  }
  turret(cr, 14, 18, 4, 2, kHull.shade(1.2), 0.35);
  circlePath(cr, -4, 0, 4);
  flatFill(cr, c.index == 1 ? kLamp : kLamp.shade(0.35));
  if (c.index == 1) glow(cr, -4, 0, 12, kLamp, 0.8);
}

// Bow cannon, 80 x 48: 0 idle, 1 muzzle glowing, 2 wreck. Muzzle at +30.
void flagshipCannon(Cell& c) {
  cairo_t* cr = c.cr;
  if (c.index == 2) {
    roundRectPath(cr, -20, -12, 36, 24, 6);
    flatFill(cr, kCharred, 1);
    burnDamage(cr, c.rng, 0, 0, 16, 10, 5, true);
    return;
  }
  roundRectPath(cr, -20, -14, 34, 28, 7);
  litFill(cr, kBone.shade(0.85), 20, 1.4);
  roundRectPath(cr, 8, -5, 24, 10, 3);
  litFill(cr, kGun, 14, 1.2);
  if (c.index == 1) {
    glow(cr, 32, 0, 16, kBurst, 0.95);
    hotBlob(cr, 32, 0, 6, pal::kWhite, 0.9);
  }
}

// Armour plates, two shapes.
void flagshipPlate(Cell& c) {
  cairo_t* cr = c.cr;
  if (c.index == 0)
    roundRectPath(cr, -20, -14, 40, 28, 6);
  else
    symPath(cr, {{18, 0}, {10, -18}, {-18, -18}, {-18, 0}});
  litFill(cr, kBone, 24, 1.6);
  if (c.index == 0)
    roundRectPath(cr, -20, -14, 40, 28, 6);
  else
    symPath(cr, {{18, 0}, {10, -18}, {-18, -18}, {-18, 0}});
  bevel(cr, 24, 3);
  rivet(cr, -12, 0, 2, kHullDark);
  rivet(cr, 12, 0, 2, kHullDark);
}

// Hatch: 0 shut, 1 half open, 2 open, 3 glowing, 4 wreck.
void flagshipHatch(Cell& c) {
  cairo_t* cr = c.cr;
  if (c.index == 4) {
    roundRectPath(cr, -14, -14, 28, 28, 4);
    flatFill(cr, kCharred, 1);
    burnDamage(cr, c.rng, 0, 0, 12, 12, 4, true);
    return;
  }
  const double open = c.index == 0 ? 0.0 : c.index == 1 ? 0.5 : 1.0;
  roundRectPath(cr, -14, -14, 28, 28, 4);
  flatFill(cr, rgb(20, 18, 26), 1);
  if (open > 0) {
    circlePath(cr, 0, 0, 8);
    flatFill(cr, c.index == 3 ? kBurst : kLamp.shade(0.5));
    if (c.index == 3) glow(cr, 0, 0, 16, kBurst, 0.9);
  }
  // Two leaves slide apart.
  const double gap = 12 * open;
  for (int s = -1; s <= 1; s += 2) {
    const double y0 = s < 0 ? -14 : gap / 2;
    const double h = 14 - gap / 2;
    if (h <= 0.5) continue;
    roundRectPath(cr, -14, y0, 28, h, 3);
    litFill(cr, kHull.shade(1.1), 14, 1.2);
  }
}

// --- the ground battery -----------------------------------------------------------------

void battery(Cell& c) {
  cairo_t* cr = c.cr;
  const bool wreck = c.index == 1;
  const Col pad = wreck ? kCharred.mix(kConcrete, 0.3) : kConcrete;
  std::vector<Pt> hex = {{28, 0}, {14, -26}, {-14, -26}, {-28, 0}, {-14, 26}, {14, 26}};
  polyPath(cr, hex);
  litFill(cr, pad, 30, 1.8);
  polyPath(cr, hex);
  bevel(cr, 30, 3.5);
  circlePath(cr, 12, 0, 12);
  flatFill(cr, rgb(30, 28, 34), 1);
  circlePath(cr, -12, 0, 10);
  litFill(cr, kConcreteDark, 10, 1);
  if (wreck) {
    burnDamage(cr, c.rng, 0, 0, 26, 24, 10, true);
    hotBlob(cr, 10, 2, 8, pal::kFire, 0.7);
  } else {
    for (int s = -1; s <= 1; s += 2) {
      circlePath(cr, -20, s * 16, 2.5);
      flatFill(cr, kLamp);
    }
  }
}

// The hatch gun: 0 flush, 1 and 2 rising, 3 up, 4 up and lit.
void hatchGun(Cell& c) {
  cairo_t* cr = c.cr;
  if (c.index == 0) {
    circlePath(cr, 0, 0, 11);
    litFill(cr, kConcreteDark, 11, 1.2);
    line(cr, 0, -8, 0, 8, 1.5, rgb(30, 28, 34));
    return;
  }
  const double rise = std::min(1.0, c.index / 3.0);
  circlePath(cr, 0, 0, 11);
  flatFill(cr, rgb(16, 16, 20));
  const double r = 6 + 4 * rise;
  roundRectPath(cr, 0, -2.5, 6 + 10 * rise, 5, 1.5);
  litFill(cr, kGun, 10, 1);
  circlePath(cr, 0, 0, r);
  litFill(cr, kHull.shade(0.9 + 0.3 * rise), r, 1.2);
  if (c.index == 4) {
    glow(cr, 15, 0, 9, kLamp, 0.9);
    circlePath(cr, 15, 0, 2.5);
    flatFill(cr, pal::kWhite);
  }
}

void deckGun(Cell& c) {
  cairo_t* cr = c.cr;
  roundRectPath(cr, 0, -2.5, 15, 5, 1.5);
  litFill(cr, kGun, 10, 1);
  circlePath(cr, 0, 0, 8);
  litFill(cr, kHull, 8, 1.2);
  if (c.index == 1) {
    glow(cr, 15, 0, 9, kLamp, 0.9);
    circlePath(cr, 15, 0, 2.5);
    flatFill(cr, pal::kWhite);
  }
}

// --- the gunship and the attackers ------------------------------------------------------

const PlaneSpec kGunship{74, -72, 20, 86, 18, -20, 46, 24, -62, 34, 22, rgb(120, 130, 150), kLamp, 2};
const PlaneSpec kAttackerA{40, -34, 10, 40, 8, -14, 26, 12, -28, 16, 12, rgb(150, 140, 170), kLamp, 1};
const PlaneSpec kAttackerB{40, -34, 10, 40, 8, -14, 26, 12, -28, 16, 12, rgb(176, 168, 150), kBurst, 1};

// The gunship's twin booms under its wings.
void gunship(Cell& c) {
  cairo_t* cr = c.cr;
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, -78, s * 50 - 7, 96, 14, 6);
    litFill(cr, kHullDark, 40, 1.4);
  }
  drawPlane(cr, kGunship, false, nullptr);
}

// Wing gun (24): idle, lit. Heavy gun (32): idle, lit.
void wingGun(Cell& c) {
  roundRectPath(c.cr, -5, -4, 15, 8, 2);
  litFill(c.cr, kGun, 8, 1);
  if (c.index == 1) glow(c.cr, 10, 0, 8, kLamp, 1.0);
}
void heavyGun(Cell& c) {
  circlePath(c.cr, 0, 0, 8);
  litFill(c.cr, kBone.shade(0.8), 8, 1.2);
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(c.cr, 2, s * 4 - 2, 13, 4, 1.5);
    litFill(c.cr, kGun, 8, 1);
  }
  if (c.index == 1) glow(c.cr, 15, 0, 10, kLamp, 1.0);
}

// Attacker guns (24): beam gun idle, charging; missile pod shut, lamp lit.
void attackerGun(Cell& c) {
  cairo_t* cr = c.cr;
  if (c.index < 2) {
    roundRectPath(cr, -6, -3, 18, 6, 2);
    litFill(cr, kGun, 10, 1);
    if (c.index == 1) glow(cr, 12, 0, 9, kLamp.mix(pal::kWhite, 0.4), 1.0);
    return;
  }
  roundRectPath(cr, -8, -5, 16, 10, 3);
  litFill(cr, kBone.shade(0.8), 10, 1);
  circlePath(cr, 6, 0, 2.5);
  flatFill(cr, c.index == 3 ? pal::kFire : kCharred);
}

// --- the stage's bullets ----------------------------------------------------------------

// The burster, 12 cells: 0..3 its muzzle flash, 4..7 a violet dart with a
// hot core, 8..11 its burst.
void burster(Cell& c) {
  cairo_t* cr = c.cr;
  const int i = c.index;
  if (i < 4) return sparkStar(cr, 12 + 4 * i, 6, i * 0.4, kBurst, 1.0 - 0.15 * i);
  if (i >= 8) {
    const double t = (i - 8) / 3.0;
    glow(cr, 0, 0, 14 + 14 * t, kBurst, 1.0 - 0.7 * t);
    circlePath(cr, 0, 0, 8 + 10 * t);
    setCol(cr, kBurst.mix(pal::kWhite, 0.5), 1.0 - 0.6 * t);
    cairo_set_line_width(cr, 3 - 2 * t);
    cairo_stroke(cr);
    return;
  }
  const double pulse = 0.85 + 0.15 * std::sin((i - 4) * kPi / 2);
  glow(cr, -4, 0, 16 * pulse, kBurst, 0.7);
  symPath(cr, {{12, 0}, {2, -5}, {-10, -4}, {-10, 0}});
  flatFill(cr, kBurst.shade(0.8));
  ellipsePath(cr, 2, 0, 6, 3);
  flatFill(cr, pal::kWhite);
}

// The blast, 4 cells of a rolling ball of fire (drawn at its full size).
void blast(Cell& c) {
  cairo_t* cr = c.cr;
  const double t = c.index / 4.0;
  glow(cr, 0, 0, 44, kBurst, 0.55);
  fireball(cr, 30, 0.35 + 0.1 * c.index, c.rng, false);
  hotBlob(cr, 0, 0, 14 + 2 * std::sin(t * 2 * kPi), kBlastHot, 0.9);
}

}  // namespace

void addArt(Catalogue& c) {
  addGrainedSingle(c, kDir + "boss.bmp", 256, 272, [](Cell& cell) { flagshipHull(cell, false); }, 0.08);
  addGrainedSingle(c, kDir + "boss_death.bmp", 256, 272, [](Cell& cell) { flagshipHull(cell, true); }, 0.18);
  addSheet(c, kDir + "bosspart0.bmp", 3, 3, 1, 48, 48, Finish::Keyed, flagshipTurret);
  addSheet(c, kDir + "bosspart1.bmp", 3, 3, 1, 80, 48, Finish::Keyed, flagshipCannon);
  addSheet(c, kDir + "bosspart2.bmp", 2, 2, 1, 48, 48, Finish::Keyed, flagshipPlate);
  addSheet(c, kDir + "bosspart3.bmp", 5, 5, 1, 40, 40, Finish::Keyed, flagshipHatch);
  addGrainedSheet(c, kDir + "teki25.bmp", 2, 2, 1, 64, 64, battery, 0.1);
  addSheet(c, kDir + "part25_01.bmp", 5, 5, 1, 32, 32, Finish::Keyed, hatchGun);
  addSheet(c, kDir + "part25_00.bmp", 2, 2, 1, 32, 32, Finish::Keyed, deckGun);
  addSingle(c, kDir + "teki28.bmp", 176, 192, Finish::Keyed, gunship);
  addSheet(c, kDir + "part28_01.bmp", 2, 2, 1, 24, 24, Finish::Keyed, wingGun);
  addSheet(c, kDir + "part28_02.bmp", 2, 2, 1, 32, 32, Finish::Keyed, heavyGun);
  addSingle(c, kDir + "teki30.bmp", 96, 96, Finish::Keyed,
            [](Cell& cell) { drawPlane(cell.cr, kAttackerA, false, nullptr); });
  addSingle(c, kDir + "teki31.bmp", 96, 96, Finish::Keyed,
            [](Cell& cell) { drawPlane(cell.cr, kAttackerB, false, nullptr); });
  addSheet(c, kDir + "part30.bmp", 4, 4, 1, 24, 24, Finish::Keyed, attackerGun);
  addSheet(c, kBulletDir + "b16.png", 12, 4, 3, 64, 64, Finish::Alpha, burster);
  addSheet(c, kBulletDir + "b17.PNG", 4, 4, 1, 96, 96, Finish::Alpha, blast);
}

}  // namespace forge::stage09
