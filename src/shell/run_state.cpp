/*
 * Sets up the game-wide records with their starting values, in three steps. initGameState builds
 * the trig tables, fills the difficulty labels, and zeroes the scores, the hi-score records, the
 * practice choices, the frame pacing and the canvas handles. resetRunState clears only what a new
 * run changes: rank, score, the extend counter, the ship and the held inputs. resetPools empties
 * every object pool, takes the boss count from the stage map as it stands at the call, and stops
 * any screen shake.
 */
#include "shell/run_state.hpp"

#include <cstring>

#include "core/angles.hpp"
#include "core/game_state.hpp"
#include "combat/bullets.hpp"
#include "combat/items.hpp"
#include "combat/missiles.hpp"
#include "combat/player_ship.hpp"
#include "combat/popups.hpp"
#include "combat/ship.hpp"
#include "combat/shots.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "media/audio.hpp"
#include "shell/input.hpp"
#include "shell/presentation.hpp"
#include "world/effects.hpp"
#include "world/stage_map.hpp"

namespace qx {

namespace {

// Right-aligned to six characters for display, while kPlainLabels holds the same names unpadded;
// the fifth slot is empty in both.
constexpr const char* kPaddedLabels[5] = {"  EASY", "NORMAL", "  HARD", "INSANE", ""};
constexpr const char* kPlainLabels[5] = {"EASY", "NORMAL", "HARD", "INSANE", ""};

}  // namespace

void initGameState() {
  buildTrigTables();

  gGame.standardSet = -1;
  gGame.difficulty = kNormal;
  for (int i = 0; i < 5; ++i) {
    // No label is longer than six characters, so strncpy zero-fills the rest of the eight bytes
    // and every copy ends in a terminator.
    std::strncpy(gGame.difficultyLabel[i], kPaddedLabels[i], 8);
    std::strncpy(gGame.difficultyLabelPlain[i], kPlainLabels[i], 8);
  }

  gGame.score = 0;
  gGame.extendCounter = 0;
  for (int32_t& s : gRecords.hiScore) s = 0;
  for (int32_t& s : gRecords.longRunHiScore) s = 0;
  gGame.leaveStage = 0;
  gGame.stageFrame = 0;
  gShip.deathTimer = 0;
  gGame.stageEndSeq = 0;

  resetAudioState();

  gGame.lastDifficulty = kNormal;
  gGame.practiceStageIndex = 0;
  gGame.practiceRank = 0;
  for (int i = 0; i < 2; ++i) gGame.practiceWeaponKind[i] = gGame.practiceWeaponLevel[i] = 0;
  gGame.practiceBombStock = 3;

  gGame.stage = 0;
  gGame.stageEndCounter = 0;

  gGame.framesThisSecond = 0;
  gGame.lastFlipMs = 0;
  gGame.fpsWindowStart = 0;
  gGame.fps = 0;
  // Each frame is padded to at least 17 ms by the wait in presentFrame, which gives 1000 / 17, or
  // about 58.8, frames a second.
  gGame.framePeriodMs = 17;

  clearHeldCounters();
  gGame.paused = 0;
  gGame.pauseCursor = 0;

  gGame.fadeLevel = 0;
  gPresent.gameCanvas = 0;
  gPresent.uprightCanvas = 0;
  gGame.drawingToCanvas = 0;
  gGame.fastForwardPhase = 0;

  gGame.stageAssetsLoaded = 0;
  gGame.restartStage = 0;
}

void resetRunState() {
  gGame.rank = 0;
  gGame.score = 0;
  gGame.extendCounter = 0;

  resetShipForRun();
  clearHeldCounters();
}

void resetPools() {
  gGame.stageEndSeq = 0;
  // Read from whatever map is decoded at the time of the call.
  gGame.bossesLeft = gStageMap.code81Count;

  resetEnemyPools();
  resetMissiles();
  resetShots();
  resetBullets();
  resetGroundMarks();

  resetEffects();
  resetPopups();
  resetItems();

  // Cleared so that a quake still running cannot carry into the restarted stage.
  gGame.shakeActive = 0;
  gGame.shakeFrames = 0;
  gGame.shakeDuration = 0;
  gGame.shakeAmplitude = 0;
  gGame.shakeX = 0;
  gGame.shakeY = 0;
}

}  // namespace qx
