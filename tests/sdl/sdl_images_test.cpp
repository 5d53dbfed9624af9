/*
 * Checks how the backend loads pictures: magenta is keyed out when a picture is drawn with
 * transparency, a PNG's own alpha works alongside the key, a sheet is cut into cells row by row,
 * and failed loads hand back 0. It also checks that handle 0 and deleted handles report no size
 * and can still be passed to drawImage.
 */
#include "sdl_fixture.hpp"

namespace qx::test {
namespace sdl_images_test {

constexpr uint32_t kGrey = 0x404040;
constexpr uint32_t kMagenta = 0xFF00FF;

// Magenta is the key because the fixture's SetUp passes 255, 0, 255 to setTransparentColour.
TEST_F(SdlBackendTest, MagentaIsNotDrawnWhenTransparent) {
  // Left half magenta, right half green.
  const std::string path =
      writeBmp("key.bmp", 8, 8, {{0, 0, 4, 8, kMagenta}, {4, 0, 4, 8, 0x00FF00}});
  const Handle h = kit.loadImage(path);
  ASSERT_NE(h, 0);
  kit.fillRect(0, 0, 640, 480, kGrey);
  kit.drawImage(10, 10, h, true);
  kit.drawImage(30, 10, h, false);
  snapshot();
  EXPECT_EQ(at(11, 11), kGrey);       // keyed out
  EXPECT_EQ(at(15, 11), 0x00FF00u);
  EXPECT_EQ(at(31, 11), kMagenta);    // drawn opaque, key ignored
  EXPECT_EQ(at(35, 11), 0x00FF00u);
}

TEST_F(SdlBackendTest, PngKeepsItsAlphaAndIsKeyed) {
  const std::string path = writePng("alpha.png", 12, 4,
                                    {{{0, 0, 4, 4, 0xFF0000}, 0},      // transparent red
                                     {{4, 0, 4, 4, kMagenta}, 255},    // opaque magenta
                                     {{8, 0, 4, 4, 0x0000FF}, 255}});  // opaque blue
  const Handle h = kit.loadImage(path);
  ASSERT_NE(h, 0);
  kit.fillRect(0, 0, 640, 480, kGrey);
  kit.drawImage(0, 0, h, true);
  snapshot();
  // Alpha 0 hides the red quarter even though red is not the key colour.
  EXPECT_EQ(at(1, 1), kGrey);
  EXPECT_EQ(at(5, 1), kGrey);
  EXPECT_EQ(at(9, 1), 0x0000FFu);
}

TEST_F(SdlBackendTest, CellsAreCutRowByRow) {
  // A 3 x 2 grid of 4 x 4 cells, each its own colour; only 5 are asked for.
  const uint32_t colours[6] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFFFFFF};
  std::vector<Cell> cells;
  // Cell i sits at column i % 3 and row i / 3; cell 4, for example, is cyan at (4, 4), so a
  // row-by-row cut must return the colours in this same order.
  for (int i = 0; i < 6; ++i) cells.push_back({(i % 3) * 4, (i / 3) * 4, 4, 4, colours[i]});
  const std::string path = writeBmp("cells.bmp", 12, 8, cells);
  Handle out[5];
  // The arguments after the path are the cell count, then columns, rows, cell width and cell
  // height; out holds exactly the 5 handles asked for.
  ASSERT_TRUE(kit.loadImageCells(path, 5, 3, 2, 4, 4, out));
  for (int i = 0; i < 5; ++i) {
    ASSERT_NE(out[i], 0);
    int w = 0, h = 0;
    ASSERT_TRUE(kit.imageSize(out[i], &w, &h));
    EXPECT_EQ(w, 4);
    EXPECT_EQ(h, 4);
    kit.drawImage(i * 10, 0, out[i], true);
  }
  snapshot();
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(at(i * 10, 0), colours[i]) << "cell " << i;
    EXPECT_EQ(at(i * 10 + 3, 3), colours[i]) << "cell " << i;
  }
}

TEST_F(SdlBackendTest, FailedLoadsGiveNothing) {
  const std::string small = writeBmp("small.bmp", 8, 8, {{0, 0, 8, 8, 0xFF0000}});
  struct Case {
    const char* what;
    std::string path;
    int count, cols, rows, cw, ch;
  } cases[] = {
      {"missing file", dir + "nothing.bmp", 4, 2, 2, 4, 4},
      {"grid wider than the picture", small, 4, 2, 2, 8, 4},
      {"grid taller than the picture", small, 4, 2, 2, 4, 8},
      {"more cells than the grid", small, 5, 2, 2, 4, 4},
      {"zero-size cells", small, 4, 2, 2, 0, 4},
  };
  // With the 8 x 8 picture, 2 columns of width 8 need 16 pixels across, 2 rows of height 8 need 16
  // down, and 5 cells exceed the 2 x 2 = 4 the grid holds.
  for (const Case& c : cases) {
    // Prefilled with 7, so the check below shows that a failed load writes 0 into each of the
    // count slots.
    Handle out[5] = {7, 7, 7, 7, 7};
    EXPECT_FALSE(kit.loadImageCells(c.path, c.count, c.cols, c.rows, c.cw, c.ch, out)) << c.what;
    for (int i = 0; i < c.count; ++i) EXPECT_EQ(out[i], 0) << c.what;
  }
  EXPECT_EQ(kit.loadImage(dir + "nothing.bmp"), 0);
  const std::string garbage = dir + "garbage.bmp";
  SDL_RWops* f = SDL_RWFromFile(garbage.c_str(), "wb");
  // Twelve bytes that open like a BMP but hold no image; loading them must still give handle 0.
  SDL_RWwrite(f, "BMnot really", 1, 12);
  SDL_RWclose(f);
  EXPECT_EQ(kit.loadImage(garbage), 0);
  // Handle 0 and deleted handles draw nothing and have no size.
  int w = -1, h = -1;
  EXPECT_FALSE(kit.imageSize(0, &w, &h));
  const Handle img = kit.loadImage(small);
  kit.deleteImage(img);
  EXPECT_FALSE(kit.imageSize(img, &w, &h));
  // These two draws carry no expectation; the test only needs them to return.
  kit.drawImage(0, 0, img, true);
  kit.drawImage(0, 0, 0, true);
}

}  // namespace sdl_images_test
}  // namespace qx::test
