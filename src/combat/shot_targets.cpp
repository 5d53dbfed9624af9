// What a BLUE laser may stay locked on: an enemy, an enemy part or an enemy
// missile that is still active, hittable and on screen by its own margin.
#include "core/angles.hpp"
#include "combat/missiles.hpp"
#include "combat/shots.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"

namespace qx {

namespace {

enum LockType : int { kLockEnemy = 0, kLockPart = 1, kLockMissile = 2 };

bool hittable(int32_t state, int32_t hitMode) { return state == 2 && (hitMode == 2 || hitMode == 3); }

bool holds(int32_t state, int32_t hitMode, double x, double y, double margin, double* outX,
           double* outY) {
  if (!hittable(state, hitMode) || isOutside(x, y, margin, -1.0)) return false;
  *outX = x;
  *outY = y;
  return true;
}

}  // namespace

bool lockedTargetPosition(int lockType, int lockIndex, double* x, double* y) {
  if (lockIndex < 0) return false;
  switch (lockType) {
    case kLockEnemy: {
      if (lockIndex >= kEnemySlots) return false;
      const EnemyRecord& e = enemyAt(lockIndex);
      return holds(e.state, e.hitMode, e.x, e.y, e.drawMargin, x, y);
    }
    case kLockPart: {
      if (lockIndex >= kPartSlots) return false;
      const EnemyPartRecord& p = partAt(lockIndex);
      return holds(p.state, p.hitMode, p.x, p.y, p.margin, x, y);
    }
    case kLockMissile: {
      if (lockIndex >= kMissileSlots) return false;
      const MissileRecord& m = gMissiles[lockIndex];
      return holds(m.state, m.hitMode, m.x, m.y, m.fieldMargin, x, y);
    }
    default: return false;
  }
}

}  // namespace qx
