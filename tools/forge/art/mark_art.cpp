// Ground marks: craters and scorch left by destroyed ground units, and the
// player's own wreck and broken walls.
#include <cmath>
#include <string>

#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/ground.hpp"

namespace forge::art {

namespace {

// Draws centred on the cell origin with r as the outer radius; the gradient's last stop has zero
// alpha, so the scorch fades out exactly at the rim of the circle it fills.
void crater(Cell& c, double r) {
  cairo_t* cr = c.cr;
  // Soft scorch ring, a dark pit and embers that die over the four cells.
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, r * 0.2, 0, 0, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.05, 0.04, 0.03, 0.9);
  cairo_pattern_add_color_stop_rgba(g, 0.6, 0.12, 0.1, 0.08, 0.7);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.2, 0.17, 0.12, 0);
  cairo_set_source(cr, g);
  circlePath(cr, 0, 0, r);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Cell 0 gets heat 1 and cell 3 gets 0.25, so embers shrink from 1.5 to 0.75 of r * 0.12 and
  // fade from 0.9 to 0.45 alpha without going out.
  double heat = 1 - c.index / 4.0;
  // Seeded from the truncated radius, not the cell, so all four cells put their embers in the same
  // places and only the heat changes between them.
  Rng rng(mix32(uint32_t(r)));
  for (int i = 0; i < 6; ++i) {
    double a = rng.range(0, 2 * kPi), d = rng.range(0, r * 0.5);
    hotBlob(cr, std::cos(a) * d, std::sin(a) * d, r * 0.12 * (0.5 + heat), pal::kFire, 0.3 + 0.6 * heat);
  }
}

void rubble(Cell& c, double r) {
  cairo_t* cr = c.cr;
  for (int i = 0; i < 14; ++i) {
    // Chips land anywhere in the square of half-side r, each 2s by 1.2s with s between 0.1r and
    // 0.25r, so a rotated chip can overhang by about 0.3r.
    double x = c.rng.range(-r, r), y = c.rng.range(-r, r), s = c.rng.range(0.1, 0.25) * r;
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_rotate(cr, c.rng.range(0, kPi));
    cairo_rectangle(cr, -s, -s * 0.6, 2 * s, 1.2 * s);
    litFill(cr, rgb(120, 116, 104), s, 0.8);
    cairo_restore(cr);
  }
}

}  // namespace

void addMarkArt(Catalogue& c) {
  // Radius 0.45 of the cell keeps the faded rim inside it: the 64 sheet gets r = 28.8, a crater
  // 57.6 across.
  const int sizes[3] = {64, 128, 192};
  for (int k = 0; k < 3; ++k) {
    int s = sizes[k];
    addSheet(c, "data/zangai/zangai0" + std::to_string(k) + ".png", 4, 2, 2, s, s, Finish::Alpha,
             [s](Cell& cell) { crater(cell, s * 0.45); });
  }
  addSingle(c, "data/zangai/zangai03.png", 96, 96, Finish::Alpha, [](Cell& cell) { crater(cell, 44); });
  addSingle(c, "data/zangai/zangai04.png", 128, 128, Finish::Alpha, [](Cell& cell) {
    crater(cell, 60);
    rubble(cell, 40);
  });
  addSingle(c, "data/jiki/zangai.png", 96, 64, Finish::Alpha, [](Cell& cell) {
    shadowBlob(cell.cr, 44, 28, 0.7);
    rubble(cell, 24);
  });
  addSingle(c, "data/zangai/kabe40.png", 40, 40, Finish::Alpha, [](Cell& cell) { rubble(cell, 16); });
  addSingle(c, "data/zangai/kabe80.png", 80, 80, Finish::Alpha, [](Cell& cell) { rubble(cell, 34); });
}

}  // namespace forge::art
