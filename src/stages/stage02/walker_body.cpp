// The walker's body: how it is built, carried in by the ground, paces in
// front of the ship, changes phase, walks off when its time runs out, and
// falls as a wreck that raises dust.
#include <cmath>
#include <cstdint>

#include "core/angles.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/stage02/walker.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage02 {

namespace {

// Set-up.
constexpr double kStartX = 600, kStartY = 0;
// Angles run 0 to 1023 per turn, so the body starts at a half turn, the same angle the front gun
// is given.
constexpr int16_t kFacing = 512;
constexpr int16_t kDrawMargin = 224;
// The standing shadow of 12 is stepped down to 4 once the body has fallen.
constexpr int16_t kShadow = 12, kWreckShadow = 4;
// The body is drawn with cell 0 while it walks, and fall switches it to cell 1.
constexpr int16_t kBodyCell = 0, kWreckCell = 1;

// A place relative to a part's anchor, handed to the attach calls as their forward and side
// arguments.
struct Offset {
  double forward, side;
};

// Legs: the hip's place on the body and its turn from the body's angle.
constexpr Offset kHipOffset[kWalkerLegs] = {{-109, -133}, {0, -148}, {109, -93},
                                            {-109, 133},  {0, 148},  {109, 93}};
// Each value is added to the body angle through wrap1024. For leg 0 at the starting angle, 512 +
// 640 = 1152, which wraps to 128.
constexpr int32_t kHipTurn[kWalkerLegs] = {640, 768, 896, 384, 256, 128};
// The outer part and the three segments all sit this far forward of the hip. The foot sits on the
// outer part itself, at 0, 0.
constexpr Offset kLegReach = {150, 0};
// Legs 0 and 3 sound their steps.
constexpr bool kLegSounds[kWalkerLegs] = {true, false, false, true, false, false};

constexpr Offset kOpeningGunOffset[2] = {{132, -77}, {132, 77}};
constexpr Offset kFrontGunOffset = {144, 0};
constexpr int32_t kFrontGunAngle = 512;

// Hatches in list order; each pair (left and right of one row) shares a
// random draw and always gets the two different cells.
struct HatchRow {
  int place;
  Offset at;
  int draw;  // 0 c, 1 b, 2 a
  int32_t cellWhenSet, cellWhenClear;
};
// The left and right hatches of a row share a draw but have their two cells swapped. With draw 0
// at 1, place 4 gets cell 8 and place 10 gets cell 4, so the two sides never match.
constexpr HatchRow kHatches[6] = {
    {4, {88, -114}, 0, 8, 4},   {6, {6, -143}, 1, 16, 12},  {8, {-74, -131}, 2, 28, 24},
    {10, {88, 114}, 0, 4, 8},   {12, {6, 143}, 1, 12, 16},  {14, {-74, 131}, 2, 24, 28},
};

constexpr Offset kTurretOffset = {-40, 0};
constexpr Offset kBeamEmitterOffset = {32, 0};
constexpr Offset kFanGunOffset[2] = {{32, -56}, {32, 56}};
constexpr Offset kRearGunOffset = {-53, 0};

// Pacing.
constexpr double kWalkInX = 208;
constexpr double kTurnRate = 4.0;
constexpr double kLeanAt = 120;
constexpr double kLeanUp = 896, kLeanDown = 128;
constexpr double kPaceStep = 0.4, kPaceFactor = 1.5;
constexpr double kTurnBackX = 316, kTurnBackNearX = 200;
constexpr double kStepOutX = 216, kStepOutNearX = 100;
constexpr double kBrakeStep = 0.5, kWalkOffSpeed = 2.4;
constexpr double kWalkOffHeading = 512;

// Phase: with the front weapons gone, this many standing hatches or fewer
// means the hard phase.
constexpr int kFewHatches = 4;

// Destruction.
constexpr int32_t kRingEffect = 4, kDustEffect = 30;
constexpr int32_t kRingLayer = 2, kDustLayer = 3;
constexpr Offset kDustAt[8] = {{-160, -108}, {-160, 108}, {-79, -152}, {-79, 152},
                               {64, -182},   {64, 182},   {160, -123}, {160, 123}};

// C++ % keeps the sign of a negative operand, so -128 % 1024 is -128, and adding 1024 gives 896.
int32_t wrap1024(int32_t a) {
  a %= 1024;
  return a < 0 ? a + 1024 : a;
}

// Leg parts take tags base + 5 for the hip, base + 4 for the outer part, base + 3 down to base + 1
// for the segments and base for the foot, matching the tag % 6 layout in walker.hpp. Segments hang
// from the hip and the foot from the outer part. A body state of 0 after any attach means the body
// freed itself, and building stops there.
bool attachLeg(EnemyRecord& e, int leg) {
  const int16_t base = static_cast<int16_t>(leg * 6);
  const int32_t angle = wrap1024(e.angle + kHipTurn[leg]);
  const Offset& hipAt = kHipOffset[leg];
  const int32_t hipSlot =
      attachLowerPart(static_cast<int16_t>(base + 5), 24, angle, &e, nullptr, kLegHipCell, hipAt.forward, hipAt.side);
  if (e.state == 0 || hipSlot < 0) return false;
  EnemyPartRecord* hip = &partAt(hipSlot);
  const int32_t outer = attachLowerPart(static_cast<int16_t>(base + 4), 24, angle, &e, hip, kLegOuterCell,
                                        kLegReach.forward, kLegReach.side);
  if (e.state == 0 || outer < 0) return false;
  for (int16_t s = 3; s >= 1; --s) {
    attachLowerPart(static_cast<int16_t>(base + s), 24, angle, &e, hip, kLegSegmentCell, kLegReach.forward,
                    kLegReach.side);
    if (e.state == 0) return false;
  }
  // Legs 0 and 3 get foot cell 103 instead of 3; the added 100 marks them as the legs that sound
  // their steps.
  const int32_t footCell = kLegSounds[leg] ? kLegFootCell + kStepSoundMark : kLegFootCell;
  attachLowerPart(base, 24, angle, &e, &partAt(outer), footCell, 0, 0);
  return e.state != 0;
}

// When made is given, it receives the new part so that later parts can be anchored to it.
bool attachUpper(EnemyRecord& e, int place, int32_t kind, int32_t angle, EnemyPartRecord* anchor, int32_t cell,
                 const Offset& at, EnemyPartRecord** made = nullptr) {
  const int32_t slot = attachUpperPart(static_cast<int16_t>(place), kind, angle, &e, anchor, cell, at.forward, at.side);
  if (e.state == 0 || slot < 0) return false;
  if (made) *made = &partAt(slot);
  return true;
}

bool attachHatches(EnemyRecord& e) {
  // Drawn in the order c, b, a.
  int32_t draws[3];
  draws[0] = nextRandom() % 2;
  draws[1] = nextRandom() % 2;
  draws[2] = nextRandom() % 2;
  for (const HatchRow& h : kHatches) {
    const int32_t cell = draws[h.draw] == 1 ? h.cellWhenSet : h.cellWhenClear;
    EnemyPartRecord* hatch = nullptr;
    if (!attachUpper(e, h.place, 27, 0, nullptr, cell, h.at, &hatch)) return false;
    // Each hatch gun goes in the list place just before its hatch (3, 5 up to 13), anchored to
    // that hatch with no offset.
    if (!attachUpper(e, h.place - 1, 27, 0, hatch, 0, {0, 0})) return false;
  }
  return true;
}

// The turret is attached first because the beam emitter, both fan guns and the rear gun are all
// anchored to it.
bool attachTurretGroup(EnemyRecord& e) {
  EnemyPartRecord* turret = nullptr;
  if (!attachUpper(e, kTurret, 28, 0, nullptr, kTurretCell, kTurretOffset, &turret)) return false;
  if (!attachUpper(e, kBeamEmitter, 28, 0, turret, kBeamEmitterCell, kBeamEmitterOffset)) return false;
  if (!attachUpper(e, kFanGunLeft, 28, 0, turret, kFanGunFirstCell, kFanGunOffset[0])) return false;
  if (!attachUpper(e, kFanGunRight, 28, 0, turret, kFanGunFirstCell, kFanGunOffset[1])) return false;
  return attachUpper(e, kRearGun, 28, 0, turret, kRearGunFirstCell, kRearGunOffset);
}

void buildWalker(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitShotsOnly;
  e.drawMargin = kDrawMargin;
  e.cullMargin = -1;
  e.cell = kBodyCell;
  e.shadowOffset = kShadow;
  e.x = kStartX;
  e.y = kStartY;
  e.angle = kFacing;
  e.speed = 0;
  e.heading = 0;
  // Flagged before the parts: a walker that cannot get its parts frees
  // itself and still counts itself off, so the stage can end.
  e.isBoss = 1;
  e.aux32b = kWalkerRetreatFrames;
  gDrawOrder.backLayerFirst = 1;

  // Any failed attach ends the build at once, and the parts after it are never attached.
  for (int leg = 0; leg < kWalkerLegs; ++leg)
    if (!attachLeg(e, leg)) return;
  for (int side = 0; side < 2; ++side)
    if (!attachUpper(e, side, 25, 0, nullptr, 0, kOpeningGunOffset[side])) return;
  if (!attachUpper(e, kFrontGun, 26, kFrontGunAngle, nullptr, 0, kFrontGunOffset)) return;
  if (!attachHatches(e)) return;
  attachTurretGroup(e);
}

constexpr int kFrontWeapons[3] = {kOpeningGunLeft, kOpeningGunRight, kFrontGun};

// The phase never drops back. It stays 0 while any front weapon is in state 2. After that, for
// example, five standing hatches give phase 1, and the fourth-from-last hatch falling to four
// gives phase 2.
void updatePhase(EnemyRecord& e) {
  if (e.aux32[kWalkerPhase] >= 2) return;
  if (countActiveUpper(e, kFrontWeapons, 3) != 0) return;
  e.aux32[kWalkerPhase] = countActiveUpper(e, kHatchIndex, 6) <= kFewHatches ? 2 : 1;
}

// False when the walker has left the field and is gone.
bool runRetreat(EnemyRecord& e) {
  // aux32b counts down from 7200 frames while the walker paces normally. Only then does it brake
  // and walk off.
  if (e.aux32b > 0) {
    e.aux32b -= 1;
    return true;
  }
  if (leaveWhenOutside(e)) return false;
  int32_t& mode = e.aux32[kWalkerMode];
  // Carried-in or walking modes are forced into braking. Speed falls by 0.5 per frame to 0, then
  // climbs toward 2.4 on heading 512.
  if (mode < kWalkerBraking) mode = kWalkerBraking;
  if (mode == kWalkerBraking) {
    e.speed = approachF(e.speed, kBrakeStep, 0);
    if (e.speed == 0.0) mode = kWalkerWalkingOff;
  } else if (mode >= kWalkerWalkingOff) {
    e.speed = approachF(e.speed, kBrakeStep, kWalkOffSpeed);
    e.heading = kWalkOffHeading;
  }
  return true;
}

void steer(EnemyRecord& e) {
  const double cy = shipCentreY();
  double target = 0;
  // The walker leans to heading 896 when the ship is above -120 and it is not, or to 128 in the
  // mirrored case. Otherwise it turns back to 0, at 4 units per frame either way.
  if (cy < -kLeanAt && e.y > -kLeanAt)
    target = kLeanUp;
  else if (cy > kLeanAt && e.y < kLeanAt)
    target = kLeanDown;
  e.heading = turnToward(target, e.heading, kTurnRate);
}

void pace(EnemyRecord& e) {
  // Any phase above 0 moves both turn points: standing starts past x 200 instead of 316, and
  // stepping restarts below x 100 instead of 216. Stepping aims at 1.5 times the scroll speed.
  const bool near = e.aux32[kWalkerPhase] != 0;
  if (e.aux32[kWalkerStepping] == 1) {
    e.speed = approachF(e.speed, kPaceStep, std::fabs(gScroll.speed) * kPaceFactor);
    if (e.x > (near ? kTurnBackNearX : kTurnBackX)) e.aux32[kWalkerStepping] = 0;
  } else {
    e.speed = approachF(e.speed, kPaceStep, 0);
    if (e.x < (near ? kStepOutNearX : kStepOutX)) e.aux32[kWalkerStepping] = 1;
  }
}

void walk(EnemyRecord& e) {
  updatePhase(e);
  moveByHeading(e);
  if (!runRetreat(e)) return;
  if (e.aux32[kWalkerMode] == kWalkerCarriedIn) {
    // While carried in, the body only drifts with the scroll until x is 208 or less, and pacing
    // starts the next frame.
    if (e.x <= kWalkInX) e.aux32[kWalkerMode] = kWalkerWalking;
    e.x += gScroll.speed;
    return;
  }
  steer(e);
  pace(e);
  e.x += gScroll.speed;
}

// This runs once: a single ring effect, then the leaving state hands every later frame to
// settleWreck.
void fall(EnemyRecord& e) {
  spawnEffect(kRingEffect, e.x, e.y, 0, 0.0, kRingLayer, 1.0, 0);
  e.state = kEnemyLeaving;
  e.cell = kWreckCell;
  e.x += gScroll.speed;
}

void settleWreck(EnemyRecord& e) {
  if (leaveWhenOutside(e)) return;
  e.x += gScroll.speed;
  // On every fourth frame the shadow moves 1 toward 4, so it takes 8 steps and 32 frames from 12.
  // The check on the earlier value fires the dust exactly once, on the step that reaches 4.
  if (e.age % 4 != 0) return;
  const int16_t before = e.shadowOffset;
  e.shadowOffset = approachShort(e.shadowOffset, 1, kWreckShadow);
  if (!(before > kWreckShadow && e.shadowOffset == kWreckShadow)) return;
  for (const Offset& d : kDustAt)
    spawnEffect(kDustEffect, e.x + d.forward, e.y + d.side, 0, 0.0, kDustLayer, 1.0, nextRandom() % 1024);
}

}  // namespace

// This returns null for a place outside the list or an empty slot. It also returns null when the
// slot now holds a part whose parent is another record.
EnemyPartRecord* walkerUpper(const EnemyRecord& body, int place) {
  if (place < 0 || place >= body.upperPartCount) return nullptr;
  const int16_t slot = body.upperParts[place];
  if (slot < 0) return nullptr;
  EnemyPartRecord& p = partAt(slot);
  return p.parent == &body ? &p : nullptr;
}

int countActiveUpper(const EnemyRecord& body, const int* places, int count) {
  int n = 0;
  for (int i = 0; i < count; ++i) {
    const EnemyPartRecord* p = walkerUpper(body, places[i]);
    if (p && p->state == 2) ++n;
  }
  return n;
}

void updateWalker(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: buildWalker(e); break;
    case kEnemyActive: walk(e); break;
    case kEnemyDestroyed: fall(e); break;
    case kEnemyLeaving: settleWreck(e); break;
    default: break;
  }
}

}  // namespace qx::stage02
