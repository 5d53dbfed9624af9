/*
 * Places a piece of scenery that is never hit on its first frame, using the kind's margins and
 * placement, then moves it with the scroll.
 */
#include "stages/families/scenery.hpp"

#include "enemies/enemy_pool.hpp"
#include "stages/families/stage_rules.hpp"

namespace qx {

void updateScenery(EnemyRecord& e, const Scenery& k) {
  if (e.state == kEnemyNew) {
    e.state = kEnemyActive;
    e.hitMode = kHitNone;
    e.shadowOffset = -1;
    e.drawMargin = k.drawMargin;
    e.cullMargin = k.cullMargin;
    placeOrShift(e, k.placeX, k.shiftX);
    return;
  }
  if (e.state == kEnemyActive) rideWithScroll(e);
}

}  // namespace qx
