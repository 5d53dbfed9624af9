/*
 * Runs one frame of a stage-10 bullet of kinds 16 to 24, picking the handler by kind and, for
 * kinds 22 and 23, by the current difficulty. Each handler steps the record through its state:
 * spawned (set up once), active (move), ending (vanish), and finally free. Shared helpers do the
 * common work: start sets velocity, sound and hit radius, rejected drops a spawn outside its
 * margin, fly and vanish drive the sprite cells, and stepTail keeps a fading trail. The generic
 * fields a, b, c, accel, length, targetSpeed and tailLength mean something different in each kind,
 * as noted above each handler.
 */
#include "combat/bullet_kinds_stage10.hpp"

#include <cmath>

#include "combat/balance.hpp"
#include "combat/bullets.hpp"
#include "combat/player_ship.hpp"
#include "core/angles.hpp"
#include "core/game_state.hpp"
#include "media/audio.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {

// Sprite cells: flight cycles 4 to 7 (the end value is exclusive), vanishing runs 8 to 11 and then
// -1, and tail cells cycle 12 to 15.
constexpr int16_t kFlightFirst = 4, kFlightEnd = 8;
constexpr int16_t kVanishFirst = 8, kVanishLast = 11;
constexpr int16_t kTailFirst = 12, kTailEnd = 16;
constexpr int16_t kSettled = 99;  // age past the muzzle flash
// The level passed to setBulletVelocity and the rank scalers by every kind here except the
// burster, which passes kKeepSpeed.
constexpr uint16_t kScaled = 100;
constexpr uint16_t kKeepSpeed = 101;  // velocity from the given speed alone

// width is copied to tailWidth, maxLength caps tailShown, and fade is how much tailAlpha drops per
// frame once the head no longer feeds the tail.
struct Tail {
  int16_t width, maxLength, fade;
};

// Kind 16: the braking burster.
constexpr int kBursterSound = 20;
constexpr int16_t kBursterRadius = 3, kBursterMargin = 64;
// The burster flies 56 units at full speed, then loses speed/32 each frame, so it stops about 32
// frames after it starts braking.
constexpr double kBursterBrakeShare = 32.0, kBursterCoast = 56.0;
// Kind 17: its blast.
constexpr int32_t kBlastKind = 17;
constexpr int16_t kBlastSpawnMargin = 64;
constexpr double kBlastSpeed = 6.0;
constexpr int kBlastSound = 24;
// The blast swells from 50% to 150% at 4 points a frame (25 frames), and when ending it loses 2
// points a frame until it falls below kBlastGone.
constexpr double kBlastStartScale = 50.0, kBlastFullScale = 150.0, kBlastGrow = 4.0, kBlastShrink = 2.0;
// Radius is 19 at 100%, so 50% gives 9 (9.5 truncated) and 150% gives 28.
constexpr double kBlastGone = 2.0, kBlastRadiusPer100 = 19.0, kBlastRise = 100.0;
constexpr int32_t kBlastCells = 4;
// Kind 18: the pausing aimed bullet (kind 23 on HARD and INSANE too).
constexpr int kPauseSound = 20;
constexpr int16_t kPauseRadius = 3, kPauseMargin = 320;
constexpr Tail kPauseTail{8, 64, 16};
constexpr double kPauseBrakeShare = 16.0, kPauseBrakeShare23 = 48.0;
constexpr int32_t kPauseFrames = 96;
constexpr int16_t kPauseDrawSize23 = 32;
constexpr int16_t kRetractWidth = 8, kRetractStep = 16;
// Kind 19: the swinging bullet.
constexpr int kSwingSound = 20;
constexpr int16_t kSwingRadius = 5, kSwingMargin = 512, kSwingDrawSize = 32;
constexpr double kSwingMaxTurn = 16.0, kSwingTopSpeed = 6.4, kSwingShare = 16.0;
constexpr double kSwingCentre = 512.0;
// Kind 20: the growing ion.
constexpr int kIonSound = 21;
constexpr int32_t kIonLargest = 3, kIonColumns = 3;
// Kind 21.
constexpr int kLanceSound = 19;
constexpr int16_t kLanceRadius = 5, kLanceDrawSize = 32;
constexpr Tail kLanceTail{4, 48, 16};
// Kind 22.
constexpr int16_t kCurveRadius = 5, kCurveMargin = 160, kCurveDrawSize = 24;
constexpr int kCurveSound = 19, kHomerSound = 20;
// With difficulty 3 the formulas below give a factor of exactly 1.28 and a pull of exactly 0.08;
// lower values shrink both.
constexpr double kCurveBoost = 1.28, kCurvePull = 0.08;
constexpr int16_t kHomerMargin = 320, kHomerDrawSize = 24;
constexpr double kHomerBrakeShare = 48.0, kHomerTurnGain = 0.08, kHomerTurnTop = 1.6;
// Kind 23 on EASY.
constexpr int16_t kNeedleRadius = 3;
constexpr int kNeedleSound = 19;
constexpr Tail kNeedleTail{4, 48, 16};
// Kind 24: the large orb.
constexpr int16_t kOrbRadius = 26, kOrbMargin = 96, kOrbDrawSize = 64;
constexpr int kOrbSound = 20;
constexpr int32_t kOrbCells = 4;
constexpr Tail kOrbTail{128, 512, 16};

void freeSlot(BulletRecord& b) { b.state = kBulletFree; }

void setRadius(BulletRecord& b, int16_t r) {
  b.radius[0] = r;
  b.forward[0] = 0;
  b.side[0] = 0;
}

// A negative margin turns the test off; otherwise a spawn already outside its margin is freed
// before anything else runs, so no sound plays for it.
bool rejected(BulletRecord& b) {
  if (b.margin >= 0 && isOutside(b.x, b.y, b.margin, b.margin)) {
    freeSlot(b);
    return true;
  }
  return false;
}

// With rotated false, drawHeading is reset to 0 so the sprite is drawn unturned whatever the
// heading.
void start(BulletRecord& b, uint16_t level, int sound, int16_t radius, bool rotated) {
  b.state = kBulletActive;
  setBulletVelocity(b, level);
  requestSound(sound);
  setRadius(b, radius);
  if (!rotated) b.drawHeading = 0;
}

void velocityFromHeading(BulletRecord& b) {
  const int16_t h = normaliseAngle(b.heading);
  b.vx = CosineTable[h] * b.speed;
  b.vy = SineTable[h] * b.speed;
}

// Advances the flight cell every second frame and wraps 7 back to 4.
void animate(BulletRecord& b) {
  if (b.frame % 2 == 0) {
    b.anim += 1;
    if (b.anim >= kFlightEnd) b.anim = kFlightFirst;
  }
}

void fly(BulletRecord& b) {
  b.x += b.vx;
  b.y += b.vy;
  animate(b);
}

// vanish frees the slot only once the head has finished and this holds, so a fading tail keeps the
// record alive.
bool tailGone(const BulletRecord& b) { return b.tailAnim < 1 || b.tailAlpha < 1; }

// The head jumps to cell 8, steps every third frame and becomes -1 after cell 11, which takes
// about 12 frames; a head already at -1 just waits for the tail.
void vanish(BulletRecord& b) {
  if (b.anim >= 0) {
    if (b.anim < kVanishFirst) b.anim = kVanishFirst;
    if (b.frame % 3 == 0) b.anim += 1;
    if (b.anim > kVanishLast) b.anim = -1;
  }
  if (b.anim < 0 && tailGone(b)) freeSlot(b);
}

void cycleTailCell(BulletRecord& b) {
  if (b.tailAnim < kTailFirst) b.tailAnim = kTailFirst;
  if (b.frame % 3 == 0) {
    b.tailAnim += 1;
    if (b.tailAnim >= kTailEnd) b.tailAnim = kTailFirst;
  }
}

// The tail stretches behind the head; once the head has left (or the
// bullet ends) it stays where it was and fades.
void stepTail(BulletRecord& b, const Tail& t) {
  b.tailWidth = t.width;
  cycleTailCell(b);
  // A negative margin counts as always on screen.
  const bool headShown = b.margin < 0 || !isOutside(b.x, b.y, b.margin, b.margin);
  if (headShown && b.state < kBulletEnding) {
    b.tailLength += b.speed;
    b.tailX = b.x;
    b.tailY = b.y;
  } else {
    // fresh pins the tail at the place where it first stopped following the head; after that it
    // stays put while it fades.
    if (b.fresh == 1) {
      b.tailX = b.x;
      b.tailY = b.y;
      b.fresh = 0;
    }
    b.tailAlpha = static_cast<int16_t>(approachInt(b.tailAlpha, t.fade, 0));
    // While ending, the length shrinks by the absolute speed each frame toward 0.
    if (b.state == kBulletEnding) b.tailLength = approachF(b.tailLength, std::fabs(b.speed), 0.0);
  }
  // Clamped to the tail's maximum: a length of 70 under kPauseTail shows as 64.
  const int32_t shown = static_cast<int32_t>(b.tailLength);
  b.tailShown = static_cast<int16_t>(shown > t.maxLength ? t.maxLength : shown);
}

// A waiting bullet draws its tail in toward itself.
void retractTail(BulletRecord& b) {
  b.tailWidth = kRetractWidth;
  cycleTailCell(b);
  // tailShown shrinks 16 per frame, so a 64-long tail is gone in 4 frames.
  b.tailShown = static_cast<int16_t>(approachInt(b.tailShown, kRetractStep, 0));
  b.tailX = b.x;
  b.tailY = b.y;
}

int16_t aimAtShip(const BulletRecord& b) { return directionTo(b.x, b.y, shipCentreX(), shipCentreY()); }

// Moves or vanishes first, then updates the tail only if the record is still at least active, so a
// slot freed by vanish gets no tail step.
bool plainStep(BulletRecord& b, const Tail* tail) {
  if (b.state == kBulletActive) {
    fly(b);
  } else if (b.state == kBulletEnding) {
    vanish(b);
  }
  if (tail && b.state >= kBulletActive) stepTail(b, *tail);
  return true;
}

// --- kind 16: the braking burster, and kind 17: its blast -----------------------

// Per-kind fields: accel the brake, length the distance flown, c 1 once
// the blast is out.
void releaseBlast(BulletRecord& b) {
  // c makes the blast go out only once, whether the burster stopped on its own or the pool ended
  // it.
  if (b.c != 0) return;
  b.c = 1;
  spawnBullet(kBlastKind, kBlastSpawnMargin, b.x, b.y, kBlastSpeed, b.heading);
}

void runBurster(BulletRecord& b) {
  if (b.state == kBulletSpawned) {
    if (rejected(b)) return;
    start(b, kKeepSpeed, kBursterSound, kBursterRadius, true);
    b.margin = kBursterMargin;
    b.accel = b.speed / kBursterBrakeShare;
    b.length = 0.0;
    b.c = 0;
    return;
  }
  if (b.state == kBulletActive) {
    b.length += b.speed;
    if (b.length >= kBursterCoast) {
      b.speed = approachF(b.speed, b.accel, 0.0);
      velocityFromHeading(b);
    }
    fly(b);
    // Ending depends on approachF landing exactly on 0.0; the blast goes out at the position after
    // this frame's move.
    if (b.speed == 0.0) {
      b.state = kBulletEnding;
      releaseBlast(b);
    }
    return;
  }
  if (b.state == kBulletEnding) {
    // Ended by the bomb or the ship: the blast still comes, where it ended.
    releaseBlast(b);
    vanish(b);
  }
}

void showBlast(BulletRecord& b) { setRadius(b, static_cast<int16_t>(b.scale * kBlastRadiusPer100 / 100.0)); }

void runBlast(BulletRecord& b) {
  if (b.state == kBulletSpawned) {
    // Radius 0 here is replaced at once by showBlast from the starting scale.
    start(b, kScaled, kBlastSound, 0, false);
    b.age = kSettled;
    // The speed from setBulletVelocity becomes the goal; speed restarts at 0 and rises by a
    // hundredth of the goal each frame, about 100 frames to full.
    b.targetSpeed = b.speed;
    b.speed = 0.0;
    b.anim = 0;
    b.scale = kBlastStartScale;
    velocityFromHeading(b);
    showBlast(b);
    return;
  }
  // The fire cycles its 4 cells every third frame while active and while ending.
  if (b.frame % 3 == 0 && b.anim >= 0) b.anim = (b.anim + 1) % kBlastCells;
  if (b.state == kBulletActive) {
    b.speed = approachF(b.speed, b.targetSpeed / kBlastRise, b.targetSpeed);
    velocityFromHeading(b);
    b.x += b.vx;
    b.y += b.vy;
    b.scale = approachF(b.scale, kBlastGrow, kBlastFullScale);
    showBlast(b);
  } else if (b.state == kBulletEnding) {
    b.scale -= kBlastShrink;
    if (b.scale < kBlastGone) freeSlot(b);
  }
}

// --- kind 18 (and 23 on HARD and INSANE): stops, waits, re-aims -------------------

// Per-kind fields: a the phase, b the frames waited, accel the brake,
// targetSpeed the scaled speed it leaves at.
enum PausePhase : int32_t { kBraking = 0, kWaiting = 1, kLeaving = 2 };

// drifts makes the waiting bullet move with the scroll (kind 18 only); a drawSize of 0 keeps the
// record's own.
void runPausing(BulletRecord& b, double brakeShare, bool drifts, int16_t drawSize) {
  if (b.state == kBulletSpawned) {
    if (rejected(b)) return;
    start(b, kScaled, kPauseSound, kPauseRadius, true);
    b.margin = kPauseMargin;
    if (drawSize > 0) b.drawSize = drawSize;
    b.targetSpeed = b.speed;
    // The brake per frame is speed/brakeShare, so kind 18 stops in about 16 frames and kind 23 in
    // about 48.
    b.accel = b.targetSpeed / brakeShare;
    b.a = kBraking;
    b.b = 0;
    b.anim = kFlightFirst;
    return;
  }
  if (b.state == kBulletEnding) {
    vanish(b);
    if (b.state >= kBulletActive) stepTail(b, kPauseTail);
    return;
  }
  if (b.state != kBulletActive) return;
  if (b.a == kBraking) {
    b.speed = approachF(b.speed, b.accel, 0.0);
    velocityFromHeading(b);
    b.x += b.vx;
    b.y += b.vy;
    b.anim = kFlightFirst;
    // The phase switches after this frame's move, so the wait starts on the next frame.
    if (b.speed == 0.0) b.a = kWaiting;
    stepTail(b, kPauseTail);
    return;
  }
  if (b.a == kWaiting) {
    b.b += 1;
    // Waits 96 frames; on the 97th it re-aims at the ship and leaves in the same frame.
    if (b.b <= kPauseFrames) {
      b.vx = 0.0;
      b.vy = 0.0;
      if (drifts) b.x += gScroll.speed;
      b.drawHeading = 0;
      // While waiting the head cycles cells 5 to 7 every third frame, starting from 5.
      if (b.frame % 3 == 0) b.anim = b.anim >= 7 || b.anim < 5 ? 5 : b.anim + 1;
      retractTail(b);
      return;
    }
    b.heading = aimAtShip(b);
    b.drawHeading = b.heading;
    b.speed = b.targetSpeed;
    // Resetting the length makes the new tail grow from zero along the new heading.
    b.tailLength = 0.0;
    b.a = kLeaving;
  }
  velocityFromHeading(b);
  b.x += b.vx;
  b.y += b.vy;
  b.anim = kFlightFirst;
  // Once the bullet is within drawSize of the screen, its margin narrows to drawSize.
  if (!isOutside(b.x, b.y, b.drawSize, b.drawSize)) b.margin = b.drawSize;
  stepTail(b, kPauseTail);
}

// --- kind 19: swings out to straight back, then toward the ship ------------------

// Per-kind fields: length the heading as a double, accel the turn rate,
// targetSpeed the largest turn, tailLength the stored target, a the phase.
void runSwinging(BulletRecord& b) {
  if (b.state == kBulletSpawned) {
    start(b, kScaled, kSwingSound, kSwingRadius, false);
    b.margin = kSwingMargin;
    b.drawSize = kSwingDrawSize;
    // length keeps the heading as a double so fractional turns build up across frames.
    b.length = b.heading;
    b.accel = 0.0;
    // The largest turn rate is scaled by the rank stored at spawn.
    b.targetSpeed = scaledRate(kSwingMaxTurn, kScaled, static_cast<int16_t>(b.rankAtSpawn));
    // The arc it may turn through is on the side it was fired to.
    b.b = b.heading < 512 ? 1 : 0;
    b.a = 0;
    return;
  }
  if (b.state == kBulletEnding) {
    vanish(b);
    return;
  }
  if (b.state != kBulletActive) return;
  // A bullet fired with heading below 512 may aim only within 512..768, any other within 256..512.
  const int16_t arcStart = b.b == 1 ? 512 : 256;
  const int16_t arcEnd = b.b == 1 ? 768 : 512;
  const double target = clampToArc(arcStart, arcEnd, aimAtShip(b), 0);
  const double most = b.targetSpeed;
  // Phase 0 turns toward 512 with a rate that grows by a sixteenth of the largest each frame; on
  // reaching it, the clamped aim of that frame is stored and phase 1 turns to it; phase 2 only
  // speeds up.
  if (b.a == 0) {
    b.length = turnToward(kSwingCentre, b.length, b.accel);
    b.accel = approachF(b.accel, most / kSwingShare, most);
    if (b.length == kSwingCentre) {
      b.a = 1;
      b.tailLength = target;
    }
  } else if (b.a == 1) {
    b.accel = approachF(b.accel, most / kSwingShare, most);
    b.length = turnToward(b.tailLength, b.length, b.accel);
    if (b.length == b.tailLength) {
      b.a = 2;
      b.accel = 0.0;
    }
  } else {
    // The top speed is scaled by the spawn rank and reached in about 16 frames.
    const double top = bulletSpeedScale(kSwingTopSpeed, kScaled, static_cast<int16_t>(b.rankAtSpawn));
    b.speed = approachF(b.speed, top / kSwingShare, top);
  }
  b.heading = angleIndexOf(b.length);
  velocityFromHeading(b);
  fly(b);
}

// --- kind 20: the ion that grows and shrinks away ---------------------------------

void showIon(BulletRecord& b) {
  // Size step a of 0..3 gives radii 2, 5, 8 and 11; the cell is row a, column b.
  setRadius(b, static_cast<int16_t>(3 * b.a + 2));
  b.anim = 3 * b.a + b.b;
}

void runIon(BulletRecord& b) {
  if (b.state == kBulletSpawned) {
    start(b, kScaled, kIonSound, 2, false);
    b.age = kSettled;
    b.a = 0;
    b.b = 0;
    showIon(b);
    return;
  }
  if (b.state == kBulletActive) {
    b.x += b.vx;
    b.y += b.vy;
    // Grows one step every third frame until it reaches kIonLargest.
    if (b.frame % 3 == 0 && b.a < kIonLargest) b.a += 1;
    if (b.frame % 2 == 0) b.b = (b.b + 1) % kIonColumns;
    showIon(b);
  } else if (b.state == kBulletEnding) {
    // Shrinks one step every third frame; from size 3 it takes four shrinks before a goes negative
    // and the slot is freed.
    if (b.frame % 3 == 0) b.a -= 1;
    if (b.a < 0) {
      freeSlot(b);
      return;
    }
    showIon(b);
  }
}

// --- kind 21 ------------------------------------------------------------------------

void runLance(BulletRecord& b) {
  if (b.state == kBulletSpawned) {
    start(b, kScaled, kLanceSound, kLanceRadius, true);
    b.drawSize = kLanceDrawSize;
    return;
  }
  plainStep(b, &kLanceTail);
}

// --- kind 22: falls away on EASY and INSANE, homes on NORMAL and HARD -------------

double curveFactor() { return kCurveBoost * (gGame.difficulty + 6) / 9.0; }
double curvePull() { return (gGame.difficulty + 3) * kCurvePull / 6.0; }

void runFalling(BulletRecord& b) {
  if (b.state == kBulletSpawned) {
    start(b, kScaled, kCurveSound, kCurveRadius, true);
    b.margin = kCurveMargin;
    b.drawSize = kCurveDrawSize;
    b.vx *= curveFactor();
    b.vy *= curveFactor();
    return;
  }
  // The pull is taken off vx each active frame before the move, so the bullet bends further toward
  // negative x over time.
  if (b.state == kBulletActive) b.vx -= curvePull();
  plainStep(b, nullptr);
}

// Per-kind fields: a the phase, accel the brake, targetSpeed the scaled
// speed, length the heading as a double, c unused, tailLength the turn rate.
void runHoming(BulletRecord& b) {
  // Phase 0 brakes to a stop; phase 1 turns toward the ship with a growing rate while speeding
  // back up to the scaled speed.
  if (b.state == kBulletSpawned) {
    if (rejected(b)) return;
    start(b, kScaled, kHomerSound, kCurveRadius, false);
    b.margin = kHomerMargin;
    b.drawSize = kHomerDrawSize;
    b.targetSpeed = b.speed;
    b.accel = b.targetSpeed / kHomerBrakeShare;
    b.length = b.heading;
    b.tailLength = 0.0;
    b.a = 0;
    return;
  }
  if (b.state == kBulletEnding) {
    vanish(b);
    return;
  }
  if (b.state != kBulletActive) return;
  if (b.a == 0) {
    b.speed = approachF(b.speed, b.accel, 0.0);
    if (b.speed == 0.0) {
      b.a = 1;
      b.tailLength = 0.0;
    }
  } else {
    b.length = turnToward(aimAtShip(b), b.length, b.tailLength);
    // The turn rate starts at 0 and gains 0.08 per frame until it reaches kHomerTurnTop, about 20
    // frames.
    if (b.tailLength < kHomerTurnTop) b.tailLength += kHomerTurnGain;
    b.speed = approachF(b.speed, b.accel, b.targetSpeed);
    if (!isOutside(b.x, b.y, b.drawSize, b.drawSize)) b.margin = b.drawSize;
  }
  b.heading = angleIndexOf(b.length);
  velocityFromHeading(b);
  fly(b);
}

// --- kind 23 on EASY: a thin straight needle --------------------------------------

void runNeedle(BulletRecord& b) {
  if (b.state == kBulletSpawned) {
    start(b, kScaled, kNeedleSound, kNeedleRadius, true);
    return;
  }
  plainStep(b, &kNeedleTail);
}

// --- kind 24: the large orb ---------------------------------------------------------

void runOrb(BulletRecord& b) {
  if (b.state == kBulletSpawned) {
    start(b, kScaled, kOrbSound, kOrbRadius, true);
    b.blendMode = 1;
    b.margin = kOrbMargin;
    b.drawSize = kOrbDrawSize;
    b.age = kSettled;
    b.anim = 0;
    return;
  }
  if (b.state == kBulletActive) {
    b.x += b.vx;
    b.y += b.vy;
    if (b.frame % 2 == 0) b.anim = (b.anim + 1) % kOrbCells;
  } else if (b.state == kBulletEnding) {
    vanish(b);
  }
  // The tail is stepped after vanish only while the record is still at least active.
  if (b.state >= kBulletActive) stepTail(b, kOrbTail);
}

}  // namespace

// Difficulty is read on every frame, so kinds 22 and 23 follow whatever gGame holds at that
// moment.
void runStage10BulletKind(BulletRecord& b) {
  const int32_t d = gGame.difficulty;
  switch (b.kind) {
    case 16: runBurster(b); return;
    case 17: runBlast(b); return;
    case 18: runPausing(b, kPauseBrakeShare, true, 0); return;
    case 19: runSwinging(b); return;
    case 20: runIon(b); return;
    case 21: runLance(b); return;
    case 22:
      if (d == kEasy || d == kInsane)
        runFalling(b);
      else
        runHoming(b);
      return;
    case 23:
      if (d == kEasy)
        runNeedle(b);
      else if (d == kHard || d == kInsane)
        runPausing(b, kPauseBrakeShare23, false, kPauseDrawSize23);
      else
        freeSlot(b);  // NORMAL has no such round: nothing may sit in the pool
      return;
    case 24: runOrb(b); return;
    // Kinds outside 16..24 are left untouched.
    default: return;
  }
}

}  // namespace qx
