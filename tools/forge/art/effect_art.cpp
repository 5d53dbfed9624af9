// Explosions, smoke, sparks, flashes, shock rings and the bomb's lightning.
#include <cmath>
#include <string>

#include "art/catalogue.hpp"
#include "art/draw.hpp"

namespace forge::art {

namespace {

const std::string kDir = "data/effect/";

void burst(Cell& c, double r, bool smoke) {
  Rng rng(mix32(uint32_t(r * 1000)));  // same lobes in every cell, so the burst grows in place
  fireball(c.cr, r, c.t(), rng, smoke);
}

void ringFlash(Cell& c, double r, Col col) {
  double t = c.t();
  circlePath(c.cr, 0, 0, r * (0.3 + 0.65 * t));
  setCol(c.cr, col.mix(pal::kWhite, 0.5), 1 - t);
  cairo_set_line_width(c.cr, r * 0.18 * (1 - t) + 1);
  cairo_stroke(c.cr);
  glow(c.cr, 0, 0, r * (0.5 + 0.4 * t), col, 1 - t);
}

void bolt(cairo_t* cr, double x0, double x1, double amp, Rng& rng, double w, double a) {
  cairo_move_to(cr, x0, 0);
  int steps = 14;
  for (int i = 1; i <= steps; ++i) cairo_line_to(cr, x0 + (x1 - x0) * i / steps, rng.range(-amp, amp));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  setCol(cr, rgb(120, 160, 255), a * 0.6);
  cairo_set_line_width(cr, w * 3);
  cairo_stroke_preserve(cr);
  setCol(cr, pal::kWhite, a);
  cairo_set_line_width(cr, w);
  cairo_stroke(cr);
}

}  // namespace

void addEffectArt(Catalogue& c) {
  const int burstSizes[4] = {200, 128, 80, 48};
  for (int k = 0; k < 4; ++k) {
    int s = burstSizes[k];
    addSheet(c, kDir + "bak" + std::to_string(k) + ".png", 12, 3, 4, s, s, Finish::Alpha,
             [s](Cell& cell) { burst(cell, s * 0.56, true); });
  }
  addSingle(c, kDir + "boss_death.png", 256, 256, Finish::Alpha, [](Cell& cell) {
    for (int i = 0; i < 3; ++i) {
      circlePath(cell.cr, 0, 0, 118 - i * 6);
      setCol(cell.cr, rgb(255, 200 - i * 40, 120 - i * 40), 0.8 - i * 0.2);
      cairo_set_line_width(cell.cr, 10 - i * 2);
      cairo_stroke(cell.cr);
    }
  });
  addSheet(c, kDir + "bak5.bmp", 6, 1, 6, 39, 39, Finish::Keyed,
           [](Cell& cell) { smokePuff(cell.cr, 17, cell.t(), cell.rng, pal::kSmoke.mix(pal::kWhite, 0.2)); });
  addSheet(c, kDir + "bak6.bmp", 6, 1, 6, 24, 24, Finish::Keyed,
           [](Cell& cell) { smokePuff(cell.cr, 10, cell.t(), cell.rng, pal::kSmoke); });
  addSheet(c, kDir + "bak7.bmp", 6, 1, 6, 24, 24, Finish::Keyed,
           [](Cell& cell) { smokePuff(cell.cr, 10, cell.t(), cell.rng, rgb(140, 130, 120)); });
  for (int k = 1; k <= 4; ++k) {
    addSingle(c, kDir + "yakkyou" + std::to_string(k) + ".bmp", 16, 16, Finish::Keyed, [k](Cell& cell) {
      // A spent shell casing, turned a quarter more in each picture.
      cairo_rotate(cell.cr, k * kPi / 4);
      roundRectPath(cell.cr, -5, -2, 10, 4, 1.5);
      litFill(cell.cr, rgb(220, 170, 70), 5, 0.8);
    });
  }
  addSheet(c, kDir + "hibana.png", 12, 2, 6, 51, 26, Finish::Alpha, [](Cell& cell) {
    // Column 1 holds the mirrored spark; rows age it.
    double t = (cell.index / 2) / 5.0;
    cairo_scale(cell.cr, cell.index % 2 ? -1 : 1, 1);
    for (int i = 0; i < 5; ++i) {
      double a = cell.rng.range(-0.5, 0.5), len = (12 + 10 * t) * cell.rng.range(0.6, 1.0);
      line(cell.cr, -4, 0, std::cos(a) * len, std::sin(a) * len, 2 - t, rgb(255, 220, 120), 1 - t * 0.7);
    }
    hotBlob(cell.cr, -4, 0, 5 * (1 - t) + 1, pal::kFire, 1);
  });
  const struct {
    const char* file;
    int size;
  } blasts[3] = {{"bakkaabe.png", 96}, {"bakkaabe2.png", 64}, {"bakkaabe3.png", 48}};
  for (auto b : blasts) {
    int s = b.size;
    addSheet(c, kDir + b.file, 12, 3, 4, s, s, Finish::Alpha, [s](Cell& cell) {
      // Blue-white energy burst.
      double t = cell.t();
      glow(cell.cr, 0, 0, s * (0.2 + 0.28 * t), rgb(120, 180, 255), 1 - t * 0.8);
      sparkStar(cell.cr, s * (0.18 + 0.3 * t), 8, t, rgb(150, 200, 255), 1 - t * 0.9);
    });
  }
  const struct {
    const char* file;
    int size, cols, rows;
    bool additive;
  } smokes[] = {{"bak13.bmp", 96, 3, 2, false}, {"bak14.bmp", 64, 3, 2, false}, {"bak15.bmp", 48, 3, 2, false}};
  for (auto s : smokes) {
    int sz = s.size;
    addSheet(c, kDir + s.file, 6, s.cols, s.rows, sz, sz, Finish::Keyed,
             [sz](Cell& cell) { smokePuff(cell.cr, sz * 0.42, cell.t(), cell.rng, rgb(90, 86, 82)); });
  }
  const struct {
    const char* file;
    int size;
  } steps[] = {{"bak16.png", 24}, {"bak17.png", 24}, {"bak19.png", 64}, {"bak20.png", 48}};
  for (auto s : steps) {
    int sz = s.size;
    addSheet(c, kDir + s.file, 6, 3, 2, sz, sz, Finish::Alpha,
             [sz](Cell& cell) { burst(cell, sz * 0.45, true); });
  }
  addSheet(c, kDir + "boss_dead1.bmp", 6, 1, 6, 960, 80, Finish::Additive, [](Cell& cell) {
    // A long ray of light from the wreck's centre outward along +x.
    double t = cell.t();
    cairo_save(cell.cr);
    cairo_scale(cell.cr, 1, 0.06 + 0.03 * std::sin(t * kPi));
    glow(cell.cr, 0, 0, 480, rgb(255, 220, 160), 1 - t * 0.5);
    cairo_restore(cell.cr);
  });
  for (int k = 0; k < 2; ++k) {
    addSheet(c, kDir + (k ? "biteff2.bmp" : "biteff.bmp"), 6, 3, 2, 64, 32, Finish::Additive, [k](Cell& cell) {
      double t = cell.t();
      cairo_save(cell.cr);
      cairo_scale(cell.cr, 2, 1);
      glow(cell.cr, 0, 0, 14 * (1 - t * 0.5), k ? rgb(255, 120, 255) : rgb(120, 255, 200), 1 - t);
      cairo_restore(cell.cr);
    });
  }
  addSheet(c, kDir + "homing_k.png", 8, 4, 2, 32, 32, Finish::Alpha,
           [](Cell& cell) { smokePuff(cell.cr, 10, cell.t(), cell.rng, rgb(210, 210, 215)); });
  addSheet(c, kDir + "bombthunder.bmp", 4, 1, 4, 960, 256, Finish::Additive, [](Cell& cell) {
    for (int i = 0; i < 3; ++i) bolt(cell.cr, -460, 460, 40 + i * 20, cell.rng, 3 - i * 0.8, 1 - i * 0.25);
  });
  addSheet(c, kDir + "hiteff_b.bmp", 6, 3, 2, 64, 64, Finish::Additive,
           [](Cell& cell) { ringFlash(cell, 28, rgb(120, 160, 255)); });
  addSheet(c, kDir + "hiteff.bmp", 6, 3, 2, 64, 64, Finish::Additive,
           [](Cell& cell) { ringFlash(cell, 28, rgb(255, 200, 80)); });
}

}  // namespace forge::art
