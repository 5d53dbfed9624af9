// Stage 6's clouds: the cover of ten sheets the sky fortress draws over the
// field (kind 33), which drifts across faster than the ground and is gone
// once past the left edge, and the low cloud scenery (kind 34) that rides
// with the ground.
#include <cstdint>

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/cloud_cover.hpp"
#include "stages/families/scenery.hpp"
#include "stages/stage06/stage06.hpp"
#include "world/scroll.hpp"

namespace qx::stage06 {

namespace {

// A cover runs ahead of the wind: this much faster than the ground.
constexpr double kCoverDrift = 1.6;
// Its sheets reach 640 behind its centre; past this it has left the field.
constexpr double kCoverGoneX = -1100;

// Placed 240 right of its cell: at 560 when the cell had no delay, so
// that it starts inside its cull margin of 244.
constexpr Scenery kLowCloud{560, 240, 240, 244};

}  // namespace

void updateCloudCover(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    startCloudCover(e);
    return;
  }
  if (e.state != kEnemyActive) return;
  e.x += gScroll.speed - kCoverDrift;
  if (e.x < kCoverGoneX) e.state = kEnemyFree;
}

void updateCloudScenery(EnemyRecord& e) { updateScenery(e, kLowCloud); }

}  // namespace qx::stage06
