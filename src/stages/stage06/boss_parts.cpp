// The sky fortress's parts (part kinds 24 to 28). They read the body's
// phase and act only while it fights; every gun shows it is about to fire
// (a lit muzzle, an opening lid or hatch, a warning line, the core's glow)
// before the shot leaves.
#include <cstdint>

#include "combat/bullets.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage06/boss.hpp"
#include "stages/stage06/stage06.hpp"
#include "world/effects.hpp"

namespace qx::stage06 {

namespace {

constexpr int32_t kLayer = kEffectLayerTop;
constexpr int kSoundCharge = 25, kSoundBeam = 28;

// Beams: a warning line while the part's burst counts down from its start,
// the real beam from kBeam...RealAt; the beam fades with the count.
constexpr int32_t kBeamBullet = 9;
constexpr double kBeamSpeed = 15.0;
constexpr int16_t kWarningWidth = 0;

// Part kind 24: wing beam cannons (cells 0..3: shut, charging, firing,
// wreck) and the jets beneath the stern (cells 4..7, flickering).
constexpr int32_t kCannonSize = 2400;
constexpr double kCannonMargin = 64;
constexpr HitCircle kCannonCircle{22, 10, 0};
enum CannonCell : int32_t { kCannonShut = 0, kCannonCharging = 1, kCannonFiring = 2, kCannonWreck = 3 };
constexpr int32_t kJetFirst = 4, kJetFrames = 4;
constexpr double kJetMargin = 48;
constexpr int16_t kWingBeamBurst = 96, kWingBeamRealAt = 44;
constexpr int16_t kWingBeamWidth = 28;
constexpr double kWingMuzzle = 40, kWingRecoil = 10;
constexpr int32_t kWingBeamAt = 60;  // phase frame (mod the period) the warning shows

// Part kind 25: fighter hatches (cells 0..2 shut, half, open; 3 burnt).
constexpr double kHatchMargin = 40;
enum HatchCell : int32_t { kHatchShut = 0, kHatchHalf = 1, kHatchOpen = 2, kHatchBurnt = 3 };
constexpr int16_t kHatchHalfAt = 2, kHatchOpenAt = 14, kHatchLaunchAt = 34, kHatchCloseAt = 60,
                  kHatchDone = 72;
constexpr int32_t kFighterCode = 189;  // layer 4, kind 29

// Part kind 26: the core (cells 0, 1 shut and unfolding; 2 open, 3
// glowing, 4 wreck).
constexpr int32_t kCoreSize = 18000;
constexpr double kCoreMargin = 64;
constexpr HitCircle kCoreCircle{30, 0, 0};
enum CoreCell : int32_t { kCoreShut = 0, kCoreUnfolding = 1, kCoreOpen = 2, kCoreGlowing = 3, kCoreWreck = 4 };
constexpr int16_t kCoreGlow = 28;
constexpr int32_t kCoreBullet = 3;
constexpr double kCoreSpeed = 3.0, kCoreMuzzle = 36;
constexpr int32_t kCoreSpread = 36;

// Part kind 27: deck turrets (cells: idle, lit, burnt). Part of the hull:
// shots at them hurt the body.
constexpr double kTurretMargin = 32;
enum TurretCell : int32_t { kTurretIdle = 0, kTurretLit = 1, kTurretBurnt = 2 };
constexpr double kTurretTurn = 4.0, kTurretMuzzle = 16;
constexpr int16_t kTurretWarn = 18;
constexpr int32_t kTurretLevel = 60;
constexpr int16_t kTurretStagger = 13;
constexpr int32_t kTurretBullet = 4;
constexpr double kTurretSpeed = 2.8;
constexpr int32_t kTurretFan = 40;

// Part kind 28: gun pods (cells: shut, open, wreck).
constexpr int32_t kPodSize = 640;
constexpr double kPodMargin = 40;
constexpr HitCircle kPodCircle{18, 0, 0};
enum PodCell : int32_t { kPodShut = 0, kPodOpen = 1, kPodWreck = 2 };
constexpr int16_t kPodWarn = 26, kPodDone = 40;
constexpr int32_t kPodLevel = 60;
constexpr int16_t kPodStagger = 23;
constexpr int32_t kPodFanBullet = 12, kPodRingBullet = 4;
constexpr double kPodFanSpeed = 2.2, kPodRingSpeed = 2.0;
constexpr int kPodFan = 3;
constexpr int32_t kPodFanSpread = 34;
constexpr int kRingCount = 16, kRingGap = 2;
constexpr int16_t kPodBeamBurst = 64, kPodBeamRealAt = 28;
constexpr int16_t kPodBeamWidth = 12;
constexpr double kPodMuzzle = 14;

void setCircle(EnemyPartRecord& p, const HitCircle& c) {
  p.hitRadius[0] = c.radius;
  p.hitOffsetX[0] = c.forward;
  p.hitOffsetY[0] = c.side;
  p.ownDamage = 1;
}

// Parts with hit points of their own can be hit only once the body has
// lifted off.
bool partActs(EnemyPartRecord& p, int32_t wreckCell) {
  const bool acts = bossPartActs(p, wreckCell);
  if (acts && p.maxHp > 0) p.hitMode = skyFighting(p) ? kHitShotsOnly : kHitNone;
  return acts;
}

void fan(int32_t kind, double x, double y, double speed, int32_t aim, int shots, int32_t spread) {
  for (int i = 0; i < shots; ++i)
    fireBullet(kind, x, y, speed, wrapAngle(aim + (2 * i - (shots - 1)) * spread / 2));
}

void fireBeam(EnemyPartRecord& p, double muzzle, int16_t width) {
  BulletRecord* b = spawnBullet(kBeamBullet, -1, p.x, p.y, kBeamSpeed, p.baseAngle);
  attachBeam(b, &p, muzzle, 0, width);
}

// One frame of a beam's count: the warning line at start, the beam itself
// at realAt (aux32[3] set: the warning line goes), then it fades out.
void stepBeamCount(EnemyPartRecord& p, int16_t start, int16_t realAt, double muzzle, int16_t width) {
  if (p.burst == start) {
    requestSound(kSoundCharge);
    fireBeam(p, muzzle, kWarningWidth);
  }
  if (p.burst == realAt) {
    p.aux32[3] = 1;
    requestSound(kSoundBeam);
    fireBeam(p, muzzle, width);
  }
  p.burst -= 1;
  if (p.burst <= 0) {
    p.burst = 0;
    p.aux32[3] = 0;
  }
}

int32_t phaseFrame(const EnemyPartRecord& p) { return p.parent ? p.parent->aux32[kSkyPhaseFrameSlot] : 0; }

// --- part kind 24 ----------------------------------------------------------------

void runJet(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kJetMargin;
    return;
  }
  if (p.state != 2 || bodyGoneFrees(p)) return;
  followParent(p);
  p.angle = wrapAngle(static_cast<int32_t>(p.parent->angle) + 512);
  p.cell = skyPhaseOf(p) >= kSkyDeckGuns ? kJetFirst + p.age % kJetFrames : -1;
}

void runCannon(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kCannonMargin;
    setPartToughness(p, kCannonSize, p.rankAtSpawn);
    setCircle(p, kCannonCircle);
    p.baseAngle = 512;
    return;
  }
  if (!partActs(p, kCannonWreck)) return;
  p.angle = p.parent->angle;
  p.baseAngle = p.parent->angle;
  const SkyPhaseRow& row = skyPhaseRow(skyPhaseOf(p));
  if (p.burst == 0) {
    p.cell = kCannonShut;
    const int32_t t = phaseFrame(p);
    if (skyFighting(p) && row.beamPeriod > 0 && t % row.beamPeriod == kWingBeamAt) p.burst = kWingBeamBurst;
    return;
  }
  p.cell = p.burst > kWingBeamRealAt ? kCannonCharging : kCannonFiring;
  if (p.burst == kWingBeamRealAt) p.recoil = kWingRecoil;
  stepBeamCount(p, kWingBeamBurst, kWingBeamRealAt, kWingMuzzle, kWingBeamWidth);
}

}  // namespace

void updateFortressBeamCannon(EnemyPartRecord& p) {
  const bool jet = p.state == 1 ? p.cell >= kJetFirst : p.aux32[1] != 0;
  if (p.state == 1) p.aux32[1] = jet ? 1 : 0;
  if (jet)
    runJet(p);
  else
    runCannon(p);
}

// --- part kind 25 ----------------------------------------------------------------

void updateFortressHatch(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kHatchMargin;
    return;
  }
  if (p.state != 2 || bodyGoneFrees(p)) return;
  followParent(p);
  p.angle = p.parent->angle;
  const SkyPhaseRow& row = skyPhaseRow(skyPhaseOf(p));
  if (p.burst == 0) {
    p.cell = kHatchShut;
    if (!skyFighting(p) || row.hatchPeriod == 0) return;
    const int32_t at = p.tag == kSkyHatchLeft ? 1 : 1 + row.hatchPeriod / 2;
    if (phaseFrame(p) % row.hatchPeriod == at && !isOffScreen(16, p.x, p.y)) p.burst = 1;
    return;
  }
  p.burst += 1;
  if (p.burst >= kHatchHalfAt) p.cell = kHatchHalf;
  if (p.burst >= kHatchOpenAt) p.cell = kHatchOpen;
  if (p.burst == kHatchLaunchAt && skyFighting(p))
    spawnEnemy(kFighterCode, 0, p.x, p.y, 512, 0, 0, 0, 0, 0, nullptr);
  if (p.burst >= kHatchCloseAt) p.cell = kHatchHalf;
  if (p.burst >= kHatchDone) p.burst = 0;
}

// --- part kind 26 ----------------------------------------------------------------

void updateFortressCore(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kCoreMargin;
    setPartToughness(p, kCoreSize, p.rankAtSpawn);
    setCircle(p, kCoreCircle);
    return;
  }
  if (p.state == 3) {
    wreckBossPart(p, kCoreWreck);
    return;
  }
  if ((p.state != 2 && p.state != 4) || bodyGoneFrees(p)) return;
  followParent(p);
  applyRecoil(p);
  p.angle = p.parent->angle;
  if (p.state != 2) return;
  const int32_t phase = skyPhaseOf(p);
  // Shut and out of reach until the last phase; then it unfolds, stands
  // open, folds and stays shut in turn, with its sound at each unfolding.
  if (phase != kSkyCoreOpen || !skyFighting(p)) {
    p.hitMode = kHitNone;
    p.cell = kCoreShut;
    p.burst = 0;
    return;
  }
  // The body counts the phase's first frame as 1 before its parts move.
  const int32_t t = (phaseFrame(p) > 0 ? phaseFrame(p) - 1 : 0) % kCoreCycle;
  if (t == 0) requestSound(kSoundCoreOpens);
  if (!skyCoreOpenAt(t)) {
    p.hitMode = kHitNone;
    p.cell = t < kCoreUnfoldFrames || t < kCoreFoldUntil ? kCoreUnfolding : kCoreShut;
    p.burst = 0;
    return;
  }
  p.hitMode = kHitShotsOnly;
  const SkyPhaseRow& row = skyPhaseRow(phase);
  if (p.burst == 0) {
    p.cell = kCoreOpen;
    if (row.corePeriod > 0 && (t - kCoreUnfoldFrames) % row.corePeriod == row.corePeriod / 2) p.burst = 1;
    return;
  }
  p.cell = kCoreGlowing;
  if (++p.burst < kCoreGlow) return;
  p.burst = 0;
  p.cell = kCoreOpen;
  const double mx = muzzleX(p, kCoreMuzzle, 0, p.angle), my = muzzleY(p, kCoreMuzzle, 0, p.angle);
  fan(kCoreBullet, mx, my, kCoreSpeed, aimAtShip(mx, my), 3, kCoreSpread);
  p.recoil = 8;
}

// --- part kind 27 ----------------------------------------------------------------

void updateFortressTurret(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kTurretMargin;
    p.baseAngle = 512;
    return;
  }
  if (p.state != 2 || bodyGoneFrees(p)) return;
  followParent(p);
  applyRecoil(p);
  const int32_t phase = skyPhaseOf(p);
  const SkyPhaseRow& row = skyPhaseRow(phase);
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kTurretTurn);
  p.angle = p.baseAngle;
  if (!skyFighting(p) || row.turretPeriod == 0) {
    p.burst = 0;
    p.cell = kTurretIdle;
    return;
  }
  if (p.burst == 0) {
    p.cell = kTurretIdle;
    const int16_t at = static_cast<int16_t>((p.tag - kSkyTurretFirst) * kTurretStagger % row.turretPeriod);
    if (partFireTimer(p, row.turretPeriod, at, kTurretLevel, p.rankAtSpawn) && !isOffScreen(8, p.x, p.y))
      p.burst = 1;
    return;
  }
  p.cell = kTurretLit;
  if (++p.burst < kTurretWarn) return;
  p.burst = 0;
  p.cell = kTurretIdle;
  p.recoil = 4;
  const double a = p.baseAngle;
  const double mx = muzzleX(p, kTurretMuzzle, 0, a), my = muzzleY(p, kTurretMuzzle, 0, a);
  fan(kTurretBullet, mx, my, kTurretSpeed, static_cast<int32_t>(a), phase == kSkyCoreOpen ? 3 : 1, kTurretFan);
}

// --- part kind 28 ----------------------------------------------------------------

void updateFortressPod(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kPodMargin;
    setPartToughness(p, kPodSize, p.rankAtSpawn);
    setCircle(p, kPodCircle);
    return;
  }
  if (!partActs(p, kPodWreck)) return;
  p.angle = p.parent->angle;
  const int32_t phase = skyPhaseOf(p);
  const SkyPhaseRow& row = skyPhaseRow(phase);
  if (p.burst == 0) {
    p.cell = kPodShut;
    p.aux32[3] = 0;
    if (!skyFighting(p) || row.podPeriod == 0) return;
    const int16_t at = static_cast<int16_t>((p.tag - kSkyPodFirst) * kPodStagger % row.podPeriod);
    if (!partFireTimer(p, row.podPeriod, at, kPodLevel, p.rankAtSpawn) || isOffScreen(8, p.x, p.y)) return;
    // The beam's line is fixed where the ship is now; the ring's gap too.
    p.baseAngle = aimAtShip(p.x, p.y);
    p.aux32[2] = phase == kSkyCloudBeams ? 1 : 0;  // this burst's weapon
    p.burst = p.aux32[2] != 0 ? kPodBeamBurst : 1;
    return;
  }
  p.cell = kPodOpen;
  if (p.aux32[2] != 0) {
    stepBeamCount(p, kPodBeamBurst, kPodBeamRealAt, kPodMuzzle, kPodBeamWidth);
    return;
  }
  p.burst += 1;
  if (p.burst == kPodWarn && skyFighting(p)) {
    if (phase == kSkyCoreOpen) {
      // The gap faces where the ship was when the lid opened.
      const int32_t gap = static_cast<int32_t>(p.baseAngle);
      for (int i = kRingGap + 1; i < kRingCount - kRingGap; ++i)
        fireBullet(kPodRingBullet, p.x, p.y, kPodRingSpeed, wrapAngle(gap + i * 1024 / kRingCount));
    } else {
      fan(kPodFanBullet, p.x, p.y, kPodFanSpeed, aimAtShip(p.x, p.y), kPodFan, kPodFanSpread);
    }
  }
  if (p.burst >= kPodDone) p.burst = 0;
}

}  // namespace qx::stage06
