#include "world/scroll.hpp"

#include "combat/ship.hpp"
#include "shell/audio.hpp"
#include "shell/game_state.hpp"

namespace qx {

Scroll gScroll;
FarBackground gFar;
Shadows gShadows;
ChipAnim gChipAnim;
DrawOrder gDrawOrder;

void startAtCheckpoint() {
  resetPools();
  gDrawOrder = DrawOrder{};
  gGame.viewY = -320.0;
  placeShipAtRestartPoint();
  resetTrackLevels();
  gGame.fadeLevel = 255;
}

void scrollStep() { updateMusic(); }
bool scrollInLoop() { return false; }
void digestWorld(Digest&) {}

}  // namespace qx
