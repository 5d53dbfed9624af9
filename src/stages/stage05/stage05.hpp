// The cast of stage 5 and what the stage table needs to know of it.
#pragma once

#include "enemies/stage_cast.hpp"
#include "media/asset_tables.hpp"
#include "media/audio_tables.hpp"

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage05 {

// What the stage table names for this stage: the procedures of kinds and
// part kinds 24 to 34 (dispatch.cpp), the pictures (pictures.cpp) and the
// stage's own sounds (dispatch.cpp).
extern const StageCast kCast;
extern const ImageLoadList kPictures;
extern const SoundList kSounds;

// Sound slots of the stage's own sounds.
constexpr int kSoundBossEngine = 36;  // "_train01": the rail fortress
constexpr int kSoundTrain = 37;       // "_train00": a train running in

// road_vehicle.cpp
void updateRoadVehicle(EnemyRecord& e);        // kind 25
void updateRoadVehiclePart(EnemyPartRecord& p);  // part kind 27
// train.cpp
void updateTrainEngine(EnemyRecord& e);        // kind 28
void updateTrainCar(EnemyRecord& e);           // kind 29
void updateTrainGun(EnemyPartRecord& p);       // part kind 28

}  // namespace qx::stage05
