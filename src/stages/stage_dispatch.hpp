// Enemy kinds and part kinds 24 to 34 mean something different on every
// stage: these pick the running stage's cast.
#pragma once

namespace qx {

struct EnemyRecord;
struct EnemyPartRecord;

void updateStageEnemyKind(EnemyRecord& e);
void updateStagePartKind(EnemyPartRecord& p);

}  // namespace qx
