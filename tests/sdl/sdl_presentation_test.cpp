// The presented screen on the real backend: whatever was on the back buffer
// before (an earlier frame's leftovers) never shows through, in any layout,
// whether the screen is cleared or wholly covered by the presentation.
#include <algorithm>

#include "core/game_state.hpp"
#include "media/asset_tables.hpp"
#include "persist/options.hpp"
#include "sdl_fixture.hpp"
#include "shell/presentation.hpp"

namespace qx::test {
namespace sdl_presentation_test {

constexpr uint32_t kLeftover = 0xFF0000, kPanel = 0x00C000, kCanvas = 0x0000FF;

struct LayoutCase {
  const char* name;
  uint8_t screenMode, resolution, aspect;
  int16_t panelAlpha;  // before this frame's step of 8
  bool panelLoaded;
};

const LayoutCase kLayouts[] = {
    {"upright 640", 1, 0, 0, 255, true},
    {"upright 1024 narrowed to 16:9", 1, 1, 2, 255, true},
    {"upright 1024, panels on their last fading step", 1, 1, 0, 247, true},
    {"upright 1024, panels fading in", 1, 1, 0, 100, true},
    {"upright 1024 without the panel picture", 1, 1, 0, 255, false},
    {"side 1024 at 4:3", 0, 1, 0, 255, true},
    {"side 1024 at 16:10", 0, 1, 1, 255, true},
    {"side 640 at 16:9", 0, 0, 2, 255, true},
    {"side 640 at 4:3, drawn straight on the screen", 0, 0, 0, 255, true},
};

class PresentedScreenTest : public SdlBackendTest {};

TEST_F(PresentedScreenTest, NoLeftoverShowsInAnyLayout) {
  setPlatform(&kit);
  const std::string panelFile = writeBmp("panel.bmp", 320, 384, {{0, 0, 320, 384, kPanel}});
  for (const LayoutCase& c : kLayouts) {
    SCOPED_TRACE(c.name);
    const int w = c.resolution ? 1024 : 640, h = c.resolution ? 768 : 480;
    ASSERT_TRUE(kit.setGraphicsMode(w, h, 32, 60));
    gGame = GameState{};
    gGame.framePeriodMs = 0;
    gGame.sidePanelAlpha = c.panelAlpha;
    gOptions = Options{};
    gOptions.screenMode = c.screenMode;
    gOptions.resolution = c.resolution;
    gOptions.aspect = c.aspect;
    gImages.sidePanel = c.panelLoaded ? kit.loadImage(panelFile) : 0;
    createCanvases(w, h);

    kit.setDrawTarget(kBackBuffer);
    kit.fillRect(0, 0, w, h, kLeftover);
    chooseDrawTarget();
    kit.setDrawTarget(gGame.drawingToCanvas ? gPresent.gameCanvas : kBackBuffer);
    kit.fillRect(0, 0, 640, 480, kCanvas);
    if (gGame.drawingToCanvas) kit.setDrawTarget(gPresent.gameCanvas);
    ASSERT_TRUE(presentFrame());

    // What the swap showed stays on the back buffer of the software
    // renderer, unless something cleared it afterwards.
    kit.setDrawTarget(kBackBuffer);
    snapshot(w, h);
    // Neither the panel nor the canvas has any red: a trace of it is the
    // leftover, whole or blended.
    const auto leftover = [](uint32_t p) { return (p & kLeftover) != 0; };
    EXPECT_EQ(std::count_if(pixels.begin(), pixels.end(), leftover), 0);
    // Drawn straight, the next frame starts on a black screen; otherwise the
    // canvas was shown.
    const bool straight = c.screenMode == 0 && c.resolution == 0 && c.aspect == 0;
    if (straight) {
      EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0u), w * h);
    } else {
      EXPECT_GT(std::count(pixels.begin(), pixels.end(), kCanvas), 0);
    }

    deleteCanvases();
    kit.deleteImage(gImages.sidePanel);
    gImages.sidePanel = 0;
  }
  setPlatform(nullptr);
}

}  // namespace sdl_presentation_test
}  // namespace qx::test
