// A footprint of the walker (stage-2 enemy kind 28): it raises dust where
// the foot came down and lies on the ground until it has scrolled off
// behind the ship.
#include <cstdint>

#include "core/random.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/stage02/stage02_kinds.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage02 {

namespace {

constexpr int16_t kDrawMargin = 64;
constexpr int32_t kDustEffect = 30, kDustLayer = 3;
constexpr double kDustSpread = 32;
constexpr double kDustAt[4][2] = {{-kDustSpread, 0}, {kDustSpread, 0}, {0, -kDustSpread}, {0, kDustSpread}};

}  // namespace

void updateFootprint(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    for (const auto& d : kDustAt)
      spawnEffect(kDustEffect, e.x + d[0], e.y + d[1], 0, 0.0, kDustLayer, 1.0, nextRandom() % 1024);
    e.state = kEnemyActive;
    e.hitMode = kHitNone;
    e.drawMargin = kDrawMargin;
    e.cullMargin = -1;
    return;
  }
  if (e.state != kEnemyActive) return;
  e.x += gScroll.speed;
  if (e.x < -320 - e.drawMargin) e.state = kEnemyFree;
}

}  // namespace qx::stage02
