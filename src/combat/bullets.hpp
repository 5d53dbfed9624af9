// The enemy bullet pool.
#pragma once

namespace qx {

void updateBullets();
void drawBullets();
void resetBullets();

}  // namespace qx
