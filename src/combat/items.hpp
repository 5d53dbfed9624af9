// Items the ship collects: weapon items that cycle their colour, bomb and
// recover items that circle and spiral away, and ground bonus items that
// ride with the scroll. Slots 0..15 hold ground items, 16..63 air items.
#pragma once

#include <cstdint>

namespace qx {

class Digest;

constexpr int kItemSlots = 64;
constexpr int kGroundItemSlots = 16;
constexpr int kItemKinds = 10;

enum ItemKind : int16_t {
  kItemLeftRed = 0,   // 0..2 left RED, GREEN, BLUE
  kItemRightRed = 3,  // 3..5 right RED, GREEN, BLUE
  kItemBomb = 6,
  kItemBonusSmall = 7,
  kItemBonusLarge = 8,
  kItemRecover = 9,
};

struct ItemRecord {
  int32_t state;  // 0 free, 1 new, 2 active
  int32_t counter;
  int32_t kind;
  double x, y;
  double spin;
  double orbitAngle;
  int16_t angle;
  int16_t leaving;
  int16_t cycleBase;  // weapons: 0 left, 3 right; bomb and recover: orbit direction +1 / -1
  double anchorX, anchorY;
  double orbitRadius;
  int16_t alpha;
  int16_t pickRadius;
  int16_t margin;
};

struct ItemPool {
  ItemRecord slot[kItemSlots];
  int32_t lowHighWater;   // one past the highest ground slot used
  int32_t highHighWater;  // one past the highest air slot used
};

extern ItemPool gItems;

// Kinds above 9 and full ranges spawn nothing.
void spawnItem(int16_t kind, bool ground, double x, double y);
void updateItem(int slot);
void drawItem(int slot);

// What an air carrier drops for its map value: the recover item when one
// is owed and the ship is alive (the debt is then paid), 9 the recover
// item, 8, 10 and 11 a bomb, anything else the next weapon of the
// rotation (left RED, right RED, left GREEN, right GREEN, left BLUE,
// right BLUE).
int16_t carrierItemKind(int32_t mapItem);

// Group 0: ground slots; group 1: air slots. Step then draw each live slot.
void updateItemGroup(int group);
// The paused picture: draw only.
void drawItemGroup(int group);
void resetItems();
void digestItems(Digest& d);

}  // namespace qx
