// Shots that fly on their own: main-gun and fan bullets, RED missiles and
// the smoke they leave.
#include "core/angles.hpp"
#include "combat/shots.hpp"
#include "combat/weapons.hpp"
#include "media/audio.hpp"

namespace qx {

namespace {

// Per-kind bullet values: flight speed, the radius of both hit circles, and damage as the base
// plus the per-variant step times the variant. Variant 2 gives 2442 for the main gun and 2198 for
// the fan.
struct BulletKind {
  double speed;
  int16_t radius;
  int32_t damageBase, damagePerVariant;
};
constexpr BulletKind kMainBullet = {24.0, 4, 2000, 221};
constexpr BulletKind kFanBullet = {24.0, 8, 1800, 199};
constexpr double kBulletMargin = 64.0;
constexpr int kBulletSound = 8;

constexpr double kMissileSpeed = 12.0;
constexpr double kMissileTopSpeed = 24.0;
constexpr double kMissileAccel = 0.1;
constexpr double kMissileMargin = 128.0;
// Missiles turn hard at launch and straighten out after this many frames.
constexpr int32_t kMissileSettle = 32;
constexpr int kMissileSound = 9;
constexpr int kSmokeFromBase = 26;

constexpr int32_t kFlightCell = 4;
constexpr int32_t kVanishFirst = 8, kVanishLast = 11;
constexpr int32_t kSmokeLastCell = 5;

void setUpBullet(int s, const BulletKind& k) {
  PlayerShotPool& p = gShots;
  const int v = p.variant[s];
  const int16_t h = p.spawnHeading[s];
  p.state[s] = kShotActive;
  p.speed[s] = k.speed;
  // Velocity is fixed at spawn and stepBulletShot only adds it, so bullets fly straight.
  p.vx[s] = CosineTable[h] * k.speed;
  p.vy[s] = SineTable[h] * k.speed;
  p.circleRadius[s][0] = k.radius;
  // Two equal hit circles, one 4 behind the centre and one on it.
  p.circleForward[s][0] = -4.0;
  p.circleRadius[s][1] = k.radius;
  p.circleForward[s][1] = 0.0;
  p.margin[s] = kBulletMargin;
  p.removeOffscreen[s] = 1;
  p.testCircles[s] = 1;
  p.scaleTarget[s] = 70 + 15 * v;
  p.damage[s] = k.damageBase + k.damagePerVariant * v;
  requestSound(kBulletSound);
}

void setUpMissile(int s) {
  PlayerShotPool& p = gShots;
  const int v = p.variant[s];
  p.state[s] = kShotActive;
  p.speed[s] = kMissileSpeed;
  p.circleRadius[s][0] = 4;
  p.circleForward[s][0] = -2.0;
  p.circleRadius[s][1] = 4;
  p.circleForward[s][1] = 2.0;
  p.margin[s] = kMissileMargin;
  p.removeOffscreen[s] = 1;
  p.testCircles[s] = 1;
  p.scale[s] = 100.0;
  p.turnRate[s] = 12.0 * (v + 1);
  // Variant 0 starts turning at 12 and deals 1350. turnDecay is a 32nd of the starting rate, so
  // once settling begins the turn rate reaches 0 after 32 frames.
  p.turnDecay[s] = p.turnRate[s] / 32.0;
  p.damage[s] = 450 * (v + 3);
  requestSound(kMissileSound);
}

// A bullet or missile that hit something plays its vanishing cells and goes.
void stepVanishing(int s) {
  PlayerShotPool& p = gShots;
  // On the first vanishing call the frame counter restarts at 1. The anim then jumps to cell 8 and
  // moves one cell every third frame, and the slot frees once the anim passes 11.
  if (!p.vanishing[s]) {
    p.vanishing[s] = 1;
    p.frame[s] = 1;
  }
  if (p.anim[s] < kVanishFirst) p.anim[s] = kVanishFirst;
  if (p.frame[s] % 3 == 0) p.anim[s] += 1;
  if (p.anim[s] > kVanishLast) freeShot(s);
}

void leaveSmoke(int s) {
  PlayerShotPool& p = gShots;
  const int base = kSideBase + kSideShift * shotSide(s);
  // On the left the search runs from slot 42 to 115, starting just past the six missile slots 36
  // to 41. The right side is 100 higher. With no free slot, no smoke is left.
  for (int slot = base + kSmokeFromBase; slot <= kSideLast + kSideShift * shotSide(s); ++slot) {
    if (!shotSlotFree(slot)) continue;
    spawnShot(slot, kShotSmoke, p.variant[s], p.x[s], p.y[s], p.heading[s], 0, 0.0);
    p.source[slot] = p.source[s];
    return;
  }
}

}  // namespace

void stepBulletShot(int s) {
  PlayerShotPool& p = gShots;
  if (p.state[s] == kShotSpawned) setUpBullet(s, p.kind[s] == kShotMain ? kMainBullet : kFanBullet);
  if (p.state[s] == kShotEnding) {
    stepVanishing(s);
    return;
  }
  p.x[s] += p.vx[s];
  p.y[s] += p.vy[s];
  // Main-gun bullets hold the flight cell; fan bullets keep whatever anim they have.
  if (p.kind[s] == kShotMain) p.anim[s] = kFlightCell;
}

void stepMissileShot(int s) {
  PlayerShotPool& p = gShots;
  if (p.state[s] == kShotSpawned) setUpMissile(s);
  if (p.state[s] == kShotEnding) {
    stepVanishing(s);
    return;
  }
  if (p.frame[s] >= kMissileSettle) {
    p.turnRate[s] = approachF(p.turnRate[s], p.turnDecay[s], 0.0);
    // Speed climbs by 0.1 a frame from 12 and reaches 24 after 120 frames of settling.
    p.speed[s] = approachF(p.speed[s], kMissileAccel, kMissileTopSpeed);
  }
  // homing drops to 1 at the end of every step, so the missile turns only on frames where homing
  // was set to 2 again before the step.
  if (p.homing[s] == 2) {
    const int16_t aim = directionTo(p.x[s], p.y[s], p.homeX[s], p.homeY[s]);
    p.heading[s] = static_cast<int16_t>(turnToward(aim, p.heading[s], p.turnRate[s]));
  }
  const int16_t h = normaliseAngle(p.heading[s]);
  p.vx[s] = CosineTable[h] * p.speed[s];
  p.vy[s] = SineTable[h] * p.speed[s];
  p.x[s] += p.vx[s];
  p.y[s] += p.vy[s];
  p.anim[s] = kFlightCell;
  // Smoke comes every other frame, at the missile's position after this frame's move.
  if (p.frame[s] % 2 == 0) leaveSmoke(s);
  p.homing[s] = 1;
}

void stepSmokeShot(int s) {
  PlayerShotPool& p = gShots;
  if (p.state[s] == kShotSpawned) {
    p.state[s] = kShotActive;
    // Variant 0 smoke is drawn at 100, variant 1 at 150, and so on.
    p.scale[s] = 100 + 50 * p.variant[s];
    p.testCircles[s] = 0;
  }
  if (p.state[s] != kShotActive) {
    freeShot(s);
    return;
  }
  // Cells advance on odd frames and the slot frees past cell 5. Smoke never takes part in hit
  // tests.
  if (p.frame[s] % 2 == 1) p.anim[s] += 1;
  if (p.anim[s] > kSmokeLastCell) freeShot(s);
}

}  // namespace qx
