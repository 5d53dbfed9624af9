/*
 * Carries out the shared stage rules on top of the scroll state and the enemy pool. Distance comes
 * from gScroll.x, riding adds gScroll.speed once per call, and every marker gets the same fixed
 * margins and no collision.
 */
#include "stages/families/stage_rules.hpp"

#include "world/render.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_pool.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {
constexpr double kViewWidth = 640.0;
constexpr int16_t kMarkerDrawMargin = 96;
constexpr int16_t kMarkerCullMargin = 32;
constexpr int16_t kPresentUpTo = kEnemyWreck;
}  // namespace

// Example: with gScroll.x = -100.5 this gives truncInt(740.5), which is 740.
int32_t stageDistance() { return truncInt(kViewWidth - gScroll.x); }

void placeOrShift(EnemyRecord& e, double placeX, double shiftX) {
  if (e.delayClass == -1)
    e.x = placeX;
  else
    e.x += shiftX;
}

void rideWithScroll(EnemyRecord& e) { e.x += gScroll.speed; }

void startMarker(EnemyRecord& e) {
  e.hitMode = kHitNone;
  e.drawMargin = kMarkerDrawMargin;
  e.cullMargin = kMarkerCullMargin;
  e.aux16a = e.cell;
  e.cell = -1;
  e.state = kEnemyActive;
}

bool anyPresent(int16_t layerStart, int32_t kind) {
  return countEnemies(kPresentUpTo, layerStart, kind, 0, 0, 0.0) > 0;
}

}  // namespace qx
