// Enemy bullets, their tails, beams and rails, and the enemy missiles.
// Every bullet has a dark rim, a hot ring and a white core so it reads on
// bright ground and dark water alike.
#include <cmath>
#include <string>

#include "art/catalogue.hpp"
#include "art/draw.hpp"

namespace forge::art {

namespace {

// Registers enemy bullet pictures: ten plain bullet sheets from a table, a rail slug, a missile
// bullet, three trails, beam segments with their muzzle and hit sheets, two beam strips, two rail
// charge glows and two missile sheets. Most bullets share bulletSheet's twelve-cell cycle, and
// only the flight cells 4..7 swap in another body. orb and dart stack halo, rim and body fills, so
// each ends up 3.6 larger than its nominal size.
const std::string kDir = "data/bullet/standard1/";

// A pale outer ring, then a near-black rim: one of the two stands apart from
// whatever is behind the bullet, dark ground, beam or blast.
constexpr double kRimWidth = 2.2, kHaloWidth = 1.4;
constexpr Col kHalo = rgb(255, 240, 250);

// Fills three concentric discs, widest first, each covering the middle of the one before. The last
// is a radial gradient from white at a highlight a quarter radius up-left, through a 45% white mix
// and c, to c shaded to 70% at the edge. pulse in [−1, 1] scales the radius from 0.84 to 1.0, so
// b0 (size 6) spans 5.04 to 6.0.
void orb(cairo_t* cr, double r, Col c, double pulse) {
  double rr = r * (0.92 + 0.08 * pulse);
  circlePath(cr, 0, 0, rr + kRimWidth + kHaloWidth);
  setCol(cr, kHalo);
  cairo_fill(cr);
  circlePath(cr, 0, 0, rr + kRimWidth);
  setCol(cr, c.shade(0.12));
  cairo_fill(cr);
  circlePath(cr, 0, 0, rr);
  cairo_pattern_t* g = cairo_pattern_create_radial(rr * 0.25, -rr * 0.25, 0, 0, 0, rr);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(g, 0.45, c.mix(pal::kWhite, 0.45).r, c.mix(pal::kWhite, 0.45).g,
                                   c.mix(pal::kWhite, 0.45).b);
  cairo_pattern_add_color_stop_rgb(g, 0.8, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(g, 1, c.shade(0.7).r, c.shade(0.7).g, c.shade(0.7).b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

void dart(cairo_t* cr, double len, double w, Col c, double pulse) {
  double l = len * (0.95 + 0.05 * pulse);
  ellipsePath(cr, 0, 0, l + kRimWidth + kHaloWidth, w + kRimWidth + kHaloWidth);
  setCol(cr, kHalo);
  cairo_fill(cr);
  ellipsePath(cr, 0, 0, l + kRimWidth, w + kRimWidth);
  setCol(cr, c.shade(0.12));
  cairo_fill(cr);
  ellipsePath(cr, 0, 0, l, w);
  setCol(cr, c);
  cairo_fill(cr);
  ellipsePath(cr, l * 0.25, 0, l * 0.6, w * 0.5);
  setCol(cr, pal::kWhite);
  cairo_fill(cr);
}

// Twelve cells: 0..3 muzzle flash, 4..7 flight, 8..11 vanishing.
using Body = void (*)(cairo_t*, double size, Col, double pulse);

void bodyOrb(cairo_t* cr, double s, Col c, double p) { orb(cr, s, c, p); }
// A dart is 1.6× size long and 0.75× size wide, so b3 (size 10) gives 16 by 7.5 before halo and
// rim.
void bodyDart(cairo_t* cr, double s, Col c, double p) { dart(cr, s * 1.6, s * 0.75, c, p); }

// Cells 0..3 are the muzzle flash, where the glow and spark star grow as t goes 0, 1/3, 2/3, 1.
// Cells 4..7 draw the body with pulse cos(k·π/2) = 1, 0, −1, 0. Cells 8..11 are a widening ring
// around a shrinking orb.
void bulletSheet(Cell& cell, double size, Col col, Body body) {
  cairo_t* cr = cell.cr;
  int i = cell.index;
  if (i < 4) {
    double t = i / 3.0;
    glow(cr, 0, 0, size * (1.6 + t), col, 0.9 - 0.2 * t);
    sparkStar(cr, size * (1.3 + 0.8 * t), 8, t, col, 1 - 0.3 * t);
  } else if (i < 8) {
    body(cr, size, col, std::cos((i - 4) * kPi / 2));
  } else {
    double t = (i - 8) / 3.0;
    circlePath(cr, 0, 0, size * (1 + t * 0.9));
    setCol(cr, col.mix(pal::kWhite, 0.5));
    cairo_set_line_width(cr, 2.5 * (1 - t) + 0.8);
    cairo_stroke(cr);
    // At t = 1 the ring is 1.9 sizes wide with a 0.8 stroke, and the orb has shrunk to 0.2 of
    // size.
    orb(cr, size * (0.8 - 0.6 * t), col, 0);
  }
}

// Builds a closed ribbon across the full cell width. The top edge has 13 points left to right and
// the bottom returns right to left; both taper to 15% of halfWidth at the tail and ripple between
// 70% and 100%. Each cell advances the ripple by π/2, so four cells loop, and the gradient fades
// from near-opaque white at the head to transparent col.
void tailSheet(Cell& cell, Col col, double halfWidth) {
  // Stretched from the head (left) back along the path (right).
  cairo_t* cr = cell.cr;
  double w = cell.w, h = halfWidth;
  double wave = cell.index * kPi / 2;
  cairo_pattern_t* g = cairo_pattern_create_linear(-w / 2, 0, w / 2, 0);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(g, 0.15, col.r, col.g, col.b, 0.85);
  cairo_pattern_add_color_stop_rgba(g, 1, col.r, col.g, col.b, 0);
  cairo_move_to(cr, -w / 2, -h);
  for (int k = 0; k <= 12; ++k) {
    double x = -w / 2 + w * k / 12.0;
    double taper = 1 - 0.85 * k / 12.0;
    cairo_line_to(cr, x, -h * taper * (0.85 + 0.15 * std::sin(wave + k)));
  }
  for (int k = 12; k >= 0; --k) {
    double x = -w / 2 + w * k / 12.0;
    double taper = 1 - 0.85 * k / 12.0;
    cairo_line_to(cr, x, h * taper * (0.85 + 0.15 * std::cos(wave + k)));
  }
  cairo_close_path(cr);
  // A dark edge keeps the trail apart from fire and bright ground.
  setCol(cr, col.shade(0.15), 0.7);
  cairo_set_line_width(cr, 2.5);
  // stroke_preserve keeps the path for the fill. The fill then covers the inner half of the
  // 2.5-wide stroke, leaving only the outer edge dark.
  cairo_stroke_preserve(cr);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Four glows at x = −36, −12, 12 and 36 are squashed to heights between 16 and 28 that wobble with
// the cell's phase, then a hot core flattened to 12% is laid over them. Four cells complete the
// loop.
void enemyBeamSegment(Cell& cell, Col col) {
  cairo_t* cr = cell.cr;
  double phase = cell.index * kPi / 2;
  for (int i = 0; i < 4; ++i) {
    double x = -36 + i * 24, th = 22 + 6 * std::sin(phase + i * 1.7);
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    cairo_scale(cr, 1, th / 24);
    glow(cr, 0, 0, 24, col, 0.9);
    cairo_restore(cr);
  }
  cairo_save(cr);
  cairo_scale(cr, 1, 0.12);
  hotBlob(cr, 0, 0, 48, col, 0.9);
  cairo_restore(cr);
}

// The flame is drawn first, 7 behind centre, so the steel body and its coloured nose cap lie on
// top. The flame length alternates 6 and 9 on even and odd cells, and its phase advances 0.25 per
// cell.
void missile(Cell& cell, Col tip) {
  cairo_t* cr = cell.cr;
  cairo_save(cr);
  cairo_translate(cr, -7, 0);
  flame(cr, 6 + (cell.index % 2) * 3, 5, cell.index * 0.25, pal::kFireCore, pal::kFire);
  cairo_restore(cr);
  symPath(cr, {{13, 0}, {9, -3}, {-7, -3}, {-10, -7}, {-12, -7}, {-11, -3}});
  litFill(cr, pal::kSteel, 12, 1);
  symPath(cr, {{13, 0}, {9, -3}, {7, -3}, {7, 0}});
  flatFill(cr, tip);
}

}  // namespace

// Every table row becomes a 12-cell, 4×3 sheet of square cells. The lambda copies the row, so each
// sheet keeps its own size, colour and body.
void addBulletArt(Catalogue& c) {
  struct Row {
    const char* file;
    int cell;
    double size;
    Col col;
    Body body;
  };
  const Row rows[] = {
      {"b0.bmp", 32, 6, pal::kBulletPink, bodyOrb},     {"b1.bmp", 40, 5, pal::kBulletOrange, bodyDart},
      {"b2.bmp", 48, 7, pal::kBulletOrange, bodyDart},  {"b3.bmp", 64, 10, pal::kBulletRed, bodyDart},
      {"b4.bmp", 40, 5.5, pal::kBulletViolet, bodyOrb}, {"b5.bmp", 48, 8, pal::kBulletViolet, bodyOrb},
      {"b6.bmp", 64, 11, pal::kBulletPink, bodyOrb},    {"b11.bmp", 32, 5.5, pal::kBulletOrange, bodyOrb},
      {"b12.bmp", 40, 5.5, pal::kBulletPink, bodyOrb},  {"b13.bmp", 40, 5, pal::kBulletRed, bodyDart},
  };
  for (const Row& r : rows) {
    addSheet(c, kDir + r.file, 12, 4, 3, r.cell, r.cell, Finish::Keyed,
             [r](Cell& cell) { bulletSheet(cell, r.size, r.col, r.body); });
  }
  // b07 keeps the shared flash and vanish cells around an orb of size 8, and replaces only the
  // flight cells.
  addSheet(c, kDir + "b07.bmp", 12, 4, 3, 96, 96, Finish::Keyed, [](Cell& cell) {
    // The rail slug: a long white-cyan needle.
    if (cell.index >= 4 && cell.index < 8) {
      dart(cell.cr, 30, 5, rgb(80, 230, 255), std::cos(cell.index * kPi / 2));
      return;
    }
    bulletSheet(cell, 8, rgb(80, 230, 255), bodyOrb);
  });
  addSheet(c, kDir + "b10.PNG", 12, 4, 3, 48, 48, Finish::Alpha, [](Cell& cell) {
    // Only the flight cells draw a missile; returning missile's void result simply ends the
    // lambda.
    if (cell.index >= 4 && cell.index < 8) return missile(cell, pal::kBulletRed);
    bulletSheet(cell, 6, pal::kBulletOrange, bodyOrb);
  });
  // cell.w sets the ribbon length, so railEff_ (192 wide) is twice as long as tail_r with the same
  // code.
  addSheet(c, kDir + "tail_r.png", 4, 1, 4, 96, 32, Finish::Alpha,
           [](Cell& cell) { tailSheet(cell, pal::kBulletOrange, 14); });
  addSheet(c, kDir + "railEff_.bmp", 4, 1, 4, 192, 32, Finish::Additive,
           [](Cell& cell) { tailSheet(cell, rgb(60, 200, 255), 12); });
  addSheet(c, kDir + "missilekemu.png", 4, 1, 4, 96, 32, Finish::Alpha,
           [](Cell& cell) { tailSheet(cell, rgb(200, 200, 205), 12); });
  const char* segments[3] = {"laser01.bmp", "laser02.bmp", "laser03.bmp"};
  // All three segment files get identical art.
  for (const char* f : segments)
    addSheet(c, kDir + f, 4, 2, 2, 96, 96, Finish::Additive,
             [](Cell& cell) { enemyBeamSegment(cell, pal::kBulletPink); });
  // t runs 0..1 over four cells, so the star radius 30 + 10·sin(t·π) peaks mid-sequence: 30, 38.7,
  // 38.7, 30.
  addSheet(c, kDir + "laser01maz.bmp", 4, 2, 2, 96, 96, Finish::Additive, [](Cell& cell) {
    double t = cell.index / 3.0;
    glow(cell.cr, 0, 0, 34 + 10 * t, pal::kBulletPink, 0.9);
    sparkStar(cell.cr, 30 + 10 * std::sin(t * kPi), 8, t, pal::kBulletPink, 1);
  });
  // The x scale of 2 stretches the star across the 192-wide cell. Its radius follows one full sine
  // period: 30, 36.9, 23.1, 30.
  addSheet(c, kDir + "laser01hit.bmp", 4, 2, 2, 192, 96, Finish::Additive, [](Cell& cell) {
    double t = cell.index / 3.0;
    glow(cell.cr, 0, 0, 44, pal::kBulletPink, 0.9);
    cairo_save(cell.cr);
    cairo_scale(cell.cr, 2, 1);
    sparkStar(cell.cr, 30 + 8 * std::sin(t * 2 * kPi), 10, t, pal::kBulletPink, 1);
    cairo_restore(cell.cr);
  });
  // A vertical cross-section strip: black at top and bottom, pink toward the middle, and white at
  // the centre stop 0.5.
  addSingle(c, kDir + "laser1.bmp", 32, 64, Finish::Additive, [](Cell& cell) {
    cairo_pattern_t* g = cairo_pattern_create_linear(0, -32, 0, 32);
    Col p = pal::kBulletPink;
    cairo_pattern_add_color_stop_rgb(g, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgb(g, 0.3, p.r * 0.6, p.g * 0.6, p.b * 0.6);
    cairo_pattern_add_color_stop_rgb(g, 0.45, p.r, p.g, p.b);
    cairo_pattern_add_color_stop_rgb(g, 0.5, 1, 1, 1);
    cairo_pattern_add_color_stop_rgb(g, 0.55, p.r, p.g, p.b);
    cairo_pattern_add_color_stop_rgb(g, 0.7, p.r * 0.6, p.g * 0.6, p.b * 0.6);
    cairo_pattern_add_color_stop_rgb(g, 1, 0, 0, 0);
    cairo_rectangle(cell.cr, -16, -32, 32, 64);
    cairo_set_source(cell.cr, g);
    cairo_fill(cell.cr);
    cairo_pattern_destroy(g);
  });
  addSingle(c, kDir + "laser2.bmp", 32, 64, Finish::Additive, [](Cell& cell) {
    // The warning line: a thin dashed sight.
    for (int x = -16; x < 16; x += 8) {
      cairo_rectangle(cell.cr, x, -3, 5, 6);
      setCol(cell.cr, rgb(255, 120, 120), 0.9);
      cairo_fill(cell.cr);
    }
  });
  // k = 0 writes the dim stage to rail_before_0.png and k = 1 the bright one to rail_before.png; k
  // is captured by value.
  for (int k = 0; k < 2; ++k) {
    const char* f = k == 0 ? "data/enemy/standard1/rail_before_0.png" : "data/enemy/standard1/rail_before.png";
    addSingle(c, f, 96, 96, Finish::Alpha, [k](Cell& cell) {
      // The rail gun's charge glow, dim then bright.
      glow(cell.cr, 0, 0, k ? 44 : 28, rgb(80, 230, 255), k ? 1.0 : 0.6);
      sparkStar(cell.cr, k ? 40 : 22, 6, 0.3, rgb(80, 230, 255), k ? 1.0 : 0.6);
    });
  }
  // fly00 and fly01 differ only in nose colour: eight cells in 4×2, with the flame flickering from
  // cell to cell.
  addSheet(c, "data/enemy/standard1/fly00.bmp", 8, 4, 2, 32, 32, Finish::Keyed,
           [](Cell& cell) { missile(cell, pal::kSteelDark); });
  addSheet(c, "data/enemy/standard1/fly01.bmp", 8, 4, 2, 32, 32, Finish::Keyed,
           [](Cell& cell) { missile(cell, pal::kRed); });
}

}  // namespace forge::art
