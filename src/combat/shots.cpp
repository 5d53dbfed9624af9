#include "combat/shots.hpp"

namespace qx {

bool updateShots() { return false; }
void drawShots() {}
void resetShots() {}

}  // namespace qx
