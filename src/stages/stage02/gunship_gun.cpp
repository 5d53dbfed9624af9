// The gunship's gun (stage-2 part kind 29): fires one shell backward at
// the ship whenever the gunship's own timer sets its burst, and kicks back.
#include <cstdint>

#include "core/angles.hpp"
#include "combat/bullets.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/stage02/stage02_kinds.hpp"

namespace qx::stage02 {

namespace {

constexpr double kMargin = 32;
constexpr double kFacing = 512;
constexpr double kMuzzleBack = 17;
constexpr int32_t kShell = 3;
constexpr int16_t kShellMargin = 64;
constexpr double kShellSpeed = 2.9;
constexpr double kRecoil = 12.0;

}  // namespace

void updateGunshipGun(EnemyPartRecord& p) {
  if (!partIsActive(p, kMargin, noPartSetUp, freePart)) return;
  followParent(p);
  applyRecoil(p);
  p.angle = kFacing;
  if (p.burst <= 0) return;
  p.burst = 0;
  const double mx = p.x - kMuzzleBack;
  if (!isOffScreen(8, mx, p.y)) spawnBullet(kShell, kShellMargin, mx, p.y, kShellSpeed, kFacing);
  p.recoil = kRecoil;
}

}  // namespace qx::stage02
