// Terrain sheet of chip set 1: hills, building roofs and walls by neighbour
// mask, then props on the chips the stage-map compiler leaves spare.
#include <cmath>

#include "art/chip_kit.hpp"
#include "art/chip_layout.hpp"
#include "art/chip_painters.hpp"
#include "art/draw.hpp"

namespace forge::art {

namespace {

using namespace chipkit;

constexpr double kHalf = 16;  // half a chip, for the centred cairo props
constexpr Px kClear{{0, 0, 0}, 0};

const Col kHillTopA = rgb(116, 112, 74), kHillTopB = rgb(146, 138, 96), kHillRock = rgb(140, 124, 96);
const Col kRoofA = rgb(108, 114, 126), kRoofB = rgb(128, 134, 146);
const Col kParapet = rgb(178, 176, 170), kParapetLit = rgb(212, 210, 204), kParapetDark = rgb(64, 64, 70);
const Col kStoneA = rgb(142, 130, 108), kStoneB = rgb(170, 158, 134);
constexpr double kHillRun = 8;   // slope width at a hill's edge, pixels
constexpr double kHillRise = 5;  // and its height

// The solid part of a hill chip, as the enemies' terrain test reads its
// shape code: an open side gives up its half unless the opposite side of
// the same axis is open too, in which case the whole cell stays solid.
struct Box {
  double l = 0, t = 0, r = kSize, b = kSize;
};

Box hillBox(int mask) {
  bool openN = !(mask & kN), openE = !(mask & kE), openS = !(mask & kS), openW = !(mask & kW);
  Box box;
  if ((openN && openS) || (openE && openW)) return box;
  if (openN) box.t = kMid;
  else if (openS) box.b = kMid;
  if (openW) box.l = kMid;
  else if (openE) box.r = kMid;
  return box;
}

// Distance inside the hill from its nearest exposed (open) edge.
double hillDepth(double x, double y, int mask, const Box& box) {
  double d = 1e9;
  if (!(mask & kN)) d = std::min(d, y - box.t);
  if (!(mask & kE)) d = std::min(d, box.r - x);
  if (!(mask & kS)) d = std::min(d, box.b - y);
  if (!(mask & kW)) d = std::min(d, x - box.l);
  return d;
}

Px hillAt(double x, double y, int mask) {
  Box box = hillBox(mask);
  if (x < box.l || x > box.r || y < box.t || y > box.b) return kClear;
  auto h = [&](double px, double py) { return kHillRise * smooth(0, kHillRun, hillDepth(px, py, mask, box)); };
  double light = slopeLight(h(x + 0.5, y) - h(x - 0.5, y), h(x, y + 0.5) - h(x, y - 0.5));
  double depth = hillDepth(x, y, mask, box);
  Col top = kHillTopA.mix(kHillTopB, clamp01(tileNoise(x, y, 101u, 8) * 1.5 - 0.25));
  Col rock = kHillRock.mix(kHillRock.shade(0.8), tileNoise(x, y, 103u, 4));
  Col c = rock.mix(top, smooth(kHillRun * 0.6, kHillRun, depth));
  if (latticeValue(int(x), int(y), 107u) > 0.94) c = c.shade(0.8);
  c = c.shade(light);
  if (depth < 1) c = c.shade(0.65);
  return {c};
}

Px roofAt(double x, double y, int mask) {
  int side = 0;
  double e = openEdgeDistance(x, y, mask, &side);
  if (e < 1) return {side == kN || side == kE ? kParapetLit : kParapetDark};
  if (e < 3) return {kParapet.mix(kParapetLit, 0.2 * tileNoise(x, y, 111u, 8))};
  Col c = kRoofA.mix(kRoofB, tileNoise(x, y, 113u, 8));
  // Sheet roofing: ribs every 4 pixels, lit on their upper side, and panel
  // joints every 16.
  double rib = std::fmod(y, 4);
  if (rib < 1) c = c.mix(pal::kWhite, 0.12);
  else if (rib >= 3) c = c.shade(0.85);
  if (std::fmod(x, 16) < 1) c = c.shade(0.8);
  // The parapets on the lit sides throw a short shadow onto the roof.
  bool shaded = (!(mask & kN) && y < 6) || (!(mask & kE) && kSize - x < 6);
  if (shaded) c = c.shade(0.72);
  return {c};
}

Px wallAt(double x, double y, int mask) {
  int side = 0;
  double e = openEdgeDistance(x, y, mask, &side);
  bool lit = side == kN || side == kE;
  if (e < 1) return {lit ? kStoneB.mix(pal::kWhite, 0.3) : kStoneA.shade(0.45)};
  Col c = kStoneA.mix(kStoneB, tileNoise(x, y, 121u, 8));
  if (e < 5) {
    // Battlements along the open sides, merlons every 8 pixels.
    double along = side == kN || side == kS ? x : y;
    bool merlon = std::fmod(along, 8) < 4;
    return {merlon ? c.mix(pal::kWhite, lit ? 0.3 : 0.15) : c.shade(0.6)};
  }
  bool runsX = (mask & (kE | kW)) && !(mask & (kN | kS));
  bool runsY = (mask & (kN | kS)) && !(mask & (kE | kW));
  double u = runsY ? y : x, v = runsY ? x : y;
  bool mortar;
  if (runsX || runsY) {
    double offset = int(v / 8) % 2 ? 8 : 0;
    mortar = std::fmod(v, 8) < 1 || std::fmod(u + offset, 16) < 1;
  } else {
    mortar = std::fmod(x, 8) < 1 || std::fmod(y, 8) < 1;
  }
  if (mortar) c = c.shade(0.7);
  bool shaded = (!(mask & kN) && y < 7) || (!(mask & kE) && kSize - x < 7);
  if (shaded) c = c.shade(0.78);
  return {c};
}

// Props on spare chips, drawn around the chip centre.
void propRoof(cairo_t* cr, Col c, int quarter, bool large) {
  // Quarters of a 2 x 2 building get their edge only on the outer sides.
  double x0 = -kHalf, y0 = -kHalf, x1 = kHalf, y1 = kHalf;
  if (large) {
    if (quarter == 0 || quarter == 2) x0 += 3; else x1 -= 3;
    if (quarter < 2) y0 += 3; else y1 -= 3;
  } else {
    x0 += 3, y0 += 3, x1 -= 3, y1 -= 3;
  }
  cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
  litFill(cr, c, 16, large ? 0 : 1.4);
  for (double y = y0 + 4; y < y1; y += 5) line(cr, x0 + 1, y, x1 - 1, y, 0.8, c.shade(0.7), 0.6);
}

void pipe(cairo_t* cr, int mask) {
  setCol(cr, rgb(150, 150, 160));
  cairo_set_line_width(cr, 8);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  if (mask & kN) cairo_move_to(cr, 0, 0), cairo_line_to(cr, 0, -kHalf);
  if (mask & kE) cairo_move_to(cr, 0, 0), cairo_line_to(cr, kHalf, 0);
  if (mask & kS) cairo_move_to(cr, 0, 0), cairo_line_to(cr, 0, kHalf);
  if (mask & kW) cairo_move_to(cr, 0, 0), cairo_line_to(cr, -kHalf, 0);
  cairo_stroke(cr);
  circlePath(cr, 0, 0, 5);
  flatFill(cr, rgb(120, 120, 130), 1);
}

void animatedProp(cairo_t* cr, int kind, int frame) {
  switch (kind) {
    case 0:  // radar dish
      cairo_rotate(cr, frame * kPi / 2);
      ellipsePath(cr, 0, 0, 4, 12);
      litFill(cr, rgb(210, 210, 200), 12, 1);
      return line(cr, 0, 0, 9, 0, 2, rgb(90, 90, 84));
    case 1:  // beacon
      circlePath(cr, 0, 0, 6);
      flatFill(cr, rgb(80, 80, 80), 1);
      return glow(cr, 0, 0, 12, frame % 2 ? rgb(255, 60, 40) : rgb(90, 20, 10), 1);
    case 2:  // fan
      circlePath(cr, 0, 0, 13);
      flatFill(cr, rgb(70, 72, 76), 1.2);
      cairo_rotate(cr, frame * kPi / 8);
      for (int k = 0; k < 4; ++k) {
        cairo_rotate(cr, kPi / 2);
        ellipsePath(cr, 6, 0, 6, 2.5);
        flatFill(cr, rgb(150, 150, 156));
      }
      return;
    default:  // flag
      line(cr, -10, -12, -10, 12, 2, rgb(90, 80, 70));
      polyPath(cr, {{-10, -12}, {8, -10 + frame * 1.5}, {-10, -4}});
      return flatFill(cr, rgb(200, 40, 36), 0.8);
  }
}

void prop(cairo_t* cr, int i) {
  namespace k = chips;
  if (i < k::kRoofSmall) return;
  if (i < k::kRoofLarge) return propRoof(cr, i % 2 ? rgb(150, 90, 70) : rgb(120, 130, 140), 0, false);
  if (i < k::kBunker) return propRoof(cr, rgb(132, 126, 112), i - k::kRoofLarge, true);
  if (i < k::kSilo) return propRoof(cr, rgb(100, 104, 92), i - k::kBunker, true);
  if (i < k::kBridgeRails) {
    circlePath(cr, 0, 0, 13);
    litFill(cr, rgb(180, 180, 176), 13, 1.4);
    circlePath(cr, 0, 0, 6);
    return flatFill(cr, rgb(150, 150, 146), 1);
  }
  if (i < k::kBridgeRails + 2) {
    if (i == k::kBridgeRails + 1) cairo_rotate(cr, kPi / 2);
    line(cr, -kHalf, -13, kHalf, -13, 3, rgb(70, 66, 60));
    line(cr, -kHalf, 13, kHalf, 13, 3, rgb(70, 66, 60));
    return;
  }
  if (i >= k::kPipe && i < k::kPipe + 16) return pipe(cr, i - k::kPipe);
  if (i >= k::kTrees && i < k::kTrees + 16) {
    Rng rng(mix32(uint32_t(i)));
    int n = i < k::kTrees + 4 ? 4 : i < k::kTrees + 8 ? 3 : 2;
    for (int j = 0; j < n; ++j) {
      double x = rng.range(-8, 8), y = rng.range(-8, 8), r = rng.range(5, 8);
      circlePath(cr, x, y, r);
      litFill(cr, i < k::kTrees + 8 ? rgb(50, 96, 44) : rgb(118, 114, 104), r, 1);
    }
    return;
  }
  if (i >= k::kRadarAnim && i < 448) animatedProp(cr, (i % 16) % 4, (i % 16) / 4);
  // Everything else stays clear.
}

}  // namespace

void paintTerrainChip(Cell& c) {
  int i = c.index;
  if (i < chips::kBuilding) return paintPixels(c.cr, [i](double x, double y) { return hillAt(x, y, i); });
  if (i < chips::kWall) return paintPixels(c.cr, [i](double x, double y) { return roofAt(x, y, i - chips::kBuilding); });
  if (i < chips::kWall + 16) return paintPixels(c.cr, [i](double x, double y) { return wallAt(x, y, i - chips::kWall); });
  prop(c.cr, i);
}

}  // namespace forge::art
