// The box an additive draw covers: what it leaves out of the blended box
// must read, at every sample point and through filtering, nothing that
// adds colour; and it must leave out the black around a glow.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdl/sdl_trim.hpp"

namespace qx::test {
namespace sdl_trim_test {

constexpr uint32_t kClear = 0x00000000, kKeyed = 0x00FF00FF, kBlack = 0xFF000000;
constexpr uint32_t kOrange = 0xFFFF8000, kFaint = 0x10FFFFFF;

// A page of pictures side by side.
struct Page {
  int w, h;
  std::vector<uint32_t> px;
  Page(int w_, int h_, uint32_t fill) : w(w_), h(h_), px(static_cast<size_t>(w_) * h_, fill) {}
  void set(int x, int y, uint32_t v) { px[static_cast<size_t>(y) * w + x] = v; }
  uint32_t get(int x, int y) const {
    x = x < 0 ? 0 : (x >= w ? w - 1 : x);  // clamped, as the sampler does
    y = y < 0 ? 0 : (y >= h ? h - 1 : y);
    return px[static_cast<size_t>(y) * w + x];
  }
  void disk(int cx, int cy, double r, uint32_t v) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (std::hypot(x + 0.5 - cx, y + 0.5 - cy) <= r) set(x, y, v);
  }
};

bool inside(const Trim& t, double x, double y) {
  return x >= t.x && y >= t.y && x <= t.x + t.w && y <= t.y + t.h;
}

// Colour times alpha, summed over what a filtered read mixes: nothing when
// all four texels are clear or all are black.
bool addsNothing(const uint32_t read[4]) {
  bool anyAlpha = false, anyColour = false;
  for (int i = 0; i < 4; ++i) anyAlpha |= (read[i] >> 24) != 0, anyColour |= (read[i] & 0xFFFFFF) != 0;
  return !anyAlpha || !anyColour;
}

TEST(SdlTrimTest, AddedBoxLeavesOutOnlyWhatAddsNothing) {
  struct Case {
    const char* what;
    uint32_t background;  // of all three pictures
    uint32_t blob;        // a disk in the middle one
    double blobRadius;
    uint32_t neighbour;   // a texel of each neighbour, touching the shared edges
    double minSaving;     // the added box's saving on the blended one
  } cases[] = {
      {"glow on opaque black", kBlack, kOrange, 6.5, kBlack, 0.5},
      {"glow on black beside a neighbour's coloured pixel", kBlack, kOrange, 6.5, kOrange, 0.1},
      {"cloud on clear", kClear, kOrange, 9.5, kClear, 0.0},
      {"cloud on keyed colour", kKeyed, kFaint, 9.5, kClear, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Three 32 x 32 pictures in a row; the middle one is measured.
    Page page(96, 32, c.background);
    page.disk(48, 16, c.blobRadius, c.blob);
    page.set(31, 3, c.neighbour);
    page.set(64, 28, c.neighbour);
    const PictureTrims t = measureTrims(page.px.data(), page.w, page.w, page.h, 32, 0, 32, 32);
    ASSERT_GT(t.blended.w, 0);
    EXPECT_TRUE(t.added.x >= t.blended.x && t.added.y >= t.blended.y &&
                t.added.x + t.added.w <= t.blended.x + t.blended.w &&
                t.added.y + t.added.h <= t.blended.y + t.blended.h);
    // Every sample point the blended box covers and the added box does not
    // reads only texels that add nothing, nearest or filtered.
    for (double y = 0.125; y < 32; y += 0.25)
      for (double x = 0.125; x < 32; x += 0.25) {
        if (!inside(t.blended, x, y) || inside(t.added, x, y)) continue;
        const int fx = static_cast<int>(std::floor(x - 0.5)), fy = static_cast<int>(std::floor(y - 0.5));
        const uint32_t read[4] = {page.get(32 + fx, fy), page.get(33 + fx, fy), page.get(32 + fx, fy + 1),
                                  page.get(33 + fx, fy + 1)};
        ASSERT_TRUE(addsNothing(read)) << "sample (" << x << ", " << y << ") reads colour";
      }
    const double blendedArea = double(t.blended.w) * t.blended.h;
    EXPECT_GE(1.0 - double(t.added.w) * t.added.h / blendedArea, c.minSaving);
  }
}

TEST(SdlTrimTest, EmptyBlackAndFullPictures) {
  Page clear(16, 16, kClear);
  PictureTrims t = measureTrims(clear.px.data(), 16, 16, 16, 0, 0, 16, 16);
  EXPECT_EQ(t.blended.w, 0);
  EXPECT_EQ(t.added.w, 0);
  EXPECT_FALSE(t.opaque);

  // Black adds nothing, though every pixel is opaque.
  Page black(16, 16, kBlack);
  t = measureTrims(black.px.data(), 16, 16, 16, 0, 0, 16, 16);
  EXPECT_TRUE(t.opaque);
  EXPECT_EQ(t.blended.w, 16);
  EXPECT_EQ(t.added.w, 0);

  Page full(16, 16, kOrange);
  t = measureTrims(full.px.data(), 16, 16, 16, 0, 0, 16, 16);
  EXPECT_TRUE(t.opaque);
  EXPECT_EQ(t.added.w, 16);
  EXPECT_EQ(t.added.h, 16);
}

}  // namespace sdl_trim_test
}  // namespace qx::test
