#include "stages/stage_dispatch.hpp"

#include "shell/game_state.hpp"
#include "stages/stage01/stage01.hpp"
#include "stages/stage02/stage02.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/convoy_marker.hpp"

namespace qx {

namespace {
constexpr int32_t kConvoyMarkerKind = 26;
constexpr int32_t kConditionalSpawnerKind = 27;
constexpr int kLastStageWithMarkers = 9;
}  // namespace

// Stages 3 to 11 have no cast in a run; besides the two shared markers
// (stages 3 to 9) their kinds only ride along.
void updateStageEnemyKind(EnemyRecord& e) {
  switch (gGame.stage) {
    case 1: updateStage01Kind(e); break;
    case 2: updateStage02Kind(e); break;
    default:
      if (gGame.stage > kLastStageWithMarkers) break;
      if (e.kind == kConvoyMarkerKind) updateConvoyMarker(e);
      if (e.kind == kConditionalSpawnerKind) updateConditionalSpawner(e);
      break;
  }
}

void updateStagePartKind(EnemyPartRecord& p) {
  switch (gGame.stage) {
    case 1: updateStage01Part(p); break;
    case 2: updateStage02Part(p); break;
    default: break;
  }
}

}  // namespace qx
