// The stage-5 road vehicle (kind 25): an armoured half-track that stands at
// the roadside, then pulls away along the road codes, its turret (part kind
// 27) tracking the ship with two barrels and two side pods whose fans spin
// while it drives.
#include <cstdint>

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/stage05/stage05.hpp"
#include "world/effects.hpp"

namespace qx::stage05 {

namespace {

constexpr int32_t kSize = 4800;
constexpr double kEdgeMargin = 112;
constexpr int16_t kDrawMargin = 112, kCullMargin = 224;
constexpr int16_t kShadow = 8;
// From the picture: the cab and the load bed.
constexpr HitCircle kCircles[] = {{30, 24, 0}, {30, -28, 0}};
constexpr int kCircleCount = sizeof kCircles / sizeof kCircles[0];
// From a standing start, 0.02 per frame reaches the cruise of 0.9 in 45 frames.
constexpr double kCruise = 0.9, kPullAway = 0.02, kBodyTurn = 6;
constexpr int32_t kMarkType = 0;
constexpr double kBlastApart = 24;

// Part kind 27 cells: turret idle and lit, barrel, side pod (two spin
// frames).
constexpr int32_t kPartKind = 27;
constexpr int32_t kTurretIdle = 0, kTurretLit = 1, kBarrelCell = 2, kSideFirst = 3;
// The barrels are anchored to the turret, so they inherit its angle. The side pods are placed
// facing backward (512).
constexpr int16_t kTurret = 0, kBarrelA = 1, kBarrelB = 2, kSideA = 3, kSideB = 4;
constexpr PartPlacement kParts[] = {
    {1, kTurret, kPartKind, -1, 29, 0, 512, kTurretIdle},
    {1, kBarrelA, kPartKind, kTurret, 16, -8, 0, kBarrelCell},
    {1, kBarrelB, kPartKind, kTurret, 16, 8, 0, kBarrelCell},
    {1, kSideA, kPartKind, -1, -32, -35, 512, kSideFirst},
    {1, kSideB, kPartKind, -1, -32, 35, 512, kSideFirst},
};
constexpr double kPartMargin = 48;
constexpr double kTurretTurn = 3.0;
// The gun fires every 100 frames at phase 40, after showing its lit cell until burst reaches 18.
constexpr int16_t kGunPeriod = 100, kGunPhase = 40, kGunWarn = 18;
constexpr int32_t kGunLevel = 60;
constexpr int32_t kGunBullet = 13;
constexpr double kGunSpeed = 3.0, kBarrelMuzzle = 14, kBarrelRecoil = 5;
constexpr int16_t kSpinEvery = 4;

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
  // Heading starts equal to angle, so the body does not swing on its first frame.
  e.heading = e.angle;
  e.cell = 0;
  // The result is ignored: nothing later in start depends on the parts.
  attachPartTable(e, kParts);
}

void blowUp(EnemyRecord& e) {
  for (int s = -1; s <= 1; s += 2)
    spawnExplosionMedium(polarX(e.x, s * kBlastApart, 0, e.angle), polarY(e.y, s * kBlastApart, 0, e.angle),
                         kEffectLayerLow, true, true);
  spawnGroundMark(kMarkType, e.x, e.y);
  // Freed at once after the two blasts and the ground mark; there is no wreck state.
  e.state = kEnemyFree;
}

// On a part's first frame this moves it from state 1 to 2, keeps its placed angle and skips
// acting. Afterwards, any part whose body is missing or no longer active is freed.
bool bodyLive(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kPartMargin;
    p.baseAngle = p.angle;
    return false;
  }
  if (p.state != 2 || !p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return false;
  }
  return true;
}

void turret(EnemyPartRecord& p) {
  followParent(p);
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kTurretTurn);
  p.angle = p.baseAngle;
  if (p.burst == 0) {
    p.cell = kTurretIdle;
    if (partFireTimer(p, kGunPeriod, kGunPhase, kGunLevel, p.rankAtSpawn) && !isOffScreen(8, p.x, p.y)) p.burst = 1;
    return;
  }
  p.cell = kTurretLit;
  // burst runs 1, 2 and so on, one step per frame; the shot leaves when it reaches 18, on the
  // seventeenth frame after the timer trips.
  if (++p.burst < kGunWarn) return;
  p.burst = 0;
  // Each barrel is looked up by its tag. A missing barrel is skipped and the other still fires,
  // from its own muzzle but along the turret's angle.
  for (int16_t b : {kBarrelA, kBarrelB}) {
    EnemyPartRecord* barrel = upperPiece(*p.parent, b);
    if (!barrel) continue;
    fireBullet(kGunBullet, muzzleX(*barrel, kBarrelMuzzle, 0, p.angle), muzzleY(*barrel, kBarrelMuzzle, 0, p.angle),
               kGunSpeed, p.angle);
    barrel->recoil = kBarrelRecoil;
  }
}

}  // namespace

void updateRoadVehicle(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyDestroyed: blowUp(e); return;
    case kEnemyActive: break;
    default: return;
  }
  e.speed = approachF(e.speed, kPullAway, kCruise);
  moveOnGround(e, RoadMode::Copy);
  // The body eases toward the heading that moveOnGround left, 6 per frame.
  e.angle = toAngle(turnToward(e.heading, e.angle, kBodyTurn));
}

void updateRoadVehiclePart(EnemyPartRecord& p) {
  if (!bodyLive(p)) return;
  switch (p.tag) {
    case kTurret: turret(p); return;
    case kBarrelA:
    case kBarrelB:
      followAnchor(p);
      applyRecoil(p);
      // The barrel is set to the turret's angle after it has followed and recoiled.
      if (p.anchor) p.angle = p.anchor->angle;
      return;
    default:
      followParent(p);
      p.angle = wrapAngle(p.parent->angle + 512);
      // The pods spin only while the body moves faster than 0.1, toggling between cells 3 and 4
      // every 4 frames.
      if (p.parent->speed > 0.1 && p.age % kSpinEvery == 0) p.cell = kSideFirst + (p.cell - kSideFirst + 1) % 2;
      return;
  }
}

}  // namespace qx::stage05
