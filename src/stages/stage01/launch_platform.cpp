// The launch platform of stage 1's opening (kind 25) and its catapult clamp
// (part kind 32): the ship sits on it on autopilot, the clamp opens, the
// engine lights, the scroll leaps forward; once the platform is gone and the
// view lies inside the opening loop, the loop is released.
#include <cstdint>

#include "core/angles.hpp"
#include "combat/player_ship.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "stages/stage01/stage01.hpp"
#include "world/scroll.hpp"
#include "world/stage_map.hpp"

namespace qx::stage01 {

namespace {

constexpr double kLaunchScroll = -4.8;     // the platform rides along at this scroll
constexpr double kPlatformSpeedStep = 0.1;
constexpr int16_t kPlatformDrawMargin = 320;
constexpr double kStartShiftX = -6;
constexpr int16_t kPlatformShadowOffset = 32;
constexpr double kPlatformShadowScale = 0.9;
constexpr int32_t kClampKind = 32;
constexpr double kClampBehind = -40;
constexpr int32_t kClampOpensAtAge = 80;
constexpr int32_t kClampFired = 3;

// The launch count (aux32[1]) runs while the clamp shows it has fired.
constexpr int32_t kFlameLitFrom = 4, kFlameShownFrom = 16, kFlameScriptedTo = 66;
constexpr int16_t kLaunchFlameLow = 10, kLaunchFlameHigh = 11;
constexpr int32_t kLeapAt = 64;
constexpr double kLeapSpeed = -12, kLeapTarget = -16;
constexpr int kLaunchSound = 38;

constexpr double kCruiseTarget = -1;
constexpr int kOpeningLoop = 0;
constexpr int16_t kLoopReleased = 1;

// aux32[2] = 1 once the platform has left the view and the ship is free.
constexpr int32_t kShipReleased = 1;

// Clamp.
constexpr double kClampMargin = 64;
constexpr int32_t kClampStepEvery = 5;

EnemyPartRecord* clampOf(EnemyRecord& e) {
  if (e.upperPartCount < 1 || e.upperParts[0] < 0 || e.upperParts[0] >= kPartSlots) return nullptr;
  EnemyPartRecord& p = partAt(e.upperParts[0]);
  return partBelongsTo(p, e) && p.parent == &e ? &p : nullptr;
}

void scriptEngineFlame(int32_t count) {
  PlayerShip& s = gShip;
  if (count < kFlameLitFrom) {
    s.jetFrame = -1;
    s.jetMin = -1;
    return;
  }
  if (count > kFlameScriptedTo) return;
  s.jetMin = kLaunchFlameLow;
  s.jetMax = kLaunchFlameHigh;
  if (count < kFlameShownFrom) s.jetFrame = -1;
}

bool viewInsideOpeningLoop() {
  const StageMap& m = gStageMap;
  const double left = -gScroll.x, right = 640.0 - gScroll.x;
  return left >= m.loopStart[kOpeningLoop] * 32.0 && right <= m.loopEnd[kOpeningLoop] * 32.0;
}

void releaseLoop(EnemyRecord& e) {
  gScroll.targetSpeed = kCruiseTarget;
  gStageMap.loopState[kOpeningLoop] = kLoopReleased;
  e.state = kEnemyFree;
}

void startPlatform(EnemyRecord& e) {
  e.state = kEnemyActive;
  gGame.sceneMode = 1;
  gScroll.speed = gScroll.targetSpeed = kLaunchScroll;
  e.hitMode = kHitNone;
  e.drawMargin = kPlatformDrawMargin;
  e.cullMargin = -1;
  e.x += kStartShiftX;
  e.y = 0;
  e.vx = 0;
  e.angle = 0;
  e.shadowOffset = kPlatformShadowOffset;
  e.shadowScale = kPlatformShadowScale;
  attachUpperPart(0, kClampKind, 0, &e, nullptr, 0, kClampBehind, 0);
}

}  // namespace

void updateLaunchPlatform(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    startPlatform(e);
    return;
  }
  if (e.state != kEnemyActive) return;
  e.x += e.vx;
  e.vx = gScroll.speed - kLaunchScroll;
  gScroll.speedStep = kPlatformSpeedStep;

  EnemyPartRecord* clamp = clampOf(e);
  if (e.age == kClampOpensAtAge && clamp) clamp->burst = 1;
  if (clamp && clamp->cell == kClampFired) {
    e.aux32[1] += 1;
    if (e.aux32[1] == kLeapAt) {
      gScroll.speed = kLeapSpeed;
      gScroll.targetSpeed = kLeapTarget;
      requestSound(kLaunchSound);
    }
  }
  scriptEngineFlame(e.aux32[1]);

  if (e.aux32[2] != kShipReleased && isOutside(e.x, e.y, e.drawMargin, -1)) {
    gGame.sceneMode = 0;
    e.aux32[2] = kShipReleased;
  }
  if (e.aux32[2] != kShipReleased) return;
  // A map without the opening loop has nothing to hold: the scroll is let go
  // at once rather than racing on for the whole stage.
  if (!loopUsable(kOpeningLoop) || viewInsideOpeningLoop()) releaseLoop(e);
}

void updateLaunchClamp(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kClampMargin;
    p.angle = 0;
    return;
  }
  if (p.state != 2) {
    p.state = 0;
    return;
  }
  followParent(p);
  if (p.burst == 1) {
    p.aux32[0] += 1;
    if (p.aux32[0] % kClampStepEvery == 0 && p.cell < kClampFired) p.cell += 1;
  }
}

}  // namespace qx::stage01
