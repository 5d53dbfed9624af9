// The falling wreck of a shot-down aircraft (kind 22): it sinks away from the
// camera trailing smoke and bursts when it reaches the ground.
#include <cstdint>

#include "core/angles.hpp"
#include "core/random.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "world/effects.hpp"

namespace qx {

namespace {
constexpr double kMaxSpeed = 3.6, kSpeedStep = 0.125;
constexpr double kGroundScale = 60, kScaleStep = 0.8, kShadowSpan = 40, kSmokeAbove = 80;
constexpr int32_t kSmokeEvery = 6, kSmokeKind = 0;

// Bomber wrecks (kinds 3 and 5) are big: lower smoke, a bigger burst.
bool bigWreck(int16_t cell) { return cell == 3 || cell == 5; }
}  // namespace

void updateWreck(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    e.state = kEnemyActive;
    e.aux32[0] = e.shadowOffset;
    return;
  }
  if (e.state == kEnemyDestroyed) {
    if (bigWreck(e.cell)) {
      spawnExplosionMedium(e.x, e.y, kEffectLayerLow, true, true);
    } else {
      spawnExplosionSmall(e.x, e.y, kEffectLayerLow, true, true);
    }
    e.state = kEnemyFree;
    return;
  }
  if (e.state != kEnemyActive) return;

  moveByHeading(e);
  e.speed = approachF(e.speed, kSpeedStep, kMaxSpeed);
  e.scale = approachF(e.scale, kScaleStep, kGroundScale);
  e.shadowOffset = static_cast<int16_t>(static_cast<int32_t>(e.aux32[0] * (e.scale - kGroundScale) / kShadowSpan));
  if (e.age % kSmokeEvery == 0 && e.scale >= kSmokeAbove) {
    const int32_t rotation = nextRandom() % 1024;
    spawnEffect(kSmokeKind, e.x, e.y, 0, 0.0, bigWreck(e.cell) ? kEffectLayerTop : kEffectLayerGround, 1.0, rotation);
  }
  if (e.scale <= kGroundScale) e.state = kEnemyDestroyed;
}

}  // namespace qx
