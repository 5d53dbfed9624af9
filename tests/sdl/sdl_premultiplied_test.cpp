// The GL renderers keep pictures premultiplied so that alpha and additive
// draws of one sheet share a blend: the pixels must be those of straight
// alpha, and the alternating draws must reach the driver as one call.
// Runs on SDL's offscreen video driver, which gives GL without a display;
// a machine without it skips.
#include <cstdlib>

#include "sdl_fixture.hpp"

namespace qx::test {
namespace sdl_premultiplied_test {

constexpr uint32_t kGrey = 0x646464;

class PremultipliedTest : public SdlBackendTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    const char* was = std::getenv("SDL_VIDEODRIVER");
    savedDriver = was ? was : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    kit.preferRenderer(GetParam());
    SdlBackendTest::SetUp();
    if (HasFatalFailure()) return;
    if (std::string(kit.rendererName()) != GetParam()) GTEST_SKIP() << "no " << GetParam() << " here";
  }
  void TearDown() override {
    SdlBackendTest::TearDown();
    if (savedDriver.empty())
      unsetenv("SDL_VIDEODRIVER");
    else
      setenv("SDL_VIDEODRIVER", savedDriver.c_str(), 1);
  }
  std::string savedDriver;
};

INSTANTIATE_TEST_SUITE_P(GlRenderers, PremultipliedTest, ::testing::Values("opengl", "opengles2"),
                         [](const auto& info) { return std::string(info.param); });

// Straight alpha over the grey: the reference every draw is held to.
uint32_t expected(uint32_t rgb, int texAlpha, int level, int bright, bool additive) {
  uint32_t out = 0;
  for (int shift = 0; shift < 24; shift += 8) {
    const double src = ((rgb >> shift) & 255) * bright / 255.0;
    const double a = texAlpha / 255.0 * level / 255.0;
    const double dst = (kGrey >> shift) & 255;
    double v = additive ? dst + src * a : src * a + dst * (1.0 - a);
    if (v > 255.0) v = 255.0;
    out |= static_cast<uint32_t>(v + 0.5) << shift;
  }
  return out;
}

TEST_P(PremultipliedTest, AlphaAndAdditiveDrawsOfOneSheetKeepStraightAlphaPixelsInOneCall) {
  // Cell 0 half see-through orange, cell 1 opaque blue.
  const std::string path =
      writePng("sheet.png", 32, 16, {{{0, 0, 16, 16, 0xFF8040}, 128}, {{16, 0, 16, 16, 0x4080FF}, 255}});
  Handle cells[2] = {};
  ASSERT_TRUE(kit.loadImageCells(path, 2, 2, 1, 16, 16, cells));
  struct Draw {
    int cell;
    Blend blend;
    int level, bright;
  } draws[] = {
      {0, Blend::Alpha, 255, 255}, {0, Blend::Add, 200, 255}, {1, Blend::Alpha, 128, 255},
      {1, Blend::Add, 255, 255},   {0, Blend::Alpha, 255, 128}, {1, Blend::Add, 90, 200},
  };
  const uint32_t colour[2] = {0xFF8040, 0x4080FF};
  const int alpha[2] = {128, 255};
  for (bool gathered : {true, false}) {
    SCOPED_TRACE(gathered ? "gathered" : "one by one");
    kit.setBatching(gathered);
    kit.setBlend(Blend::None, 255);
    kit.setBrightness(255, 255, 255);
    kit.fillRect(0, 0, 640, 480, kGrey);
    const uint64_t submitsBefore = kit.drawStats().submits;
    int x = 20;
    for (const Draw& d : draws) {
      kit.setBlend(d.blend, d.level);
      kit.setBrightness(d.bright, d.bright, d.bright);
      kit.drawImage(x, 40, cells[d.cell], true);
      x += 24;
    }
    kit.setBlend(Blend::None, 255);
    kit.setBrightness(255, 255, 255);
    snapshot();
    if (gathered) {
      EXPECT_EQ(kit.drawStats().submits - submitsBefore, 1u);
    }
    x = 20;
    for (const Draw& d : draws) {
      const uint32_t want =
          expected(colour[d.cell], alpha[d.cell], d.level, d.bright, d.blend == Blend::Add);
      EXPECT_TRUE(near(at(x + 8, 48), want, 2))
          << "draw at " << x << ": got " << std::hex << at(x + 8, 48) << " want " << want;
      EXPECT_EQ(at(x + 17, 48), kGrey) << "nothing beside the cell";
      x += 24;
    }
  }
}

// The key colour is kept under a clear pixel only in the file: an unblended
// draw of a keyed picture still shows it, as on every other renderer.
TEST_P(PremultipliedTest, UnblendedDrawOfAKeyedPictureShowsTheKeyColour) {
  const std::string path =
      writeBmp("key.bmp", 16, 8, {{0, 0, 8, 8, 0xFF00FF}, {8, 0, 8, 8, 0x00FF00}});
  Handle cells[2] = {};
  ASSERT_TRUE(kit.loadImageCells(path, 2, 2, 1, 8, 8, cells));
  const Handle whole = kit.loadImage(path);
  ASSERT_NE(whole, 0);
  for (bool gathered : {true, false}) {
    SCOPED_TRACE(gathered ? "gathered" : "one by one");
    kit.setBatching(gathered);
    kit.fillRect(0, 0, 640, 480, kGrey);
    kit.drawImage(10, 10, whole, false);
    kit.drawImage(40, 10, whole, true);
    kit.drawRotated(84, 14, 1.0, 0.0, cells[0], false, false);
    kit.drawImage(100, 10, cells[1], false);
    snapshot();
    EXPECT_EQ(at(11, 11), 0xFF00FFu) << "unblended: the key colour shows";
    EXPECT_EQ(at(19, 11), 0x00FF00u);
    EXPECT_EQ(at(41, 11), kGrey) << "blended: keyed out";
    EXPECT_EQ(at(49, 11), 0x00FF00u);
    EXPECT_EQ(at(81, 11), 0xFF00FFu) << "a keyed cell drawn unblended";
    EXPECT_EQ(at(101, 11), 0x00FF00u) << "an opaque cell of the same sheet";
  }
  kit.deleteImage(whole);
  kit.deleteImage(cells[0]);
  kit.deleteImage(cells[1]);
}

// Pictures of different files share a texture: draws alternating between
// them still go as one call, and a filtered, enlarged draw reads at its
// edge its own edge pixels, never its neighbour's.
TEST_P(PremultipliedTest, PicturesOfManyFilesShareATextureAndKeepTheirOwnEdges) {
  const std::string redPath = writeBmp("red.bmp", 8, 8, {{0, 0, 8, 8, 0xFF0000}});
  const std::string bluePath = writeBmp("blue.bmp", 8, 8, {{0, 0, 8, 8, 0x0000FF}});
  const Handle red = kit.loadImage(redPath), blue = kit.loadImage(bluePath);
  ASSERT_NE(red, 0);
  ASSERT_NE(blue, 0);
  kit.fillRect(0, 0, 640, 480, kGrey);
  const uint64_t submitsBefore = kit.drawStats().submits;
  for (int i = 0; i < 4; ++i) {
    kit.drawImage(10 + i * 20, 10, red, true);
    kit.drawImage(10 + i * 20, 30, blue, true);
  }
  kit.setFiltered(true);
  kit.drawStretched(200, 100, 264, 164, red, true);
  kit.drawStretched(300, 100, 364, 164, blue, true);
  kit.setFiltered(false);
  snapshot();
  EXPECT_EQ(kit.drawStats().submits - submitsBefore, 2u) << "one call plain, one filtered";
  EXPECT_EQ(at(11, 11), 0xFF0000u);
  EXPECT_EQ(at(11, 31), 0x0000FFu);
  for (int y : {100, 131, 163})
    for (int x : {200, 232, 263}) {
      EXPECT_EQ(at(x, y), 0xFF0000u) << x << "," << y;
      EXPECT_EQ(at(x + 100, y), 0x0000FFu) << x + 100 << "," << y;
    }
  kit.deleteImage(red);
  kit.deleteImage(blue);
}

}  // namespace sdl_premultiplied_test
}  // namespace qx::test
