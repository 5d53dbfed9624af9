// Explosions, smoke, sparks, flashes, shock rings and the bomb's lightning.
#include <cmath>
#include <string>

#include "art/catalogue.hpp"
#include "art/draw.hpp"

namespace forge::art {

namespace {

const std::string kDir = "data/effect/";

// Explosion fire burns pale gold to dark ember: no orange or red that the
// enemy bullets wear, so a bullet flying through a blast still shows.
constexpr Col kBlastCore = rgb(255, 252, 235);
constexpr Col kBlastFire = rgb(255, 222, 120);
constexpr Col kBlastDeep = rgb(150, 82, 40);

// One lobe of fire or smoke, shaded as a ball lit from the upper right.
void lobe(cairo_t* cr, double x, double y, double r, Col hi, Col mid, Col lo, double a) {
  if (r <= 0 || a <= 0) return;
  cairo_pattern_t* g = cairo_pattern_create_radial(x + r * 0.35, y - r * 0.35, r * 0.05, x, y, r);
  cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, a);
  cairo_pattern_add_color_stop_rgba(g, 0.55, mid.r, mid.g, mid.b, a);
  cairo_pattern_add_color_stop_rgba(g, 0.85, lo.r, lo.g, lo.b, a * 0.85);
  cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, 0);
  cairo_set_source(cr, g);
  circlePath(cr, x, y, r);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A blast seen from above over twelve frames: a white flash with flying
// sparks, a swelling ball of shaded fire lobes, then a churning column of
// smoke that still glows inside. The same lobes in every cell, so the
// burst grows in place.
void burst(Cell& c, double r, bool smoke) {
  cairo_t* cr = c.cr;
  double t = c.t();
  Rng rng(mix32(uint32_t(r * 1000)));
  double grow = 0.45 + 0.55 * std::min(1.0, t * 2.2);
  double heat = std::max(0.0, 1.0 - t * 1.25);
  // Sparks streaking out in the first frames.
  if (t < 0.3) {
    for (int i = 0; i < 10; ++i) {
      double a = rng.range(0, 2 * kPi), len = r * rng.range(0.6, 1.05) * (0.5 + t * 1.6);
      line(cr, std::cos(a) * len * 0.4, std::sin(a) * len * 0.4, std::cos(a) * len, std::sin(a) * len,
           std::max(1.0, r * 0.035), rgb(255, 230, 150), 1 - t * 3);
    }
  }
  struct L { double x, y, r; };
  L lobes[14];
  for (L& l : lobes) {
    double a = rng.range(0, 2 * kPi), d = rng.range(0.0, 0.55);
    l = {std::cos(a) * d * r, std::sin(a) * d * r, rng.range(0.3, 0.5) * r};
  }
  // Smoke first (beneath), from the middle of the life on: thin, and gone
  // before the sheet ends, so the ground shows through the cloud.
  if (smoke && t > 0.3) {
    double s = std::min(1.0, (t - 0.3) * 2.5), fade = 1.0 - std::min(0.75, std::max(0.0, (t - 0.55) * 1.7));
    for (const L& l : lobes) {
      double rr = l.r * grow * (0.85 + 0.2 * t);
      Col base = pal::kSmoke.mix(kBlastDeep, heat * 0.4);
      lobe(cr, l.x * (1 + 0.3 * t), l.y * (1 + 0.3 * t), rr, base.mix(pal::kWhite, 0.3), base,
           base.shade(0.5), 0.55 * s * fade);
    }
  }
  // Fire lobes, hottest in the middle.
  if (heat > 0) {
    for (const L& l : lobes) {
      double rr = l.r * grow * (0.7 + 0.45 * heat);
      Col mid = kBlastDeep.mix(kBlastFire, heat);
      Col hi = mid.mix(kBlastCore, 0.5 + 0.5 * heat);
      lobe(cr, l.x, l.y, rr, hi, mid, kBlastDeep.shade(0.7), std::min(1.0, heat * 1.4));
    }
    lobe(cr, 0, 0, r * 0.5 * grow, pal::kWhite, kBlastCore, kBlastFire, std::min(1.0, heat * 1.6 - 0.2));
  }
  if (t < 0.12) glow(cr, 0, 0, r * 0.9, rgb(255, 250, 230), 1 - t * 6);
}

// Smoke sheets play in a loop while the puff fades, so the cells churn: the
// same lobes turn a sixth of the way round from cell to cell.
// The lobes are small and apart, so a trail of puffs stays a broken haze
// rather than a wall.
void churningSmoke(Cell& c, double r, Col tint) {
  Rng rng(mix32(uint32_t(r * 977)));
  double turn = c.index * (2 * kPi / 6) / 3.0;
  for (int i = 0; i < 5; ++i) {
    double a = rng.range(0, 2 * kPi) + turn * (i % 2 ? 1 : -1), d = rng.range(0.15, 0.5) * r;
    double lr = rng.range(0.28, 0.4) * r;
    lobe(c.cr, std::cos(a) * d, std::sin(a) * d, lr, tint.mix(pal::kWhite, 0.3), tint, tint.shade(0.55), 0.95);
  }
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
    // Shock front: a soft band of heat behind a hard bright rim, and a
    // faint haze filling the ring.
    cairo_t* cr = cell.cr;
    cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, 0, 0, 0, 126);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.6, 0.3, 0.0);
    cairo_pattern_add_color_stop_rgba(g, 0.55, 1, 0.55, 0.25, 0.12);
    cairo_pattern_add_color_stop_rgba(g, 0.82, 1, 0.6, 0.25, 0.55);
    cairo_pattern_add_color_stop_rgba(g, 0.93, 1, 0.9, 0.7, 1.0);
    cairo_pattern_add_color_stop_rgba(g, 0.97, 1, 0.75, 0.45, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.5, 0.2, 0.0);
    cairo_set_source(cr, g);
    circlePath(cr, 0, 0, 126);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  });
  addSheet(c, kDir + "bak5.bmp", 6, 1, 6, 39, 39, Finish::Keyed,
           [](Cell& cell) { churningSmoke(cell, 17, pal::kSmoke.mix(pal::kWhite, 0.2)); });
  addSheet(c, kDir + "bak6.bmp", 6, 1, 6, 24, 24, Finish::Keyed,
           [](Cell& cell) { churningSmoke(cell, 10, pal::kSmoke); });
  addSheet(c, kDir + "bak7.bmp", 6, 1, 6, 24, 24, Finish::Keyed,
           [](Cell& cell) { churningSmoke(cell, 10, rgb(140, 130, 120)); });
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
    hotBlob(cell.cr, -4, 0, 5 * (1 - t) + 1, kBlastFire, 1);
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
             [sz](Cell& cell) { churningSmoke(cell, sz * 0.42, rgb(90, 86, 82)); });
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
