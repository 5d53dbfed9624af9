#include "combat/missiles.hpp"

namespace qx {

void updateMissiles() {}
void drawMissiles() {}
void resetMissiles() {}

}  // namespace qx
