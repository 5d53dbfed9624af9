#include "shell/stage_load.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

#include "combat/player_ship.hpp"
#include "combat/ship.hpp"
#include "enemies/enemy_pool.hpp"
#include "core/random.hpp"
#include "persist/options.hpp"
#include "platform/paths.hpp"
#include "media/asset_tables.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "shell/hud.hpp"
#include "shell/input.hpp"
#include "shell/run_state.hpp"
#include "stages/stage_shared.hpp"
#include "stages/stage_table.hpp"
#include "world/backgrounds.hpp"
#include "world/fmf_map.hpp"
#include "world/scroll.hpp"
#include "world/stage_map.hpp"

namespace qx {

StageStartSnapshot gStageSnapshot;

namespace {

// Far set, parallax divisors and whether the far layers show at start.
struct FarSetRow {
  int16_t farSet, divisorA, divisorB;
  uint8_t visible;
};
constexpr FarSetRow kNoFarSet = {-1, 8, 6, 0};
constexpr FarSetRow kFarSets[12] = {
    kNoFarSet, kNoFarSet, kNoFarSet, kNoFarSet, kNoFarSet, kNoFarSet,  // 0-5
    {6, 8, 6, 0},                                                      // 6
    {7, 6, 3, 1}, {7, 6, 3, 1},                                        // 7, 8
    kNoFarSet,                                                         // 9
    {7, 6, 3, 1}, {7, 6, 3, 1},                                        // 10, 11
};

// The ship flies high above the ground: its shadow falls far off and small.
constexpr int16_t kShipShadowOffset = 64;
constexpr double kShipShadowScale = 0.6;

void copyShipToSnapshot() { gStageSnapshot = liveStock(); }

void copySnapshotToShip() { applyStock(gStageSnapshot); }

void raiseStartRecord(int stage) {
  const bool live = gGame.playMode == kPlayNormal || gGame.playMode == kPlayUnrecorded;
  if (!live || gGame.practice || stage > kLastRunStage) return;
  int16_t& record = gRecords.startStage[gGame.difficulty & 3];
  if (stage > record) record = static_cast<int16_t>(stage);
}

std::string stageFile(const char* pattern, int number) {
  char rel[64];
  std::snprintf(rel, sizeof rel, pattern, number);
  return contentPath(rel);
}

// Both map files share one reader so at most one is held at a time.
FmfMap gMapFile;

bool readFarMap(int farSet) {
  if (!gMapFile.load(stageFile("data_noenc/map/stage%02d/mapbg.fmf", farSet).c_str())) return false;
  const bool fits = fitsFarMap(gMapFile);
  if (fits) decodeFarMap(gMapFile);
  gMapFile.release();
  return fits;
}

void reportMapProblem(const std::string& path) {
  std::error_code ec;
  const bool there = std::filesystem::exists(path, ec);
  reportFileProblem("cannot load stage map", path, there ? "damaged or truncated" : "not found");
}

void resetStageState() {
  StageMap& m = gStageMap;
  m.width = static_cast<int16_t>(gMapFile.width());
  m.height = static_cast<int16_t>(gMapFile.height());
  resetStageMap();
  resetEnemyLayerTops();
  resetStageTally();
  resetStaffRoll();
  resetStageSharedForLoad();
  gDrawOrder = DrawOrder{};
  if (gGame.continueAtCheckpoint)
    gGame.stageFrame = 8;
  else
    gScroll.checkpoint = 0;
  gScroll.speed = -1.0;
  gScroll.targetSpeed = -1.0;
  gScroll.speedStep = 0.1;
  gGame.continueAtCheckpoint = 0;
}

void loadStageAssets(int stage) {
  StageSets& sets = gStageSets;
  if (sets.farSet < 1 || sets.farSet != sets.loadedFarSet) unloadFarImages();
  loadFarImages(sets.farSet);
  if (sets.chipSet < 1 || sets.chipSet != sets.loadedChipSet) unloadChipSheets();
  // Stages outside 1..11 name no chip set of their own and load none.
  const bool known = stage >= 1 && stage <= 11;
  if (!gChipSheets.loaded && sets.chipSet >= 1 && known) loadChipSheets(sets.chipSet);
  loadStandardSet(stage);
  const StageRow& row = stageRow(stage);
  loadStageGraphics(stage, stagePictures(stage, gGame.difficulty));
  loadStageSounds(*row.sounds);
}

}  // namespace

namespace {
// A run loaded from a slot at another stage is not a restart of the stage
// being left, yet it must begin from the loaded stock rather than from the
// new-run values the restart put in place.
bool gLoadedSnapshotPending = false;
}  // namespace

StageStartSnapshot liveStock() {
  StageStartSnapshot s;
  s.lives = gShip.lives;
  s.bombs = gShip.bombs;
  s.itemCycle = gShip.itemCycle;
  s.recoverCredits = gShip.recoverCredits;
  s.recoverOwed = gShip.recoverOwed;
  for (int i = 0; i < 2; ++i) {
    s.savedWeaponKind[i] = gShip.savedWeaponKind[i];
    s.savedWeaponLevel[i] = gShip.savedWeaponLevel[i];
    s.weaponKind[i] = gShip.weaponKind[i];
    s.weaponLevel[i] = gShip.weaponLevel[i];
  }
  s.score = gGame.score;
  s.extendCounter = gGame.extendCounter;
  s.rank = gGame.rank;
  return s;
}

void applyStock(const StageStartSnapshot& s) {
  gShip.lives = s.lives;
  gShip.bombs = s.bombs;
  gShip.itemCycle = s.itemCycle;
  gShip.recoverCredits = s.recoverCredits;
  gShip.recoverOwed = s.recoverOwed;
  for (int i = 0; i < 2; ++i) {
    gShip.savedWeaponKind[i] = s.savedWeaponKind[i];
    gShip.savedWeaponLevel[i] = s.savedWeaponLevel[i];
    gShip.weaponKind[i] = s.weaponKind[i];
    gShip.weaponLevel[i] = s.weaponLevel[i];
  }
  gGame.score = s.score;
  gGame.extendCounter = s.extendCounter;
  gGame.rank = s.rank;
}

void keepLoadedSnapshot() { gLoadedSnapshotPending = true; }
void forgetLoadedSnapshot() { gLoadedSnapshotPending = false; }

void snapshotPlayerForStage() {
  gShip.alive = 1;
  gShip.invincibleTimer = 0;
  gShip.deathFrames = 0;
  gShip.deathTimer = 0;
  gShip.shotHold = 0;
  for (int i = 0; i < 2; ++i) gShip.beamCharge[i] = gShip.laserCharge[i] = 0;
  // A cooldown carried over from the last stage would let a saved run and
  // its replay fire on different frames.
  for (int i = 0; i < kCooldownCount; ++i) gShip.cooldown(i) = 0;
  if ((gGame.restartStage && !gGame.continueAtCheckpoint) || gLoadedSnapshotPending)
    copySnapshotToShip();
  gLoadedSnapshotPending = false;
  copyShipToSnapshot();
  gShip.shadowOffset = kShipShadowOffset;
  gShip.shadowScale = kShipShadowScale;
  gShadowPainters.ship = &drawShipShadow;
  gShip.displayedLives = gShip.lives;
}

bool loadStage() {
  stopMusic();
  const int stage = gGame.stage;
  if (stage == 1) {
    if (gGame.playMode == kPlayNormal) startRecording();
    seedRandom(1);
  }
  snapshotPlayerForStage();

  const FarSetRow& far = (stage >= 0 && stage <= 11) ? kFarSets[stage] : kNoFarSet;
  gStageSets.farSet = far.farSet;
  gFar.divisor[0] = far.divisorA;
  gFar.divisor[1] = far.divisorB;
  gFar.visible = far.visible;

  raiseStartRecord(stage);

  if (gStageSets.farSet >= 1 && !readFarMap(gStageSets.farSet)) {
    reportMapProblem(stageFile("data_noenc/map/stage%02d/mapbg.fmf", gStageSets.farSet));
    return false;
  }

  const std::string mapPath = stageFile("data_noenc/map/stage%02d/map.fmf", stage);
  if (!gMapFile.load(mapPath.c_str())) {
    reportMapProblem(mapPath);
    return false;
  }
  // The grids have no room for a larger map; refuse it like a broken file.
  if (!fitsStageMap(gMapFile)) {
    gMapFile.release();
    reportFileProblem("cannot load stage map", mapPath, "larger than a stage can be");
    return false;
  }
  resetStageState();
  useStageCast(stage);
  decodeStageMap(gMapFile);
  gMapFile.release();

  gStageSets.chipSet = static_cast<int16_t>(selectChipSet(stage));
  gStageSets.musicSet = static_cast<int16_t>(stage >= 1 && stage <= 11 ? stage : -1);

  if (!gGame.restartStage) loadStageAssets(stage);
  if (gStageSets.musicSet >= 1) {
    loadMusicSet(gStageSets.musicSet);
    playTrack(0);
  }

  gGame.stageAssetsLoaded = 1;
  gGame.fadeLevel = 255;
  gGame.restartStage = 0;
  resetTrackLevels();
  return true;
}

void startAtCheckpoint() {
  const double p = checkpointMapX();
  if (p < 0.0) return;

  resetPools();
  resetStageSharedFlags();
  // resetPools hands the boss count over only once the map has been read.
  gGame.bossesLeft = gStageMap.code81Count;

  placeScrollAtCheckpoint(p);
  placeShipAtRestartPoint();
  placeBackgroundsAtCheckpoint(p);
}

}  // namespace qx
