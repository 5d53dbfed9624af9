// Two convoy-marker roles of stages 4 and 5: the formation director, which
// keeps three stations in StageShared and sends a gunship to each slot in
// turn, and the shadow sheet, a translucent picture that rides with the
// ground (a cloud or bridge shadow laid over the map).
#pragma once

#include <cstdint>

namespace qx {

struct EnemyRecord;

constexpr int kDirectorSlots = 3;

// First update of a director marker: the stations, the slots' count-downs
// and station numbers go into StageShared; the variants into aux32[0..2].
void startFormationDirector(EnemyRecord& e);
// Every later frame; frees the director (and clears StageShared) once the
// stage has come far enough.
void stepFormationDirector(EnemyRecord& e);

// The station a gunship spawned by a director with this cell flies to:
// its slot is cell % 3, the slot's station number is read from
// StageShared. False when no director has set the stations (or they have
// been cleared).
bool directorStation(int32_t cell, double& x, double& y);

// First update of a shadow-sheet marker (after the marker's own set-up).
void startShadowSheet(EnemyRecord& e);

}  // namespace qx
