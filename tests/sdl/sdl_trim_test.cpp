// Trimmed shapes of blended draws: what they leave out must read, at every
// sample point and through filtering, nothing that could show; and they
// must leave out enough to be worth it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "sdl_fixture.hpp"
#include "platform/sdl/sdl_trim.hpp"

namespace qx::test {
namespace sdl_trim_test {

constexpr uint32_t kClear = 0x00000000, kKeyed = 0x00FF00FF, kBlack = 0xFF000000;
constexpr uint32_t kOrange = 0xFFFF8000, kFaint = 0x10FFFFFF;

// A page of pictures side by side, each pw x ph.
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

bool hasAlpha(uint32_t p) { return (p >> 24) != 0; }
bool hasColour(uint32_t p) { return (p & 0xFFFFFF) != 0; }

// Inside the octagon left of box (x, y, w, h) by the cuts, in picture texels.
bool insideShape(const Trim& t, double x, double y) {
  if (x < t.x || y < t.y || x > t.x + t.w || y > t.y + t.h) return false;
  const double l = x - t.x, r = t.x + t.w - x, u = y - t.y, d = t.y + t.h - y;
  return l + u >= t.cut[kTopLeft] && r + u >= t.cut[kTopRight] && r + d >= t.cut[kBottomRight] &&
         l + d >= t.cut[kBottomLeft];
}

// Every sample point of the picture outside the shape reads (nearest or
// filtered) only texels for which nothing(texels) holds.
void expectLeftOutReadsNothing(const Page& page, int px, int py, int pw, int ph, const Trim& t,
                               const Trim* within,
                               const std::function<bool(const std::vector<uint32_t>&)>& nothing,
                               const std::string& what) {
  for (double y = 0.125; y < ph; y += 0.25)
    for (double x = 0.125; x < pw; x += 0.25) {
      if (within && !insideShape(*within, x, y)) continue;  // never drawn anyway
      if (insideShape(t, x, y)) continue;
      const int fx = static_cast<int>(std::floor(x - 0.5)), fy = static_cast<int>(std::floor(y - 0.5));
      std::vector<uint32_t> read = {page.get(px + fx, py + fy), page.get(px + fx + 1, py + fy),
                                    page.get(px + fx, py + fy + 1), page.get(px + fx + 1, py + fy + 1)};
      ASSERT_TRUE(nothing(read)) << what << ": sample (" << x << ", " << y << ") reads a texel that shows";
    }
}

const auto kAllClear = [](const std::vector<uint32_t>& r) {
  for (uint32_t p : r)
    if (hasAlpha(p)) return false;
  return true;
};
// Added colour is colour times alpha: nothing when all are clear or all black.
const auto kAddsNothing = [](const std::vector<uint32_t>& r) {
  bool anyAlpha = false, anyColour = false;
  for (uint32_t p : r) anyAlpha |= hasAlpha(p), anyColour |= hasColour(p);
  return !anyAlpha || !anyColour;
};

double area(const Trim& t) {
  double a = double(t.w) * t.h;
  for (int c : t.cut) a -= c * c / 2.0;
  return a;
}

TEST(SdlTrimTest, LeftOutCornersAndBoxesReadNothingThatShows) {
  struct Case {
    const char* what;
    uint32_t background;  // of the picture under test and its neighbours
    uint32_t blob;        // a disk in the picture under test
    uint32_t neighbour;   // a texel of the next picture, touching the shared edge
    double blobRadius;
    double minBlendedSaving, minAddedSaving;  // fractions of the cell
  } cases[] = {
      {"round cloud on clear", kClear, kOrange, kClear, 15.5, 0.15, 0.15},
      {"round cloud on keyed colour", kKeyed, kOrange, kClear, 15.5, 0.15, 0.15},
      {"faint cloud beside a neighbour's pixel", kClear, kFaint, kOrange, 15.5, 0.10, 0.10},
      {"glow on opaque black", kBlack, kOrange, kBlack, 9.5, 0.0, 0.5},
      {"small spark on clear", kClear, kOrange, kClear, 4.0, 0.7, 0.7},
  };
  for (const Case& c : cases) {
    // Three 32 x 32 pictures in a row; the middle one is measured.
    Page page(96, 32, c.background);
    page.disk(48, 16, c.blobRadius, c.blob);
    page.set(31, 0, c.neighbour);   // touches the measured picture's top-left corner
    page.set(64, 31, c.neighbour);  // and its bottom-right
    const PictureTrims t = measureTrims(page.px.data(), page.w, page.w, page.h, 32, 0, 32, 32);
    // The box is what the draws have always covered; inside it the cuts
    // may leave out only what shows nothing.
    Trim blendedBox = t.blended;
    for (int& cut : blendedBox.cut) cut = 0;
    expectLeftOutReadsNothing(page, 32, 0, 32, 32, t.blended, &blendedBox, kAllClear,
                              std::string(c.what) + " (blended)");
    expectLeftOutReadsNothing(page, 32, 0, 32, 32, t.added, &blendedBox, kAddsNothing,
                              std::string(c.what) + " (added)");
    EXPECT_GE(1.0 - area(t.blended) / (32.0 * 32), c.minBlendedSaving) << c.what;
    EXPECT_GE(1.0 - area(t.added) / (32.0 * 32), c.minAddedSaving) << c.what;
    EXPECT_LE(area(t.added), area(t.blended)) << c.what;
  }
}

TEST(SdlTrimTest, EmptyAndFullPictures) {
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

  // Colour in every corner: nothing is cut.
  Page full(16, 16, kOrange);
  t = measureTrims(full.px.data(), 16, 16, 16, 0, 0, 16, 16);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(t.blended.cut[k], 0);
    EXPECT_EQ(t.added.cut[k], 0);
  }
}

// The gathered draws with and without the cuts leave the same pixels, at
// every turn, size and mirroring, alpha-blended and added.
class CornerCutDrawTest : public SdlBackendTest {};

TEST_F(CornerCutDrawTest, CutDrawsLeaveTheSamePixels) {
  // A 2 x 1 sheet of shapes that fill their boxes' top-left halves, so
  // that a cut at the wrong corner takes away something that shows: a
  // cloud with a soft rim on clear, a glow on black.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 96, 48, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 96; ++x) {
      const int i = x % 48 - 4, j = y - 4;
      uint32_t v = x < 48 ? kClear : kBlack;
      if (i >= 0 && j >= 0 && i + j < 34)
        v = 0xFF000000u | (uint32_t(250 - (i + j) * 6) << 16) | (uint32_t(x * 2) << 8) | 40;
      else if (i >= 0 && j >= 0 && i + j < 38 && x < 48)
        v = 0x60FFFFFF;
      reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] = v;
    }
  const std::string path = dir + "clouds.png";
  ASSERT_EQ(IMG_SavePNG(s, path.c_str()), 0);
  SDL_FreeSurface(s);
  Handle cells[2] = {};
  ASSERT_TRUE(kit.loadImageCells(path, 2, 2, 1, 48, 48, cells));
  kit.setBatching(true);

  auto scene = [&](bool cuts) {
    kit.setCornerCuts(cuts);
    kit.setBlend(Blend::None, 255);
    kit.fillRect(0, 0, 640, 480, 0x405060);
    int i = 0;
    for (Blend b : {Blend::Alpha, Blend::Add})
      for (double scale : {1.0, 0.7, 1.6})
        for (double angle : {0.0, 0.5, 2.3})
          for (bool flip : {false, true}) {
            kit.setBlend(b, 200);
            const double x = 40 + (i % 9) * 68, y = 40 + (i / 9) * 90;
            kit.drawRotated(x, y, scale, angle, cells[i % 2], true, flip);
            kit.drawImage(x - 20, y + 10, cells[(i + 1) % 2], true);
            ++i;
          }
    kit.setBlend(Blend::None, 255);
    snapshot();
    return pixels;
  };
  const std::vector<uint32_t> whole = scene(false), cut = scene(true);
  // The software renderer samples triangles a texel apart from its copies
  // now and then, so each pixel may match its place or one up to a texel of
  // the largest draw away, and a few hundred along the shapes' edges match
  // none. A cut at the wrong corner takes away thousands that show.
  constexpr int kEdgeJitter = 1500;
  int unmatched = 0;
  for (int y = 2; y + 2 < 480; ++y)
    for (int x = 2; x + 2 < 640; ++x) {
      bool matched = false;
      for (int dy = -2; dy <= 2 && !matched; ++dy)
        for (int dx = -2; dx <= 2 && !matched; ++dx)
          matched = near(cut[y * 640 + x], whole[(y + dy) * 640 + x + dx]);
      unmatched += !matched;
    }
  EXPECT_LT(unmatched, kEdgeJitter) << "pixels with the corners cut unlike any near them drawn whole";
}

}  // namespace sdl_trim_test
}  // namespace qx::test
