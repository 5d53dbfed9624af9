// GREEN beams and BLUE lasers: heads fixed to their pod that reach to the
// screen edge, and the body segments that run along them.
#include <cstdlib>

#include "core/angles.hpp"
#include "combat/player_ship.hpp"
#include "combat/shots.hpp"
#include "combat/weapons.hpp"
#include "core/game_state.hpp"
#include "platform/platform.hpp"
#include "media/audio.hpp"

namespace qx {

namespace {

// Margin past the screen edge for a head's tip and for drawing; heads and body segments both store
// it as drawSize.
constexpr double kBeamReach = 96.0;
// Each frame a head's length grows by this much, and so does a segment's distance along its head.
constexpr double kBeamGrowth = 32.0;
// A head ends once 8 × |charge| falls below this. A charge of 5 gives 40 and ends the head; a
// charge of 6 gives 48 and keeps it.
constexpr int16_t kFaintestAlpha = 41;
constexpr double kLaserTurn = 16.0;
constexpr int kBeamSound = 10;
constexpr int kLaserLoopSound = 11;
// Segments are placed from here above the side's base slot.
constexpr int kBeamBodyFrom = 1;
// With base 16 on the left, a beam's segments search slots 17 to 115 and a laser's search 21 to
// 115. The right side's search runs 100 higher.
constexpr int kLaserBodyFrom = 5;
constexpr int kSideSpan = 99;
// A head that ends lingers this many frames before its slot frees.
constexpr uint8_t kEndingFrames = 3;

int32_t chargeOf(int s) {
  const int side = shotSide(s);
  return gShots.kind[s] == kShotBeam ? gShip.beamCharge[side] : gShip.laserCharge[side];
}

// Starts the looping sound only when it is not already playing. It does nothing when no sound is
// loaded or the effects volume is zero.
void keepLaserSoundLooping() {
  const Handle h = gAudio.soundEffects[kLaserLoopSound];
  if (h == 0 || gOptions.seVolume == 0) return;
  if (!platform().soundPlaying(h)) platform().playSound(h, true);
}

void setUpHead(int s) {
  PlayerShotPool& p = gShots;
  const int v = p.variant[s];
  const bool laser = p.kind[s] == kShotLaser;
  p.state[s] = kShotActive;
  // For variant 0, a laser is 20 wide with a first hit circle of radius 4, and a beam is 12 wide
  // with radius 2 after integer division.
  p.beamWidth[s] = static_cast<int16_t>(laser ? 20 * (v + 1) : 4 * (v + 3));
  p.circleRadius[s][0] = static_cast<int16_t>(p.beamWidth[s] / 5);
  p.isBeam[s] = 1;
  p.testCircles[s] = 1;
  p.isLaser[s] = laser ? 1 : 0;
  p.scaleTarget[s] = 68 + 4 * v;
  p.drawSize[s] = kBeamReach;
  p.blendMode[s] = 1;
  p.lockType[s] = -1;
  p.lockIndex[s] = -1;
  if (laser) {
    // The laser keeps its launch heading here. steerLaser turns back to it whenever no lock holds.
    p.phaseStep[s] = p.spawnHeading[s];
    keepLaserSoundLooping();
  } else {
    requestSound(kBeamSound);
  }
}

int32_t beamDamage(int s, int32_t charge) {
  const int32_t absCharge = std::abs(charge);
  // The charge is scaled by 8 and capped at 255, which any charge of 32 or more reaches. At the
  // cap, variant 0 deals 1020 as a beam and 132 as a laser. Every result is raised to at least 2.
  const double a = absCharge * 8 > 255 ? 255.0 : absCharge * 8.0;
  const int v = gShots.variant[s];
  double d = gShots.kind[s] == kShotBeam ? a * (280 * v + 1000) / 250.0 : a * 250.0 * (v + 1) / 480.0;
  if (d < 2.0) d = 2.0;
  return static_cast<int32_t>(d);
}

// The laser turns toward what it is locked on, or back to where it was aimed.
void steerLaser(int s) {
  PlayerShotPool& p = gShots;
  double aim = p.phaseStep[s];
  double tx = 0.0, ty = 0.0;
  // A lock lasts only while lockedTargetPosition still finds the target. Otherwise both lock
  // fields are cleared, so later frames aim at the launch heading without asking again.
  if (p.lockType[s] >= 0 && lockedTargetPosition(p.lockType[s], p.lockIndex[s], &tx, &ty)) {
    aim = directionTo(p.x[s], p.y[s], tx, ty);
  } else {
    p.lockType[s] = -1;
    p.lockIndex[s] = -1;
  }
  p.heading[s] = static_cast<int16_t>(turnToward(aim, p.heading[s], kLaserTurn));
  keepLaserSoundLooping();
}

void addBodySegment(int s) {
  PlayerShotPool& p = gShots;
  const int base = kSideBase + kSideShift * shotSide(s);
  const bool laser = p.kind[s] == kShotLaser;
  const int32_t bodyKind = laser ? kShotLaserBody : kShotBeamBody;
  // Takes the first free slot in the side's range. When every slot is taken, this frame adds no
  // segment.
  for (int slot = base + (laser ? kLaserBodyFrom : kBeamBodyFrom); slot <= base + kSideSpan; ++slot) {
    if (!shotSlotFree(slot)) continue;
    // The head's slot s is passed along, and stepBeamBody reads it back from counter as the
    // parent. Copying the source keeps head and segment on the same gun.
    spawnShot(slot, bodyKind, p.variant[s], p.x[s], p.y[s], p.heading[s], static_cast<int16_t>(s), 0.0);
    p.source[slot] = p.source[s];
    return;
  }
}

}  // namespace

void stepBeamHead(int s) {
  PlayerShotPool& p = gShots;
  if (p.state[s] == kShotSpawned) setUpHead(s);
  if (p.state[s] == kShotEnding) {
    // An ending head no longer moves or adds segments, and its slot frees once vanishing reaches
    // kEndingFrames.
    p.vanishing[s] += 1;
    if (p.vanishing[s] >= kEndingFrames) freeShot(s);
    return;
  }

  // Alpha and damage are recomputed from the ship's charge every frame, so a draining charge dims
  // and weakens the beam until it ends. A dying ship ends it at once.
  const int32_t charge = chargeOf(s);
  p.blendAlpha[s] = static_cast<int16_t>(8 * std::abs(charge));
  p.damage[s] = beamDamage(s, charge);
  if (gShip.deathTimer > 0 || p.blendAlpha[s] < kFaintestAlpha) {
    p.state[s] = kShotEnding;
    return;
  }

  // The base is re-anchored to the gun each frame, so the beam rides with its pod. The tip is
  // reset to the base before steering.
  p.x[s] = shotSourceX(s) + p.offsetX[s];
  p.y[s] = shotSourceY(s) + p.offsetY[s];
  p.tipX[s] = p.x[s];
  p.tipY[s] = p.y[s];
  if (p.kind[s] == kShotLaser) steerLaser(s);

  p.length[s] += kBeamGrowth;
  const int16_t h = normaliseAngle(p.heading[s]);
  p.tipX[s] = p.x[s] + CosineTable[h] * p.length[s];
  p.tipY[s] = p.y[s] + SineTable[h] * p.length[s];
  // Past the screen edge the beam stops growing.
  if (isOutside(p.tipX[s], p.tipY[s], p.drawSize[s], p.drawSize[s])) p.length[s] -= kBeamGrowth;

  addBodySegment(s);
  // age cycles 0 to 3, one step every two frames; drawShot shows it as the muzzle-flash cell.
  if (p.frame[s] % 2 == 0) p.age[s] = static_cast<int16_t>((p.age[s] + 1) % 4);
}

void stepBeamBody(int s) {
  PlayerShotPool& p = gShots;
  if (p.state[s] == kShotSpawned) {
    p.state[s] = kShotActive;
    // On its first step the segment takes its head's slot from counter. It does no hit tests and
    // starts at length 0 from the head's base.
    p.parent[s] = p.counter[s];
    p.testCircles[s] = 0;
    p.blendMode[s] = 1;
    p.scale[s] = 100.0;
    p.drawSize[s] = kBeamReach;
    p.anim[s] = 0;
    p.length[s] = 0.0;
  }
  const int par = p.parent[s];
  const int32_t headKind = p.kind[s] == kShotBeamBody ? kShotBeam : kShotLaser;
  // Freed when the parent index is out of range or its slot is free. It is also freed when that
  // slot now holds another kind, which happens after the head's slot is reused.
  if (p.state[s] != kShotActive || par < 0 || par >= kShotSlots || p.state[par] == kShotFree ||
      p.kind[par] != headKind) {
    freeShot(s);
    return;
  }
  p.blendAlpha[s] = p.blendAlpha[par];
  p.length[s] += kBeamGrowth;
  // Segments run outward and free before reaching the tip. With a head length of 320, a segment
  // lives through length 288 and is freed when it reaches 320.
  if (p.length[s] > p.length[par] - kBeamGrowth) {
    freeShot(s);
    return;
  }
  p.heading[s] = p.heading[par];
  const int16_t h = normaliseAngle(p.heading[s]);
  p.x[s] = p.x[par] + CosineTable[h] * p.length[s];
  p.y[s] = p.y[par] + SineTable[h] * p.length[s];
  if (p.frame[s] % 4 == 0) p.anim[s] = (p.anim[s] + 1) % 4;
}

}  // namespace qx
