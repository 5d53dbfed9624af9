#include "combat/ship.hpp"

#include "shell/game_state.hpp"

namespace qx {

PlayerShip gShip;

void drawShip() {}
void updateShip() {}
void animateShip() {}
bool shipControllable() { return gShip.alive && gShip.deathTimer == 0 && gGame.sceneMode == 0; }
void placeShipAtRestartPoint() {
  gShip.x = -160.0;
  gShip.y = 0.0;
  gShip.alive = 1;
  gShip.invincibleTimer = 0;
  gShip.roll = 22;
}

}  // namespace qx
