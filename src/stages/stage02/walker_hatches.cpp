// The walker's six flank hatches and their guns (part kind 27). A hatch
// opens in turn, stays open until its gun is shot, shuts for 240 frames and
// opens again with a new weapon; after its third opening it is destroyed
// the next time it shuts. The gun takes one of three weapons at random:
// a beam, a spinning stream or a fan.
#include <cmath>
#include <cstdint>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/bullets.hpp"
#include "core/random.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage02/walker.hpp"
#include "world/effects.hpp"

namespace qx::stage02 {

namespace {

// Updates the flank hatches and their guns through one entry chosen by cell: a hatch's cell is at
// or above kHatchFirstCell, and a gun's lower cell is its weapon index. A hatch keeps its open
// flag in burst, a countdown in aux32[0] and its opening count in aux32[1]. Its gun reaches it
// through anchor and becomes hittable only once the hatch is fully open and in state 2. A dying
// gun clears the hatch's burst so the hatch starts shutting, and when that burst turns 1 again the
// wrecked gun returns to state 2 with a new random weapon.
constexpr int16_t kBulletMargin = 64;
constexpr double kPartMargin = 32;

// Hatches.
constexpr int32_t kFramesPerCell = 60;
constexpr int32_t kShutFrames = 240;
constexpr int32_t kOpenings = 3;

// Guns.
enum Weapon : int32_t { kBeam = 0, kStream = 1, kFan = 2 };
constexpr int32_t kWeapons = 3;
constexpr int16_t kGunRadius = 24;
constexpr int32_t kGunSize = 640;
constexpr double kGunTurn = 3.2;
constexpr int16_t kWreckAngle = 512;

constexpr int16_t kBeamPeriod = 120, kBeamPhase = 20;
constexpr int16_t kBeamBurst = 80, kBeamFire = 50;
constexpr int32_t kBeamBullet = 9;
constexpr double kBeamSpeed = 15, kBeamMuzzle = 19, kBeamRecoil = 16;
constexpr int16_t kWarningWidth = 0, kBeamWidth = 8;
constexpr int kChargeSound = 25, kBeamSound = 28;

constexpr int16_t kStreamPeriod = 180, kStreamPhase = 20;
constexpr int32_t kStreamEvery = 4, kStreamAt = 2;
constexpr int32_t kStreamBullet = 13;
constexpr double kStreamSpeed = 3.1, kStreamMuzzle = 20, kStreamSpin = 6.2;

constexpr int16_t kFanPeriod = 90, kFanPhase = 20;
constexpr int32_t kFanBullet = 13;
constexpr double kFanSpeed = 3.5;
constexpr int16_t kFanEnd = 32;
struct FanShot {
  double forward, side, turn;
};
constexpr FanShot kFanShots[3] = {{18, -17, -64}, {20, 0, 0}, {18, 17, 64}};

constexpr int32_t kLevel = 100;

// True once the walker body has moved past its active state; wrecked hatches and guns free
// themselves then.
bool bodyFallen(const EnemyPartRecord& p) { return p.parent && p.parent->state > kEnemyActive; }

// --- hatches ---------------------------------------------------------------

void runHatch(EnemyPartRecord& p) {
  followParent(p);
  // On the first open frame the hatch counts the opening and loads the 240-frame shut countdown
  // ahead of time; the cell then opens one step every fourth frame up to kHatchOpenCell, and it
  // stays open until the gun clears burst.
  if (p.burst != 0) {
    if (p.aux32[0] == 0) {
      p.aux32[1] += 1;
      p.aux32[0] = kShutFrames;
    }
    if (p.age % 4 == 0 && p.cell <= kHatchOpenCell - 1) p.cell += 1;
    return;
  }
  // This is checked only while shut, so a hatch is removed on the first shut frame after its third
  // opening.
  if (p.aux32[1] >= kOpenings) {
    p.state = kEnemyDestroyed;
    return;
  }
  p.aux32[0] -= 1;
  if (p.age % 4 == 0 && p.cell > kHatchFirstCell) p.cell -= 1;
  // The countdown reaching zero reopens the hatch; burst then stays 1 for as long as it is open.
  if (p.aux32[0] == 0) p.burst = 1;
}

void updateHatch(EnemyPartRecord& p) {
  switch (p.state) {
    case 1:
      p.state = 2;
      p.margin = kPartMargin;
      // The cell given at spawn orders the openings: a hatch placed with cell 0 first opens after
      // 60 frames, one with cell 5 after 360.
      p.aux32[0] = (p.cell + 1) * kFramesPerCell;
      p.cell = kHatchFirstCell;
      break;
    case 2: runHatch(p); break;
    case 3:
      followParent(p);
      spawnExplosionSmall(p.x, p.y, kEffectLayerLow, true, true);
      p.cell = kHatchWreckCell;
      p.state = kEnemyWreck;
      break;
    case 4:
      followParent(p);
      if (bodyFallen(p)) p.state = 0;
      break;
    default: break;
  }
}

// --- hatch guns --------------------------------------------------------------

int16_t rankOf(const EnemyPartRecord& p) { return static_cast<int16_t>(p.rankAtSpawn); }

void fireFrom(const EnemyPartRecord& p, int32_t kind, double speed, double forward, double side, double angle) {
  spawnBullet(kind, kBulletMargin, muzzleX(p, forward, side, p.baseAngle), muzzleY(p, forward, side, p.baseAngle),
              speed, angle);
}

void beam(EnemyPartRecord& p, int16_t width) {
  BulletRecord* b = spawnBullet(kBeamBullet, -1, p.x, p.y, kBeamSpeed, p.angle);
  attachBeam(b, &p, kBeamMuzzle, 0, width);
}

void runBeam(EnemyPartRecord& p) {
  // burst counts down from 80: the charge sound and a zero-width warning beam come at 80, the real
  // beam and recoil 30 frames later at 50, and the burst runs out at 0.
  if (partFireTimer(p, kBeamPeriod, kBeamPhase, kLevel, p.rankAtSpawn) && p.burst == 0) p.burst = kBeamBurst;
  if (p.burst <= 0) return;
  if (p.burst == kBeamBurst) {
    requestSound(kChargeSound);
    beam(p, kWarningWidth);
  }
  if (p.burst == kBeamFire) {
    p.aux32[3] = 1;
    p.recoil = kBeamRecoil;
    requestSound(kBeamSound);
    beam(p, kBeamWidth);
  }
  p.burst -= 1;
}

void runStream(EnemyPartRecord& p, const EnemyPartRecord& hatch) {
  if (partFireTimer(p, kStreamPeriod, kStreamPhase, kLevel, p.rankAtSpawn) && p.burst == 0) {
    p.auxF[0] = 0;
    p.burst = 1;
  }
  if (p.burst <= 0) {
    p.angle = 0;
    return;
  }
  p.burst += 1;
  const int16_t rank = rankOf(p);
  // Two bullets fire together from opposite ends of the gun, the second turned by 512 from the
  // first.
  if (burstShotDue(p.burst, fireInterval(kStreamEvery, kLevel, rank), fireInterval(kStreamAt, kLevel, rank))) {
    fireFrom(p, kStreamBullet, kStreamSpeed, kStreamMuzzle, 0, p.baseAngle);
    fireFrom(p, kStreamBullet, kStreamSpeed, -kStreamMuzzle, 0, p.baseAngle + 512);
  }
  // auxF[0] totals the spin turned in this burst, and the burst ends once it reaches 1024; at a
  // rate of 6.2 per frame that takes 166 frames.
  if (p.auxF[0] >= 1024) p.burst = 0;
  double d = scaledRate(kStreamSpin, kLevel, rank);
  // Hatches with a negative offsetY spin one way and all others the opposite way.
  if (!(hatch.offsetY < 0)) d = -d;
  p.angle = keepInTurn(p.angle + d);
  p.auxF[0] += std::fabs(d);
}

void runFan(EnemyPartRecord& p) {
  if (partFireTimer(p, kFanPeriod, kFanPhase, kLevel, p.rankAtSpawn) && p.burst == 0) p.burst = 1;
  if (p.burst <= 0) return;
  p.burst += 1;
  // burst is 2 on the first frame, so three-shot fans go out on the 7th, 15th and 23rd frames, and
  // the burst ends at 32.
  if (p.burst == 8 || p.burst == 16 || p.burst == 24) {
    for (const FanShot& s : kFanShots) fireFrom(p, kFanBullet, kFanSpeed, s.forward, s.side, p.baseAngle + s.turn);
  }
  if (p.burst == kFanEnd) p.burst = 0;
}

void runHatchGun(EnemyPartRecord& p) {
  followAnchor(p);
  EnemyPartRecord* hatch = p.anchor;
  if (!hatch) return;
  // Until its hatch is fully open and in state 2, the gun stays unhittable with phaseTimer held at
  // zero; toughness is set again at each such opening.
  if (p.hitMode == kHitNone) {
    if (hatch->cell == kHatchOpenCell && hatch->state == 2) {
      p.hitMode = kHitShotsOnly;
      setPartToughness(p, kGunSize, p.rankAtSpawn);
    } else {
      p.phaseTimer = 0;
    }
  }
  // baseAngle keeps this frame's starting angle for the muzzle positions, even while runStream
  // changes angle.
  p.baseAngle = p.angle;
  switch (p.cell) {
    case kBeam: runBeam(p); break;
    case kStream: runStream(p, *hatch); break;
    case kFan: runFan(p); break;
    default: break;
  }
  // Beam and fan guns track the ship only between bursts; the stream gun rests at angle 0 instead.
  if ((p.cell == kBeam || p.cell == kFan) && p.burst == 0) {
    p.aux32[3] = 0;
    p.angle = turnToward(aimAtShip(p.x, p.y), p.angle, kGunTurn);
  }
}

void setGunCircle(EnemyPartRecord& p) {
  p.hitRadius[0] = kGunRadius;
  p.hitOffsetX[0] = 0;
  p.hitOffsetY[0] = 0;
}

void updateHatchGun(EnemyPartRecord& p) {
  switch (p.state) {
    case 1:
      p.state = 2;
      setGunCircle(p);
      p.hitMode = kHitNone;
      p.ownDamage = 1;
      p.margin = kPartMargin;
      p.cell = nextRandom() % kWeapons;
      break;
    case 2: runHatchGun(p); break;
    case 3:
      p.cell = kHatchGunWreckCell;
      p.state = kEnemyWreck;
      followAnchor(p);
      setGunCircle(p);
      spawnExplosionSmall(p.x, p.y, kEffectLayerLow, true, true);
      // Clearing the hatch's burst starts its shut countdown.
      if (p.anchor) p.anchor->burst = 0;
      p.angle = kWreckAngle;
      p.aux32[3] = 0;
      break;
    case 4:
      followAnchor(p);
      if (bodyFallen(p)) {
        p.state = 0;
        break;
      }
      // The hatch sets burst to 1 when it reopens, which brings the wreck back as a live gun that
      // stays unhittable until the hatch is fully open.
      if (p.anchor && p.anchor->burst == 1) {
        p.state = 2;
        p.cell = nextRandom() % kWeapons;
        p.hitMode = kHitNone;
      }
      break;
    default: break;
  }
}

}  // namespace

void updateWalkerHatchPart(EnemyPartRecord& p) {
  if (p.cell >= kHatchFirstCell)
    updateHatch(p);
  else
    updateHatchGun(p);
}

}  // namespace qx::stage02
