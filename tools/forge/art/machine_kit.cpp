/*
 * Metal details for machines, drawn at the current transform: bevelled edges, seams, grilles,
 * hatches, exhausts, hazard stripes, burn damage, bolt rings and an iris gun. Also passes that add
 * grain to a finished Keyed picture. grille and irisGun build a path and pass it to bevel, which
 * uses it up. burnDamage draws many numbers from the Rng, so its marks depend on call order.
 * addGrainedSheet registers a sheet and then fixes grain onto the newest catalogue entry, seeded
 * from the path so each file keeps the same grain.
 */
#include "art/machine_kit.hpp"

#include <algorithm>
#include <cmath>

#include "art/draw.hpp"

namespace forge::art {

// Uses the current path. The clip keeps only the inner half of a stroke twice width wide, so the
// edge band is width deep. Light from the upper right fades to dark at the lower left, with
// strength scaling both.
void bevel(cairo_t* cr, double extent, double width, double strength) {
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_pattern_t* g = cairo_pattern_create_linear(extent * 0.7, -extent * 0.7, -extent * 0.7, extent * 0.7);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.55 * strength);
  cairo_pattern_add_color_stop_rgba(g, 0.45, 1, 1, 1, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 0.55, 0, 0, 0, 0.0);
  cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.6 * strength);
  cairo_set_source(cr, g);
  cairo_set_line_width(cr, width * 2);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
  cairo_pattern_destroy(g);
  cairo_restore(cr);
  cairo_new_path(cr);
}

void seamLine(cairo_t* cr, double x0, double y0, double x1, double y1, Col c) {
  // The lip sits on the side of the groove that faces away from the light.
  line(cr, x0 - 0.8, y0 + 0.8, x1 - 0.8, y1 + 0.8, 1.0, c.mix(pal::kWhite, 0.35), 0.6);
  line(cr, x0, y0, x1, y1, 1.2, c.shade(0.35), 0.9);
}

void grille(cairo_t* cr, double x, double y, double w, double h, int slats, Col c, bool alongX) {
  roundRectPath(cr, x - w / 2, y - h / 2, w, h, std::min(w, h) * 0.15);
  flatFill(cr, c.shade(0.3));
  for (int i = 0; i < slats; ++i) {
    // Slats sit centred in equal bands: 3 slats fall at 1/6, 1/2 and 5/6.
    double t = (i + 0.5) / slats;
    if (alongX) {
      double yy = y - h / 2 + t * h;
      line(cr, x - w / 2 + 1.5, yy, x + w / 2 - 1.5, yy, std::max(1.0, h / slats * 0.45), c.shade(0.85), 1);
    } else {
      double xx = x - w / 2 + t * w;
      line(cr, xx, y - h / 2 + 1.5, xx, y + h / 2 - 1.5, std::max(1.0, w / slats * 0.45), c.shade(0.85), 1);
    }
  }
  // The path is rebuilt because the fills used up the earlier one.
  roundRectPath(cr, x - w / 2, y - h / 2, w, h, std::min(w, h) * 0.15);
  bevel(cr, std::max(w, h) / 2, 1.2, 0.8);
}

void roundHatch(cairo_t* cr, double x, double y, double r, Col c) {
  circlePath(cr, x, y, r);
  litFill(cr, c.shade(0.8), r, 1.0);
  circlePath(cr, x, y, r * 0.78);
  litFill(cr, c.shade(1.05), r, 0.8);
  roundRectPath(cr, x - r * 1.05, y - r * 0.25, r * 0.4, r * 0.5, r * 0.1);
  flatFill(cr, c.shade(0.55));
  line(cr, x + r * 0.1, y - r * 0.3, x + r * 0.1, y + r * 0.3, std::max(1.0, r * 0.12), c.shade(0.45));
}

void exhaustPort(cairo_t* cr, double x, double y, double r, bool soot) {
  if (soot) {
    cairo_save(cr);
    // Soot is stretched 2.2 times along x and trails toward -x.
    cairo_translate(cr, x - r * 1.4, y);
    cairo_scale(cr, 2.2, 1.0);
    glow(cr, 0, 0, r * 1.6, rgb(14, 12, 10), 0.7);
    cairo_restore(cr);
  }
  circlePath(cr, x, y, r);
  litFill(cr, rgb(96, 90, 84), r, 1.0);
  circlePath(cr, x - r * 0.1, y + r * 0.1, r * 0.6);
  flatFill(cr, rgb(16, 14, 12));
}

void hazardStripes(cairo_t* cr, double x, double y, double w, double h, double pitch) {
  cairo_save(cr);
  cairo_rectangle(cr, x, y, w, h);
  cairo_clip(cr);
  setCol(cr, rgb(28, 26, 22));
  cairo_paint(cr);
  setCol(cr, rgb(226, 184, 42));
  // Starting at -h - pitch lets the first slanted stripe cover the lower-left corner. All stripes
  // fill in one go, and the clip trims what overhangs.
  for (double s = -h - pitch; s < w + h; s += pitch) {
    cairo_move_to(cr, x + s, y + h);
    cairo_line_to(cr, x + s + h, y);
    cairo_line_to(cr, x + s + h + pitch / 2, y);
    cairo_line_to(cr, x + s + pitch / 2, y + h);
    cairo_close_path(cr);
  }
  cairo_fill(cr);
  cairo_restore(cr);
}

void burnDamage(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, int marks, bool hot) {
  for (int i = 0; i < marks; ++i) {
    // Taking the square root of a uniform draw spreads marks evenly over the ellipse's area
    // instead of bunching them at the centre.
    double a = rng.range(0, 2 * kPi), d = std::sqrt(rng.unit());
    double x = cx + std::cos(a) * d * rx, y = cy + std::sin(a) * d * ry;
    double s = rng.range(0.12, 0.3) * std::min(rx, ry);
    glow(cr, x, y, s * 2.2, rgb(12, 10, 8), 0.75);
    glow(cr, x, y, s, rgb(6, 5, 4), 0.95);
  }
  // Cracks: jagged dark lines with a hot core when still burning.
  for (int i = 0; i < marks / 2 + 1; ++i) {
    double x = cx + rng.range(-rx, rx) * 0.7, y = cy + rng.range(-ry, ry) * 0.7;
    double a = rng.range(0, 2 * kPi);
    cairo_move_to(cr, x, y);
    double px = x, py = y;
    for (int k = 0; k < 5; ++k) {
      a += rng.range(-0.8, 0.8);
      px += std::cos(a) * std::min(rx, ry) * 0.15, py += std::sin(a) * std::min(rx, ry) * 0.15;
      cairo_line_to(cr, px, py);
    }
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setCol(cr, rgb(8, 6, 5), 0.95);
    cairo_set_line_width(cr, 2.6);
    cairo_stroke_preserve(cr);
    if (hot) {
      setCol(cr, rgb(255, 120, 30), 0.9);
      cairo_set_line_width(cr, 1.0);
      cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
  }
  if (!hot) return;
  for (int i = 0; i < marks / 2 + 1; ++i) {
    double x = cx + rng.range(-rx, rx) * 0.6, y = cy + rng.range(-ry, ry) * 0.6;
    // Blob size scales with the smaller radius over 60.
    hotBlob(cr, x, y, rng.range(3, 7) * std::min(rx, ry) / 60, pal::kFire, 0.95);
  }
}

void boltRing(cairo_t* cr, double x, double y, double r, int bolts, double boltR, Col c) {
  for (int i = 0; i < bolts; ++i) {
    double a = 2 * kPi * i / bolts;
    rivet(cr, x + r * std::cos(a), y + r * std::sin(a), boltR, c);
  }
}

void irisGun(cairo_t* cr, double r, double open, Col shell, Col gun) {
  // k scales a 22-unit design to radius r.
  double k = r / 22.0;
  circlePath(cr, 0, 0, r);
  flatFill(cr, rgb(30, 28, 24));
  // When closed (open 0) no gun is drawn, only the petals over the dark pit.
  if (open > 0) {
    double len = (10 + 16 * open) * k;
    for (int i = -1; i <= 1; ++i) {
      roundRectPath(cr, 0, (i * 5 - 2.2) * k, len, 4.4 * k, 1.5 * k);
      litFill(cr, gun, len, 1);
    }
    roundRectPath(cr, len - 3 * k, -9 * k, 5 * k, 18 * k, 2 * k);
    litFill(cr, gun.shade(0.8), 6 * k, 1);
    circlePath(cr, -2 * k, 0, (9 + 3 * open) * k);
    litFill(cr, gun.shade(1.15), 12 * k, 1.2);
    boltRing(cr, -2 * k, 0, 6 * k, 6, k, gun);
  }
  // Closed, the petals meet in the middle; open, they fold to the rim.
  for (int i = 0; i < 6; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * kPi / 3);
    // The petals' inner edge moves from 1k to 14k as open goes from 0 to 1.
    double inner = (1 + 13 * open) * k;
    cairo_move_to(cr, inner, -inner * 0.3);
    cairo_line_to(cr, r, -r * 0.52);
    cairo_arc(cr, 0, 0, r, -kPi / 6 - 0.02, kPi / 6 + 0.02);
    cairo_line_to(cr, inner, inner * 0.3 + 2 * k);
    cairo_close_path(cr);
    litFill(cr, shell.shade(1.0 - 0.05 * (i % 2)), r, 0.9);
    cairo_restore(cr);
  }
  circlePath(cr, 0, 0, r);
  bevel(cr, r, 2.5 * k);
}

SheetPass grainPass(double amount, uint32_t seed) {
  // Skips clear and key pixels. Colour is multiplied by 1 + amount * (coarse noise * 1.4 + fine
  // hash * 0.5): amount 0.1, noise 0.2 and fine 0 give 1.028. A result that lands on the key is
  // nudged off it again.
  return [amount, seed](Image& img) {
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        uint8_t* p = img.at(x, y);
        if (p[3] == 0 || (p[0] == 255 && p[1] == 0 && p[2] == 255)) continue;
        double n = fractalNoise(x * 0.35, y * 0.35, seed, 0, 3) - 0.5;
        double fine = double(mix32(uint32_t(x) * 2654435761u ^ uint32_t(y) * 40503u ^ seed) & 255) / 255.0 - 0.5;
        double f = 1.0 + amount * (n * 1.4 + fine * 0.5);
        for (int ch = 0; ch < 3; ++ch) p[ch] = uint8_t(std::clamp(p[ch] * f, 0.0, 255.0));
        if (p[0] == 255 && p[1] == 0 && p[2] == 255) p[0] = 254;
      }
  };
}

// The grain pass is set on c.back(), so it must run right after addSheet adds the entry.
void addGrainedSheet(Catalogue& c, std::string path, int count, int cols, int rows, int cellW, int cellH,
                     CellPainter p, double grain) {
  uint32_t seed = hashName(path);
  addSheet(c, std::move(path), count, cols, rows, cellW, cellH, Finish::Keyed, std::move(p));
  c.back().post = grainPass(grain, seed);
}

// A single picture is a sheet with count 0 and one 1 x 1 cell.
void addGrainedSingle(Catalogue& c, std::string path, int w, int h, CellPainter p, double grain) {
  addGrainedSheet(c, std::move(path), 0, 1, 1, w, h, std::move(p), grain);
}

}  // namespace forge::art
