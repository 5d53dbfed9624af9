// Where the canvas lands, when frames are shown, screenshots and the shake.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/random.hpp"
#include "game_fixture.hpp"
#include "shell/presentation.hpp"
#include "world/shake.hpp"

namespace qx::testing {
namespace {

// One row of expected placements for a resolution and aspect pair. In every upright rectangle the
// picture is centred across the width. For example, at resolution 1 and aspect 0 the picture is
// 576 wide, so it starts at (1024 - 576) / 2 = 224. The side rectangle's right edge is the width
// minus its left edge, as in 640 - 53 = 587.
struct Geometry {
  int resolution, aspect;
  UprightRect upright;
  SideRect side;
};

// Truncating divisions: -320 / 6 is -53, -512 / 6 is -85.
constexpr Geometry kGeometry[] = {
    {0, 0, {140, 500, 480}, {0, 640, 480}},
    {0, 1, {170, 470, 480}, {53, 587, 480}},
    {0, 2, {185, 455, 480}, {80, 560, 480}},
    {1, 0, {224, 800, 768}, {0, 1024, 768}},
    {1, 1, {272, 752, 768}, {85, 939, 768}},
    {1, 2, {296, 728, 768}, {128, 896, 768}},
};

// Checks all six rows, and the trace names the resolution and aspect of any row that fails.
TEST(PresentationGeometry, CanvasLandsWhereEachModeResolutionAndAspectPutIt) {
  for (const Geometry& g : kGeometry) {
    SCOPED_TRACE(::testing::Message() << "resolution " << g.resolution << " aspect " << g.aspect);
    const UprightRect u = uprightRect(g.resolution, g.aspect);
    EXPECT_EQ(u.left, g.upright.left);
    EXPECT_EQ(u.right, g.upright.right);
    EXPECT_EQ(u.height, g.upright.height);
    const SideRect s = sideRect(g.resolution, g.aspect);
    EXPECT_EQ(s.left, g.side.left);
    EXPECT_EQ(s.right, g.side.right);
    EXPECT_EQ(s.height, g.side.height);
  }
}

// Turns on draw recording, so each present leaves its draw calls in lastFrameDraws. It then makes
// 640 by 480 canvases that the tests can replace.
class PresentTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    kit.recordDraws = true;
    createCanvases(640, 480);
  }
};

// Goes through all twelve combinations of mode, resolution and aspect. Only side mode at
// resolution 0 and aspect 0 draws to the back buffer. Every other combination draws into the game
// canvas and sets drawingToCanvas.
TEST_F(PresentTest, OnlySideAt640By480In4By3DrawsStraightToTheScreen) {
  for (int screenMode : {0, 1})
    for (int resolution : {0, 1})
      for (int aspect : {0, 1, 2}) {
        gOptions.screenMode = screenMode;
        gOptions.resolution = resolution;
        gOptions.aspect = aspect;
        chooseDrawTarget();
        const bool straight = screenMode == 0 && resolution == 0 && aspect == 0;
        EXPECT_EQ(gGame.drawingToCanvas, !straight)
            << screenMode << " " << resolution << " " << aspect;
        EXPECT_EQ(kit.drawTarget, straight ? kBackBuffer : gPresent.gameCanvas);
      }
}

// In upright mode at resolution 0, the presented quad draws the game canvas onto the back buffer.
// After one present, the panel alpha has gone from its starting value to 8.
TEST_F(PresentTest, VerticalPresentTurnsTheCanvasBetweenThePanels) {
  gOptions.screenMode = 1;
  gOptions.resolution = 0;
  chooseDrawTarget();
  ASSERT_TRUE(presentFrame());
  const std::vector<DrawCall>& d = kit.lastFrameDraws;
  auto quad = std::find_if(d.begin(), d.end(), [](const DrawCall& c) { return c.kind == DrawCall::Quad; });
  ASSERT_NE(quad, d.end());
  EXPECT_EQ(quad->image, gPresent.gameCanvas);
  EXPECT_EQ(quad->target, kBackBuffer);
  EXPECT_FLOAT_EQ(quad->x, 140);  // the canvas's top-left corner to (L, H)
  EXPECT_FLOAT_EQ(quad->y, 480);
  EXPECT_EQ(gGame.sidePanelAlpha, 8) << "the panels fade in by 8 a frame";
}

// A backend that keeps its back buffer gets the side panels drawn once and
// shows only the picture between them, until something may have cost the
// screen its pixels or the panels fade again.
TEST_F(PresentTest, KeptBackBufferHasThePanelsDrawnOnceAndAgainAfterALossOrAFade) {
  // Upright mode at 1024 by 768 with aspect 0, whose upright rectangle in kGeometry runs from 224
  // to 800. Those two numbers are the edges of a partial show.
  gOptions.screenMode = 1;
  gOptions.resolution = 1;
  gOptions.aspect = 0;
  createCanvases(1024, 768);
  gImages.sidePanel = kit.createSurface(320, 384);
  // The panels start fully faded in, so only a loss or a lower alpha should bring them back.
  gGame.sidePanelAlpha = 255;
  kit.keepBackBuffer = true;
  // Each step changes the state before one present and gives what that present should do: whether
  // four panel draws reach the back buffer, and whether the show covers the whole screen or only
  // the picture.
  struct Step {
    const char* what;
    void (*before)(HeadlessPlatform&);
    bool panelsDrawn;
    bool wholeShown;  // else the picture's rectangle alone
  } steps[] = {
      {"first frame", [](HeadlessPlatform&) {}, true, true},
      {"next frame", [](HeadlessPlatform&) {}, false, false},
      {"and the next", [](HeadlessPlatform&) {}, false, false},
      {"after a loss", [](HeadlessPlatform& k) { ++k.losses; }, true, true},
      {"after it", [](HeadlessPlatform&) {}, false, false},
      {"fading in", [](HeadlessPlatform&) { gGame.sidePanelAlpha = 200; }, true, true},
      {"faded in", [](HeadlessPlatform&) { gGame.sidePanelAlpha = 250; }, true, true},
      {"kept again", [](HeadlessPlatform&) {}, false, false},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.before(kit);
    chooseDrawTarget();
    // Counting shown parts before the present lets the test require exactly one new part for each
    // frame.
    const size_t shown = kit.shownParts.size();
    ASSERT_TRUE(presentFrame());
    const int panels = static_cast<int>(std::count_if(
        kit.lastFrameDraws.begin(), kit.lastFrameDraws.end(),
        [](const DrawCall& c) { return c.image == gImages.sidePanel && c.target == kBackBuffer; }));
    // The panels are drawn four times on any frame that draws them, and not at all otherwise.
    EXPECT_EQ(panels, s.panelsDrawn ? 4 : 0);
    ASSERT_EQ(kit.shownParts.size(), shown + 1);
    const HeadlessPlatform::ShownPart p = kit.shownParts.back();
    EXPECT_EQ(p.x1, s.wholeShown ? 0 : 224);
    EXPECT_EQ(p.x2, s.wholeShown ? 1024 : 800);
    EXPECT_EQ(p.y1, 0);
    EXPECT_EQ(p.y2, 768);
  }
  // A backend that stops keeping swaps and has the panels every frame.
  kit.keepBackBuffer = false;
  // Once the back buffer is not kept, no shown part is added. The panel image is drawn four times
  // a frame, whatever the target.
  for (int frame = 0; frame < 2; ++frame) {
    chooseDrawTarget();
    const size_t shown = kit.shownParts.size();
    ASSERT_TRUE(presentFrame());
    EXPECT_EQ(kit.shownParts.size(), shown);
    EXPECT_EQ(std::count_if(kit.lastFrameDraws.begin(), kit.lastFrameDraws.end(),
                            [](const DrawCall& c) { return c.image == gImages.sidePanel; }),
              4);
  }
}

// A nonzero fast-forward phase still returns true, but nothing is swapped and no frame is counted.
// With phase 0 one swap follows.
TEST_F(PresentTest, FastForwardFramesAreNeitherShownNorCounted) {
  gGame.fastForwardPhase = 3;
  EXPECT_TRUE(presentFrame());
  EXPECT_EQ(kit.swaps, 0);
  EXPECT_EQ(gGame.framesThisSecond, 0);
  gGame.fastForwardPhase = 0;
  EXPECT_TRUE(presentFrame());
  EXPECT_EQ(kit.swaps, 1);
}

// Either a pending graphics restart or a closed window makes the present return false. With the
// restart pending, nothing is swapped.
TEST_F(PresentTest, PendingGraphicsRestartOrClosedWindowEndsTheScreen) {
  gGame.graphicsRestart = 1;
  EXPECT_FALSE(presentFrame());
  EXPECT_EQ(kit.swaps, 0);
  gGame.graphicsRestart = 0;
  kit.windowClosed = true;
  EXPECT_FALSE(presentFrame());
}

// Each present moves the headless clock on by 17 or 18 milliseconds, never less.
TEST_F(PresentTest, FramesArePacedToSeventeenMilliseconds) {
  for (int i = 0; i < 10; ++i) {
    const int32_t before = kit.clockMs();
    presentFrame();
    EXPECT_GE(kit.clockMs() - before, 17);
    EXPECT_LE(kit.clockMs() - before, 18);
  }
}

// A PadHeld of 1 is the first frame of a press, and 2 means the key is still held, so only one
// picture is saved. Number 7 gives the name SS0007 and the number then moves on to 8. A number of
// -1 saves nothing, and so does a nonzero screenshotsBlocked, even with number 0.
TEST_F(PresentTest, ScreenshotOnPressOnlyNumberedAndOffWhenNegative) {
  gOptions.screenMode = 0;
  gOptions.resolution = 0;
  gOptions.aspect = 0;
  gRecords.screenshotNumber = 7;
  PadHeld[gPadConfig.screenshot] = 1;
  presentFrame();
  PadHeld[gPadConfig.screenshot] = 2;  // held: no second picture
  presentFrame();
  ASSERT_EQ(kit.savedBmps.size(), 1u);
  EXPECT_EQ(kit.savedBmps[0], userPath("ScreenShots/SS0007.bmp"));
  EXPECT_EQ(gRecords.screenshotNumber, 8);

  gRecords.screenshotNumber = -1;
  PadHeld[gPadConfig.screenshot] = 1;
  presentFrame();
  EXPECT_EQ(kit.savedBmps.size(), 1u);

  gRecords.screenshotNumber = 0;
  gPresent.screenshotsBlocked = 1;
  presentFrame();
  EXPECT_EQ(kit.savedBmps.size(), 1u);
}

// In upright mode the screenshot first draws a quad into the upright canvas at y 640, which is the
// width of the game canvas made in SetUp.
TEST_F(PresentTest, UprightScreenshotIsDrawnIntoTheUprightCanvas) {
  gOptions.screenMode = 1;
  chooseDrawTarget();
  PadHeld[gPadConfig.screenshot] = 1;
  presentFrame();
  ASSERT_EQ(kit.savedBmps.size(), 1u);
  const std::vector<DrawCall>& d = kit.lastFrameDraws;
  const bool intoUpright = std::any_of(d.begin(), d.end(), [](const DrawCall& c) {
    return c.kind == DrawCall::Quad && c.target == gPresent.uprightCanvas && c.y == 640;
  });
  EXPECT_TRUE(intoUpright);
}

// Each update while shaking advances the generator by exactly two steps of the linear congruential
// rule with 214013 and 2531011. Each offset stays within half the amplitude. The amplitude is 2 on
// the first update and 8 on the fourth. By then the three-frame duration has run out, so the shake
// is off and its offset is zero. The next update lowers the amplitude by one and draws nothing.
TEST(Shake, RampsUpDrawsTwoNumbersPerFrameAndStops) {
  gGame = GameState{};
  seedRandom(1);
  startShake(3);
  int amplitudes[4];
  for (int i = 0; i < 4; ++i) {
    const uint32_t before = gRandomState;
    updateShake();
    amplitudes[i] = gGame.shakeAmplitude;
    uint32_t expected = before;
    for (int k = 0; k < 2; ++k) expected = expected * 214013u + 2531011u;
    EXPECT_EQ(gRandomState, expected) << "frame " << i;
    EXPECT_LE(std::abs(gGame.shakeX), amplitudes[i] / 2);
  }
  EXPECT_EQ(amplitudes[0], 2);
  EXPECT_EQ(amplitudes[3], 8);
  EXPECT_EQ(gGame.shakeActive, 0) << "stops once the frames run past the duration";
  EXPECT_EQ(gGame.shakeX, 0);
  const uint32_t still = gRandomState;
  updateShake();
  EXPECT_EQ(gGame.shakeAmplitude, 7) << "then dies down by one a frame";
  EXPECT_EQ(gRandomState, still);
}

// Repeats the generator from the same seed and takes bits 16 to 30, giving 0 to 32767. Each axis
// maps r % 10000 onto -8 to 8, truncates toward zero and halves. For example, r = 2500 gives 4.0 -
// 8 = -4, then -2, and r = 9999 gives 7.9984, then 7, then 3.
TEST(Shake, OffsetsFollowTheTruncatedFormula) {
  gGame = GameState{};
  seedRandom(12345);
  startShake(100);
  gGame.shakeAmplitude = 8;
  uint32_t state = 12345;
  auto draw = [&state]() {
    state = state * 214013u + 2531011u;
    return static_cast<int32_t>((state >> 16) & 0x7FFF);
  };
  for (int i = 0; i < 50; ++i) {
    updateShake();
    const int32_t rx = draw(), ry = draw();
    auto expect = [](int32_t r) {
      return static_cast<int32_t>(std::trunc((r % 10000) * 16.0 / 10000.0 - 8.0)) / 2;
    };
    EXPECT_EQ(gGame.shakeX, expect(rx));
    EXPECT_EQ(gGame.shakeY, expect(ry));
  }
}

}  // namespace
}  // namespace qx::testing
