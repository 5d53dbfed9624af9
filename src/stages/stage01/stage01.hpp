// The cast of stage 1 and what the stage table needs to know of it.
#pragma once

#include "enemies/stage_cast.hpp"
#include "media/asset_tables.hpp"
#include "media/audio_tables.hpp"

namespace qx::stage01 {

// What the stage table names for this stage: the procedures of kinds and
// part kinds 24 to 34 (dispatch.cpp), the pictures (pictures.cpp) and the
// stage's own sounds (dispatch.cpp).
extern const StageCast kCast;
extern const ImageLoadList kPictures;
extern const SoundList kSounds;

// launch_platform.cpp
void updateLaunchPlatform(EnemyRecord& e);      // kind 25
void updateLaunchClamp(EnemyPartRecord& p);     // part kind 32
// hangar.cpp
void updateHangar(EnemyRecord& e);              // kind 28
void updateHangarTank(EnemyRecord& e);          // kind 29
void updateHangarPiece(EnemyPartRecord& p);     // part kind 29
// mid_boss.cpp
void updateMidBoss(EnemyRecord& e);             // kind 30
void updateMidBossWreck(EnemyRecord& e);        // kind 31
void updateMidBossWreckHalf(EnemyPartRecord& p);// part kind 33
// mid_boss_guns.cpp
void updateMidBossPiece(EnemyPartRecord& p);    // part kind 30
void updateMidBossBeamGun(EnemyPartRecord& p);  // part kind 31
// light_tank.cpp
void updateLightTank(EnemyRecord& e);           // kind 32
void updateLightTankTurret(EnemyPartRecord& p); // part kind 34

}  // namespace qx::stage01
