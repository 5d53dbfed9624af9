// The skimmer's parts: the side cannons (part kind 29) and the pieces of
// part kind 30 (the orb cannon with its barrel ring, the wing-tip guns, the
// nose plates, the tail fin and the jets). Each reads the body's phase and
// whether its skimmer is the last boss left (boss_body.cpp has the table).
//
// The rows name bullets "60" for part 29 and 13 and 16 for part 30; 60 is no
// bullet kind, so the side cannons fire kind 11, the shot that brakes and
// turns on the ship again, which suits a slow heavy cannon.
#include <cmath>
#include <cstdint>

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/stage04/boss.hpp"
#include "stages/stage04/stage04.hpp"
#include "world/effects.hpp"

namespace qx::stage04 {

namespace {

constexpr double kMargin = 96;
// Paired skimmers rest half as long again between attacks.
int16_t paced(int16_t period) { return static_cast<int16_t>(skimmerAlone() ? period : period * 3 / 2); }

int16_t cyclePos(const EnemyPartRecord& p, int16_t period, int16_t offset) {
  if (period <= 0 || p.parent == nullptr) return -1;
  // + 1: nothing fires on a phase's first frame, before it could be lit.
  return static_cast<int16_t>((p.parent->aux32[kSkimmerPhaseFrameSlot] + offset + 1) % period);
}

bool orbCharging(const EnemyRecord& e) {
  const EnemyPartRecord* orb = upperPiece(e, kOrbCannon);
  return orb && orb->aux32[2] == 1;
}

void dropWithParent(EnemyPartRecord& p) {
  if (p.parent == nullptr || (p.parent->state != kEnemyActive && p.parent->state != kEnemyNew)) p.state = 0;
}

// --- part kind 29: the side cannons --------------------------------------------
constexpr int16_t kCannonWarn = 30;
constexpr double kCannonSpeed = 3.0, kCannonSpread = 56;
constexpr int16_t kCannonOffset[2] = {0, 40};

}  // namespace

void updateSkimmerCannon(EnemyPartRecord& p) {
  if (!partIsActive(p, kMargin, [](EnemyPartRecord& part) { part.hitMode = kHitNone; }, freePart)) return;
  dropWithParent(p);
  if (p.state == 0) return;
  followParent(p);
  const EnemyRecord& e = *p.parent;
  p.cell = 0;
  const int16_t aim = aimAtShip(p.x, p.y);
  p.angle = turnToward(aim, p.angle, 5.0);
  if (!skimmerFighting(p)) return;
  const SkimmerPhaseRow& row = skimmerPhaseRow(skimmerPhaseOf(p));
  const int16_t period = paced(row.cannonPeriod);
  const int16_t c = cyclePos(p, period, kCannonOffset[p.tag & 1]);
  if (c < 0) return;
  if (c >= period - kCannonWarn) {
    p.cell = 1;
    p.recoil = 2;  // drawn back, ready
  }
  if (c != 0 || orbCharging(e)) return;
  const double mx = muzzleX(p, 20, 0, p.angle), my = muzzleY(p, 20, 0, p.angle);
  if (skimmerAlone()) {
    for (int i = -1; i <= 1; ++i) fireBullet(11, mx, my, kCannonSpeed, p.angle + kCannonSpread * i);
  } else {
    fireBullet(11, mx, my, kCannonSpeed, p.angle);
  }
  p.recoil = 8;
}

// --- part kind 30 ---------------------------------------------------------------
namespace {

constexpr int32_t kPlateToughness = 1280;
constexpr int16_t kPlateRadius = 18;
constexpr int16_t kHatchFrames = 24;
constexpr int16_t kOrbCharge = 50;
constexpr double kOrbSpeed = 1.6, kOrbSpread = 100;
constexpr int16_t kWingWarn = 24, kWingEvery = 6;
constexpr double kWingSpeed = 3.4;
constexpr int16_t kWingOffset[2] = {0, 55};
constexpr double kFinSwing = 40;
constexpr int32_t kFinSwingSteps = 8;  // sine steps a frame: a swing every 128 frames
constexpr int32_t kJetCells = 4, kJetEvery = 3;

void setUpPiece(EnemyPartRecord& p) {
  p.aux32[1] = p.cell;  // role
  p.aux32[0] = 0;
  p.aux32[2] = 0;
  p.hitMode = kHitNone;
  if (p.cell == kPlateWhole) {
    setPartToughness(p, kPlateToughness, p.rankAtSpawn);
    p.hitRadius[0] = kPlateRadius;
    p.hitMode = kHitShotsOnly;
    p.ownDamage = 1;
  }
}

void shutDownPiece(EnemyPartRecord& p) {
  spawnExplosionSmall(p.x, p.y, kEffectLayerTop, true, true);
  p.state = 0;
}

void runOrbCannon(EnemyPartRecord& p) {
  followParent(p);
  p.angle = p.parent->angle;
  p.aux32[2] = 0;
  const EnemyRecord& e = *p.parent;
  EnemyPartRecord* glow = upperPiece(e, kOrbGlow);
  if (glow) glow->burst = 0;
  const int32_t phase = skimmerPhaseOf(p);
  if (phase < kSkimmerOpened) {
    p.cell = kOrbShut;
    return;
  }
  // The hatch swings open over the first frames of the phase.
  p.aux32[0] += 1;
  p.cell = p.aux32[0] < kHatchFrames ? kOrbHalf : kOrbOpen;
  if (!skimmerFighting(p) || p.cell != kOrbOpen) return;
  const int16_t period = paced(skimmerPhaseRow(phase).orbPeriod);
  const int16_t c = cyclePos(p, period, 0);
  if (c < 0) return;
  if (c >= period - kOrbCharge) {
    p.aux32[2] = 1;
    if (glow) glow->burst = 1;
  }
  if (c != 0) return;
  const double mx = muzzleX(p, 24, 0, p.angle), my = muzzleY(p, 24, 0, p.angle);
  const int16_t aim = aimAtShip(mx, my);
  if (skimmerAlone() && phase == kSkimmerFrenzy) {
    for (int i = -1; i <= 1; ++i) fireBullet(16, mx, my, kOrbSpeed, aim + kOrbSpread * i);
  } else if (skimmerAlone()) {
    fireBullet(16, mx, my, kOrbSpeed, aim - kOrbSpread / 2);
    fireBullet(16, mx, my, kOrbSpeed, aim + kOrbSpread / 2);
  } else {
    fireBullet(16, mx, my, kOrbSpeed, aim);
  }
}

// A wing gun lights, fixes its aim where the ship is at that moment, and
// streams kind 13 along it: the ship only has to move off that line.
void runWingGun(EnemyPartRecord& p) {
  followParent(p);
  p.cell = kWingGunIdle;
  if (!skimmerFighting(p)) {
    p.angle = p.parent->angle;
    return;
  }
  const int16_t period = paced(skimmerPhaseRow(skimmerPhaseOf(p)).wingGunPeriod);
  const int16_t c = cyclePos(p, period, kWingOffset[p.tag & 1]);
  if (c < 0) return;
  const int16_t shots = skimmerAlone() ? 5 : 3;
  if (c == period - kWingWarn) p.auxF[0] = aimAtShip(p.x, p.y);
  if (c >= period - kWingWarn) {
    p.cell = kWingGunLit;
    p.angle = turnToward(p.auxF[0], p.angle, 16.0);
    return;
  }
  if (c < shots * kWingEvery && c % kWingEvery == 0) {
    const double mx = muzzleX(p, 14, 0, p.auxF[0]), my = muzzleY(p, 14, 0, p.auxF[0]);
    fireBullet(13, mx, my, kWingSpeed, p.auxF[0]);
    p.cell = kWingGunLit;
  }
}

}  // namespace

void updateSkimmerPart(EnemyPartRecord& p) {
  if (!partIsActive(p, kMargin, setUpPiece, shutDownPiece)) return;
  dropWithParent(p);
  if (p.state == 0) return;
  switch (p.aux32[1]) {
    case kOrbShut: runOrbCannon(p); break;
    case kWingGunIdle: runWingGun(p); break;
    case kPlateWhole:
      followParent(p);
      p.angle = p.parent->angle;
      p.cell = p.hp * 2 < p.maxHp ? kPlateCracked : kPlateWhole;
      break;
    case kFinCell:
      followParent(p);
      p.angle = p.parent->angle + kFinSwing * SineTable[p.age * kFinSwingSteps % 1024];
      p.cell = kFinCell;
      break;
    case kRingCell: {
      followAnchor(p);
      const bool charging = p.anchor && p.anchor->aux32[2] == 1;
      p.angle += charging ? 24 : 4;
      if (p.angle >= 1024) p.angle -= 1024;
      p.cell = kRingCell;
      break;
    }
    default:  // the jets
      followParent(p);
      p.angle = p.parent->angle;
      p.cell = kJetFirstCell + (p.age / kJetEvery) % kJetCells;
      break;
  }
}

}  // namespace qx::stage04
