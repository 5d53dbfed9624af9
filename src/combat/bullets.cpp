// The enemy bullet pool's records, spawning, the slot reset, the walk with
// its bomb, ship, screen and owner tests, the drawing, and explosion debris
// (kind 15). The other kinds' steps are in bullet_kinds.cpp.
#include "combat/bullets.hpp"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "core/angles.hpp"
#include "combat/bullet_kinds.hpp"
#include "combat/collision.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "combat/ship.hpp"
#include "combat/shots.hpp"
#include "media/asset_tables.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "world/effects.hpp"
#include "world/render.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {

// The single hit circle every new bullet starts with, centred on it as radius[0]; a kind's own
// setup may replace it, as debris does.
constexpr int16_t kSpawnRadius = 2;
constexpr int16_t kDefaultDrawSize = 16;
// Row cells 0 to 3 are the muzzle flash, drawn by age at the origin, so flight animation starts at
// cell 4. Tips use cells 8 to 11 and tails 12 and up.
constexpr int32_t kFirstFlightCell = 4;
// Age rises only on every second frame, so this gate lasts about eight frames.
constexpr int16_t kSettledAge = 4;  // earlier, a bullet cannot leave for being off screen

// Debris: flying wreckage that only trails smoke.
constexpr int32_t kDebrisKind = 15;
constexpr int16_t kDebrisRadius = 4;
// Age 99 is past both the muzzle cells and the settled age. Debris therefore draws no muzzle flash
// and is screen-tested from its first active frame.
constexpr int16_t kDebrisAge = 99;
// Half-extents of a box around the origin; debris that starts outside it is freed at once and
// never flies.
constexpr double kDebrisReachX = 448.0;
constexpr double kDebrisReachY = 528.0;

// By throw speed: smoke count base and spread, smoke kind, frames between puffs.
struct DebrisTrail {
  int32_t countBase, countSpan, smokeKind, period;
};
constexpr DebrisTrail kSlowTrail{15, 6, 3, 4};    // up to 8.6
constexpr DebrisTrail kMediumTrail{25, 8, 2, 6};  // exactly 9.2
constexpr DebrisTrail kFastTrail{35, 10, 1, 8};   // anything else
// Any speed above 8.6 other than exactly 9.2 takes the fast trail, so 9.0 is fast; the medium row
// needs an exact match.
constexpr double kSlowThrow = 8.6;
constexpr double kMediumThrow = 9.2;

// Only the state changes; updateBullets resets the rest of a free record on its next walk.
void freeBullet(BulletRecord& b) { b.state = kBulletFree; }

// a = effect layer of the smoke, b = smoke kind, c = period, accel = brake.
void startDebris(BulletRecord& b) {
  // The spawn margin carries the smoke's effect layer: kept when 0 or more, otherwise folded as -1
  // - margin, so -3 gives layer 2. A negative margin also lets spawnBullet accept a point off
  // screen.
  const int16_t spawnMargin = b.margin;
  b.margin = -1;
  b.age = kDebrisAge;
  // Harmless to the ship, and with anim -1 it shows no body. Its one circle of radius 4 at the
  // centre still lets the bomb erase it, since radius[1] stays -1 from the reset.
  b.hitsShip = 0;
  b.a = spawnMargin >= 0 ? spawnMargin : -1 - spawnMargin;
  b.state = kBulletActive;
  b.anim = -1;
  b.radius[0] = kDebrisRadius;
  b.forward[0] = 0;
  b.side[0] = 0;
  if (b.x < -kDebrisReachX || b.x > kDebrisReachX || b.y < -kDebrisReachY || b.y > kDebrisReachY) {
    freeBullet(b);
    return;
  }
  b.speed = std::fabs(b.speed);
  // The speed is made positive first, so the trail choice and the brake see only its size.
  const DebrisTrail& trail =
      b.speed <= kSlowThrow ? kSlowTrail : (b.speed == kMediumThrow ? kMediumTrail : kFastTrail);
  // n is the number of brake steps. The brake is speed / n, so a throw of 8.0 with n 16 slows by
  // 0.5 each step.
  const int32_t n = trail.countBase + nextRandom() % trail.countSpan;
  b.b = trail.smokeKind;
  b.c = trail.period;
  b.accel = b.speed / n;
}

void flyDebris(BulletRecord& b) {
  // Velocity is rebuilt from heading and the current speed on every frame, before the brake is
  // applied; x also takes the scroll speed.
  const int16_t h = normaliseAngle(b.heading);
  b.vx = CosineTable[h] * b.speed;
  b.vy = SineTable[h] * b.speed;
  b.speed = approachF(b.speed, b.accel, 0.0);
  b.x += b.vx + gScroll.speed;
  b.y += b.vy;
  // The slot is freed once speed is exactly 0, but the smoke check below still runs on that frame.
  if (b.speed == 0.0) freeBullet(b);
  // The c > 0 test keeps the modulo from dividing by zero. With period 4, a puff comes every
  // fourth frame, and its random angle serves as both the effect's direction and its last
  // argument.
  if (b.c > 0 && b.frame % b.c == 0) {
    const int32_t angle = nextRandom() % 1024;
    spawnEffect(b.b, b.x, b.y, angle, 0.0, b.a, 1.0, angle);
  }
}

void stepDebris(BulletRecord& b) {
  // The first step only sets up and moves state 1 to 2, so debris first moves on its second walk.
  // Ending debris keeps flying and smoking.
  if (b.state == kBulletSpawned) {
    startDebris(b);
  } else if (b.state == kBulletActive || b.state == kBulletEnding) {
    flyDebris(b);
  }
}

void runKind(BulletRecord& b) {
  if (b.kind == kDebrisKind) {
    stepDebris(b);
  } else {
    runBulletKind(b);
  }
}

// One image row for each bullet kind from 0 to 24, with sixteen cells per row.
constexpr int kBulletRows = 25;
constexpr int kBulletCells = 16;
constexpr int32_t kFirstTailCell = 12;
constexpr int32_t kFirstTipCell = 8;
constexpr int32_t kMuzzleCells = 4;

// Out-of-range rows or cells give handle 0, which drawStretch skips.
Handle bulletCell(int32_t row, int32_t cell) {
  if (row < 0 || row >= kBulletRows || cell < 0 || cell >= kBulletCells) return 0;
  return gImages.bullet[row][cell];
}

// Mode 1 is additive and mode 2 alpha-blended; any other mode sets nothing, and callers restore
// normal blending only after 1 or 2.
void setBlendFor(int16_t mode, int32_t alpha) {
  if (mode == 1) {
    platform().setBlend(Blend::Add, alpha);
  } else if (mode == 2) {
    platform().setBlend(Blend::Alpha, alpha);
  }
}

void normalBlend() { platform().setBlend(Blend::None, 255); }

// Image corners top-left, top-right, bottom-right, bottom-left at a + p,
// f + p, f - p, a - p, where p is w across the heading.
void drawStretch(Handle h, double ax, double ay, double fx, double fy, double w, int32_t heading) {
  if (h == 0) return;
  // The two side offsets are w at heading plus and minus 256, so the quad is 2w wide with its ends
  // at a and f.
  const double px = polarX(0.0, w, 0.0, heading + 256), py = polarY(0.0, w, 0.0, heading + 256);
  const double mx = polarX(0.0, w, 0.0, heading - 256), my = polarY(0.0, w, 0.0, heading - 256);
  platform().drawQuad(toCanvasX(ax + px), toCanvasY(ay + py), toCanvasX(fx + px), toCanvasY(fy + py),
                      toCanvasX(fx + mx), toCanvasY(fy + my), toCanvasX(ax + mx), toCanvasY(ay + my), h,
                      true);
}

void drawTail(const BulletRecord& b) {
  // Only tail cells (12 and up) with a set row are drawn. tailShown is both the screen margin and
  // the drawn length, measured from the tail point at heading + 512.
  if (b.tailAnim < kFirstTailCell || b.tailRow < 0) return;
  if (isOutside(b.tailX, b.tailY, b.tailShown, b.tailShown)) return;
  const double fx = polarX(b.tailX, b.tailShown, 0.0, b.heading + 512);
  const double fy = polarY(b.tailY, b.tailShown, 0.0, b.heading + 512);
  // tailAdditive 1 takes priority over alpha. The reset value 2 gives alpha blending, and only
  // when tailAlpha is below 255.
  int16_t mode = 0;
  if (b.tailAdditive == 1) {
    mode = 1;
  } else if (b.tailAlpha < 255) {
    mode = 2;
  }
  setBlendFor(mode, std::abs(static_cast<int32_t>(b.tailAlpha)));
  drawStretch(bulletCell(b.tailRow, b.tailAnim), b.tailX, b.tailY, fx, fy, b.tailWidth, b.heading);
  if (mode != 0) normalBlend();
}

void drawBeam(const BulletRecord& b) {
  // kNoBeamTip is -10000, and the test uses -9999 so no exact float equality is needed.
  if (b.tipX <= -9999.0) return;
  // The beam fades twice as fast as the body: alpha 255 gives 256, clamped to 255; alpha 191 gives
  // 128; alpha 127 or less gives 0 or below, and nothing is drawn.
  int32_t strength = 2 * std::abs(static_cast<int32_t>(b.blendAlpha)) - 254;
  if (strength > 255) strength = 255;
  if (strength <= 0) return;
  platform().setBlend(Blend::Add, strength);
  if (b.beamImage >= 0 && b.beamImage < 2) {
    drawStretch(gImages.bulletBeam[b.beamImage], b.tipX, b.tipY, b.originX, b.originY, b.beamWidth,
                b.drawHeading);
  }
  if (!isOutside(b.tipX, b.tipY, b.drawSize, b.drawSize) && b.anim >= 0) {
    // The tip flash cycles cells 8 to 11, one cell per two stage frames, and is scaled so that a
    // beam 24 wide draws at scale 1.
    const Handle h = bulletCell(b.kind, kFirstTipCell + (gGame.stageFrame / 2) % 4);
    drawCentred(b.tipX, b.tipY, h, b.beamWidth / 24.0, b.drawHeading);
  }
  normalBlend();
}

void drawBullet(const BulletRecord& b) {
  // Free and just-spawned slots draw nothing. Tail and beam come before the body's cull, so they
  // show even when the body is off screen; a negative drawSize skips the cull.
  if (b.state < kBulletActive) return;
  drawTail(b);
  drawBeam(b);
  if (b.drawSize >= 0 && isOutside(b.x, b.y, b.drawSize, b.drawSize)) return;
  const double s = b.scale / 100.0;
  setBlendFor(b.blendMode, std::abs(static_cast<int32_t>(b.blendAlpha)));
  // The body needs a cell (anim 0 or more) and positive alpha. The muzzle flash at the spawn point
  // uses cell number age for ages 0 to 3.
  if (b.anim >= 0 && b.blendAlpha > 0) drawCentred(b.x, b.y, bulletCell(b.kind, b.anim), s, b.drawHeading);
  if (b.age >= 0 && b.age < kMuzzleCells)
    drawCentred(b.originX, b.originY, bulletCell(b.kind, b.age), s, b.originHeading);
  if (b.blendMode == 1 || b.blendMode == 2) normalBlend();
}

// The bomb's blast erases the bullet; true when it did.
bool cancelledByBomb(BulletRecord& b) {
  const PlayerShotPool& p = gShots;
  // Only an active bomb whose circles are tested counts, and only its first circle's radius is
  // used. A hit ends the bullet, and the caller then skips the ship test.
  if (p.state[kBombSlot] != kShotActive || p.testCircles[kBombSlot] != 1) return false;
  if (!bulletHits(p.circleRadius[kBombSlot][0], b, p.x[kBombSlot], p.y[kBombSlot])) return false;
  b.state = kBulletEnding;
  return true;
}

void testShip(BulletRecord& b) {
  // Neither a dying ship nor a bullet with hitsShip other than 1 is tested; a hit kills the ship
  // and ends the bullet.
  if (gShip.deathTimer != 0 || b.hitsShip != 1) return;
  if (!bulletHits(gShip.hitRadius, b, shipCentreX(), shipCentreY())) return;
  killShip();
  b.state = kBulletEnding;
}

bool leftTheScreen(const BulletRecord& b) {
  // No bullet leaves before the settled age. After that, it leaves only when its head is outside
  // the screen widened by margin and its tail is gone (no cell, no alpha, or off screen).
  if (b.age < kSettledAge) return false;
  const bool tailGone = b.tailAnim < 1 || b.tailAlpha < 1 ||
                        isOutside(b.tailX, b.tailY, b.tailShown, b.tailShown);
  return tailGone && isOutside(b.x, b.y, b.margin, b.margin);
}

int32_t slotOf(const BulletRecord* p) {
  // Link as a slot number for the digest: -1 for none, -2 for a pointer outside the pool.
  if (p == nullptr) return -1;
  const std::ptrdiff_t i = p - gBullets;
  return i >= 0 && i < kBulletSlots ? static_cast<int32_t>(i) : -2;
}

}  // namespace

BulletRecord gBullets[kBulletSlots];

void resetBulletSlot(BulletRecord& b) {
  // Zeroes the record, then sets the non-zero defaults: no hit circles (all radii -1), no beam
  // tip, full alpha, scale 100 and a tail with no row.
  std::memset(static_cast<void*>(&b), 0, sizeof b);
  b.parent = nullptr;
  b.follow = nullptr;
  b.parentId = -1;
  b.parentSerial = -1;
  b.rankAtSpawn = gGame.rank;
  for (int i = 0; i < kBulletCircles; ++i) b.radius[i] = -1;
  b.blendMode = 0;
  b.blendAlpha = 255;
  b.scale = 100.0;
  b.hitsShip = 1;
  b.tipX = kNoBeamTip;
  b.tipY = kNoBeamTip;
  b.tailAlpha = 255;
  b.tailAdditive = 2;
  b.tailRow = -1;
}

BulletRecord* spawnBullet(int32_t kind, int16_t margin, double x, double y, double speed,
                          double angle) {
  // The heading is converted before the margin check. A negative margin skips the screen check,
  // and the lowest free slot is taken first.
  const int16_t heading = angleIndexOf(angle);
  if (margin >= 0 && isOutside(x, y, margin, margin)) return nullptr;
  int slot = -1;
  for (int i = 0; i < kBulletSlots; ++i) {
    if (gBullets[i].state == kBulletFree) {
      slot = i;
      break;
    }
  }
  if (slot < 0) return nullptr;
  BulletRecord& b = gBullets[slot];
  resetBulletSlot(b);
  b.slotIndex = static_cast<int16_t>(slot);
  // State 1 lets the kind's first step set itself up before any draw or hit test, since both need
  // state 2.
  b.state = kBulletSpawned;
  // Origin and originHeading keep the spawn point and direction for the muzzle flash.
  b.x = b.originX = b.tailX = x;
  b.y = b.originY = b.tailY = y;
  b.heading = b.drawHeading = b.originHeading = heading;
  b.radius[0] = kSpawnRadius;
  b.kind = kind;
  b.tailRow = static_cast<int16_t>(kind);
  b.speed = b.initialSpeed = speed;
  b.drawSize = kDefaultDrawSize;
  b.anim = kFirstFlightCell;
  b.frame = 0;
  b.age = 0;
  b.margin = margin;
  b.fresh = 1;
  b.tipX = b.tipY = kNoBeamTip;
  // The chain sets beamWidth and then beamImage to -1; drawBeam draws no beam image outside 0 and
  // 1.
  b.beamImage = b.beamWidth = -1;
  return &b;
}

void updateBullets() {
  for (int i = 0; i < kBulletSlots; ++i) {
    BulletRecord& b = gBullets[i];
    // Free slots are reset on every walk, so they always hold defaults and the current rank.
    if (b.state == kBulletFree) {
      resetBulletSlot(b);
      continue;
    }
    // Each bullet is drawn before its step, where the last walk left it. prevX and prevY are saved
    // before the move so bulletHits can sweep this frame's travel.
    drawBullet(b);
    b.prevX = b.x;
    b.prevY = b.y;
    runKind(b);
    b.frame = (b.frame + 1) % kFrameWrap;
    // Only state 2 is tested or removed here; state 3 bullets still run their kind step but are
    // not tested.
    if (b.state == kBulletActive) {
      // Attached bullets live and die with their parent and test themselves.
      if (b.attached == 1) {
        if (parentGone(b)) freeBullet(b);
        continue;
      }
      // The bomb is checked before the ship, so an erased bullet cannot also kill. The screen and
      // parent checks follow, and each frees the slot at once.
      if (!cancelledByBomb(b)) testShip(b);
      if (leftTheScreen(b)) {
        freeBullet(b);
        continue;
      }
      if (parentGone(b)) {
        freeBullet(b);
        continue;
      }
    }
    // The frame counter has already moved, so age rises on every second frame. Ending bullets age
    // too.
    if (b.frame % 2 == 0) b.age = static_cast<int16_t>(b.age + 1);
  }
}

void drawBullets() {
  for (const BulletRecord& b : gBullets) {
    if (b.state >= kBulletActive) drawBullet(b);
  }
}

void resetBullets() {
  for (BulletRecord& b : gBullets) resetBulletSlot(b);
}

// Only live slots are digested, each starting with its index. Pointers go in as a presence flag
// with the parent's copied id and serial, or as slot numbers, so the value does not depend on
// addresses; field order is part of the result.
void digestBullets(Digest& d) {
  for (int i = 0; i < kBulletSlots; ++i) {
    const BulletRecord& b = gBullets[i];
    if (b.state == kBulletFree) continue;
    d.value(static_cast<int32_t>(i));
    d.value(b.slotIndex);
    d.value(static_cast<uint8_t>(b.parent != nullptr));
    d.value(b.parentId);
    d.value(b.parentSerial);
    d.value(slotOf(b.follow));
    d.value(b.prevX);
    d.value(b.prevY);
    d.value(b.x);
    d.value(b.y);
    d.value(b.vx);
    d.value(b.vy);
    for (int c = 0; c < kBulletCircles; ++c) {
      d.value(b.radius[c]);
      d.value(b.forward[c]);
      d.value(b.side[c]);
    }
    d.value(b.state);
    d.value(b.frame);
    d.value(b.rankAtSpawn);
    d.value(b.kind);
    d.value(b.heading);
    d.value(b.drawHeading);
    d.value(b.anim);
    d.value(b.speed);
    d.value(b.initialSpeed);
    d.value(b.a);
    d.value(b.b);
    d.value(b.c);
    d.value(b.accel);
    d.value(b.targetSpeed);
    d.value(b.length);
    d.value(b.blendMode);
    d.value(b.blendAlpha);
    d.value(b.scale);
    d.value(b.hitsShip);
    d.value(b.margin);
    d.value(b.drawSize);
    d.value(b.attached);
    d.value(b.muzzleForward);
    d.value(b.muzzleSide);
    d.value(b.tipX);
    d.value(b.tipY);
    d.value(b.beamImage);
    d.value(b.beamWidth);
    d.value(b.originX);
    d.value(b.originY);
    d.value(b.originHeading);
    d.value(b.tailX);
    d.value(b.tailY);
    d.value(b.tailLength);
    d.value(b.tailShown);
    d.value(b.tailAlpha);
    d.value(b.tailAnim);
    d.value(b.tailWidth);
    d.value(b.tailAdditive);
    d.value(b.tailRow);
    d.value(b.fresh);
    d.value(b.age);
  }
}

}  // namespace qx
