// Kinds 28, 29 and 30 of stage 7: the small, medium and large battleships
// of the near battle line. They fly the ship's way, slower, so the player
// overtakes them; their turrets aim, their broadside beams cross the view
// after a warning line, and their hulls take a long time to break.
// Destroyed, they leave the burnt hull (part 25) drifting back.
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/stage07/battleship.hpp"
#include "stages/stage07/stage07.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage07 {

namespace {

// The parts of each class (all in the upper list). Kinds: 26 main guns,
// 27 missile racks, 28 and 29 turrets with their own armour, 31 and 32
// beam emitters, 34 drive jets.
constexpr PartPlacement kSmallParts[] = {
    {1, 0, 34, -1, -118, 0, 0, kJetFirst},
    {1, 1, 28, -1, 56, -26, 0, 0},   {1, 2, 28, -1, 56, 26, 0, 0},
    {1, 3, 28, -1, -44, -26, 0, 0},  {1, 4, 28, -1, -44, 26, 0, 0},
    {1, 5, 26, -1, 14, 0, 0, 0},     {1, 6, 26, -1, -84, 0, 0, 0},
    {1, 7, 31, -1, 90, 0, 0, 0},
};
constexpr PartPlacement kMediumParts[] = {
    {1, 0, 34, -1, -180, -40, 0, kJetFirst},     {1, 1, 34, -1, -180, 40, 0, kJetFirst + 1},
    {1, 2, 34, -1, -170, -16, 0, kJetFirst + 2}, {1, 3, 34, -1, -170, 16, 0, kJetFirst + 3},
    {1, 4, 28, -1, 110, -40, 0, 0},  {1, 5, 28, -1, 110, 40, 0, 0},
    {1, 6, 28, -1, 50, -52, 0, 0},   {1, 7, 28, -1, 50, 52, 0, 0},
    {1, 8, 28, -1, -30, -52, 0, 0},  {1, 9, 28, -1, -30, 52, 0, 0},
    {1, 10, 28, -1, -110, -40, 0, 0}, {1, 11, 28, -1, -110, 40, 0, 0},
    {1, 12, 26, -1, 76, 0, 0, 2},    {1, 13, 26, -1, -70, 0, 0, 2},
    {1, 14, 27, -1, 10, -30, 0, 0},  {1, 15, 27, -1, 10, 30, 0, 0},
    {1, 16, 32, -1, 150, -20, 0, 0}, {1, 17, 32, -1, 150, 20, 0, 0},
};
constexpr PartPlacement kLargeParts[] = {
    {1, 0, 34, -1, -262, -60, 0, kJetFirst},     {1, 1, 34, -1, -262, 60, 0, kJetFirst + 1},
    {1, 2, 34, -1, -262, -20, 0, kJetFirst + 2}, {1, 3, 34, -1, -262, 20, 0, kJetFirst + 3},
    {1, 4, 29, -1, 150, -64, 0, 0},  {1, 5, 29, -1, 150, 64, 0, 0},
    {1, 6, 29, -1, -120, -70, 0, 0}, {1, 7, 29, -1, -120, 70, 0, 0},
    {1, 8, 26, -1, 60, 0, 0, 4},     {1, 9, 26, -1, -30, 0, 0, 4},
    {1, 10, 31, -1, 220, -28, 0, 0}, {1, 11, 31, -1, 220, 28, 0, 0},
};

struct ShipClassRow {
  int32_t size;
  int16_t drawMargin, cullMargin;
  double ownSpeed;  // on top of the scroll: it flies the ship's way, slower
  HitCircle circles[4];
  const PartPlacement* parts;
  int partCount;
  int16_t blast;       // 0 large, 1 medium
  int16_t deathCell;   // its burnt hull among part 25's cells
};
constexpr ShipClassRow kClasses[] = {
    {1000, 160, 192, 0.35, {{34, 40, 0}, {34, -40, 0}, {24, 90, 0}, {24, -90, 0}},
     kSmallParts, sizeof kSmallParts / sizeof kSmallParts[0], 1, 0},
    {2000, 240, 272, 0.45, {{56, 60, 0}, {56, -60, 0}, {40, 140, 0}, {40, -140, 0}},
     kMediumParts, sizeof kMediumParts / sizeof kMediumParts[0], 1, 1},
    {4000, 384, 416, 0.55, {{84, 90, 0}, {84, -90, 0}, {60, 200, 0}, {60, -200, 0}},
     kLargeParts, sizeof kLargeParts / sizeof kLargeParts[0], 0, 2},
};

constexpr double kWreckDrift = -0.5;
constexpr int16_t kWreckSpin = 1;
constexpr int16_t kFacing = 0;  // the ship's own way

void start(EnemyRecord& e) {
  const ShipClassRow& c = kClasses[battleshipClass(e)];
  e.state = kEnemyActive;
  e.hitMode = kHitShotsOnly;
  e.ignoreTerrain = 1;
  setToughness(e, c.size, e.rankAtSpawn);
  setHitCircles(e, c.circles, 4);
  e.drawMargin = c.drawMargin;
  e.cullMargin = c.cullMargin;
  e.shadowOffset = -1;
  e.angle = kFacing;
  e.heading = kFacing;
  if (e.cell != 1) e.cell = 0;
  attachPartTable(e, c.parts, c.partCount);
}

void breakUp(EnemyRecord& e) {
  const ShipClassRow& c = kClasses[battleshipClass(e)];
  if (c.blast == 0)
    spawnExplosionLarge(e.x, e.y, kEffectLayerTop, true, true);
  else
    spawnExplosionMedium(e.x, e.y, kEffectLayerTop, true, true);
  spawnExplosionSmall(e.x + c.circles[2].forward, e.y, kEffectLayerTop, true, false);
  spawnExplosionSmall(e.x + c.circles[3].forward, e.y, kEffectLayerTop, true, false);
  for (int16_t i = 0; i < e.upperPartCount && i < kUpperPartSlots; ++i) {
    const int16_t slot = e.upperParts[i];
    if (slot >= 0 && slot < kPartSlots && partAt(slot).parent == &e) partAt(slot).state = 0;
  }
  e.state = kEnemyWreck;
  e.hitMode = kHitNone;
  e.cell = -1;
  attachUpperPart(0, 25, 0, &e, nullptr, c.deathCell, 0, 0);
}

}  // namespace

BattleshipClass battleshipClass(const EnemyRecord& e) {
  const int32_t k = e.kind - kFirstBattleshipKind;
  return k <= 0 ? kSmallShip : k == 1 ? kMediumShip : kLargeShip;
}

int32_t broadsideAngle(const EnemyRecord& e) { return e.cell == 1 ? 256 : 768; }

bool battleshipFighting(const EnemyRecord& e) {
  return e.state == kEnemyActive && !isOffScreen(24, e.x, e.y);
}

void updateBattleship(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyActive: e.x += gScroll.speed + kClasses[battleshipClass(e)].ownSpeed; return;
    case kEnemyDestroyed: breakUp(e); return;
    case kEnemyWreck:
      e.x += gScroll.speed + kWreckDrift;
      e.angle = static_cast<int16_t>(e.angle + (e.cell == 1 ? kWreckSpin : -kWreckSpin));
      return;
    default: return;
  }
}

// The burnt hull: it stays with the wreck until the wreck leaves the field.
void updateBattleshipWreck(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 4;
    p.margin = 400;
    p.hitMode = kHitNone;
    p.shadowOffset = -1;
  }
  if (!p.parent || p.parent->state == kEnemyFree) {
    p.state = 0;
    return;
  }
  followParent(p);
  p.angle = p.parent->angle;
}

}  // namespace qx::stage07
