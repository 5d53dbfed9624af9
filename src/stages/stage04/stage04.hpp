// The cast of stage 4 and what the stage table needs to know of it.
#pragma once

#include "enemies/stage_cast.hpp"
#include "media/asset_tables.hpp"
#include "media/audio_tables.hpp"

namespace qx::stage04 {

// What the stage table names for this stage: the procedures of kinds and
// part kinds 24 to 34 (dispatch.cpp), the pictures (pictures.cpp) and the
// stage's own sounds (dispatch.cpp).
extern const StageCast kCast;
extern const ImageLoadList kPictures;
extern const SoundList kSounds;

// The stage's own sound slots (36 on, in kSounds' order).
constexpr int kSoundJetStart = 36, kSoundJet = 37;
constexpr int kSoundWaterIn = 38, kSoundWater = 39, kSoundPassing = 40;

// warship.cpp
void updateWarship(EnemyRecord& e);             // kind 24
void updateWarshipCore(EnemyPartRecord& p);     // part kind 26
void updateWarshipGun(EnemyPartRecord& p);      // part kind 27
void updateWarshipSection(EnemyPartRecord& p);  // part kind 28
// hull.cpp
void updateHull(EnemyPartRecord& p);            // part kind 31: the warship's and the boats' wake
// gunship.cpp
void updateGunship(EnemyRecord& e);             // kind 28
void updateGunshipGun(EnemyPartRecord& p);      // part kind 24
// turret_nest.cpp
void updateTurretNest(EnemyRecord& e);          // kind 29
void updateTurret(EnemyPartRecord& p);          // part kind 25: nests' and boats' pieces
// boat.cpp
void updateBoat(EnemyRecord& e);                // kind 30

}  // namespace qx::stage04
