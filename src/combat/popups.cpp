#include "combat/popups.hpp"

namespace qx {

void updatePopups() {}
void drawPopups() {}
void resetPopups() {}

}  // namespace qx
