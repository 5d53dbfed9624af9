#include "world/scroll.hpp"

#include "combat/ship.hpp"
#include "shell/audio.hpp"
#include "shell/game_state.hpp"
#include "world/backgrounds.hpp"

namespace qx {

void startAtCheckpoint() {
  resetPools();
  gDrawOrder = DrawOrder{};
  gGame.viewY = -320.0;
  placeShipAtRestartPoint();
  resetTrackLevels();
  gGame.fadeLevel = 255;
}

void scrollStep() { updateMusic(); }

}  // namespace qx
