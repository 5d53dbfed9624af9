// The cast of stage 6 and what the stage table needs to know of it.
#pragma once

#include "enemies/stage_cast.hpp"
#include "media/asset_tables.hpp"
#include "media/audio_tables.hpp"

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage06 {

// What the stage table names for this stage: the procedures of kinds and
// part kinds 24 to 34 (dispatch.cpp), the pictures (pictures.cpp) and the
// stage's own sounds (dispatch.cpp).
extern const StageCast kCast;
extern const ImageLoadList kPictures;
extern const SoundList kSounds;

// Sound slots of the stage's own sounds.
constexpr int kSoundJetStart = 36;  // "_jet00_start"
constexpr int kSoundJet = 37;       // "_jet00"
constexpr int kSoundCoreOpens = 38; // "trans2": the sky fortress's core unfolds
constexpr int kSoundHatch = 39;     // "hatch": the lift's clamps let go
constexpr int kSoundElevator = 40;  // "elevator": the lift starts up

// fighter.cpp
void updateFastFighter(EnemyRecord& e);       // kind 29
void updateFighterGun(EnemyPartRecord& p);    // part kind 31
// lift.cpp
void updateLiftStation(EnemyRecord& e);       // kind 30
void updateLift(EnemyRecord& e);              // kind 31
void updateLiftPiece(EnemyPartRecord& p);     // part kind 32
// clouds.cpp
void updateCloudCover(EnemyRecord& e);        // kind 33
void updateCloudScenery(EnemyRecord& e);      // kind 34

}  // namespace qx::stage06
