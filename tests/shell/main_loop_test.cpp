// The program's loops driven end to end on the headless backend.
#include <gtest/gtest.h>

#include <fstream>

#include "game_fixture.hpp"
#include "combat/player_ship.hpp"
#include "media/audio.hpp"
#include "persist/replay_check.hpp"
#include "shell/stage_access.hpp"
#include "world/scroll.hpp"

namespace qx::testing {
namespace {


// Ends a loop that runs away instead of hanging the test binary.
void guardAgainstRunaway(HeadlessPlatform& kit, int64_t n) {
  if (n > 5000 && !kit.windowClosed) {
    ADD_FAILURE() << "the loops never ended";
    kit.windowClosed = true;
  }
}

class MainLoopTest : public GameFixture {
 protected:
  bool inTitle() const { return countLoads("titleback.bmp") > 0; }
  bool inStage() const { return gGame.stage > 0 && gGame.stageAssetsLoaded; }
  // Through the title's intro, NEW GAME and the difficulty screen by
  // pressing Return now and then until a stage runs.
  void pressOnTowardsAStage(int64_t n) {
    if (!inStage() && gGame.stage == 0 && n > kLogoSkipAt && n % 30 == 0) tapKey(kKeyReturn);
  }
};

TEST_F(MainLoopTest, LogoThenTitleThenEscapeEndsTheProgramAndKeepsTheOptions) {
  bool escaped = false;
  everyPresent([&](int64_t n) {
    if (n == kLogoSkipAt) tapKey(kKeyReturn);
    if (inTitle() && !escaped && n > kLogoSkipAt + 40) {
      tapKey(kKeyEscape);
      escaped = true;
    }
    guardAgainstRunaway(kit, n);
  });
  EXPECT_EQ(runGame(), 0);
  EXPECT_TRUE(escaped);
  EXPECT_EQ(countLoads("logo.bmp"), 1);
  EXPECT_EQ(countLoads("titleback.bmp"), 1);
  EXPECT_FALSE(kit.started);
  EXPECT_TRUE(fileExists(user_ / "Option/screen.dat"));
  EXPECT_TRUE(fileExists(user_ / "Option/confKey8.dat"));
}

TEST_F(MainLoopTest, KitThatDoesNotStartEndsWithMinusOne) {
  kit.failStart = true;
  EXPECT_EQ(runGame(), -1);
}

TEST_F(MainLoopTest, WindowClosedDuringPlayUnwindsEveryLoop) {
  int stageFrames = 0;
  everyPresent([&](int64_t n) {
    if (n == kLogoSkipAt) tapKey(kKeyReturn);
    pressOnTowardsAStage(n);
    if (inStage() && ++stageFrames == 10) kit.windowClosed = true;
    guardAgainstRunaway(kit, n);
  });
  EXPECT_EQ(runGame(), 0);
  EXPECT_EQ(stageFrames, 11) << "the frame that finds the window closed is the last";
  EXPECT_EQ(gGame.stage, 0);
  EXPECT_FALSE(gGame.keepRunning);
  EXPECT_TRUE(fileExists(user_ / "Option/volumese.dat"));
}

TEST_F(MainLoopTest, GraphicsRestartRebuildsAndReopensWithoutTheLogo) {
  bool requested = false, escaped = false;
  everyPresent([&](int64_t n) {
    if (n == kLogoSkipAt) tapKey(kKeyReturn);
    if (inTitle() && !requested && n > kLogoSkipAt + 40) {
      gGame.graphicsRestart = 1;
      requested = true;
    }
    if (countLoads("titleback.bmp") == 2 && !escaped) {
      EXPECT_EQ(gGame.graphicsRestart, 0) << "the title menu clears the restart";
      tapKey(kKeyEscape);
      escaped = true;
    }
    guardAgainstRunaway(kit, n);
  });
  EXPECT_EQ(runGame(), 0);
  EXPECT_TRUE(escaped);
  EXPECT_EQ(countLoads("logo.bmp"), 1) << "the logo is skipped after a graphics restart";
  EXPECT_EQ(countLoads("titleback.bmp"), 2);
}

// A window mode asked for at start-up holds for this start only: the stored
// setting is written back unchanged.
struct WindowAsked {
  const char* name;
  const char* stored;  // Option/screen.dat: 1000 1024 x 768, +100 windowed, +11 VERTICAL
  int8_t asked;
  bool storedWindowed;
};

class WindowAskedTest : public MainLoopTest, public ::testing::WithParamInterface<WindowAsked> {};

TEST_P(WindowAskedTest, HoldsForThisStartOnly) {
  const WindowAsked& c = GetParam();
  writeFile(user_ / "Option/screen.dat", c.stored);
  bool windowedWhilePlaying = !c.asked;
  everyPresent([&](int64_t n) {
    if (n == kLogoSkipAt) {
      windowedWhilePlaying = kit.windowed;
      tapKey(kKeyReturn);
    }
    if (n == kLogoSkipAt + 60) tapKey(kKeyEscape);
    guardAgainstRunaway(kit, n);
  });
  GameStart start;
  start.windowed = c.asked;
  EXPECT_EQ(runGame(start), 0);
  EXPECT_EQ(windowedWhilePlaying, c.asked == 1);
  std::ifstream in(user_ / "Option/screen.dat");
  int packed = -1;
  in >> packed;
  EXPECT_EQ((packed / 100) % 10 != 0, c.storedWindowed) << packed;
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowAskedTest,
                         ::testing::Values(WindowAsked{"WindowOverFullScreen", "1011", 1, false},
                                           WindowAsked{"FullScreenOverWindow", "1111", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A replay named at start-up plays at once, before the logo; leaving it
// goes on to the logo and the title as usual.
TEST_F(MainLoopTest, ReplayNamedAtStartPlaysBeforeTheLogo) {
  const std::filesystem::path replay = root_ / "watch.rpy";
  writeFile(replay, std::string("\x02\x10\x10\x10", 4));
  int replayFrames = 0;
  bool logoBeforeReplay = false, escaped = false;
  everyPresent([&](int64_t n) {
    if (inStage() && gGame.playMode == kPlayReplay) {
      if (countLoads("logo.bmp") > 0) logoBeforeReplay = true;
      // The bomb key leaves a replay.
      if (++replayFrames == 20) tapKey(gKeyConfig.bomb);
    }
    if (replayFrames >= 20 && countLoads("logo.bmp") == 1 && n % 20 == 0) tapKey(kKeyReturn);
    if (inTitle() && !escaped && countLoads("logo.bmp") == 1) {
      tapKey(kKeyEscape);
      escaped = true;
    }
    guardAgainstRunaway(kit, n);
  });
  GameStart start;
  start.replayPath = replay.string();
  EXPECT_EQ(runGame(start), 0);
  EXPECT_GE(replayFrames, 20);
  EXPECT_FALSE(logoBeforeReplay);
  EXPECT_EQ(gGame.difficulty, kHard) << "the difficulty comes from the replay";
  EXPECT_EQ(countLoads("logo.bmp"), 1);
  EXPECT_TRUE(escaped);
}

// A recording that began at a later stage names it in the check file
// beside it; a check naming a stage that does not exist, a damaged check or
// none at all start the replay at stage 1.
TEST_F(MainLoopTest, ReplayNamedAtStartBeginsAtTheStageItsCheckNames) {
  struct Case {
    const char* what;
    int16_t checkStage;  // 0: no check file; -1: a damaged one
    int16_t expected;
  };
  writeFile(content_ / "data_noenc/map/stage03/map.fmf", emptyStageMap());
  const Case cases[] = {
      {"a check naming stage 2", 2, 2},
      {"a check naming stage 3", 3, 3},
      {"a check naming a stage not built", 7, 1},
      {"no check file", 0, 1},
      {"a damaged check file", -1, 1},
  };
  for (const Case& c : cases) {
    const std::filesystem::path replay = root_ / "watch.rpy";
    writeFile(replay, std::string("\x01\x10\x10\x10", 4));
    const std::string checkPath = replayCheckPath(replay.string());
    std::filesystem::remove(checkPath);
    if (c.checkStage > 0) {
      ReplayCheck check;
      check.stage = c.checkStage;
      ASSERT_TRUE(writeReplayCheck(checkPath, check)) << c.what;
    } else if (c.checkStage < 0) {
      writeFile(checkPath, "not a check");
    }
    int16_t stageWatched = -1, leftLevel = -1;
    everyPresent([&](int64_t n) {
      if (inStage() && gGame.playMode == kPlayReplay && stageWatched < 0) {
        stageWatched = gGame.stage;
        leftLevel = gShip.weaponLevel[0];
        kit.windowClosed = true;
      }
      guardAgainstRunaway(kit, n);
    });
    GameStart start;
    start.replayPath = replay.string();
    runGame(start);
    EXPECT_EQ(stageWatched, c.expected) << c.what;
    // Beyond the run, playback starts with the build its recording had.
    EXPECT_EQ(leftLevel, c.expected > kLastRunStage ? kBeyondRunLoadout.weaponLevel[0] : 0) << c.what;
  }
}

// A stage that cannot be loaded ends the program as before, but never
// silently: a screen tells the player and standard error names the file.
struct BrokenMap {
  const char* name;
  const char* bytes;  // nullptr: no file at all
  const char* reason;
};

class BrokenStageMapTest : public MainLoopTest, public ::testing::WithParamInterface<BrokenMap> {};

TEST_P(BrokenStageMapTest, EndsTheProgramSayingWhy) {
  const std::filesystem::path map = content_ / "data_noenc/map/stage01/map.fmf";
  std::filesystem::remove(map);
  if (GetParam().bytes != nullptr) writeFile(map, GetParam().bytes);
  int framesAfterTitle = 0;
  everyPresent([&](int64_t n) {
    if (n == kLogoSkipAt) tapKey(kKeyReturn);
    pressOnTowardsAStage(n);
    if (gGame.stage == 1) ++framesAfterTitle;
    guardAgainstRunaway(kit, n);
  });
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(runGame(), 0);
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_FALSE(gGame.keepRunning);
  EXPECT_TRUE(fileExists(user_ / "Option/screen.dat"));
  EXPECT_NE(said.find("stage01/map.fmf"), std::string::npos) << said;
  EXPECT_NE(said.find(GetParam().reason), std::string::npos) << said;
  EXPECT_GE(framesAfterTitle, 30) << "the problem stays on screen long enough to be read";
}

const BrokenMap kBrokenMaps[] = {
    {"missing", nullptr, "not found"},
    {"truncated", "FMF_\x40\x00\x00\x00", "damaged"},
};

INSTANTIATE_TEST_SUITE_P(Maps, BrokenStageMapTest, ::testing::ValuesIn(kBrokenMaps),
                         [](const auto& info) { return std::string(info.param.name); });

// --- the pause key -------------------------------------------------------

struct PauseCase {
  const char* name;
  int16_t playMode;
  int16_t forceStage;        // 0: leave the stage alone
  int32_t stageEndCounter;
  bool expectPaused;
  uint8_t practice = 0;
};

class PauseRulesTest : public GameFixture, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseRulesTest, PauseKeyTogglesOnlyWhereAllowed) {
  const PauseCase& c = GetParam();
  constexpr int kPressAt = 20;
  bool pausedSeen = false;
  int32_t frameAtPress = 0, frameLater = 0;
  everyPresent([&](int64_t n) {
    if (n == kPressAt - 1) {
      if (c.forceStage) gGame.stage = c.forceStage;
      if (c.practice) gGame.practice = 1;
      gGame.stageEndCounter = c.stageEndCounter;
      // Off its home point the ship keeps the stage step from ending the stage.
      if (c.stageEndCounter) gShip.x = -100.0;
      tapKey(kKeyEscape);
      kit.pad.bits = 1u << gPadConfig.pause;  // the pause button as well
    }
    if (n == kPressAt) {
      kit.pad.bits = 0;
      frameAtPress = gGame.stageFrame;
      pausedSeen = gGame.paused;
    }
    if (n == kPressAt + 5) frameLater = gGame.stageFrame;
    if (n == kPressAt + 6) kit.windowClosed = true;
  });
  RunStart start;
  start.playMode = c.playMode;
  EXPECT_EQ(runSingleRun(start), 0);
  EXPECT_EQ(pausedSeen, c.expectPaused);
  if (c.expectPaused)
    EXPECT_EQ(frameLater, frameAtPress) << "a paused game does not advance";
  else
    EXPECT_EQ(frameLater, frameAtPress + 5);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PauseRulesTest,
    ::testing::Values(PauseCase{"Normal", kPlayNormal, 0, 0, true},
                      PauseCase{"StageClearing", kPlayNormal, 0, 99992, false},
                      PauseCase{"JustBeforeLockout", kPlayNormal, 0, 99991, true},
                      PauseCase{"StageThree", kPlayNormal, 3, 0, false},
                      // Practice reaches the stages beyond the run; there the
                      // pause menu works as it does on stage 1.
                      PauseCase{"StageThreeInPractice", kPlayNormal, 3, 0, true, 1},
                      PauseCase{"Replay", kPlayReplay, 0, 0, false}),
    [](const ::testing::TestParamInfo<PauseCase>& info) { return std::string(info.param.name); });

// --- stage clear -----------------------------------------------------------

class StageClearTest : public GameFixture {};

TEST_F(StageClearTest, ClearingStageOneLoadsStageTwoAndStageTwoEndsTheRun) {
  int32_t endReasonSeen = kEndNone;
  int16_t clearedBeforeTwo = -1;
  int stageTwoFrames = 0;
  everyPresent([&](int64_t n) {
    if (gGame.stage == 1 && n == 10) gGame.stageEndCounter = 100000;
    if (gGame.stage == 2 && gGame.stageAssetsLoaded) {
      if (clearedBeforeTwo < 0) clearedBeforeTwo = gGame.lastClearedStage;
      if (++stageTwoFrames == 10) gGame.stageEndCounter = 100000;
    }
    if (gGame.leaveStage && gGame.endReason != kEndNone) endReasonSeen = gGame.endReason;
    // GAME END waits for a choice: leave it.
    if (endReasonSeen == kEndRunComplete && n % 10 == 0) tapKey(kKeyEscape);
    guardAgainstRunaway(kit, n);
  });
  EXPECT_EQ(runSingleRun(RunStart{}), 0);
  EXPECT_EQ(clearedBeforeTwo, 1);
  EXPECT_EQ(endReasonSeen, kEndRunComplete);
  EXPECT_EQ(gShip.recoverCredits, 2);
  EXPECT_EQ(gGame.stage, 0);
}

TEST_F(StageClearTest, QuitKeyInTheClearingFrameReturnsWithoutAdvancing) {
  everyPresent([&](int64_t n) {
    if (n == 9) {
      // This frame counts to 99999; the next reaches 100000 and sees the quit
      // key pressed.
      gGame.stageEndSeq = 1000;
      gGame.stageEndCounter = 99998;
      tapKey(gKeyConfig.reset);
    }
    guardAgainstRunaway(kit, n);
  });
  EXPECT_EQ(runSingleRun(RunStart{}), 0);
  EXPECT_EQ(gGame.lastClearedStage, 0);
  EXPECT_EQ(gGame.stage, 0);
}

// --- starting at a restart point --------------------------------------------

struct RestartStartCase {
  const char* name;
  int16_t restartPoint;
  int16_t expectCheckpoint;
  int16_t expectPlayMode;
  double expectLeftEdge;  // map pixel of the view's left edge after frame 1
};

class RestartStartTest : public GameFixture, public ::testing::WithParamInterface<RestartStartCase> {};

TEST_P(RestartStartTest, RunBeginsAtTheRestartPointUnrecorded) {
  const RestartStartCase& c = GetParam();
  // Restart point 1 at column 10 and 2 at column 40, each with a speed code
  // of 1 pixel per frame in its column.
  FmfImage img;
  img.reset(80, 35, 6, kFmfNoChip);
  img.at(4, 10, 5) = encodeFmfChip(84);
  img.at(4, 40, 5) = encodeFmfChip(85);
  img.at(4, 10, 0) = encodeFmfChip(66);
  img.at(4, 40, 0) = encodeFmfChip(66);
  std::vector<uint8_t> bytes;
  encodeFmf(img, &bytes);
  writeFile(content_ / "data_noenc/map/stage01/map.fmf", std::string(bytes.begin(), bytes.end()));

  double leftEdge = -1;
  int16_t checkpoint = -1, playMode = -1;
  setFrameObserver([&]() {
    if (leftEdge >= 0) return;
    leftEdge = -gScroll.x;
    checkpoint = gScroll.checkpoint;
    playMode = gGame.playMode;
    kit.windowClosed = true;
  });
  RunStart start;
  start.restartPoint = c.restartPoint;
  EXPECT_EQ(runSingleRun(start), 0);
  EXPECT_EQ(checkpoint, c.expectCheckpoint);
  EXPECT_EQ(playMode, c.expectPlayMode);
  // One frame of scrolling at most 1 pixel past the start.
  EXPECT_GE(leftEdge, c.expectLeftEdge);
  EXPECT_LE(leftEdge, c.expectLeftEdge + 1.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RestartStartTest,
    // From the start, stage 1's first frame moves on to restart point 1.
    ::testing::Values(RestartStartCase{"FromTheStart", 0, 1, kPlayNormal, 0.0},
                      RestartStartCase{"FromPointTwo", 2, 2, kPlayUnrecorded, 40 * 32.0},
                      RestartStartCase{"FromPointOne", 1, 1, kPlayUnrecorded, 10 * 32.0}),
    [](const ::testing::TestParamInfo<RestartStartCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qx::testing
