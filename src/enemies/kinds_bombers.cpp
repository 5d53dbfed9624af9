// Bombers: the weaving bomber that carries an item (3) and the heavy bomber
// that stops three times to open its wings and fire fans (5, two sizes).
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "core/angles.hpp"
#include "combat/items.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"

namespace qx {

namespace {

constexpr int16_t kAirShadowOffset = 64;
constexpr double kAirShadowScale = 0.6;
constexpr int32_t kBomberJetScale = 100;

// --- kind 3 ------------------------------------------------------------------
enum WeavePhase : int32_t { kWeave = 0, kWeaveBrake = 1, kWeaveAccelerate = 2 };

constexpr int32_t kBomberSize = 280;
// Four hit circles as (radius, forward, side): one on each wing at 61 to either side, a large one
// near the centre and a small one 43 behind it.
constexpr HitCircle kBomberCircles[] = {{27, 21, -61}, {27, 21, 61}, {40, 8, 0}, {13, -43, 0}};
constexpr int16_t kBomberDraw = 96, kBomberCull = 192;
constexpr double kBomberEntry = 96;
// The bomber enters at 2.2 and slows toward a 1.5 cruise. Every speed change moves by 0.05 a frame
// through approachF.
constexpr double kBomberEntrySpeed = 2.2, kBomberCruise = 1.5, kBomberStep = 0.05;
// How far the bomber may drift from its entry row, either way, before it brakes and turns back.
constexpr double kStray = 48;
// First diagonal toward the centre line, then the shallow ones back and forth.
constexpr double kHeadingFromBelow = 640, kHeadingFromAbove = 384;
// Used after a brake: 576 makes y fall and 448 makes y rise, while both keep the bomber moving
// toward −x.
constexpr double kDiagonalDown = 448, kDiagonalUp = 576;
constexpr double kBomberJetForward = 21, kBomberJetSide = 60;
// Part kind 1 is hung at 36 to each side of the body, on the same forward line as the body.
constexpr int32_t kWingGunKind = 1, kWingGunCell = 0;
constexpr double kWingGunForward = 0, kWingGunSide = 36;

// --- kind 5 ------------------------------------------------------------------
enum StopPhase : int32_t { kFly = 0, kStopped = 1, kDepart = 2 };

// Values that differ between the two sizes of kind 5. Both sizes share the flight logic.
struct HeavyBomberTable {
  int32_t size;
  int16_t drawMargin, cullMargin;
  double jetForward, jetSide;
};
constexpr HeavyBomberTable kHeavy{800, 80, 160, -42, 40};
constexpr HeavyBomberTable kHeavyLarge{1200, 96, 192, -55, 66};
constexpr HitCircle kHeavyCircles[] = {{72, -14, 0}};
// The large size keeps the small size's centre circle and adds one circle on each wing, at 96 to
// either side.
constexpr HitCircle kHeavyLargeCircles[] = {{72, -14, 0}, {40, -20, -96}, {40, -20, 96}};

constexpr double kHeavySpeed = 1.6, kStopSpeed = 0.2, kDepartSpeed = 5.6, kSpeedStep = 0.05;
// X positions at which the bomber stops. Each is read through the stop index aux32[2], so the
// stops fall at 290, then 220, then 150 as the bomber moves toward −x.
constexpr double kStopX[3] = {290, 220, 150};
constexpr int32_t kStops = 3;
// The wings push the counter to 1000 when they have waited long enough.
constexpr int32_t kCounterOpen = 1000, kCounterFire = 1032, kCounterMoveOn = 1064;
constexpr int32_t kWingKind = 3;
constexpr double kWingForward = -16, kWingSide = 64;
constexpr double kLargeWingSide = 48;
constexpr double kHatchForward = 8, kHatchSide = 24;
// The hatch guns of the large size use the wing part kind with cell 2. This lets one part
// procedure drive both wings and hatches.
constexpr int32_t kHatchCell = 2;

constexpr double kFanForward = -21, kFanSide = 39;
// Each muzzle fires five bullets around its own aim at the ship: straight at it, and 70 and 140 to
// either side. That makes ten bullets for each volley.
constexpr int16_t kFanOffsets[5] = {-140, 140, -70, 70, 0};
constexpr int32_t kFanBullet = 5;
constexpr double kFanSpeed = 3.0;

// Both sizes start flying toward −x, with heading and angle set to 512. The result is false when
// the jet pair could not be attached, and the caller must then return at once.
bool startHeavyBomber(EnemyRecord& e, const HeavyBomberTable& k) {
  e.state = kEnemyActive;
  setToughness(e, k.size, e.rankAtSpawn);
  e.drawMargin = k.drawMargin;
  e.cullMargin = k.cullMargin;
  placeAtEdge(e, k.drawMargin);
  e.shadowOffset = kAirShadowOffset;
  e.shadowScale = kAirShadowScale;
  e.speed = kHeavySpeed;
  e.heading = 512;
  e.angle = 512;
  e.cell = 0;
  return attachJetPair(e, 0, k.jetForward, k.jetSide, kBomberJetScale);
}

void fireFans(const EnemyRecord& e) {
  for (double side : {-kFanSide, kFanSide}) {
    // The muzzles sit 21 behind the body and 39 to either side, and they turn with the drawn
    // angle.
    const double mx = polarX(e.x, kFanForward, side, e.angle);
    const double my = polarY(e.y, kFanForward, side, e.angle);
    const int16_t a = aimAtShip(mx, my);
    for (int16_t off : kFanOffsets) fireBullet(kFanBullet, mx, my, kFanSpeed, wrapAngle(a + off));
  }
}

// Three stops: the counter runs while stopped (the wings move it on to 1000);
// the fans at 1032, off again at 1064, away fast after the third.
void flyHeavyBomber(EnemyRecord& e) {
  moveByHeading(e);
  // aux32[0] holds the phase, aux32[1] the counter and aux32[2] the index of the next stop (0 to
  // 2).
  switch (e.aux32[0]) {
    case kFly:
      e.speed = approachF(e.speed, kSpeedStep, kHeavySpeed);
      // Once a stop is over the counter stays at 1064 or above, so it keeps counting here until
      // the next stop resets it to 0.
      if (e.aux32[1] >= kCounterOpen) e.aux32[1] += 1;  // the wings finish closing
      // The index is below 3 here, because the phase becomes kDepart rather than kFly after the
      // third stop.
      if (e.x < kStopX[e.aux32[2]]) {
        e.aux32[0] = kStopped;
        e.aux32[1] = 0;
        // The bomber does not halt: it creeps on at 0.2 while stopped.
        e.speed = kStopSpeed;
      }
      break;
    case kStopped:
      e.aux32[1] += 1;
      // The counter passes 1032 only once per stop. For example, the wings set it to 1000, the
      // fans fire 32 frames later and the bomber moves on 64 frames after that.
      if (e.aux32[1] == kCounterFire) fireFans(e);
      if (e.aux32[1] >= kCounterMoveOn) {
        e.aux32[2] += 1;
        e.aux32[0] = e.aux32[2] < kStops ? kFly : kDepart;
      }
      break;
    // This case is kDepart, where the bomber speeds up to 5.6 with no further stops.
    default:
      if (e.aux32[1] >= kCounterOpen) e.aux32[1] += 1;
      e.speed = approachF(e.speed, kSpeedStep, kDepartSpeed);
      break;
  }
}

}  // namespace

void updateBomber(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    e.state = kEnemyActive;
    setToughness(e, kBomberSize, e.rankAtSpawn);
    setHitCircles(e, kBomberCircles, 4);
    e.drawMargin = kBomberDraw;
    e.cullMargin = kBomberCull;
    // The map's direction names the item it carries.
    e.aux32[3] = e.angle / 64;
    placeAtEdge(e, kBomberEntry);
    e.shadowOffset = kAirShadowOffset;
    e.shadowScale = kAirShadowScale;
    e.speed = kBomberEntrySpeed;
    // Heading 640 makes y fall, so a bomber placed below the centre line first flies diagonally
    // toward it. Heading 384 does the same from above.
    e.heading = e.y > 0 ? kHeadingFromBelow : kHeadingFromAbove;
    e.angle = 512;
    // The row is saved before any move. The weave measures its drift, off, against this row.
    e.auxF[1] = e.y;  // its entry row
    e.cell = 0;
    if (!attachJetPair(e, 0, kBomberJetForward, kBomberJetSide, kBomberJetScale)) return;
    attachUpperPart(0, kWingGunKind, e.angle, &e, nullptr, kWingGunCell, kWingGunForward, -kWingGunSide);
    // A state of 0 means the part pool was full and the record freed itself, so no further part
    // may be attached.
    if (e.state == 0) return;
    attachUpperPart(1, kWingGunKind, e.angle, &e, nullptr, kWingGunCell, kWingGunForward, kWingGunSide);
    return;
  }
  if (e.state == kEnemyDestroyed) {
    // The carried item is spawned before destroyEnemy runs, at the point where the bomber died.
    spawnItem(carrierItemKind(e.aux32[3]), false, e.x, e.y);
    destroyEnemy(e, 1, 1);
    return;
  }
  if (e.state != kEnemyActive) return;

  moveByHeading(e);
  const double off = e.y - e.auxF[1];
  switch (e.aux32[0]) {
    case kWeave: {
      // Straying: 48 or more from the row and still moving away from it.
      const double vy = SineTable[angleIndexOf(e.heading)];
      // For example, at 50 below the row and still heading down, the bomber starts braking. At 50
      // below but already climbing, it keeps weaving.
      if (std::fabs(off) >= kStray && ((off > 0 && vy > 0) || (off < 0 && vy < 0))) e.aux32[0] = kWeaveBrake;
      break;
    }
    case kWeaveBrake:
      e.speed = approachF(e.speed, kBomberStep, 0.0);
      if (e.speed == 0.0) {
        // The bomber turns back toward its row once it has stopped. When below the row (off > 0)
        // it takes 576 so y falls, and then crosses the row until it strays on the other side.
        e.heading = off > 0 ? kDiagonalUp : kDiagonalDown;
        e.aux32[0] = kWeaveAccelerate;
      }
      break;
    // This case is kWeaveAccelerate: the bomber keeps the diagonal heading and returns to weaving
    // once it reaches the 1.5 cruise.
    default:
      e.speed = approachF(e.speed, kBomberStep, kBomberCruise);
      if (e.speed == kBomberCruise) e.aux32[0] = kWeave;
      break;
  }
}

void updateHeavyBomber(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    if (!startHeavyBomber(e, kHeavy)) return;
    setHitCircles(e, kHeavyCircles, 1);
    attachUpperPart(0, kWingKind, e.angle, &e, nullptr, 0, kWingForward, -kWingSide);
    if (e.state == 0) return;
    // Each wing's tag is also its cell: 0 on the left and 1 on the right.
    attachUpperPart(1, kWingKind, e.angle, &e, nullptr, 1, kWingForward, kWingSide);
    return;
  }
  if (e.state == kEnemyDestroyed) {
    destroyEnemy(e, 1, 1);
    return;
  }
  // Any other state gets no behaviour from this procedure.
  if (e.state == kEnemyActive) flyHeavyBomber(e);
}

void updateHeavyBomberLarge(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    if (!startHeavyBomber(e, kHeavyLarge)) return;
    setHitCircles(e, kHeavyLargeCircles, 3);
    // Two wings (tags 0 and 1), then two hatch guns (tags 2 and 3).
    const double sides[4] = {-kLargeWingSide, kLargeWingSide, -kHatchSide, kHatchSide};
    for (int16_t i = 0; i < 4; ++i) {
      const bool wing = i < 2;
      // The wings take cells 0 and 1 from their tags, and both hatches take cell 2.
      attachUpperPart(i, kWingKind, e.angle, &e, nullptr, wing ? i : kHatchCell,
                      wing ? kWingForward : kHatchForward, sides[i]);
      if (e.state == 0) return;
    }
    return;
  }
  if (e.state == kEnemyDestroyed) {
    destroyEnemy(e, 1, 1);
    return;
  }
  if (e.state == kEnemyActive) flyHeavyBomber(e);
}

}  // namespace qx
