// The mid-boss's pieces (part kind 30: nose, mounts, nose gun, barrels, wing
// launchers, hatch guns) and the beam guns on its mounts (part kind 31).
// A mount's clock (phaseTimer) paces its barrels and its beam gun: the
// barrels fan out and fire, turn half-way and fire, turn straight and rest;
// while they rest the beam gun opens and fires, then winds the clock on so
// the barrels start again.
#include <cmath>
#include <cstdint>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/bullets.hpp"
#include "combat/missiles.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage01/mid_boss_pieces.hpp"
#include "stages/stage01/stage01.hpp"
#include "world/effects.hpp"

namespace qx::stage01 {

namespace {

constexpr int32_t kQuietAge = 220;  // pieces fire only once older than this
constexpr double kPieceMargin = 64, kSmallPieceMargin = 32;
constexpr double kRecoil = 8.0;

// Nose gun.
constexpr double kNoseMuzzle = 57, kNoseSideMuzzle = 13;
constexpr int16_t kNoseArcFrom = 384, kNoseArcTo = 640;
constexpr int16_t kNosePeriod = 33, kNosePhase = 20;
constexpr int32_t kNoseLevel = 20;
constexpr int32_t kNoseBullet = 1;
constexpr double kNoseBulletSpeed = 3.0, kNoseTurn = 4.8;

// Barrels.
constexpr double kBarrelRate = 1.8;
constexpr int32_t kBarrelRateLevel = 0;
constexpr int32_t kBarrelsWakeAge = 200;
constexpr int32_t kBarrelFireAt = 12, kBarrelNextModeAt = 16, kBarrelsRestUntil = 1204;
constexpr double kBarrelMuzzle = 53;
constexpr int32_t kBarrelBullet = 16;
constexpr double kBarrelBulletSpeed = 3.5;
constexpr double kBarrelRest = -35;  // offsetX; 0 while the beam gun is open
// Where the outer barrels point in each mode: (upper barrel, lower barrel).
constexpr double kBarrelAim[3][2] = {{640, 384}, {576, 448}, {512, 512}};
enum BarrelMode : int32_t { kFanned = 0, kHalfWay = 1, kResting = 2 };

// Wing launchers.
constexpr int32_t kLauncherSize = 480;
constexpr int16_t kLauncherRadius = 32;
constexpr int16_t kLauncherPeriod = 96, kLauncherPhase = 0;
constexpr int32_t kLauncherLevel = 100;
constexpr int32_t kLauncherOpen = 7, kLauncherWreck = 8;
constexpr int32_t kMissileEvery = 9, kMissiles = 8;
constexpr double kMissileForward = 4;
constexpr int32_t kMissileKind = 0;

// Hatch guns.
constexpr int16_t kHatchPeriod = 32, kHatchPhase = 16;
constexpr int32_t kHatchLevel = 100;
constexpr int32_t kHatchOpen = 13;
constexpr int32_t kHatchShotEvery = 16;
constexpr double kHatchMuzzle = 18;
constexpr int32_t kHatchBullet = 13;
constexpr double kHatchBulletSpeed = 2.4, kHatchTurn = 4.8;
constexpr double kHatchRestAngle = 512;

constexpr int32_t kCellStepEvery = 3;

// Beam gun.
constexpr int32_t kBeamGunOpen = 4;
constexpr int32_t kBeamGunOpenStep = 4, kBeamGunOpenRemainder = 3;
constexpr int32_t kMountClockOpened = 100, kMountClockFire = 108, kMountClockAfter = 1200;
constexpr int16_t kBeamBurst = 70, kBeamRealAt = 40;
constexpr int32_t kBeamBullet = 9;
constexpr double kBeamSpeed = 15.0, kBeamMuzzle = 51, kBeamRecoil = 12.0;
constexpr int16_t kWarningWidth = 0, kBeamWidth = 32;
constexpr int kWarningSound = 25, kBeamSound = 26;

// With no parent bodyPasses returns kMidBossFiresBelow itself, which makes bodyFiring false;
// mayFire adds the age test on top.
int16_t bodyPasses(const EnemyPartRecord& p) { return p.parent ? p.parent->aux16a : kMidBossFiresBelow; }
bool bodyFiring(const EnemyPartRecord& p) { return bodyPasses(p) < kMidBossFiresBelow; }
bool mayFire(const EnemyPartRecord& p) { return p.age > kQuietAge && bodyFiring(p); }

double mx(const EnemyPartRecord& p, double forward, double side, double angle) {
  return polarX(p.x, forward, side, angle);
}
double my(const EnemyPartRecord& p, double forward, double side, double angle) {
  return polarY(p.y, forward, side, angle);
}

// --- nose gun --------------------------------------------------------------------

void runNoseGun(EnemyPartRecord& p) {
  // The aim is the ship's direction clamped to 384..640; the three shots (centre and 13 to each
  // side) leave along the previous baseAngle before baseAngle turns toward that aim.
  followAnchor(p);
  applyRecoil(p);
  const double x = mx(p, kNoseMuzzle, 0, p.baseAngle), y = my(p, kNoseMuzzle, 0, p.baseAngle);
  const double a = clampToArc(kNoseArcFrom, kNoseArcTo, aimAtShip(p.x, p.y), 0);
  if (mayFire(p) && partFireTimer(p, kNosePeriod, kNosePhase, kNoseLevel, p.rankAtSpawn)) {
    if (!isOffScreen(8, x, y)) {
      for (const double side : {-kNoseSideMuzzle, kNoseSideMuzzle})
        fireBullet(kNoseBullet, mx(p, kNoseMuzzle, side, p.baseAngle), my(p, kNoseMuzzle, side, p.baseAngle),
                   kNoseBulletSpeed, p.baseAngle);
      fireBullet(kNoseBullet, x, y, kNoseBulletSpeed, p.baseAngle);
    }
    // Recoil is applied whenever the clock fires, even if the muzzle was off screen and no bullet
    // left.
    p.recoil = kRecoil;
  }
  p.baseAngle = turnToward(a, p.baseAngle, kNoseTurn);
  p.angle = p.baseAngle;
}

// --- barrels -----------------------------------------------------------------------

void runBarrel(EnemyPartRecord& p) {
  EnemyPartRecord* mount = p.anchor;
  followAnchor(p);
  applyRecoil(p);
  const double r = scaledRate(kBarrelRate, kBarrelRateLevel, static_cast<int16_t>(p.rankAtSpawn));
  p.angle = p.baseAngle;
  if (!mount) return;
  // While young, each barrel holds the mount's clock at 0, so no volley or mode change happens
  // before age 201.
  if (p.age <= kBarrelsWakeAge) mount->phaseTimer = 0;
  // Each barrel keeps its own mode here and copies it to the mount's aux32[0] each frame, where
  // the beam gun reads it.
  int32_t& mode = p.aux32[0];
  if (mount->phaseTimer == kBarrelFireAt) {
    const double x = mx(p, kBarrelMuzzle, 0, p.angle), y = my(p, kBarrelMuzzle, 0, p.angle);
    // The mount's clock is the barrels' only wait: it first reaches 12 at
    // about age 212, once they have fanned out, and that volley is fired
    // fanned (the other pieces wait for age 220 of their own).
    if (bodyFiring(p) && !isOffScreen(8, x, y) && (mode == kFanned || mode == kHalfWay)) {
      fireBullet(kBarrelBullet, x, y, kBarrelBulletSpeed, p.angle);
      p.recoil = kRecoil;
    }
  }
  // Only a barrel with |offsetY| above 1 turns, to its side's aim for the current mode; until it
  // arrives the mount's clock is held at 0, so the clock runs only once every such barrel is in
  // place.
  if (std::fabs(p.offsetY) > 1) {
    const double target = kBarrelAim[mode][p.offsetY < 0 ? 0 : 1];
    p.baseAngle = turnToward(target, p.baseAngle, r);
    if (p.baseAngle != target) mount->phaseTimer = 0;
  }
  // The mode steps fanned, half-way, resting each time the clock reads 16; resting ends when it
  // reads 1204, which the beam gun makes reachable by setting the clock to 1200 after its burst.
  if ((mode == kFanned || mode == kHalfWay) && mount->phaseTimer == kBarrelNextModeAt) mode += 1;
  else if (mode == kResting && mount->phaseTimer == kBarrelsRestUntil) mode = kFanned;
  mount->aux32[0] = mode;
  // The barrels sit at offsetX -35 and move to 0 while the beam gun's cell, stored in the mount's
  // aux32[1], is above 1.
  p.offsetX = mount->aux32[1] > 1 ? 0 : kBarrelRest;
}

// --- wing launchers ----------------------------------------------------------------

void endBurst(EnemyPartRecord& p) {
  p.burst = 0;
  p.aux32[0] = 0;
  p.aux32[1] = 0;
}

// Idle, aux32[0] counts and the launcher closes one cell every 3 frames; in a burst it opens one
// cell every 3 frames up to 7, then launches on open counts 9, 18 and so on, ending after the
// eighth at count 72.
void runWingLauncher(EnemyPartRecord& p) {
  followParent(p);
  if (mayFire(p) && partFireTimer(p, kLauncherPeriod, kLauncherPhase, kLauncherLevel, p.rankAtSpawn) &&
      p.burst == 0)
    p.burst = 1, p.aux32[0] = 0, p.aux32[1] = 0;
  if (p.burst == 0) {
    p.aux32[0] += 1;
    if (p.cell > kWingLauncherCell && p.aux32[0] % kCellStepEvery == 0) p.cell -= 1;
  } else {
    p.burst += 1;
    if (p.burst % kCellStepEvery == 0 && p.cell < kLauncherOpen) p.cell += 1;
    if (p.cell == kLauncherOpen) {
      p.aux32[0] += 1;
      if (p.aux32[0] > 8 && p.aux32[0] % kMissileEvery == 0) {
        const double x = p.x + kMissileForward;
        // The missile is counted even when it is skipped off screen.
        if (!isOffScreen(8, x, p.y)) spawnMissile(kMissileKind, x, p.y, 512);
        p.aux32[1] += 1;
        if (p.aux32[1] >= kMissiles) endBurst(p);
      }
    }
  }
  // Fully closed, the launcher cannot be hit.
  p.hitMode = p.cell == kWingLauncherCell ? kHitNone : kHitShotsOnly;
}

// --- hatch guns ----------------------------------------------------------------------

void runHatchGun(EnemyPartRecord& p) {
  followParent(p);
  // While the body's aux16a reads 0 the hatch's clock is held at 0.
  if (bodyPasses(p) == 0) p.phaseTimer = 0;
  if (mayFire(p) && partFireTimer(p, kHatchPeriod, kHatchPhase, kHatchLevel, p.rankAtSpawn) && p.burst == 0)
    p.burst = 1, p.aux32[0] = 0, p.aux32[1] = 0;
  // Bullets go straight at the ship, not along the hatch's turning angle.
  const int16_t a = aimAtShip(p.x, p.y);
  if (p.burst >= 1) {
    p.burst += 1;
    if (p.burst % kCellStepEvery == 0 && p.cell < kHatchOpen) p.cell += 1;
    if (p.cell == kHatchOpen) {
      p.aux32[0] += 1;
      if (p.aux32[0] % kHatchShotEvery == 0) {
        const double x = mx(p, kHatchMuzzle, 0, p.baseAngle), y = my(p, kHatchMuzzle, 0, p.baseAngle);
        if (!isOffScreen(8, x, y)) fireBullet(kHatchBullet, x, y, kHatchBulletSpeed, a);
        p.aux32[1] += 1;
      }
    }
    p.angle = turnToward(a, p.angle, kHatchTurn);
    // One shot per burst: after it the hatch closes again and turns back to 512.
    if (p.aux32[1] >= 1) endBurst(p);
  } else {
    p.aux32[0] += 1;
    if (p.cell > kHatchGunCell && p.aux32[0] % kCellStepEvery == 0) p.cell -= 1;
    p.angle = turnToward(kHatchRestAngle, p.angle, kHatchTurn);
  }
}

// Barrels start fanned with baseAngle 512; launchers get toughness and a single 32-radius circle
// hit by shots only.
void startPiece(EnemyPartRecord& p) {
  p.state = 2;
  if (p.cell == kBarrelCell) {
    p.margin = kPieceMargin;
    p.aux32[0] = kFanned;
    p.baseAngle = 512;
  } else if (p.cell == kWingLauncherCell) {
    p.margin = kSmallPieceMargin;
    setPartToughness(p, kLauncherSize, p.rankAtSpawn);
    p.hitRadius[0] = kLauncherRadius;
    p.hitOffsetX[0] = 0;
    p.hitOffsetY[0] = 0;
    p.hitMode = kHitShotsOnly;
    p.ownDamage = 1;
  } else if (p.cell == kHatchGunCell) {
    p.margin = kSmallPieceMargin;
  } else {
    p.margin = kPieceMargin;
  }
}

// The range reaches one past kLauncherWreck, so opening, open and wrecked launchers all take the
// launcher branch.
bool isLauncher(int32_t cell) { return cell >= kWingLauncherCell && cell <= kLauncherWreck + 1; }

// --- beam gun ----------------------------------------------------------------------

void fireBeam(EnemyPartRecord& p, int16_t width) {
  BulletRecord* b = spawnBullet(kBeamBullet, -1, p.x, p.y, kBeamSpeed, p.angle);
  attachBeam(b, &p, kBeamMuzzle, 0, width);
}

void runBeamGun(EnemyPartRecord& p) {
  EnemyPartRecord* mount = p.anchor;
  followAnchor(p);
  applyRecoil(p);
  if (!mount) return;
  // Opening waits until the barrels rest and the mount's clock is past 1, so not while they hold
  // it at 0 turning straight; from a count of 0, counts 3, 7, 11, 15 give cells 1 to 4, reaching 4
  // sets the clock to 100, and the burst starts when it reads 108.
  if (mount->aux32[0] == kResting) {
    const bool counted = mount->phaseTimer > 1;
    if (counted) p.aux32[0] += 1;
    if (counted && p.cell < kBeamGunOpen && p.aux32[0] % kBeamGunOpenStep == kBeamGunOpenRemainder) {
      p.cell += 1;
      if (p.cell == kBeamGunOpen) mount->phaseTimer = kMountClockOpened;
    }
    if (mount->phaseTimer == kMountClockFire && p.burst == 0) p.burst = kBeamBurst;
    // The 70-frame burst fires the warning beam first and the real beam 30 frames later at 40,
    // setting aux32[3] then even if body or age forbid firing; its end sets the clock to 1200 for
    // the barrels.
    if (p.burst >= 1) {
      if (p.burst == kBeamBurst && bodyFiring(p) && p.age > kQuietAge) {
        requestSound(kWarningSound);
        fireBeam(p, kWarningWidth);
      }
      if (p.burst == kBeamRealAt) {
        p.aux32[3] = 1;
        if (bodyFiring(p) && p.age > kQuietAge) {
          requestSound(kBeamSound);
          fireBeam(p, kBeamWidth);
          p.recoil = kBeamRecoil;
        }
      }
      p.burst -= 1;
      if (p.burst == 0) {
        mount->phaseTimer = kMountClockAfter;
        p.aux32[3] = 0;
        p.aux32[1] = 0;
      }
    }
  } else {
    // Outside the rest the gun drops its burst and flags and closes one cell every 4 frames; the
    // count is zeroed once shut.
    p.aux32[0] += 1;
    p.burst = 0;
    p.aux32[3] = 0;
    p.aux32[2] = 0;
    p.aux32[1] = 0;
    p.phaseTimer = 0;
    if (p.aux32[0] % kBeamGunOpenStep == 0 && p.cell > 0) p.cell -= 1;
    if (p.cell == 0) p.aux32[0] = 0;
  }
  // The mount's aux32[1] carries this cell to the barrels, which set their offsetX from it.
  mount->aux32[1] = p.cell;
}

}  // namespace

void updateMidBossPiece(EnemyPartRecord& p) {
  if (p.state == 1) {
    startPiece(p);
    return;
  }
  // A shot-down launcher stays: one small explosion in state 3, then it follows the body as the
  // wreck cell in state 4 every frame.
  if (isLauncher(p.cell)) {
    if (p.state == 2) {
      runWingLauncher(p);
    } else if (p.state >= 3) {
      if (p.state == 3) spawnExplosionSmall(p.x, p.y, kEffectLayerLow, true, true);
      followParent(p);
      p.cell = kLauncherWreck;
      p.state = 4;
    }
    return;
  }
  // Every other piece is freed once its state reaches 3.
  if (p.state >= 3) {
    p.state = 0;
    return;
  }
  switch (p.cell) {
    case kNoseCell:
    case kMountCell: followParent(p); break;
    case kNoseGunCell: runNoseGun(p); break;
    case kBarrelCell: runBarrel(p); break;
    // Hatch guns change cell as they open and close, so each of their cells is routed here.
    case kHatchGunCell:
    case kHatchGunCell + 1:
    case kHatchGunCell + 2:
    case kHatchOpen: runHatchGun(p); break;
    default: break;
  }
}

void updateMidBossBeamGun(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kPieceMargin;
    p.baseAngle = p.angle = 512;
    return;
  }
  if (p.state >= 3) {
    p.state = 0;
    return;
  }
  runBeamGun(p);
}

}  // namespace qx::stage01
