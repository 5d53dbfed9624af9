#include "combat/bullet_kinds_stage09.hpp"

#include "combat/balance.hpp"
#include "combat/bullets.hpp"
#include "combat/player_ship.hpp"
#include "core/angles.hpp"
#include "media/audio.hpp"

namespace qx {

namespace {

constexpr int kBursterSound = 19;
constexpr int16_t kBursterRadius = 3;
constexpr int16_t kBursterMargin = 320;
constexpr int kBlastSound = 24;
constexpr uint16_t kBlastLevel = 100;
constexpr double kBlastAccelShare = 100.0;
constexpr int32_t kBlastCells = 4, kBlastCellPeriod = 3;
constexpr int16_t kSettled = 99;  // past the muzzle flash from the start
constexpr int32_t kFlightFirst = 4, kFlightEnd = 8, kVanishFirst = 8, kVanishLast = 11;

void setVelocity(BulletRecord& b) {
  const int16_t h = normaliseAngle(b.heading);
  b.vx = CosineTable[h] * b.speed;
  b.vy = SineTable[h] * b.speed;
}

void setRadius(BulletRecord& b, int16_t r) {
  b.radius[0] = r;
  b.forward[0] = 0;
  b.side[0] = 0;
}

// --- kind 16: the homing burster -------------------------------------------------

// The burster's own uses of the record: the distance flown and whether its
// blast has gone out (c).
double& flown(BulletRecord& b) { return b.length; }
int32_t& released(BulletRecord& b) { return b.c; }

// Once, wherever it ended; a blast that would start too far outside the
// screen is simply not made.
void releaseBlast(BulletRecord& b) {
  if (released(b) != 0) return;
  released(b) = 1;
  spawnBullet(kBlastKind, kBlastSpawnMargin, b.x, b.y, kBlastSpawnSpeed, b.heading);
}

void startBurster(BulletRecord& b) {
  b.state = kBulletActive;
  b.speed *= 2.0;
  setVelocity(b);
  if (b.margin >= 0 && isOutside(b.x, b.y, b.margin, b.margin)) {
    b.state = kBulletFree;
    return;
  }
  b.margin = kBursterMargin;
  requestSound(kBursterSound);
  setRadius(b, kBursterRadius);
  flown(b) = 0.0;
  released(b) = 0;
}

void flyBurster(BulletRecord& b) {
  flown(b) += b.speed;
  if (flown(b) >= kBursterBurstsAt) {
    b.state = kBulletEnding;
    releaseBlast(b);
    return;
  }
  if (flown(b) >= kBursterTurnsFrom) {
    const double aim = directionTo(b.x, b.y, shipCentreX(), shipCentreY());
    b.heading = angleIndexOf(turnToward(aim, b.heading, kBursterTurnStep));
    b.drawHeading = b.heading;
  }
  setVelocity(b);
  b.x += b.vx;
  b.y += b.vy;
  if (b.frame % 2 == 0) {
    b.anim += 1;
    if (b.anim >= kFlightEnd) b.anim = kFlightFirst;
  }
}

// Ended by its distance, the bomb or the ship: the blast goes out where it
// ended (the pool's bomb and ship tests end it after this frame's move, so
// the first ending frame is the one that sees it), then it fades.
void endBurster(BulletRecord& b) {
  releaseBlast(b);
  if (b.anim >= 0) {
    if (b.anim < kVanishFirst) b.anim = kVanishFirst;
    if (b.frame % 3 == 0) b.anim += 1;
    if (b.anim > kVanishLast) b.anim = -1;
  }
  if (b.anim < 0) b.state = kBulletFree;
}

void runBurster(BulletRecord& b) {
  if (b.state == kBulletSpawned)
    startBurster(b);
  else if (b.state == kBulletActive)
    flyBurster(b);
  else if (b.state == kBulletEnding)
    endBurster(b);
}

// --- kind 17: the blast -----------------------------------------------------------------

double& goalSpeed(BulletRecord& b) { return b.targetSpeed; }

void showSize(BulletRecord& b) {
  setRadius(b, static_cast<int16_t>(truncInt(b.scale * kBlastRadiusAtFull / 100.0)));
}

void startBlast(BulletRecord& b) {
  b.state = kBulletActive;
  setBulletVelocity(b, kBlastLevel);
  requestSound(kBlastSound);
  goalSpeed(b) = b.speed;
  b.speed = 0.0;
  b.vx = 0.0;
  b.vy = 0.0;
  b.drawHeading = 0;
  b.age = kSettled;
  b.anim = 0;
  b.scale = kBlastFirstScale;
  showSize(b);
}

void driftBlast(BulletRecord& b, double fullScale) {
  b.speed = approachF(b.speed, goalSpeed(b) / kBlastAccelShare, goalSpeed(b));
  setVelocity(b);
  b.x += b.vx;
  b.y += b.vy;
  b.scale = approachF(b.scale, kBlastScaleStep, fullScale);
  showSize(b);
  if (b.frame % kBlastCellPeriod == 0) b.anim = (b.anim + 1) % kBlastCells;
}

}  // namespace

void runBlast(BulletRecord& b, double fullScale) {
  if (b.state == kBulletSpawned) {
    startBlast(b);
  } else if (b.state == kBulletActive) {
    driftBlast(b, fullScale);
  } else if (b.state == kBulletEnding) {
    b.scale -= kBlastShrinkStep;
    if (b.scale < 2.0) b.state = kBulletFree;
  }
}

void runStage09Bullet(BulletRecord& b) {
  if (b.kind == kBursterKind)
    runBurster(b);
  else if (b.kind == kBlastKind)
    runBlast(b, kStage9BlastFullScale);
}

}  // namespace qx
