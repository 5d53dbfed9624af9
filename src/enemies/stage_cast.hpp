// Kinds and part kinds 24 to 34 mean something different on every stage.
// The generic enemy code reaches the running stage's own procedures only
// through this slot, which the stage start fills from the stage table.
#pragma once

#include <cstdint>

#include "enemies/enemy_pool.hpp"

namespace qx {

struct EnemyPartRecord;

constexpr int32_t kLastStageKind = 34;
constexpr int kStageKindCount = kLastStageKind - kFirstStageKind + 1;

using StageKindProc = void (*)(EnemyRecord&);
using StagePartProc = void (*)(EnemyPartRecord&);

// Index = kind - 24. A null entry is a kind that only rides along.
struct StageCast {
  StageKindProc kinds[kStageKindCount];
  StagePartProc parts[kStageKindCount];
};

// Null while no stage is loaded: every stage kind then only rides along.
extern const StageCast* gStageCast;

void updateStageEnemyKind(EnemyRecord& e);
void updateStagePartKind(EnemyPartRecord& p);

}  // namespace qx
