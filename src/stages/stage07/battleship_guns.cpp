// The battleships' guns (part kinds 26 to 29) and broadside beams (part
// kinds 31 and 32). Every gun lights up before it fires; a beam first draws
// its warning line across the view, and only then burns.
#include "combat/bullets.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage07/battleship.hpp"
#include "stages/stage07/stage07.hpp"
#include "world/effects.hpp"

namespace qx::stage07 {

namespace {

// One row per gun kind: its own armour (0: a hit area of the hull), how it
// fires and the bullet kinds of each class (small, medium, large).
struct GunRow {
  int32_t kind;
  int32_t size;
  int16_t radius;
  int16_t period, level;
  int16_t warn;        // frames lit before the shot
  double turn;         // aiming speed; 0 keeps its mount's angle
  int32_t bullet[3];
  double speed;
  int shots;           // a fan of this many
  int32_t spread;
};
// Bullet kinds: the main guns' heavy round (listed as 74, no bullet kind)
// is kind 3, the heaviest straight round.
constexpr GunRow kGuns[] = {
    {26, 0, 20, 150, 60, 20, 3.0, {4, 4, 3}, 2.6, 2, 24},
    {27, 0, 16, 200, 60, 26, 0.0, {10, 10, 10}, 2.2, 3, 40},
    {28, 200, 14, 170, 60, 16, 4.0, {1, 1, 1}, 2.8, 1, 0},
    {29, 400, 18, 150, 60, 18, 3.0, {1, 1, 2}, 2.8, 2, 30},
};
constexpr int16_t kGunMargin = 40;
constexpr double kMuzzle = 18, kRecoil = 5;
constexpr int32_t kGunCellIdle = 0, kGunCellLit = 1, kGunCellWreck = 2;
constexpr int16_t kStaggerStep = 23;

const GunRow* gunRow(int32_t kind) {
  for (const GunRow& g : kGuns)
    if (g.kind == kind) return &g;
  return nullptr;
}

void fireFan(const GunRow& g, const EnemyPartRecord& p, int32_t bullet) {
  const double a = p.baseAngle;
  const double mx = muzzleX(p, kMuzzle, 0, a), my = muzzleY(p, kMuzzle, 0, a);
  for (int i = 0; i < g.shots; ++i)
    fireBullet(bullet, mx, my, g.speed, wrapAngle(static_cast<int32_t>(a) + (2 * i - (g.shots - 1)) * g.spread / 2));
}

void startGun(EnemyPartRecord& p, const GunRow& g) {
  p.shadowOffset = -1;
  p.aux32[1] = p.cell;  // the cell of its class
  p.hitRadius[0] = g.radius;
  p.hitMode = kHitShotsOnly;
  if (g.size > 0) {
    setPartToughness(p, g.size, p.rankAtSpawn);
    p.ownDamage = 1;
  } else {
    p.ownDamage = 0;
  }
  p.baseAngle = p.parent ? broadsideAngle(*p.parent) : 512;
  p.angle = p.baseAngle;
}

// Beams: the warning line, then the beam itself; the count runs down.
constexpr int16_t kBeamMargin = 64;
constexpr int16_t kBeamPeriod = 260, kBeamLevel = 30;
constexpr int16_t kBeamBurst = 130, kBeamFiresAt = 80;
constexpr int32_t kBeamBullet = 9;
constexpr double kBeamSpeed = 15.0, kBeamForward = 26;
constexpr int16_t kWarningWidth = 0, kBeamWidth = 18;
constexpr int kChargeSound = 25;
constexpr int32_t kEmitterIdle = 0, kEmitterCharging = 1;

void fireBeam(EnemyPartRecord& p, int16_t width) {
  BulletRecord* b = spawnBullet(kBeamBullet, -1, p.x, p.y, kBeamSpeed, p.baseAngle);
  attachBeam(b, &p, kBeamForward, 0, width);
}

}  // namespace

void updateBattleshipGun(EnemyPartRecord& p) {
  const GunRow* g = gunRow(p.kind);
  if (!g) return;
  if (p.state == 1) {
    p.state = 2;
    p.margin = kGunMargin;
    startGun(p, *g);
    return;
  }
  if (p.state == 3) {
    // A turret with its own armour is shot off; the hull keeps the stump.
    spawnExplosionSmall(p.x, p.y, kEffectLayerTop, true, false);
    p.state = 4;
    p.hitMode = kHitNone;
    p.cell = p.aux32[1] + kGunCellWreck;
    return;
  }
  if (!p.parent || p.parent->state != kEnemyActive) {
    if (p.state != 4 || !p.parent) p.state = 0;
    return;
  }
  followParent(p);
  if (p.state != 2) return;
  const EnemyRecord& ship = *p.parent;
  if (g->turn > 0.0) p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, g->turn);
  p.angle = p.baseAngle;
  if (!battleshipFighting(ship)) {
    p.burst = 0;
    p.cell = p.aux32[1] + kGunCellIdle;
    return;
  }
  if (p.burst == 0) {
    p.cell = p.aux32[1] + kGunCellIdle;
    const int16_t at = static_cast<int16_t>((p.tag * kStaggerStep) % g->period);
    if (partFireTimer(p, g->period, at, g->level, p.rankAtSpawn) && !isOffScreen(8, p.x, p.y)) p.burst = 1;
    return;
  }
  p.cell = p.aux32[1] + kGunCellLit;
  if (++p.burst < g->warn) return;
  p.burst = 0;
  p.recoil = kRecoil;
  fireFan(*g, p, g->bullet[battleshipClass(ship)]);
}

void updateBattleshipBeam(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kBeamMargin;
    p.hitMode = kHitNone;
    p.shadowOffset = -1;
    p.aux32[1] = p.cell;
    p.baseAngle = p.parent ? broadsideAngle(*p.parent) : 512;
    p.angle = p.baseAngle;
    return;
  }
  if (p.state != 2 || !p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  followParent(p);
  p.angle = p.baseAngle;
  if (p.burst <= 0) {
    p.burst = 0;
    p.aux32[3] = 0;
    p.cell = p.aux32[1] + kEmitterIdle;
    if (battleshipFighting(*p.parent) &&
        partFireTimer(p, kBeamPeriod, static_cast<int16_t>((p.tag * kStaggerStep) % kBeamPeriod), kBeamLevel,
                      p.rankAtSpawn)) {
      p.burst = kBeamBurst;
      requestSound(kChargeSound);
      fireBeam(p, kWarningWidth);
    }
    return;
  }
  p.cell = p.aux32[1] + kEmitterCharging;
  if (p.burst == kBeamFiresAt) {
    p.aux32[3] = 1;
    requestSound(kSoundBeam);
    fireBeam(p, kBeamWidth);
  }
  p.burst -= 1;
}

}  // namespace qx::stage07
