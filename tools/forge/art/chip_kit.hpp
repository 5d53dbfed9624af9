// Pixel-level tools for map chips. Chips must meet their neighbours without a
// seam, so every texture here repeats every 32 pixels and every shape is
// worked out per pixel from the chip's neighbour mask.
#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "art/palette.hpp"
#include "art/rng.hpp"

namespace forge::art::chipkit {

constexpr double kSize = 32;
constexpr double kMid = 16;

// Neighbour bits of CHIPS.md: the side continues into that neighbour.
constexpr int kN = 1, kE = 2, kS = 4, kW = 8;

struct Px {
  Col c;
  double a = 1;
};

inline double clamp01(double v) { return v < 0 ? 0 : v > 1 ? 1 : v; }
inline double smooth(double e0, double e1, double v) {
  double t = clamp01((v - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// Value noise that repeats every 32 pixels; grain must divide 32.
inline double tileNoise(double x, double y, uint32_t seed, int grain) {
  return fractalNoise(x / grain, y / grain, seed, 32 / grain, 3);
}

// Paints all 32 x 32 pixels from f(x, y) at pixel centres (0.5 .. 31.5).
// The context has its origin at the chip centre.
template <typename F>
void paintPixels(cairo_t* cr, F f) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
  uint8_t* d = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < 32; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(d + y * stride);
    for (int x = 0; x < 32; ++x) {
      Px p = f(x + 0.5, y + 0.5);
      double a = clamp01(p.a);
      auto ch = [a](double v) { return uint32_t(std::lround(Col::clamp(v) * a * 255)); };
      row[x] = uint32_t(std::lround(a * 255)) << 24 | ch(p.c.r) << 16 | ch(p.c.g) << 8 | ch(p.c.b);
    }
  }
  cairo_surface_mark_dirty(s);
  cairo_set_source_surface(cr, s, -kMid, -kMid);
  cairo_paint(cr);
  cairo_surface_destroy(s);
}

// Distance from a pixel to the open sides of a chip (sides not in mask);
// side receives the bit of the nearest one. Large when every side links.
inline double openEdgeDistance(double x, double y, int mask, int* side = nullptr) {
  double best = 1e9;
  int which = 0;
  auto test = [&](int bit, double d) {
    if (!(mask & bit) && d < best) best = d, which = bit;
  };
  test(kN, y);
  test(kE, kSize - x);
  test(kS, kSize - y);
  test(kW, x);
  if (side) *side = which;
  return best;
}

// Distance to the union of arms from the centre toward each linked side (a
// lone dot for mask 0). Arms run past the border so the bands meet flush.
inline double armDistance(double x, double y, int mask) {
  double dx = x - kMid, dy = y - kMid;
  double best = std::hypot(dx, dy);
  if (mask & kN && dy <= 0) best = std::min(best, std::fabs(dx));
  if (mask & kS && dy >= 0) best = std::min(best, std::fabs(dx));
  if (mask & kE && dx >= 0) best = std::min(best, std::fabs(dy));
  if (mask & kW && dx <= 0) best = std::min(best, std::fabs(dy));
  return best;
}

// Brightness of a slope whose height rises by dhdx, dhdy per pixel, lit
// from the upper right; 1 on flat ground.
inline double slopeLight(double dhdx, double dhdy) {
  double nx = -dhdx, ny = -dhdy, nz = 1;
  double lx = 1, ly = -1, lz = 1.2;
  double dot = (nx * lx + ny * ly + nz * lz) / (std::sqrt(nx * nx + ny * ny + nz * nz) * std::sqrt(lx * lx + ly * ly + lz * lz));
  double flat = lz / std::sqrt(lx * lx + ly * ly + lz * lz);
  return std::max(0.45, dot / flat);
}

}  // namespace forge::art::chipkit
