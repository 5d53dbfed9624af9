#include "stages/families/ground_battery.hpp"

#include "combat/balance.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/families/stage_rules.hpp"
#include "world/effects.hpp"

namespace qx {

namespace {

constexpr int32_t kSize = 110;
constexpr HitCircle kCircle{24, 0, 0};
constexpr int16_t kDrawMargin = 32, kCullMargin = 64;
constexpr double kPlaceX = 352, kShiftX = 32, kDropY = 16;
constexpr int16_t kWreckCell = 1;
constexpr int32_t kGunKind = 29;
// The deck gun sits behind the hatch on the emplacement's roof; the picture
// puts the hatch forward of the middle, the gun on its rear half.
constexpr double kDeckGunAt[2] = {-12, 0};
constexpr double kHatchGunAt[2] = {12, 0};
// Cells: the hatch gun 0..2 rising, 3 up, 4 up and lit; the deck gun 5, lit 6.
constexpr int32_t kDeckGunCell = 5;
constexpr int32_t kGunsFace = 512;

// It fires only over this stretch of the field: from where its cell puts
// its line (cell 9 at x 0, each cell less 32 further ahead) to 160 behind
// the middle.
constexpr int32_t kLineCells = 9, kLineStep = 32;
constexpr double kQuietBehind = -160;
constexpr int32_t kBalanceValue = 3, kBalanceScale = 80;

// Guns: aim, a short hold with the muzzle lit (the warning), then one shot.
constexpr double kGunMargin = 32;
constexpr double kGunTurn = 4.0;
constexpr int32_t kRiseEvery = 4;     // frames per cell while the hatch gun rises
constexpr int32_t kAimHold = 12;      // frames lit before the shot
constexpr int32_t kShownLit = 1;      // cell offset of the lit muzzle
constexpr int32_t kBullet = 1;
constexpr double kBulletSpeed = 2.9, kMuzzle = 14, kRecoil = 6;
constexpr int16_t kHatchFired = 2, kHatchResting = 3;
constexpr int32_t kHatchRestFrames = 20;

EnemyPartRecord* gun(const EnemyRecord& e, int16_t tag) {
  if (tag >= e.upperPartCount) return nullptr;
  const int16_t slot = e.upperParts[tag];
  if (slot < 0 || slot >= kPartSlots) return nullptr;
  EnemyPartRecord& p = partAt(slot);
  return p.state != 0 && partBelongsTo(p, e) ? &p : nullptr;
}

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, &kCircle, 1);
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  placeOrShift(e, kPlaceX, kShiftX);
  e.y += kDropY;
  e.shadowOffset = -1;
  e.hitMode = kHitNone;
  e.aux32[0] = (kLineCells - e.cell) * kLineStep;
  e.aux32[1] = 0;
  e.cell = 0;
  attachUpperPart(kBatteryDeckGun, kGunKind, kGunsFace, &e, nullptr, kDeckGunCell, kDeckGunAt[0], kDeckGunAt[1]);
  if (e.state == kEnemyFree) return;
  attachUpperPart(kBatteryHatchGun, kGunKind, kGunsFace, &e, nullptr, 0, kHatchGunAt[0], kHatchGunAt[1]);
}

void fireWhenDue(EnemyRecord& e) {
  EnemyPartRecord* hatch = gun(e, kBatteryHatchGun);
  EnemyPartRecord* deck = gun(e, kBatteryDeckGun);
  if (hatch == nullptr) return;
  if (e.x < kQuietBehind || e.x > e.aux32[0]) return;
  const int32_t p = batteryVolleyPeriod(e.rankAtSpawn);
  if (e.aux32[1] % p == 0 && hatch->burst == 0) hatch->burst = 1;
  if (hatch->burst == kHatchFired) {
    if (deck) deck->burst = 1;
    hatch->burst = kHatchResting;
  }
  e.aux32[1] += 1;
}

void shoot(EnemyPartRecord& p, int32_t baseCell) {
  const double mx = muzzleX(p, kMuzzle, 0, p.baseAngle);
  const double my = muzzleY(p, kMuzzle, 0, p.baseAngle);
  p.cell = baseCell;
  if (!isOffScreen(8, mx, my)) fireBullet(kBullet, mx, my, kBulletSpeed, p.baseAngle);
  p.recoil = kRecoil;
}

void aim(EnemyPartRecord& p) {
  // A hatch gun still below ground keeps still.
  if (p.tag == kBatteryHatchGun && p.cell < kBatteryHatchOpen) return;
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kGunTurn);
  p.angle = p.baseAngle;
}

// burst 1: rise (cells 0..3), hold lit, fire: 2. burst 3: rests, then 0.
void runHatchGun(EnemyPartRecord& p) {
  if (p.burst == 0 || p.burst == kHatchFired) return;
  if (p.burst == kHatchResting) {
    if (++p.aux32[1] >= kHatchRestFrames) {
      p.burst = 0;
      p.aux32[1] = 0;
    }
    return;
  }
  if (p.cell < kBatteryHatchOpen) {
    if (++p.aux32[0] % kRiseEvery == 0) p.cell += 1;
    return;
  }
  p.cell = kBatteryHatchOpen + kShownLit;
  if (++p.aux32[0] >= kAimHold) {
    p.aux32[0] = 0;
    shoot(p, kBatteryHatchOpen);
    p.burst = kHatchFired;
  }
}

void runDeckGun(EnemyPartRecord& p) {
  if (p.burst == 0) return;
  p.cell = kDeckGunCell + kShownLit;
  if (++p.aux32[0] >= kAimHold) {
    p.aux32[0] = 0;
    p.burst = 0;
    shoot(p, kDeckGunCell);
  }
}

}  // namespace

int32_t batteryVolleyPeriod(int32_t rankAtSpawn) {
  const int32_t f = balance(kBalanceValue) * kBalanceScale;
  const int32_t g = f / 1000;
  const int32_t p = g + (g + (1000 - rankAtSpawn) * g / 1000) / 4 + f / 2000;
  return p < 2 ? 2 : p;
}

void updateGroundBattery(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); break;
    case kEnemyActive: {
      rideWithScroll(e);
      fireWhenDue(e);
      const EnemyPartRecord* hatch = gun(e, kBatteryHatchGun);
      e.hitMode = hatch && hatch->cell >= kBatteryHatchOpen ? kHitShotsOnly : kHitNone;
      break;
    }
    case kEnemyDestroyed:
      spawnExplosionSmall(e.x, e.y, kEffectLayerLow, true, true);
      e.cell = kWreckCell;
      e.state = kEnemyWreck;
      e.hitMode = kHitNone;
      break;
    case kEnemyWreck: rideWithScroll(e); break;
    default: break;
  }
}

void updateBatteryGun(EnemyPartRecord& p) {
  if (!partIsActive(p, kGunMargin, noPartSetUp, freePart)) return;
  // A wrecked battery keeps no guns.
  if (p.parent == nullptr || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  followParent(p);
  applyRecoil(p);
  aim(p);
  if (p.tag == kBatteryHatchGun)
    runHatchGun(p);
  else
    runDeckGun(p);
}

}  // namespace qx
