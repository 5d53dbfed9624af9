// The rail fortress's parts (part kinds 24 to 26). They read the body's
// phase and fire only while it fights; every gun shows it is about to fire
// (a lit muzzle, an opening lid, a cannon opening while the reactor glows)
// before the shot leaves.
#include <cstdint>

#include "combat/bullets.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage05/boss.hpp"
#include "world/effects.hpp"

namespace qx::stage05 {

namespace {

constexpr int32_t kLayer = kEffectLayerTop;

// Part kind 24: the rail cannons. Cells: shut, open, firing, wreck; the
// lower cannon's four follow the upper's.
constexpr int32_t kUpperCannonSize = 9000, kLowerCannonSize = 10000;
constexpr double kCannonMargin = 64;
constexpr HitCircle kCannonCircle{22, 20, 0};
enum CannonCell : int32_t { kCannonShut = 0, kCannonOpen = 1, kCannonFiring = 2, kCannonWreck = 3 };
constexpr int16_t kCannonCharge = 42, kCannonDone = 64;
constexpr int kSoundCharge = 25, kSoundFire = 27;
constexpr double kCannonMuzzle = 56, kCannonRecoil = 12;
// Upper cannon: the stage's tailed rail round, a fan of three.
constexpr int32_t kRailRound = 16;
constexpr double kRailSpeed = 3.4;
constexpr int32_t kRailSpread = 44;
// Lower cannon: a ring with the arc toward the ship left open, and one
// heavy aimed round through the gap. (Its list also names 74, which is no
// bullet; kind 3, the heaviest straight round, takes that place.)
constexpr int32_t kRingBullet = 4, kHeavyRound = 3;
constexpr int kRingCount = 20, kRingGap = 2;  // bullets left out either side of the aim
constexpr double kRingSpeed = 2.2, kHeavySpeed = 3.0;
// The lower cannon fires half a rest after the upper one.
constexpr int32_t kLowerOffset = 2;
// In overdrive the upper cannon turns on the ship while its warning line
// shows, then holds a beam down that line; the ring comes after the beam
// has gone, so the two never close the same lane at once.
constexpr int32_t kBeamBullet = 9;
constexpr int16_t kWarningWidth = 0, kBeamWidth = 8;
constexpr double kBeamSpeed = 15, kCannonTurn = 8.0;
constexpr int16_t kBeamLife = 40;  // the beam fades as burst runs down to 0
constexpr int kBeamCycleSlot = 2;  // aux32[2]: 1 while this opening is a beam's
constexpr int kBeamFiredSlot = 3;  // aux32[3]: the warning line goes once set

// Part kind 25: flank turrets. Cells: idle, lit, wreck.
constexpr int32_t kTurretSize = 600;
constexpr double kTurretMargin = 40;
constexpr HitCircle kTurretCircle{18, 0, 0};
enum TurretCell : int32_t { kTurretIdle = 0, kTurretLit = 1, kTurretWreck = 2 };
constexpr double kTurretTurn = 4.0, kTurretMuzzle = 22, kTurretRecoil = 6;
constexpr int16_t kTurretWarn = 16;
constexpr int32_t kTurretLevel = 60;
constexpr int16_t kTurretStagger = 20;
constexpr int32_t kPairBullet = 5, kSingleBullet = 4, kFanBullet = 13;
constexpr double kPairSpeed = 3.0, kSingleSpeed = 3.2, kFanSpeed = 3.4;
constexpr double kPairSide = 10;
constexpr int32_t kFanSpread = 36;

// Part kind 26: mortar pods, small (cells 0..2) and large (3..5): shut,
// open, wreck.
constexpr int32_t kSmallPodSize = 320, kLargePodSize = 600;
constexpr int32_t kLargePodBase = 3;
constexpr double kPodMargin = 40;
constexpr HitCircle kPodCircle{16, 0, 0};
enum PodCell : int32_t { kPodShut = 0, kPodOpen = 1, kPodWreck = 2 };
constexpr int16_t kPodWarn = 22, kPodDone = 34;
constexpr int32_t kPodLevel = 60;
constexpr int16_t kPodStagger = 17;
constexpr int32_t kPodBullet = 12;
constexpr double kPodSpeed = 2.0;
constexpr int32_t kPodSpread = 40;
constexpr int kSmallFan = 3, kLargeFan = 5;

void setCircle(EnemyPartRecord& p, const HitCircle& c) {
  p.hitRadius[0] = c.radius;
  p.hitOffsetX[0] = c.forward;
  p.hitOffsetY[0] = c.side;
  p.hitMode = kHitShotsOnly;
  p.ownDamage = 1;
}

bool partActs(EnemyPartRecord& p, int32_t wreckCell) { return bossPartActs(p, wreckCell); }

void fan(int32_t kind, double x, double y, double speed, int32_t aim, int shots, int32_t spread) {
  for (int i = 0; i < shots; ++i)
    fireBullet(kind, x, y, speed, wrapAngle(aim + (2 * i - (shots - 1)) * spread / 2));
}

// --- part kind 24 ----------------------------------------------------------------

bool isLower(const EnemyPartRecord& p) { return p.tag == kLowerCannon; }

bool beamsNow(const EnemyPartRecord& p) { return !isLower(p) && fortressPhaseOf(p) == kFortressOverdrive; }
bool inBeamCycle(const EnemyPartRecord& p) { return p.burst != 0 && p.aux32[kBeamCycleSlot] == 1; }

void beam(EnemyPartRecord& p, int16_t width) {
  BulletRecord* b = spawnBullet(kBeamBullet, -1, p.x, p.y, kBeamSpeed, p.baseAngle);
  attachBeam(b, &p, kCannonMuzzle, 0, width);
}

// One frame of the overdrive beam. burst counts down from the charge plus
// the beam's life: while it is above the life the cannon turns onto its
// line and the warning shows; then the beam holds and fades with burst, as
// every beam does.
void runCannonBeam(EnemyPartRecord& p, int32_t base) {
  if (!fortressFighting(p)) {
    p.aux32[kBeamFiredSlot] = 1;  // takes the warning line down
    p.burst = 0;
    return;
  }
  p.burst -= 1;
  if (p.burst > kBeamLife) {
    p.cell = base + kCannonOpen;
    p.angle = turnToward(p.baseAngle, p.angle, kCannonTurn);
    if (EnemyPartRecord* glow = upperPiece(*p.parent, kReactorGlow)) glow->burst = 1;
    return;
  }
  p.cell = base + kCannonFiring;
  if (p.burst != kBeamLife) return;
  p.aux32[kBeamFiredSlot] = 1;
  p.angle = p.baseAngle;
  p.recoil = kCannonRecoil;
  requestSound(kSoundFire);
  beam(p, kBeamWidth);
}

void fireCannon(EnemyPartRecord& p) {
  const double mx = muzzleX(p, kCannonMuzzle, 0, p.angle), my = muzzleY(p, kCannonMuzzle, 0, p.angle);
  const int32_t aim = aimAtShip(mx, my);
  requestSound(kSoundFire);
  p.recoil = kCannonRecoil;
  if (!isLower(p)) {
    fan(kRailRound, mx, my, kRailSpeed, aim, 3, kRailSpread);
    return;
  }
  // The ring's gap was fixed when the cannon opened (aux32[0]).
  const int32_t gapAim = p.aux32[0];
  for (int i = 0; i < kRingCount; ++i) {
    const int32_t a = wrapAngle(gapAim + i * 1024 / kRingCount);
    if (i <= kRingGap || i >= kRingCount - kRingGap) continue;
    fireBullet(kRingBullet, mx, my, kRingSpeed, a);
  }
  fireBullet(kHeavyRound, mx, my, kHeavySpeed, aim);
}

void startCannon(EnemyPartRecord& p) {
  setPartToughness(p, isLower(p) ? kLowerCannonSize : kUpperCannonSize, p.rankAtSpawn);
  setCircle(p, kCannonCircle);
  p.aux32[1] = p.cell;  // first cell of its four
  p.angle = 512;
}

}  // namespace

void updateFortressCannon(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kCannonMargin;
    startCannon(p);
    return;
  }
  const int32_t base = p.aux32[1];
  if (!partActs(p, base + kCannonWreck)) return;
  if (inBeamCycle(p)) {
    runCannonBeam(p, base);
    return;
  }
  p.angle = p.parent->angle;
  const FortressPhaseRow& row = fortressPhaseRow(fortressPhaseOf(p));
  const bool armed = row.cannonRest > 0 && (!isLower(p) || row.lowerCannon);
  if (p.burst == 0) {
    p.cell = base + kCannonShut;
    if (!fortressFighting(p) || !armed) return;
    const int32_t t = p.parent->aux32[kFortressPhaseFrameSlot];
    const int32_t offset = isLower(p) ? row.cannonRest / kLowerOffset : 0;
    if (t > 0 && (t + offset) % row.cannonRest == 0 && !isOffScreen(0, p.x, p.y)) {
      p.burst = 1;
      p.aux32[0] = aimAtShip(p.x, p.y);
      requestSound(kSoundCharge);
      p.aux32[kBeamCycleSlot] = beamsNow(p) ? 1 : 0;
      if (beamsNow(p)) {
        p.burst = kCannonCharge + kBeamLife;
        p.baseAngle = p.aux32[0];
        p.aux32[kBeamFiredSlot] = 0;
        beam(p, kWarningWidth);
      }
    }
    return;
  }
  p.burst += 1;
  p.cell = base + (p.burst < kCannonCharge ? kCannonOpen : kCannonFiring);
  if (p.burst < kCannonCharge) {
    if (EnemyPartRecord* glow = upperPiece(*p.parent, kReactorGlow)) glow->burst = 1;
  }
  if (p.burst == kCannonCharge && fortressFighting(p)) fireCannon(p);
  if (p.burst >= kCannonDone) p.burst = 0;
}

// --- part kind 25 ----------------------------------------------------------------

void updateFortressTurret(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kTurretMargin;
    setPartToughness(p, kTurretSize, p.rankAtSpawn);
    setCircle(p, kTurretCircle);
    p.baseAngle = p.angle;
    return;
  }
  if (!partActs(p, kTurretWreck)) return;
  const int32_t phase = fortressPhaseOf(p);
  const FortressPhaseRow& row = fortressPhaseRow(phase);
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kTurretTurn);
  p.angle = p.baseAngle;
  if (!fortressFighting(p) || row.turretPeriod == 0) {
    p.burst = 0;
    p.cell = kTurretIdle;
    return;
  }
  if (p.burst == 0) {
    p.cell = kTurretIdle;
    const int16_t at = static_cast<int16_t>((p.tag - kTurretFirst) * kTurretStagger % row.turretPeriod);
    if (partFireTimer(p, row.turretPeriod, at, kTurretLevel, p.rankAtSpawn) && !isOffScreen(8, p.x, p.y))
      p.burst = 1;
    return;
  }
  p.cell = kTurretLit;
  if (++p.burst < kTurretWarn) return;
  p.burst = 0;
  p.cell = kTurretIdle;
  p.recoil = kTurretRecoil;
  const double a = p.baseAngle;
  if (phase == kFortressBatteries) {
    for (int s = -1; s <= 1; s += 2)
      fireBullet(kPairBullet, muzzleX(p, kTurretMuzzle, s * kPairSide, a), muzzleY(p, kTurretMuzzle, s * kPairSide, a),
                 kPairSpeed, a);
  } else if (phase == kFortressCannon) {
    fireBullet(kSingleBullet, muzzleX(p, kTurretMuzzle, 0, a), muzzleY(p, kTurretMuzzle, 0, a), kSingleSpeed, a);
  } else {
    fan(kFanBullet, muzzleX(p, kTurretMuzzle, 0, a), muzzleY(p, kTurretMuzzle, 0, a), kFanSpeed,
        static_cast<int32_t>(a), 3, kFanSpread);
  }
}

// --- part kind 26 ----------------------------------------------------------------

void updateFortressPod(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kPodMargin;
    const bool large = p.cell >= kLargePodBase;
    p.aux32[1] = large ? kLargePodBase : 0;
    setPartToughness(p, large ? kLargePodSize : kSmallPodSize, p.rankAtSpawn);
    setCircle(p, kPodCircle);
    return;
  }
  const int32_t base = p.aux32[1];
  if (!partActs(p, base + kPodWreck)) return;
  p.angle = p.parent->angle;
  const FortressPhaseRow& row = fortressPhaseRow(fortressPhaseOf(p));
  if (p.burst == 0) {
    p.cell = base + kPodShut;
    if (!fortressFighting(p) || row.podPeriod == 0) return;
    const int16_t at = static_cast<int16_t>((p.tag - kPodFirst) * kPodStagger % row.podPeriod);
    if (partFireTimer(p, row.podPeriod, at, kPodLevel, p.rankAtSpawn) && !isOffScreen(8, p.x, p.y)) p.burst = 1;
    return;
  }
  p.cell = base + kPodOpen;
  p.burst += 1;
  if (p.burst == kPodWarn && fortressFighting(p))
    fan(kPodBullet, p.x, p.y, kPodSpeed, aimAtShip(p.x, p.y), base ? kLargeFan : kSmallFan, kPodSpread);
  if (p.burst >= kPodDone) p.burst = 0;
}

}  // namespace qx::stage05
