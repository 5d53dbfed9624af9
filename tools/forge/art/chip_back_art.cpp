// Back sheet of chip set 1: ground, roads, bridges, pavement and water with
// shores, numbered the way the stage-map compiler picks them.
#include <bit>
#include <cmath>

#include "art/chip_kit.hpp"
#include "art/chip_layout.hpp"
#include "art/chip_painters.hpp"
#include "art/draw.hpp"

namespace forge::art {

namespace {

using namespace chipkit;

struct GroundLook {
  Col a, b, fleck;
  int grain;
  uint32_t seed;
};

// Every variant of a ground shares its base noise, so variants sit side by
// side without a seam; they differ only in small marks away from the border.
const GroundLook kGrass{rgb(62, 98, 46), rgb(100, 134, 62), rgb(52, 82, 38), 16, 11u};
const GroundLook kDirt{rgb(104, 82, 56), rgb(140, 114, 80), rgb(84, 66, 46), 4, 21u};
const GroundLook kSand{rgb(184, 162, 116), rgb(212, 194, 146), rgb(160, 140, 100), 8, 31u};
const GroundLook kRock{rgb(92, 90, 86), rgb(130, 128, 120), rgb(70, 68, 66), 4, 41u};

const Col kAsphaltA = rgb(56, 56, 60), kAsphaltB = rgb(76, 76, 80);
const Col kGravelA = rgb(104, 96, 80), kGravelB = rgb(132, 122, 100);
const Col kEdgeLine = rgb(214, 210, 196), kCentreLine = rgb(228, 196, 76);
const Col kSlabA = rgb(132, 132, 126), kSlabB = rgb(156, 154, 148);
const Col kKerbTop = rgb(188, 186, 178), kKerbLit = rgb(214, 212, 204), kKerbDark = rgb(88, 88, 84);
const Col kRail = rgb(178, 174, 162);
const Col kDeepA = rgb(26, 62, 112), kDeepB = rgb(46, 98, 152), kShallow = rgb(66, 134, 164);
const Col kGlint = rgb(176, 214, 240), kFoam = rgb(222, 238, 242);

constexpr double kRoadHalf = 12;  // asphalt reaches 4..28 across a chip
// A gravel shoulder fills the rest of a straight road's cell, so a road looks
// right whatever ground it crosses.
constexpr double kShoulder = 4;
constexpr double kRailWidth = 2.5;

double lineCover(double dist, double halfWidth) { return clamp01(halfWidth + 0.5 - std::fabs(dist)); }

Col groundAt(const GroundLook& g, double x, double y, int variant) {
  // Each variant has its own noise inside the chip, fading to the shared
  // noise at the border, so a field of scattered variants shows no grid.
  double inner = std::sin(kPi * x / kSize) * std::sin(kPi * y / kSize);
  double n = tileNoise(x, y, g.seed, g.grain);
  n += inner * (tileNoise(x, y, g.seed + 7u * uint32_t(variant + 1), g.grain) - n);
  Col c = g.a.mix(g.b, clamp01(n * 1.5 - 0.25));
  if (latticeValue(int(x), int(y), g.seed ^ 0x5bd1e995u) > 0.95) c = c.mix(g.fleck, 0.5);
  if (variant > 0) {
    Rng rng(mix32(g.seed * 97u + uint32_t(variant)));
    for (int k = 0; k < 2 + variant; ++k) {
      double cx = rng.range(5, 27), cy = rng.range(5, 27), r = rng.range(1.0, 2.2);
      bool light = rng.below(2) == 0;
      double cover = clamp01(r + 0.5 - std::hypot(x - cx, y - cy));
      c = c.mix(light ? g.b.mix(pal::kWhite, 0.15) : g.fleck, cover * 0.7);
    }
  }
  return c;
}

Col slabAt(double x, double y) {
  Col c = kSlabA.mix(kSlabB, tileNoise(x, y, 71u, 8));
  // Joints fall inside the chip, never on its border.
  if (std::fmod(x + 8, 16) < 1 || std::fmod(y + 8, 16) < 1) c = c.shade(0.82);
  return c;
}

// Asphalt with its edge lines and centre dashes, or verge beyond it.
template <typename Verge>
Col roadAt(double x, double y, int mask, Verge verge, bool shoulder = true) {
  double d = armDistance(x, y, mask);
  Col base = verge(x, y);
  if (shoulder) {
    Col gravel = kGravelA.mix(kGravelB, tileNoise(x, y, 53u, 4));
    if (latticeValue(int(x), int(y), 57u) > 0.9) gravel = gravel.shade(0.8);
    base = gravel.mix(base, smooth(kRoadHalf + kShoulder - 0.5, kRoadHalf + kShoulder + 1, d));
  }
  if (d > kRoadHalf + 2) return base;
  Col c = kAsphaltA.mix(kAsphaltB, tileNoise(x, y, 51u, 4));
  c = c.mix(kEdgeLine, lineCover(d - (kRoadHalf - 3), 0.7) * 0.9);
  // Dashes repeat every 16 pixels along an arm; junctions keep their box clear.
  if (std::popcount(unsigned(mask)) <= 2) {
    double dx = x - kMid, dy = y - kMid;
    auto dash = [](double t) { double m = std::fmod(t, 16); return m >= 4 && m < 12; };
    double cov = 0;
    if ((mask & kN && dy < 0) || (mask & kS && dy > 0)) cov = std::max(cov, dash(y) ? lineCover(dx, 0.75) : 0);
    if ((mask & kE && dx > 0) || (mask & kW && dx < 0)) cov = std::max(cov, dash(x) ? lineCover(dy, 0.75) : 0);
    c = c.mix(kCentreLine, cov * 0.9);
  }
  Col edge = base.shade(0.7).mix(base, smooth(kRoadHalf + 0.5, kRoadHalf + 1.5, d));
  return edge.mix(c, clamp01(kRoadHalf + 0.5 - d));
}

// Distance into the water from the nearest open side, the shore line
// wavering along the side so that it continues into the next chip.
double shoreDistance(double x, double y, int mask) {
  auto wave = [](double t, double phase) {
    return 1.1 * std::sin(2 * kPi * t / 32 + phase) + 0.6 * std::sin(4 * kPi * t / 32 + 2 * phase);
  };
  double best = 1e9;
  if (!(mask & kN)) best = std::min(best, y - wave(x, 0.3));
  if (!(mask & kE)) best = std::min(best, kSize - x - wave(y, 1.7));
  if (!(mask & kS)) best = std::min(best, kSize - y - wave(x, 2.9));
  if (!(mask & kW)) best = std::min(best, x - wave(y, 4.1));
  return best;
}

Col waterAt(double x, double y, int mask, int frame) {
  // Two layers drifting apart give a shimmer that loops after four frames.
  double n = 0.5 * (tileNoise(x + 8 * frame, y, 61u, 16) + tileNoise(x - 8 * frame, y + 8, 67u, 8));
  double ripple = 0.5 * (tileNoise(x - 8 * frame, y, 63u, 4) + tileNoise(x + 8 * frame, y + 4, 69u, 4));
  Col c = kDeepA.mix(kDeepB, clamp01(n * 1.6 - 0.3));
  c = c.mix(kGlint, clamp01(ripple * 1.4 - 0.45) * 0.35);
  double e = shoreDistance(x, y, mask);
  if (e > 9) return c;
  c = kShallow.mix(c, smooth(4, 8.5, e));
  double foamAt = 4.6 + 0.6 * std::sin(frame * kPi / 2 + (x + y) * kPi / 16);
  c = c.mix(kFoam, lineCover(e - foamAt, 0.6) * 0.85);
  Col sand = groundAt(kSand, x, y, 0);
  Col wet = sand.shade(0.72);
  Col bank = sand.mix(wet, smooth(2, 3.2, e));
  return bank.mix(c, smooth(3.6, 4.4, e));
}

Col bridgeAt(double x, double y, int mask) {
  double d = armDistance(x, y, mask);
  if (d < kRoadHalf + 0.5) return roadAt(x, y, mask, [](double, double) { return kRail; }, false);
  if (d < kRoadHalf + kRailWidth + 0.5) {
    Col c = kRail.mix(kRail.shade(0.5), smooth(kRoadHalf + kRailWidth - 0.6, kRoadHalf + kRailWidth + 0.5, d));
    return c;
  }
  Col w = waterAt(x, y, 15, 0);
  // The deck's shadow falls down and to the left on the water.
  if (armDistance(x + 3, y - 3, mask) < kRoadHalf + kRailWidth) w = w.shade(0.6);
  return w;
}

Col pavementAt(double x, double y, int mask) {
  int side = 0;
  double e = openEdgeDistance(x, y, mask, &side);
  Col c = slabAt(x, y);
  if (e >= 5) return c;
  if (e >= 4) return c.shade(0.7);
  if (e >= 1) {
    double along = side == kN || side == kS ? x : y;
    return std::fmod(along + 4, 8) < 1 ? kKerbTop.shade(0.85) : kKerbTop;
  }
  return side == kN || side == kE ? kKerbLit : kKerbDark;
}

Col metalAt(double x, double y) {
  Col c = rgb(90, 96, 104).mix(rgb(112, 118, 126), tileNoise(x, y, 81u, 16));
  double fx = std::fmod(x, 16), fy = std::fmod(y, 16);
  if (fx < 1 || fy < 1) c = c.shade(0.7);
  if (std::hypot(fx - 8, fy - 8) < 1.5) c = c.mix(pal::kWhite, 0.3);
  return c;
}

Col grateAt(double x, double y) {
  Col c = rgb(60, 62, 66).mix(rgb(82, 84, 88), tileNoise(x, y, 91u, 8));
  return std::fmod(x, 4) < 1.5 ? rgb(30, 30, 32) : c;
}

void diagonalRoad(cairo_t* cr, int kind) {
  paintPixels(cr, [](double x, double y) { return Px{groundAt(kGrass, x, y, 0)}; });
  cairo_save(cr);
  if (kind == 1) cairo_scale(cr, -1, 1);
  // Band from the lower-left corner to the upper-right one.
  cairo_rotate(cr, -kPi / 4);
  cairo_rectangle(cr, -30, -11, 60, 22);
  setCol(cr, kAsphaltA);
  cairo_fill(cr);
  line(cr, -30, -8, 30, -8, 1.5, kEdgeLine, 0.9);
  line(cr, -30, 8, 30, 8, 1.5, kEdgeLine, 0.9);
  line(cr, -4, 0, 4, 0, 1.5, kCentreLine, 0.9);
  cairo_restore(cr);
}

Col chipAt(int i, double x, double y) {
  namespace k = chips;
  auto grassVerge = [](double px, double py) { return groundAt(kGrass, px, py, 0); };
  if (i < k::kDirt) return groundAt(kGrass, x, y, i - k::kGrass);
  if (i < k::kSand) return groundAt(kDirt, x, y, i - k::kDirt);
  if (i < k::kRock) return groundAt(kSand, x, y, i - k::kSand);
  if (i < k::kRoad) return groundAt(kRock, x, y, i - k::kRock);
  if (i < k::kBridge) return roadAt(x, y, i - k::kRoad, grassVerge);
  if (i < k::kPavement) return bridgeAt(x, y, i - k::kBridge);
  if (i < k::kPlates) return pavementAt(x, y, i - k::kPavement);
  if (i < k::kPlatesLined) return pavementAt(x, y, 15);
  if (i < k::kMetalDeck) {
    Col c = pavementAt(x, y, 15);
    return c.mix(kCentreLine, lineCover(y - ((i % 2) ? 4 : 28), 1) * 0.9);
  }
  if (i < k::kGrate) return metalAt(x, y);
  if (i < k::kGrate + 4) return grateAt(x, y);
  if (i >= k::kRoadOnPavement && i < k::kRoadOnPavement + 16)
    return roadAt(x, y, i - k::kRoadOnPavement, [](double px, double py) { return pavementAt(px, py, 15); }, false);
  if (i >= k::kWater) {
    int col = i % 16, mask = (i - k::kWater) / 16 * 4 + col % 4;
    return waterAt(x, y, mask, col / 4);
  }
  // Unassigned chips: plain ground, so a stray index never shows a hole.
  return groundAt(kGrass, x, y, 0);
}

}  // namespace

void paintBackChip(Cell& c) {
  int i = c.index;
  if (i == chips::kRoadDiagonal || i == chips::kRoadDiagonal + 1) return diagonalRoad(c.cr, i - chips::kRoadDiagonal);
  paintPixels(c.cr, [i](double x, double y) { return Px{chipAt(i, x, y)}; });
}

}  // namespace forge::art
