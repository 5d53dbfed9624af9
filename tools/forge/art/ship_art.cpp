// The player's ship, its weapon pods, engine flame and HUD icons.
#include <cmath>

#include "art/aircraft.hpp"
#include "art/catalogue.hpp"
#include "art/draw.hpp"

namespace forge::art {

namespace {

void iconBadge(cairo_t* cr) {
  circlePath(cr, 0, 0, 7.6);
  setCol(cr, rgb(8, 12, 28));
  cairo_fill_preserve(cr);
  setCol(cr, rgb(120, 170, 255), 0.9);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
}

constexpr Col kPodColours[3] = {pal::kWeaponRed, pal::kWeaponGreen, pal::kWeaponBlue};

// roll in [-1, 1]: -1 banked toward -y, 0 level, +1 toward +y.
void drawShip(cairo_t* cr, double roll, double scale) {
  cairo_save(cr);
  cairo_scale(cr, scale, scale);
  double squash = 1.0 - 0.3 * std::fabs(roll);
  double lift = roll * 5;  // the raised wing's side shows more of the hull top
  // Wings (drawn per side so the banked one can shrink).
  for (int side = -1; side <= 1; side += 2) {
    double k = side * roll > 0 ? 1.0 - 0.45 * std::fabs(roll) : 1.0 + 0.08 * std::fabs(roll);
    cairo_save(cr);
    cairo_scale(cr, 1, side * squash * k);
    polyPath(cr, {{14, -6}, {-4, -27}, {-16, -29}, {-14, -20}, {-6, -8}});
    Col wing = pal::kShipHull.shade(side * roll > 0 ? 0.78 : 1.0);
    litFill(cr, wing, 30, 1.4);
    polyPath(cr, {{-4, -27}, {-16, -29}, {-15, -24}, {-5, -23}});
    flatFill(cr, pal::kShipTrim);
    // Wing-tip light.
    circlePath(cr, -11, -26.5, 1.6);
    flatFill(cr, side < 0 ? pal::kWeaponRed : pal::kWeaponGreen);
    cairo_restore(cr);
  }
  // Tail fins.
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_scale(cr, 1, side * squash);
    polyPath(cr, {{-18, -5}, {-32, -14}, {-36, -13}, {-30, -4}});
    litFill(cr, pal::kShipTrim, 20, 1.2);
    cairo_restore(cr);
  }
  // Fuselage.
  cairo_save(cr);
  cairo_translate(cr, 0, -lift * 0.3);
  symPath(cr, {{44, 0}, {34, -4}, {18, -8}, {-10, -9}, {-26, -7}, {-34, -5}});
  litFill(cr, pal::kShipHull, 40, 1.5);
  // Blue spine stripe and nose trim.
  symPath(cr, {{40, 0}, {30, -2}, {-28, -2.5}});
  flatFill(cr, pal::kShipTrim);
  // Intakes.
  for (int side = -1; side <= 1; side += 2) {
    roundRectPath(cr, 2, side * 9 - 2.5, 12, 5, 2);
    flatFill(cr, pal::kShipDark, 0.8);
  }
  // Engine nozzles.
  for (int side = -1; side <= 1; side += 2) {
    roundRectPath(cr, -37, side * 3.5 - 3, 8, 6, 1.5);
    flatFill(cr, pal::kShipDark, 1);
  }
  canopy(cr, 20, -lift * 0.15, 9, 3.8 * squash, pal::kShipGlass);
  cairo_restore(cr);
  cairo_restore(cr);
}

void drawPod(Cell& c, Col col) {
  cairo_t* cr = c.cr;
  double spin = c.index * kPi / 2;
  // Fins
  for (int i = 0; i < 3; ++i) {
    double a = spin / 3 + i * 2 * kPi / 3;
    cairo_save(cr);
    cairo_rotate(cr, a);
    polyPath(cr, {{6, -2}, {13, -4}, {13, 4}, {6, 2}});
    litFill(cr, pal::kShipHull.shade(0.85), 12, 1);
    cairo_restore(cr);
  }
  circlePath(cr, 0, 0, 8);
  litFill(cr, pal::kShipHull, 9, 1.2);
  double pulse = 0.7 + 0.3 * std::cos(spin);
  circlePath(cr, 0, 0, 4.5);
  flatFill(cr, col.shade(0.6 + 0.4 * pulse), 0.8);
  circlePath(cr, 1.2, -1.2, 1.6);
  flatFill(cr, col.mix(pal::kWhite, 0.7));
}

}  // namespace

void drawPlayerShip(cairo_t* cr, double scale) { drawShip(cr, 0.0, scale); }

void addShipArt(Catalogue& c) {
  addSheet(c, "data/jiki/jiki.BMP", 9, 1, 9, 96, 64, Finish::Keyed,
           [](Cell& cell) { drawShip(cell.cr, (cell.index - 4) / 4.0, 1.0); });
  const char* pods[3] = {"data/jiki/jikiop1.bmp", "data/jiki/jikiop2.bmp", "data/jiki/jikiop3.bmp"};
  for (int k = 0; k < 3; ++k)
    addSheet(c, pods[k], 4, 2, 2, 32, 32, Finish::Keyed, [k](Cell& cell) { drawPod(cell, kPodColours[k]); });
  // Flame levels 0..9 grow; 10 and 11 are the launch blast.
  addSheet(c, "data/jiki/jiki_jet.bmp", 12, 2, 6, 80, 32, Finish::Additive, [](Cell& cell) {
    // The flame's centre sits 26 behind the ship: the nozzle is at -11 here.
    double len = cell.index < 10 ? 12 + cell.index * 2.7 : 34 + (cell.index - 10) * 2;
    double width = cell.index < 10 ? 6 + cell.index * 0.45 : 12;
    cairo_translate(cell.cr, -6, 0);
    flame(cell.cr, len, width, (cell.index % 2) * 0.5 + 0.1, rgb(140, 220, 255), rgb(60, 120, 255));
  });
  // The stock icons sit on a dark badge, so they read over bosses and beams.
  addSingle(c, "data/jiki/zanki.bmp", 16, 16, Finish::Keyed, [](Cell& cell) {
    iconBadge(cell.cr);
    drawShip(cell.cr, 0, 0.17);
  });
  addSingle(c, "data/jiki/zanbomb.bmp", 16, 16, Finish::Keyed, [](Cell& cell) {
    // An aerial bomb, nose forward: a steel body with a yellow band and
    // tail fins.
    cairo_t* cr = cell.cr;
    iconBadge(cr);
    polyPath(cr, {{-6, 0}, {-7, -3.5}, {-4, -3.5}, {-2, 0}, {-4, 3.5}, {-7, 3.5}});
    flatFill(cr, pal::kShipDark);
    ellipsePath(cr, 0.5, 0, 5, 2.8);
    litFill(cr, pal::kSteel, 5, 0.8);
    cairo_rectangle(cr, -1.5, -2.7, 1.4, 5.4);
    flatFill(cr, rgb(255, 210, 60));
  });
}

}  // namespace forge::art
