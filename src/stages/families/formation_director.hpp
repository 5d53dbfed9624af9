// The two extra roles a convoy marker takes on stages 4 and 5: the
// formation director, which sends code-188 records to three stations it
// keeps in StageShared and turns them round every 640 frames, and the
// shadow sheet, a translucent cloud shadow that rides with the ground.
// Every other marker cell is the convoy marker's own.
#pragma once

#include <cstdint>

namespace qx {

struct EnemyRecord;

// The whole frame of kind 26 on a stage that has the director.
void updateConvoyOrDirector(EnemyRecord& e);

// The director's marker cells.
constexpr int16_t kDirectorCell = 1, kShadowSheetCell = 4;

// Where the director's slot (0..2) sends its record now: the station's
// place as StageShared holds it. False, with x and y untouched, when no
// director runs (none has started, or it has ended and cleared them).
bool directorStation(int slot, double& x, double& y);

}  // namespace qx
