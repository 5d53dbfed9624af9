// Gun parts of the ground units and small aircraft: the tank turret (0, 18),
// the wing and emplacement gun (1), the installation guns with the rail gun
// and its glow holder (2, 17) and the road vehicle turret (8).
#include <cmath>
#include <cstdint>

#include "combat/ship.hpp"
#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/bullets.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "world/effects.hpp"

namespace qx {

namespace {

// One aimed gun: muzzle distance, timer, up to three bullets (forward,
// side, angle offset), turn rate.
struct GunShot {
  // forward and side place a bullet relative to baseAngle; angleOffset is added to its direction.
  double forward, side, angleOffset;
};
// One row per gun cell: muzzle is the distance for the gate check, then the partFireTimer
// arguments, then the bullet kind and speed, the shots used from shot and the turn rate.
struct GunRow {
  int32_t cell;
  double muzzle;
  int16_t period, phase;
  int32_t level;
  int32_t bulletKind;
  double bulletSpeed;
  int shots;
  GunShot shot[3];
  double turn;
};

// Part kind 0: the tank turret's gun cells.
constexpr GunRow kTankGuns[] = {
    {0, 28, 40, 12, 0, 1, 4.0, 1, {{28, 0, 0}}, 4.8},
    {1, 36, 32, 12, 0, 2, 6.4, 1, {{36, 0, 0}}, 4.8},
    {6, 12, 48, 12, 1000, 1, 3.3, 1, {{12, 0, 0}}, 4.0},
    {7, 33, 40, 12, 0, 1, 3.3, 3, {{25, -18, -80}, {25, 18, 80}, {33, 0, 0}}, 4.8},
};
// Part kind 8: the road vehicle turret's cells.
constexpr GunRow kVehicleGuns[] = {
    {0, 12, 40, 20, 1000, 1, 4.0, 1, {{12, 0, 0}}, 4.8},
    {1, 26, 48, 24, 1000, 2, 5.6, 2, {{26, -8, 0}, {26, 8, 0}}, 4.8},
    {2, 11, 24, 12, 1000, 1, 3.1, 3, {{11, -5, -12}, {11, 5, 12}, {11, 0, 0}}, 4.8},
};
constexpr double kRecoil = 4.0;
constexpr double kTurretMargin = 34;

// Tank hatch gun: opens one cell every 4 frames, nine shots from a 3 x 3
// grid three frames apart, closes.
constexpr int32_t kHatchShut = 2, kHatchOpen = 5;
constexpr int16_t kHatchPeriod = 64, kHatchPhase = 16;
constexpr int32_t kHatchLevel = 50;
// Nine points 11 apart, row by row from (-11, -11); one bullet leaves from each in turn.
constexpr double kHatchGrid[9][2] = {{-11, -11}, {-11, 0}, {-11, 11}, {0, -11}, {0, 0},
                                     {0, 11},    {11, -11}, {11, 0},  {11, 11}};
constexpr int32_t kHatchBullet = 4;
constexpr double kHatchSpeed = 3.6;

// Part kind 1.
constexpr double kWingGunMargin = 32, kWingGunMuzzle = 22;
constexpr int16_t kWingGunPeriod = 56, kWingGunPhase = 32;
constexpr int32_t kWingGunLevel = 100;
constexpr int32_t kWingGunBullet = 12, kWingGunBurst = 6;
constexpr double kWingGunSpeed = 4.4, kWingGunTurnFiring = 0.8, kWingGunTurn = 4.8, kWingGunLeftX = -80;

// Part kind 2.
constexpr double kInstallationMargin = 32, kGlowMargin = 512, kTurn = 4.8;
constexpr int32_t kRailBullet = 7;
constexpr double kRailSpeed = 24.0;

// A linear search for the row of a cell; nullptr when no row matches, and then the caller runs no
// gun for that cell.
const GunRow* findRow(const GunRow* rows, int count, int32_t cell) {
  for (int i = 0; i < count; ++i)
    if (rows[i].cell == cell) return &rows[i];
  return nullptr;
}

// False when there is no parent.
bool parentBelowHalf(const EnemyPartRecord& p) {
  return p.parent != nullptr && p.parent->hp < p.parent->maxHp / 2;
}

void blowUp(EnemyPartRecord& p) {
  spawnExplosionSmall(p.x, p.y, kEffectLayerLow, true, true);
  // State 3 lets the next commonStates call take the part to state 0.
  p.state = 3;
}

void recoilStep(EnemyPartRecord& p) {
  followParent(p);
  applyRecoil(p);
}

// The aimed guns of the tank turret and the vehicle turret.
void runGun(EnemyPartRecord& p, const GunRow& g, bool withTerrain) {
  const int16_t a = aimAtShip(p.x, p.y);
  const double mx = muzzleX(p, g.muzzle, 0, p.baseAngle);
  const double my = muzzleY(p, g.muzzle, 0, p.baseAngle);
  // When gunGate fails, the phase timer is held at zero; all of a row's shots go out together on
  // one timer hit.
  if (!gunGate(a, p.baseAngle, mx, my, withTerrain)) {
    p.phaseTimer = 0;
  } else if (partFireTimer(p, g.period, g.phase, g.level, p.rankAtSpawn)) {
    for (int i = 0; i < g.shots; ++i) {
      const GunShot& s = g.shot[i];
      fireBullet(g.bulletKind, muzzleX(p, s.forward, s.side, p.baseAngle), muzzleY(p, s.forward, s.side, p.baseAngle),
                 g.bulletSpeed, p.baseAngle + s.angleOffset);
    }
    p.recoil = kRecoil;
  }
  // The gun turns every frame, also while firing, and the shown angle copies baseAngle.
  p.baseAngle = turnToward(a, p.baseAngle, g.turn);
  p.angle = p.baseAngle;
}

void runTankHatch(EnemyPartRecord& p) {
  const int16_t a = aimAtShip(p.x, p.y);
  if (isFireBlocked(p.x, p.y) || isOffScreen(8, p.x, p.y) || isInTerrain(p.x, p.y)) {
    p.phaseTimer = 0;
  } else if (partFireTimer(p, kHatchPeriod, kHatchPhase, kHatchLevel, p.rankAtSpawn) && p.burst == 0) {
    p.burst = 1;
  }
  if (p.burst == 0) {
    if (p.cell > kHatchShut) {
      p.aux32[1] += 1;
      if (p.aux32[1] % 4 == 0) p.cell -= 1;
    }
  } else if (p.cell < kHatchOpen) {
    p.burst += 1;
    if (p.burst % 4 == 0) {
      p.cell += 1;
      if (p.cell == kHatchOpen) {
        // The aim is locked on opening, so all nine bullets share one direction.
        p.aux32[0] = a;
        p.aux32[1] = 0;
        p.aux32[2] = 0;
      }
    }
  } else {
    p.burst += 1;
    p.aux32[1] += 1;
    // One grid bullet every 3 frames; after the ninth the burst ends and the idle branch shuts the
    // hatch one cell every 4 frames.
    if (p.aux32[1] % 3 == 0) {
      const int32_t i = p.aux32[2] < 9 ? p.aux32[2] : 8;
      fireBullet(kHatchBullet, p.x + kHatchGrid[i][0], p.y + kHatchGrid[i][1], kHatchSpeed, p.aux32[0]);
      p.aux32[2] += 1;
      if (p.aux32[2] >= 9) {
        p.burst = 0;
        p.aux32[1] = 0;
      }
    }
  }
  p.angle = 0;
}

void runRailGun(EnemyPartRecord& p) {
  const int16_t a = aimAtShip(p.x, p.y);
  const double mx = muzzleX(p, 31, 0, p.baseAngle);
  const double my = muzzleY(p, 31, 0, p.baseAngle);
  const bool gate = gunGate(a, p.baseAngle, mx, my, false);
  if (!gate) p.phaseTimer = 0;
  if (gate && partFireTimer(p, 64, 4, 1000, p.rankAtSpawn) && p.burst == 0) {
    p.burst = 1;
    // aux32[0] holds the rail's stage: 1 while charging and 2 once locked; runGlowHolder reads the
    // stage of its owner.
    p.aux32[0] = 1;
  }
  if (p.burst >= 1) {
    p.burst += 1;
    const int16_t rank = static_cast<int16_t>(p.rankAtSpawn);
    // Both stage changes need burst to equal the interval exactly.
    if (p.burst == fireInterval(20, 101, rank)) p.aux32[0] = 2;
    if (p.burst == fireInterval(28, 101, rank)) {
      spawnBullet(kRailBullet, -1, mx, my, kRailSpeed, p.baseAngle);
      p.recoil = kRecoil;
      p.burst = 0;
    }
  }
  if (p.burst <= 0) p.aux32[0] = 0;
  // The rail turns only in stages 0 and 1, so from stage 2 up to the shot its aim is fixed.
  if (p.aux32[0] <= 1) p.baseAngle = turnToward(a, p.baseAngle, kTurn);
  p.angle = p.baseAngle;
}

// The rail's muzzle glow: a kind-7 bullet tied to this part shows cell
// 13 + aux32[1]; the owner drives burst and aux32[0].
void runGlowHolder(EnemyPartRecord& p) {
  // On its first update the holder spawns one rail bullet and ties it to this part with
  // attachBeam.
  if (p.state == 1) {
    p.state = 2;
    p.margin = kGlowMargin;
    followParent(p);
    p.aux32[1] = 2;
    BulletRecord* b = spawnBullet(kRailBullet, -1, 0.0, 0.0, 0.0, p.angle);
    if (b != nullptr) attachBeam(b, &p, 0, 0, 1);
    return;
  }
  // Ending takes two updates: state 3 to 4, then 4 to 0.
  if (p.state == 3) {
    p.state = 4;
    return;
  }
  if (p.state >= 4) {
    p.state = 0;
    return;
  }
  followParent(p);
  // h changes every 2 frames, so each stage flickers between two cells on a 4-frame cycle.
  const int32_t h = p.age / 2;
  if (p.burst <= 0) {
    p.aux32[1] = 2;
  } else if (p.aux32[0] == 1) {
    p.aux32[1] = (h % 2 != 0) ? 2 : 0;
  } else {
    p.aux32[1] = (h % 2 != 0) ? 1 : 0;
  }
}

// First update and end of the parts that keep the common life cycle.
bool commonStates(EnemyPartRecord& p, double margin) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = margin;
    return false;
  }
  if (p.state == 3) {
    p.state = 0;
    return false;
  }
  return p.state == 2;
}

}  // namespace

void updateTankTurret(EnemyPartRecord& p) {
  if (!commonStates(p, kTurretMargin)) return;
  recoilStep(p);
  // A negative aux16a on the parent freezes the guns, but they still follow the parent and can
  // blow up.
  if (p.parent->aux16a >= 0) {
    if (p.cell >= kHatchShut && p.cell <= kHatchOpen) {
      runTankHatch(p);
    } else if (const GunRow* g = findRow(kTankGuns, 4, p.cell)) {
      runGun(p, *g, true);
    }
  }
  // Cells 0 and 1 blow up once the parent is below half its maxHp.
  if (p.cell < 2 && parentBelowHalf(p)) blowUp(p);
}

void updateVehicleTurret(EnemyPartRecord& p) {
  if (!commonStates(p, kTurretMargin)) return;
  recoilStep(p);
  if (p.parent->aux16a >= 0) {
    if (const GunRow* g = findRow(kVehicleGuns, 3, p.cell)) runGun(p, *g, true);
  }
  if (p.cell < 2 && parentBelowHalf(p)) blowUp(p);
}

void updateWingGun(EnemyPartRecord& p) {
  if (!partIsActive(p, kWingGunMargin, [](EnemyPartRecord& part) {
        // Cell 1 is a half-transparent overlay that only rides along.
        if (part.cell == 1) {
          part.shadowOffset = -1;
          part.blendMode = 2;
          part.blendAlpha = 128;
        }
      }, freePart)) return;
  if (p.cell == 1) {
    followParent(p);
    return;
  }
  recoilStep(p);
  const double mx = muzzleX(p, kWingGunMuzzle, 0, p.angle);
  const double my = muzzleY(p, kWingGunMuzzle, 0, p.angle);
  // The gun also waits until it is at x kWingGunLeftX or more.
  if (partFireTimer(p, kWingGunPeriod, kWingGunPhase, kWingGunLevel, p.rankAtSpawn) && p.x >= kWingGunLeftX &&
      !isOffScreen(8, mx, my) && p.burst == 0) {
    p.burst = 1;
    p.aux32[0] = 0;
  }
  bool bursting = false;
  if (p.burst >= 1) {
    bursting = true;
    p.burst += 1;
    if (p.burst % 6 == 0) {
      p.aux32[0] += 1;
      fireBullet(kWingGunBullet, mx, my, kWingGunSpeed, p.angle);
      p.recoil = kRecoil;
      if (p.aux32[0] >= kWingGunBurst) p.burst = 0;
    }
  }
  // While bursting it turns only 0.8 per frame, against 4.8 when idle; six shots go out 6 frames
  // apart.
  p.angle = turnToward(aimAtShip(p.x, p.y), p.angle, bursting ? kWingGunTurnFiring : kWingGunTurn);
}

void updateInstallationGun(EnemyPartRecord& p) {
  // Cells 3 to 5 are glow holders with their own life cycle, so they are routed before
  // commonStates.
  if (p.cell >= 3 && p.cell <= 5) {
    runGlowHolder(p);
    return;
  }
  if (!commonStates(p, kInstallationMargin)) return;
  if (p.cell == 0) {
    recoilStep(p);
    const int16_t a = aimAtShip(p.x, p.y);
    const double mx = muzzleX(p, 30, 0, p.baseAngle);
    const double my = muzzleY(p, 30, 0, p.baseAngle);
    if (!gunGate(a, p.baseAngle, mx, my, false)) {
      p.phaseTimer = 0;
    } else if (partFireTimer(p, 40, 20, 0, p.rankAtSpawn)) {
      fireBullet(2, mx, my, 4.0, p.baseAngle);
      p.recoil = kRecoil;
    }
    p.baseAngle = turnToward(a, p.baseAngle, kTurn);
    p.angle = p.baseAngle;
  } else if (p.cell == 1) {
    recoilStep(p);
    const int16_t a = aimAtShip(p.x, p.y);
    const double mx = muzzleX(p, 18, 0, p.baseAngle);
    const double my = muzzleY(p, 18, 0, p.baseAngle);
    // Cell 1 fires only when the ship lies less than 64 from its current aim.
    if (!(std::fabs(angleDeltaF(a, p.baseAngle)) < 64.0) || isOffScreen(8, mx, my)) {
      p.phaseTimer = 0;
    } else if (partFireTimer(p, 10, 6, 50, p.rankAtSpawn)) {
      fireBullet(13, mx, my, 2.5, p.baseAngle);
    }
    p.baseAngle = turnToward(a, p.baseAngle, kTurn);
    p.angle = p.baseAngle;
  } else if (p.cell == 2) {
    recoilStep(p);
    // runRailGun does not follow the parent, so recoilStep must run first.
    runRailGun(p);
  }
}

}  // namespace qx
