// The convoy marker (kind 26 of stages 1 to 9): an invisible record on the
// map that sends out ground units from its place, on a timer, once, or as a
// relay that waits for each unit to be gone before sending the next.
#pragma once

namespace qx {

struct EnemyRecord;

// The whole frame of a convoy marker on the running stage.
void updateConvoyMarker(EnemyRecord& e);

}  // namespace qx
