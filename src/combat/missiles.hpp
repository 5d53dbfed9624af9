// Destructible enemy missiles.
#pragma once

namespace qx {

void updateMissiles();
void drawMissiles();
void resetMissiles();

}  // namespace qx
