// The cast of stage 1: one entry point for its enemy kinds and one for its
// part kinds; dispatch.cpp names every kind and the file that holds it.
#pragma once

namespace qx {

struct EnemyRecord;
struct EnemyPartRecord;

void updateStage01Kind(EnemyRecord& e);
void updateStage01Part(EnemyPartRecord& p);

}  // namespace qx
