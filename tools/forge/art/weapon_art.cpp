// The player's shots, beams, lasers, missiles and the bomb blast.
#include <algorithm>
#include <cmath>

#include "art/catalogue.hpp"
#include "art/draw.hpp"

namespace forge::art {

namespace {

constexpr Col kShotCore = rgb(255, 250, 200);
constexpr Col kMainShot = rgb(255, 200, 60);
constexpr Col kBeamGreen = rgb(70, 255, 140);
constexpr Col kLaserBlue = rgb(90, 150, 255);

// A bolt of light along +x.
void bolt(cairo_t* cr, double len, double w, Col c, double a = 1.0) {
  cairo_save(cr);
  cairo_scale(cr, 1, w / len);
  glow(cr, 0, 0, len, c, 0.8 * a);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_scale(cr, 1, 0.28);
  hotBlob(cr, len * 0.1, 0, len * 0.55, c, a);
  cairo_restore(cr);
}

// Muzzle flash: a star that opens over cells 0..3.
void muzzle(Cell& c, double r, Col col) {
  // index % 4 maps any cell to t = 0, 1/3, 2/3 or 1. The sine peaks early: size is about 0.65r at
  // t=0, 0.97r at 1/3, 0.91r at 2/3 and 0.51r at 1.
  double t = (c.index % 4) / 3.0;
  double size = r * (0.5 + 0.5 * std::sin(t * kPi * 0.9 + 0.3));
  glow(c.cr, 0, 0, size, col, 0.8 * (1 - t * 0.5));
  cairo_save(c.cr);
  cairo_scale(c.cr, 1.4, 0.8);
  sparkStar(c.cr, size * 0.8, 6, t * 0.5, col, 1 - t * 0.6);
  cairo_restore(c.cr);
}

// Bursting ring of sparks, life t in [0,1].
void sparkRing(cairo_t* cr, double r, double t, Col col, Rng& rng) {
  // The ring grows from a quarter of r to r while alpha falls from 1 to 0, so at t=1 it is
  // invisible.
  double rad = r * (0.25 + 0.75 * t), a = 1 - t;
  glow(cr, 0, 0, rad * 0.8, col, a);
  for (int i = 0; i < 8; ++i) {
    // Eight sparks 45° apart, each jittered by up to ±0.2 rad from the rng. Each streak runs from
    // 60% to 100% of the radius and thins from 4 to 2 px with age.
    double ang = i * kPi / 4 + rng.range(-0.2, 0.2);
    double x = std::cos(ang) * rad, y = std::sin(ang) * rad;
    line(cr, x * 0.6, y * 0.6, x, y, 2 + 2 * a, col.mix(pal::kWhite, 0.5), a);
  }
}

// Stretched across a beam's whole width (which the hit area keeps): a
// narrow bright core and a wide, dim, darker-tinted edge, so the field
// under a beam stays visible and only its middle shines.
void beamTexture(Cell& c, Col col) {
  cairo_t* cr = c.cr;
  double h = c.h / 2;
  const Col edge = col.shade(0.55), core = col.mix(pal::kWhite, 0.55);
  struct Stop {
    double at, level;
    Col tint;
  };
  // The stops mirror about 0.5: a white-mixed core at the centre, the pure colour at ±0.07, then a
  // darker edge that falls to level 0 at both sides.
  const Stop stops[] = {{0, 0, edge},       {0.18, 0.1, edge},  {0.34, 0.22, edge}, {0.43, 0.55, col},
                        {0.47, 0.9, core},  {0.5, 1, core},     {0.53, 0.9, core},  {0.57, 0.55, col},
                        {0.66, 0.22, edge}, {0.82, 0.1, edge},  {1, 0, edge}};
  // The gradient runs along y from -h to h, so it changes across the beam and stays constant along
  // x.
  cairo_pattern_t* g = cairo_pattern_create_linear(0, -h, 0, h);
  // The sheet is added onto the picture: brightness is the strength.
  for (const Stop& s : stops)
    cairo_pattern_add_color_stop_rgb(g, s.at, s.tint.r * s.level, s.tint.g * s.level, s.tint.b * s.level);
  cairo_rectangle(cr, -c.w / 2, -h, c.w, c.h);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// A beam body segment: a dim ripple around a thin bright thread.
void beamSegment(Cell& c, Col col, double thickness) {
  cairo_t* cr = c.cr;
  // The phase steps a quarter turn per cell, so cells 0 to 3 ripple through one sine cycle. Each
  // of the five blobs varies its thickness between 0.8 and 1.0 of the given value.
  double phase = c.index * kPi / 2;
  for (int i = 0; i < 5; ++i) {
    double x = -c.w / 2 + (i + 0.5) * c.w / 5;
    double th = thickness * (0.8 + 0.2 * std::sin(phase + i * 1.3));
    cairo_save(cr);
    cairo_translate(cr, x, 0);
    cairo_scale(cr, 0.9, th / (c.w / 5));
    glow(cr, 0, 0, c.w / 5, col.shade(0.6), 0.35);
    cairo_restore(cr);
  }
  cairo_save(cr);
  // Scaling y by thickness*0.12/(w/2) flattens the radius-w/2 blob to a core thickness*0.12 high:
  // 4.8 for the green beam (40) on a 96-wide cell.
  cairo_scale(cr, 1, thickness * 0.12 / (c.w / 2));
  hotBlob(cr, 0, 0, c.w / 2, col, 0.6);
  cairo_restore(cr);
}

void tipFlare(Cell& c, Col col) {
  cairo_t* cr = c.cr;
  double t = c.index / 3.0;
  // r pulses between 0.75 and 1 of half the smaller side. At index 1, sin(2π/3) ≈ 0.87 gives r ≈
  // 0.97 of it.
  double r = std::min(c.w, c.h) / 2 * (0.75 + 0.25 * std::sin(t * kPi * 2));
  glow(cr, 0, 0, r, col, 0.55);
  cairo_save(cr);
  // Widens by the cell's aspect ratio so the star fills the cell: 2x for the 192x96 laserhit and
  // 1x for the square laserhit2.
  cairo_scale(cr, c.w / c.h, 1);
  sparkStar(cr, r * 0.8, 8, t * 0.8, col, 1);
  cairo_restore(cr);
}

void bombBlast(Cell& c) {
  // Radius by stage follows the blast's hit circle: 40, 90, 140, 192, then 224.
  static const double kRadius[12] = {40, 90, 140, 192, 224, 230, 236, 232, 224, 200, 160, 110};
  cairo_t* cr = c.cr;
  int i = c.index;
  // Drawn 5% beyond the table radius, so index 3 gives 192 × 1.05 = 201.6.
  double r = kRadius[i] * 1.05;
  // Full strength through index 7, then 20% less per step: 0.6 at index 9 and 0.2 at index 11.
  // kRadius has 12 entries, so index must stay within 0..11, one per bomb.png cell.
  double fade = i < 8 ? 1.0 : 1.0 - (i - 7) * 0.2;
  Col outer = rgb(255, 120, 40), inner = rgb(255, 240, 180);
  glow(cr, 0, 0, r * 1.08, outer, 0.55 * fade);
  // The radial gradient starts at 10% of r: a white centre, a warm inner band, orange, a bright
  // rim at 0.93, then fully transparent at the edge.
  cairo_pattern_t* g = cairo_pattern_create_radial(0, 0, r * 0.1, 0, 0, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.95 * fade);
  cairo_pattern_add_color_stop_rgba(g, 0.45, inner.r, inner.g, inner.b, 0.85 * fade);
  cairo_pattern_add_color_stop_rgba(g, 0.8, outer.r, outer.g, outer.b, 0.7 * fade);
  cairo_pattern_add_color_stop_rgba(g, 0.93, 1, 0.95, 0.8, 0.9 * fade);
  cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, 0);
  cairo_set_source(cr, g);
  circlePath(cr, 0, 0, r);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Shock streaks.
  for (int k = 0; k < 24; ++k) {
    // 24 streaks 15° apart, each jittered by ±0.1 rad and running from 55–80% out to 90–102% of r.
    double a = k * 2 * kPi / 24 + c.rng.range(-0.1, 0.1);
    double r0 = r * c.rng.range(0.55, 0.8), r1 = r * c.rng.range(0.9, 1.02);
    line(cr, std::cos(a) * r0, std::sin(a) * r0, std::cos(a) * r1, std::sin(a) * r1, 3, pal::kWhite,
         0.5 * fade);
  }
}

}  // namespace

void addWeaponArt(Catalogue& c) {
  addSheet(c, "data/weapon/mainShot.png", 8, 4, 2, 96, 96, Finish::Alpha, [](Cell& cell) {
    // Cells 0 to 3 are the muzzle flash and 4 to 7 the flying shot. Odd cells shift 2 px forward
    // and widen by 3, which gives the shot a flicker.
    if (cell.index < 4) return muzzle(cell, 40, kMainShot);
    cairo_translate(cell.cr, -4 + (cell.index % 2) * 2, 0);
    bolt(cell.cr, 40, 18 + (cell.index % 2) * 3, kMainShot);
  });
  addSheet(c, "data/weapon/parti.png", 4, 2, 2, 40, 40, Finish::Alpha,
           [](Cell& cell) { sparkRing(cell.cr, 18, cell.index / 3.0, kMainShot, cell.rng); });
  addSheet(c, "data/weapon/mainShot01.png", 8, 4, 2, 48, 96, Finish::Alpha, [](Cell& cell) {
    if (cell.index < 4) return muzzle(cell, 22, pal::kWeaponRed);
    bolt(cell.cr, 20, 10 + (cell.index % 2) * 2, pal::kWeaponRed.mix(pal::kWhite, 0.2));
  });
  addSheet(c, "data/weapon/bomb.png", 12, 4, 3, 512, 512, Finish::Alpha, bombBlast);
  addSheet(c, "data/weapon/exp03.bmp", 4, 2, 2, 160, 160, Finish::Additive, [](Cell& cell) {
    double t = cell.index / 3.0;
    glow(cell.cr, 0, 0, 40 + 35 * t, pal::kFire, 1 - t * 0.6);
    sparkStar(cell.cr, 30 + 40 * t, 12, t, pal::kFire, 1 - t * 0.5);
  });
  addSheet(c, "data/weapon/lasermaz.bmp", 4, 2, 2, 96, 96, Finish::Additive,
           [](Cell& cell) { muzzle(cell, 44, kBeamGreen); });
  addSheet(c, "data/weapon/laserhit.bmp", 4, 2, 2, 192, 96, Finish::Additive,
           [](Cell& cell) { tipFlare(cell, kBeamGreen); });
  addSheet(c, "data/weapon/lasereff.bmp", 4, 2, 2, 96, 96, Finish::Additive,
           [](Cell& cell) { beamSegment(cell, kBeamGreen, 40); });
  // Cells 0 to 3 are the muzzle flash and 4 to 7 the missile, whose exhaust length alternates with
  // parity. Cells 8 to 11 are the hit sparks, with t = (index - 8)/3.
  addSheet(c, "data/weapon/homing.png", 12, 4, 3, 48, 48, Finish::Alpha, [](Cell& cell) {
    cairo_t* cr = cell.cr;
    if (cell.index < 4) return muzzle(cell, 18, pal::kWeaponRed);
    if (cell.index >= 8) return sparkRing(cr, 20, (cell.index - 8) / 3.0, pal::kFire, cell.rng);
    // Small missile with a flickering exhaust.
    cairo_save(cr);
    // The exhaust is drawn first so it sits behind the body at the tail; save/restore keeps the
    // shift off the body.
    cairo_translate(cr, -9, 0);
    flame(cr, 10 + (cell.index % 2) * 4, 6, cell.index * 0.25, pal::kFireCore, pal::kFire);
    cairo_restore(cr);
    symPath(cr, {{14, 0}, {10, -2.5}, {-8, -2.5}, {-12, -6}, {-13, -2}});
    litFill(cr, pal::kShipHull, 12, 1);
    symPath(cr, {{14, 0}, {10, -2.5}, {9, 0}});
    flatFill(cr, pal::kWeaponRed);
  });
  addSheet(c, "data/weapon/lasermaz2.bmp", 4, 2, 2, 96, 96, Finish::Additive,
           [](Cell& cell) { muzzle(cell, 44, kLaserBlue); });
  addSheet(c, "data/weapon/laserhit2.bmp", 4, 2, 2, 96, 96, Finish::Additive,
           [](Cell& cell) { tipFlare(cell, kLaserBlue); });
  addSheet(c, "data/weapon/lasereff2.bmp", 4, 2, 2, 128, 96, Finish::Additive,
           [](Cell& cell) { beamSegment(cell, kLaserBlue, 34); });
  addSheet(c, "data/weapon/zanzou.png", 6, 3, 2, 96, 32, Finish::Alpha, [](Cell& cell) {
    // Missile smoke: a puff that widens and thins.
    double t = cell.index / 5.0;
    cairo_save(cell.cr);
    // The puff is stretched 2.4 times along x so it reads as a trail.
    cairo_scale(cell.cr, 2.4, 1);
    smokePuff(cell.cr, 7 + 6 * t, t, cell.rng, rgb(220, 220, 225));
    cairo_restore(cell.cr);
  });
  addSheet(c, "data/weapon/fire.bmp", 8, 2, 4, 32, 32, Finish::Additive, [](Cell& cell) {
    // t = index/7 over eight cells. The flame length rises from 18 to about 26 around cells 3 and
    // 4, then falls back to 18.
    double t = cell.index / 7.0;
    cairo_translate(cell.cr, 12, 0);
    flame(cell.cr, 18 + 8 * std::sin(t * kPi), 14, t, pal::kFireCore, pal::kFire);
  });
  addSheet(c, "data/weapon/bladeR.bmp", 6, 2, 3, 192, 96, Finish::Additive, [](Cell& cell) {
    cairo_t* cr = cell.cr;
    double t = cell.index / 5.0;
    // The sweep widens from 0.6 to 2.4 rad over six cells. Six concentric arcs centred 40 behind
    // get whiter, more opaque and thinner toward the inside: radius 70 down to 40, width 10 down
    // to 3.
    double sweep = 0.6 + 1.8 * t;
    for (int k = 0; k < 6; ++k) {
      double rr = 70 - k * 6;
      setCol(cr, pal::kWeaponRed.mix(pal::kWhite, k / 6.0), 0.25 + k * 0.1);
      cairo_set_line_width(cr, 10 - k * 1.4);
      cairo_arc(cr, -40, 0, rr, -sweep / 2, sweep / 2);
      cairo_stroke(cr);
    }
  });
  // Each laser colour gets one beam texture, matching its muzzle, hit and segment sheets above.
  addSingle(c, "data/weapon/laser.bmp", 32, 64, Finish::Additive,
            [](Cell& cell) { beamTexture(cell, kBeamGreen); });
  addSingle(c, "data/weapon/laser2.bmp", 32, 64, Finish::Additive,
            [](Cell& cell) { beamTexture(cell, kLaserBlue); });
}

}  // namespace forge::art
