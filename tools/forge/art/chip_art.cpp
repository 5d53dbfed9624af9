// Chip set 1: ground, roads, shores, water and bridges (back sheet), walls,
// buildings and props (terrain sheet), and the shadow sheet.
#include <cmath>
#include <string>

#include "art/catalogue.hpp"
#include "art/chip_layout.hpp"
#include "art/draw.hpp"
#include "art/ground.hpp"

namespace forge::art {

namespace {

constexpr double kHalf = 16;  // half a chip

// Fills the chip with tileable two-colour noise; shift moves it along x.
void noiseFill(cairo_t* cr, Col a, Col b, uint32_t seed, double grain, double shift = 0) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
  uint8_t* d = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  int period = int(32 / grain);
  for (int y = 0; y < 32; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(d + y * stride);
    for (int x = 0; x < 32; ++x) {
      double n = fractalNoise((x + shift) / grain, y / grain, seed, period, 3);
      double speck = latticeValue(x, y, seed ^ 0x5bd1e995u) > 0.93 ? 0.12 : 0;
      double t = Col::clamp(n * 1.3 - 0.15 + speck);
      Col c = a.mix(b, t);
      row[x] = 0xff000000u | uint32_t(c.r * 255) << 16 | uint32_t(c.g * 255) << 8 | uint32_t(c.b * 255);
    }
  }
  cairo_surface_mark_dirty(s);
  cairo_set_source_surface(cr, s, -kHalf, -kHalf);
  cairo_paint(cr);
  cairo_surface_destroy(s);
}

const Col kGrassA = rgb(66, 102, 50), kGrassB = rgb(98, 132, 64);
const Col kDirtA = rgb(110, 88, 60), kDirtB = rgb(140, 116, 80);
const Col kSandA = rgb(176, 156, 112), kSandB = rgb(204, 186, 140);
const Col kRockA = rgb(96, 94, 90), kRockB = rgb(130, 128, 120);
const Col kConcA = rgb(128, 128, 124), kConcB = rgb(150, 150, 144);
const Col kAsphalt = rgb(62, 62, 66);
const Col kWaterA = rgb(30, 70, 120), kWaterB = rgb(60, 120, 170);

void grass(cairo_t* cr, uint32_t seed) { noiseFill(cr, kGrassA, kGrassB, seed, 6); }

void pavement(cairo_t* cr, uint32_t seed) {
  noiseFill(cr, kConcA, kConcB, seed, 10);
  cairo_rectangle(cr, -kHalf + 0.5, -kHalf + 0.5, 31, 31);
  setCol(cr, kConcA.shade(0.7), 0.8);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// Road piece joining the sides in mask over the given base.
void road(cairo_t* cr, int mask, bool onPavement, uint32_t seed) {
  if (onPavement) pavement(cr, seed);
  else grass(cr, seed);
  const double w = 11;  // half width of the asphalt
  setCol(cr, kAsphalt);
  cairo_rectangle(cr, -w, -w, 2 * w, 2 * w);
  if (mask & 1) cairo_rectangle(cr, 0, -w, kHalf, 2 * w);
  if (mask & 2) cairo_rectangle(cr, -w, -kHalf, 2 * w, kHalf);
  if (mask & 4) cairo_rectangle(cr, -kHalf, -w, kHalf, 2 * w);
  if (mask & 8) cairo_rectangle(cr, -w, 0, 2 * w, kHalf);
  cairo_fill(cr);
  // Kerbs and the centre dashes.
  setCol(cr, rgb(200, 196, 180), 0.9);
  cairo_set_line_width(cr, 1.5);
  auto kerb = [&](double x0, double y0, double x1, double y1) {
    cairo_move_to(cr, x0, y0), cairo_line_to(cr, x1, y1);
  };
  if (!(mask & 2)) kerb(-w, -w, w, -w);
  if (!(mask & 8)) kerb(-w, w, w, w);
  if (!(mask & 4)) kerb(-w, -w, -w, w);
  if (!(mask & 1)) kerb(w, -w, w, w);
  if (mask & 1) kerb(w, -w, kHalf, -w), kerb(w, w, kHalf, w);
  if (mask & 4) kerb(-kHalf, -w, -w, -w), kerb(-kHalf, w, -w, w);
  if (mask & 2) kerb(-w, -kHalf, -w, -w), kerb(w, -kHalf, w, -w);
  if (mask & 8) kerb(-w, w, -w, kHalf), kerb(w, w, w, kHalf);
  cairo_stroke(cr);
  setCol(cr, rgb(230, 200, 80), 0.9);
  cairo_set_line_width(cr, 1.5);
  if (mask & 1) cairo_move_to(cr, 4, 0), cairo_line_to(cr, 12, 0);
  if (mask & 4) cairo_move_to(cr, -12, 0), cairo_line_to(cr, -4, 0);
  if (mask & 2) cairo_move_to(cr, 0, -12), cairo_line_to(cr, 0, -4);
  if (mask & 8) cairo_move_to(cr, 0, 4), cairo_line_to(cr, 0, 12);
  cairo_stroke(cr);
}

void diagonalRoad(cairo_t* cr, int kind, uint32_t seed) {
  grass(cr, seed);
  cairo_save(cr);
  if (kind == 1) cairo_scale(cr, -1, 1);
  // Band from the (-x,+y) corner to the (+x,-y) corner.
  cairo_rotate(cr, -kPi / 4);
  cairo_rectangle(cr, -30, -11, 60, 22);
  setCol(cr, kAsphalt);
  cairo_fill(cr);
  line(cr, -30, -11, 30, -11, 1.5, rgb(200, 196, 180), 0.9);
  line(cr, -30, 11, 30, 11, 1.5, rgb(200, 196, 180), 0.9);
  line(cr, -8, 0, 8, 0, 1.5, rgb(230, 200, 80), 0.9);
  cairo_restore(cr);
}

void water(cairo_t* cr, uint32_t seed, int frame, bool deep) {
  Col a = deep ? kWaterA.shade(0.7) : kWaterA, b = deep ? kWaterB.shade(0.75) : kWaterB;
  noiseFill(cr, a, b, seed, 8, frame * 8.0);
  // Glints travel with the frames.
  for (int i = 0; i < 3; ++i) {
    double x = std::fmod(-12 + i * 11 + frame * 8.0, 32.0) - 16, y = -10 + i * 9;
    line(cr, x, y, x + 5, y, 1.2, rgb(200, 230, 255), 0.6);
  }
}

void shore(cairo_t* cr, int mask, uint32_t seed) {
  grass(cr, seed);
  // Water covers the masked sides; mask 0 is open water.
  cairo_save(cr);
  if (mask == 0) {
    cairo_rectangle(cr, -kHalf, -kHalf, 32, 32);
  } else {
    if (mask & 1) cairo_rectangle(cr, 4, -kHalf, 12, 32);
    if (mask & 4) cairo_rectangle(cr, -kHalf, -kHalf, 12, 32);
    if (mask & 2) cairo_rectangle(cr, -kHalf, -kHalf, 32, 12);
    if (mask & 8) cairo_rectangle(cr, -kHalf, 4, 32, 12);
  }
  cairo_clip(cr);
  water(cr, seed, 0, false);
  cairo_restore(cr);
  // Sand edge where land meets water.
  setCol(cr, kSandB, 0.9);
  cairo_set_line_width(cr, 3);
  if (mask & 1) cairo_move_to(cr, 4, -kHalf), cairo_line_to(cr, 4, kHalf);
  if (mask & 4) cairo_move_to(cr, -4, -kHalf), cairo_line_to(cr, -4, kHalf);
  if (mask & 2) cairo_move_to(cr, -kHalf, -4), cairo_line_to(cr, kHalf, -4);
  if (mask & 8) cairo_move_to(cr, -kHalf, 4), cairo_line_to(cr, kHalf, 4);
  if (mask != 0) cairo_stroke(cr);
  cairo_new_path(cr);
}

void bridge(cairo_t* cr, int kind, uint32_t seed) {
  water(cr, seed, 0, false);
  cairo_save(cr);
  if (kind == 1 || kind == 3 || kind == 5) cairo_rotate(cr, kPi / 2);
  cairo_rectangle(cr, -kHalf, -13, 32, 26);
  litFill(cr, rgb(120, 110, 96), 16, 0);
  for (int i = -14; i < 16; i += 6) line(cr, i, -13, i, 13, 1, rgb(80, 72, 60), 0.7);
  line(cr, -kHalf, -13, kHalf, -13, 2.5, rgb(60, 56, 50));
  line(cr, -kHalf, 13, kHalf, 13, 2.5, rgb(60, 56, 50));
  if (kind >= 2) {
    // Bridge head: abutment on the land side.
    cairo_rectangle(cr, kind == 2 || kind == 3 ? 6 : -kHalf, -kHalf, 10, 32);
    litFill(cr, rgb(150, 146, 136), 16, 1);
  }
  cairo_restore(cr);
}

void backChip(Cell& c) {
  cairo_t* cr = c.cr;
  int i = c.index;
  uint32_t seed = 1234u + uint32_t(i % 4);
  if (i < 4) return grass(cr, seed);
  if (i < 8) return noiseFill(cr, kDirtA, kDirtB, seed, 5);
  if (i < 12) return noiseFill(cr, kSandA, kSandB, seed, 7);
  if (i < 16) return noiseFill(cr, kRockA, kRockB, seed, 4);
  if (i < 20) return pavement(cr, seed);
  if (i < 24) {
    pavement(cr, seed);
    return line(cr, -kHalf, (i % 2) ? -12 : 12, kHalf, (i % 2) ? -12 : 12, 2, rgb(230, 200, 80), 0.9);
  }
  if (i < 28) {
    noiseFill(cr, rgb(90, 96, 104), rgb(110, 116, 124), seed, 12);
    for (int k = -8; k <= 8; k += 16) rivet(cr, k, k, 1.5, rgb(110, 116, 124));
    return;
  }
  if (i < 32) {
    noiseFill(cr, rgb(60, 62, 66), rgb(80, 82, 86), seed, 12);
    for (int k = -14; k < 16; k += 4) line(cr, k, -14, k, 14, 1.5, rgb(30, 30, 32));
    return;
  }
  if (i < 48) return road(cr, i - 32, false, seed);
  if (i < 54) {
    if (i < 50) return diagonalRoad(cr, i - 48, seed);
    road(cr, 1 << (i - 50), false, seed);
    return;
  }
  if (i >= 64 && i < 80) return road(cr, i - 64, true, seed);
  if (i >= 80 && i < 86) return bridge(cr, i - 80, seed);
  if (i >= 96 && i < 112) return shore(cr, i - 96, seed);
  if (i >= 448) {
    int kind = (i % 16) % 4, frame = (i % 16) / 4, row = (i - 448) / 16;
    if (row > 0) kind = 0;  // spare animated rows repeat the water
    switch (kind) {
      case 0: return water(cr, seed, frame, false);
      case 1: return water(cr, seed + 7, frame, true);
      case 2: return water(cr, seed + 3, frame, false), line(cr, 12 - frame * 8, -6, 4 - frame * 8, -6, 1.5,
                                                             rgb(220, 240, 255), 0.7);
      default:
        pavement(cr, seed);
        for (int k = 0; k < 4; ++k) {
          circlePath(cr, -12 + k * 8, 0, 2.5);
          flatFill(cr, k == frame ? rgb(255, 240, 120) : rgb(100, 90, 50));
        }
        return;
    }
  }
  // Unassigned chips: plain ground, so a stray index never shows a hole.
  grass(cr, seed);
}

void wall(cairo_t* cr, int mask) {
  const double w = 7;
  Col top = rgb(170, 164, 150);
  cairo_rectangle(cr, -w, -w, 2 * w, 2 * w);
  if (mask & 1) cairo_rectangle(cr, 0, -w, kHalf, 2 * w);
  if (mask & 2) cairo_rectangle(cr, -w, -kHalf, 2 * w, kHalf);
  if (mask & 4) cairo_rectangle(cr, -kHalf, -w, kHalf, 2 * w);
  if (mask & 8) cairo_rectangle(cr, -w, 0, 2 * w, kHalf);
  litFill(cr, top, 16, 0);
  for (int k = -12; k <= 12; k += 8) {
    if (mask & 5) line(cr, k, -w, k, w, 0.8, top.shade(0.6), 0.6);
  }
}

void roof(cairo_t* cr, Col c, int quarter, bool large) {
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

void terrainChip(Cell& c) {
  cairo_t* cr = c.cr;
  int i = c.index;
  if (i < 16) return wall(cr, i);
  if (i < 20) return roof(cr, i % 2 ? rgb(150, 90, 70) : rgb(120, 130, 140), 0, false);
  if (i < 24) return roof(cr, rgb(132, 126, 112), i - 20, true);
  if (i < 28) return roof(cr, rgb(100, 104, 92), i - 24, true);
  if (i < 32) {
    circlePath(cr, 0, 0, 13);
    litFill(cr, rgb(180, 180, 176), 13, 1.4);
    circlePath(cr, 0, 0, 6);
    return flatFill(cr, rgb(150, 150, 146), 1);
  }
  if (i < 34) {
    cairo_save(cr);
    if (i == 33) cairo_rotate(cr, kPi / 2);
    line(cr, -kHalf, -13, kHalf, -13, 3, rgb(70, 66, 60));
    line(cr, -kHalf, 13, kHalf, 13, 3, rgb(70, 66, 60));
    cairo_restore(cr);
    return;
  }
  if (i >= 48 && i < 64) {
    int mask = i - 48;
    setCol(cr, rgb(150, 150, 160));
    cairo_set_line_width(cr, 8);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    if (mask & 1) cairo_move_to(cr, 0, 0), cairo_line_to(cr, kHalf, 0);
    if (mask & 4) cairo_move_to(cr, 0, 0), cairo_line_to(cr, -kHalf, 0);
    if (mask & 2) cairo_move_to(cr, 0, 0), cairo_line_to(cr, 0, -kHalf);
    if (mask & 8) cairo_move_to(cr, 0, 0), cairo_line_to(cr, 0, kHalf);
    cairo_stroke(cr);
    circlePath(cr, 0, 0, 5);
    return flatFill(cr, rgb(120, 120, 130), 1);
  }
  if (i >= 64 && i < 80) {
    Rng rng(mix32(uint32_t(i)));
    int n = i < 68 ? 4 : i < 72 ? 3 : 2;
    for (int k = 0; k < n; ++k) {
      double x = rng.range(-8, 8), y = rng.range(-8, 8), r = rng.range(5, 8);
      circlePath(cr, x, y, r);
      litFill(cr, i < 72 ? rgb(50, 96, 44) : rgb(118, 114, 104), r, 1);
    }
    return;
  }
  if (i >= 384 && i < 448) {
    int kind = (i % 16) % 4, frame = (i % 16) / 4;
    switch (kind) {
      case 0:
        cairo_rotate(cr, frame * kPi / 2);
        ellipsePath(cr, 0, 0, 4, 12);
        litFill(cr, rgb(210, 210, 200), 12, 1);
        return line(cr, 0, 0, 9, 0, 2, rgb(90, 90, 84));
      case 1:
        circlePath(cr, 0, 0, 6);
        flatFill(cr, rgb(80, 80, 80), 1);
        return glow(cr, 0, 0, 12, frame % 2 ? rgb(255, 60, 40) : rgb(90, 20, 10), 1);
      case 2:
        circlePath(cr, 0, 0, 13);
        flatFill(cr, rgb(70, 72, 76), 1.2);
        cairo_rotate(cr, frame * kPi / 8);
        for (int k = 0; k < 4; ++k) {
          cairo_rotate(cr, kPi / 2);
          ellipsePath(cr, 6, 0, 6, 2.5);
          flatFill(cr, rgb(150, 150, 156));
        }
        return;
      default:
        line(cr, -10, -12, -10, 12, 2, rgb(90, 80, 70));
        polyPath(cr, {{-10, -12}, {8, -10 + frame * 1.5}, {-10, -4}});
        return flatFill(cr, rgb(200, 40, 36), 0.8);
    }
  }
  // Everything else is empty (transparent).
}

void shadowChip(Cell& c) {
  cairo_t* cr = c.cr;
  int i = c.index;
  // Cast toward -x/+y: the silhouette of the terrain chip, shifted.
  cairo_translate(cr, -5, 5);
  cairo_push_group(cr);
  Cell inner = c;
  terrainChip(inner);
  cairo_pattern_t* shape = cairo_pop_group(cr);
  if (i >= 80 && i < 384) {
    cairo_pattern_destroy(shape);
    return;
  }
  setCol(cr, rgb(0, 0, 0));
  cairo_mask(cr, shape);
  cairo_pattern_destroy(shape);
}

}  // namespace

void addChipArt(Catalogue& c) {
  addSheet(c, "data/map/stage01/haikei.bmp", 512, 16, 32, 32, 32, Finish::Opaque, backChip);
  addSheet(c, "data/map/stage01/chikei.bmp", 512, 16, 32, 32, 32, Finish::Keyed, terrainChip);
  addSheet(c, "data/map/shadow.bmp", 256, 16, 16, 32, 32, Finish::Keyed, shadowChip);
}

}  // namespace forge::art
