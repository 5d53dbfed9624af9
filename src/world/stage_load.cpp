/*
 * loadStage prepares a stage: it resets the ship's per-life state, saves or restores
 * gStageSnapshot, records the start stage, checks the map file and loads assets and music. The
 * snapshot holds lives, weapons, score and rank as the stage began, so a stage retry starts from
 * the same values.
 */
#include "world/stage_load.hpp"

#include <cstdio>
#include <fstream>

#include "combat/player_ship.hpp"
#include "combat/random.hpp"
#include "persist/options.hpp"
#include "platform/paths.hpp"
#include "shell/asset_tables.hpp"
#include "shell/audio.hpp"
#include "shell/game_state.hpp"
#include "shell/input.hpp"
#include "world/backgrounds.hpp"

namespace qx {

StageStartSnapshot gStageSnapshot;

namespace {

// Until the map grids arrive the stage needs only its map file to exist
// and be readable; the scroll and the spawns read nothing from it yet.
bool stageMapReadable(int stage) {
  char rel[64];
  std::snprintf(rel, sizeof rel, "data_noenc/map/stage%02d/map.fmf", stage);
  std::ifstream in(contentPath(rel), std::ios::binary);
  char magic[4];
  // A file shorter than four bytes fails the read and counts as unreadable.
  return in && in.read(magic, 4);
}

void copyShipToSnapshot() {
  StageStartSnapshot& s = gStageSnapshot;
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
}

void copySnapshotToShip() {
  const StageStartSnapshot& s = gStageSnapshot;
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

}  // namespace

void snapshotPlayerForStage() {
  gShip.alive = 1;
  gShip.invincibleTimer = 0;
  gShip.deathFrames = 0;
  gShip.deathTimer = 0;
  gShip.shotHold = 0;
  for (int i = 0; i < 2; ++i) gShip.beamCharge[i] = gShip.laserCharge[i] = 0;
  // A retry without a checkpoint continue rewinds ship, score and rank to the saved start; the
  // snapshot is then refreshed in every case.
  if (gGame.restartStage && !gGame.continueAtCheckpoint) copySnapshotToShip();
  copyShipToSnapshot();
  gShip.displayedLives = gShip.lives;
}

bool loadStage() {
  stopMusic();
  // Stage 1 reseeds the generator with 1, so the random sequence restarts from the same seed.
  if (gGame.stage == 1) {
    if (gGame.playMode == kPlayNormal) startRecording();
    seedRandom(1);
  }
  snapshotPlayerForStage();

  const int stage = gGame.stage;
  if ((gGame.playMode == kPlayNormal || gGame.playMode == kPlayUnrecorded) && !gGame.practice &&
      stage <= 2) {
    // The record keeps the highest stage up to 2 reached per difficulty, outside practice and only
    // in these play modes.
    int16_t& record = gRecords.startStage[gGame.difficulty & 3];
    if (stage > record) record = static_cast<int16_t>(stage);
  }

  // On failure the flags and assets below stay untouched, though the ship state above was already
  // reset.
  if (!stageMapReadable(stage)) return false;

  gDrawOrder = DrawOrder{};
  // A checkpoint continue starts the stage frame at 8; the flag is cleared so the next load is a
  // plain one.
  if (gGame.continueAtCheckpoint) gGame.stageFrame = 8;
  gGame.continueAtCheckpoint = 0;

  // A retry reuses the loaded sets and reloads only the music.
  if (!gGame.restartStage) {
    loadStandardSet(stage);
    loadStageGraphics(stage);
    loadStageSounds(stage);
  }
  if (stage >= 1 && stage <= 11) {
    loadMusicSet(stage);
    playTrack(0);
  }

  gGame.stageAssetsLoaded = 1;
  gGame.fadeLevel = 255;
  gGame.restartStage = 0;
  resetTrackLevels();
  return true;
}

}  // namespace qx
