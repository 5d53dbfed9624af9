// The attackers from the edges (kinds 30 and 31, two liveries of one
// craft): they come in at a field edge along the way the map points them,
// bend toward the ship while still well ahead of it, then hold their line.
// Of their two guns (part kind 27) the port one draws a short beam along the
// nose after a warning line; the starboard pod throws one missile after its
// lamp has blinked.
#include <cstdint>

#include "combat/bullets.hpp"
#include "combat/missiles.hpp"
#include "combat/player_ship.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage09/stage09.hpp"
#include "world/effects.hpp"

namespace qx::stage09 {

namespace {

constexpr int32_t kSize = 600;
constexpr HitCircle kCircles[] = {{20, 0, 0}, {14, -12, -22}, {14, -12, 22}};
constexpr int kCircleCount = sizeof kCircles / sizeof kCircles[0];
constexpr double kEdgeMargin = 64;
constexpr int16_t kDrawMargin = 64, kCullMargin = 128, kShadow = 48;
constexpr double kShadowScale = 0.6;
constexpr double kSpeed = 2.6;
// It bends toward the ship only while this far ahead of it.
constexpr double kHomingAhead = 200, kTurn = 2.5;

constexpr int32_t kFlameKind = 22, kFlameValue = 60;
constexpr int32_t kGunKind = 27;
constexpr double kGunForward = 4, kGunSide = 20;
enum GunTag : int16_t { kBeamGun = 0, kMissilePod = 1 };
// Cells: beam gun 0 idle, 1 charging; pod 2 shut, 3 lamp lit.
enum GunCell : int32_t { kBeamIdle = 0, kBeamCharging = 1, kPodShut = 2, kPodLit = 3 };
constexpr double kGunMargin = 24;
// The beam: once, when the ship is in range ahead; a warning line for
// kBeamWarnFrames, then the beam for as long again, fading.
constexpr double kBeamRange = 340;
constexpr int16_t kBeamBurst = 70, kBeamRealAt = 34, kBeamWidth = 12;
constexpr int32_t kBeamBullet = 9;
constexpr double kBeamSpeed = 15.0, kBeamMuzzle = 14;
constexpr int kSoundCharge = 25, kSoundBeam = 26;
// The missile: once, in range, after the lamp has been lit kPodWarn frames.
constexpr double kMissileRange = 420;
constexpr int16_t kPodWarn = 20;
constexpr int32_t kMissileKind = 0;
constexpr int32_t kAtTheShip = -1;

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircles, kCircleCount);
  placeAtEdge(e, kEdgeMargin);
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  e.shadowOffset = kShadow;
  e.shadowScale = kShadowScale;
  e.speed = kSpeed;
  e.heading = e.angle;
  attachLowerPart(0, kFlameKind, 512, &e, nullptr, kFlameValue, -18, 0);
  if (e.state == kEnemyFree) return;
  attachUpperPart(kBeamGun, kGunKind, e.angle, &e, nullptr, kBeamIdle, kGunForward, -kGunSide);
  if (e.state == kEnemyFree) return;
  attachUpperPart(kMissilePod, kGunKind, e.angle, &e, nullptr, kPodShut, kGunForward, kGunSide);
}

void fly(EnemyRecord& e) {
  const bool ahead = e.x - gShip.x > kHomingAhead;
  if (ahead && gShip.alive == 1) e.heading = turnToward(aimAtShip(e.x, e.y), e.heading, kTurn);
  e.angle = toAngle(e.heading);
  moveByHeading(e);
}

bool inRange(const EnemyPartRecord& p, double range) {
  return gShip.alive == 1 && distanceToShip(p.x, p.y) < range && !isOffScreen(8, p.x, p.y) &&
         p.x > gShip.x;
}

// aux32[0]: 0 not yet fired, 1 fired. The beam counts burst down.
void beamGun(EnemyPartRecord& p) {
  p.baseAngle = p.angle;
  if (p.burst == 0) {
    p.cell = kBeamIdle;
    p.aux32[3] = 0;
    if (p.aux32[0] == 0 && inRange(p, kBeamRange)) {
      p.aux32[0] = 1;
      p.burst = kBeamBurst;
    }
    return;
  }
  if (p.burst == kBeamBurst) {
    requestSound(kSoundCharge);
    attachBeam(spawnBullet(kBeamBullet, -1, p.x, p.y, kBeamSpeed, p.baseAngle), &p, kBeamMuzzle, 0, 0);
  }
  if (p.burst == kBeamRealAt) {
    p.aux32[3] = 1;
    requestSound(kSoundBeam);
    attachBeam(spawnBullet(kBeamBullet, -1, p.x, p.y, kBeamSpeed, p.baseAngle), &p, kBeamMuzzle, 0,
               kBeamWidth);
  }
  p.cell = p.burst > kBeamRealAt ? kBeamCharging : kBeamIdle;
  p.burst -= 1;
}

void missilePod(EnemyPartRecord& p) {
  if (p.aux32[0] != 0) {
    p.cell = kPodShut;
    return;
  }
  if (p.burst == 0) {
    p.cell = kPodShut;
    if (inRange(p, kMissileRange)) p.burst = 1;
    return;
  }
  p.cell = (p.burst / 4) % 2 == 0 ? kPodLit : kPodShut;
  if (++p.burst < kPodWarn) return;
  p.aux32[0] = 1;
  p.cell = kPodShut;
  spawnMissile(kMissileKind, p.x, p.y, kAtTheShip);
}

}  // namespace

void updateAttacker(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyActive: fly(e); return;
    case kEnemyDestroyed:
      spawnExplosionMedium(e.x, e.y, kEffectLayerTop, true, true);
      e.state = kEnemyFree;
      return;
    default: return;
  }
}

void updateAttackerGun(EnemyPartRecord& p) {
  if (!partIsActive(p, kGunMargin, noPartSetUp, freePart)) return;
  if (!p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  followParent(p);
  p.angle = p.parent->angle;
  if (p.tag == kBeamGun)
    beamGun(p);
  else
    missilePod(p);
}

}  // namespace qx::stage09
