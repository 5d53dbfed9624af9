// Items dropped by carriers: weapons, bombs, bonuses and the recover item.
#pragma once

namespace qx {

// Group 0 holds slots from 0, group 1 slots from 16.
void updateItemGroup(int group);
void drawItemGroup(int group);
void resetItems();

}  // namespace qx
