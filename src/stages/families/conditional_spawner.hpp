// The conditional spawner (kind 27 of stages 1 to 9): an invisible record
// that decides once whether to send its enemy (only if none of the named
// kinds is about, some cells only after a delay) and then frees itself.
#pragma once

#include <cstdint>

namespace qx {

struct EnemyRecord;

// The whole frame of a conditional spawner on the running stage.
void updateConditionalSpawner(EnemyRecord& e);

// Code of a conditional spawner placed by an aircraft that was shot down, so
// that a replacement follows after the cell's delay (layer 2, kind 27).
constexpr int32_t kReentryMarkerCode = 91;

}  // namespace qx
