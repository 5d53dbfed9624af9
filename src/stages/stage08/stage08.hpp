// The cast of stage 8 and what the stage table needs to know of it.
#pragma once

#include "enemies/stage_cast.hpp"
#include "media/asset_tables.hpp"
#include "media/audio_tables.hpp"

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage08 {

// What the stage table names for this stage: the procedures of kinds and
// part kinds 24 to 34 (dispatch.cpp), the pictures (pictures.cpp) and the
// stage's own sounds (dispatch.cpp).
extern const StageCast kCast;
extern const ImageLoadList kPictures;
extern const SoundList kSounds;

// Sound slots of the stage's own sounds.
constexpr int kSoundEngineStart = 36;  // "engine_start": the crusher rolls in
constexpr int kSoundEngine = 37;       // "engine": its tracks

// rocks.cpp
// Rock sizes by spawn cell: each breaks into two of the next smaller size.
enum RockSize : int32_t { kRockLarge = 0, kRockMedium = 1, kRockSmall = 2 };
void updateRock(EnemyRecord& e);                // kind 25
// ground_target.cpp
void updateGroundTarget(EnemyRecord& e);        // kind 28
// heavy_aircraft.cpp
void updateHeavyAircraft(EnemyRecord& e);       // kind 29
void updateHeavyAircraftGun(EnemyPartRecord& p);  // part kind 29
// rock_formation.cpp
constexpr double kRockFormationDepth = 2.8;
constexpr int kRockLayouts = 8;
void updateRockFormation(EnemyRecord& e);       // kind 34
void updateRockPiece(EnemyPartRecord& p);       // part kind 34

}  // namespace qx::stage08
