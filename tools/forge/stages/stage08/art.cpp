// Stage 8 cast: the rock crusher on its tracks with the three builds it
// puts together (plough plates and turrets, drill arms and beam emitters,
// the heart and its ring launchers); the rocks in three sizes; the ground
// target in four states of wear; the heavy aircraft and its guns; the
// crags, boulder heaps and rock tables of the valley floor far below.
//
// Every picture is drawn in the frame its part uses in play (+x forward).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/aircraft.hpp"
#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/machine_kit.hpp"

namespace forge::stage08 {

using namespace art;

namespace {

const std::string kDir = "data/enemy/stage08/";

// A quarry army in rust orange and soot, with green lamps; the rock is
// a warm sandstone.
constexpr Col kRust = rgb(170, 96, 52);
constexpr Col kRustDark = rgb(110, 62, 36);
constexpr Col kSoot = rgb(52, 48, 46);
constexpr Col kSteel = rgb(96, 98, 104);
constexpr Col kLamp = rgb(120, 255, 150);
constexpr Col kCharred = rgb(38, 34, 32);
constexpr Col kStone = rgb(176, 140, 104);
constexpr Col kStoneDark = rgb(116, 88, 64);

// A lumpy rock outline of radius r; facets lit from the upper left.
void rock(Cell& c, double r, Col base) {
  cairo_t* cr = c.cr;
  std::vector<Pt> pts;
  const int n = 9;
  for (int i = 0; i < n; ++i) {
    const double a = i * 2 * kPi / n + c.rng.range(-0.2, 0.2);
    const double d = r * c.rng.range(0.78, 1.0);
    pts.push_back({std::cos(a) * d, std::sin(a) * d});
  }
  polyPath(cr, pts);
  litFill(cr, base, r, 1.6);
  for (int i = 0; i < 4; ++i) {
    const double a = c.rng.range(0, 2 * kPi), d = c.rng.range(0, r * 0.6);
    line(cr, std::cos(a) * d, std::sin(a) * d, std::cos(a) * d + c.rng.range(-r, r) * 0.3,
         std::sin(a) * d + c.rng.range(-r, r) * 0.3, 1.5, base.shade(0.6));
  }
}

// --- the crusher ---------------------------------------------------------------------

void crusherHull(Cell& c, bool burnt) {
  cairo_t* cr = c.cr;
  Col hull = burnt ? kCharred : kRust;
  roundRectPath(cr, -130, -86, 260, 172, 18);
  litFill(cr, hull, 150, 2.2);
  roundRectPath(cr, -130, -86, 260, 172, 18);
  bevel(cr, 150, 6);
  roundRectPath(cr, -100, -60, 200, 120, 10);
  litFill(cr, burnt ? kCharred.shade(0.8) : kRustDark, 110, 1.2);
  for (double x : {-50.0, 0.0, 50.0}) seamLine(cr, x, -58, x, 58, kRustDark);
  grille(cr, -116, 0, 18, 80, 6, kSoot);
  if (burnt) {
    burnDamage(cr, c.rng, 0, 0, 120, 80, 30, true);
    return;
  }
  hazardStripes(cr, 116, -60, 10, 120, 10);
  for (int s = -1; s <= 1; s += 2) {
    circlePath(cr, 124, s * 70, 4);
    flatFill(cr, kLamp);
  }
}

// Plates: the plough plate and the same fallen; the reactor armour and fallen.
void plate(Cell& c, double h) {
  cairo_t* cr = c.cr;
  const bool fallen = c.index % 2 == 1;
  roundRectPath(cr, -22, -h / 2 + 4, 44, h - 8, 6);
  litFill(cr, fallen ? kCharred.mix(kRust, 0.4) : kSteel.mix(kRust, 0.3), h / 2, 1.6);
  hazardStripes(cr, 10, -h / 2 + 8, 8, h - 16, 8);
  if (fallen) burnDamage(cr, c.rng, 0, 0, 16, h / 3, 6, false);
}

// Turrets: idle, lit, wreck (ram: one heavy barrel; fan: three short).
void crusherTurret(Cell& c, bool fanTurret) {
  const int state = c.index;
  turret(c.cr, 14, state == 2 ? 6 : 20, fanTurret ? 3 : 6, fanTurret ? 3 : 1,
         state == 2 ? kCharred : kRust.shade(1.1), fanTurret ? 14 : 0);
  if (state == 1) glow(c.cr, 20, 0, 12, kLamp, 0.95);
}

// Drill arm, 96 x 48: four spin frames and the wreck.
void drill(Cell& c) {
  cairo_t* cr = c.cr;
  const bool wreck = c.index == 4;
  roundRectPath(cr, -44, -10, 40, 20, 5);
  litFill(cr, wreck ? kCharred : kSteel, 30, 1.2);
  polyPath(cr, {{-6, -16}, {44, 0}, {-6, 16}});
  litFill(cr, wreck ? kCharred : kSteel.shade(1.2), 30, 1.4);
  if (wreck) return;
  for (int i = 0; i < 4; ++i) {
    const double x = -2 + i * 11 + c.index * 2.75;
    line(cr, x, -14 + i * 3.2, x + 6, 14 - i * 3.2, 2, kSoot);
  }
}

// Weapons: launcher shut and open, emitter idle and charging, heart shut
// and glowing, wreck.
void weapon(Cell& c, int which) {
  cairo_t* cr = c.cr;
  switch (which) {
    case 0:
    case 1:
      roundRectPath(cr, -18, -18, 36, 36, 6);
      litFill(cr, kRustDark, 22, 1.4);
      if (which == 1) {
        for (int i = 0; i < 4; ++i) {
          circlePath(cr, -6 + (i % 2) * 12, -6 + (i / 2) * 12, 4);
          flatFill(cr, rgb(20, 20, 20));
        }
        glow(cr, 0, 0, 16, kLamp, 0.6);
      } else {
        hazardStripes(cr, -14, -3, 28, 6, 6);
      }
      return;
    case 2:
    case 3:
      circlePath(cr, 0, 0, 18);
      litFill(cr, kSteel, 18, 1.4);
      roundRectPath(cr, 4, -5, 20, 10, 3);
      flatFill(cr, kSoot, 1);
      if (which == 3) glow(cr, 18, 0, 16, kLamp, 1.0);
      return;
    case 4:
    case 5:
      circlePath(cr, 0, 0, 34);
      litFill(cr, kSoot, 34, 1.6);
      boltRing(cr, 0, 0, 30, 12, 1.8, kRust);
      circlePath(cr, 0, 0, 18);
      flatFill(cr, which == 5 ? pal::kWhite : kLamp.shade(0.6));
      glow(cr, 0, 0, which == 5 ? 40 : 22, kLamp, which == 5 ? 1.0 : 0.5);
      return;
    default:
      circlePath(cr, 0, 0, 18);
      flatFill(cr, kCharred, 1);
      burnDamage(cr, c.rng, 0, 0, 16, 16, 5, true);
  }
}

// --- the others --------------------------------------------------------------------------

// The ground target, 64 x 64: a dug-in depot, whole, then worse at each quarter.
void depot(Cell& c) {
  cairo_t* cr = c.cr;
  const int wear = c.index;
  roundRectPath(cr, -26, -26, 52, 52, 8);
  litFill(cr, kStoneDark.mix(kSoot, 0.3), 30, 1.6);
  roundRectPath(cr, -18, -18, 36, 36, 6);
  litFill(cr, wear == 3 ? kCharred : kRust, 24, 1.2);
  grille(cr, 0, 0, 20, 20, 4, kRustDark);
  if (wear >= 1) burnDamage(cr, c.rng, 0, 0, 22, 22, 4 * wear, wear >= 2);
  if (wear == 0) {
    circlePath(cr, 20, 20, 3);
    flatFill(cr, kLamp);
  }
}

const PlaneSpec kHeavy{96, -90, 24, 130, 20, -40, 60, 26, -84, 40, 30, rgb(150, 110, 80), kLamp, 3};

void aircraftGun(Cell& c) {
  roundRectPath(c.cr, -6, -4, 16, 8, 2);
  litFill(c.cr, kSteel, 8, 1);
  if (c.index == 1) glow(c.cr, 10, 0, 8, kLamp, 1.0);
}

// The valley floor's formations: a crag spire, a boulder heap, a rock table.
void spire(Cell& c) {
  rock(c, 40, kStone);
  rock(c, 24, kStone.shade(1.1));
  circlePath(c.cr, 0, 0, 8);
  flatFill(c.cr, kStone.shade(1.25));
}
void heap(Cell& c) {
  for (int i = 0; i < 4; ++i) {
    cairo_save(c.cr);
    cairo_translate(c.cr, c.rng.range(-30, 30), c.rng.range(-18, 18));
    rock(c, c.rng.range(16, 26), kStoneDark.mix(kStone, 0.5));
    cairo_restore(c.cr);
  }
}
void table(Cell& c) {
  roundRectPath(c.cr, -70, -54, 140, 108, 24);
  litFill(c.cr, kStone.shade(0.95), 80, 2.0);
  roundRectPath(c.cr, -56, -40, 112, 80, 18);
  litFill(c.cr, kStone.shade(1.1), 60, 1.0);
  for (int i = 0; i < 5; ++i) {
    const double y = c.rng.range(-36, 36);
    line(c.cr, -50, y, 50, y + c.rng.range(-8, 8), 1.2, kStoneDark);
  }
}

}  // namespace

void addArt(Catalogue& c) {
  addGrainedSingle(c, kDir + "boss.bmp", 288, 208, [](Cell& cell) { crusherHull(cell, false); });
  addGrainedSingle(c, kDir + "boss_death.bmp", 288, 208, [](Cell& cell) { crusherHull(cell, true); }, 0.2);
  addSingle(c, kDir + "iwa_l.bmp", 64, 64, Finish::Keyed, [](Cell& cell) { rock(cell, 28, kStone); });
  addSingle(c, kDir + "iwa_m.bmp", 48, 48, Finish::Keyed, [](Cell& cell) { rock(cell, 21, kStone); });
  addSingle(c, kDir + "iwa_s1.bmp", 32, 32, Finish::Keyed, [](Cell& cell) { rock(cell, 15, kStone); });
  addSingle(c, kDir + "iwa_s2.bmp", 32, 32, Finish::Keyed, [](Cell& cell) { rock(cell, 14, kStoneDark); });
  addSingle(c, kDir + "iwa_s3.bmp", 32, 32, Finish::Keyed, [](Cell& cell) { rock(cell, 15, kStone.shade(1.1)); });
  addSingle(c, kDir + "iwa_sm1.bmp", 24, 24, Finish::Keyed, [](Cell& cell) { rock(cell, 10, kStone); });
  addSingle(c, kDir + "iwa_sm2.bmp", 24, 24, Finish::Keyed, [](Cell& cell) { rock(cell, 9, kStoneDark); });
  addSheet(c, kDir + "teki28.bmp", 4, 4, 1, 64, 64, Finish::Keyed, depot);
  addSingle(c, kDir + "teki29.bmp", 256, 288, Finish::Keyed, [](Cell& cell) { drawPlane(cell.cr, kHeavy, false, nullptr); });
  addSheet(c, kDir + "bossparts01.bmp", 2, 2, 1, 64, 96, Finish::Keyed, [](Cell& cell) { plate(cell, 96); });
  addSheet(c, kDir + "bossparts01_2.bmp", 2, 2, 1, 64, 128, Finish::Keyed, [](Cell& cell) { plate(cell, 128); });
  addSheet(c, kDir + "bossparts02.bmp", 3, 3, 1, 48, 48, Finish::Keyed, [](Cell& cell) { crusherTurret(cell, false); });
  addSheet(c, kDir + "bossparts02_2.bmp", 3, 3, 1, 48, 48, Finish::Keyed, [](Cell& cell) { crusherTurret(cell, true); });
  addSheet(c, kDir + "bossparts03.bmp", 5, 5, 1, 96, 48, Finish::Keyed, drill);
  for (int i = 0; i < 7; ++i) {
    const int size = i == 4 || i == 5 ? 80 : 48;
    addSingle(c, kDir + "bossparts" + (i + 4 < 10 ? "0" : "") + std::to_string(i + 4) + ".bmp", size, size,
              Finish::Keyed, [i](Cell& cell) { weapon(cell, i); });
  }
  addSheet(c, kDir + "part29.bmp", 2, 2, 1, 24, 24, Finish::Keyed, aircraftGun);
  addSingle(c, kDir + "bossparts11.bmp", 96, 96, Finish::Keyed, spire);
  addSingle(c, kDir + "iwa2.bmp", 128, 96, Finish::Keyed, heap);
  addSingle(c, kDir + "iwa3.bmp", 160, 128, Finish::Keyed, table);
}

}  // namespace forge::stage08
