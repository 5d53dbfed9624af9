/*
 * Drives a swaying aircraft through three stages kept in aux16a: 0 while arriving, 1 to 100 while
 * swaying, and kSwayLeaving once it leaves. startSwaying must run once before the first
 * stepSwaying. It stores the side in aux32[2] and the sway bounds in auxF[0] and auxF[1], and
 * stepSwaying reads all three every frame.
 */
#include "stages/families/swaying_aircraft.hpp"

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/families/stage_rules.hpp"

namespace qx {

namespace {

constexpr double kArrivalSpeed = 4.0;
constexpr double kArrivalHeading[2] = {224, 800};
constexpr double kDown = 256, kUp = 768;
constexpr double kLeaveAfterUp = 64, kLeaveAfterDown = 960;
constexpr double kBrake = 0.1;
constexpr double kSwayStep = 0.05, kSwaySpeed = 0.6, kLeaveSpeed = 1.8;
constexpr double kHalfTurn = 512;

// The side lives in aux32[2]: 0 started above the middle, 1 below.
int side(const EnemyRecord& e) { return e.aux32[2] == 0 ? 0 : 1; }

bool brakeToStop(EnemyRecord& e) {
  e.speed = approachF(e.speed, kBrake, 0.0);
  return e.speed == 0.0;
}

constexpr int32_t kReentryMarkerCode = 91;  // layer 2, kind 27
constexpr int16_t kMarkerDrawMargin = 32;

}  // namespace

void startSwaying(EnemyRecord& e, const SwayingAircraft& k) {
  // A negative y puts the aircraft above the middle, so y = -30 gives side 0 and heading 224; y =
  // 0 already counts as side 1.
  const int s = e.y < 0.0 ? 0 : 1;
  e.aux32[2] = s;
  e.speed = kArrivalSpeed;
  e.heading = k.alwaysFromAbove ? kArrivalHeading[0] : kArrivalHeading[s];
  e.auxF[0] = k.bounds[s][0];
  e.auxF[1] = k.bounds[s][1];
  e.aux16a = 0;
}

bool stepSwaying(EnemyRecord& e, const SwayingAircraft& k) {
  moveByHeading(e);
  if (e.aux16a == 0) {
    // Side 0 arrives moving down and stops at the lower bound auxF[1]; side 1 arrives moving up
    // and stops at auxF[0].
    const bool atBound = side(e) == 0 ? e.y >= e.auxF[1] : e.y <= e.auxF[0];
    if (atBound && brakeToStop(e)) {
      e.heading = side(e) == 0 ? kUp : kDown;
      e.aux16a = 1;
    }
  } else {
    // Headings above 512 count as up and those below as down. A heading of exactly 512 is neither,
    // so past stays false.
    const bool goingUp = e.heading > kHalfTurn;
    const bool goingDown = e.heading < kHalfTurn;
    const bool past = (goingUp && e.y <= e.auxF[0]) || (goingDown && e.y >= e.auxF[1]);
    if (past) {
      if (brakeToStop(e)) {
        e.aux16a += 1;
        // The first stop sets the counter to 1 and each later turn adds one, so the 100th turn
        // reaches 101 and starts the leave. Passing leaveDistance starts it sooner.
        if (stageDistance() > k.leaveDistance) e.aux16a = kSwayLeaving;
        if (e.aux16a < kSwayLeaving)
          e.heading = goingUp ? kDown : kUp;
        else
          e.heading = goingUp ? kLeaveAfterUp : kLeaveAfterDown;
      }
    } else {
      // Between the bounds the speed grows by 0.05 per frame toward 0.6 while swaying, or toward
      // 1.8 while leaving.
      e.speed = approachF(e.speed, kSwayStep, e.aux16a >= kSwayLeaving ? kLeaveSpeed : kSwaySpeed);
    }
  }
  if (k.freedWhenOutside && e.aux16a >= kSwayLeaving) return leaveWhenOutside(e);
  return false;
}

void placeReentryMarker(const EnemyRecord& e, const int16_t (&cells)[2]) {
  int32_t code = kReentryMarkerCode;
  EnemyRecord* m = allocEnemy(code, 0);
  // If the pool has no free record, no marker is placed and nothing else changes.
  if (!m) return;
  m->kind = code;
  m->x = e.x;
  m->y = e.y;
  m->cell = cells[side(e)];
  m->angle = 0;
  m->heading = 0;
  m->drawMargin = kMarkerDrawMargin;
  m->delayClass = 0;
  m->fromMap = 0;
  m->parent = nullptr;
  m->spawnParam1 = 0;
  m->spawnParam2 = 0;
}

}  // namespace qx
