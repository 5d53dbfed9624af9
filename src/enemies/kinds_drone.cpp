// The spinning drone (kind 9): in from the top or bottom edge, a wait, a
// restless circling near the ship, then a ram.
#include <cmath>
#include <cstdint>

#include "core/angles.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"

namespace qx {

namespace {

// The phase is held in aux32[0] and only ever moves forward, from kArrive through to kRam.
enum Phase : int32_t { kArrive = 0, kStop = 1, kCircle = 2, kBrake = 3, kRam = 4 };

constexpr int16_t kRadius = 25, kDrawMargin = 32, kCullMargin = 64;
constexpr int16_t kAirShadowOffset = 64;
constexpr double kAirShadowScale = 0.6;
constexpr int16_t kSpin = 64;
// The drone starts this far above or below the centre line, beyond the edge it enters from.
constexpr double kEdgeY = 410;
constexpr double kArriveSpeed = 4.8, kBrakeStep = 0.05;
constexpr int32_t kCircleFrames = 240, kRedrawEvery = 160;
// The circling point lies 160 from the ship. The heading turns toward it by at most 8 a frame.
constexpr double kOrbit = 160, kTurn = 8;
// The remainder modulo 161 runs from 0 to 160, so the offset runs from −80 to 80.
constexpr int32_t kOffsetSpan = 161, kOffsetLow = -80;
constexpr double kNearSpeed = 1.6, kFarSpeed = 4.0, kNear = 64, kSpeedStep = 0.1;
constexpr double kRamSpeed = 4.8, kRamStep = 0.1;
// It carries one installation part of a cell that part kind gives no
// behaviour: the drone never fires, it only rams.
constexpr int32_t kPartKind = 2, kInertCell = 6;

}  // namespace

void updateDrone(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    e.state = kEnemyActive;
    setToughness(e, 1, e.rankAtSpawn);
    const HitCircle circle{kRadius, 0, 0};
    setHitCircles(e, &circle, 1);
    e.drawMargin = kDrawMargin;
    e.cullMargin = kCullMargin;
    placeAtEdge(e, kDrawMargin);
    e.shadowOffset = kAirShadowOffset;
    e.shadowScale = kAirShadowScale;
    // The cell's point is where it waits.
    e.auxF[1] = e.x;
    e.auxF[2] = e.y;
    // A drone whose angle is below 512, or that was placed above the centre line, enters from the
    // top with heading 256, so y rises. All others enter from the bottom with heading 768.
    if (e.angle < 512 || e.y < 0) {
      e.y = -kEdgeY;
      e.heading = 256;
    } else {
      e.y = kEdgeY;
      e.heading = 768;
    }
    e.speed = kArriveSpeed;
    e.cell = 0;
    attachUpperPart(0, kPartKind, e.angle, &e, nullptr, kInertCell, 0, 0);
    return;
  }
  if (e.state == kEnemyDestroyed) {
    destroyEnemy(e, 2, 2);
    return;
  }
  if (e.state != kEnemyActive) return;

  e.angle = static_cast<int16_t>(wrapAngle(e.angle + kSpin));
  switch (e.aux32[0]) {
    case kArrive:
      moveByHeading(e);
      // The brake starts where it brings the drone to rest on its point.
      if (std::fabs(e.auxF[2] - e.y) <= e.speed * e.speed / (2 * kBrakeStep) ||
          (e.heading == 256 ? e.y >= e.auxF[2] : e.y <= e.auxF[2]))
        e.aux32[0] = kStop;
      break;
    case kStop:
      moveByHeading(e);
      e.speed = approachF(e.speed, kBrakeStep, 0.0);
      if (e.speed == 0.0) {
        e.aux32[0] = kCircle;
        e.aux32[1] = 0;
      }
      break;
    case kCircle: {
      if (e.aux32[1] % kRedrawEvery != 0)
        e.aux16a = static_cast<int16_t>(nextRandom() % kOffsetSpan + kOffsetLow);
      const double sx = shipCentreX(), sy = shipCentreY();
      // The angle from the ship to the drone, turned by the random offset, picks a point on a
      // circle of radius 160 around the ship. The drone therefore chases a point that drifts
      // around the ship.
      const double around = directionTo(sx, sy, e.x, e.y) + e.aux16a;
      const double px = polarX(sx, kOrbit, 0, wrapAngle(static_cast<int32_t>(around)));
      const double py = polarY(sy, kOrbit, 0, wrapAngle(static_cast<int32_t>(around)));
      e.heading = turnToward(directionTo(e.x, e.y, px, py), e.heading, kTurn);
      const double dx = px - e.x, dy = py - e.y;
      const double dist = std::sqrt(dx * dx + dy * dy);
      // The drone eases to 1.6 within 64 of its point and to 4.0 farther out, changing by 0.1 a
      // frame.
      e.speed = approachF(e.speed, kSpeedStep, dist < kNear ? kNearSpeed : kFarSpeed);
      moveByHeading(e);
      e.aux32[1] += 1;
      // Circling lasts 240 frames, counted from the moment the drone first came to rest.
      if (e.aux32[1] >= kCircleFrames) e.aux32[0] = kBrake;
      break;
    }
    case kBrake:
      moveByHeading(e);
      e.speed = approachF(e.speed, kBrakeStep, 0.0);
      // The drone moves first and then turns toward the ship while slowing, so it is already
      // facing the ship when it stops.
      e.heading = turnToward(aimAtShip(e.x, e.y), e.heading, kTurn);
      if (e.speed == 0.0) e.aux32[0] = kRam;
      break;
    // This case is kRam: the heading no longer turns, and the drone speeds up to 4.8 along the
    // line it took while braking.
    default:
      moveByHeading(e);
      e.speed = approachF(e.speed, kRamStep, kRamSpeed);
      break;
  }
}

}  // namespace qx
