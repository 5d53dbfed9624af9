// The fast fighter (kind 29): a dart with one hit point that comes in fast,
// bends toward the ship while it is still well ahead of it, then holds its
// line. Its two guns (part kind 31) flash once and fire a single pair of
// the stage's needle rounds (bullet kind 16).
#include <cstdint>

#include "combat/player_ship.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/stage06/stage06.hpp"
#include "world/effects.hpp"

namespace qx::stage06 {

namespace {

constexpr int32_t kSize = 1;  // one hit point, 200 points
constexpr HitCircle kCircle[] = {{16, 0, 0}};
constexpr double kSpeed = 5.6;
constexpr int16_t kDrawMargin = 16, kCullMargin = 32, kShadow = 64;
constexpr double kShadowScale = 0.6;
constexpr double kEdgeMargin = 32;
// It bends toward the ship only while this far ahead of it, so a dart
// never turns round behind the player.
constexpr double kHomingAhead = 220, kTurn = 5;

constexpr int32_t kFlameKind = 22, kFlameValue = 50;
constexpr int32_t kGunKind = 31;
constexpr double kGunForward = -5, kGunSide = 9;
// Guns: idle, flashing; they flash kGunWarn frames before the pair leaves,
// once, when the dart is kGunRange from the ship.
enum GunCell : int32_t { kGunIdle = 0, kGunFlash = 1 };
constexpr double kGunMargin = 16, kGunRange = 300;
constexpr int16_t kGunWarn = 14;
constexpr int32_t kNeedle = 16;  // the stage's own bullet
constexpr double kNeedleSpeed = 3.6, kGunMuzzle = 10;

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircle, 1);
  placeAtEdge(e, kEdgeMargin);
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  e.shadowOffset = kShadow;
  e.shadowScale = kShadowScale;
  e.speed = kSpeed;
  e.heading = e.angle;
  attachLowerPart(0, kFlameKind, 512, &e, nullptr, kFlameValue, -3, 0);
  if (e.state == kEnemyFree) return;
  attachUpperPart(0, kGunKind, e.angle, &e, nullptr, kGunIdle, kGunForward, -kGunSide);
  if (e.state == kEnemyFree) return;
  attachUpperPart(1, kGunKind, e.angle, &e, nullptr, kGunIdle, kGunForward, kGunSide);
}

void fly(EnemyRecord& e) {
  const bool ahead = e.x - gShip.x > kHomingAhead;
  if (ahead && gShip.alive == 1) e.heading = turnToward(aimAtShip(e.x, e.y), e.heading, kTurn);
  e.angle = toAngle(e.heading);
  moveByHeading(e);
}

}  // namespace

void updateFastFighter(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyActive: fly(e); return;
    case kEnemyDestroyed:
      spawnExplosionSmall(e.x, e.y, kEffectLayerTop, true, true);
      e.state = kEnemyFree;
      return;
    default: return;
  }
}

// aux32[0]: 0 not yet fired, 1 once fired.
void updateFighterGun(EnemyPartRecord& p) {
  if (!partIsActive(p, kGunMargin, noPartSetUp, freePart)) return;
  if (!p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  followParent(p);
  p.angle = p.parent->angle;
  if (p.aux32[0] != 0) return;
  if (p.burst == 0) {
    p.cell = kGunIdle;
    if (distanceToShip(p.x, p.y) < kGunRange && !isOffScreen(8, p.x, p.y)) p.burst = 1;
    return;
  }
  p.cell = kGunFlash;
  if (++p.burst < kGunWarn) return;
  p.cell = kGunIdle;
  p.aux32[0] = 1;
  const double mx = muzzleX(p, kGunMuzzle, 0, p.angle), my = muzzleY(p, kGunMuzzle, 0, p.angle);
  if (!isOffScreen(0, mx, my)) fireBullet(kNeedle, mx, my, kNeedleSpeed, aimAtShip(mx, my));
}

}  // namespace qx::stage06
