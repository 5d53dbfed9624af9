// Swaying aircraft (stage 1 kind 30, stage 2 kind 25, stage 8 kind 29,
// stage 9 kind 28): fly in from one side, brake, sway back and forth across
// the field between two bounds, and after a hundred legs, or once the stage
// has come far enough, leave forward.
#pragma once

#include <cstdint>

namespace qx {

struct EnemyRecord;

struct SwayingAircraft {
  // Sway bounds (auxF[0], auxF[1]) for an aircraft starting above the middle
  // (side 0) and below it (side 1).
  double bounds[2][2];
  // The stage distance past which the next turn starts the leave.
  int32_t leaveDistance;
  // Side 1 normally arrives along heading 800; the stage-1 mid-boss always
  // arrives along 224.
  bool alwaysFromAbove;
  // Freed by leaveWhenOutside once leaving (others are culled by margin).
  bool freedWhenOutside;
};

// Pass counter (aux16a) from which the aircraft is leaving.
constexpr int16_t kSwayLeaving = 101;

// After the kind's own set-up: speed 4, the side (aux32[2]), the arrival
// heading, the bounds and no passes yet.
void startSwaying(EnemyRecord& e, const SwayingAircraft& k);
// One frame of flight: arriving, swaying, leaving. True when the aircraft
// left the field and was freed.
bool stepSwaying(EnemyRecord& e, const SwayingAircraft& k);
// A shot-down aircraft's re-entry marker: a conditional spawner (code 91)
// at its place whose cell (cells[side]) waits out a delay and then sends
// another in on the same side.
void placeReentryMarker(const EnemyRecord& e, const int16_t (&cells)[2]);

}  // namespace qx
