// The flagships' parts: wing turrets and bow cannons (part kind 24), the
// armour plates and the hatches (part kind 25). Guns act only while their
// flagship fights; each shows it is about to fire (a lit lamp, a glowing
// muzzle, a glowing hatch) before it does.
#include <cstdint>

#include "combat/bullet_kinds_stage09.hpp"
#include "combat/bullets.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/stage09/boss.hpp"
#include "world/effects.hpp"

namespace qx::stage09 {

namespace {

// Part kind 24. Cells: turret 0 idle, 1 lit, 2 wreck; cannon 3 idle, 4
// glowing, 5 wreck.
constexpr int32_t kTurretBase = 0, kCannonBase = 3;
constexpr int32_t kLit = 1, kWreck = 2;
constexpr int32_t kTurretSize = 900, kCannonSize = 1600;
constexpr HitCircle kTurretCircle{14, 0, 0}, kCannonCircle{18, 6, 0};
constexpr double kGunMargin = 48, kTurretTurn = 4.0, kTurretMuzzle = 16, kCannonMuzzle = 30;
// Turret, the pair's attack: lamp lit, then an aimed triple.
constexpr int16_t kTurretWarn = 24, kTripleGap = 5;
constexpr int32_t kTripleRound = 4;
constexpr double kTripleSpeed = 2.2;
// Turret, the last one's attack: lamp lit, then a stream that sweeps across
// the aim, each turret the other way round from its neighbour.
constexpr int16_t kStreamEvery = 5, kStreamShots = 10;
constexpr int32_t kStreamRound = 12;
constexpr double kStreamSpeed = 2.2, kStreamSweep = 96;
// Cannon: muzzle glows, then two bursters either side of the aim (the
// pair) or a fan of five (the last one).
constexpr int16_t kCannonWarn = 36;
constexpr double kBursterSpeed = 1.6;
constexpr int32_t kBursterSpread = 40;
constexpr int32_t kFanRound = 5, kFanShots = 5, kFanSpread = 28;
constexpr double kFanSpeed = 2.2;

// Part kind 25. Cells: plate 0, 1 (two shapes); hatch 2 shut, 3 half, 4
// open, 5 glowing, 6 wreck.
constexpr int32_t kHatchBase = 2;
enum HatchCell : int32_t { kHatchShut = 2, kHatchHalf = 3, kHatchOpen = 4, kHatchGlow = 5, kHatchWreck = 6 };
constexpr int32_t kHatchSize = 1200;
constexpr HitCircle kHatchCircle{16, 0, 0};
constexpr double kArmourMargin = 64;
constexpr int16_t kHatchWarn = 24;
constexpr double kHatchBursterSpeed = 1.4, kNeedleSpeed = 2.6;
constexpr int32_t kNeedle = 13, kNeedleSpread = 14;

void setCircle(EnemyPartRecord& p, const HitCircle& c) {
  p.hitRadius[0] = c.radius;
  p.hitOffsetX[0] = c.forward;
  p.hitOffsetY[0] = c.side;
  p.ownDamage = 1;
}

void setUp(EnemyPartRecord& p, int32_t size, const HitCircle& c, int16_t hitMode) {
  p.state = 2;
  p.margin = p.kind == 25 ? kArmourMargin : kGunMargin;
  p.aux32[1] = p.cell;  // its base cell
  if (size > 0) {
    setPartToughness(p, size, p.rankAtSpawn);
    setCircle(p, c);
  }
  p.hitMode = hitMode;
  p.baseAngle = 512;
}

void fan(int32_t kind, double x, double y, double speed, int32_t aim, int shots, int32_t spread) {
  for (int i = 0; i < shots; ++i) fireBullet(kind, x, y, speed, aim + (i - (shots - 1) / 2.0) * spread);
}

// A gun waits (burst 0), counts up from a stagger (burst below 1), shows
// its warning for warn frames and then fires; true on the frame it fires,
// with burst then counting the frames since.
bool warnedShot(EnemyPartRecord& p, int32_t base, int16_t warn) {
  if (p.burst == 0) {
    p.cell = base;
    return false;
  }
  if (p.burst < 1) {
    p.burst += 1;
    p.cell = base;
    return false;
  }
  p.burst += 1;
  p.cell = p.burst <= warn ? base + kLit : base;
  return p.burst == warn + 1;
}

void turret(EnemyPartRecord& p) {
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kTurretTurn);
  p.angle = p.baseAngle;
  if (!flagshipFighting(p)) {
    p.burst = 0;
    p.cell = kTurretBase;
    return;
  }
  const bool alone = flagshipPhaseOf(p) == kFlagshipAlone;
  warnedShot(p, kTurretBase, kTurretWarn);
  if (p.burst <= kTurretWarn) return;
  const int32_t since = p.burst - kTurretWarn - 1;  // 0 on the first shot
  const double mx = muzzleX(p, kTurretMuzzle, 0, p.angle), my = muzzleY(p, kTurretMuzzle, 0, p.angle);
  if (!alone) {
    if (since % kTripleGap == 0) fireBullet(kTripleRound, mx, my, kTripleSpeed, p.angle);
    if (since >= 2 * kTripleGap) p.burst = 0;
    return;
  }
  if (since % kStreamEvery == 0) {
    const double step = kStreamSweep * 2 / (kStreamShots - 1);
    const double across = -kStreamSweep + step * (since / kStreamEvery);
    fireBullet(kStreamRound, mx, my, kStreamSpeed, p.angle + (p.tag % 2 == 0 ? across : -across));
  }
  if (since >= (kStreamShots - 1) * kStreamEvery) p.burst = 0;
}

void cannon(EnemyPartRecord& p) {
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kTurretTurn / 2);
  p.angle = p.baseAngle;
  if (!flagshipFighting(p)) {
    p.burst = 0;
    p.cell = kCannonBase;
    return;
  }
  if (!warnedShot(p, kCannonBase, kCannonWarn)) return;
  p.burst = 0;
  p.cell = kCannonBase;
  const double mx = muzzleX(p, kCannonMuzzle, 0, p.angle), my = muzzleY(p, kCannonMuzzle, 0, p.angle);
  const int32_t aim = aimAtShip(mx, my);
  if (flagshipPhaseOf(p) == kFlagshipAlone) {
    fan(kFanRound, mx, my, kFanSpeed, aim, kFanShots, kFanSpread);
  } else {
    // Out to either side: they bend in after the ship from there.
    fireBullet(kBursterKind, mx, my, kBursterSpeed, aim - kBursterSpread);
    fireBullet(kBursterKind, mx, my, kBursterSpeed, aim + kBursterSpread);
  }
  p.recoil = 6;
}

// The hatches stay shut (and out of reach) through the pair's fight; when
// the attack changes they open, and from then on can be shot.
void hatch(EnemyPartRecord& p) {
  p.angle = p.parent->angle;
  if (flagshipPhaseOf(p) != kFlagshipAlone) {
    p.cell = kHatchShut;
    p.hitMode = kHitNone;
    return;
  }
  const int32_t opened = flagshipPhaseFrame(p);
  if (opened < kFlagshipChangeFrames) {
    p.cell = opened < kFlagshipChangeFrames / 2 ? kHatchHalf : kHatchOpen;
    return;
  }
  p.hitMode = kHitShotsOnly;
  if (!flagshipFighting(p)) {
    p.burst = 0;
    p.cell = kHatchOpen;
    return;
  }
  if (p.burst == 0) {
    p.cell = kHatchOpen;
    return;
  }
  if (p.burst < 1) {
    p.burst += 1;
    return;
  }
  p.cell = kHatchGlow;
  if (++p.burst <= kHatchWarn) return;
  p.burst = 0;
  p.cell = kHatchOpen;
  const int32_t aim = aimAtShip(p.x, p.y);
  fireBullet(kBursterKind, p.x, p.y, kHatchBursterSpeed, aim);
  fireBullet(kNeedle, p.x, p.y, kNeedleSpeed, aim - kNeedleSpread);
  fireBullet(kNeedle, p.x, p.y, kNeedleSpeed, aim + kNeedleSpread);
}

// Shot off: a small blast and a wreck on the hull; gone with the body.
bool acts(EnemyPartRecord& p, int32_t wreckCell) {
  if (p.state == 3) {
    wreckBossPart(p, wreckCell);
    return false;
  }
  if ((p.state != 2 && p.state != 4) || bodyGoneFrees(p)) return false;
  followParent(p);
  applyRecoil(p);
  return p.state == 2;
}

}  // namespace

void updateFlagshipGun(EnemyPartRecord& p) {
  if (p.state == 1) {
    const bool isCannon = p.cell == kCannonBase;
    setUp(p, isCannon ? kCannonSize : kTurretSize, isCannon ? kCannonCircle : kTurretCircle, kHitShotsOnly);
    return;
  }
  const int32_t base = p.aux32[1];
  if (!acts(p, base + kWreck)) return;
  if (base == kCannonBase)
    cannon(p);
  else
    turret(p);
}

void updateFlagshipArmour(EnemyPartRecord& p) {
  if (p.state == 1) {
    const bool isHatch = p.cell == kHatchBase;
    setUp(p, isHatch ? kHatchSize : 0, kHatchCircle, kHitNone);
    return;
  }
  if (!acts(p, kHatchWreck)) return;
  if (p.aux32[1] == kHatchBase)
    hatch(p);
  else
    p.angle = p.parent->angle;
}

}  // namespace qx::stage09
