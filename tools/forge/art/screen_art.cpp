// Whole-screen pictures: side panels, title, logo, dialog, result, cursor.
#include <cmath>
#include <string>

#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/text.hpp"
#include "art/upright.hpp"

namespace forge::art {

namespace {

void starfield(cairo_t* cr, double w, double h, Rng& rng, int stars) {
  for (int i = 0; i < stars; ++i) {
    double x = rng.range(-w / 2, w / 2), y = rng.range(-h / 2, h / 2), b = rng.range(0.3, 1);
    circlePath(cr, x, y, rng.range(0.4, 1.3));
    setCol(cr, rgb(200, 220, 255), b);
    cairo_fill(cr);
  }
}

void sidePanel(Cell& c) {
  cairo_t* cr = c.cr;
  cairo_pattern_t* g = cairo_pattern_create_linear(-160, 0, 160, 0);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.04, 0.05, 0.09);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.10, 0.12, 0.20);
  cairo_rectangle(cr, -160, -192, 320, 384);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  starfield(cr, 320, 384, c.rng, 90);
  // Hull plating toward the play field edge (+x), tiling top to bottom.
  for (int y = -192; y < 192; y += 48) {
    roundRectPath(cr, 110, y + 2, 46, 44, 4);
    litFill(cr, rgb(60, 70, 96), 40, 1);
    rivet(cr, 120, y + 10, 2, rgb(60, 70, 96));
    rivet(cr, 120, y + 38, 2, rgb(60, 70, 96));
  }
  line(cr, 158, -192, 158, 192, 3, pal::kShipTrim, 0.9);
}

void titleBack(Cell& c) {
  cairo_t* cr = c.cr;
  toUpright(cr);  // upright 480 x 640
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -320, 0, 320);
  cairo_pattern_add_color_stop_rgb(g, 0, 0.02, 0.02, 0.08);
  cairo_pattern_add_color_stop_rgb(g, 0.7, 0.08, 0.08, 0.22);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.35, 0.18, 0.20);
  cairo_rectangle(cr, -240, -320, 480, 640);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  starfield(cr, 480, 640, c.rng, 260);
  // A planet's limb at the bottom with its atmosphere.
  glow(cr, 0, 900, 700, rgb(80, 140, 255), 0.6);
  circlePath(cr, 0, 920, 640);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 280, 0, 640);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.15, 0.30, 0.45);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.02, 0.05, 0.10);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The ship climbing away, nose up, small in the gap between the logo and
  // the menus (upright y 180..245, right of the headings), so no menu text
  // of any screen lies over it.
  cairo_save(cr);
  cairo_translate(cr, 170, -106);
  cairo_rotate(cr, -kPi / 2 - 0.25);
  glow(cr, -22, 0, 22, rgb(90, 160, 255), 0.7);
  cairo_scale(cr, 0.8, 0.8);
  symPath(cr, {{44, 0}, {18, -8}, {-4, -27}, {-16, -29}, {-10, -9}, {-34, -5}});
  setCol(cr, rgb(10, 12, 20));
  cairo_fill(cr);
  cairo_restore(cr);
}

void titleLogo(Cell& c) {
  cairo_t* cr = c.cr;
  toUpright(cr);  // upright 440 x 160
  useFace(cr, Face::SansBold, 86);
  centredText(cr, "QUILLEX", 0, -10);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setCol(cr, rgb(10, 20, 60), 0.9);
  cairo_set_line_width(cr, 10);
  cairo_stroke_preserve(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -50, 0, 30);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 0.5, 0.55, 0.85, 1);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.15, 0.35, 0.9);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  line(cr, -200, 48, 200, 48, 3, rgb(255, 200, 60));
  useFace(cr, Face::Sans, 18);
  centredText(cr, "VERTICAL STRIKE FORCE", 0, 66);
  setCol(cr, rgb(255, 220, 140));
  cairo_fill(cr);
}

void panel(cairo_t* cr, double w, double h) {
  roundRectPath(cr, -w / 2, -h / 2, w, h, 10);
  setCol(cr, rgb(10, 16, 36), 0.88);
  cairo_fill_preserve(cr);
  setCol(cr, rgb(90, 160, 255));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  roundRectPath(cr, -w / 2 + 6, -h / 2 + 6, w - 12, h - 12, 6);
  setCol(cr, rgb(50, 90, 160), 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void demoLogo(Cell& c) {
  // Stored upright: the game turns it as it draws.
  cairo_t* cr = c.cr;
  cairo_rectangle(cr, -200, -80, 400, 160);
  setCol(cr, rgb(0, 0, 0));
  cairo_fill(cr);
  // A quill over a circle.
  circlePath(cr, -120, 0, 44);
  setCol(cr, rgb(90, 160, 255));
  cairo_set_line_width(cr, 5);
  cairo_stroke(cr);
  cairo_save(cr);
  cairo_translate(cr, -120, 0);
  cairo_rotate(cr, -0.7);
  ellipsePath(cr, 0, 0, 46, 10);
  litFill(cr, rgb(230, 236, 245), 46, 1.5);
  line(cr, -46, 0, 46, 0, 1.5, rgb(90, 100, 130));
  cairo_restore(cr);
  useFace(cr, Face::SansBold, 44);
  centredText(cr, "QUILLEX", 60, -12);
  setCol(cr, rgb(235, 240, 250));
  cairo_fill(cr);
  useFace(cr, Face::Sans, 18);
  centredText(cr, "WORKS", 60, 30);
  setCol(cr, rgb(90, 160, 255));
  cairo_fill(cr);
}

}  // namespace

void addScreenArt(Catalogue& c) {
  addSingle(c, "data/deadspace.bmp", 320, 384, Finish::Opaque, sidePanel);
  addSingle(c, "data/titleback.bmp", 640, 480, Finish::Opaque, titleBack);
  addSingle(c, "data/titlelogo.png", 160, 440, Finish::Alpha, titleLogo);
  addSingle(c, "data/dialog_sav.png", 160, 320, Finish::Alpha, [](Cell& cell) {
    toUpright(cell.cr);
    panel(cell.cr, 312, 152);
  });
  addSingle(c, "data/demo/logo.bmp", 400, 160, Finish::Opaque, demoLogo);
  // Drawn with its corner at canvas (240, 120), the picture covers upright
  // x 120..480 and y 0..400; the panel fills only x 120..360 and y 40..360
  // of it, so it stands centred on the upright view under the tally and
  // leaves the status line above it free.
  addSingle(c, "data/result.bmp", 400, 360, Finish::Keyed, [](Cell& cell) {
    cairo_t* cr = cell.cr;
    toUpright(cr);  // upright 360 x 400, centred on upright (300, 200)
    cairo_translate(cr, -60, 0);
    panel(cr, 240, 320);
    useFace(cr, Face::SansBold, 24);
    centredText(cr, "STAGE CLEAR", 0, -132);
    setCol(cr, rgb(255, 210, 80));
    cairo_fill(cr);
    line(cr, -100, -114, 100, -114, 2, rgb(90, 160, 255));
  });
  addSingle(c, "data/cursor.bmp", 32, 32, Finish::Keyed, [](Cell& cell) {
    cairo_t* cr = cell.cr;
    toUpright(cr);  // points to the player's right, at the item
    // Kept to the cell's left 16 pixels: the lists put their labels just
    // right of the cell's corner.
    polyPath(cr, {{-2, 0}, {-14, -9}, {-11, 0}, {-14, 9}});
    litFill(cr, rgb(255, 200, 60), 10, 1.5);
  });
}

}  // namespace forge::art
