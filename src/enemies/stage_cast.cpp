/*
 * Routes enemies and parts whose kind lies between kFirstStageKind and kLastStageKind to the
 * running stage's procedures in gStageCast, indexed by kind minus the first stage kind. Any other
 * kind, a null cast or a null table entry leaves the record untouched.
 */
#include "enemies/stage_cast.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"

namespace qx {

const StageCast* gStageCast = nullptr;

void updateStageEnemyKind(EnemyRecord& e) {
  if (gStageCast == nullptr || e.kind < kFirstStageKind || e.kind > kLastStageKind) return;
  if (const StageKindProc proc = gStageCast->kinds[e.kind - kFirstStageKind]) proc(e);
}

void updateStagePartKind(EnemyPartRecord& p) {
  if (gStageCast == nullptr || p.kind < kFirstStageKind || p.kind > kLastStageKind) return;
  if (const StagePartProc proc = gStageCast->parts[p.kind - kFirstStageKind]) proc(p);
}

}  // namespace qx
