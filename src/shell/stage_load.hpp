// Loading a stage: its map, its pictures and sounds, and the per-stage
// state, including the ship's stage-start snapshot.
#pragma once

#include <cstdint>

namespace qx {

// What a RESTART of the stage must reproduce.
struct StageStartSnapshot {
  int16_t lives = 3, bombs = 3;
  int32_t itemCycle = 0;
  int16_t recoverCredits = 0, recoverOwed = 0;
  int16_t savedWeaponKind[2] = {}, savedWeaponLevel[2] = {};
  int16_t weaponKind[2] = {}, weaponLevel[2] = {};
  int32_t score = 0, extendCounter = 0;
  int16_t rank = 0;
};
extern StageStartSnapshot gStageSnapshot;

// The live run's stock (ship values, score, extend counter, rank) as a
// snapshot, and a snapshot put back into the live run.
StageStartSnapshot liveStock();
void applyStock(const StageStartSnapshot& stock);

// A save slot was just loaded into the snapshot: the next stage load starts
// from it whatever stage it is, and forgetting it drops that request.
void keepLoadedSnapshot();
void forgetLoadedSnapshot();

// False when a map file is missing or malformed.
bool loadStage();
void snapshotPlayerForStage();
// Places the scroll and the ship at the current restart point and empties
// every pool.
void startAtCheckpoint();

}  // namespace qx
