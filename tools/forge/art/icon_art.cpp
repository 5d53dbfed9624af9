// The program's icon: the player's ship climbing through a ring, on a night
// sky badge. One design drawn at every size the desktop asks for.
#include <cmath>
#include <string>

#include "art/aircraft.hpp"
#include "art/catalogue.hpp"
#include "art/draw.hpp"

namespace forge::art {

namespace {

// Sizes installed under share/icons/hicolor/NxN/apps; the window uses 64.
constexpr int kIconSizes[] = {32, 48, 64, 128, 256};
constexpr double kDesign = 256.0;  // the painter works in a 256-unit square

void icon(Cell& c) {
  cairo_t* cr = c.cr;
  cairo_scale(cr, c.w / kDesign, c.h / kDesign);
  // Badge: rounded square, deep blue sky darkening downward.
  roundRectPath(cr, -120, -120, 240, 240, 44);
  cairo_pattern_t* sky = cairo_pattern_create_linear(0, -120, 0, 120);
  cairo_pattern_add_color_stop_rgb(sky, 0, 0.13, 0.2, 0.42);
  cairo_pattern_add_color_stop_rgb(sky, 1, 0.03, 0.04, 0.12);
  cairo_set_source(cr, sky);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(sky);
  setCol(cr, rgb(150, 190, 255), 0.5);
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  Rng stars(0x51a7u);
  for (int i = 0; i < 24; ++i) {
    double x = stars.range(-100, 100), y = stars.range(-100, 100);
    circlePath(cr, x, y, stars.range(1.0, 2.4));
    setCol(cr, pal::kWhite, stars.range(0.4, 0.9));
    cairo_fill(cr);
  }
  // The ring, open at its lower right where a tail sweeps out.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  cairo_arc(cr, 0, -6, 78, kPi * 0.42, kPi * 0.18 + 2 * kPi);
  setCol(cr, rgb(255, 120, 40), 0.35);
  cairo_set_line_width(cr, 30);
  cairo_stroke_preserve(cr);
  setCol(cr, rgb(255, 150, 50));
  cairo_set_line_width(cr, 16);
  cairo_stroke_preserve(cr);
  setCol(cr, rgb(255, 230, 170));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_move_to(cr, 44, 52);
  cairo_curve_to(cr, 62, 74, 80, 92, 104, 100);
  setCol(cr, rgb(255, 150, 50));
  cairo_set_line_width(cr, 16);
  cairo_stroke_preserve(cr);
  setCol(cr, rgb(255, 230, 170));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  // The ship, nose up, its engines burning.
  cairo_save(cr);
  cairo_translate(cr, 0, 4);
  cairo_rotate(cr, -kPi / 2);
  for (int s = -1; s <= 1; s += 2) {
    cairo_save(cr);
    cairo_translate(cr, -70, s * 6.6);
    flame(cr, 58, 16, 0.2, rgb(255, 240, 200), rgb(255, 140, 40));
    cairo_restore(cr);
  }
  drawPlayerShip(cr, 1.9);
  cairo_restore(cr);
}

}  // namespace

void addIconArt(Catalogue& c) {
  for (int s : kIconSizes)
    addSingle(c, "data/icon/quillex_" + std::to_string(s) + ".png", s, s, Finish::Alpha, icon);
}

}  // namespace forge::art
