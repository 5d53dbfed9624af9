// The flagship's parts (part kind 24). They read the body's phase and fire
// only while it fights; every gun shows it is about to fire (a lit muzzle,
// plates sliding open, a beam's warning line, the core's glow) before the
// shot leaves. Which piece a part is follows from its tag.
#include <cstdint>

#include "combat/bullets.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage07/boss.hpp"
#include "stages/stage07/stage07.hpp"
#include "world/effects.hpp"

namespace qx::stage07 {

namespace {

constexpr int32_t kLayer = kEffectLayerTop;
constexpr int kSoundWarn = 25;

// Wing cannons (cells 0-2: idle, lit, wreck): their own armour.
constexpr int32_t kWingSize = 6000;
// Each wing cannon stays lit for kWingWarn frames before it fires. kWingStagger spreads the four
// guns over the period: tags 0 to 3 start at offsets 0, 23, 46 and 69 of a 70- or 130-frame
// period.
constexpr int16_t kWingWarn = 22, kWingLevel = 60, kWingStagger = 23;
constexpr double kWingTurn = 3.0, kWingMuzzle = 34;
constexpr int32_t kWingBullet = 13;
constexpr double kWingSpeed = 3.0;
// With three shots, fan() offsets them by -40, 0 and +40 around the aim, in units where 1024 is a
// full turn.
constexpr int32_t kWingSpread = 40;
constexpr int32_t kWingIdle = 0, kWingLit = 1, kWingWreck = 2;

// Heavy turrets (cells 3-5: idle, lit) and point-defence guns (cells 6-7).
constexpr int16_t kHeavyWarn = 24, kHeavyLevel = 60, kHeavyStagger = 41;
constexpr double kHeavyTurn = 2.4, kHeavyMuzzle = 26;
constexpr int32_t kHeavyBullet = 3;
constexpr double kHeavySpeed = 2.6, kHeavyPairSide = 10;
constexpr int32_t kHeavyIdle = 3, kHeavyLit = 4;
// A needle burst counts up from 1. Shots leave at burst 18, 23 and 28, where shot is 0, 5 and 10.
// At 28 the count also resets, so each burst gives kNeedleShots shots.
constexpr int16_t kNeedleWarn = 18, kNeedleLevel = 60, kNeedleStagger = 19, kNeedleShots = 3, kNeedleGap = 5;
constexpr double kNeedleTurn = 6.0;
constexpr int32_t kNeedleBullet = 13;
constexpr double kNeedleSpeed = 3.6;
constexpr int32_t kNeedleIdle = 6, kNeedleLit = 7;

// Armour plates (cells 8-9: shut, open) over the beam cannons.
constexpr int32_t kPlateShut = 8, kPlateOpen = 9;
// At one unit a frame, a plate needs 26 frames to slide fully open or shut.
constexpr double kPlateSlide = 26, kPlateStep = 1.0;

// Beam cannons (cells 10-12: cold, charging, firing). A beam cycle of the
// phase's rest: the body moves, settles, the warning lines show, the beams
// burn, fade.
constexpr int32_t kBeamCold = 10, kBeamCharging = 11, kBeamFiring = 12;
// Cycle timeline with beamRest 320: the body hops lanes in cycle frames 0 to 109 and holds still
// from then on. The warning line shows at 120, the beam burns from 180 to 269, and all is cold
// until the cycle restarts.
constexpr int32_t kBeamWarnAt = 120;   // frame of the cycle the warning lines show
// burst is set to 150 and counts down. Cells show charging while it is above 90. At exactly 90 the
// real beam is fired, and it burns for the remaining 90 frames.
constexpr int16_t kBeamBurst = 150, kBeamBurnsAt = 90;  // burst count runs down from 150
constexpr int32_t kBeamBullet = 9;
constexpr double kBeamSpeed = 15.0, kBeamForward = 40;
constexpr int16_t kWarningWidth = 0, kBeamWidth = 22;

// The reactor core (cells 13-15: dark, glowing, bright).
constexpr int32_t kCoreDark = 13, kCoreGlow = 14, kCoreBright = 15;
constexpr int16_t kCoreGlowFrames = 48;
// The ring loop runs i from 3 to 15, firing 13 bullets 56 units apart. Slots 16, 17, 0, 1 and 2
// stay empty, so a five-slot gap is centred on the aim stored when the core lit.
constexpr int32_t kRingBullet = 12, kRingCount = 18, kRingGap = 2;
constexpr double kRingSpeed = 2.2;
// After the glow the spiral fires every 6 frames, at k = 0, 6, ..., 72. That gives 13 volleys of
// three arms set 341 units apart, each volley turned 21 units further, 252 in all.
constexpr int32_t kSpiralBullet = 12, kSpiralArms = 3, kSpiralTurn = 21, kSpiralEvery = 6, kSpiralShots = 12;
constexpr double kSpiralSpeed = 2.0;

// Only wing cannons pass ownArmour as true. Heavy turrets, point defence and the core get a circle
// without their own toughness.
void setCircle(EnemyPartRecord& p, int16_t radius, bool ownArmour) {
  p.hitRadius[0] = radius;
  p.hitOffsetX[0] = 0;
  p.hitOffsetY[0] = 0;
  p.hitMode = kHitShotsOnly;
  p.ownDamage = ownArmour ? 1 : 0;
}

bool between(int16_t tag, int16_t first, int16_t last) { return tag >= first && tag <= last; }

// The common frame: true for a part in play that may act now.
bool partActs(EnemyPartRecord& p) {
  if (p.state == 3) {
    if (p.parent && p.parent->state == kEnemyActive && between(p.tag, kWingFirst, kWingLast)) {
      spawnExplosionSmall(p.x, p.y, kLayer, true, true);
      p.state = 4;
      p.cell = kWingWreck;
      p.hitMode = kHitNone;
      p.burst = 0;
    } else {
      p.state = 0;
    }
    return false;
  }
  if (p.state != 2 && p.state != 4) return false;
  // A part outlives its body by no frame: once the parent is gone or no longer active, the part is
  // cleared.
  if (!p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return false;
  }
  followParent(p);
  applyRecoil(p);
  return p.state == 2;
}

void fan(int32_t kind, double x, double y, double speed, int32_t aim, int shots, int32_t spread) {
  for (int i = 0; i < shots; ++i)
    fireBullet(kind, x, y, speed, wrapAngle(aim + (2 * i - (shots - 1)) * spread / 2));
}

// Only called after partActs has confirmed the parent exists.
int32_t phaseFrame(const EnemyPartRecord& p) { return p.parent->aux32[kFlagshipPhaseFrameSlot]; }

// --- wing cannons --------------------------------------------------------------

void runWing(EnemyPartRecord& p, const FlagshipPhaseRow& row, int32_t phase) {
  // The turret turns toward the ship every frame, even when quiet, so its aim is already close
  // when firing starts.
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kWingTurn);
  p.angle = p.baseAngle;
  // Clearing burst here keeps a gun that was lit when the body stopped fighting from firing once
  // the body is fighting again.
  if (!flagshipFighting(p) || row.wingPeriod == 0) {
    p.burst = 0;
    p.cell = kWingIdle;
    return;
  }
  if (p.burst == 0) {
    p.cell = kWingIdle;
    const int16_t at = static_cast<int16_t>((p.tag - kWingFirst) * kWingStagger % row.wingPeriod);
    // A gun only starts its lit warning while on screen (margin 8). From that start it counts
    // burst up to the warning length and then fires.
    if (partFireTimer(p, row.wingPeriod, at, kWingLevel, p.rankAtSpawn) && !isOffScreen(8, p.x, p.y)) p.burst = 1;
    return;
  }
  p.cell = kWingLit;
  if (++p.burst < kWingWarn) return;
  p.burst = 0;
  p.recoil = 6;
  const double a = p.baseAngle;
  const double mx = muzzleX(p, kWingMuzzle, 0, a), my = muzzleY(p, kWingMuzzle, 0, a);
  // Phase 1 fires fans of three. Phase 2 fires single aimed rounds at the slower 130-frame period.
  // Phase 3's wingPeriod is 0, so the wings fall silent.
  fan(kWingBullet, mx, my, kWingSpeed, static_cast<int32_t>(a), phase == kFlagshipCannons ? 3 : 1, kWingSpread);
}

// --- heavy turrets and point defence ---------------------------------------------

void runHeavy(EnemyPartRecord& p, const FlagshipPhaseRow& row, int32_t phase) {
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kHeavyTurn);
  p.angle = p.baseAngle;
  if (!flagshipFighting(p) || row.heavyPeriod == 0) {
    p.burst = 0;
    p.cell = kHeavyIdle;
    return;
  }
  if (p.burst == 0) {
    p.cell = kHeavyIdle;
    const int16_t at = static_cast<int16_t>((p.tag - kHeavyFirst) * kHeavyStagger % row.heavyPeriod);
    if (partFireTimer(p, row.heavyPeriod, at, kHeavyLevel, p.rankAtSpawn) && !isOffScreen(8, p.x, p.y)) p.burst = 1;
    return;
  }
  p.cell = kHeavyLit;
  if (++p.burst < kHeavyWarn) return;
  p.burst = 0;
  p.recoil = 8;
  const double a = p.baseAngle;
  // In the break phase the pair leaves from muzzle points 10 units either side of the barrel and
  // travels on parallel lines.
  if (phase == kFlagshipBreak) {
    for (int s = -1; s <= 1; s += 2)
      fireBullet(kHeavyBullet, muzzleX(p, kHeavyMuzzle, s * kHeavyPairSide, a),
                 muzzleY(p, kHeavyMuzzle, s * kHeavyPairSide, a), kHeavySpeed, a);
  } else {
    fireBullet(kHeavyBullet, muzzleX(p, kHeavyMuzzle, 0, a), muzzleY(p, kHeavyMuzzle, 0, a), kHeavySpeed, a);
  }
}

void runNeedle(EnemyPartRecord& p, const FlagshipPhaseRow& row) {
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kNeedleTurn);
  p.angle = p.baseAngle;
  if (!flagshipFighting(p) || row.needlePeriod == 0) {
    p.burst = 0;
    p.cell = kNeedleIdle;
    return;
  }
  if (p.burst == 0) {
    p.cell = kNeedleIdle;
    const int16_t at = static_cast<int16_t>((p.tag - kNeedleFirst) * kNeedleStagger % row.needlePeriod);
    if (partFireTimer(p, row.needlePeriod, at, kNeedleLevel, p.rankAtSpawn) && !isOffScreen(8, p.x, p.y))
      p.burst = 1;
    return;
  }
  p.cell = kNeedleLit;
  ++p.burst;
  const int16_t shot = static_cast<int16_t>(p.burst - kNeedleWarn);
  // Needles leave from the part's centre, not from a muzzle point.
  if (shot >= 0 && shot % kNeedleGap == 0) fireBullet(kNeedleBullet, p.x, p.y, kNeedleSpeed, p.baseAngle);
  if (shot >= (kNeedleShots - 1) * kNeedleGap) p.burst = 0;
}

// --- plates and beams --------------------------------------------------------------

void runPlate(EnemyPartRecord& p, const FlagshipPhaseRow& row) {
  p.angle = p.parent->angle;
  const bool open = row.beamRest > 0 && flagshipFighting(p);
  // Opening, the plates slide outward off the beam cannons.
  const double home = p.aux32[2] == 0 ? (p.offsetY < 0 ? -1.0 : 1.0) : p.aux32[2];
  if (p.aux32[2] == 0) {
    p.aux32[2] = static_cast<int32_t>(home);
    p.auxF[0] = p.offsetY;
  }
  const double target = p.auxF[0] + (open ? home * kPlateSlide : 0.0);
  p.offsetY = approachF(p.offsetY, kPlateStep, target);
  p.cell = open ? kPlateOpen : kPlateShut;
}

void fireBeam(EnemyPartRecord& p, int16_t width) {
  // The bullet is tied to this part by attachBeam, kBeamForward ahead of it. A width of 0 gives
  // the thin warning line and 22 gives the burning beam.
  BulletRecord* b = spawnBullet(kBeamBullet, -1, p.x, p.y, kBeamSpeed, p.baseAngle);
  attachBeam(b, &p, kBeamForward, 0, width);
}

void runBeam(EnemyPartRecord& p, const FlagshipPhaseRow& row) {
  p.baseAngle = p.parent->angle;
  p.angle = p.baseAngle;
  // Once the warning has shown, the countdown runs to its end even if the body stops fighting.
  // aux32[3] stays 1 from the moment the beam burns until burst is back to 0.
  if (p.burst > 0) {
    if (p.burst == kBeamBurnsAt) {
      p.aux32[3] = 1;
      requestSound(kSoundBeam);
      fireBeam(p, kBeamWidth);
    }
    p.cell = p.burst > kBeamBurnsAt ? kBeamCharging : kBeamFiring;
    p.burst -= 1;
    return;
  }
  p.aux32[3] = 0;
  p.cell = kBeamCold;
  if (!flagshipFighting(p) || row.beamRest == 0) return;
  // The warning is keyed to the body's phase frame. Both beam cannons therefore fire together, and
  // the body has held still since cycle frame 110.
  if (phaseFrame(p) % row.beamRest == kBeamWarnAt) {
    p.burst = kBeamBurst;
    requestSound(kSoundWarn);
    fireBeam(p, kWarningWidth);
  }
}

// --- the core --------------------------------------------------------------------

void runCore(EnemyPartRecord& p, const FlagshipPhaseRow& row, int32_t phase) {
  p.angle = p.parent->angle;
  if (!flagshipFighting(p) || row.corePeriod == 0) {
    p.burst = 0;
    p.cell = kCoreDark;
    return;
  }
  const int32_t t = phaseFrame(p) % row.corePeriod;
  // At the start of each core period the core records the ship's bearing and lights up. The same
  // frame advances burst to 2, so the glow lasts until burst reaches 48.
  if (t == 0) {
    p.burst = 1;
    p.aux32[0] = aimAtShip(p.x, p.y);  // where the ring's gap will open
    requestSound(kSoundWarn);
  }
  if (p.burst == 0) {
    p.cell = kCoreDark;
    return;
  }
  p.burst += 1;
  p.cell = p.burst < kCoreGlowFrames ? kCoreGlow : kCoreBright;
  if (p.burst < kCoreGlowFrames) return;
  // Phase 2 fires one ring per period. The only other phase with a core period is phase 3, which
  // runs the spiral. The spiral ends 120 frames after lighting, within the 190-frame period.
  if (phase == kFlagshipBeams) {
    for (int i = kRingGap + 1; i < kRingCount - kRingGap; ++i)
      fireBullet(kRingBullet, p.x, p.y, kRingSpeed, wrapAngle(p.aux32[0] + i * 1024 / kRingCount));
    p.burst = 0;
    return;
  }
  const int32_t k = p.burst - kCoreGlowFrames;
  if (k % kSpiralEvery == 0) {
    const int32_t turn = p.aux32[0] + k / kSpiralEvery * kSpiralTurn;
    for (int arm = 0; arm < kSpiralArms; ++arm)
      fireBullet(kSpiralBullet, p.x, p.y, kSpiralSpeed, wrapAngle(turn + arm * 1024 / kSpiralArms));
  }
  if (k >= kSpiralEvery * kSpiralShots) p.burst = 0;
}

}  // namespace

void updateFlagshipPart(EnemyPartRecord& p) {
  // A new part sets itself up and acts from the next frame on. Plates and beam cannons, and any
  // tag not listed, take no hits at all.
  if (p.state == 1) {
    p.state = 2;
    p.margin = 80;
    p.shadowOffset = -1;
    if (between(p.tag, kWingFirst, kWingLast)) {
      setPartToughness(p, kWingSize, p.rankAtSpawn);
      setCircle(p, 26, true);
    } else if (between(p.tag, kHeavyFirst, kHeavyLast) || between(p.tag, kNeedleFirst, kNeedleLast)) {
      setCircle(p, 18, false);
    } else if (p.tag == kCore) {
      setCircle(p, 30, false);
    } else {
      p.hitMode = kHitNone;
    }
    return;
  }
  if (!partActs(p)) return;
  const int32_t phase = flagshipPhaseOf(p);
  // flagshipPhaseRow clamps the phase into 0 to the last phase, so a missing parent's 0 still
  // finds a row.
  const FlagshipPhaseRow& row = flagshipPhaseRow(phase);
  if (between(p.tag, kWingFirst, kWingLast))
    runWing(p, row, phase);
  else if (between(p.tag, kHeavyFirst, kHeavyLast))
    runHeavy(p, row, phase);
  else if (between(p.tag, kNeedleFirst, kNeedleLast))
    runNeedle(p, row);
  else if (between(p.tag, kPlateFirst, kPlateLast))
    runPlate(p, row);
  else if (between(p.tag, kBeamFirst, kBeamLast))
    runBeam(p, row);
  else if (p.tag == kCore)
    runCore(p, row, phase);
}

}  // namespace qx::stage07
