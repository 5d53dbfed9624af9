/*
 * Runs a tracked vehicle and its guns. A new record is set up once: hit circles, toughness,
 * margins, a standing time taken from its spawn cell, and its parts. While active it waits out
 * that time, then speeds up toward cruise and moves along the road. When destroyed it leaves an
 * explosion and a ground mark and frees itself. Each gun is its own part record. It follows its
 * vehicle, turns toward the ship, shows lit for a short warning and then fires. A gun drops to
 * state 0 once its vehicle stops being active.
 */
#include "stages/families/tracked_vehicle.hpp"

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "enemies/kinds_common.hpp"
#include "world/effects.hpp"

namespace qx {

namespace {

constexpr int32_t kSize = 480;
constexpr double kEdgeMargin = 64;
constexpr int16_t kDrawMargin = 64, kCullMargin = 128;
constexpr int16_t kShadow = 2;
// From the picture: the hull front and back.
constexpr HitCircle kCircles[] = {{24, 18, 0}, {24, -18, 0}};
// Derived from the table itself, so it stays 2 as long as kCircles has two entries.
constexpr int kCircleCount = sizeof kCircles / sizeof kCircles[0];
constexpr double kCruise = 1.1, kPullAway = 0.03, kBodyTurn = 6;
constexpr int32_t kMarkType = 0;

constexpr int32_t kTrackKind = 23, kGunKind = 33;
constexpr int32_t kTrackValue = 5600;  // base cell 0, drawn at 56 %
// Four tracks go in list 0 at the corners (±37, ±40). The two guns go in list 1, tagged left and
// right, and start on the idle cell.
constexpr PartPlacement kParts[] = {
    {0, 0, kTrackKind, -1, 37, -40, 512, kTrackValue},
    {0, 1, kTrackKind, -1, 37, 40, 512, kTrackValue},
    {0, 2, kTrackKind, -1, -37, -40, 512, kTrackValue},
    {0, 3, kTrackKind, -1, -37, 40, 512, kTrackValue},
    {1, kTrackedGunLeft, kGunKind, -1, 0, -29, 512, kTrackedGunIdle},
    {1, kTrackedGunRight, kGunKind, -1, 0, 29, 512, kTrackedGunIdle},
};

// Guns: they take turns, each lit for a moment before its shot.
constexpr double kGunMargin = 24, kGunTurn = 4.0, kGunMuzzle = 12;
constexpr int16_t kGunPeriod = 120, kGunWarn = 20;
constexpr int32_t kGunLevel = 60;
constexpr int32_t kGunBullet = 13;
constexpr double kGunSpeed = 2.8;

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitShotsOnly;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircles, kCircleCount);
  placeAtEdge(e, kEdgeMargin);
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  e.shadowOffset = kShadow;
  e.speed = 0.0;
  e.heading = e.angle;
  e.auxF[0] = e.heading;  // the road direction it steers by, until it reads one
  e.aux32[0] = e.cell * kTrackedWaitPerCell;  // frames still to stand
  // The cell is read above before it is reset, so the wait must be taken first; after that the
  // vehicle draws with cell 0.
  e.cell = 0;
  attachPartTable(e, kParts);
}

void blowUp(EnemyRecord& e) {
  spawnExplosionMedium(e.x, e.y, kEffectLayerLow, true, true);
  spawnGroundMark(kMarkType, e.x, e.y);
  e.state = kEnemyFree;
}

}  // namespace

void updateTrackedVehicle(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyDestroyed: blowUp(e); return;
    case kEnemyActive: break;
    default: return;
  }
  // Example: spawn cell 3 means 48 standing frames. After that the speed climbs by 0.03 per frame,
  // so it reaches 1.1 after 37 frames.
  if (e.aux32[0] > 0) {
    e.aux32[0] -= 1;
  } else {
    e.speed = approachF(e.speed, kPullAway, kCruise);
  }
  moveOnGround(e, RoadMode::Steer);
  // The body's angle trails the heading by at most 6 units per frame, so turns on the road show
  // gradually.
  e.angle = toAngle(turnToward(e.heading, e.angle, kBodyTurn));
}

void updateTrackedVehicleGun(EnemyPartRecord& p) {
  // The gun's first frame only records its margin and starting angle; it neither moves nor fires.
  if (p.state == 1) {
    p.state = 2;
    p.margin = kGunMargin;
    p.baseAngle = p.angle;
    return;
  }
  if (p.state != 2 || !p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  followParent(p);
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kGunTurn);
  p.angle = p.baseAngle;
  if (p.burst == 0) {
    p.cell = kTrackedGunIdle;
    // The offsets 30 and 90 differ by half of kGunPeriod (120), which is how the two guns take
    // turns.
    const int16_t at = static_cast<int16_t>(p.tag == kTrackedGunLeft ? 30 : 90);
    // A due shot starts the warning only while the gun is on screen, using a margin of 8.
    if (partFireTimer(p, kGunPeriod, at, kGunLevel, p.rankAtSpawn) && !isOffScreen(8, p.x, p.y)) p.burst = 1;
    return;
  }
  p.cell = kTrackedGunLit;
  // Burst is set to 1 on the due frame. The gun is lit on the next 18 frames and fires on the
  // 19th, when burst reaches kGunWarn.
  if (++p.burst < kGunWarn) return;
  p.burst = 0;
  p.cell = kTrackedGunIdle;
  // The muzzle sits 12 ahead along the angle just turned toward the ship.
  fireBullet(kGunBullet, muzzleX(p, kGunMuzzle, 0, p.angle), muzzleY(p, kGunMuzzle, 0, p.angle), kGunSpeed,
             p.angle);
}

}  // namespace qx
