// The crusher's parts (part kinds 24 to 28). A new build's parts grow out
// of the deck while the body rebuilds and can be hit only once grown; they
// act only while the body fights. Every gun shows it is about to fire (a
// lit muzzle, an opening hatch, a warning line, a spinning-up drill, the
// heart's glow) before it does.
#include <cstdint>

#include "combat/bullets.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage08/boss.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage08 {

namespace {

constexpr int32_t kLayer = kEffectLayerTop;
constexpr int kSoundCharge = 25, kSoundBeam = 27;

// Part kind 24: plates (cells: plough plate, fallen plate; reactor armour,
// fallen armour).
constexpr double kPlateMargin = 96, kPlateGoneX = -420;

// Part kind 25: turrets (ram: idle, lit, wreck from 0; fan: from 3).
constexpr int32_t kTurretSize = 500;
constexpr HitCircle kTurretCircle{16, 0, 0};
constexpr double kTurretMargin = 40, kTurretTurn = 4.0, kTurretMuzzle = 18;
constexpr int16_t kTurretPeriod = 110, kTurretWarn = 18, kTurretStagger = 19;
constexpr int32_t kTurretLevel = 60;
constexpr int32_t kHeavyRound = 3, kFanRound = 12;
constexpr double kHeavySpeed = 2.6, kFanSpeed = 2.4;
constexpr int32_t kFanSpread = 40;
constexpr int32_t kFanTurretBase = 3;

// Part kind 26: drill arms (cells 0..3 spinning, 4 wreck).
constexpr int32_t kDrillSize = 2400;
constexpr HitCircle kDrillCircle{20, 20, 0};
constexpr double kDrillMargin = 80, kDrillTurn = 2.0, kDrillReach = 128;
constexpr int32_t kDrillCycle = 240, kDrillSpinUpAt = 150, kDrillThrustAt = 190, kDrillBackAt = 210;
constexpr double kDrillThrust = 64;
constexpr int32_t kDrillWreck = 4;

// Part kind 27: weapons (launcher 0 shut, 1 open; emitter 2 idle, 3
// charging; heart 4 shut, 5 glowing; 6 wreck).
constexpr int32_t kWeaponSize = 2000, kHeartSize = 22000;
constexpr HitCircle kWeaponCircle{20, 0, 0}, kHeartCircle{34, 0, 0};
constexpr double kWeaponMargin = 64;
enum WeaponCell : int32_t { kLauncherShut = 0, kLauncherOpen = 1, kEmitterIdle = 2, kEmitterCharging = 3,
                            kHeartShut = 4, kHeartGlowing = 5, kWeaponWreck = 6 };
constexpr int16_t kLauncherPeriod = 150, kLauncherWarn = 26, kLauncherDone = 40;
constexpr int32_t kLauncherFan = 13, kRingBullet = 5;
constexpr double kLauncherSpeed = 2.6, kRingSpeed = 1.9;
constexpr int kRingCount = 14, kRingGap = 2;
constexpr int16_t kEmitterPeriod = 220;
constexpr int16_t kBeamBurst = 90, kBeamRealAt = 44, kBeamWidth = 20;
constexpr int32_t kBeamBullet = 9;
constexpr double kBeamSpeed = 15.0, kBeamMuzzle = 30;
constexpr int16_t kHeartPeriod = 120, kHeartGlow = 30;
constexpr int32_t kHeartRound = 4, kHeartLead = 13;
constexpr double kHeartSpeed = 2.8;

// Part kind 28: tracks.
constexpr int16_t kTrackStep = 19;
constexpr double kTrackMargin = 160, kTrackScale = 300;

void setCircle(EnemyPartRecord& p, const HitCircle& c) {
  p.hitRadius[0] = c.radius;
  p.hitOffsetX[0] = c.forward;
  p.hitOffsetY[0] = c.side;
  p.ownDamage = 1;
}

// A new part grows out of the deck while the body rebuilds.
void grow(EnemyPartRecord& p) {
  const int32_t left = p.parent ? p.parent->aux32[kCrusherRebuildSlot] : 0;
  const int32_t grown = kCrusherRebuildFrames - left;
  p.scale = left == 0 || grown >= kCrusherGrowFrames ? 100.0 : 100.0 * grown / kCrusherGrowFrames;
}

// The common frame of the parts with hit points: true for a part in play
// that may act now.
bool partActs(EnemyPartRecord& p, int32_t wreckCell, int16_t liveHitMode) {
  if (p.state == 3) {
    spawnExplosionSmall(p.x, p.y, kLayer, true, true);
    p.state = 4;
    p.cell = wreckCell;
    p.hitMode = kHitNone;
    p.burst = 0;
    return false;
  }
  if ((p.state != 2 && p.state != 4) || !p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return false;
  }
  followParent(p);
  applyRecoil(p);
  grow(p);
  if (p.state != 2) return false;
  p.hitMode = p.scale >= 100.0 ? liveHitMode : static_cast<int16_t>(kHitNone);
  return true;
}

void fan(int32_t kind, double x, double y, double speed, int32_t aim, int shots, int32_t spread) {
  for (int i = 0; i < shots; ++i)
    fireBullet(kind, x, y, speed, wrapAngle(aim + (2 * i - (shots - 1)) * spread / 2));
}

int32_t phaseFrame(const EnemyPartRecord& p) { return p.parent ? p.parent->aux32[kCrusherPhaseFrameSlot] : 0; }

// --- kind 27 by its cell --------------------------------------------------------

void launcher(EnemyPartRecord& p) {
  if (p.burst == 0) {
    p.cell = kLauncherShut;
    if (!crusherFighting(p)) return;
    if ((phaseFrame(p) + p.tag * 37) % kLauncherPeriod == 0 && !isOffScreen(8, p.x, p.y)) {
      p.burst = 1;
      p.baseAngle = aimAtShip(p.x, p.y);  // the ring's gap, fixed as the hatch opens
    }
    return;
  }
  p.cell = kLauncherOpen;
  p.burst += 1;
  if (p.burst == kLauncherWarn && crusherFighting(p)) {
    if (crusherPhaseOf(p) == kCrusherReactor) {
      const int32_t gap = static_cast<int32_t>(p.baseAngle);
      for (int i = kRingGap + 1; i < kRingCount - kRingGap; ++i)
        fireBullet(kRingBullet, p.x, p.y, kRingSpeed, wrapAngle(gap + i * 1024 / kRingCount));
    } else {
      fan(kLauncherFan, p.x, p.y, kLauncherSpeed, aimAtShip(p.x, p.y), 5, 30);
    }
  }
  if (p.burst >= kLauncherDone) p.burst = 0;
}

void fireBeam(EnemyPartRecord& p, int16_t width) {
  BulletRecord* b = spawnBullet(kBeamBullet, -1, p.x, p.y, kBeamSpeed, p.baseAngle);
  attachBeam(b, &p, kBeamMuzzle, 0, width);
}

void emitter(EnemyPartRecord& p) {
  p.angle = p.baseAngle;
  if (p.burst == 0) {
    p.cell = kEmitterIdle;
    p.aux32[3] = 0;
    if (!crusherFighting(p)) return;
    if ((phaseFrame(p) + p.tag * 71) % kEmitterPeriod == 60 && !isOffScreen(8, p.x, p.y)) {
      p.baseAngle = aimAtShip(p.x, p.y);
      p.burst = kBeamBurst;
    }
    return;
  }
  p.cell = p.burst > kBeamRealAt ? kEmitterCharging : kEmitterIdle;
  if (p.burst == kBeamBurst) {
    requestSound(kSoundCharge);
    fireBeam(p, 0);
  }
  if (p.burst == kBeamRealAt) {
    p.aux32[3] = 1;
    requestSound(kSoundBeam);
    fireBeam(p, kBeamWidth);
  }
  p.burst -= 1;
}

void heart(EnemyPartRecord& p) {
  if (p.burst == 0) {
    p.cell = kHeartShut;
    if (!crusherFighting(p)) return;
    if (phaseFrame(p) % kHeartPeriod == kHeartPeriod / 2) p.burst = 1;
    return;
  }
  p.cell = kHeartGlowing;
  if (++p.burst < kHeartGlow) return;
  p.burst = 0;
  const int32_t aim = aimAtShip(p.x, p.y);
  fan(kHeartRound, p.x, p.y, kHeartSpeed, aim, 3, 24);
  fireBullet(kHeartLead, p.x, p.y, kHeartSpeed + 0.6, aim);
}

}  // namespace

void updateCrusherPlate(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kPlateMargin;
    p.hitMode = kHitNone;
    p.aux32[1] = p.cell;  // its picture on the hull
    return;
  }
  if (p.state != 2) return;
  if (p.burst == 0) {
    if (!p.parent || p.parent->state != kEnemyActive) {
      p.state = 0;
      return;
    }
    followParent(p);
    grow(p);
    return;
  }
  // Dropped: it lies where it fell and the ground carries it off.
  p.cell = p.aux32[1] + 1;
  p.scale = 100.0;
  p.x += gScroll.speed;
  if (p.x < kPlateGoneX) p.state = 0;
}

void updateCrusherTurret(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kTurretMargin;
    setPartToughness(p, kTurretSize, p.rankAtSpawn);
    setCircle(p, kTurretCircle);
    p.aux32[1] = p.cell;
    p.baseAngle = 512;
    return;
  }
  const int32_t base = p.aux32[1];
  if (!partActs(p, base + 2, kHitShotsOnly)) return;
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kTurretTurn);
  p.angle = p.baseAngle;
  if (!crusherFighting(p)) {
    p.burst = 0;
    p.cell = base;
    return;
  }
  if (p.burst == 0) {
    p.cell = base;
    const int16_t at = static_cast<int16_t>(p.tag * kTurretStagger % kTurretPeriod);
    if (partFireTimer(p, kTurretPeriod, at, kTurretLevel, p.rankAtSpawn) && !isOffScreen(8, p.x, p.y)) p.burst = 1;
    return;
  }
  p.cell = base + 1;
  if (++p.burst < kTurretWarn) return;
  p.burst = 0;
  p.cell = base;
  const double a = p.baseAngle;
  const double mx = muzzleX(p, kTurretMuzzle, 0, a), my = muzzleY(p, kTurretMuzzle, 0, a);
  if (base == kFanTurretBase)
    fan(kFanRound, mx, my, kFanSpeed, static_cast<int32_t>(a), 3, kFanSpread);
  else
    fireBullet(kHeavyRound, mx, my, kHeavySpeed, a);
}

// The arm swings after the ship within reach of straight ahead, spins up
// (its cells cycle faster), thrusts and draws back.
void updateCrusherDrill(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kDrillMargin;
    setPartToughness(p, kDrillSize, p.rankAtSpawn);
    setCircle(p, kDrillCircle);
    p.aux32[0] = static_cast<int32_t>(p.offsetX);  // its rest place
    return;
  }
  if (!partActs(p, kDrillWreck, kHitBoth)) return;
  const int32_t t = (phaseFrame(p) + p.tag * kDrillCycle / 2) % kDrillCycle;
  const bool fighting = crusherFighting(p);
  int32_t aim = aimAtShip(p.x, p.y);
  if (aim < 512 - kDrillReach) aim = 512 - static_cast<int32_t>(kDrillReach);
  if (aim > 512 + kDrillReach) aim = 512 + static_cast<int32_t>(kDrillReach);
  if (fighting && t < kDrillThrustAt) p.angle = turnToward(aim, p.angle, kDrillTurn);
  const int32_t spinEvery = fighting && t >= kDrillSpinUpAt ? 1 : 4;
  if (p.age % spinEvery == 0) p.cell = (p.cell + 1) % 4;
  double reach = 0.0;
  if (fighting && t >= kDrillThrustAt && t < kDrillBackAt)
    reach = kDrillThrust * (t - kDrillThrustAt) / (kDrillBackAt - kDrillThrustAt);
  else if (fighting && t >= kDrillBackAt)
    reach = kDrillThrust * (kDrillCycle - t) / (kDrillCycle - kDrillBackAt);
  p.offsetX = p.aux32[0] + reach;
}

void updateCrusherWeapon(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kWeaponMargin;
    p.aux32[1] = p.cell;
    const bool isHeart = p.cell == kHeartShut;
    setPartToughness(p, isHeart ? kHeartSize : kWeaponSize, p.rankAtSpawn);
    setCircle(p, isHeart ? kHeartCircle : kWeaponCircle);
    p.baseAngle = 512;
    return;
  }
  if (!partActs(p, kWeaponWreck, kHitShotsOnly)) return;
  switch (p.aux32[1]) {
    case kLauncherShut: launcher(p); return;
    case kEmitterIdle: emitter(p); return;
    default: heart(p); return;
  }
}

void updateCrusherTrack(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.hitMode = kHitNone;
    p.hp = -1;
    p.margin = kTrackMargin;
    p.aux32[2] = p.cell;
  }
  // A burnt crusher's tracks stay on the ground with it.
  if (p.state == 2 && p.parent && p.parent->state != kEnemyActive) p.state = 3;
  if (p.state == 4 && (p.parent == nullptr || p.parent->state == kEnemyFree)) {
    p.state = 0;
    return;
  }
  animateTracks(p, kTrackStep, false, kTrackScale);
}

}  // namespace qx::stage08
