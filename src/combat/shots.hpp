// The player-shot pool.
#pragma once

namespace qx {

// Moves and draws every shot; true while any shot of the looping laser
// kind (8) is alive.
bool updateShots();
void drawShots();
void resetShots();

}  // namespace qx
