/*
 * Runs scrollStep frame by frame over a 400x35 stage map and checks how code cells steer it. The
 * behaviour covered is speed codes, restart points, loops, scenery switches, far-layer drift, the
 * stage-end sequence and startAtCheckpoint. gScroll.x grows more negative as the stage scrolls on,
 * and -x is the map pixel at the left edge of the screen, so the right edge is at 640 - x. SetUp
 * resets every global these steps touch and sets viewY to -320.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "combat/player_ship.hpp"
#include "platform/headless/headless_platform.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "shell/stage_load.hpp"
#include "world/scroll.hpp"
#include "world/stage_map.hpp"

namespace qx {
namespace {

class ScrollTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setPlatform(&kit_);
    gGame = GameState{};
    gShip = PlayerShip{};
    gScroll = Scroll{};
    gFar = FarBackground{};
    gShadows = Shadows{};
    gStageSets = StageSets{};
    gStageMap.width = 400;
    gStageMap.height = 35;
    resetStageMap();
    gGame.viewY = -320.0;
  }
  void TearDown() override { setPlatform(nullptr); }

  // Writes one code cell directly; rows are kMapStride cells apart.
  static void setCode(int row, int column, int16_t code) {
    gStageMap.codeLayer[row * kMapStride + column] = code;
  }
  // Scroll position whose right edge is at map pixel px.
  static double rightEdgeAt(double px) { return 640.0 - px; }

  HeadlessPlatform kit_;
};

// Code 70 sits in row 0 at column 20, the right-edge column of a screen at x = 0. initialSweep
// makes the first step read it. The target becomes -3, and the speed moves from -1 toward it by
// 0.1 per step, so it takes 20 steps and then holds.
TEST_F(ScrollTest, SpeedCodeSetsTheTargetAndTheSpeedEasesByATenthPerFrame) {
  setCode(0, 20, 70);
  gScroll.initialSweep = 1;
  scrollStep();
  EXPECT_EQ(gScroll.targetSpeed, -3.0);
  int frames = 1;
  double previous = -1.0;
  double speed = gScroll.speed;
  while (speed != -3.0 && frames < 100) {
    EXPECT_NEAR(previous - speed, 0.1, 1e-9);
    previous = speed;
    scrollStep();
    speed = gScroll.speed;
    ++frames;
  }
  EXPECT_EQ(speed, -3.0);
  EXPECT_EQ(frames, 20);
  scrollStep();
  EXPECT_EQ(gScroll.speed, -3.0);
}

// Once the stage-end sequence has begun, speed codes leave the target at -1.
TEST_F(ScrollTest, SpeedCodeIsIgnoredOnceTheStageEndHasStarted) {
  setCode(0, 20, 70);
  gScroll.initialSweep = 1;
  gGame.stageEndSeq = 1;
  scrollStep();
  EXPECT_EQ(gScroll.targetSpeed, -1.0);
}

// The right edge goes 670, 671, 672, and only the last crosses into column 21 (672/32 = 21). Code
// 66 there leaves the target at -1, and spawnColumn runs two columns ahead, at 23.
TEST_F(ScrollTest, SpeedCodeIsReadOnlyWhenTheRightColumnChanges) {
  setCode(0, 21, 66);
  gScroll.x = -30.0;  // right edge 670: column 20
  scrollStep();       // 671
  EXPECT_EQ(gScroll.targetSpeed, -1.0);
  scrollStep();  // 672: column 21
  EXPECT_EQ(gScroll.targetSpeed, -1.0);
  EXPECT_EQ(gScroll.spawnColumn, 23);
  gScroll.targetSpeed = -1.0;
  setCode(0, 21, 0);
}

// Starting at left edge 99.5, one step at -2 passes both 100 and 101, yet the checkpoint index
// still rises by one per step.
TEST_F(ScrollTest, RestartPointsAdvanceOneStepPerFrame) {
  gStageMap.checkpointX[1] = 100.0;
  gStageMap.checkpointX[2] = 101.0;
  gScroll.x = -99.5;
  gScroll.speed = gScroll.targetSpeed = -2.0;
  scrollStep();
  EXPECT_EQ(gScroll.checkpoint, 1);
  scrollStep();
  EXPECT_EQ(gScroll.checkpoint, 2);
  scrollStep();
  EXPECT_EQ(gScroll.checkpoint, 2);
}

// Loop columns 100 to 120 span pixels 3200 to 3840. Whenever the left edge would reach 3840, the
// step subtracts the loop's 20 columns, 640 pixels, so the edge never gets there. Setting
// loopState to 1 lets the loop end at state 2; from then on the scroll runs straight past 3840.
TEST_F(ScrollTest, LoopWrapsByExactlyItsLengthUntilReleased) {
  gStageMap.loopStart[0] = 100;
  gStageMap.loopEnd[0] = 120;
  gScroll.x = rightEdgeAt(3300.0);
  gScroll.speed = gScroll.targetSpeed = -4.0;
  int wraps = 0;
  for (int f = 0; f < 600; ++f) {
    const double before = -gScroll.x;
    scrollStep();
    const double after = -gScroll.x;
    if (before + 4.0 >= 3840.0) {
      EXPECT_EQ(after, before + 4.0 - 640.0);
      ++wraps;
    } else {
      EXPECT_EQ(after, before + 4.0);
    }
    EXPECT_LT(after, 3840.0);
    EXPECT_TRUE(scrollInLoop());
  }
  EXPECT_GE(wraps, 2);
  EXPECT_EQ(gStageMap.activeLoop, 0);

  gStageMap.loopState[0] = 1;
  int f = 0;
  while (gStageMap.loopState[0] != 2 && f++ < 400) scrollStep();
  ASSERT_EQ(gStageMap.loopState[0], 2);
  // Finished: the left edge now runs past the loop's end.
  for (int i = 0; i < 200; ++i) {
    const double before = -gScroll.x;
    scrollStep();
    EXPECT_EQ(-gScroll.x, before + 4.0);
  }
  EXPECT_GT(-gScroll.x, 3840.0);
  EXPECT_FALSE(scrollInLoop());
}

// Code 45 in row 34 turns the high shadows on and hides the far layers. Code 46 inside an active
// loop is not applied, so highOn keeps its 1.
TEST_F(ScrollTest, SceneryCodesSwitchShadowsAndFarLayersOutsideLoops) {
  gShadows.highOn = 0;
  gFar.visible = 1;
  setCode(34, 20, 45);
  gScroll.initialSweep = 1;
  scrollStep();
  EXPECT_EQ(gShadows.highOn, 1);
  EXPECT_EQ(gFar.visible, 0);

  setCode(34, 20, 46);
  gScroll.x = 0.0;
  gScroll.initialSweep = 1;
  gStageMap.loopStart[0] = 10;
  gStageMap.loopEnd[0] = 30;
  scrollStep();
  EXPECT_TRUE(scrollInLoop());
  EXPECT_EQ(gShadows.highOn, 1);  // inside a loop the switch waits
}

// A pattern of 2 far chips is 128 pixels wide. Each layer moves by the speed divided by its
// divisor: -127 - 1 and -127.5 - 0.5 both reach -128, which wraps to 0. Their y offsets are -320
// divided by the divisor. Moving right from 0 gives 1, which wraps to 1 - 128 = -127.
TEST_F(ScrollTest, FarLayersWrapAtTheirPatternWidth) {
  gStageSets.loadedFarSet = 7;
  gStageMap.farWidth = 2;  // 128 pixels
  gFar.divisor[0] = 1;
  gFar.divisor[1] = 2;
  gFar.x[0] = -127.0;
  gFar.x[1] = -127.5;
  gScroll.speed = gScroll.targetSpeed = -1.0;
  scrollStep();
  EXPECT_EQ(gFar.x[0], 0.0);
  EXPECT_EQ(gFar.x[1], 0.0);
  EXPECT_EQ(gFar.y[0], -320.0);
  EXPECT_EQ(gFar.y[1], -160.0);

  gScroll.speed = gScroll.targetSpeed = 1.0;
  scrollStep();
  EXPECT_EQ(gFar.x[0], -127.0);
  EXPECT_EQ(gFar.x[1], -127.0);

  // No far set: the layers stay where they are.
  gStageSets.loadedFarSet = -1;
  scrollStep();
  EXPECT_EQ(gFar.x[0], -127.0);
}

// Checkpoint 1 is at column 130, so x becomes -4160. Loop 0 ends before it and is marked finished
// (2), loop 1 lies beyond it and returns to 0, and no loop stays active. The codes in column 130
// are applied at once: 70 sets both speed and target to -3, and 46 turns the high shadows off and
// shows the far layer. initialSweep is set so the next step reads the whole screen again.
TEST_F(ScrollTest, RestartBeyondALoopMarksItFinished) {
  gStageMap.loopStart[0] = 100;
  gStageMap.loopEnd[0] = 120;
  gStageMap.loopStart[1] = 200;
  gStageMap.loopEnd[1] = 210;
  gStageMap.loopState[1] = 1;
  gStageMap.checkpointX[1] = 130 * 32.0;
  gStageMap.activeLoop = 1;
  setCode(0, 130, 70);
  setCode(34, 130, 46);
  gScroll.checkpoint = 1;
  gDrawOrder.topEnemiesOverPlayer = 1;
  startAtCheckpoint();
  EXPECT_EQ(gStageMap.loopState[0], 2);
  EXPECT_EQ(gStageMap.loopState[1], 0);
  EXPECT_EQ(gStageMap.activeLoop, -1);
  EXPECT_EQ(gScroll.x, -4160.0);
  EXPECT_EQ(gScroll.targetSpeed, -3.0);
  EXPECT_EQ(gScroll.speed, -3.0);
  EXPECT_EQ(gScroll.initialSweep, 1);
  EXPECT_EQ(gScroll.spawnColumn, 0);
  EXPECT_EQ(gShadows.highOn, 0);
  EXPECT_EQ(gFar.visible, 1);
  EXPECT_EQ(gDrawOrder.topEnemiesOverPlayer, 0);
  EXPECT_EQ(gGame.viewY, -320.0);
  EXPECT_EQ(gGame.fadeLevel, 255);
}

// resetStageMap leaves unused checkpoints at -1, so a restart there leaves x and initialSweep
// unchanged.
TEST_F(ScrollTest, RestartAtAMissingPointDoesNothing) {
  gScroll.checkpoint = 4;  // checkpointX[4] is -1
  gScroll.x = -77.0;
  startAtCheckpoint();
  EXPECT_EQ(gScroll.x, -77.0);
  EXPECT_EQ(gScroll.initialSweep, 0);
}

// Until the right edge passes goalX the target is -2.4, a float value widened to double, and the
// sequence stays at 1. After that it counts one per step: at 340 the scene mode switches and the
// result image is loaded, and after 399 it jumps to 1000 and holds. stageEndCounter jumps to
// 100000 only with the ship at exactly (-160, 0); a y of 0.5 leaves it unchanged.
TEST_F(ScrollTest, StageEndWaitsForTheGoalThenRunsToTheFinalPhase) {
  gStageMap.goalX = 5000.0;
  gGame.stageEndSeq = 1;
  gScroll.x = rightEdgeAt(4000.0);
  scrollStep();
  EXPECT_EQ(gScroll.targetSpeed, static_cast<double>(-2.4f));
  EXPECT_EQ(gGame.stageEndSeq, 1);
  gScroll.x = rightEdgeAt(5001.0);
  scrollStep();
  EXPECT_EQ(gGame.stageEndSeq, 2);
  while (gGame.stageEndSeq < 339) scrollStep();
  EXPECT_EQ(gGame.sceneMode, 0);
  scrollStep();
  EXPECT_EQ(gGame.stageEndSeq, 340);
  EXPECT_EQ(gGame.sceneMode, 1);
  EXPECT_EQ(gGame.resultImageLoaded, 1);
  while (gGame.stageEndSeq < 399) scrollStep();
  scrollStep();
  EXPECT_EQ(gGame.stageEndSeq, 1000);
  scrollStep();
  EXPECT_EQ(gGame.stageEndSeq, 1000);

  gGame.stageEndCounter = 500;
  gShip.x = -160.0;
  gShip.y = 0.5;
  scrollStep();
  EXPECT_EQ(gGame.stageEndCounter, 500);
  gShip.y = 0.0;
  scrollStep();
  EXPECT_EQ(gGame.stageEndCounter, 100000);
}

// With goalX left at its reset value the sequence advances on the first step, and the target stays
// at -1.
TEST_F(ScrollTest, StageEndWithoutGoalAdvancesAtOnce) {
  gGame.stageEndSeq = 1;
  scrollStep();
  EXPECT_EQ(gGame.stageEndSeq, 2);
  EXPECT_EQ(gScroll.targetSpeed, -1.0);
}

// The world digest changes after a single scroll step.
TEST_F(ScrollTest, DigestFollowsTheScroll) {
  Digest a;
  digestWorld(a);
  scrollStep();
  Digest b;
  digestWorld(b);
  EXPECT_NE(a.result(), b.result());
}

}  // namespace
}  // namespace qx
