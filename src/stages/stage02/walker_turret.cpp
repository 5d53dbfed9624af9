// The walker's central turret group (part kind 28): the turret that holds
// the boss's life, its twin beam emitter and two fan guns, which wake in the
// hard phase, and the spinning rear gun, which fires in every phase.
#include <cmath>
#include <cstdint>
#include <initializer_list>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/bullets.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage02/walker.hpp"
#include "world/effects.hpp"

namespace qx::stage02 {

namespace {

// Routes each part of the turret group by cell to the turret, the beam emitter, the fan guns or
// the rear gun. The body's phase slot drives the turret: above 1 it swings to kFront, then wakes
// and tracks the ship, and once its hp falls under a third it raises the body to phase 2. The guns
// ride on the turret through anchor. The emitter and fan guns fire only while it is awake, the
// rear gun in any phase, and each copies its burst into the turret (the emitter into burst, the
// others into aux32[1]) so the turret holds its aim while one is set.
constexpr int16_t kBulletMargin = 64;
constexpr int32_t kLevel = 100;

// Turret: aux32[0] 0 idle, 1 turning to face the front, 2 awake.
constexpr int32_t kTurretSize = 13600;
constexpr double kTurretMargin = 96;
struct Circle {
  int16_t radius, forward, side;
};
// The main circle sits on the turret's centre, two smaller ones at 48 to either side and one at
// -48 forward.
constexpr Circle kTurretCircles[4] = {{48, 0, 0}, {32, 0, -48}, {32, 0, 48}, {32, -48, 0}};
constexpr double kFront = 512;
constexpr double kFaceTurn = 4.0, kAimTurn = 3.2;
constexpr int32_t kIdle = 0, kFacing = 1, kAwake = 2;

// Beam emitter.
constexpr double kEmitterMargin = 48;
constexpr int16_t kEmitterPeriod = 120, kEmitterPhase = 20;
constexpr int16_t kEmitterBurst = 80, kEmitterFire = 50;
constexpr int32_t kBeamBullet = 9;
constexpr double kBeamSpeed = 15, kBeamForward = 48, kBeamSide = 13, kBeamRecoil = 16;
constexpr int16_t kWarningWidth = 0, kBeamWidth = 16;
constexpr int kChargeSound = 25, kBeamSound = 27;

// Fan guns.
constexpr double kFanMargin = 16;
constexpr int16_t kFanPeriod = 240, kFanPhase = 10;
constexpr int32_t kFanShut = 2, kFanOpen = 5;
constexpr int32_t kFanEvery = 5;
constexpr int32_t kFanSpread = 192, kFanStep = 64;
constexpr int32_t kFanBullet = 12;
constexpr double kFanSpeed = 2.9;

// Rear gun: auxF[0] its turn from the turret, auxF[1] its spin, aux32[0]
// the aim of the burst (-1 none yet), aux32[1] the volley.
constexpr double kRearMargin = 32;
constexpr int16_t kRearPeriod = 120, kRearPhase = 20;
constexpr int32_t kRearShut = 6, kRearOpen = 9;
constexpr double kSpinStep = 8.0, kSpin = 32, kSpinToFire = 30;
constexpr int32_t kRearEvery = 4, kRearAt = 2;
constexpr int32_t kRearBullet = 4;
struct Volley {
  int32_t spread;
  double speed;
};
constexpr Volley kRearVolleys[5] = {{0, 3.8}, {30, 3.6}, {90, 3.4}, {60, 3.2}, {120, 3.0}};
constexpr int32_t kRearVolleyCount = 5;

int16_t rankOf(const EnemyPartRecord& p) { return static_cast<int16_t>(p.rankAtSpawn); }

// --- turret ------------------------------------------------------------------

void runTurret(EnemyPartRecord& p) {
  followParent(p);
  EnemyRecord& body = *p.parent;
  // The turret wakes only once its angle equals kFront exactly; from then on it aims whenever
  // neither turret.burst nor aux32[1] is set.
  if (p.aux32[0] == kFacing) {
    p.angle = turnToward(kFront, p.angle, kFaceTurn);
    if (p.angle == kFront) p.aux32[0] = kAwake;
  }
  if (p.aux32[0] >= kAwake && p.burst == 0 && p.aux32[1] == 0)
    p.angle = turnToward(aimAtShip(p.x, p.y), p.angle, kAimTurn);
  // This runs after the facing step, so the swing toward kFront starts on the next frame.
  if (p.aux32[0] == kIdle && body.aux32[kWalkerPhase] > 1) p.aux32[0] = kFacing;
  // This only ever raises the body's phase to 2: with maxHp 3000 it happens once hp drops below
  // 1000.
  if (p.hp < p.maxHp / 3 && body.aux32[kWalkerPhase] < 2) body.aux32[kWalkerPhase] = 2;
}

void updateTurret(EnemyPartRecord& p) {
  switch (p.state) {
    case 1:
      p.state = 2;
      setPartToughness(p, kTurretSize, p.rankAtSpawn);
      for (int i = 0; i < 4; ++i) {
        p.hitRadius[i] = kTurretCircles[i].radius;
        p.hitOffsetX[i] = kTurretCircles[i].forward;
        p.hitOffsetY[i] = kTurretCircles[i].side;
      }
      p.hitMode = kHitShotsOnly;
      p.ownDamage = 1;
      p.margin = kTurretMargin;
      break;
    case 2: runTurret(p); break;
    case 3:
      spawnExplosionLarge(p.x, p.y, kEffectLayerLow, true, true);
      // The turret reports to the parent and frees itself at once, leaving no wreck.
      reportToParent(p);
      p.state = 0;
      break;
    default: break;
  }
}

// --- beam emitter --------------------------------------------------------------

void twinBeams(EnemyPartRecord& p, int16_t width) {
  for (double side : {-kBeamSide, kBeamSide}) {
    BulletRecord* b = spawnBullet(kBeamBullet, -1, p.x, p.y, kBeamSpeed, p.angle);
    attachBeam(b, &p, kBeamForward, side, width);
  }
}

void runBeamEmitter(EnemyPartRecord& p) {
  // This is reached only with anchor set, because updateTurretGun checks it.
  EnemyPartRecord& turret = *p.anchor;
  followAnchor(p);
  applyRecoil(p);
  p.baseAngle = p.angle = turret.angle;
  // A burst starts only while the turret is awake; it counts down from 80, with warning beams at
  // 80 and the full twin beams 30 frames later at 50.
  if (partFireTimer(p, kEmitterPeriod, kEmitterPhase, kLevel, p.rankAtSpawn) && p.burst == 0 &&
      turret.aux32[0] == kAwake)
    p.burst = kEmitterBurst;
  // A burst of zero or below is clamped to zero and clears the firing flag aux32[3].
  if (p.burst < 1) {
    p.burst = 0;
    p.aux32[3] = 0;
  } else {
    if (p.burst == kEmitterBurst) {
      requestSound(kChargeSound);
      twinBeams(p, kWarningWidth);
    }
    if (p.burst == kEmitterFire) {
      p.aux32[3] = 1;
      p.recoil = kBeamRecoil;
      requestSound(kBeamSound);
      twinBeams(p, kBeamWidth);
    }
    p.burst -= 1;
  }
  p.angle = turret.angle;
  // Mirroring burst into the turret stops it aiming for the whole 80 frames, so the beams keep
  // their line; flash is copied so the emitter flashes with the turret.
  turret.burst = p.burst;
  p.flash = turret.flash;
}

// --- fan guns -------------------------------------------------------------------

void runFanGun(EnemyPartRecord& p) {
  EnemyPartRecord& turret = *p.anchor;
  followAnchor(p);
  if (turret.aux32[0] == kAwake) {
    if (partFireTimer(p, kFanPeriod, kFanPhase, kLevel, p.rankAtSpawn) && p.burst == 0) {
      p.aux32[0] = 0;
      p.burst = 1;
      p.aux32[1] = kFanSpread;
    }
  } else {
    p.phaseTimer = 0;
  }
  if (p.burst < 1) {
    p.aux32[0] += 1;
    if (p.aux32[0] % 3 == 0 && p.cell > kFanShut) p.cell -= 1;
  } else {
    p.burst += 1;
    // The cell opens from 2 to 5 at burst 3, 6 and 9, and only a fully open gun counts shot
    // frames.
    if (p.burst % 3 == 0 && p.cell < kFanOpen) p.cell += 1;
    if (p.cell == kFanOpen) {
      p.aux32[0] += 1;
      // Shot steps fire at ±aux32[1] around the angle, sweeping 192, 128, 64, 0, -64, -128, -192:
      // the zero step fires one bullet and the others a pair, 13 in all. An off-screen step fires
      // nothing but still advances the sweep.
      if (p.aux32[0] % fireInterval(kFanEvery, kLevel, rankOf(p)) == 0) {
        if (!isOffScreen(8, p.x, p.y)) {
          spawnBullet(kFanBullet, kBulletMargin, p.x, p.y, kFanSpeed, p.angle - p.aux32[1]);
          if (p.aux32[1] != 0) spawnBullet(kFanBullet, kBulletMargin, p.x, p.y, kFanSpeed, p.angle + p.aux32[1]);
        }
        p.aux32[1] -= kFanStep;
      }
      // Stepping from -192 to -256 ends the burst.
      if (p.aux32[1] < -kFanSpread) {
        p.burst = 0;
        p.aux32[0] = 0;
        p.aux32[1] = 0;
      }
    }
  }
  p.flash = turret.flash;
  p.angle = turret.angle;
  turret.aux32[1] = p.burst;
}

// --- rear gun --------------------------------------------------------------------

void rearVolley(EnemyPartRecord& p) {
  // The volley count picks the row and is clamped to the last of the five rows.
  const Volley& v = kRearVolleys[p.aux32[1] < kRearVolleyCount - 1 ? p.aux32[1] : kRearVolleyCount - 1];
  // The aim is latched for the whole burst: one straight shot at 3.8, then pairs at ±30, ±90, ±60
  // and ±120, each slower than the last.
  const double aim = p.aux32[0];
  if (v.spread == 0) {
    spawnBullet(kRearBullet, kBulletMargin, p.x, p.y, v.speed, aim);
  } else {
    spawnBullet(kRearBullet, kBulletMargin, p.x, p.y, v.speed, aim - v.spread);
    spawnBullet(kRearBullet, kBulletMargin, p.x, p.y, v.speed, aim + v.spread);
  }
  p.aux32[1] += 1;
}

void runRearGun(EnemyPartRecord& p) {
  EnemyPartRecord& turret = *p.anchor;
  followAnchor(p);
  p.baseAngle = p.angle = keepInTurn(turret.angle + p.auxF[0]);
  if (partFireTimer(p, kRearPeriod, kRearPhase, kLevel, p.rankAtSpawn) && p.burst == 0) p.burst = 1;
  double& spin = p.auxF[1];
  if (p.burst < 1) {
    // When idle the gun keeps turning on its leftover spin as it falls by 8 per frame; only at
    // zero spin does it close its cell and drop its turn offset.
    p.aux32[0] = -1;
    p.aux32[1] = 0;
    if (spin == 0.0) {
      if (p.age % 3 == 1 && p.cell > kRearShut) p.cell -= 1;
      p.auxF[0] = 0;
      spin = 0;
    } else {
      p.auxF[0] = keepInTurn(p.auxF[0] + spin);
      spin = approachF(spin, kSpinStep, 0);
    }
  } else {
    p.burst += 1;
    if (p.cell < kRearOpen && p.burst % 3 == 1) p.cell += 1;
    if (p.cell == kRearOpen) {
      // Once open the spin grows by 8 per frame toward +32 for an even tag or -32 for an odd one,
      // so from rest it first passes 30 on the fourth open frame.
      spin = approachF(spin, kSpinStep, p.tag % 2 == 0 ? kSpin : -kSpin);
      p.auxF[0] = keepInTurn(p.auxF[0] + spin);
    }
    if (std::fabs(spin) > kSpinToFire) {
      const int16_t rank = rankOf(p);
      if (burstShotDue(p.burst, fireInterval(kRearEvery, kBalanceTwo, rank), fireInterval(kRearAt, kBalanceTwo, rank))) {
        // aux32[0] is -1 only until the first shot, so the aim taken then holds for the rest of
        // the burst.
        if (p.aux32[0] < 0) p.aux32[0] = aimAtShip(p.x, p.y);
        rearVolley(p);
      }
    }
    if (p.aux32[1] >= kRearVolleyCount) p.burst = 0;
  }
  p.flash = turret.flash;
  turret.aux32[1] = p.burst;
}

// Guns without a death of their own: the first update, the state-2 step,
// and freedom once they fall with the turret.
void updateTurretGun(EnemyPartRecord& p, double margin, void (*run)(EnemyPartRecord&)) {
  // State 1 only records the margin, and running starts on the next frame, provided an anchor is
  // set.
  if (p.state == 1) {
    p.state = 2;
    p.margin = margin;
    return;
  }
  if (p.state == 2 && p.anchor) run(p);
}

}  // namespace

void updateWalkerTurretPart(EnemyPartRecord& p) {
  if (p.cell == kTurretCell) {
    updateTurret(p);
  } else if (p.cell == kBeamEmitterCell) {
    // The beam emitter spends one frame in state 4 and is freed on the next, with no explosion.
    if (p.state == 3) {
      p.state = 4;
      return;
    }
    if (p.state >= 4) {
      p.state = 0;
      return;
    }
    updateTurretGun(p, kEmitterMargin, runBeamEmitter);
  } else if (p.cell < kRearGunFirstCell) {
    // Fan guns are freed as soon as they pass state 2.
    if (p.state > 2) {
      p.state = 0;
      return;
    }
    updateTurretGun(p, kFanMargin, runFanGun);
  } else {
    if (p.state == 3) {
      spawnExplosionSmall(p.x, p.y, kEffectLayerLow, true, true);
      p.state = 0;
      return;
    }
    // The rear gun clears its turn, spin, aim and volley before the common setup runs.
    if (p.state == 1) {
      p.auxF[0] = 0;
      p.auxF[1] = 0;
      p.aux32[0] = -1;
      p.aux32[1] = 0;
    }
    updateTurretGun(p, kRearMargin, runRearGun);
  }
}

}  // namespace qx::stage02
