/*
 * Builds cairo paths and fills them to draw parts and effects around the origin of the caller's
 * current transform. Path helpers only add sub-paths, while litFill and flatFill paint the current
 * path and then clear it, so each path is built right before its fill. Composite pieces such as
 * turret and fireball layer these calls back to front. Randomised pieces draw from the Rng they
 * are given in a fixed order per lobe, so the same seed lays out the same lobes.
 */
#include "art/draw.hpp"

#include <algorithm>
#include <cmath>

namespace forge::art {

void setCol(cairo_t* cr, Col c, double a) { cairo_set_source_rgba(cr, c.r, c.g, c.b, a); }

// A new sub-path stops the arc joining the previous current point with a line, so several circles
// can gather in one path and fill together.
void circlePath(cairo_t* cr, double x, double y, double r) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

// The scale bends a unit circle into the ellipse. Cairo keeps the path in device space, so the
// restore leaves the shape in place but drops the scale for later strokes. A zero or negative
// radius adds nothing, since the scale would be singular.
void ellipsePath(cairo_t* cr, double x, double y, double rx, double ry) {
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
}

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  // Clamped so opposite corner arcs never overlap: w=10, h=4, r=3 gives r=2 and a pill whose short
  // ends are half circles. The arcs run clockwise from the top right corner.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 1.5 * kPi);
  cairo_close_path(cr);
}

void polyPath(cairo_t* cr, const std::vector<Pt>& pts) {
  if (pts.empty()) return;
  cairo_move_to(cr, pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(cr, pts[i].x, pts[i].y);
  cairo_close_path(cr);
}

// With half {(8,0),(0,-3),(-6,-2)} the path runs (8,0), (0,-3), (-6,-2), then back through (-6,2),
// (0,3), (8,0), closing on the nose.
void symPath(cairo_t* cr, const std::vector<Pt>& half) {
  if (half.empty()) return;
  cairo_move_to(cr, half[0].x, half[0].y);
  for (size_t i = 1; i < half.size(); ++i) cairo_line_to(cr, half[i].x, half[i].y);
  for (size_t i = half.size(); i-- > 0;) cairo_line_to(cr, half[i].x, -half[i].y);
  cairo_close_path(cr);
}

void litFill(cairo_t* cr, Col base, double extent, double outline) {
  // The gradient runs from (0.7e,-0.7e), the upper right in cairo's y-down space, to the lower
  // left, so the 35%-white highlight sits on the lit side.
  cairo_pattern_t* g = cairo_pattern_create_linear(extent * 0.7, -extent * 0.7, -extent * 0.7, extent * 0.7);
  Col hi = base.mix(pal::kWhite, 0.35), lo = base.shade(0.55);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, base.r, base.g, base.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  if (outline > 0) {
    Col d = base.shade(0.3);
    setCol(cr, d);
    cairo_set_line_width(cr, outline);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // Stroked after the fill, so the inner half of the outline covers the fill's edge.
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
}

void flatFill(cairo_t* cr, Col c, double outline) {
  setCol(cr, c);
  cairo_fill_preserve(cr);
  if (outline > 0) {
    setCol(cr, c.shade(0.35));
    cairo_set_line_width(cr, outline);
    cairo_stroke_preserve(cr);
  }
  cairo_new_path(cr);
}

void glow(cairo_t* cr, double x, double y, double r, Col c, double a) {
  if (r <= 0) return;
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(g, 0, c.r, c.g, c.b, a);
  cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, a * 0.45);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  circlePath(cr, x, y, r);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void hotBlob(cairo_t* cr, double x, double y, double r, Col c, double a) {
  if (r <= 0) return;
  cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, a);
  cairo_pattern_add_color_stop_rgba(g, 0.3, c.mix(pal::kWhite, 0.5).r, c.mix(pal::kWhite, 0.5).g,
                                    c.mix(pal::kWhite, 0.5).b, a);
  cairo_pattern_add_color_stop_rgba(g, 0.6, c.r, c.g, c.b, a * 0.85);
  cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, g);
  circlePath(cr, x, y, r);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void line(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Col c, double a) {
  setCol(cr, c, a);
  cairo_set_line_width(cr, w);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, x0, y0);
  cairo_line_to(cr, x1, y1);
  cairo_stroke(cr);
}

// Points are taken in pairs as separate segments and stroked once at 70% alpha; with five points
// the fifth is ignored.
void seams(cairo_t* cr, Col c, const std::vector<Pt>& segments, double w) {
  setCol(cr, c, 0.7);
  cairo_set_line_width(cr, w);
  for (size_t i = 0; i + 1 < segments.size(); i += 2) {
    cairo_move_to(cr, segments[i].x, segments[i].y);
    cairo_line_to(cr, segments[i + 1].x, segments[i + 1].y);
  }
  cairo_stroke(cr);
}

void rivet(cairo_t* cr, double x, double y, double r, Col c) {
  circlePath(cr, x, y, r);
  setCol(cr, c.shade(0.5));
  cairo_fill(cr);
  circlePath(cr, x + r * 0.3, y - r * 0.3, r * 0.5);
  setCol(cr, c.mix(pal::kWhite, 0.5));
  cairo_fill(cr);
}

void canopy(cairo_t* cr, double x, double y, double rx, double ry, Col c) {
  ellipsePath(cr, x, y, rx, ry);
  // The focal point sits up and right of centre, so the glint falls on the lit side; the outer
  // circle of radius max(rx, ry) covers the whole ellipse.
  cairo_pattern_t* g = cairo_pattern_create_radial(x + rx * 0.3, y - ry * 0.4, 0, x, y, std::max(rx, ry));
  Col hi = c.mix(pal::kWhite, 0.7), lo = c.shade(0.35);
  cairo_pattern_add_color_stop_rgb(g, 0, hi.r, hi.g, hi.b);
  cairo_pattern_add_color_stop_rgb(g, 0.5, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(g, 1, lo.r, lo.g, lo.b);
  cairo_set_source(cr, g);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(g);
  setCol(cr, c.shade(0.25));
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

void turret(cairo_t* cr, double r, double barrelLen, double barrelW, int barrels, Col c, double spread) {
  // Barrels go first so the dome hides their roots.
  for (int i = 0; i < barrels; ++i) {
    // Barrels are centred on the x axis: three with spread 4 sit at -4, 0 and 4, and two sit at -2
    // and 2.
    double off = barrels > 1 ? (i - (barrels - 1) / 2.0) * spread : 0;
    roundRectPath(cr, 0, off - barrelW / 2, barrelLen, barrelW, barrelW * 0.3);
    litFill(cr, c.shade(0.8), barrelLen, 1.2);
    roundRectPath(cr, barrelLen - barrelW * 0.9, off - barrelW * 0.65, barrelW * 0.9, barrelW * 1.3, 1);
    litFill(cr, c.shade(0.6), barrelW, 1);
  }
  circlePath(cr, 0, 0, r);
  litFill(cr, c, r, 1.5);
  // Rim lit on the light side and shaded on the other, so the dome reads round.
  cairo_save(cr);
  circlePath(cr, 0, 0, r);
  // Clipping to the dome hides the outer half of the rim stroke, so the band lies just inside the
  // edge; the restore drops the clip.
  cairo_clip_preserve(cr);
  cairo_pattern_t* rim = cairo_pattern_create_linear(r * 0.7, -r * 0.7, -r * 0.7, r * 0.7);
  cairo_pattern_add_color_stop_rgba(rim, 0, 1, 1, 1, 0.45);
  cairo_pattern_add_color_stop_rgba(rim, 0.5, 1, 1, 1, 0);
  cairo_pattern_add_color_stop_rgba(rim, 1, 0, 0, 0, 0.5);
  cairo_set_source(cr, rim);
  cairo_set_line_width(cr, std::max(1.5, r * 0.22));
  cairo_stroke(cr);
  cairo_pattern_destroy(rim);
  cairo_restore(cr);
  circlePath(cr, -r * 0.15, 0, r * 0.55);
  litFill(cr, c.shade(0.85), r * 0.6, 1);
  rivet(cr, -r * 0.45, r * 0.2, std::max(1.0, r * 0.1), c);
}

void flame(cairo_t* cr, double len, double width, double t, Col core, Col outer) {
  // Three flicker cycles over t from 0 to 1 scale the length between 0.85 and 1.0: t=1/12 gives
  // full length and t=0.25 the shortest.
  double flick = 0.85 + 0.15 * std::sin(t * 2 * kPi * 3);
  double L = len * flick;
  cairo_save(cr);
  cairo_scale(cr, 1, 1);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, -L, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, outer.r, outer.g, outer.b, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.6, outer.r, outer.g * 0.6, outer.b * 0.6, 0.6);
  cairo_pattern_add_color_stop_rgba(g, 1, outer.r * 0.5, outer.g * 0.2, outer.b * 0.2, 0);
  // The outer tongue starts at x=4 and the inner one at x=3, so both tuck under the nozzle, and
  // each tapers to a point along -x.
  cairo_move_to(cr, 4, -width / 2);
  cairo_curve_to(cr, -L * 0.3, -width * 0.6, -L * 0.7, -width * 0.2, -L, 0);
  cairo_curve_to(cr, -L * 0.7, width * 0.2, -L * 0.3, width * 0.6, 4, width / 2);
  cairo_close_path(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  double cl = L * 0.55;
  cairo_pattern_t* c2 = cairo_pattern_create_linear(0, 0, -cl, 0);
  cairo_pattern_add_color_stop_rgba(c2, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(c2, 0.4, core.r, core.g, core.b, 0.9);
  cairo_pattern_add_color_stop_rgba(c2, 1, core.r, core.g, core.b, 0);
  cairo_move_to(cr, 3, -width * 0.25);
  cairo_curve_to(cr, -cl * 0.4, -width * 0.3, -cl * 0.8, -width * 0.1, -cl, 0);
  cairo_curve_to(cr, -cl * 0.8, width * 0.1, -cl * 0.4, width * 0.3, 3, width * 0.25);
  cairo_close_path(cr);
  cairo_set_source(cr, c2);
  cairo_fill(cr);
  cairo_pattern_destroy(c2);
  cairo_restore(cr);
}

void fireball(cairo_t* cr, double r, double t, Rng& rng, bool withSmoke) {
  // Early: small and white-hot; middle: big orange; late: dark smoke.
  double grow = std::min(1.0, 0.35 + t * 1.6);
  double heat = std::max(0.0, 1.0 - t * 1.3);
  int lobes = 9;
  for (int i = 0; i < lobes; ++i) {
    // All three draws happen whether or not smoke is drawn, so withSmoke never moves the lobes.
    double a = rng.range(0, 2 * kPi), d = rng.range(0.15, 0.55) * r * grow;
    double lr = rng.range(0.35, 0.55) * r * grow;
    double x = std::cos(a) * d, y = std::sin(a) * d;
    if (withSmoke && t > 0.35) {
      // Smoke ramps in from t=0.35 to full strength at t≈0.80 and fades out over the last quarter,
      // reaching zero at t=1.
      double s = std::min(1.0, (t - 0.35) * 2.2);
      Col sm = pal::kSmoke.mix(pal::kFireDeep, heat * 0.5);
      cairo_pattern_t* g = cairo_pattern_create_radial(x - lr * 0.2, y + lr * 0.2, 0, x, y, lr);
      double fade = 1.0 - std::max(0.0, (t - 0.75) * 4.0);
      cairo_pattern_add_color_stop_rgba(g, 0, sm.r, sm.g, sm.b, 0.95 * s * fade);
      cairo_pattern_add_color_stop_rgba(g, 0.7, sm.r * 0.8, sm.g * 0.8, sm.b * 0.8, 0.8 * s * fade);
      cairo_pattern_add_color_stop_rgba(g, 1, sm.r * 0.6, sm.g * 0.6, sm.b * 0.6, 0);
      cairo_set_source(cr, g);
      circlePath(cr, x, y, lr);
      cairo_fill(cr);
      cairo_pattern_destroy(g);
    }
    if (heat > 0) {
      Col c = pal::kFireDeep.mix(pal::kFire, heat);
      hotBlob(cr, x, y, lr * (0.6 + 0.5 * heat), c, heat);
    }
  }
  // The central core stays while heat > 0.2, that is until t≈0.62.
  if (heat > 0.2) hotBlob(cr, 0, 0, r * 0.45 * grow, pal::kFire, heat);
}

void smokePuff(cairo_t* cr, double r, double t, Rng& rng, Col tint) {
  // Lobes swell from half to full size while opacity drops to 15% at t=1.
  double grow = 0.5 + 0.5 * t, fade = 1.0 - t * 0.85;
  for (int i = 0; i < 6; ++i) {
    double a = rng.range(0, 2 * kPi), d = rng.range(0, 0.35) * r * grow;
    double lr = rng.range(0.4, 0.6) * r * grow;
    double x = std::cos(a) * d, y = std::sin(a) * d;
    cairo_pattern_t* g = cairo_pattern_create_radial(x + lr * 0.25, y - lr * 0.25, 0, x, y, lr);
    Col hi = tint.mix(pal::kWhite, 0.25), lo = tint.shade(0.6);
    cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, 0.9 * fade);
    cairo_pattern_add_color_stop_rgba(g, 0.75, lo.r, lo.g, lo.b, 0.8 * fade);
    cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, 0);
    cairo_set_source(cr, g);
    circlePath(cr, x, y, lr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

void dustBillow(cairo_t* cr, double t, const DustBillow& d) {
  // A private Rng seeded from the description leaves the caller's stream untouched and makes every
  // cell redraw the same angles, reaches and sizes; only t moves them.
  Rng shape(d.seed);
  const Col hi = d.colour.mix(pal::kWhite, d.highlight), lo = d.colour.shade(d.shadow);
  for (int i = 0; i < d.lobes; ++i) {
    double a = shape.range(0, 2 * kPi), reach = shape.range(0.1, 0.6);
    double lr = shape.range(d.lobeMin, d.lobeMax) * (0.8 + d.lobeGrowth * t);
    // With spreadBase 10, spreadGrowth 20, t=0.5 and reach 0.4, a lobe sits 8 units out.
    double rr = (d.spreadBase + d.spreadGrowth * t) * reach;
    double x = std::cos(a) * rr, y = std::sin(a) * rr;
    double fade = (1.0 - t * 0.8) * d.opacity;
    cairo_pattern_t* g = cairo_pattern_create_radial(x + lr * 0.3, y - lr * 0.3, 0, x, y, lr);
    cairo_pattern_add_color_stop_rgba(g, 0, hi.r, hi.g, hi.b, fade);
    cairo_pattern_add_color_stop_rgba(g, 0.7, lo.r, lo.g, lo.b, fade * 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, lo.r, lo.g, lo.b, 0);
    cairo_set_source(cr, g);
    circlePath(cr, x, y, lr);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

void sparkStar(cairo_t* cr, double r, int rays, double rot, Col c, double a) {
  cairo_save(cr);
  cairo_rotate(cr, rot);
  for (int i = 0; i < rays; ++i) {
    double ang = 2 * kPi * i / rays;
    // Rays alternate long and short: eight rays give four at r and four at 0.55r, 45 degrees
    // apart.
    double len = (i % 2 ? 0.55 : 1.0) * r;
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, std::cos(ang) * len, std::sin(ang) * len);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, a);
    cairo_pattern_add_color_stop_rgba(g, 0.4, c.r, c.g, c.b, a);
    cairo_pattern_add_color_stop_rgba(g, 1, c.r, c.g, c.b, 0);
    double w = r * 0.12;
    cairo_move_to(cr, std::cos(ang + kPi / 2) * w, std::sin(ang + kPi / 2) * w);
    cairo_line_to(cr, std::cos(ang) * len, std::sin(ang) * len);
    cairo_line_to(cr, std::cos(ang - kPi / 2) * w, std::sin(ang - kPi / 2) * w);
    cairo_close_path(cr);
    cairo_set_source(cr, g);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
  cairo_restore(cr);
  hotBlob(cr, 0, 0, r * 0.35, c, a);
}

}  // namespace forge::art
