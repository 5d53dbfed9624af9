#include "combat/items.hpp"

namespace qx {

void updateItemGroup(int) {}
void drawItemGroup(int) {}
void resetItems() {}

}  // namespace qx
