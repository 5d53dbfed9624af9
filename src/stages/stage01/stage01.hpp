// The cast of stage 1: one entry point for its enemy kinds and one for its
// part kinds; dispatch.cpp names every kind and the file that holds it.
#pragma once

namespace qx {

struct EnemyRecord;
struct EnemyPartRecord;

void updateStage01Kind(EnemyRecord& e);
void updateStage01Part(EnemyPartRecord& p);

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

}  // namespace qx
