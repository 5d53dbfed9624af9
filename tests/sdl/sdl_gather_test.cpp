// Sheets as shared pages, trimmed and opaque cells, gathered draws and the
// transparent offscreen image: each must leave the pixels a plain draw of
// the same calls would leave.
#include "sdl_fixture.hpp"

namespace qx::test {
namespace sdl_gather_test {

constexpr uint32_t kGrey = 0x646464, kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kMagenta = 0xFF00FF;

// Runs each case with draws sent one by one and with draws gathered.
class GatherTest : public SdlBackendTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    SdlBackendTest::SetUp();
    kit.setBatching(GetParam());
    kit.fillRect(0, 0, 640, 480, kGrey);
  }
};

INSTANTIATE_TEST_SUITE_P(OneByOneAndGathered, GatherTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "gathered" : "one_by_one"; });

// A 3 x 2 sheet of 16 x 16 cells: solid colours, one with a keyed border,
// one wholly keyed.
class SheetTest : public GatherTest {
 protected:
  void SetUp() override {
    GatherTest::SetUp();
    const std::string path = writeBmp("sheet.bmp", 48, 32,
                                      {{0, 0, 16, 16, kRed},
                                       {16, 0, 16, 16, kGreen},
                                       {32, 0, 16, 16, kMagenta},
                                       {34, 4, 8, 6, kBlue},
                                       {0, 16, 16, 16, kWhite},
                                       {16, 16, 16, 16, kMagenta},
                                       {32, 16, 16, 16, kBlack}});
    ASSERT_TRUE(kit.loadImageCells(path, 6, 3, 2, 16, 16, cells));
  }
  Handle cells[6] = {};
};

TEST_P(SheetTest, EveryCellDrawsItsOwnPixelsOnly) {
  for (int i = 0; i < 6; ++i) kit.drawImage(20 + i * 20, 20, cells[i], true);
  snapshot();
  const uint32_t solid[6] = {kRed, kGreen, 0, kWhite, 0, kBlack};
  for (int i : {0, 1, 3, 5}) {
    const int x = 20 + i * 20;
    EXPECT_EQ(at(x, 20), solid[i]) << "cell " << i;
    EXPECT_EQ(at(x + 15, 35), solid[i]) << "cell " << i;
    EXPECT_EQ(at(x + 16, 20), kGrey) << "cell " << i << " stays in its 16 pixels";
    EXPECT_EQ(at(x, 36), kGrey) << "cell " << i << " stays in its 16 rows";
  }
  // The keyed border around the blue box is not drawn, nor its neighbours.
  EXPECT_EQ(at(60 + 2, 20 + 4), kBlue);
  EXPECT_EQ(at(60 + 9, 20 + 9), kBlue);
  EXPECT_EQ(at(60 + 1, 20 + 4), kGrey);
  EXPECT_EQ(at(60 + 10, 20 + 9), kGrey);
  EXPECT_EQ(at(60 + 2, 20 + 10), kGrey);
  // The wholly keyed cell leaves everything as it was.
  for (int y = 20; y < 36; ++y)
    for (int x = 100; x < 116; ++x) ASSERT_EQ(at(x, y), kGrey) << x << "," << y;
}

TEST_P(SheetTest, TrimmedCellsLandWhereTheWholeCellWould) {
  struct Case {
    const char* what;
    double scale;
    bool flip;
    int blueX, blueY;    // a pixel inside the blue box
    int clearX, clearY;  // a keyed pixel beside it
  } cases[] = {
      // Cell 2's box is x 2..9, y 4..9 of 16; centred at (200, 100) the
      // cell spans 192..207 and 92..107.
      {"centred", 1.0, false, 192 + 2, 92 + 4, 192 + 1, 92 + 4},
      {"mirrored", 1.0, true, 192 + 13, 92 + 4, 192 + 3, 92 + 4},
      {"doubled", 2.0, false, 184 + 5, 84 + 9, 184 + 3, 84 + 9},
  };
  for (const Case& c : cases) {
    kit.fillRect(0, 0, 640, 480, kGrey);
    kit.drawRotated(200, 100, c.scale, 0.0, cells[2], true, c.flip);
    snapshot();
    EXPECT_EQ(at(c.blueX, c.blueY), kBlue) << c.what;
    EXPECT_EQ(at(c.clearX, c.clearY), kGrey) << c.what;
  }
}

TEST_P(SheetTest, UnblendedDrawOfAKeyedCellStillCoversTheWholeCell) {
  // Without transparency the cell is copied whole, keyed pixels included.
  kit.drawImage(300, 300, cells[2], false);
  snapshot();
  EXPECT_EQ(at(300, 300), kMagenta);
  EXPECT_EQ(at(302, 304), kBlue);
}

TEST_P(GatherTest, MixedBlendsKeepTheirOrder) {
  const Handle white = kit.loadImage(writeBmp("white.bmp", 8, 8, {{0, 0, 8, 8, kWhite}}));
  const Handle red = kit.loadImage(writeBmp("red.bmp", 8, 8, {{0, 0, 8, 8, kRed}}));
  ASSERT_NE(white, 0);
  ASSERT_NE(red, 0);
  // Each case draws the same two pictures over one spot in its own order
  // and modes; only the right order gives the wanted colour.
  struct Step {
    Handle image;
    Blend mode;
    int level;
    int bright;
  };
  struct Case {
    const char* what;
    Step first, second, third;
    uint32_t want;
  } cases[] = {
      {"copy, add, copy", {white, Blend::None, 0, 255}, {red, Blend::Add, 255, 255},
       {red, Blend::None, 0, 255}, kRed},
      {"copy, copy, add", {white, Blend::None, 0, 255}, {red, Blend::None, 0, 255},
       {white, Blend::Add, 128, 255}, 0xFF8080},
      {"copy, half alpha, dimmed copy", {red, Blend::None, 0, 255},
       {white, Blend::Alpha, 128, 255}, {white, Blend::None, 0, 64}, 0x404040},
      {"dimmed copy, half alpha, add", {white, Blend::None, 0, 64},
       {red, Blend::Alpha, 128, 255}, {white, Blend::Add, 64, 255}, 0xE06060},
  };
  for (const Case& c : cases) {
    kit.setBlend(Blend::None, 0);
    kit.fillRect(0, 0, 640, 480, kGrey);
    for (const Step& s : {c.first, c.second, c.third}) {
      kit.setBlend(s.mode, s.level);
      kit.setBrightness(s.bright, s.bright, s.bright);
      kit.drawImage(10, 10, s.image, true);
    }
    kit.setBlend(Blend::None, 0);
    kit.setBrightness(255, 255, 255);
    snapshot();
    EXPECT_TRUE(near(at(13, 13), c.want, 3)) << c.what << ": " << std::hex << at(13, 13);
  }
}

TEST_P(GatherTest, DrawsFromOneSheetInterleavedWithFillsKeepTheirOrder) {
  Handle cells[2] = {};
  ASSERT_TRUE(kit.loadImageCells(
      writeBmp("pair.bmp", 16, 8, {{0, 0, 8, 8, kRed}, {8, 0, 8, 8, kGreen}}), 2, 2, 1, 8, 8,
      cells));
  kit.drawImage(10, 10, cells[0], true);
  kit.fillRect(12, 12, 14, 14, kBlue);  // over the red cell
  kit.drawImage(20, 10, cells[1], true);
  kit.drawImage(22, 10, cells[0], true);  // over the green one
  snapshot();
  EXPECT_EQ(at(10, 10), kRed);
  EXPECT_EQ(at(12, 12), kBlue);
  EXPECT_EQ(at(20, 10), kGreen);
  EXPECT_EQ(at(23, 10), kRed);
}

TEST_P(GatherTest, DeletingAPictureSendsWhatWasDrawnWithIt) {
  const Handle red = kit.loadImage(writeBmp("red.bmp", 8, 8, {{0, 0, 8, 8, kRed}}));
  kit.drawImage(10, 10, red, true);
  kit.deleteImage(red);
  snapshot();
  EXPECT_EQ(at(12, 12), kRed);
}

TEST_P(GatherTest, AWholeTargetFillHonoursAClip) {
  kit.setClip(100, 100, 110, 110);
  kit.fillRect(0, 0, 640, 480, kRed);
  kit.setClip(0, 0, 640, 480);
  snapshot();
  EXPECT_EQ(at(105, 105), kRed);
  EXPECT_EQ(at(99, 105), kGrey);
  EXPECT_EQ(at(0, 0), kGrey);
}

// The shadow passes' way of working: silhouettes in a transparent image,
// laid over the screen at half strength.
class OffscreenTest : public GatherTest {
 protected:
  void SetUp() override {
    GatherTest::SetUp();
    white = kit.loadImage(writeBmp("white.bmp", 20, 20, {{0, 0, 20, 20, kWhite}}));
    image = kit.createSurface(640, 480);
    ASSERT_NE(white, 0);
    ASSERT_NE(image, 0);
  }
  void silhouettes(const std::vector<std::pair<int, int>>& at, int level = 255) {
    kit.setDrawTarget(image);
    kit.clearTargetTransparent();
    kit.setBrightness(0, 0, 0);
    kit.setBlend(Blend::Alpha, level);
    for (const auto& [x, y] : at) kit.drawImage(x, y, white, true);
    kit.setBrightness(255, 255, 255);
    kit.setDrawTarget(kBackBuffer);
    kit.setBlend(Blend::Alpha, 128);
    kit.drawImage(0, 0, image, true);
    kit.setBlend(Blend::None, 0);
  }
  Handle white = 0, image = 0;
};

TEST_P(OffscreenTest, OverlappingSilhouettesDarkenOnce) {
  kit.fillRect(0, 0, 640, 480, kWhite);
  silhouettes({{10, 10}, {20, 20}});
  snapshot();
  const uint32_t once = at(12, 12);
  EXPECT_TRUE(near(once, 0x7F7F7F, 2)) << std::hex << once;
  EXPECT_EQ(at(25, 25), once) << "the overlap is no darker";
  EXPECT_EQ(at(35, 35), once);
  EXPECT_EQ(at(35, 12), kWhite);
  EXPECT_EQ(at(200, 200), kWhite);
}

TEST_P(OffscreenTest, ThePassBeforeLeavesNoTrace) {
  kit.fillRect(0, 0, 640, 480, kWhite);
  silhouettes({{10, 10}, {300, 400}});
  kit.fillRect(0, 0, 640, 480, kWhite);
  silhouettes({{100, 100}});
  snapshot();
  EXPECT_EQ(at(15, 15), kWhite);
  EXPECT_EQ(at(305, 405), kWhite);
  EXPECT_TRUE(near(at(105, 105), 0x7F7F7F, 2)) << std::hex << at(105, 105);
  // An empty pass leaves the screen alone.
  kit.fillRect(0, 0, 640, 480, kWhite);
  silhouettes({});
  snapshot();
  EXPECT_EQ(at(105, 105), kWhite);
}

TEST_P(OffscreenTest, AFainterSilhouetteStaysFainter) {
  kit.fillRect(0, 0, 640, 480, kWhite);
  silhouettes({{10, 10}}, 128);
  snapshot();
  // Half of half strength.
  EXPECT_TRUE(near(at(15, 15), 0xBFBFBF, 3)) << std::hex << at(15, 15);
}

INSTANTIATE_TEST_SUITE_P(OneByOneAndGathered, SheetTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "gathered" : "one_by_one"; });
INSTANTIATE_TEST_SUITE_P(OneByOneAndGathered, OffscreenTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "gathered" : "one_by_one"; });

}  // namespace sdl_gather_test
}  // namespace qx::test
