#include "stages/stage_dispatch.hpp"

#include "shell/game_state.hpp"
#include "stages/stage01/stage01.hpp"
#include "stages/stage02/stage02.hpp"

namespace qx {

// Stages 3 to 11 have no cast in a run; their kinds only ride along.
void updateStageEnemyKind(EnemyRecord& e) {
  switch (gGame.stage) {
    case 1: updateStage01Kind(e); break;
    case 2: updateStage02Kind(e); break;
    default: break;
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
