/*
 * Runs a pool of 64 enemy missiles whose slots go from Free to Entering, Active and Destroyed,
 * then back to Free. spawnMissile claims the first free slot in Entering state. Each frame,
 * updateMissiles tests each missile against the ship, draws it, steps it by kind, advances its
 * frame, frees it once it is past its leave margin, and lets the player's shots hit it through
 * MissileTarget. A destroyed missile explodes and is freed on its next step; drawMissiles only
 * draws.
 */
#include "combat/missiles.hpp"

#include <cstring>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/collision.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "combat/ship.hpp"
#include "media/asset_tables.hpp"
#include "media/audio.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "world/effects.hpp"
#include "world/render.hpp"

namespace qx {

namespace {

constexpr int kMissileKinds = 2;
constexpr int kMissileSound = 22;
// A missile still outside this box when it activates is freed without ever flying.
constexpr double kEntryReachX = 448.0, kEntryReachY = 528.0;
// After entering, a missile is freed once it is 128 past any field edge.
constexpr double kLeaveMargin = 128.0;
constexpr double kFieldMargin = 32.0;
constexpr int16_t kMissileRadius = 8;
constexpr double kStraightSpeed = 6.4;
constexpr double kHomingStartSpeed = 0.4;
constexpr int32_t kHomingToughness = 96;
constexpr int16_t kFullLevel = 100;
constexpr double kHomingGoalSpeed = 4.0, kHomingSpeedStep = 0.1;
// The turn rate rises by 0.4 per frame to 6.4, taking 16 frames, then falls by 0.01 per frame to 0
// over 640 frames. After that the heading no longer changes.
constexpr double kTurnPeak = 6.4, kTurnRise = 0.4, kTurnFade = 0.01;
constexpr int32_t kAnimPeriod = 3;
constexpr int32_t kSmokePeriod = 8;
constexpr int32_t kSmokeKind = 26;
// Smoke and the explosion share the depth just below the missiles.
constexpr int32_t kMissileEffectLayer = kEffectLayerTop;
constexpr int16_t kFlashOnHit = 128;

// Only state is cleared here; updateMissiles resets the rest of a free slot on its next pass.
void freeMissile(MissileRecord& m) { m.state = kMissileFree; }

bool insideField(const MissileRecord& m, double margin) {
  return m.x >= -kFieldHalfWidth - margin && m.x <= kFieldHalfWidth + margin &&
         m.y >= -kFieldHalfHeight - margin && m.y <= kFieldHalfHeight + margin;
}

void animate(MissileRecord& m) {
  // The image advances every third frame: images 0..3 play once, then 4..7 loop.
  if (m.frame % kAnimPeriod != 0) return;
  m.anim += 1;
  if (m.anim >= 8) m.anim = 4;
}

void trailSmoke(const MissileRecord& m) {
  // Smoke appears every eighth frame, only within the field plus fieldMargin, with a random
  // rotation in 0..1023.
  if (!insideField(m, m.fieldMargin) || m.frame % kSmokePeriod != 0) return;
  spawnEffect(kSmokeKind, m.x, m.y, 0, 0.0, kMissileEffectLayer, 1.0, nextRandom() % 1024);
}

// Waits until inside the entry box; a launch far outside is dropped.
bool enter(MissileRecord& m) {
  // Setting margin here enables the leave check in updateMissiles. Spawning leaves it at -1, so an
  // entering missile is never freed by that check.
  m.margin = kLeaveMargin;
  m.fieldMargin = kFieldMargin;
  if (m.x < -kEntryReachX || m.x > kEntryReachX || m.y < -kEntryReachY || m.y > kEntryReachY) {
    freeMissile(m);
    return false;
  }
  m.state = kMissileActive;
  m.vx = m.vy = 0.0;
  // One hit circle of radius 8 at the centre; radius[1] stays -1 from the reset and ends the list.
  m.radius[0] = kMissileRadius;
  m.forward[0] = m.side[0] = 0;
  m.anim = 0;
  m.angle = angleIndexOf(m.heading);
  requestSound(kMissileSound);
  return true;
}

void explode(MissileRecord& m) {
  if (insideField(m, m.fieldMargin)) spawnExplosionTiny(m.x, m.y, kMissileEffectLayer);
  freeMissile(m);
}

void stepStraight(MissileRecord& m) {
  if (m.state == kMissileEntering) {
    // The entering frame only activates the missile; movement starts on the next frame.
    if (!enter(m)) return;
    m.hp = 1;
    m.speed = kStraightSpeed;
  } else if (m.state == kMissileActive) {
    animate(m);
    m.x -= m.speed;  // toward -x whatever the heading
    trailSmoke(m);
  } else if (m.state == kMissileDestroyed) {
    explode(m);
  }
}

void stepHoming(MissileRecord& m) {
  if (m.state == kMissileEntering) {
    if (!enter(m)) return;
    // Hit points scale with toughness 96 and the rank captured at spawn.
    m.hp = enemyHitPoints(kHomingToughness, static_cast<int16_t>(m.rankAtSpawn));
    m.speed = kHomingStartSpeed;
  } else if (m.state == kMissileActive) {
    const int16_t rank = static_cast<int16_t>(m.rankAtSpawn);
    animate(m);
    const int16_t aim = directionTo(m.x, m.y, shipCentreX(), shipCentreY());
    // The missile turns toward the ship only while the ship is alive; otherwise it holds its
    // course.
    if (gShip.alive == 1) m.heading = turnToward(aim, m.heading, scaledRate(m.turnBase, kFullLevel, rank));
    const int16_t h = angleIndexOf(m.heading);
    m.angle = h;
    m.vx = CosineTable[h] * m.speed;
    m.vy = SineTable[h] * m.speed;
    m.x += m.vx;
    m.y += m.vy;
    // Speed climbs from 0.4 toward 4.0, with both the step and the goal scaled by the spawn rank.
    m.speed = approachF(m.speed, bulletSpeedScale(kHomingSpeedStep, kFullLevel, rank),
                        bulletSpeedScale(kHomingGoalSpeed, kFullLevel, rank));
    if (m.turnPeaked == 0) {
      m.turnBase = approachF(m.turnBase, kTurnRise, kTurnPeak);
      // The peak flag is set on the frame turnBase equals kTurnPeak; from then on the rate only
      // fades.
      if (m.turnBase == kTurnPeak) m.turnPeaked = 1;
    } else {
      m.turnBase = approachF(m.turnBase, kTurnFade, 0.0);
    }
    trailSmoke(m);
  } else if (m.state == kMissileDestroyed) {
    explode(m);
  }
}

void drawMissile(MissileRecord& m) {
  if (m.state < kMissileActive) return;
  // testShip runs before this in the same loop pass, so it reads the onScreen value left by the
  // previous frame.
  m.onScreen = 0;
  if (m.fieldMargin >= 0.0 && isOutside(m.x, m.y, m.fieldMargin, m.fieldMargin)) return;
  if (m.anim < 0) return;
  // onScreen is already set here even for a kind that has no image.
  m.onScreen = 1;
  if (m.kind < 0 || m.kind >= kMissileKinds || m.anim >= 8) return;
  PlatformLayer& kit = platform();
  kit.setBrightness(m.brightness, m.brightness, m.brightness);
  drawCentred(m.x, m.y, gImages.missile[m.kind][m.anim], 1.0, m.angle);
  kit.setBrightness(255, 255, 255);
}

HitShape shapeOf(const MissileRecord& m) {
  HitShape s;
  s.x = m.x;
  s.y = m.y;
  s.angle = m.angle;
  s.hp = m.hp;
  s.radius = m.radius;
  s.forward = m.forward;
  s.side = m.side;
  s.count = kMissileCircles;
  return s;
}

// What the player's shots see of a missile.
struct MissileTarget {
  MissileRecord& m;
  int shapeCount() const { return 1; }
  // Each missile is one shape, locked as type 2 with its slot index.
  bool shape(int, HitShape* out, int16_t* lockType, int16_t* lockIndex) const {
    *out = shapeOf(m);
    *lockType = 2;
    *lockIndex = m.slot;
    return true;
  }
  bool offerPoint(double* x, double* y) const {
    // An aim point is offered only while the missile has hit points and is within fieldMargin.
    if (m.hp <= 0 || isOutside(m.x, m.y, m.fieldMargin, m.fieldMargin)) return false;
    *x = m.x;
    *y = m.y;
    return true;
  }
  void takeDamage(int32_t damage) { damageMissile(m, damage); }
};

void testShip(MissileRecord& m) {
  // hitMode 1 or 2 tests against the ship and 2 or 3 takes shots, so the default 2 does both.
  // Contact here only destroys the missile.
  if (gShip.deathTimer != 0 || (m.hitMode != 1 && m.hitMode != 2) || m.onScreen != 1) return;
  if (m.state != kMissileActive) return;
  if (shipTouches(shapeOf(m))) m.state = kMissileDestroyed;
}

}  // namespace

MissileRecord gMissiles[kMissileSlots];

// Captures the current rank. Spawning calls this, so rankAtSpawn is the rank at launch.
void resetMissileSlot(MissileRecord& m, int16_t slot) {
  std::memset(static_cast<void*>(&m), 0, sizeof m);
  for (int i = 0; i < kMissileCircles; ++i) m.radius[i] = -1;
  m.rankAtSpawn = gGame.rank;
  m.hitMode = 2;
  m.brightness = 255;
  m.margin = -1.0;
  m.fieldMargin = kFieldMargin;
  m.slot = slot;
}

void spawnMissile(int32_t kind, double x, double y, double angle) {
  for (int i = 0; i < kMissileSlots; ++i) {
    MissileRecord& m = gMissiles[i];
    if (m.state != kMissileFree) continue;
    resetMissileSlot(m, static_cast<int16_t>(i));
    m.kind = kind;
    m.state = kMissileEntering;
    m.x = x;
    m.y = y;
    const int16_t a = truncLow16(angle);
    // A negative truncated angle aims at the ship centre. Other angles wrap into 0..1023, so 1300
    // becomes 276.
    m.heading = a < 0 ? directionTo(x, y, shipCentreX(), shipCentreY()) : a % 1024;
    m.margin = -1.0;
    m.fieldMargin = kFieldMargin;
    return;
  }
}

void damageMissile(MissileRecord& m, int32_t damage) {
  // On a kill the missile explodes on its next step rather than right away.
  if (applyDamage(&m.hp, damage)) {
    m.state = kMissileDestroyed;
  } else {
    m.flash = kFlashOnHit;
  }
}

void updateMissiles() {
  for (int i = 0; i < kMissileSlots; ++i) {
    MissileRecord& m = gMissiles[i];
    testShip(m);
    if (m.state == kMissileFree) {
      // Free slots are reset every frame, which keeps them at their defaults for the next spawn.
      resetMissileSlot(m, static_cast<int16_t>(i));
      continue;
    }
    drawMissile(m);
    if (m.kind == 0) {
      stepStraight(m);
    } else if (m.kind == 1) {
      stepHoming(m);
    } else {
      freeMissile(m);  // no such kind: nothing would ever remove it
    }
    m.frame = (m.frame + 1) % kFrameWrap;
    if (m.state != kMissileFree) {
      // A negative margin, as on an entering missile, skips the leave check.
      if (m.margin >= 0.0 && isOutside(m.x, m.y, m.margin, m.margin)) {
        freeMissile(m);
      } else if (m.state == kMissileActive && (m.hitMode == 2 || m.hitMode == 3)) {
        MissileTarget target{m};
        shotsAgainst(target, SparkRule::EveryStoppingHit);
      }
    }
    // A slot in kMissileRemoved is freed at the end of its step.
    if (m.state == kMissileRemoved) freeMissile(m);
  }
}

void drawMissiles() {
  for (MissileRecord& m : gMissiles) {
    // Uses the same visibility tests as drawMissile but leaves onScreen unchanged.
    if (m.state < kMissileActive || m.anim < 0) continue;
    if (m.fieldMargin >= 0.0 && isOutside(m.x, m.y, m.fieldMargin, m.fieldMargin)) continue;
    if (m.kind < 0 || m.kind >= kMissileKinds || m.anim >= 8) continue;
    PlatformLayer& kit = platform();
    kit.setBrightness(m.brightness, m.brightness, m.brightness);
    drawCentred(m.x, m.y, gImages.missile[m.kind][m.anim], 1.0, m.angle);
    kit.setBrightness(255, 255, 255);
  }
}

void resetMissiles() {
  for (int i = 0; i < kMissileSlots; ++i) resetMissileSlot(gMissiles[i], static_cast<int16_t>(i));
}

// Free slots are skipped; each live slot adds its index first, then its fields in a fixed order.
void digestMissiles(Digest& d) {
  for (int i = 0; i < kMissileSlots; ++i) {
    const MissileRecord& m = gMissiles[i];
    if (m.state == kMissileFree) continue;
    d.value(static_cast<int32_t>(i));
    d.value(m.x);
    d.value(m.y);
    d.value(m.vx);
    d.value(m.vy);
    for (int c = 0; c < kMissileCircles; ++c) {
      d.value(m.radius[c]);
      d.value(m.forward[c]);
      d.value(m.side[c]);
    }
    d.value(m.state);
    d.value(m.frame);
    d.value(m.rankAtSpawn);
    d.value(m.hp);
    d.value(m.kind);
    d.value(m.heading);
    d.value(m.angle);
    d.value(m.anim);
    d.value(m.brightness);
    d.value(m.speed);
    d.value(m.turnPeaked);
    d.value(m.turnBase);
    d.value(m.onScreen);
    d.value(m.hitMode);
    d.value(m.margin);
    d.value(m.fieldMargin);
    d.value(m.flash);
  }
}

}  // namespace qx
