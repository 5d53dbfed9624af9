// The ending's own pictures: the black sheet the view darkens through, the
// carrier that takes the ship home with its engines, the home fleet far
// below in five sizes (the farthest smallest), and the sheet of a bombing
// blast on the ground seen from orbit. The planet is stage 7's.
//
// Every picture is drawn in the frame it is used in play (+x forward).
#include <cmath>
#include <string>
#include <vector>

#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/machine_kit.hpp"

namespace forge::stage11 {

using namespace art;

namespace {

const std::string kDir = "data/enemy/stage11/";

// The home fleet: pale grey hulls with blue trim and warm deck lamps, so
// they read as friends against the dark.
constexpr Col kHull = rgb(196, 202, 212);
constexpr Col kHullDark = rgb(112, 120, 136);
constexpr Col kTrim = rgb(60, 112, 200);
constexpr Col kDeck = rgb(72, 78, 92);
constexpr Col kLamp = rgb(255, 214, 130);
constexpr Col kGuide = rgb(120, 230, 255);
constexpr Col kHaze = rgb(22, 30, 52);
constexpr Col kFlameCore = rgb(230, 245, 255);
constexpr Col kFlameOuter = rgb(70, 140, 255);

// The carrier's hull at unit length 1 = half its length (320 px for the
// carrier itself): a long flat deck with a raised bridge on the -y side.
void carrierHull(cairo_t* cr, double k, Rng& rng, bool lamps) {
  const std::vector<Pt> half = {{1.0 * k, -0.06 * k}, {0.82 * k, -0.2 * k}, {0.35 * k, -0.28 * k},
                                {-0.55 * k, -0.3 * k}, {-0.92 * k, -0.24 * k}, {-1.0 * k, -0.14 * k}};
  symPath(cr, half);
  litFill(cr, kHull, k, k > 100 ? 2.0 : 1.0);
  // The flight deck, darker, with its guide lights leading to the landing
  // spot a third of the way back.
  roundRectPath(cr, -0.8 * k, -0.12 * k, 1.55 * k, 0.24 * k, 0.04 * k);
  flatFill(cr, kDeck);
  line(cr, -0.78 * k, 0, 0.72 * k, 0, std::max(1.0, 0.008 * k), kHullDark);
  for (double s : {-1.0, 1.0})
    line(cr, -0.78 * k, s * 0.13 * k, 0.75 * k, s * 0.13 * k, std::max(1.0, 0.012 * k), kTrim);
  // The bridge on the -y side.
  roundRectPath(cr, -0.2 * k, -0.29 * k, 0.34 * k, 0.1 * k, 0.02 * k);
  litFill(cr, kHullDark, 0.3 * k, 1.0);
  if (!lamps) return;
  for (int i = 0; i < 10; ++i) {
    const double x = -0.7 * k + i * 0.15 * k;
    for (double s : {-1.0, 1.0}) glow(cr, x, s * 0.1 * k, std::max(1.5, 0.02 * k), kGuide, 0.9);
  }
  for (int i = 0; i < 8; ++i)
    glow(cr, rng.range(-0.8, 0.8) * k, rng.range(-0.27, 0.27) * k, std::max(1.5, 0.012 * k), kLamp, 0.8);
}

void carrier(Cell& c) {
  carrierHull(c.cr, 310, c.rng, true);
  // The landing spot: a ring where the ship comes down, 110 behind centre.
  cairo_t* cr = c.cr;
  cairo_arc(cr, -110, 0, 34, 0, 2 * kPi);
  setCol(cr, kGuide, 0.7);
  cairo_set_line_width(cr, 2.0);
  cairo_stroke(cr);
  // The stern's two engine bells.
  for (double s : {-20.0, 20.0}) {
    roundRectPath(cr, -318, s - 14, 30, 28, 6);
    litFill(cr, kHullDark, 30, 1.0);
  }
}

// A fleet ship far below, n = 1 (farthest, smallest) to 5: the same hulls
// in the haze of distance, dimmer the farther, their lamps still bright.
void fleetShip(Cell& c, double haze) {
  const double k = c.w * 0.48;
  carrierHull(c.cr, k, c.rng, true);
  cairo_save(c.cr);
  roundRectPath(c.cr, -c.w / 2, -c.h / 2, c.w, c.h, 0);
  cairo_clip(c.cr);
  cairo_set_operator(c.cr, CAIRO_OPERATOR_ATOP);
  setCol(c.cr, kHaze, haze);
  cairo_paint(c.cr);
  cairo_restore(c.cr);
  for (int i = 0; i < 3; ++i) glow(c.cr, c.rng.range(-0.7, 0.7) * k, c.rng.range(-0.2, 0.2) * k, 2.0, kLamp, 0.9);
}

// The carrier's engine: idle glow (cells 0, 1) or full burn (2, 3), along -x.
void engine(Cell& c) {
  const bool full = c.index >= 2;
  const double flicker = (c.index % 2) ? 0.85 : 1.0;
  cairo_save(c.cr);
  cairo_translate(c.cr, 40, 0);
  flame(c.cr, (full ? 84 : 30) * flicker, full ? 22 : 14, c.index * 0.37, kFlameCore, kFlameOuter);
  cairo_restore(c.cr);
  glow(c.cr, 36, 0, full ? 20 : 12, kFlameOuter, 0.9);
}

// A bombing blast on the ground seen from orbit: a bright point that swells
// into a ring of fire and fades into a pale scar.
void blast(Cell& c) {
  cairo_t* cr = c.cr;
  const double t = c.t();
  const double r = 12 + 46 * std::sqrt(t);
  const double fade = 1.0 - t * 0.85;
  glow(cr, 0, 0, r * 1.3, rgb(255, 140, 60), 0.7 * fade);
  if (t < 0.5) hotBlob(cr, 0, 0, r * (0.8 - t), rgb(255, 200, 120), 1.0 - t);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  setCol(cr, rgb(255, 170, 90), 0.8 * fade);
  cairo_set_line_width(cr, 3.0 + 4.0 * (1.0 - t));
  cairo_stroke(cr);
  for (int i = 0; i < 7; ++i) {
    const double a = c.rng.range(0, 2 * kPi), d = r * c.rng.range(0.5, 1.1);
    glow(cr, std::cos(a) * d, std::sin(a) * d, 6 + 8 * t, rgb(255, 120, 50), 0.6 * fade);
  }
}

}  // namespace

void addArt(Catalogue& c) {
  addSingle(c, kDir + "black.bmp", 64, 64, Finish::Opaque, [](Cell& cell) {
    setCol(cell.cr, rgb(0, 0, 0));
    cairo_paint(cell.cr);
  });
  addSingle(c, kDir + "bokan.bmp", 640, 200, Finish::Keyed, carrier);
  const int widths[5] = {40, 56, 80, 112, 160};
  const double haze[5] = {0.7, 0.62, 0.54, 0.46, 0.38};
  for (int i = 0; i < 5; ++i)
    addSingle(c, kDir + "bokan" + std::to_string(i + 1) + ".bmp", widths[i], widths[i] / 2, Finish::Keyed,
              [h = haze[i]](Cell& cell) { fleetShip(cell, h); });
  addSheet(c, kDir + "bokan_jet.bmp", 4, 4, 1, 96, 64, Finish::Additive, engine);
  addSheet(c, kDir + "bakugeki.png", 8, 4, 2, 128, 128, Finish::Additive, blast);
}

}  // namespace forge::stage11
