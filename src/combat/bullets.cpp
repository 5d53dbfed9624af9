#include "combat/bullets.hpp"

namespace qx {

void updateBullets() {}
void drawBullets() {}
void resetBullets() {}

}  // namespace qx
