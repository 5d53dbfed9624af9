// The cast of stage 2: one entry point for its enemy kinds and one for its
// part kinds; dispatch.cpp names every kind and the file that holds it.
#pragma once

namespace qx {

struct EnemyRecord;
struct EnemyPartRecord;

void updateStage02Kind(EnemyRecord& e);
void updateStage02Part(EnemyPartRecord& p);

}  // namespace qx
