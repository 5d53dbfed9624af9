#include "shell/presentation.hpp"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "persist/options.hpp"
#include "platform/pass_note.hpp"
#include "platform/paths.hpp"
#include "media/asset_tables.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"

namespace qx {

Presentation gPresent;

namespace {

constexpr uint32_t kBlack = 0x000000;
// Eight digits of shots; the counter never runs into the top of its width.
constexpr int32_t kLastScreenshotNumber = 99999999;
// How many taken names one key press looks past before giving up.
constexpr int kScreenshotProbeLimit = 10000;

int centreOf(int resolution) { return resolution ? 512 : 320; }

constexpr int kPanelW = 320, kPanelH = 384;

bool canvasWanted() {
  return gOptions.screenMode == 1 || gOptions.resolution == 1 || gOptions.aspect != 0;
}

// True when the presentation about to be drawn puts an opaque pixel on
// every pixel of the screen, so the black under it would never show: the
// upright layout's panels (at full strength, whatever the narrowing) with
// the canvas between them, or the canvas stretched over a 4:3 side screen.
bool presentationCoversScreen() {
  if (gOptions.screenMode != 1) {
    const SideRect r = sideRect(gOptions.resolution, gOptions.aspect);
    return r.left <= 0 && r.right >= gPresent.screenW && r.height >= gPresent.screenH;
  }
  int w = 0, h = 0;
  const bool fading = gGame.sidePanelAlpha + 8 < 255;
  if (fading || !platform().imageSize(gImages.sidePanel, &w, &h) || w < kPanelW || h < kPanelH)
    return false;
  const UprightRect r = uprightRect(gOptions.resolution, gOptions.aspect);
  return r.left - kPanelW <= 0 && r.right + kPanelW >= gPresent.screenW &&
         2 * kPanelH >= gPresent.screenH && r.height >= gPresent.screenH;
}

// The side panels of the screen's upright layout are still in the back
// buffer from an earlier frame when the backend keeps it, nothing since
// may have cost it its pixels, the panels were drawn whole for the same
// picture rectangle and cover the screen with it.
bool panelsStillThere(int left, int right) {
  PlatformLayer& kit = platform();
  return gPresent.panelsKept && kit.keepsBackBuffer() && gPresent.keptLeft == left &&
         gPresent.keptRight == right && gPresent.keptLosses == kit.screenLosses() &&
         presentationCoversScreen();
}

// panels false: they are in the target already (the fade is over).
void drawUpright(int left, int right, int height, bool panels = true) {
  PlatformLayer& kit = platform();
  narrowForAspect(gOptions.aspect, centreOf(gOptions.resolution), &left, &right);

  gGame.sidePanelAlpha = static_cast<int16_t>(std::min(gGame.sidePanelAlpha + 8, 255));
  const bool fading = gGame.sidePanelAlpha < 255;
  notePass("side panels");
  if (panels) {
    if (fading) kit.setBlend(Blend::Alpha, gGame.sidePanelAlpha);
    const Handle panel = gImages.sidePanel;
    kit.drawImage(left - kPanelW, 0, panel, false);
    kit.drawImage(left - kPanelW, kPanelH, panel, false);
    kit.drawRotated(right + kPanelW / 2, kPanelH / 2, 1.0, 0.0, panel, false, true);
    kit.drawRotated(right + kPanelW / 2, kPanelH * 3 / 2, 1.0, 0.0, panel, false, true);
    if (fading) kit.setBlend(Blend::None, 0);
  }

  notePass("canvas to screen");
  kit.drawQuad(left, height, left, 0, right, 0, right, height, gPresent.gameCanvas, false);
}

bool screenshotDue() {
  return !gPresent.screenshotsBlocked && padHeld(gPadConfig.screenshot) == 1 &&
         gRecords.screenshotNumber >= 0;
}

// Shots are never written over: the stored number can lag behind the files
// on disk (a crash before it was written back), so each shot takes the next
// number whose file does not exist yet, and the number is stored at once.
template <typename Save>
void saveScreenshot(Save save) {
  for (int attempt = 0; attempt < kScreenshotProbeLimit; ++attempt) {
    const int32_t n = gRecords.screenshotNumber;
    if (n < 0 || n >= kLastScreenshotNumber) return;
    char name[64];
    std::snprintf(name, sizeof name, "ScreenShots/SS%04d.bmp", n);
    gRecords.screenshotNumber = n + 1;
    const std::string path = userPath(name);
    std::error_code ec;
    if (std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found) continue;
    const bool saved = save(path);
    saveScreenshotNumber();
    if (saved) return;
    // Taken between the look and the write: try the next number.
    if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found) return;
  }
}

void takeScreenshotUnturned() {
  if (!screenshotDue()) return;
  saveScreenshot([](const std::string& path) { return platform().saveBmp(0, 0, 640, 480, path); });
}

void takeScreenshotUpright() {
  if (!screenshotDue()) return;
  PlatformLayer& kit = platform();
  kit.setDrawTarget(gPresent.uprightCanvas);
  kit.clearTarget();
  drawUpright(0, 480, 640);
  saveScreenshot([&kit](const std::string& path) { return kit.saveBmp(0, 0, 480, 640, path); });
}

void waitForFramePeriod() {
  PlatformLayer& kit = platform();
  // Sleep through most of the wait and spin only the last millisecond, so
  // the pacing is exact without burning a core.
  for (;;) {
    const int32_t elapsed = kit.clockMs() - gGame.lastFlipMs;
    const int32_t left = gGame.framePeriodMs - elapsed;
    if (left <= 0) break;
    if (left > 1)
      kit.sleepMs(left - 1);
    else
      kit.sleepMs(0);
  }
  gGame.lastFlipMs = kit.clockMs();
}

}  // namespace

void narrowForAspect(int aspect, int centre, int* left, int* right) {
  const int divisor = aspect == 1 ? 6 : aspect == 2 ? 4 : 0;
  if (!divisor) return;
  *left += (centre - *left) / divisor;
  *right += (centre - *right) / divisor;
}

UprightRect uprightRect(int resolution, int aspect) {
  UprightRect r = resolution ? UprightRect{224, 800, 768} : UprightRect{140, 500, 480};
  narrowForAspect(aspect, centreOf(resolution), &r.left, &r.right);
  return r;
}

SideRect sideRect(int resolution, int aspect) {
  const int w = resolution ? 1024 : 640, h = resolution ? 768 : 480;
  const int centre = centreOf(resolution);
  if (aspect == 1) return SideRect{resolution ? 85 : 53, w + (centre - w) / 6, h};
  if (aspect == 2) return SideRect{resolution ? 128 : 80, w + (centre - w) / 4, h};
  return SideRect{0, w, h};
}

void createCanvases(int screenW, int screenH) {
  PlatformLayer& kit = platform();
  gPresent.screenW = screenW;
  gPresent.screenH = screenH;
  gPresent.gameCanvas = kit.createSurface(640, 480);
  gPresent.uprightCanvas = kit.createSurface(480, 640);
  gPresent.shadowCanvas = kit.createSurface(640, 480);
  kit.setDrawTarget(kBackBuffer);
}

void deleteCanvases() {
  PlatformLayer& kit = platform();
  kit.deleteImage(gPresent.gameCanvas);
  kit.deleteImage(gPresent.uprightCanvas);
  kit.deleteImage(gPresent.shadowCanvas);
  gPresent.gameCanvas = 0;
  gPresent.uprightCanvas = 0;
  gPresent.shadowCanvas = 0;
}

void chooseDrawTarget() {
  PlatformLayer& kit = platform();
  if (canvasWanted()) {
    kit.setDrawTarget(gPresent.gameCanvas);
    kit.fillRect(0, 0, 640, 480, kBlack);
    gGame.drawingToCanvas = 1;
  } else {
    kit.setDrawTarget(kBackBuffer);
    gGame.drawingToCanvas = 0;
  }
}

bool presentFrame() {
  if (gGame.fastForwardPhase != 0) return true;
  if (gGame.graphicsRestart == 1) return false;
  PlatformLayer& kit = platform();

  // Where the screen changed this frame, when only that part is shown.
  bool uprightFrame = false, showingPart = false;
  int partLeft = 0, partRight = 0;
  const uint32_t lossesAtDraw = kit.screenLosses();
  if (!gGame.drawingToCanvas) {
    takeScreenshotUnturned();
  } else {
    takeScreenshotUpright();
    kit.setDrawTarget(kBackBuffer);
    gGame.drawingToCanvas = 0;
    // The screen's clear, put off from the last swap to here: nothing else
    // draws on the back buffer of a canvas frame, and when the presentation
    // covers every pixel the clear is left out.
    if (!presentationCoversScreen()) {
      notePass("screen clear");
      kit.clearTarget();
    }
    kit.setFiltered(true);
    if (gOptions.screenMode == 1) {
      const UprightRect r = uprightRect(gOptions.resolution, gOptions.aspect);
      uprightFrame = true;
      showingPart = panelsStillThere(r.left, r.right);
      partLeft = r.left;
      partRight = r.right;
      const bool big = gOptions.resolution == 1;
      drawUpright(big ? 224 : 140, big ? 800 : 500, big ? 768 : 480, !showingPart);
    } else {
      const SideRect r = sideRect(gOptions.resolution, gOptions.aspect);
      notePass("canvas to screen");
      kit.drawStretched(r.left, 0, r.right, r.height, gPresent.gameCanvas, false);
    }
    kit.setFiltered(false);
  }

  gGame.framesThisSecond += 1;
  const int32_t now = kit.clockMs();
  if (std::abs(now - gGame.fpsWindowStart) > 1000) {
    gGame.fpsWindowStart = now;
    gGame.fps = gGame.framesThisSecond;
    gGame.framesThisSecond = 0;
  }

  const bool open = kit.processMessages() != -1;

  notePass("swap");
  const bool keeping = uprightFrame && kit.keepsBackBuffer();
  if (keeping) {
    // Anything that cost the screen its pixels while the frame was drawn
    // has the whole of it shown again.
    if (!showingPart || kit.screenLosses() != lossesAtDraw)
      kit.showPart(0, 0, gPresent.screenW, gPresent.screenH);
    else
      kit.showPart(partLeft, 0, partRight, gPresent.screenH);
  } else {
    kit.swapBuffers();
  }
  // The panels stay for the next frame once drawn whole into a kept
  // buffer; a loss while drawing leaves them to be drawn again.
  gPresent.panelsKept = keeping && gGame.sidePanelAlpha >= 255 && presentationCoversScreen();
  gPresent.keptLeft = partLeft;
  gPresent.keptRight = partRight;
  gPresent.keptLosses = lossesAtDraw;
  kit.setDrawTarget(kBackBuffer);
  gGame.drawingToCanvas = 0;
  if (!canvasWanted()) {
    notePass("screen clear");
    kit.clearTarget();
  }

  notePass("frame wait");
  waitForFramePeriod();
  notePass("canvas clear");
  chooseDrawTarget();
  return open;
}
}  // namespace qx
