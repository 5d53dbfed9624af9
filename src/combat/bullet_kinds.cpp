/*
 * Steps each enemy bullet according to its kind. Kinds below 16 go through a traits table into
 * runShared (straight, accelerating, rail or retargeting motion), except the beam and its
 * segments, which have their own steppers. Kinds from kFirstStageBullet up go to a handler chosen
 * by gGame.stage. Every handler follows the record's state: a spawned bullet is set up once, an
 * active one moves, and an ending one animates away and frees its slot. Some kinds reuse record
 * fields for their own purposes, and beams reach their parent part and segments reach their head
 * through stored pointers.
 */
#include "combat/bullet_kinds.hpp"

#include <cmath>
#include <cstdlib>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/bullet_kinds_stage10.hpp"
#include "combat/bullets.hpp"
#include "combat/bullet_kinds_stage09.hpp"
#include "combat/collision.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "combat/ship.hpp"
#include "combat/shots.hpp"
#include "enemies/enemy_parts.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "stages/stage_shared.hpp"
#include "world/render.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {

// --- the shared kinds as data -----------------------------------------------

enum Motion : uint8_t { kNone, kStraight, kAccelerate, kRail, kRetarget };

// The width draws the tail, maxLength caps its shown length, and fade is the alpha step taken each
// frame once the tail is left behind.
struct Tail {
  int16_t width, maxLength, fade;
};

// The level is passed to setBulletVelocity, radius is the first collision circle, and rotated
// false zeroes drawHeading at start.
struct KindTraits {
  Motion motion;
  uint16_t level;
  int sound;
  int16_t radius;
  bool rotated;
  Tail tail;  // width 0: no tail
};

constexpr Tail kNoTail{0, 0, 0};

// The index is the kind number. Entries 8, 9 and 14 are never read because runBulletKind handles
// those kinds first, while kind 15 does run through runShared with its entry.
constexpr KindTraits kKinds[16] = {
    {kAccelerate, 100, 20, 3, false, kNoTail},      // 0
    {kStraight, 0, 20, 3, true, {8, 220, 16}},      // 1
    {kStraight, 0, 19, 5, true, {12, 270, 16}},     // 2
    {kStraight, 0, 18, 8, true, {16, 320, 16}},     // 3
    {kStraight, 100, 20, 3, false, kNoTail},        // 4
    {kStraight, 100, 19, 5, false, kNoTail},        // 5
    {kStraight, 100, 18, 8, false, kNoTail},        // 6
    {kRail, 0, 23, 5, true, {24, 960, 8}},          // 7
    {kNone, 0, 0, -1, true, kNoTail},               // 8: beam segment
    {kNone, 0, 0, -1, true, kNoTail},               // 9: beam
    {kStraight, 100, 22, 3, true, {16, 80, 16}},    // 10
    {kRetarget, 100, 20, 3, false, kNoTail},        // 11
    {kStraight, 100, 20, 3, false, kNoTail},        // 12
    {kStraight, 100, 20, 3, true, kNoTail},         // 13
    {kNone, 0, 0, -1, true, kNoTail},               // 14: never spawned
    {kNone, 0, 0, -1, true, kNoTail},               // 15: debris
};

// Stage 1's own bullet.
constexpr KindTraits kStage1Kind16{kStraight, 100, 18, 8, true, kNoTail};
// Stage 5's own bullet: a heavy rail round trailing a long tail.
constexpr KindTraits kStage5Kind16{kStraight, 0, 18, 12, true, {24, 320, 16}};
// These values replace what runShared set on the bullet's first step.
constexpr int16_t kStage5Margin = 80, kStage5DrawSize = 64;
// Stage 6's own bullet: the fast fighters' needle, a small straight round.
constexpr KindTraits kStage6Kind16{kStraight, 100, 20, 3, false, kNoTail};
constexpr int16_t kStage6Margin = 128, kStage6DrawSize = 16;

// Flight cycles cells 4..7, vanishing uses cells 8..11, and the tail cycles cells 12..15.
constexpr int16_t kFlightFirst = 4, kFlightEnd = 8;
constexpr int16_t kVanishFirst = 8, kVanishLast = 11;
constexpr int16_t kTailFirst = 12, kTailEnd = 16;

// Rail.
constexpr int16_t kRailMargin = 64, kRailDrawSize = 48;
constexpr int16_t kRailTailRow = 6;
constexpr int16_t kRailFlashDrawSize = 512;
constexpr int32_t kRailFlashCell = 13;
constexpr int16_t kSettled = 99;
// Kind 11.
constexpr int16_t kRetargetMargin = 320;
// The brake step is one sixteenth of the launch speed.
constexpr double kRetargetBrakeShare = 16.0;
constexpr int16_t kTwinCircleOffset = 8;  // kind 10

// Beam.
constexpr double kBeamGrowth = 32.0;
constexpr double kBeamBombStep = 16.0;
constexpr int16_t kBeamDrawSize = 64;
constexpr int16_t kWarningWidth = 32;
constexpr int16_t kBeamFaintest = 16;
constexpr int16_t kBeamAlphaPerCharge = 8;
constexpr int32_t kSegmentCellSpan = 4;
constexpr int32_t kSegmentCellPeriod = 4;

void freeSlot(BulletRecord& b) { b.state = kBulletFree; }

// --- common kind frame --------------------------------------------------------

void setCircle(BulletRecord& b, int i, int16_t radius, int16_t forward) {
  b.radius[i] = radius;
  b.forward[i] = forward;
  b.side[i] = 0;
}

// The sound and the first circle come from the traits. Velocity is computed once from heading and
// speed.
void startCommon(BulletRecord& b, const KindTraits& k) {
  b.state = kBulletActive;
  setBulletVelocity(b, k.level);
  requestSound(k.sound);
  setCircle(b, 0, k.radius, 0);
  if (!k.rotated) b.drawHeading = 0;
}

// Every second frame the cell advances, and reaching 8 wraps it back to 4.
void fly(BulletRecord& b) {
  b.x += b.vx;
  b.y += b.vy;
  if (b.frame % 2 == 0) {
    b.anim += 1;
    if (b.anim >= kFlightEnd) b.anim = kFlightFirst;
  }
}

// A bullet whose tail was never stepped has tailAnim 0, so it counts as gone.
bool tailGone(const BulletRecord& b) { return b.tailAnim < 1 || b.tailAlpha < 1; }

// The cell jumps to 8 and advances every third frame, and after 11 it becomes -1. The slot is
// freed only once the tail has also faded.
void vanish(BulletRecord& b) {
  if (b.anim >= 0) {
    if (b.anim < kVanishFirst) b.anim = kVanishFirst;
    if (b.frame % 3 == 0) b.anim += 1;
    if (b.anim > kVanishLast) b.anim = -1;
  }
  if (b.anim < 0 && tailGone(b)) freeSlot(b);
}

// The tail stretches behind the head; once the head has left (or the
// bullet ends), the tail stays where it was and fades.
void stepTail(BulletRecord& b, const Tail& t) {
  // While the head is on screen and not ending, the tail grows by the speed each frame and its
  // anchor follows the head. After that, the anchor snaps once to the head through the fresh flag
  // and the alpha fades by t.fade. The shown length is capped at maxLength: a rail's 960.
  b.tailWidth = t.width;
  if (b.tailAnim < kTailFirst) b.tailAnim = kTailFirst;
  if (b.frame % 3 == 0) {
    b.tailAnim += 1;
    if (b.tailAnim >= kTailEnd) b.tailAnim = kTailFirst;
  }
  const bool headShown = b.margin < 0 || !isOutside(b.x, b.y, b.margin, b.margin);
  if (headShown && b.state < kBulletEnding) {
    b.tailLength += b.speed;
    b.tailX = b.x;
    b.tailY = b.y;
  } else {
    // An ending bullet's tail fades where it is, on screen or off; kept
    // whole on screen it would hold its slot for the rest of the stage.
    if (b.fresh == 1) {
      b.tailX = b.x;
      b.tailY = b.y;
      b.fresh = 0;
    }
    b.tailAlpha = static_cast<int16_t>(approachInt(b.tailAlpha, t.fade, 0));
    if (b.state == kBulletEnding) b.tailLength = approachF(b.tailLength, std::fabs(b.speed), 0.0);
  }
  const int32_t shown = static_cast<int32_t>(b.tailLength);
  b.tailShown = static_cast<int16_t>(shown > t.maxLength ? t.maxLength : shown);
}

void velocityFromHeading(BulletRecord& b) {
  const int16_t h = normaliseAngle(b.heading);
  b.vx = CosineTable[h] * b.speed;
  b.vy = SineTable[h] * b.speed;
}

// --- rail and its muzzle flash ----------------------------------------------

void stepRailFlash(BulletRecord& b) {
  if (b.state == kBulletSpawned) {
    b.state = kBulletActive;
    b.hitsShip = 0;
    b.radius[0] = -1;
    b.margin = -1;
    b.drawSize = kRailFlashDrawSize;
    b.age = kSettled;
  }
  EnemyPartRecord* part = liveParent(b);
  if (part == nullptr) {
    freeSlot(b);
    return;
  }
  b.x = part->x;
  b.y = part->y;
  b.drawHeading = angleIndexOf(part->angle);
  b.anim = kRailFlashCell + part->aux32[1];
}

// --- kind 11: brakes, re-aims at the ship, speeds up again -------------------

bool startRetarget(BulletRecord& b, const KindTraits& k) {
  if (b.margin >= 0 && isOutside(b.x, b.y, b.margin, b.margin)) {
    freeSlot(b);
    return false;
  }
  startCommon(b, k);
  b.margin = kRetargetMargin;
  b.targetSpeed = b.speed;
  b.accel = b.targetSpeed / kRetargetBrakeShare;
  b.a = 0;
  return true;
}

// In phase a 0 the bullet brakes to a standstill, then aims at the ship's centre. In phase 1 it
// speeds back up to its launch speed. Once it is inside the screen by drawSize, the margin shrinks
// to that, so it is removed when it leaves again.
void retarget(BulletRecord& b) {
  if (b.a == 0) {
    b.speed = approachF(b.speed, b.accel, 0.0);
    if (b.speed == 0.0) {
      b.heading = directionTo(b.x, b.y, shipCentreX(), shipCentreY());
      b.a = 1;
    }
  } else {
    b.speed = approachF(b.speed, b.accel, b.targetSpeed);
    if (!isOutside(b.x, b.y, b.drawSize, b.drawSize)) b.margin = b.drawSize;
  }
  velocityFromHeading(b);
}

// The rail flash check comes before the state machine, so flashes never take the spawn path. The
// tail step runs after the state work, so an ending bullet's tail still fades.
void runShared(BulletRecord& b, const KindTraits& k) {
  if (k.motion == kRail && b.a >= 1) {
    stepRailFlash(b);
    return;
  }
  if (b.state == kBulletSpawned) {
    if (k.motion == kRetarget) {
      if (!startRetarget(b, k)) return;
    } else {
      startCommon(b, k);
    }
    if (k.motion == kAccelerate) {
      b.targetSpeed = b.speed;
      b.speed = 0.0;
    } else if (k.motion == kRail) {
      b.margin = kRailMargin;
      b.drawSize = kRailDrawSize;
      b.tailAdditive = 1;
      b.tailRow = kRailTailRow;
    } else if (b.kind == 10) {
      setCircle(b, 0, k.radius, -kTwinCircleOffset);
      setCircle(b, 1, k.radius, kTwinCircleOffset);
    }
  } else if (b.state == kBulletActive) {
    if (k.motion == kAccelerate) {
      // The bullet is driven from rest back toward its spawn speed in steps of one hundredth of
      // it, and its velocity is refreshed as the speed changes.
      b.speed = approachF(b.speed, b.targetSpeed / 100.0, b.targetSpeed);
      velocityFromHeading(b);
    } else if (k.motion == kRetarget) {
      retarget(b);
    }
    fly(b);
  } else if (b.state == kBulletEnding) {
    vanish(b);
  }
  if (k.tail.width > 0 && b.state >= kBulletActive) stepTail(b, k.tail);
}

// --- the enemy beam and its body segments -------------------------------------

void startBeam(BulletRecord& b) {
  b.state = kBulletActive;
  b.attached = 1;
  b.hitsShip = 1;
  b.margin = -1;
  b.drawSize = kBeamDrawSize;
  b.blendMode = 1;
  b.beamImage = 1;
  b.length = 0.0;
  b.age = 0;
  b.b = 0;
  b.c = 0;
  int16_t width = static_cast<int16_t>(b.a);
  if (b.a == 0) {
    width = kWarningWidth;
    b.anim = -1;
    b.age = kSettled;
  } else {
    b.anim = kFlightFirst;
    b.a = 1;
  }
  b.beamWidth = width;
  setCircle(b, 0, static_cast<int16_t>(width / 5), 0);
}

// Past the edge it points toward, the beam stops growing.
bool pastItsEdge(const BulletRecord& b) {
  // The tip is turned into screen coordinates, with the view taken as 640 by 480. The test counts
  // only the edge the heading leads toward: for example, headings 256..768 run toward negative x,
  // so only sx below 0 stops them.
  if (!isOutside(b.tipX, b.tipY, b.drawSize, b.drawSize)) return false;
  const int32_t sx = truncInt(b.tipX + 320.0 + gGame.shakeX);
  const int32_t sy = truncInt(b.tipY + 560.0 + gGame.viewY + gGame.shakeY);
  const int32_t h = normaliseAngle(b.drawHeading);
  return (sy < 0 && (h >= 512 || h == 0)) || (sy > 480 && h <= 512) ||
         (sx < 0 && h >= 256 && h <= 768) || (sx > 640 && (h >= 768 || h <= 256));
}

void placeTip(BulletRecord& b) {
  const int16_t h = normaliseAngle(b.drawHeading);
  b.tipX = b.x + CosineTable[h] * b.length;
  b.tipY = b.y + SineTable[h] * b.length;
}

// The bomb eats into the beam from the tip back.
void shortenByBomb(BulletRecord& b) {
  // The loop works on copies of the tip because segmentHitsCircle writes into them. The beam loses
  // 16 at a time until its segment no longer meets the blast circle or its length reaches 0.
  const PlayerShotPool& p = gShots;
  if (p.state[kBombSlot] != kShotActive || p.testCircles[kBombSlot] != 1) return;
  const double r = p.circleRadius[kBombSlot][0];
  while (b.length > 0.0) {
    double ax = b.tipX, ay = b.tipY;
    if (!segmentHitsCircle(&ax, &ay, b.x, b.y, p.x[kBombSlot], p.y[kBombSlot], r)) break;
    b.length -= kBeamBombStep;
    placeTip(b);
  }
}

// The contact point written into ax and ay becomes the new tip, so the beam stops at the ship.
// Only a firing beam, with hitsShip 1, kills.
void hitShipWithBeam(BulletRecord& b) {
  if (gShip.alive != 1) return;
  double ax = b.tipX, ay = b.tipY;
  const double reach = static_cast<double>(b.radius[0]) + gShip.hitRadius;
  if (!segmentHitsCircle(&ax, &ay, b.x, b.y, shipCentreX(), shipCentreY(), reach)) return;
  const double dx = ax - b.x, dy = ay - b.y;
  b.length = std::sqrt(dx * dx + dy * dy);
  b.tipX = ax;
  b.tipY = ay;
  if (b.hitsShip == 1) killShip();
}

// One segment is spawned per frame at the beam origin and finds its head through follow. Its anim
// carries the head's first cell.
void addSegment(BulletRecord& b) {
  BulletRecord* seg = spawnBullet(kBulletBeamSegment, -1, b.x, b.y, 0.0, b.drawHeading);
  if (seg == nullptr) return;
  seg->follow = &b;
  seg->anim = b.c;
}

// Position and heading are taken from the parent part every frame. The alpha is 8 times the part's
// burst, so a burst of 2 or less ends the beam. The growth of 32 is undone when the tip has passed
// its edge.
void stepBeam(BulletRecord& b) {
  if (b.state == kBulletSpawned) {
    startBeam(b);
    return;
  }
  if (b.state != kBulletActive) {
    if (b.state == kBulletEnding) freeSlot(b);
    return;
  }
  EnemyPartRecord* part = liveParent(b);
  if (part == nullptr) {
    freeSlot(b);
    return;
  }
  b.blendAlpha = static_cast<int16_t>(kBeamAlphaPerCharge * std::abs(static_cast<int32_t>(part->burst)));
  if (b.blendAlpha <= kBeamFaintest) {
    freeSlot(b);
    return;
  }
  const int16_t h = normaliseAngle(static_cast<int16_t>(truncInt(part->baseAngle)));
  b.drawHeading = b.originHeading = h;
  b.x = b.originX = polarX(part->x, b.muzzleForward, b.muzzleSide, h);
  b.y = b.originY = polarY(part->y, b.muzzleForward, b.muzzleSide, h);
  b.length += kBeamGrowth;
  placeTip(b);
  if (pastItsEdge(b)) b.length -= kBeamGrowth;
  if (b.a == 0) {
    // A warning line hits nothing and goes once the gun fires for real.
    if (part->aux32[3] != 0) freeSlot(b);
    return;
  }
  b.beamImage = static_cast<int16_t>(b.b);
  addSegment(b);
  shortenByBomb(b);
  hitShipWithBeam(b);
  // Every second frame the age cycles 0..3.
  if (b.frame % 2 == 0) b.age = static_cast<int16_t>((b.age + 1) % 4);
}

// Segments are drawn at the head's width; the ratio is kept whole, not
// rounded to a whole percent.
double segmentScale(const BulletRecord& head) { return head.beamWidth * 99.0 / 48.0; }

// A segment moves out by 32 per frame from the head's origin, keeping pace with the head's growth.
// It is freed once it comes within 32 of the head's length, which can shrink when the bomb or the
// ship cuts the beam, or once the head stops being active.
void followHead(BulletRecord& b) {
  const BulletRecord* head = b.follow;
  b.length += kBeamGrowth;
  if (head == nullptr || head->state != kBulletActive || !(b.length < head->length - kBeamGrowth)) {
    freeSlot(b);
    return;
  }
  b.blendAlpha = head->blendAlpha;
  b.drawHeading = head->drawHeading;
  b.scale = segmentScale(*head);
  b.x = polarX(head->originX, b.length, 0.0, b.drawHeading);
  b.y = polarY(head->originY, b.length, 0.0, b.drawHeading);
}

// On its first step the segment keeps its spawn anim as its base cell, starts on a random one of
// the four cells and sizes itself at 48 scaled by the head's width.
void stepSegment(BulletRecord& b) {
  if (b.state == kBulletSpawned) {
    b.state = kBulletActive;
    b.hitsShip = 0;
    b.radius[0] = -1;
    b.margin = -1;
    b.age = kSettled;
    b.blendMode = 1;
    b.c = b.anim;  // first cell of the segment's four
    b.anim = b.c + nextRandom() % kSegmentCellSpan;
    if (b.follow != nullptr) b.scale = segmentScale(*b.follow);
    b.drawSize = static_cast<int16_t>(truncInt(48.0 * b.scale / 100.0));
    return;
  }
  if (b.state != kBulletActive) {
    freeSlot(b);
    return;
  }
  // Every fourth frame the cell cycles within base..base+3.
  if (b.frame % kSegmentCellPeriod == 0) b.anim = b.c + (b.anim - b.c + 1) % kSegmentCellSpan;
  followHead(b);
}

// --- stage 3, kind 16: the spiral ------------------------------------------------

// A ground shot that curls: it turns at the rate the stage's kinds share
// when it is fired, straightens out once it has flown a while, and grows as
// it goes.
constexpr int kSpiralSound = 21;
constexpr int16_t kSpiralMargin = 512, kSpiralDrawSize = 32;
constexpr uint16_t kSpiralLevel = 100;
constexpr double kSpiralDecayShare = 64.0;
constexpr double kSpiralStraightensAfter = 128.0;
constexpr int32_t kSpiralLargest = 3, kSpiralColumns = 3;

// The spiral's own uses of the record: turn rate and its decay, the heading
// held as a double, the distance flown, the size step (a) and the cell
// column (b).
double& turnRate(BulletRecord& b) { return b.targetSpeed; }
double& turnDecay(BulletRecord& b) { return b.accel; }
double& exactHeading(BulletRecord& b) { return b.length; }
double& flown(BulletRecord& b) { return b.tailLength; }

// The cell row is the size step and the column is b. The radius grows from 2 at a 0 to 11 at a 3.
void showSpiral(BulletRecord& b) {
  b.anim = kSpiralColumns * b.a + b.b;
  setCircle(b, 0, static_cast<int16_t>(3 * b.a + 2), 0);
}

void startSpiral(BulletRecord& b) {
  b.state = kBulletActive;
  setBulletVelocity(b, kSpiralLevel);
  requestSound(kSpiralSound);
  b.margin = kSpiralMargin;
  b.drawSize = kSpiralDrawSize;
  b.drawHeading = 0;
  b.age = kSettled;
  // The turn rate is the stage's shared real value 0 scaled by level 100 and the rank at launch.
  // Its decay step is one sixty-fourth of it.
  turnRate(b) = scaledRate(gStageShared.real[0], kSpiralLevel, gGame.rank);
  turnDecay(b) = turnRate(b) / kSpiralDecayShare;
  exactHeading(b) = b.heading;
  flown(b) = 0.0;
  b.a = 0;
  b.b = 0;
  showSpiral(b);
}

void flySpiral(BulletRecord& b) {
  // The heading is kept as a double so that fractional turns accumulate, and it is wrapped into
  // 0..1024 before the table index is taken.
  double h = exactHeading(b) + turnRate(b);
  while (h < 0.0) h += 1024.0;
  while (h >= 1024.0) h -= 1024.0;
  exactHeading(b) = h;
  b.heading = angleIndexOf(h);
  b.vx = CosineTable[b.heading] * b.speed;
  b.vy = SineTable[b.heading] * b.speed;
  // The scroll speed is added to x so the shot drifts with the scrolling ground.
  b.x += b.vx + gScroll.speed;
  b.y += b.vy;
  flown(b) += b.speed;
  // Once the shot has flown 128, the turn rate is worn down by the decay step each frame,
  // straightening its path.
  if (flown(b) > kSpiralStraightensAfter) turnRate(b) = approachF(turnRate(b), std::fabs(turnDecay(b)), 0.0);
  if (b.frame % 3 == 0 && b.a < kSpiralLargest) b.a += 1;
  if (b.frame % 2 == 0) b.b = (b.b + 1) % kSpiralColumns;
  showSpiral(b);
}

void shrinkSpiral(BulletRecord& b) {
  // The size step drops every third frame, and the slot is freed after size 0.
  if (b.frame % 3 == 0) b.a -= 1;
  if (b.a < 0) {
    freeSlot(b);
    return;
  }
  showSpiral(b);
}

void runSpiral(BulletRecord& b) {
  if (b.state == kBulletSpawned)
    startSpiral(b);
  else if (b.state == kBulletActive)
    flySpiral(b);
  else if (b.state == kBulletEnding)
    shrinkSpiral(b);
}

// --- stage 4, kind 16: the large orb ---------------------------------------------

// A slow, heavy ball of light that flies straight and shrinks away when it
// ends.
constexpr int kOrbSound = 21;
constexpr uint16_t kOrbLevel = 100;
constexpr int16_t kOrbRadius = 42, kOrbMargin = 64, kOrbDrawSize = 64;
constexpr int32_t kOrbCells = 4;
constexpr double kOrbShrink = 10.0;

void runOrb(BulletRecord& b) {
  if (b.state == kBulletSpawned) {
    b.state = kBulletActive;
    setBulletVelocity(b, kOrbLevel);
    requestSound(kOrbSound);
    setCircle(b, 0, kOrbRadius, 0);
    b.drawHeading = 0;
    b.margin = kOrbMargin;
    b.drawSize = kOrbDrawSize;
    b.age = kSettled;
    b.anim = 0;
  } else if (b.state == kBulletActive) {
    b.x += b.vx;
    b.y += b.vy;
    if (b.frame % 2 == 0) b.anim = (b.anim + 1) % kOrbCells;
  } else if (b.state == kBulletEnding) {
    // An ending orb shrinks by 10 scale points per frame and is freed at zero or below.
    b.scale -= kOrbShrink;
    if (b.scale <= 0.0) freeSlot(b);
  }
}

void runStage5Round(BulletRecord& b) {
  // The state is read before runShared because the spawn step inside it makes the bullet active.
  const bool first = b.state == kBulletSpawned;
  runShared(b, kStage5Kind16);
  if (first) {
    b.margin = kStage5Margin;
    b.drawSize = kStage5DrawSize;
  }
}

void runStage6Needle(BulletRecord& b) {
  const bool first = b.state == kBulletSpawned;
  runShared(b, kStage6Kind16);
  if (first) {
    b.margin = kStage6Margin;
    b.drawSize = kStage6DrawSize;
  }
}

// Stages 9 and 10 handle every kind from kFirstStageBullet up. Other stages handle only that first
// kind, and on stages without a case the bullet stays spawned.
void runStageKind(BulletRecord& b) {
  if (gGame.stage == 9) {
    runStage09Bullet(b);
    return;
  }
  if (gGame.stage == 10) {
    runStage10BulletKind(b);
    return;
  }
  if (b.kind != kFirstStageBullet) return;  // stages before 9 use kind 16 only
  if (gGame.stage == 1)
    runShared(b, kStage1Kind16);
  else if (gGame.stage == 3)
    runSpiral(b);
  else if (gGame.stage == 4)
    runOrb(b);
  else if (gGame.stage == 5)
    runStage5Round(b);
  else if (gGame.stage == 6)
    runStage6Needle(b);
  // On any other stage the kind does nothing.
}

}  // namespace

// Besides a pointer and state 2, the part's slot and kind must still match the values stored when
// the bullet was linked. This way a slot reused by another part does not count as the same parent.
EnemyPartRecord* liveParent(const BulletRecord& b) {
  EnemyPartRecord* p = b.parent;
  if (p == nullptr || p->state != 2 || p->slot != b.parentId || p->kind != b.parentSerial) return nullptr;
  return p;
}

// A bullet without a parent is never reported as orphaned.
bool parentGone(const BulletRecord& b) {
  return b.parent != nullptr && (b.parent->state == 0 || b.parent->state > 2);
}

void linkBulletToPart(BulletRecord* b, EnemyPartRecord* part) {
  if (b == nullptr || part == nullptr) return;
  b->parent = part;
  b->parentId = part->slot;
  b->parentSerial = part->kind;
}

// Kinds below 0 never reach any handler. Kind 14 is deliberately stepped as nothing.
void runBulletKind(BulletRecord& b) {
  if (b.kind >= kFirstStageBullet) {
    runStageKind(b);
    return;
  }
  switch (b.kind) {
    case kBulletBeam: stepBeam(b); break;
    case kBulletBeamSegment: stepSegment(b); break;
    case 14: break;
    default:
      if (b.kind >= 0 && b.kind < 16) runShared(b, kKinds[b.kind]);
      break;
  }
}

}  // namespace qx
