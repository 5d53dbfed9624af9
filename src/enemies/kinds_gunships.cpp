// Gunships that fly in fast, brake, unfold and fire: the gunship (14) that
// backs away firing fanned pairs, and the small attacker (15) that turns
// back the way it came.
#include <cmath>
#include <cstdint>

#include "combat/ship.hpp"
#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/player_ship.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "world/effects.hpp"

namespace qx {

namespace {

constexpr int16_t kAirShadowOffset = 64;
constexpr double kAirShadowScale = 0.6;

// aux32[0]: how far in; aux32[1] counts the unfold; the gunship counts its
// volleys in aux32[3].
enum Phase : int32_t { kFlyIn = 0, kBrake = 1, kUnfold = 2, kUnfolded = 3 };

struct GunshipTable {
  int32_t size;
  int16_t drawMargin, cullMargin;
  double entryMargin;
  double entrySpeed, entryHeading;
  double brakeAtX, brakePastShipX, brakeStep;
  int32_t unfoldEvery;
  int16_t lastCell;
  double leaveSpeed;
};
constexpr GunshipTable kGunship{310, 64, 128, 64, 8.0, 512, 240, 310, 0.2, 4, 5, 4.8};
constexpr GunshipTable kAttacker{1, 32, 64, 32, 8.0, 512, 180, 310, 0.1, 8, 5, 4.8};

// The gunship's body, wings and tail.
constexpr HitCircle kGunshipCircles[] = {{24, 0, 0},   {14, -20, -20}, {14, -20, 20}, {12, 12, -28},
                                         {12, 12, 28}, {10, -36, -8},  {10, -36, 8}};
constexpr HitCircle kAttackerCircle{15, 0, 0};

constexpr double kJetForward = -3.0, kJetSide = 8.0;
constexpr int32_t kJetScale = 50;

// Gunship volleys, from the moment it has braked: two bullets from either
// side of the nose, each fanned out to its own side, 48 further on every
// volley.
constexpr int32_t kVolleys = 4;
constexpr double kVolleyForward = -14, kVolleySide = 4, kVolleySpread = 48;
constexpr int32_t kVolleyBullet = 13;
constexpr double kVolleySpeed = 2.4;
constexpr int16_t kVolleyPeriod = 4, kVolleyPhase = 2;
constexpr int32_t kVolleyLevel = 100;
constexpr double kLeaveRate = 0.2;
constexpr int16_t kLeaveRateLevel = 100;

// Small attacker: aimed shots inside its forward arc until it stops.
constexpr double kAttackerMuzzle = 9, kAttackerArc = 64;
constexpr int32_t kAttackerBullet = 4;
constexpr double kAttackerBulletSpeed = 4.0;
constexpr int16_t kAttackerPeriod = 5, kAttackerPhase = 3;
constexpr int32_t kAttackerLevel = 50;
constexpr double kAttackerTurn = 8, kAttackerLeaveStep = 0.1;

bool startGunship(EnemyRecord& e, const GunshipTable& k) {
  e.state = kEnemyActive;
  setToughness(e, k.size, e.rankAtSpawn);
  e.drawMargin = k.drawMargin;
  e.cullMargin = k.cullMargin;
  placeAtEdgeView(e, k.entryMargin);
  e.shadowOffset = kAirShadowOffset;
  e.shadowScale = kAirShadowScale;
  e.speed = k.entrySpeed;
  e.heading = k.entryHeading;
  e.angle = static_cast<int16_t>(k.entryHeading);
  e.aux32[2] = static_cast<int32_t>(k.entryHeading);
  e.cell = 0;
  return true;
}

// Fly in, brake when far enough in (or past the ship), unfold. True once
// unfolded.
bool approachAndUnfold(EnemyRecord& e, const GunshipTable& k) {
  switch (e.aux32[0]) {
    case kFlyIn:
      if (e.x < k.brakeAtX || (e.x < shipCentreX() && e.x < k.brakePastShipX)) e.aux32[0] = kBrake;
      return false;
    case kBrake:
      e.speed = approachF(e.speed, k.brakeStep, 0.0);
      if (e.speed == 0.0) {
        e.aux32[0] = kUnfold;
        e.aux32[1] = 0;
      }
      return false;
    case kUnfold:
      e.aux32[1] += 1;
      if (e.aux32[1] % k.unfoldEvery == 0 && e.cell < k.lastCell) e.cell += 1;
      if (e.cell >= k.lastCell) {
        e.aux32[0] = kUnfolded;
        e.aux32[1] = 0;
      }
      return false;
    default:
      return true;
  }
}

}  // namespace

void updateGunship(EnemyRecord& e) {
  const GunshipTable& k = kGunship;
  if (e.state == kEnemyNew) {
    startGunship(e, k);
    setHitCircles(e, kGunshipCircles, 7);
    attachJetPair(e, 0, kJetForward, kJetSide, kJetScale);
    return;
  }
  if (e.state == kEnemyDestroyed) {
    spawnExplosionSmoky(e.x, e.y, kEffectLayerTop, true);
    e.state = kEnemyFree;
    return;
  }
  if (e.state != kEnemyActive) return;

  moveByHeading(e);
  const bool unfolded = approachAndUnfold(e, k);
  const bool braked = e.aux32[0] >= kUnfold;
  if (braked && e.aux32[3] < kVolleys &&
      fireTimer(e, kVolleyPeriod, kVolleyPhase, kVolleyLevel, e.rankAtSpawn)) {
    // The upper muzzle fans upward (angles above 512 turn toward -y).
    const double spread = kVolleySpread * e.aux32[3];
    fireBullet(kVolleyBullet, e.x + kVolleyForward, e.y - kVolleySide, kVolleySpeed, 512 + spread);
    fireBullet(kVolleyBullet, e.x + kVolleyForward, e.y + kVolleySide, kVolleySpeed, 512 - spread);
    e.aux32[3] += 1;
  }
  if (!unfolded) return;
  e.heading = 0;
  e.speed = approachF(e.speed, scaledRate(kLeaveRate, kLeaveRateLevel, static_cast<int16_t>(e.rankAtSpawn)),
                      k.leaveSpeed);
}

void updateSmallAttacker(EnemyRecord& e) {
  const GunshipTable& k = kAttacker;
  if (e.state == kEnemyNew) {
    startGunship(e, k);
    setHitCircles(e, &kAttackerCircle, 1);
    attachLowerPart(0, 22, 512, &e, nullptr, kJetScale, kJetForward, 0);
    return;
  }
  if (e.state == kEnemyDestroyed) {
    spawnExplosionSmall(e.x, e.y, kEffectLayerTop, true, true);
    e.state = kEnemyFree;
    return;
  }
  if (e.state != kEnemyActive) return;

  moveByHeading(e);
  if (e.aux32[0] <= kBrake) {
    const int16_t a = aimAtShip(e.x, e.y);
    const double mx = polarX(e.x, kAttackerMuzzle, 0, e.angle);
    const double my = polarY(e.y, kAttackerMuzzle, 0, e.angle);
    if (std::fabs(angleDeltaF(a, e.angle)) < kAttackerArc && !isFireBlocked(mx, my) &&
        fireTimer(e, kAttackerPeriod, kAttackerPhase, kAttackerLevel, e.rankAtSpawn))
      fireBullet(kAttackerBullet, mx, my, kAttackerBulletSpeed, a);
  }
  if (!approachAndUnfold(e, k)) return;
  const double away = e.aux32[2] + 512;
  e.heading = turnToward(away, e.heading, kAttackerTurn);
  e.angle = toAngle(e.heading);
  e.speed = approachF(e.speed, kAttackerLeaveStep, k.leaveSpeed);
}

}  // namespace qx
