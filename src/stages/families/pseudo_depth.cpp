#include "stages/families/pseudo_depth.hpp"

#include "core/game_state.hpp"
#include "enemies/enemy_pool.hpp"

namespace qx {

namespace {
constexpr double kPanBase = 8.96;
constexpr double kViewMiddle = 320.0;
}  // namespace

double pseudoDepthPan(double d) { return (gGame.viewY + kViewMiddle) / (kPanBase / d); }

void startPseudoDepth(EnemyRecord& e, double d, bool liftWithView) {
  e.depth = d;
  e.hitMode = kHitNone;
  e.auxF[0] = e.x * d;
  e.auxF[1] = liftWithView ? e.y + pseudoDepthPan(d) : e.y;
  showAtPseudoDepth(e);
}

void showAtPseudoDepth(EnemyRecord& e) {
  const double d = e.depth;
  if (d == 0.0) return;
  e.x = e.auxF[0] / d;
  e.y = e.auxF[1] - pseudoDepthPan(d);
}

}  // namespace qx
