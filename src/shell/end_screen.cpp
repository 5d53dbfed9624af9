// GAME OVER and GAME END: for now a short picture that returns to the title.
#include "platform/platform.hpp"
#include "shell/audio.hpp"
#include "shell/game_state.hpp"
#include "shell/input.hpp"
#include "shell/presentation.hpp"
#include "shell/screens.hpp"
#include "shell/text.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {
constexpr int kEndFrames = 300;
}

void releaseResultImage() {
  platform().deleteImage(gResultImage);
  gResultImage = 0;
}

bool endScreen(bool finished) {
  loadMusicSet(finished ? 11 : 12);
  playTrack(0);
  bool open = true;
  for (int t = 0; t < kEndFrames; ++t) {
    sampleInput(false, true);
    if (t > 30 && (confirmPressed() || KeyHeld[kKeyEscape] == 1)) break;
    drawText(160, 300, finished ? "GAME END" : "GAME OVER", true);
    playQueuedSounds();
    if (!presentFrame()) {
      open = false;
      break;
    }
  }
  stopMusic();
  gGame.stage = 0;
  return open;
}

}  // namespace qx
