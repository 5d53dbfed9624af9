/*
 * Moves the stage map horizontally each frame and places the scroll at a checkpoint on restart.
 * gScroll.x grows more negative as the map advances, so -x is the map position of the screen's
 * left edge. Each time the column at the right edge changes, scrollStep sweeps spawns and reads
 * the speed and scenery codes for that column. It also wraps the active loop, drives the stage-end
 * sequence, moves the far layers and eases the speed toward its target. digestWorld hashes this
 * state in a fixed order.
 */
#include "world/scroll.hpp"

#include <cmath>

#include "combat/balance.hpp"
#include "combat/ship.hpp"
#include "enemies/spawn.hpp"
#include "platform/paths.hpp"
#include "media/audio.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "world/render.hpp"
#include "world/stage_map.hpp"

namespace qx {

Scroll gScroll;
FarBackground gFar;
Shadows gShadows;
ChipAnim gChipAnim;
DrawOrder gDrawOrder;
Handle gResultImage = 0;

namespace {

// Codes 64 to 79 give targets 0.0 down to -7.5 in steps of 0.5.
constexpr int32_t kSpeedCodeFirst = 64, kSpeedCodeLast = 79;
constexpr int32_t kCodeHighShadowsOn = 45, kCodeHighShadowsOff = 46;
// checkpointX is read at indices 0 to 8.
constexpr int32_t kLastCheckpoint = 8;
constexpr double kRestartViewY = -320.0;
// The approach speed is a single-precision constant widened to double.
constexpr double kGoalApproachSpeed = static_cast<double>(-2.4f);

// Stage-end sequence steps driven by the stage step.
constexpr int16_t kEndSeqApproach = 1;
// The sequence counts up one per frame after the approach. At 340 the jingle plays and at 400 it
// jumps to kEndSeqFinal.
constexpr int16_t kEndSeqJingle = 340;
constexpr int16_t kEndSeqTally = 400;
constexpr int16_t kEndSeqFinal = 1000;
// A counter inside this range, with the ship exactly at home, marks the stage cleared.
constexpr int32_t kTallyDoneFrom = 500, kTallyDoneTo = 99999;
constexpr int32_t kStageCleared = 100000;
constexpr double kShipHomeX = -160.0, kShipHomeY = 0.0;
constexpr int kClearJingleTrack = 3;

// The map column under the right screen edge. For example, x = -100 gives 740 / 32 = 23.
int32_t rightColumn(double x) { return truncInt(640.0 - x) / 32; }

bool farSetLoaded() { return gStageSets.loadedFarSet >= 1; }

// A speed code sets the target the speed eases toward.
void applySpeedCode(int16_t code) {
  // Done in float and then widened. Code 70 gives 6 times -0.5f, which is -3.0.
  if (code >= kSpeedCodeFirst && code <= kSpeedCodeLast)
    gScroll.targetSpeed = static_cast<double>(static_cast<float>(code - kSpeedCodeFirst) * -0.5f);
}

void applySceneryCode(int16_t code) {
  if (code == kCodeHighShadowsOn) {
    gShadows.highOn = 1;
    gFar.visible = 0;
  } else if (code == kCodeHighShadowsOff) {
    gShadows.highOn = 0;
    gFar.visible = 1;
  }
}

void passRestartPoints() {
  Scroll& s = gScroll;
  const StageMap& m = gStageMap;
  // At checkpoint 8 there is no next entry to test.
  if (s.checkpoint < 0 || s.checkpoint >= kLastCheckpoint) return;
  const double next = m.checkpointX[s.checkpoint + 1];
  // A non-positive entry means no further checkpoint. At most one checkpoint is passed per frame.
  if (next > 0.0 && -s.x >= next) s.checkpoint += 1;
}

void findActiveLoop() {
  StageMap& m = gStageMap;
  const double right = 640.0 - gScroll.x;
  for (int i = 0; i < 2; ++i) {
    // Loop 0 is tested before loop 1. If neither contains the right edge, activeLoop keeps its
    // previous value.
    if (m.loopStart[i] >= 0 && m.loopStart[i] * 32.0 <= right && right <= m.loopEnd[i] * 32.0) {
      m.activeLoop = static_cast<int16_t>(i);
      return;
    }
  }
}

void wrapLoop() {
  StageMap& m = gStageMap;
  const int a = m.activeLoop;
  gScroll.inLoop = loopUsable(a) && m.loopState[a] < 2;
  if (!gScroll.inLoop) return;
  // For example, with start 10 and end 20, a left edge at 640 jumps back by 320 to 320, the loop
  // start.
  if (-gScroll.x >= m.loopEnd[a] * 32.0) gScroll.x += (m.loopEnd[a] - m.loopStart[a]) * 32.0;
  // A loop in state 1 becomes 2 while its end still lies at or beyond the right edge. From then on
  // it no longer wraps.
  if (m.loopState[a] == 1 && m.loopEnd[a] * 32.0 >= 640.0 - gScroll.x) m.loopState[a] = 2;
}

void playClearJingle() {
  if (gGame.sceneMode == 0) gGame.sceneMode = 1;
  stopAllSoundEffects();
  stopMusic();
  playTrack(kClearJingleTrack);
  // The result image is loaded once and later calls reuse it.
  if (!gGame.resultImageLoaded) {
    gResultImage = platform().loadImage(contentPath("data/result.bmp"));
    gGame.resultImageLoaded = 1;
  }
}

void advanceStageEnd() {
  int16_t& seq = gGame.stageEndSeq;
  if (seq == kEndSeqApproach) {
    const double goal = gStageMap.goalX;
    if (goal > 0.0) {
      gScroll.targetSpeed = kGoalApproachSpeed;
      // The approach ends once the right edge reaches the goal. With no goal it ends immediately.
      if (640.0 - gScroll.x >= goal) seq += 1;
    } else {
      seq += 1;
    }
  } else if (seq > kEndSeqApproach && seq < kEndSeqFinal) {
    seq += 1;
    if (seq == kEndSeqJingle) playClearJingle();
    if (seq >= kEndSeqTally) seq = kEndSeqFinal;
  }
  const int32_t counter = gGame.stageEndCounter;
  // Exact equality: the ship must sit precisely at (-160, 0).
  if (counter >= kTallyDoneFrom && counter <= kTallyDoneTo && gShip.x == kShipHomeX &&
      gShip.y == kShipHomeY)
    gGame.stageEndCounter = kStageCleared;
}

void scrollFarLayers() {
  if (!farSetLoaded()) return;
  const double w = gStageMap.farWidth * 64.0;
  for (int i = 0; i < 2; ++i) {
    // A zero divisor counts as 1, so that layer moves with the map.
    const double d = gFar.divisor[i] != 0 ? gFar.divisor[i] : 1.0;
    double& fx = gFar.x[i];
    fx += gScroll.speed / d;
    // A layer that reaches -w restarts at 0, and one that drifts past 0 jumps to 1 - w.
    if (fx <= -w)
      fx = 0.0;
    else if (fx > 0.0)
      fx = 1.0 - w;
    gFar.y[i] = gGame.viewY / d;
  }
}

void easeSpeed() {
  Scroll& s = gScroll;
  // The step always points toward the target. For example, speed -1.0, target -3.0 and step 0.25
  // go -1.25, -1.5 and so on, then clamp at -3.0.
  double step = std::fabs(s.speedStep);
  if (s.targetSpeed < s.speed)
    step = -step;
  else if (s.targetSpeed == s.speed)
    step = s.speedStep;
  s.speed += step;
  // This stops the step from overshooting the target.
  if ((step >= 0.0 && s.speed >= s.targetSpeed) || (step < 0.0 && s.speed <= s.targetSpeed))
    s.speed = s.targetSpeed;
}

}  // namespace

bool scrollInLoop() { return gScroll.inLoop != 0; }

void scrollStep() {
  Scroll& s = gScroll;
  // The column is taken before moving, so a change of column can be detected.
  const int32_t old = rightColumn(s.x);
  s.x += s.speed;
  passRestartPoints();
  findActiveLoop();
  wrapLoop();

  const int32_t t = rightColumn(s.x);
  // Spawning looks two columns past the right edge.
  s.spawnColumn = static_cast<int16_t>(t + 2);
  // initialSweep forces a sweep on the first step after a checkpoint placement, even if the column
  // did not change.
  if (s.initialSweep == 1 || t != old) {
    spawnSweep();
    // Once the stage end has begun, speed codes no longer override its approach speed.
    if (gGame.stageEndSeq == 0) applySpeedCode(codeAt(kMapCodeRowSpeed, t));
    if (!gScroll.inLoop) applySceneryCode(codeAt(kMapCodeRowScenery, t));
    s.initialSweep = 0;
  }
  spawnFirstFrameObjects();

  advanceStageEnd();
  scrollFarLayers();
  easeSpeed();
  updateMusic();
  // Last in the step, so whatever spawned this frame keeps the rank it saw.
  raiseRankWithTime();
}

double checkpointMapX() {
  const Scroll& s = gScroll;
  const StageMap& m = gStageMap;
  // The bound here is 8, while passRestartPoints stops below 8 because it reads the next entry.
  if (s.checkpoint < 0 || s.checkpoint > kLastCheckpoint || m.checkpointX[s.checkpoint] < 0.0) return -1.0;
  return m.checkpointX[s.checkpoint];
}

void placeScrollAtCheckpoint(double p) {
  Scroll& s = gScroll;
  StageMap& m = gStageMap;
  const int32_t column = truncInt(p / 32.0);
  // Loops ending at or before the restart column count as finished (2), and the others are reset
  // to 0.
  for (int i = 0; i < 2; ++i) m.loopState[i] = column >= m.loopEnd[i] ? 2 : 0;

  s.spawnColumn = 0;
  gDrawOrder = DrawOrder{};

  // This rounds to the nearest column: p = 100 gives 116 / 32 = 3.
  const int32_t k = truncInt((p + 16.0) / 32.0);
  applySpeedCode(codeAt(kMapCodeRowSpeed, k));
  m.activeLoop = -1;
  gScroll.inLoop = 0;
  const int32_t i34 = mapIndex(kMapCodeRowScenery, k);
  if (i34 >= 0) applySceneryCode(m.codeLayer[i34]);

  // The scroll starts at its target speed, with no easing.
  s.speed = s.targetSpeed;
  s.x = -p;
  gGame.viewY = kRestartViewY;
}

void placeBackgroundsAtCheckpoint(double p) {
  if (farSetLoaded()) {
    for (int i = 0; i < 2; ++i) {
      const double d = gFar.divisor[i] != 0 ? gFar.divisor[i] : 1.0;
      gFar.x[i] = -p / d;
      gFar.y[i] = kRestartViewY / d;
    }
  }

  // The next scrollStep then sweeps spawns and reads codes at the restart column.
  gScroll.initialSweep = 1;
  resetTrackLevels();
  gGame.fadeLevel = 255;
}

// Values are fed in a fixed order, so reordering them changes every digest.
void digestWorld(Digest& d) {
  const Scroll& s = gScroll;
  d.value(s.x);
  d.value(s.speed);
  d.value(s.targetSpeed);
  d.value(s.speedStep);
  d.value(s.checkpoint);
  d.value(s.spawnColumn);
  d.value(s.initialSweep);
  for (int i = 0; i < 2; ++i) {
    d.value(gFar.x[i]);
    d.value(gFar.y[i]);
  }
  d.value(gFar.visible);
  // highAlpha moves in the draw, paused frames included, so it stays out.
  d.value(gShadows.highOn);
  d.value(gDrawOrder.backLayerFirst);
  d.value(gDrawOrder.topEnemiesOverPlayer);
  digestStageMap(d);
}

}  // namespace qx
