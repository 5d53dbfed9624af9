#include "shell/main_loop.hpp"

#include <cstdio>

#include "combat/player_ship.hpp"
#include "persist/options.hpp"
#include "persist/replay_check.hpp"
#include "persist/replays.hpp"
#include "persist/save_slots.hpp"
#include "persist/stage_unlock.hpp"
#include "platform/pass_note.hpp"
#include "platform/paths.hpp"
#include "platform/platform.hpp"
#include "media/asset_tables.hpp"
#include "media/audio.hpp"
#include "combat/balance.hpp"
#include "core/random.hpp"
#include "shell/frame_sequence.hpp"
#include "core/game_state.hpp"
#include "shell/hud.hpp"
#include "shell/input.hpp"
#include "shell/presentation.hpp"
#include "shell/run_state.hpp"
#include "shell/stage_access.hpp"
#include "shell/screens.hpp"
#include "shell/text.hpp"
#include "world/backgrounds.hpp"
#include "world/scroll.hpp"
#include "shell/stage_load.hpp"
#include "world/shake.hpp"

namespace qx {

namespace {

constexpr int kConfirmDone = 24;
constexpr int32_t kStageCleared = 100000;
constexpr int32_t kPauseLockout = 99992;

std::function<void()> gFrameObserver;

// The window mode asked for at start-up stands in for the stored one until
// the player sets a mode himself (DISPLAY, or DATA RESET); the stored one is
// what gets written back.
struct WindowOverride {
  int8_t mode = -1;
  uint8_t stored = 0;
};
WindowOverride gWindowOverride;

void applyWindowOverride() {
  if (gWindowOverride.mode < 0) return;
  gWindowOverride.stored = gOptions.windowed;
  gOptions.windowed = static_cast<uint8_t>(gWindowOverride.mode);
}

// Before the options are written: the player's own choice ends the
// override, otherwise the stored mode goes back to the file.
void settleWindowOverride() {
  if (gWindowOverride.mode < 0) return;
  if (gGame.openConfigOnTitle || gOptions.windowed != gWindowOverride.mode) {
    gWindowOverride.mode = -1;
    return;
  }
  gOptions.windowed = gWindowOverride.stored;
}

struct StagePass {
  int16_t stageAtPassStart = 0;
  int16_t pauseConfirm = 0;
};

void fullClip() { platform().setClip(0, 0, 640, 480); }

void releaseStageAssets() {
  if (!gGame.stageAssetsLoaded) return;
  unloadStageGraphics();
  releaseStageSounds();
  gGame.stageAssetsLoaded = 0;
}

bool pauseKeyPressed() {
  return KeyHeld[gKeyConfig.pause & 0xFF] == 1 || padHeld(gPadConfig.pause) == 1 ||
         KeyHeld[kKeyEscape] == 1;
}

bool anyKeyDown() {
  uint8_t down[256];
  platform().readKeys(down);
  for (uint8_t d : down)
    if (d) return true;
  return false;
}

bool quitRequested() {
  PlatformLayer& kit = platform();
  const uint32_t bits = kit.readPad().bits;
  auto keyOrButton = [&](int32_t key, int32_t button) {
    return kit.keyDown(key & 0xFF) || (button >= 0 && button < 32 && ((bits >> button) & 1u));
  };
  if (gGame.playMode == kPlayDemo && (anyKeyDown() || keyOrButton(gKeyConfig.shot, gPadConfig.shot)))
    return true;
  if (isPlayback() && keyOrButton(gKeyConfig.bomb, gPadConfig.bomb)) return true;
  return KeyHeld[gKeyConfig.reset & 0xFF] != 0;
}

// The three quit inputs and a closed window both end the stage and go back
// to the title (or end the program when the window is gone).
bool handleQuitChecks(bool ok) {
  if (quitRequested() || !ok) {
    if (!ok) gGame.keepRunning = 0;
    gGame.leaveStage = 1;
    gGame.stage = 0;
    return true;
  }
  return false;
}

void updateFastForward() {
  if (gGame.playMode == kPlayReplay) {
    PlatformLayer& kit = platform();
    const uint32_t bits = kit.readPad().bits;
    const int32_t button = gPadConfig.shot;
    const bool held = kit.keyDown(gKeyConfig.shot & 0xFF) ||
                      (button >= 0 && button < 32 && ((bits >> button) & 1u));
    if (held) {
      gGame.fastForwardPhase = static_cast<int16_t>((gGame.fastForwardPhase + 1) % 8);
      return;
    }
  }
  gGame.fastForwardPhase = 0;
}

void clearStage() {
  // Finishing the run's last stage in earnest opens the later stages to
  // practice; practising it or watching a replay does not.
  if (gGame.stage == kLastRunStage && !gGame.practice && !isPlayback()) noteRunCompleted();
  gShip.recoverCredits += 1;
  gGame.lastClearedStage = gGame.stage;
  const int16_t next = nextStageOfRun(gGame.stage);
  gGame.stage = next;
  gShip.bonusSmallCount = 0;
  gShip.bonusLargeCount = 0;
  gGame.leaveStage = 1;
  if (next == 0) {
    gGame.endReason = kEndRunComplete;
  } else {
    gGame.stageFrame = 0;
  }
}

// The run's own stages: the ordinary run's two, and every stage of the long
// run. The pause menu belongs to them (and to practice of any stage).
bool runStage() { return gGame.stage <= kLastRunStage || gGame.longRun; }

// The AUTO slot is written as the run goes on to the stage after the one it
// has just cleared; neither practice nor watching a replay writes it, nor
// a restart or a load (which forget the last clear).
bool autoSaveDue() {
  if (gGame.lastClearedStage < 1 || gGame.practice || isPlayback()) return false;
  if (gGame.longRun) return nextLongRunStage(gGame.lastClearedStage) == gGame.stage;
  return gGame.lastClearedStage + 1 == gGame.stage && gGame.stage <= kLastRunStage;
}

// Returns false when the frame loop must end at once (a save or load menu
// reported the window closed).
bool pausedPass(StagePass& pass) {
  if (pass.pauseConfirm == 0) {
    const int32_t up = logicalHeld(kDirUp), down = logicalHeld(kDirDown);
    int moved = 0;
    if (up == 1 || up > 16)
      moved = -1;
    else if (down == 1 || down > 16)
      moved = 1;
    if (moved) {
      requestSound(0);
      gGame.pauseCursor = static_cast<int16_t>(gGame.pauseCursor + moved);
      if (gGame.pauseCursor < 0) gGame.pauseCursor = 4;
      if (gGame.pauseCursor > 4) gGame.pauseCursor = 0;
    }
    if (confirmPressed()) {
      requestSound(1);
      pass.pauseConfirm = 2;
    }
  } else if (++pass.pauseConfirm > kConfirmDone) {
    pass.pauseConfirm = 0;
    switch (gGame.pauseCursor) {
      case 0:
        gGame.paused = 0;
        break;
      case 1:
        gGame.paused = 0;
        gGame.leaveStage = 1;
        gGame.endReason = kEndRestart;
        break;
      case 2:
        gGame.keepRunning = saveSlotMenu();
        if (!gGame.keepRunning) return false;
        break;
      case 3: {
        bool cancelled = true;
        gGame.keepRunning = loadSlotMenu(&cancelled);
        if (!gGame.keepRunning) return false;
        if (!cancelled) {
          gGame.paused = 0;
          gGame.leaveStage = 1;
          gGame.endReason = kEndRestart;
        }
        break;
      }
      case 4:
        gGame.paused = 0;
        gGame.leaveStage = 1;
        gGame.endReason = kEndNone;
        gGame.stage = 0;
        break;
    }
  }

  gGame.fastForwardPhase = 0;
  redrawPausedFrame(pass.pauseConfirm);
  playQueuedSounds();
  const bool ok = presentFrame();
  handleQuitChecks(ok);
  return true;
}

void unpausedPass(StagePass& pass) {
  gGame.stageFrame = (gGame.stageFrame + 1) % kFrameWrap;
  updateFastForward();
  fullClip();
  updateShake();
  stepGameFrame();
  notePass("letterbox");
  drawLetterbox();
  notePass("HUD");
  drawHud(pass.pauseConfirm);
  notePass("sounds");
  playQueuedSounds();
  const bool ok = presentFrame();
  gGame.replayPos += 1;
  if (gGame.playMode == kPlayNormal) noteReplayCheck();
  if (gFrameObserver) gFrameObserver();
  if (gGame.stageEndSeq >= 1000 && gShip.deathTimer == 0) gGame.stageEndCounter += 1;
  if (handleQuitChecks(ok)) return;
  if (gGame.stageEndCounter >= kStageCleared) clearStage();
}

void frameLoop(StagePass& pass) {
  for (;;) {
    sampleInput(true, true);

    bool paused = gGame.paused;
    // The pause menu belongs to the run's stages and to practice of any stage.
    if ((runStage() || gGame.practice) && !isPlayback() && pauseKeyPressed()) {
      gGame.paused = !gGame.paused;
      if (gGame.stageEndCounter >= kPauseLockout) {
        gGame.paused = 0;
      } else if (gGame.paused) {
        stopAllSoundEffects();
        gGame.pauseCursor = 0;
      }
      paused = gGame.paused;
    }

    if (!paused && gGame.playMode == kPlayNormal) recordPlayedInput();

    if (paused) {
      if (!pausedPass(pass)) {
        gGame.stage = 0;
        return;
      }
    } else {
      unpausedPass(pass);
    }

    if (!gGame.keepRunning) {
      gGame.stage = 0;
      return;
    }
    if (gGame.leaveStage) return;
  }
}

void actOnEndReason(const StagePass& pass) {
  if (gGame.endReason == kEndGameOver && gGame.keepRunning) gGame.keepRunning = endScreen(false);
  if (gGame.endReason == kEndRunComplete && gGame.keepRunning) gGame.keepRunning = endScreen(true);
  if (gGame.endReason == kEndRestart) {
    gGame.lastClearedStage = 0;
    gGame.playMode =
        (!gGame.continueAtCheckpoint && gGame.stage == 1) ? kPlayNormal : kPlayUnrecorded;
    if (gGame.keepRunning && gGame.stage > 0)
      gGame.restartStage = gGame.stage == pass.stageAtPassStart;
    gGame.endReason = kEndNone;
    gGame.stageFrame = 0;
    resetRunState();
  }
}

void stageLoop() {
  while (gGame.stage > 0) {
    gGame.leaveStage = 0;
    if (autoSaveDue()) writeSaveSlot(0);
    gGame.sceneMode = 0;
    gGame.stageEndCounter = 0;
    gGame.endReason = kEndNone;

    if (!loadStage()) {
      // Nothing to play without the map: say so, then end as before.
      char line[48];
      std::snprintf(line, sizeof line, "STAGE %d CANNOT BE LOADED", gGame.stage);
      showProblemScreen(line, "The game's data is missing or damaged.");
      gGame.keepRunning = 0;
      gGame.stage = 0;
      break;
    }
    gShip.deathFrames = 0;
    startAtCheckpoint();

    StagePass pass;
    pass.stageAtPassStart = gGame.stage;
    pass.pauseConfirm = 0;
    gGame.resultImageLoaded = 0;

    frameLoop(pass);

    if (gGame.resultImageLoaded) {
      releaseResultImage();
      gGame.resultImageLoaded = 0;
    }
    gGame.fastForwardPhase = 0;
    gGame.paused = 0;
    gGame.framePeriodMs = 17;
    fullClip();

    actOnEndReason(pass);

    if (!gGame.restartStage) {
      stopMusic();
      releaseStageAssets();
    }
  }
}

void showNowLoading() {
  PlatformLayer& kit = platform();
  kit.fillRect(0, 0, 640, 480, 0x000000);
  drawText(153, 231, "NOW LOADING", true);
  presentFrame();
}

// A recording made from a later stage (the headless runner's stage
// recordings) says where it began in the check file beside it. Without a
// readable check, or when the stage it names does not exist here, the
// replay starts at stage 1 like every replay the game itself records.
int16_t replayStartStage(const std::string& path) {
  static ReplayCheck check;
  check = ReplayCheck{};
  if (!readReplayCheck(replayCheckPath(path), &check)) return 1;
  return stageExists(check.stage) ? check.stage : 1;
}

// A replay named at start-up is watched before the first logo, the way the
// REPLAY list starts one; afterwards the title follows as usual.
bool watchReplayFirst(const std::string& path) {
  loadReplayFile(path.c_str());
  seedRandom(1);
  gGame.playMode = kPlayReplay;
  gGame.practice = 0;
  gGame.stage = replayStartStage(path);
  // The runner records a stage beyond the run with the build a finished run
  // brings; its playback starts with the same.
  if (gGame.stage > kLastRunStage) applyLoadout(kBeyondRunLoadout);
  return true;
}

// One visit of the title; false when the program should shut down. With a
// replay path the logo and the title are skipped and that replay plays.
bool titlePass(const std::string& watchFirst = {}) {
  gGame.framePeriodMs = 17;
  gGame.fastForwardPhase = 0;
  gGame.fadeLevel = 0;
  gGame.sidePanelAlpha = 0;
  gGame.paused = 0;
  gGame.pauseCursor = 0;
  fullClip();
  gGame.continueAtCheckpoint = 0;
  gGame.endReason = kEndNone;

  stopMusic();
  unloadChipSheets();
  unloadFarImages();
  releaseStageAssets();
  stopMusic();

  if (gGame.graphicsRestart == 0 && watchFirst.empty()) {
    gGame.keepRunning = showLogo();
    if (!gGame.keepRunning) return false;
  }
  unloadStandardSet();
  resetRunState();
  forgetLoadedSnapshot();
  gGame.keepRunning = watchFirst.empty() ? titleMenu() : watchReplayFirst(watchFirst);
  if (!gGame.keepRunning) return false;
  gGame.stageFrame = 0;
  gGame.lastClearedStage = 0;

  showNowLoading();
  stageLoop();

  gGame.leaveStage = 0;
  stopAllSoundEffects();
  gGame.framePeriodMs = 17;
  return gGame.keepRunning;
}

void graphicsStart() {
  PlatformLayer& kit = platform();
  initGameState();
  const bool big = gOptions.resolution == 1;
  kit.setGraphicsMode(big ? 1024 : 640, big ? 768 : 480, 32, 60);
  kit.setTransparentColour(255, 0, 255);

  loadHighScores();
  loadStartRecords();
  loadStageUnlock();
  loadScreenshotNumber();
  loadBalanceFile();
  loadSoundEffects();
  clearSoundRequests();
  loadCommonGraphics();

  createCanvases(big ? 1024 : 640, big ? 768 : 480);
}

// Returns true when the graphics are to be rebuilt.
bool shutdown() {
  PlatformLayer& kit = platform();
  deleteCanvases();
  unloadChipSheets();
  unloadFarImages();
  settleWindowOverride();
  saveOptions();
  saveScreenshotNumber();
  saveStartRecords();
  unloadCommonGraphics();
  releaseAllSounds();

  if (gGame.graphicsRestart == 1) {
    gGame.graphicsRestart = 2;
    gGame.keepRunning = 1;
    loadOptions();
    applyWindowOverride();
    kit.setWindowMode(gOptions.windowed);
    kit.disableKitLog();
    return true;
  }
  kit.end();
  return false;
}

}  // namespace

void setFrameObserver(std::function<void()> observer) { gFrameObserver = std::move(observer); }

namespace {

bool startKit() {
  PlatformLayer& kit = platform();
  seedUserFiles();
  removeStaleTempFiles();
  loadOptions();
  applyWindowOverride();
  kit.setWindowMode(gOptions.windowed);
  kit.disableKitLog();
  if (kit.start() == -1) return false;
  kit.setCaption("QUILLEX");
  return true;
}

}  // namespace

int runSingleRun(const RunStart& start) {
  gGame.graphicsRestart = 0;
  gGame.keepRunning = 1;
  if (!startKit()) return -1;
  graphicsStart();
  resetRunState();
  gGame.difficulty = start.difficulty;
  gGame.playMode = start.playMode;
  gGame.practice = 0;
  gGame.longRun = start.longRun ? 1 : 0;
  gGame.stage = start.stage;
  if (start.restartPoint > 0 && start.playMode == kPlayNormal) {
    gGame.playMode = kPlayUnrecorded;
    gGame.continueAtCheckpoint = 1;
    gScroll.checkpoint = start.restartPoint;
  }
  gGame.stageFrame = 0;
  gGame.lastClearedStage = 0;
  if (start.playMode == kPlayReplay) gGame.replayPos = 1;
  // Stage 1 starts its recording as it loads; a run begun elsewhere starts
  // one here, so it too can be saved and played back on its stage.
  if (gGame.playMode == kPlayNormal && start.stage != 1) startRecording();
  // A stage of the game beyond the run is started with the build a finished
  // run brings, the same for its recording and every playback of it. (Other
  // numbers are test grounds: they start as stage 1 would.)
  if (start.stage > kLastRunStage && start.stage <= kStageCount) applyLoadout(kBeyondRunLoadout);
  stageLoop();
  gGame.graphicsRestart = 0;
  shutdown();
  return 0;
}

int runGame(const GameStart& start) {
  gGame.graphicsRestart = 0;
  gGame.displayMenuCursor = 0;
  gGame.openConfigOnTitle = 0;
  gGame.keepRunning = 1;
  gWindowOverride = WindowOverride{};
  gWindowOverride.mode = start.windowed < 0 ? -1 : (start.windowed ? 1 : 0);

  if (!startKit()) return -1;
  std::string watchFirst = start.replayPath;
  do {
    graphicsStart();
    while (gGame.keepRunning && titlePass(watchFirst)) watchFirst.clear();
  } while (shutdown());
  return 0;
}

}  // namespace qx
