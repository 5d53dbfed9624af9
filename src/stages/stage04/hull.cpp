// Part kind 31: the wake a ship leaves on the water, drawn beneath its hull
// (lower list). It churns while the ship is under way and dies with it.
#include <cstdint>

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/stage04/stage04.hpp"

namespace qx::stage04 {

namespace {
constexpr double kMargin = 256;
constexpr int32_t kChurnCells = 2;
constexpr int32_t kChurnEvery = 6;
}  // namespace

void updateHull(EnemyPartRecord& p) {
  if (!partIsActive(p, kMargin, [](EnemyPartRecord& part) { part.hitMode = kHitNone; }, freePart)) return;
  if (p.parent == nullptr || p.parent->state == kEnemyFree) {
    p.state = 0;
    return;
  }
  followParent(p);
  p.angle = p.parent->angle;
  if (p.age % kChurnEvery == 0) p.cell = (p.cell + 1) % kChurnCells;
}

}  // namespace qx::stage04
