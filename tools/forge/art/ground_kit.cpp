/*
 * Drawing helpers for ground machines. Most of them draw centred on the origin of cairo's current
 * transform, so callers translate and rotate before calling. Shapes are built as paths and then
 * filled straight away. armourHull takes random numbers from the shared Rng, so the order of calls
 * decides where the weathering of later parts falls.
 */
#include <algorithm>
#include <cmath>

#include "art/draw.hpp"
#include "art/ground.hpp"

namespace forge::art {

void armourHull(cairo_t* cr, double len, double wid, Col c, Rng& rng, bool burnt) {
  // The bevel is 18% of the shorter side: 44 x 34 gives 6.12. The front corners are cut by the
  // full bevel and the rear corners by half of it.
  double hl = len / 2, hw = wid / 2, bevel = std::min(len, wid) * 0.18;
  // A burnt hull keeps 40% of its brightness and is then mixed 40% toward a dark brown.
  Col base = burnt ? c.shade(0.4).mix(rgb(50, 40, 30), 0.4) : c;
  polyPath(cr, {{hl, -hw + bevel}, {hl - bevel, -hw}, {-hl + bevel * 0.5, -hw}, {-hl, -hw + bevel * 0.5},
                {-hl, hw - bevel * 0.5}, {-hl + bevel * 0.5, hw}, {hl - bevel, hw}, {hl, hw - bevel}});
  litFill(cr, base, std::max(len, wid) / 2, 1.6);
  // Raised deck.
  roundRectPath(cr, -hl + bevel, -hw + bevel, len - 2 * bevel, wid - 2 * bevel, bevel * 0.6);
  litFill(cr, base.shade(1.08), std::max(len, wid) / 2, 1.0);
  // Engine grille at the back.
  for (int i = 0; i < 4; ++i) {
    // Grille slats are a fixed 3.2 units apart whatever the hull size, so a short hull's grille
    // covers a larger share of it.
    double x = -hl + bevel * 1.3 + i * 3.2;
    line(cr, x, -hw * 0.45, x, hw * 0.45, 1.2, base.shade(0.45));
  }
  // Weathering.
  for (int i = 0; i < 6; ++i)
    glow(cr, rng.range(-hl * 0.8, hl * 0.8), rng.range(-hw * 0.8, hw * 0.8), rng.range(2, 5),
         burnt ? rgb(10, 8, 6) : base.shade(0.7), 0.35);
  if (burnt) {
    for (int i = 0; i < 5; ++i)
      glow(cr, rng.range(-hl * 0.6, hl * 0.6), rng.range(-hw * 0.6, hw * 0.6), rng.range(4, 9),
           rgb(10, 8, 6), 0.9);
    glow(cr, rng.range(-hl * 0.3, hl * 0.3), 0, std::min(hl, hw) * 0.3, pal::kFire, 0.8);
  }
}

void wheelRow(cairo_t* cr, double x0, double x1, double y, int wheels, double r) {
  for (int i = 0; i < wheels; ++i) {
    // Wheels are spread evenly with both ends included: x0 -10, x1 10 and 3 wheels give -10, 0 and
    // 10. A single wheel goes to the midpoint, which also avoids dividing by wheels - 1 = 0.
    double x = wheels > 1 ? x0 + (x1 - x0) * i / (wheels - 1) : (x0 + x1) / 2;
    roundRectPath(cr, x - r, y - r * 0.55, 2 * r, r * 1.1, r * 0.4);
    flatFill(cr, pal::kTrack, 1);
  }
}

void trackStrip(cairo_t* cr, double len, double wid, double phase) {
  double hl = len / 2, hw = wid / 2;
  roundRectPath(cr, -hl, -hw, len, wid, hw * 0.55);
  flatFill(cr, rgb(36, 34, 32), 1.2);
  cairo_save(cr);
  // The clip to the inner border keeps the links from spilling over the dark outline.
  roundRectPath(cr, -hl + 1, -hw + 1, len - 2, wid - 2, hw * 0.5);
  cairo_clip(cr);
  double pitch = std::max(4.0, wid * 0.36);
  // Links start one pitch left of the edge, offset by phase times pitch, so phase 0 to 1 moves
  // them by exactly one link and the animation loops. For example, wid 20 gives a pitch of 7.2.
  for (double x = -hl - pitch + phase * pitch; x < hl + pitch; x += pitch) {
    roundRectPath(cr, x, -hw + 1.5, pitch * 0.7, wid - 3, 1);
    // Each link gets its own gradient because its x changes.
    cairo_pattern_t* g = cairo_pattern_create_linear(x + pitch, -hw, x, hw);
    cairo_pattern_add_color_stop_rgb(g, 0, 0.42, 0.41, 0.38);
    cairo_pattern_add_color_stop_rgb(g, 1, 0.2, 0.19, 0.18);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
    // Guide horn down the middle of each link.
    cairo_rectangle(cr, x + pitch * 0.18, -wid * 0.08, pitch * 0.34, wid * 0.16);
    setCol(cr, rgb(150, 146, 136));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void gunTurret(cairo_t* cr, double r, int barrels, double barrelLen, Col c, double recoil) {
  // Recoil shortens the barrel reach.
  turret(cr, r, r + barrelLen - recoil, std::max(2.5, r * 0.28), barrels, c, r * 0.45);
  // Commander hatch lit from the upper right.
  circlePath(cr, -r * 0.35, -r * 0.35, r * 0.22);
  litFill(cr, c.shade(0.9), r * 0.3, 0.8);
}

void launcher(cairo_t* cr, double len, double wid, double open, Col c) {
  roundRectPath(cr, -len / 2, -wid / 2, len, wid, 3);
  litFill(cr, c, len / 2, 1.4);
  // Tube mouths showing as the hatch slides back.
  int tubes = 3;
  for (int i = 0; i < tubes; ++i) {
    double y = (i - 1) * wid * 0.28;
    circlePath(cr, len * 0.12, y, wid * 0.1);
    flatFill(cr, rgb(20, 18, 16));
    circlePath(cr, len * 0.12 + 1, y, wid * 0.05);
    flatFill(cr, pal::kRed);
  }
  // open 1 slides the hatch 0.55 of the length toward +x, uncovering the tube mouths drawn beneath
  // it.
  roundRectPath(cr, -len / 2 + 2 + open * len * 0.55, -wid / 2 + 2, len * 0.6, wid - 4, 2);
  litFill(cr, c.shade(1.1), len / 2, 1);
}

void legSegment(cairo_t* cr, double len, double wid, Col c) {
  double hl = len / 2;
  roundRectPath(cr, -hl, -wid / 2, len, wid, wid * 0.4);
  litFill(cr, c, hl, 1.4);
  roundRectPath(cr, -hl * 0.6, -wid * 0.2, len * 0.6, wid * 0.4, wid * 0.2);
  litFill(cr, c.shade(0.75), hl, 0.8);
  for (int e = -1; e <= 1; e += 2) {
    circlePath(cr, e * hl * 0.82, 0, wid * 0.45);
    litFill(cr, c.shade(0.85), wid, 1.2);
    rivet(cr, e * hl * 0.82, 0, wid * 0.15, c);
  }
}

void footPad(cairo_t* cr, double r, Col c) {
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, (i - 1) * 0.7);
    polyPath(cr, {{0, -r * 0.2}, {r * 1.1, -r * 0.12}, {r * 1.2, 0}, {r * 1.1, r * 0.12}, {0, r * 0.2}});
    litFill(cr, c.shade(0.8), r, 1.2);
    cairo_restore(cr);
  }
  circlePath(cr, 0, 0, r * 0.6);
  litFill(cr, c, r, 1.4);
}

void shadowBlob(cairo_t* cr, double rx, double ry, double a) {
  cairo_save(cr);
  // Scaling y by ry / rx turns the circle into an ellipse. The fade runs from alpha a at 0.6 of
  // the radius down to zero at the rim.
  cairo_scale(cr, 1, ry / rx);
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, rx * 0.6, 0, 0, rx);
  cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, a);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0);
  cairo_set_source(cr, g);
  circlePath(cr, 0, 0, rx);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
}

}  // namespace forge::art
