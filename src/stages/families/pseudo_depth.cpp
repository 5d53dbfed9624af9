#include "stages/families/pseudo_depth.hpp"

#include "core/game_state.hpp"
#include "enemies/enemy_pool.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {
// The view pans over 320 pixels; at this divisor a record would not pan at all.
constexpr double kPanDivisor = 8.96;
constexpr double kViewMiddle = 320.0;
}  // namespace

double depthPan(double d) { return (gGame.viewY + kViewMiddle) / (kPanDivisor / d); }

void startAtDepth(EnemyRecord& e, double d, bool fromView) {
  e.depth = d;
  e.hitMode = kHitNone;
  e.auxF[0] = e.x * d;
  e.auxF[1] = e.y;
  if (fromView) e.auxF[1] += depthPan(d);
}

void showAtDepth(EnemyRecord& e) {
  e.x = e.auxF[0] / e.depth;
  e.y = e.auxF[1] - depthPan(e.depth);
}

void rideAtDepth(EnemyRecord& e) {
  e.auxF[0] += gScroll.speed;
  showAtDepth(e);
}

}  // namespace qx
