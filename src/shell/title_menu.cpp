// A first title screen: the logo picture, NEW GAME on confirm, Escape quits.
// The full menu tree grows from here.
#include "combat/angles.hpp"
#include "combat/random.hpp"
#include "platform/paths.hpp"
#include "platform/platform.hpp"
#include "shell/audio.hpp"
#include "shell/game_state.hpp"
#include "shell/hud.hpp"
#include "shell/input.hpp"
#include "shell/presentation.hpp"
#include "shell/screens.hpp"
#include "shell/text.hpp"

namespace qx {

namespace {

constexpr int kConfirmBlink = 23;

}  // namespace

bool titleMenu() {
  PlatformLayer& kit = platform();
  gGame.graphicsRestart = 0;
  gGame.fadeLevel = 0;
  seedRandom(1);
  loadMusicSet(0);
  playTrack(0);

  const Handle back = kit.loadImage(contentPath("data/titleback.bmp"));
  const Handle logo = kit.loadImage(contentPath("data/titlelogo.png"));
  int confirm = 0;
  int32_t frame = 0;
  bool result = true;
  for (;;) {
    gPresent.screenshotsBlocked = 0;
    sampleInput(false, true);
    if (KeyHeld[kKeyEscape] == 1) {
      result = false;
      break;
    }
    if (confirm == 0 && confirmPressed()) {
      requestSound(1);
      confirm = 1;
    } else if (confirm > 0 && ++confirm > kConfirmBlink) {
      gGame.stage = 1;
      gGame.playMode = kPlayNormal;
      gGame.difficulty = gGame.lastDifficulty;
      gGame.practice = 0;
      break;
    }

    kit.drawImage(0, 0, back, false);
    kit.drawRotated(400, 240, 1.0, kGamePi / 2, logo, true, false);
    if (confirm == 0 ? (frame / 32) % 2 == 0 : (confirm / 2) % 2 == 0)
      drawText(176, 400, "PRESS SHOT", true);
    drawFadeOverlay();
    playQueuedSounds();
    if (!presentFrame()) {
      result = false;
      break;
    }
    frame = (frame + 1) % kFrameWrap;
  }
  kit.deleteImage(back);
  kit.deleteImage(logo);
  stopMusic();
  return result;
}

}  // namespace qx
