// The one global record of program, run and stage state, with the records
// that keep the player's settings and best results.
#pragma once

#include <cstdint>

namespace qx {

enum PlayMode : int16_t { kPlayNormal = 0, kPlayReplay = 1, kPlayDemo = 2, kPlayUnrecorded = 3 };
enum EndReason : int32_t { kEndNone = 0, kEndGameOver = 1, kEndRunComplete = 2, kEndRestart = 3 };
enum Difficulty : int16_t { kEasy = 0, kNormal = 1, kHard = 2, kInsane = 3 };

// The ordinary run plays stages 1 to this one; clearing it ends the run.
constexpr int16_t kLastRunStage = 2;

// Frame counters wrap here.
constexpr int32_t kFrameWrap = 268435455;

struct GameState {
  // Program and loop control
  uint8_t keepRunning = 1;
  int16_t graphicsRestart = 0;
  uint8_t openConfigOnTitle = 0;
  int16_t displayMenuCursor = 0;
  int16_t framePeriodMs = 17;
  int32_t leaveStage = 0;
  int32_t endReason = kEndNone;
  uint8_t paused = 0;
  int16_t pauseCursor = 0;
  int16_t fastForwardPhase = 0;

  // What is being played
  int16_t stage = 0;
  int16_t playMode = kPlayNormal;
  int16_t difficulty = kNormal;
  int16_t lastDifficulty = kNormal;
  uint8_t practice = 0;
  // The run that goes on past stage 2 to the ending (offered once a run has
  // been completed); 0 for the ordinary run. It keeps its own high scores,
  // save slots and replays, and its replays say so in their first byte.
  uint8_t longRun = 0;
  int16_t lastClearedStage = 0;
  uint8_t restartStage = 0;
  uint8_t continueAtCheckpoint = 0;

  // Run progress
  int32_t score = 0;
  int32_t extendCounter = 0;
  int16_t rank = 0;
  int32_t stageFrame = 0;
  int16_t stageEndSeq = 0;
  int32_t stageEndCounter = 0;
  int16_t bossesLeft = 0;
  int16_t sceneMode = 0;
  int32_t replayPos = 0;
  uint8_t stageAssetsLoaded = 0;
  uint8_t resultImageLoaded = 0;
  int16_t standardSet = -1;

  // View and presentation
  double viewY = 0.0;
  int32_t shakeActive = 0;
  int32_t shakeFrames = 0;
  int32_t shakeDuration = 0;
  int32_t shakeAmplitude = 0;
  int32_t shakeX = 0;
  int32_t shakeY = 0;
  int16_t fadeLevel = 0;
  int16_t sidePanelAlpha = 0;
  uint8_t drawingToCanvas = 0;
  int32_t fps = 0;
  int32_t framesThisSecond = 0;
  int32_t fpsWindowStart = 0;
  int32_t lastFlipMs = 0;

  // Practice set-up
  int16_t practiceStageIndex = 0;
  int16_t practiceRank = 0;
  int16_t practiceWeaponKind[2] = {0, 0};
  int16_t practiceWeaponLevel[2] = {0, 0};
  int16_t practiceBombStock = 3;

  // Labels, padded and plain
  char difficultyLabel[5][9] = {};
  char difficultyLabelPlain[5][9] = {};
};

struct Records {
  int32_t hiScore[4] = {0, 0, 0, 0};
  int32_t longRunHiScore[4] = {0, 0, 0, 0};  // the long run's own
  int16_t startStage[4] = {0, 0, 0, 0};
  int32_t screenshotNumber = 0;
};

struct Options {
  int16_t seVolume = 0;
  int16_t musicVolume = 0;
  int16_t aspect = 0;        // 0 4:3, 1 16:10, 2 16:9
  uint8_t resolution = 1;    // 1 1024 x 768, 0 640 x 480
  uint8_t windowed = 0;
  uint8_t screenMode = 1;    // 1 VERTICAL, 0 SIDE
  uint8_t controlMode = 1;   // 1 VERTICAL, 0 SIDE
};

extern GameState gGame;
extern Records gRecords;

// The high score the running kind of run is measured against, by difficulty.
inline int32_t& runHiScore(int difficulty) {
  return gGame.longRun ? gRecords.longRunHiScore[difficulty & 3] : gRecords.hiScore[difficulty & 3];
}
extern Options gOptions;

}  // namespace qx
