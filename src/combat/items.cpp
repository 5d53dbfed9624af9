/*
 * Runs a fixed pool of collectible items split into ground slots and air slots, each slot going
 * from free to new to active. spawnItem claims the first free slot of its range and raises that
 * range's high-water mark. updateItemGroup then walks the slots up to that mark, and updateItem
 * activates a new record, frees it once it has left the field, moves it according to its kind and
 * tests it against the ship. A touch applies the item to gShip, with popups, score and sound, and
 * frees the slot. digestItems folds every live record into a Digest.
 */
#include "combat/items.hpp"

#include <cstring>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/player_ship.hpp"
#include "combat/popups.hpp"
#include "combat/score.hpp"
#include "media/asset_tables.hpp"
#include "media/audio.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "world/render.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {

constexpr int32_t kCounterWrap = 65535;
// Added to the ship's hitRadius for the touch test: with the default radius 12, an item is taken
// inside 44 units of the ship centre.
constexpr int16_t kPickRadius = 32;
// How far past the field edge an item may go before it counts as gone; drawing uses the same value
// as its cull margin.
constexpr int16_t kFieldMargin = 32;
constexpr int16_t kMaxLevel = 5;
constexpr int16_t kMaxBombs = 10;
constexpr int32_t kFullLevelPoints = 5000;
constexpr int32_t kFullStockPoints = 100;
// A charge at exactly this value is pulled back by one whenever a weapon level rises.
constexpr int16_t kChargeFull = 128;

// Weapon items: orbit out to 220, fade every 240 frames, leave after 1600.
constexpr double kWeaponOrbit = 220.0;
constexpr int32_t kWeaponStay = 1600;
constexpr int32_t kColourPeriod = 240;
// The first colour change waits until the counter is past this, so it falls at 240, the first
// multiple of kColourPeriod after it.
constexpr int32_t kColourFirst = 200;
constexpr int32_t kFadeFrom = 215;
// Bomb and recover items: orbit out to 200, leave after 1280.
constexpr double kRoundOrbit = 200.0;
constexpr int32_t kRoundStay = 1280;

// Per-frame orbit growth toward the goal: reaching 220 takes 110 frames.
constexpr double kOrbitGrowth = 2.0;
// Once an item is leaving, spin rises by 0.05 per frame to 3.8, which takes 76 frames, and is
// added to the radius each frame.
constexpr double kSpinMax = 3.8, kSpinStep = 0.05;
constexpr double kAnchorDrift = 1.0;

constexpr int kWeaponSound = 4, kBombSound = 5, kBonusSound = 6;

bool isWeapon(int32_t kind) { return kind >= kItemLeftRed && kind <= kItemRightRed + 2; }
bool isRound(int32_t kind) { return kind == kItemBomb || kind == kItemRecover; }
bool isBonus(int32_t kind) { return kind == kItemBonusSmall || kind == kItemBonusLarge; }

// Zeroing the whole record leaves state 0, which spawnItem treats as a free slot.
void freeItem(ItemRecord& it) { std::memset(static_cast<void*>(&it), 0, sizeof it); }

// Runs on an item's first update. The orbit is anchored at the spawn point with radius 0, so the
// item starts exactly where it was spawned.
void activate(ItemRecord& it) {
  it.state = 2;
  it.counter = 0;
  it.leaving = 0;
  it.alpha = 255;
  it.pickRadius = kPickRadius;
  it.margin = kFieldMargin;
  it.anchorX = it.x;
  it.anchorY = it.y;
  it.orbitRadius = 0.0;
  it.spin = 0.0;
  it.orbitAngle = 0.0;
  // cycleBase is the first kind on the item's side, and the colour cycle wraps back to it.
  if (it.kind <= 2) it.cycleBase = 0;
  else if (it.kind <= 5) it.cycleBase = 3;
  // Bomb and recover items reuse cycleBase as their orbit direction: +1 when spawned with y not
  // above the ship centre's y, otherwise -1.
  if (isRound(it.kind)) it.cycleBase = it.y <= shipCentreY() ? 1 : -1;
}

// A negative margin keeps the item forever. Otherwise the item is freed only when it is outside
// the field plus the margin and is either a bonus item or already leaving. Example: with margin
// 32, any x below -352 counts as outside.
bool expired(const ItemRecord& it) {
  if (it.margin < 0) return false;
  const double m = it.margin;
  const bool outside = it.x < -kFieldHalfWidth - m || it.x > kFieldHalfWidth + m ||
                       it.y < -kFieldHalfHeight - m || it.y > kFieldHalfHeight + m;
  return outside && (isBonus(it.kind) || it.leaving == 1);
}

double wrapAngle(double a) {
  while (a < 0.0) a += 1024.0;
  while (a >= 1024.0) a -= 1024.0;
  return a;
}

// Circle the anchor, drift it to the middle, grow the orbit, then spiral away.
void orbit(ItemRecord& it, double direction, double radiusGoal, int32_t stay) {
  // The position comes from the anchor before the anchor and angle move, so what is drawn lags
  // this frame's step by one.
  it.x = polarX(it.anchorX, it.orbitRadius, 0.0, it.orbitAngle);
  it.y = polarY(it.anchorY, it.orbitRadius, 0.0, it.orbitAngle);
  it.anchorX = approachF(it.anchorX, kAnchorDrift, 0.0);
  it.anchorY = approachF(it.anchorY, kAnchorDrift, 0.0);
  // At spin 0 the angle advances 2 of 1024 units per frame; at full spin 3.8 it advances only 0.1,
  // so the path opens into an outward spiral.
  it.orbitAngle = wrapAngle(it.orbitAngle + (4.0 - it.spin) * 0.5 * direction);
  it.angle = static_cast<int16_t>(it.orbitAngle);
  if (it.leaving == 0) {
    it.orbitRadius = approachF(it.orbitRadius, kOrbitGrowth, radiusGoal);
    // Leaving starts once the counter passes stay. From then on the radius grows with no goal
    // until expired frees the item.
    if (it.counter > stay) it.leaving = 1;
  } else {
    it.spin = approachF(it.spin, kSpinStep, kSpinMax);
    it.orbitRadius += it.spin;
  }
}

// Weapon items also fade out and back in, and change colour, every 240 frames.
void moveWeapon(ItemRecord& it) {
  // Right-side weapons (cycleBase 3) circle with direction +1, left-side ones with -1.
  orbit(it, it.cycleBase != 0 ? 1.0 : -1.0, kWeaponOrbit, kWeaponStay);
  const bool shown = it.counter % kColourPeriod < kFadeFrom;
  // Alpha moves by 10 per frame. From 255 it falls to 5 over the 25 hidden frames 215..239, then
  // climbs back.
  it.alpha = static_cast<int16_t>(approachInt(it.alpha, 10, shown ? 255 : 0));
  // The kind advances while the item is nearly invisible: right GREEN 4 becomes 5, and right BLUE
  // 5 wraps to 3.
  if (it.counter > kColourFirst && it.counter % kColourPeriod == 0) {
    it.kind += 1;
    if (it.kind > it.cycleBase + 2) it.kind = it.cycleBase;
  }
}

void takeWeapon(const ItemRecord& it) {
  PlayerShip& s = gShip;
  // Side 1 is for the right kinds. Subtracting 3 from them gives the colour 0..2 that weaponKind
  // stores.
  const int side = it.kind >= kItemRightRed ? 1 : 0;
  const int16_t kind = static_cast<int16_t>(it.kind - 3 * side);
  if (s.weaponKind[side] != kind) s.podFlash[side] = 255;
  s.weaponKind[side] = kind;
  // Below level 5 the level rises and a popup showing the new level appears at the item; at level
  // 5 the item pays 5000 points instead.
  if (s.weaponLevel[side] < kMaxLevel) {
    s.weaponLevel[side] += 1;
    raiseRankForWeapon();
    if (s.beamCharge[side] == kChargeFull) s.beamCharge[side] = kChargeFull - 1;
    if (s.laserCharge[side] == kChargeFull) s.laserCharge[side] = kChargeFull - 1;
    spawnPopup(static_cast<int16_t>(kPopupLevel1 + s.weaponLevel[side] - 1), it.x, it.y);
  } else {
    addScore(kFullLevelPoints, true);
    spawnPopup(kPopupPts5000, it.x, it.y);
  }
  requestSound(kWeaponSound);
}

// Each side's kind is always restored from the saved value, but its level only when the saved
// level is higher. If both levels are still below 1, both sides become level 1 of kind 0.
void takeRecover() {
  PlayerShip& s = gShip;
  for (int side = 0; side < 2; ++side) {
    if (s.savedWeaponLevel[side] > s.weaponLevel[side]) s.weaponLevel[side] = s.savedWeaponLevel[side];
    s.weaponKind[side] = s.savedWeaponKind[side];
  }
  if (s.weaponLevel[0] < 1 && s.weaponLevel[1] < 1) {
    for (int side = 0; side < 2; ++side) {
      s.weaponLevel[side] = 1;
      s.weaponKind[side] = 0;
    }
  }
  requestSound(kWeaponSound);
}

void pickUp(ItemRecord& it) {
  // A dying ship takes nothing, and the item stays in place.
  if (gShip.deathTimer != 0) return;
  const double dx = shipCentreX() - it.x, dy = shipCentreY() - it.y;
  const double reach = static_cast<double>(gShip.hitRadius) + it.pickRadius;
  // Squared distances avoid a square root: dx 30 and dy 30 give 1800, which is inside 44 squared
  // (1936).
  if (dx * dx + dy * dy >= reach * reach) return;
  PlayerShip& s = gShip;
  switch (it.kind) {
    case kItemBomb:
      if (s.bombs < kMaxBombs) {
        s.bombs += 1;
      } else {
        addScore(kFullStockPoints, true);
        spawnPopup(kPopupPts100, it.x, it.y);
      }
      requestSound(kBombSound);
      break;
    case kItemBonusSmall:
      s.bonusSmallCount += 1;
      requestSound(kBonusSound);
      break;
    case kItemBonusLarge:
      s.bonusLargeCount += 1;
      requestSound(kBonusSound);
      break;
    case kItemRecover: takeRecover(); break;
    default:
      if (isWeapon(it.kind)) takeWeapon(it);
      break;
  }
  // Any touch frees the slot, including kinds that had no effect.
  freeItem(it);
}

// Ground slots are 0..15 and air slots 16..63. Each group's end is its high-water mark capped at
// the group limit, so loops skip slots above the highest one ever used.
int groupBegin(int group) { return group == 0 ? 0 : kGroundItemSlots; }
int groupEnd(int group) {
  const int32_t top = group == 0 ? gItems.lowHighWater : gItems.highHighWater;
  const int limit = group == 0 ? kGroundItemSlots : kItemSlots;
  return top < limit ? top : limit;
}

}  // namespace

ItemPool gItems;

// The record is left in state 1, so activation waits for its first update. The high-water mark
// only grows; resetItems clears it.
void spawnItem(int16_t kind, bool ground, double x, double y) {
  if (kind < 0 || kind >= kItemKinds) return;
  const int begin = ground ? 0 : kGroundItemSlots;
  const int end = ground ? kGroundItemSlots : kItemSlots;
  for (int i = begin; i < end; ++i) {
    ItemRecord& it = gItems.slot[i];
    if (it.state != 0) continue;
    freeItem(it);
    it.kind = kind;
    it.x = x;
    it.y = y;
    it.state = 1;
    int32_t& top = ground ? gItems.lowHighWater : gItems.highHighWater;
    if (top < i + 1) top = i + 1;
    return;
  }
}

void updateItem(int slot) {
  if (slot < 0 || slot >= kItemSlots) return;
  ItemRecord& it = gItems.slot[slot];
  if (it.state <= 0) return;
  it.counter = (it.counter + 1) % kCounterWrap;
  // A new item is activated and then moved within this same call.
  if (it.state == 1) activate(it);
  if (expired(it)) {
    freeItem(it);
    return;
  }
  if (isWeapon(it.kind)) {
    moveWeapon(it);
  } else if (isRound(it.kind)) {
    orbit(it, it.cycleBase, kRoundOrbit, kRoundStay);
  } else if (isBonus(it.kind)) {
    // Bonus items ride with the scroll and leave only through expired.
    it.x += gScroll.speed;
  }
  pickUp(it);
}

void drawItem(int slot) {
  if (slot < 0 || slot >= kItemSlots) return;
  const ItemRecord& it = gItems.slot[slot];
  if (it.state != 2 || it.kind < 0 || it.kind >= kItemKinds) return;
  if (isOutside(it.x, it.y, it.margin, it.margin)) return;
  // Four animation frames, each held for four stage frames.
  const Handle h = gImages.item[it.kind][(gGame.stageFrame / 4) % 4];
  // A fading item darkens: its alpha is a drawing brightness, not an opacity.
  const RecordStyle style{kRecordNormal, 255, it.alpha};
  beginRecordStyle(style);
  drawCentredPlain(it.x, it.y, h);
  endRecordStyle(style);
}

int16_t carrierItemKind(int32_t mapItem) {
  PlayerShip& s = gShip;
  if (s.recoverOwed == 1 && s.alive == 1) {
    s.recoverOwed = 0;
    return kItemRecover;
  }
  if (mapItem == kItemRecover) return kItemRecover;
  if (mapItem == 8 || mapItem == 10 || mapItem == 11) return kItemBomb;
  int32_t c = s.itemCycle;
  if (c < 0 || c > 5) c = 0;
  // Even cycle positions c give kind c/2 (left 0..2) and odd ones give c/2+3 (right 3..5); for
  // example, c 3 gives 4. Out-of-range values restart at 0.
  const int16_t kind = static_cast<int16_t>(c % 2 == 0 ? c / 2 : c / 2 + 3);
  s.itemCycle = c + 1 > 5 ? 0 : c + 1;
  return kind;
}

void updateItemGroup(int group) {
  const int end = groupEnd(group);
  for (int i = groupBegin(group); i < end; ++i) {
    if (gItems.slot[i].state <= 0) continue;
    updateItem(i);
    // A slot freed during its step fails drawItem's state check and draws nothing.
    drawItem(i);
  }
}

void drawItemGroup(int group) {
  const int end = groupEnd(group);
  for (int i = groupBegin(group); i < end; ++i) drawItem(i);
}

void resetItems() { std::memset(static_cast<void*>(&gItems), 0, sizeof gItems); }

// The two marks come first. Then each live slot adds its index and its fields in a fixed order;
// free slots add nothing.
void digestItems(Digest& d) {
  d.value(gItems.lowHighWater);
  d.value(gItems.highHighWater);
  for (int i = 0; i < kItemSlots; ++i) {
    const ItemRecord& it = gItems.slot[i];
    if (it.state == 0) continue;
    d.value(static_cast<int32_t>(i));
    d.value(it.state);
    d.value(it.counter);
    d.value(it.kind);
    d.value(it.x);
    d.value(it.y);
    d.value(it.spin);
    d.value(it.orbitAngle);
    d.value(it.angle);
    d.value(it.leaving);
    d.value(it.cycleBase);
    d.value(it.anchorX);
    d.value(it.anchorY);
    d.value(it.orbitRadius);
    d.value(it.alpha);
    d.value(it.pickRadius);
    d.value(it.margin);
  }
}

}  // namespace qx
