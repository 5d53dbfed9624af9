// A plain screen that tells the player why something they asked for cannot
// go on (a stage map missing from the content pack, say), instead of the
// program simply disappearing.
#include "platform/platform.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "shell/presentation.hpp"
#include "shell/screens.hpp"
#include "shell/text.hpp"

namespace qx {

namespace {

constexpr int32_t kShownFrames = 300;
constexpr int32_t kInputFromFrame = 30;

}  // namespace

bool showProblemScreen(const char* line1, const char* line2) {
  PlatformLayer& kit = platform();
  gGame.fadeLevel = 255;
  for (int32_t frame = 0; frame < kShownFrames; ++frame) {
    sampleInput(false, true);
    if (frame >= kInputFromFrame && (confirmPressed() || KeyHeld[kKeyEscape] == 1)) break;
    kit.fillRect(0, 0, 640, 480, 0x000000);
    drawText(40, 280, line1, true);
    if (line2 != nullptr) drawSmallText(40, 320, line2);
    playQueuedSounds();
    if (!presentFrame()) return false;
  }
  return true;
}

}  // namespace qx
