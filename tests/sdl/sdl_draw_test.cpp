/*
 * Draws through the SDL backend on the dummy drivers, then reads the current target back with
 * snapshot() and checks colours at chosen pixels. A 40 x 20 picture in four coloured quadrants
 * makes orientation visible: each colour shows where that corner of the picture landed after
 * quads, rotations, mirroring and stretching. Other tests cover blend modes, brightness, clipping,
 * surfaces as draw targets, graphics-mode restarts, scaled full screen and the cases where saveBmp
 * refuses a file. Most tests fill the target grey first, so a pixel that is still grey was left
 * untouched.
 */
#include <cmath>

#include "sdl_fixture.hpp"

namespace qx::test {
namespace sdl_draw_test {

// 0x64 is 100 in each channel, the base for the blend values worked out below.
constexpr uint32_t kGrey = 0x646464;
constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;
// A quarter turn in radians, as drawRotated takes its angle.
constexpr double kQuarterTurn = 3.14159265358979323846 / 2;

// On the dummy video driver the backend's renderer reports itself as SDL's software renderer, the
// renderer the pixel values in this file are checked against.
TEST_F(SdlBackendTest, DummyDriverUsesTheSoftwareRenderer) {
  EXPECT_STREQ(kit.rendererName(), "software");
}

// 40 x 20 picture in four coloured quadrants.
class QuadTest : public SdlBackendTest {
 protected:
  // Loads the quadrant picture only after the base SetUp has started the backend in 640 x 480; a
  // fatal assert in SetUp keeps the test body from running with handle 0.
  void SetUp() override {
    SdlBackendTest::SetUp();
    // Red is top-left, green top-right, blue bottom-left and white bottom-right, each 20 x 10.
    image = kit.loadImage(writeBmp("quad.bmp", 40, 20,
                                   {{0, 0, 20, 10, kRed},
                                    {20, 0, 20, 10, kGreen},
                                    {0, 10, 20, 10, kBlue},
                                    {20, 10, 20, 10, kWhite}}));
    ASSERT_NE(image, 0);
    kit.fillRect(0, 0, 640, 480, kGrey);
  }
  Handle image = 0;
};

TEST_F(QuadTest, QuarterTurnedQuadLandsUpright) {
  // As the upright present maps the canvas: top-left to (L, H), top-right to
  // (L, 0), bottom-right to (R, 0), bottom-left to (R, H).
  kit.drawQuad(100, 40, 100, 0, 120, 0, 120, 40, image, false);
  snapshot();
  // Each probe sits a couple of pixels inside one corner: (102, 35) is beside the picture's
  // top-left at (100, 40), so it must be red; green sits by (100, 0), blue by (120, 40) and white
  // by (120, 0).
  EXPECT_EQ(at(102, 35), kRed);
  EXPECT_EQ(at(102, 5), kGreen);
  EXPECT_EQ(at(117, 35), kBlue);
  EXPECT_EQ(at(117, 5), kWhite);
  // Pixels just outside either side of the 100..119 column must stay grey.
  EXPECT_EQ(at(98, 20), kGrey);
  EXPECT_EQ(at(121, 20), kGrey);
  // Drawn as two triangles: no pixel of the rectangle is left out.
  for (int y = 0; y < 40; ++y)
    for (int x = 100; x < 120; ++x) ASSERT_NE(at(x, y), kGrey) << x << "," << y;
}

TEST_F(QuadTest, ScaledUprightQuadKeepsItsOrientation) {
  // The 4:3 canvas into a narrower upright column, as at 640 x 480.
  kit.drawQuad(200, 120, 200, 0, 290, 0, 290, 120, image, false);
  snapshot();
  // The picture's 40 columns stretch over 120 rows and its 20 rows over 90 columns, two different
  // scales, yet each colour must stay at the same corner as in the unscaled quad.
  EXPECT_EQ(at(205, 110), kRed);
  EXPECT_EQ(at(205, 10), kGreen);
  EXPECT_EQ(at(285, 110), kBlue);
  EXPECT_EQ(at(285, 10), kWhite);
}

TEST_F(QuadTest, QuadCornersFollowTheirOrder) {
  struct Case {
    const char* what;
    double xs[4], ys[4];
    // Expected colour near the top-left and bottom-right of the box
    // (200..240, 100..120).
    uint32_t topLeft, bottomRight;
  } cases[] = {
      {"identity", {200, 240, 240, 200}, {100, 100, 120, 120}, kRed, kWhite},
      {"mirrored", {240, 200, 200, 240}, {100, 100, 120, 120}, kGreen, kBlue},
      {"upside down", {200, 240, 240, 200}, {120, 120, 100, 100}, kBlue, kGreen},
      {"half turn", {240, 200, 200, 240}, {120, 120, 100, 100}, kWhite, kRed},
  };
  for (const Case& c : cases) {
    // The refill keeps the previous case's quad from passing this case's probes.
    kit.fillRect(0, 0, 640, 480, kGrey);
    kit.drawQuad(c.xs[0], c.ys[0], c.xs[1], c.ys[1], c.xs[2], c.ys[2], c.xs[3], c.ys[3], image,
                 false);
    snapshot();
    // In the mirrored case the picture's top-left is given as (240, 100), so the box's top-left
    // probe (202, 102) shows the picture's top-right, green; the half turn swaps both axes, giving
    // white there and red at (237, 117).
    EXPECT_EQ(at(202, 102), c.topLeft) << c.what;
    EXPECT_EQ(at(237, 117), c.bottomRight) << c.what;
  }
}

TEST_F(QuadTest, DiamondQuadCoversOnlyTheDiamond) {
  kit.drawQuad(300, 280, 320, 300, 300, 320, 280, 300, image, false);
  snapshot();
  EXPECT_NE(at(300, 300), kGrey);
  EXPECT_EQ(at(300, 284), kRed);    // near the top-left corner of the picture
  EXPECT_EQ(at(316, 300), kGreen);  // near the top-right corner
  EXPECT_EQ(at(284, 300), kBlue);   // near the bottom-left corner
  // (283, 283) and (317, 317) lie inside the 280..320 bounding box, but their |dx| + |dy| from the
  // centre is 34, past the diamond's 20, so they must stay grey.
  EXPECT_EQ(at(283, 283), kGrey);
  EXPECT_EQ(at(317, 317), kGrey);
}

TEST_F(QuadTest, RotatedDrawTurnsClockwiseAboutTheCentre) {
  struct Case {
    const char* what;
    double scale, angle;
    bool flip;
    int x, y;
    uint32_t want;
  } cases[] = {
      {"unturned top-left", 1.0, 0.0, false, 82, 92, kRed},
      {"unturned bottom-right", 1.0, 0.0, false, 117, 107, kWhite},
      // A quarter turn clockwise brings the top-left quadrant to the
      // top-right of the turned picture.
      {"quarter turn", 1.0, kQuarterTurn, false, 107, 82, kRed},
      {"quarter turn", 1.0, kQuarterTurn, false, 92, 82, kBlue},
      {"quarter turn", 1.0, kQuarterTurn, false, 107, 117, kGreen},
      {"mirrored", 1.0, 0.0, true, 82, 92, kGreen},
      {"doubled", 2.0, 0.0, false, 62, 82, kRed},
      {"doubled", 2.0, 0.0, false, 137, 117, kWhite},
  };
  for (const Case& c : cases) {
    kit.fillRect(0, 0, 640, 480, kGrey);
    // Centred on (100, 100), the 40 x 20 picture spans x 80..119 and y 90..109; a quarter turn
    // makes it 20 x 40 over x 90..109 and y 80..119; doubling makes it 80 x 40 over x 60..139 and
    // y 80..119; the flip swaps left and right, so green shows at the top-left.
    kit.drawRotated(100, 100, c.scale, c.angle, image, false, c.flip);
    snapshot();
    EXPECT_EQ(at(c.x, c.y), c.want) << c.what << " at " << c.x << "," << c.y;
  }
}

TEST_F(QuadTest, StretchedAndPlainDraws) {
  kit.drawStretched(300, 300, 380, 340, image, false);  // doubled
  kit.drawStretched(440, 300, 400, 320, image, false);  // reversed x mirrors
  kit.drawImage(10.9, 10.9, image, false);              // truncated to (10, 10)
  snapshot();
  // The doubled draw covers x 300..379 and y 300..339, so (381, 320) is grey. The reversed draw
  // spans 400..439 at natural size with left and right swapped. The plain draw at (10, 10) covers
  // 10..49 by 10..29, checked on both sides of its edges.
  EXPECT_EQ(at(302, 302), kRed);
  EXPECT_EQ(at(377, 337), kWhite);
  EXPECT_EQ(at(381, 320), kGrey);
  EXPECT_EQ(at(402, 302), kGreen);
  EXPECT_EQ(at(437, 317), kBlue);
  EXPECT_EQ(at(10, 10), kRed);
  EXPECT_EQ(at(9, 10), kGrey);
  EXPECT_EQ(at(49, 29), kWhite);
  EXPECT_EQ(at(50, 29), kGrey);
}

TEST_F(SdlBackendTest, FillsBlendAsAsked) {
  struct Case {
    const char* what;
    Blend mode;
    int level;
    uint32_t colour, want;
  } cases[] = {
      {"opaque", Blend::None, 0, 0x123456, 0x123456},
      {"half alpha", Blend::Alpha, 128, kRed, 0xB23232},
      {"full alpha black fade", Blend::Alpha, 255, 0x000000, 0x000000},
      {"zero alpha", Blend::Alpha, 0, kRed, kGrey},
      {"add", Blend::Add, 255, 0x320000, 0x966464},
      {"add at half level", Blend::Add, 128, 0x640000, 0x966464},
      {"add saturates", Blend::Add, 255, 0xC80000, 0xFF6464},
  };
  // Worked over grey 100: half alpha of red gives about 255*128/255 + 100*127/255 = 178 (0xB2) in
  // red and 100*127/255 = 50 (0x32) elsewhere; add at full level gives 0x32 + 0x64 = 0x96; at
  // level 128 the 0x64 source is halved to about 0x32 first; 0xC8 + 0x64 passes 255 and clamps to
  // 0xFF.
  for (const Case& c : cases) {
    // The blend mode persists between calls, so without this reset the previous case's mode would
    // blend the grey background fill.
    kit.setBlend(Blend::None, 0);
    kit.fillRect(0, 0, 640, 480, kGrey);
    kit.setBlend(c.mode, c.level);
    kit.fillRect(10, 10, 20, 20, c.colour);
    kit.setBlend(Blend::None, 0);
    snapshot();
    EXPECT_TRUE(near(at(15, 15), c.want)) << c.what << ": " << std::hex << at(15, 15);
    EXPECT_EQ(at(20, 20), kGrey) << c.what << ": fill is exclusive of x2, y2";
  }
}

TEST_F(SdlBackendTest, ImagesBlendAndTakeBrightness) {
  const Handle white = kit.loadImage(writeBmp("white.bmp", 8, 8, {{0, 0, 8, 8, kWhite}}));
  ASSERT_NE(white, 0);
  kit.fillRect(0, 0, 640, 480, kGrey);
  kit.setBlend(Blend::Alpha, 128);
  kit.drawImage(0, 0, white, true);
  kit.setBlend(Blend::Add, 128);
  kit.drawImage(20, 0, white, true);
  kit.setBlend(Blend::None, 0);
  // Blending is back at None here, so the last two draws test brightness alone.
  kit.setBrightness(128, 64, 255);
  kit.drawImage(40, 0, white, true);
  kit.drawQuad(60, 0, 68, 0, 68, 8, 60, 8, white, true);
  kit.setBrightness(255, 255, 255);
  snapshot();
  // White over grey 100: alpha 128 gives about 128 + 50 = 178 (0xB2), and add at level 128 gives
  // about 128 + 100 = 228 (0xE4). Brightness 128, 64, 255 scales white to 0x80, 0x40, 0xFF for
  // drawImage and drawQuad alike.
  EXPECT_TRUE(near(at(4, 4), 0xB2B2B2)) << std::hex << at(4, 4);
  EXPECT_TRUE(near(at(24, 4), 0xE4E4E4)) << std::hex << at(24, 4);
  EXPECT_TRUE(near(at(44, 4), 0x8040FF)) << std::hex << at(44, 4);
  EXPECT_TRUE(near(at(64, 4), 0x8040FF)) << std::hex << at(64, 4);
}

TEST_F(SdlBackendTest, ClipLimitsDrawingUntilTheTargetChanges) {
  kit.fillRect(0, 0, 640, 480, kGrey);
  // Clip corners are exclusive like fillRect's: x and y 10..19 are drawn, which the probes at (19,
  // 19) and (20, 20) check.
  kit.setClip(10, 10, 20, 20);
  kit.fillRect(0, 0, 640, 480, kRed);
  kit.setClip(30, 30, 30, 40);  // empty: nothing is drawn
  kit.fillRect(0, 0, 640, 480, kBlue);
  snapshot();
  EXPECT_EQ(at(10, 10), kRed);
  EXPECT_EQ(at(19, 19), kRed);
  EXPECT_EQ(at(20, 20), kGrey);
  EXPECT_EQ(at(9, 15), kGrey);
  // Selecting a target opens the clip again.
  kit.setDrawTarget(kBackBuffer);
  kit.fillRect(100, 100, 110, 110, kGreen);
  snapshot();
  // The clip in force was empty, so green showing here proves that selecting the target reset it.
  EXPECT_EQ(at(105, 105), kGreen);
}

TEST_F(SdlBackendTest, SurfacesAreOpaqueTargets) {
  const Handle s = kit.createSurface(32, 16);
  ASSERT_NE(s, 0);
  int w = 0, h = 0;
  ASSERT_TRUE(kit.imageSize(s, &w, &h));
  EXPECT_EQ(w, 32);
  EXPECT_EQ(h, 16);
  kit.fillRect(0, 0, 640, 480, kGrey);
  kit.setDrawTarget(s);
  kit.fillRect(0, 0, 16, 16, kRed);
  // snapshot saves the current target, so with the surface selected it reads the surface's 32 x 16
  // pixels, not the screen.
  snapshot(32, 16);
  EXPECT_EQ(at(0, 0), kRed);
  EXPECT_EQ(at(20, 0), 0x000000u);  // new surfaces start black
  kit.setDrawTarget(kBackBuffer);
  // Even with transparency on, the surface covers all of its 32 x 16 area: its black half reaches
  // (120, 100), while (140, 100), beyond it, stays grey.
  kit.drawImage(100, 100, s, true);
  snapshot();
  EXPECT_EQ(at(100, 100), kRed);
  EXPECT_EQ(at(120, 100), 0x000000u);
  EXPECT_EQ(at(140, 100), kGrey);
  // The back buffer is the current target here, so it is the one cleared to black.
  kit.clearTarget();
  snapshot();
  EXPECT_EQ(at(140, 100), 0x000000u);
  // Deleting the surface being drawn to falls back to the back buffer.
  kit.setDrawTarget(s);
  kit.deleteImage(s);
  kit.fillRect(0, 0, 10, 10, kBlue);
  snapshot();
  EXPECT_EQ(at(5, 5), kBlue);
}

TEST_F(SdlBackendTest, GraphicsRestartRebuildsTheBackBuffer) {
  // The picture is loaded once, before either mode change, so red at (1001, 701) shows that
  // pictures outlive a graphics restart.
  const Handle kept = kit.loadImage(writeBmp("kept.bmp", 4, 4, {{0, 0, 4, 4, kRed}}));
  for (const bool windowed : {false, true}) {
    kit.setWindowMode(windowed);
    ASSERT_TRUE(kit.setGraphicsMode(1024, 768, 32, 60));
    kit.fillRect(0, 0, 1024, 768, kGrey);
    kit.drawImage(1000, 700, kept, true);
    kit.swapBuffers();
    EXPECT_EQ(kit.processMessages(), 0);
    snapshot(1024, 768);
    // (1020, 760) lies past the 4 x 4 picture at 1000..1003 but inside 1024 x 768, so grey there
    // shows the fill reached the far corner of the new buffer.
    EXPECT_EQ(at(1020, 760), kGrey);
    EXPECT_EQ(at(1001, 701), kRed);
    ASSERT_TRUE(kit.setGraphicsMode(640, 480, 32, 60));
    snapshot();
    EXPECT_EQ(at(0, 0), 0x000000u) << "a new back buffer starts black";
  }
}

TEST_F(SdlBackendTest, ScaledFullScreenStillSavesTheModesPixels) {
  // The dummy desktop is 1024 x 768, so a 640 x 480 full screen is drawn
  // scaled by 1.6.
  kit.setWindowMode(false);
  ASSERT_TRUE(kit.setGraphicsMode(640, 480, 32, 60));
  kit.processMessages();
  SDL_Window* window = nullptr;
  // SDL_GetWindowFromID gives null for an ID with no window, so the loop stops at the first window
  // it finds among IDs 1 to 999.
  for (Uint32 id = 1; id < 1000 && !window; ++id) window = SDL_GetWindowFromID(id);
  ASSERT_NE(window, nullptr);
  int outW = 0, outH = 0;
  // The renderer's output is the desktop's 1024 x 768, not the 640 x 480 mode, which is what makes
  // this a scaled draw.
  SDL_GetRendererOutputSize(SDL_GetRenderer(window), &outW, &outH);
  EXPECT_EQ(outW, 1024);
  EXPECT_EQ(outH, 768);
  kit.fillRect(0, 0, 640, 480, kGrey);
  kit.fillRect(100, 100, 200, 150, kRed);
  kit.setClip(300, 300, 310, 310);
  kit.fillRect(0, 0, 640, 480, kBlue);
  snapshot();
  EXPECT_EQ(snapW, 640);
  EXPECT_EQ(snapH, 480);
  // Probes sit one or two pixels inside and outside each edge: red covers 100..199 by 100..149 and
  // the clip covers 300..309, so the readback must map scaled output back onto the mode's own
  // pixels.
  EXPECT_EQ(at(101, 101), kRed);
  EXPECT_EQ(at(198, 148), kRed);
  EXPECT_EQ(at(98, 98), kGrey);
  EXPECT_EQ(at(201, 151), kGrey);
  EXPECT_EQ(at(301, 301), kBlue);
  EXPECT_EQ(at(308, 308), kBlue);
  EXPECT_EQ(at(311, 305), kGrey);
  EXPECT_EQ(at(639, 479), kGrey);
}

TEST_F(SdlBackendTest, SaveBmpWritesTheRectangleWhole) {
  kit.fillRect(0, 0, 640, 480, kGrey);
  // A one-pixel red mark at (50, 60), the saved rectangle's top-left, which becomes the first
  // pixel of the loaded file.
  kit.fillRect(50, 60, 51, 61, kRed);
  const std::string path = dir + "part.bmp";
  std::remove(path.c_str());
  ASSERT_TRUE(kit.saveBmp(50, 60, 70, 90, path));
  // A second shot under the same name is refused; the first stays as it was.
  kit.fillRect(50, 60, 51, 61, kBlue);
  EXPECT_FALSE(kit.saveBmp(50, 60, 70, 90, path));
  // The file is read after the blue mark, so finding red shows that the refused second save left
  // the first file unchanged.
  SDL_Surface* s = SDL_LoadBMP(path.c_str());
  ASSERT_NE(s, nullptr);
  // Corners (50, 60) and (70, 90) give 70 - 50 = 20 by 90 - 60 = 30.
  EXPECT_EQ(s->w, 20);
  EXPECT_EQ(s->h, 30);
  EXPECT_EQ(s->format->BitsPerPixel, 24);
  Uint8 r, g, b;
  SDL_GetRGB(*static_cast<Uint32*>(s->pixels) & 0xFFFFFF, s->format, &r, &g, &b);
  EXPECT_EQ(r, 255);
  EXPECT_EQ(g, 0);
  SDL_FreeSurface(s);
  EXPECT_FALSE(kit.saveBmp(10, 10, 10, 20, dir + "empty.bmp"));
  const std::string nowhere = dir + "no_such_folder/shot.bmp";
  EXPECT_FALSE(kit.saveBmp(0, 0, 10, 10, nowhere));
  // As well as refusing a path in a missing folder, the save must leave no file named with .tmp
  // added to it.
  EXPECT_EQ(SDL_RWFromFile((nowhere + ".tmp").c_str(), "rb"), nullptr);
}

}  // namespace sdl_draw_test
}  // namespace qx::test
