// The player ship: movement, pods, death, view pan and drawing.
#pragma once

#include "combat/player_ship.hpp"

namespace qx {

void drawShip();
// Movement, pods, death explosions and the view pan.
void updateShip();
// Roll, engine flame and fade-in.
void animateShip();
bool shipControllable();
void placeShipAtRestartPoint();

}  // namespace qx
