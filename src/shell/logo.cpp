/*
 * Shows the logo until it has faded out, fading in from black over frames 0 to 31, holding, then
 * fading out after kLogoHold. A skip press before the hold ends sets the frame counter to
 * kLogoHold, so the fade-out starts at once. Returns false when the window closes; the image is
 * freed either way.
 */
#include <algorithm>

#include "core/angles.hpp"
#include "platform/paths.hpp"
#include "platform/platform.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "shell/presentation.hpp"
#include "shell/screens.hpp"

namespace qx {

namespace {

constexpr int32_t kLogoHold = 128;

bool skipPressed() {
  return KeyHeld[kKeyEscape] == 1 || KeyHeld[kKeyReturn] == 1 || padHeld(gPadConfig.shot) == 1 ||
         padHeld(gPadConfig.bomb) == 1;
}

}  // namespace

bool showLogo() {
  PlatformLayer& kit = platform();
  gGame.stageFrame = 0;
  gGame.fadeLevel = 0;
  const Handle logo = kit.loadImage(contentPath("data/demo/logo.bmp"));
  bool open = true;
  for (;;) {
    sampleInput(false, true);
    int32_t t = gGame.stageFrame;
    if (t < kLogoHold && skipPressed()) t = gGame.stageFrame = kLogoHold;
    int32_t alpha = 0;
    // Overlay alpha: t 0 gives 256 clamped to 255, t 31 gives 8; fading out, t 129 gives 8 and t
    // 160 gives 256, which ends the loop.
    if (t <= 31)
      alpha = std::min((32 - t) * 8, 255);
    else if (t > kLogoHold) {
      alpha = t * 8 - 1024;
      if (alpha > 254) break;
    }
    kit.drawRotated(320, 240, 1.0, kGamePi / 2, logo, true, false);
    if (alpha > 0) {
      kit.setBlend(Blend::Alpha, alpha);
      kit.fillRect(0, 0, 640, 480, 0x000000);
      kit.setBlend(Blend::None, 0);
    }
    playQueuedSounds();
    if (!presentFrame()) {
      open = false;
      break;
    }
    gGame.stageFrame = (t + 1) % kFrameWrap;
  }
  kit.deleteImage(logo);
  gGame.fadeLevel = 255;
  return open;
}

}  // namespace qx
