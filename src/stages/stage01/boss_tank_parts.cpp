// The stage-1 boss tank's parts (part kinds 24 to 28). The guns fire on
// their own timers; the armour, the front plate and the main turret carry the
// transformation forward by advancing the body's phase.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "combat/ship.hpp"
#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage01/boss_tank.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage01 {

namespace {

constexpr int32_t kEffectLayerBoss = kEffectLayerTop;
constexpr int kSoundTurn = 36;   // the armour starts to swing
constexpr int kSoundClunk = 37;  // a piece locks into place
constexpr int16_t kClunkShake = 10;
constexpr double kFacingShip = 512.0;  // toward the player's side of the field

// Part kind 24: main turret and its barrels.
constexpr double kTurretMargin = 64.0;
constexpr int16_t kTurretRadius = 48;
constexpr double kTurretTurn = 3.2;
constexpr double kTurretAwake = 256.0;  // this close to facing the ship: phase 5
constexpr double kBarrelMargin = 64.0;
constexpr int16_t kBarrelPeriod = 48, kBarrelPhase = 20;
constexpr int32_t kBarrelLevel = 40;
constexpr int16_t kBarrelShotFrame = 6, kBarrelBurstEnd = 12;
constexpr int32_t kBarrelBullet = 3;
constexpr double kBarrelSpeed = 4.8, kBarrelMuzzle = 58.0, kBarrelRecoil = 16.0;

// Part kind 25: side armour plates and the side guns they carry.
struct ArmourCircle {
  int16_t radius, forward, side;  // side given for the left plate; mirrored on the right
};
constexpr ArmourCircle kArmourCircles[] = {{40, -88, -22}, {38, -33, -17}};
constexpr double kArmourMargin = 160.0;
constexpr double kArmourOut = 53.0, kArmourSlide = 1.6;
constexpr int32_t kArmourSettleFrames = 21;
constexpr double kArmourTurn = 4.0, kArmourOpenAngle = 64.0;
constexpr int32_t kArmourTurned = 512;
constexpr int32_t kArmourGoneCell = 5;  // a cell with no picture
constexpr double kSideGunMargin = 32.0, kSideGunMuzzle = 18.0, kSideGunTurn = 4.8;
constexpr int16_t kSideGunPeriod = 64, kSideGunPhase = 20;
constexpr int32_t kSideGunLevel = 80;
constexpr int32_t kSideGunBullet = 13;
constexpr double kSideGunSpeed = 3.6;

// Part kind 26: front hull plate, missile pods, rotating front gun.
constexpr double kPlateMargin = 96.0, kPlateForward = 96.0, kPlateHome = 64.0, kPlateSlide = 1.0;
constexpr double kPodMargin = 32.0;
constexpr int16_t kPodPeriod = 160, kPodPhase = 0;
constexpr int32_t kPodLevel = 90;
constexpr int32_t kPodShut = 2, kPodOpen = 5;
constexpr int32_t kPodVolleyBase = 4, kPodVolleys = 4;
constexpr int32_t kPodBullet = 12;
constexpr double kPodSpeed = 2.4;
// A volley: outer (only when not blocked), middle, straight; the angles of a
// pod above the tank's centre, and below it.
constexpr int32_t kPodAnglesAbove[3] = {640, 576, 512};
constexpr int32_t kPodAnglesBelow[3] = {384, 448, 512};
constexpr double kFrontGunMargin = 32.0;
constexpr int16_t kFrontGunPeriod = 120, kFrontGunPhase = 20;
constexpr int32_t kFrontGunLevel = 80;
constexpr int32_t kFrontGunShut = 6, kFrontGunOpen = 9;
constexpr double kFrontGunSpin = 32.0, kFrontGunSpinStep = 8.0, kFrontGunSpinToFire = 30.0;
constexpr int32_t kFrontGunEveryBase = 4, kFrontGunAtBase = 2;
constexpr int16_t kFrontGunSpacingLevel = 101;  // balance value 2
constexpr int32_t kFrontGunBullet = 4;
constexpr double kFrontGunSpeed = 4.0;
constexpr int32_t kFrontGunSpread[] = {0, -20, 20, -40, 40};  // mirrored above the centre line
constexpr int32_t kFrontGunShots = 5;

// Part kinds 27 and 28.
constexpr double kLitMargin = 128.0;
constexpr int16_t kTrackStep = 19;
constexpr double kTrackMargin = 128.0, kTrackScale = 300.0;

int32_t wrapTurn(int32_t a) { return wrapAngle(a); }
double wrapTurnF(double a) {
  while (a < 0.0) a += 1024.0;
  while (a >= 1024.0) a -= 1024.0;
  return a;
}

void clunk(EnemyPartRecord* shaken) {
  requestSound(kSoundClunk);
  if (shaken) shaken->jitterFrames = kClunkShake;
}

void blowUpSmall(const EnemyPartRecord& p) {
  spawnExplosionSmall(p.x, p.y, kEffectLayerBoss, true, true);
}

// The turret and the front plate go up in a large blast and tell the tank.
void blowUpAndReport(EnemyPartRecord& p) {
  spawnExplosionLarge(p.x, p.y, kEffectLayerBoss, true, true);
  reportToParent(p);
  p.state = 0;
}

// --- part kind 24 ------------------------------------------------------------

void updateMainTurret(EnemyPartRecord& p) {
  if (!partIsActive(p, kTurretMargin, [](EnemyPartRecord& part) {
        part.hitRadius[0] = kTurretRadius;
        part.hitOffsetX[0] = 0;
        part.hitOffsetY[0] = 0;
        part.hitMode = kHitShotsOnly;
        part.ownDamage = 0;
      }, blowUpAndReport)) return;
  followParent(p);
  const int32_t phase = bossPhaseOf(p);
  // p.burst is the barrels' burst: the turret holds still while they fire.
  if (phase == 4) {
    if (p.burst == 0) p.angle = turnToward(kFacingShip, p.angle, kTurretTurn);
    if (std::fabs(angleDeltaF(p.angle, kFacingShip)) <= kTurretAwake) setBossPhase(p, 5);
  } else if (phase == 5) {
    if (p.burst == 0) p.angle = turnToward(aimAtShip(p.x, p.y), p.angle, kTurretTurn);
  }
}

void updateBarrel(EnemyPartRecord& p) {
  if (!partIsActive(p, kBarrelMargin, noPartSetUp, freePart)) return;
  EnemyPartRecord* turret = p.anchor;
  followAnchor(p);
  applyRecoil(p);
  if (turret) p.angle = turret->angle;
  if (bossPhaseOf(p) == 5 && turret) {
    p.baseAngle = turret->angle;
    const bool due = partFireTimer(p, kBarrelPeriod, kBarrelPhase, kBarrelLevel, p.rankAtSpawn);
    if (p.burst == 0) {
      if (due) p.burst = 1;
    } else {
      p.burst += 1;
      if (p.burst == kBarrelShotFrame) {
        fireBullet(kBarrelBullet, muzzleX(p, kBarrelMuzzle, 0, p.angle), muzzleY(p, kBarrelMuzzle, 0, p.angle),
                   kBarrelSpeed, p.angle);
        p.recoil = kBarrelRecoil;
      }
      if (p.burst >= kBarrelBurstEnd) p.burst = 0;
    }
  }
  if (turret) {
    turret->burst = p.burst;
    p.flash = turret->flash;
  }
}

// --- part kind 25 ------------------------------------------------------------

void startArmour(EnemyPartRecord& p, double side) {
  p.state = 2;
  p.margin = kArmourMargin;
  int i = 0;
  for (const ArmourCircle& c : kArmourCircles) {
    p.hitRadius[i] = c.radius;
    p.hitOffsetX[i] = c.forward;
    p.hitOffsetY[i] = static_cast<int16_t>(c.side * -side);
    ++i;
  }
  p.hitMode = kHitShotsOnly;
  p.ownDamage = 0;
}

// Phase 1: both plates slide out; the left one, once out, waits and hands
// on to phase 2.
void slideArmourOut(EnemyPartRecord& p, bool left, double side) {
  const double out = kArmourOut * side;
  if (p.offsetY != out) {
    p.offsetY = approachF(p.offsetY, kArmourSlide, out);
    if (left && p.offsetY == out) {
      clunk(p.anchor);
      p.aux32[0] = 0;
    }
  } else if (left) {
    p.aux32[0] += 1;
    if (p.aux32[0] >= kArmourSettleFrames) setBossPhase(p, 2);
  }
}

// Phases 2 and on: the left plate swings round toward 512 and opens phase 3
// on the way; the right plate swings the other way and, arriving at 512,
// opens phase 4.
void swingArmour(EnemyPartRecord& p, bool left, int32_t phase) {
  if (left) {
    if (p.aux32[1] == 0) {
      p.angle += kArmourTurn;
      p.aux32[1] = 1;
      requestSound(kSoundTurn);
    } else {
      p.angle = turnToward(kArmourTurned, p.angle, kArmourTurn);
    }
    if (phase == 2 && p.angle > kArmourOpenAngle) setBossPhase(p, 3);
    return;
  }
  if (phase > 3) return;
  if (static_cast<int32_t>(p.angle) != kArmourTurned)
    p.angle = wrapTurn(static_cast<int32_t>(p.angle) - static_cast<int32_t>(kArmourTurn));
  if (phase == 3 && static_cast<int32_t>(p.angle) == kArmourTurned) {
    clunk(p.anchor);
    setBossPhase(p, 4);
  }
}

void updateArmour(EnemyPartRecord& p) {
  const bool left = p.tag == kPieceArmourLeft;
  const double side = left ? -1.0 : 1.0;
  if (p.state == 1) {
    startArmour(p, side);
    return;
  }
  if (p.state >= 3) {
    p.cell = kArmourGoneCell;
    p.x += gScroll.speed;
    return;
  }
  if (p.state != 2) return;
  followAnchor(p);
  const int32_t phase = bossPhaseOf(p);
  if (phase == 1) slideArmourOut(p, left, side);
  if (phase >= 2) swingArmour(p, left, phase);
}

void updateSideGun(EnemyPartRecord& p) {
  if (!partIsActive(p, kSideGunMargin, noPartSetUp, [](EnemyPartRecord& part) {
        part.state = 4;
        part.cell = -1;
        blowUpSmall(part);
      })) return;
  followAnchor(p);
  const EnemyRecord* body = p.parent;
  if (body && static_cast<int64_t>(body->hp) <= 2 * static_cast<int64_t>(body->maxHp) / 3) {
    p.state = 3;
    return;
  }
  const int16_t aim = aimAtShip(p.x, p.y);
  const double mx = muzzleX(p, kSideGunMuzzle, 0, p.baseAngle);
  const double my = muzzleY(p, kSideGunMuzzle, 0, p.baseAngle);
  if (partFireTimer(p, kSideGunPeriod, kSideGunPhase, kSideGunLevel, p.rankAtSpawn) && !isFireBlocked(mx, my))
    fireBullet(kSideGunBullet, mx, my, kSideGunSpeed, p.baseAngle);
  p.baseAngle = turnToward(aim, p.baseAngle, kSideGunTurn);
  p.angle = p.baseAngle;
}

// --- part kind 26 ------------------------------------------------------------

void updateFrontPlate(EnemyPartRecord& p) {
  if (!partIsActive(p, kPlateMargin, noPartSetUp, blowUpAndReport)) return;
  followParent(p);
  const int32_t phase = bossPhaseOf(p);
  if (phase == 3) {
    p.offsetX = approachF(p.offsetX, kPlateSlide, kPlateForward);
  } else if (phase == 5 && p.offsetX != kPlateHome) {
    p.offsetX = approachF(p.offsetX, kPlateSlide, kPlateHome);
    if (p.offsetX == kPlateHome) clunk(&p);
  }
}

void podVolley(const EnemyPartRecord& p) {
  const bool above = p.parent && p.y < p.parent->y;
  const int32_t* angles = above ? kPodAnglesAbove : kPodAnglesBelow;
  if (!isFireBlocked(p.x, p.y)) fireBullet(kPodBullet, p.x, p.y, kPodSpeed, angles[0]);
  fireBullet(kPodBullet, p.x, p.y, kPodSpeed, angles[1]);
  fireBullet(kPodBullet, p.x, p.y, kPodSpeed, angles[2]);
}

// aux32[0] frame count, aux32[1] volleys fired, aux32[2] armed.
void updateMissilePod(EnemyPartRecord& p) {
  if (!partIsActive(p, kPodMargin, noPartSetUp, freePart)) return;
  followAnchor(p);
  if (!p.parent || p.parent->aux16a != kBossFighting) p.phaseTimer = 0;
  const bool due = partFireTimer(p, kPodPeriod, kPodPhase, kPodLevel, p.rankAtSpawn);
  if (p.burst == 0) {
    if (due && p.aux32[2] == 1) {
      p.burst = 1;
      p.aux32[0] = 0;
      p.aux32[1] = 0;
    } else {
      p.aux32[0] += 1;
      if (p.aux32[0] % 3 == 0 && p.cell > kPodShut) p.cell -= 1;
    }
  } else {
    p.burst += 1;
    if (p.cell < kPodOpen) {
      if (p.burst % 3 == 0) p.cell += 1;
    } else {
      p.aux32[0] += 1;
      if (p.aux32[0] % fireInterval(kPodVolleyBase, kPodLevel, p.rankAtSpawn) == 0) {
        podVolley(p);
        p.aux32[1] += 1;
        if (p.aux32[1] >= kPodVolleys) {
          p.burst = 0;
          p.aux32[0] = 0;
          p.aux32[1] = 0;
        }
      }
    }
  }
  if (due) p.aux32[2] = 1;
}

// auxF[0] its own turn on the plate, auxF[1] its spin; aux32[0] shots fired
// in the burst, aux32[1] the aim taken at the first.
void updateFrontGun(EnemyPartRecord& p) {
  if (!partIsActive(p, kFrontGunMargin, noPartSetUp, [](EnemyPartRecord& part) {
        blowUpSmall(part);
        part.state = 0;
      })) return;
  followAnchor(p);
  const bool upper = p.y < 0.0;
  double& turn = p.auxF[0];
  double& spin = p.auxF[1];
  const bool due = partFireTimer(p, kFrontGunPeriod, kFrontGunPhase, kFrontGunLevel, p.rankAtSpawn);
  if (p.burst == 0) {
    if (due) {
      p.burst = 1;
      p.aux32[0] = 0;
    } else {
      if (spin != 0.0) {
        turn = wrapTurnF(turn + spin);
        spin = approachF(spin, kFrontGunSpinStep, 0.0);
      }
      if (spin == 0.0) {
        turn = 0.0;
        if (p.age % 3 == 1 && p.cell > kFrontGunShut) p.cell -= 1;
      }
    }
  } else {
    p.burst += 1;
    if (p.cell < kFrontGunOpen) {
      if (p.burst % 3 == 1) p.cell += 1;
    } else {
      spin = approachF(spin, kFrontGunSpinStep, upper ? kFrontGunSpin : -kFrontGunSpin);
      turn = wrapTurnF(turn + spin);
    }
    if (std::fabs(spin) > kFrontGunSpinToFire) {
      const int32_t every = std::max(2, fireInterval(kFrontGunEveryBase, kFrontGunSpacingLevel, p.rankAtSpawn));
      const int32_t at = std::max(2, fireInterval(kFrontGunAtBase, kFrontGunSpacingLevel, p.rankAtSpawn));
      if (burstShotDue(p.burst, every, at)) {
        const int32_t shot = p.aux32[0];
        if (shot == 0) p.aux32[1] = aimAtShip(p.x, p.y);
        const int32_t spread = upper ? -kFrontGunSpread[shot] : kFrontGunSpread[shot];
        fireBullet(kFrontGunBullet, p.x, p.y, kFrontGunSpeed, p.aux32[1] + spread);
        p.aux32[0] += 1;
        if (p.aux32[0] >= kFrontGunShots) p.burst = 0;
      }
    }
  }
  const double plateAngle = p.anchor ? p.anchor->angle : 0.0;
  p.angle = plateAngle + turn;
  p.baseAngle = p.angle;
}

}  // namespace

void updateBossTurretPart(EnemyPartRecord& p) {
  if (p.tag == kPieceTurret)
    updateMainTurret(p);
  else
    updateBarrel(p);
}

void updateBossArmourPart(EnemyPartRecord& p) {
  if (p.tag == kPieceArmourLeft || p.tag == kPieceArmourRight)
    updateArmour(p);
  else
    updateSideGun(p);
}

void updateBossHullPart(EnemyPartRecord& p) {
  if (p.tag == kPieceFrontPlate)
    updateFrontPlate(p);
  else if (p.tag == kPieceFrontGun)
    updateFrontGun(p);
  else
    updateMissilePod(p);
}

// Shown over the turret and its barrels once the turret is awake; each copy
// takes place, angle and state from the piece it lights (tag - 12).
void updateBossLitPart(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kLitMargin;
    p.aux32[3] = p.cell;
  }
  const EnemyPartRecord* source = bossPiece(p, static_cast<int16_t>(p.tag - kPieceLitFirst));
  if (source == nullptr) {
    p.state = 0;
    return;
  }
  p.x = source->x;
  p.y = source->y;
  p.angle = source->angle;
  p.state = source->state;
  p.visible = source->visible;
  p.cell = bossPhaseOf(p) == kBossLastPhase ? p.aux32[3] : -1;
}

void updateBossTrackPart(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.hitMode = kHitNone;
    p.hp = -1;
    p.margin = kTrackMargin;
    p.aux32[2] = p.cell;
  }
  if (p.state == 4) {
    p.state = 0;
    return;
  }
  animateTracks(p, kTrackStep, false, kTrackScale);
}

}  // namespace qx::stage01
