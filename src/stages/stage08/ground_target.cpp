// The ground target (kind 28): a dug-in depot that shows its wear: its
// picture changes at each quarter of its hit points lost, and when it goes
// it leaves a scorch on the ground.
#include <cstdint>

#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/families/stage_rules.hpp"
#include "stages/stage08/stage08.hpp"
#include "world/effects.hpp"

namespace qx::stage08 {

namespace {

constexpr int32_t kSize = 200;
constexpr HitCircle kCircle[] = {{22, 0, 0}};
constexpr int16_t kShadow = 2, kDrawMargin = 16, kCullMargin = 32;
constexpr double kPlaceX = 336, kShiftX = 16;
constexpr int32_t kMarkType = 0;

// Its cell: 0 whole, 1 below 3/4 of its hit points, 2 below 1/2, 3 below 1/4.
int32_t wearCell(int32_t hp, int32_t maxHp) {
  const int64_t h = hp, m = maxHp;
  if (4 * h < m) return 3;
  if (2 * h < m) return 2;
  if (4 * h < 3 * m) return 1;
  return 0;
}

}  // namespace

void updateGroundTarget(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew:
      e.state = kEnemyActive;
      e.hitMode = kHitShotsOnly;
      setToughness(e, kSize, e.rankAtSpawn);
      setHitCircles(e, kCircle, 1);
      e.shadowOffset = kShadow;
      e.drawMargin = kDrawMargin;
      e.cullMargin = kCullMargin;
      e.cell = 0;
      placeOrShift(e, kPlaceX, kShiftX);
      return;
    case kEnemyActive:
      rideWithScroll(e);
      e.cell = wearCell(e.hp, e.maxHp);
      return;
    case kEnemyDestroyed:
      spawnExplosionSmall(e.x, e.y, kEffectLayerLow, true, true);
      spawnGroundMark(kMarkType, e.x, e.y);
      e.state = kEnemyFree;
      return;
    default: return;
  }
}

}  // namespace qx::stage08
