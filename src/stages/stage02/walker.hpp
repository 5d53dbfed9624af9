// The six-legged walker that guards the end of stage 2: one body (enemy
// kind 24) and 56 parts. The body keeps the shared values its parts read:
// the mode and step flag of its pacing, the phase that wakes the turret
// group and the retreat timer.
#pragma once

#include <cstdint>

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage02 {

// Body work values.
constexpr int kWalkerMode = 0;      // aux32[0]
constexpr int kWalkerStepping = 1;  // aux32[1]: 1 walking forward, 0 standing
constexpr int kWalkerPhase = 2;     // aux32[2]: 0, 1 or 2

constexpr int32_t kWalkerCarriedIn = 0;
constexpr int32_t kWalkerWalking = 1;
constexpr int32_t kWalkerBraking = 100;
constexpr int32_t kWalkerWalkingOff = 101;

constexpr int32_t kWalkerRetreatFrames = 7200;

// Upper-list places the body reads back.
constexpr int kOpeningGunLeft = 0, kOpeningGunRight = 1, kFrontGun = 2;
constexpr int kHatchIndex[6] = {4, 6, 8, 10, 12, 14};
constexpr int kBeamEmitter = 15, kTurret = 16, kFanGunLeft = 17, kFanGunRight = 18, kRearGun = 19;

// Leg layout: six parts per leg (tag % 6: 5 hip, 1..4 segments, 0 foot).
constexpr int kWalkerLegs = 6;

// Part cells that pick a role inside one part kind.
constexpr int32_t kLegHipCell = 0, kLegSegmentCell = 1, kLegOuterCell = 2, kLegFootCell = 3;
constexpr int32_t kStepSoundMark = 100;
constexpr int32_t kHatchFirstCell = 4;  // part kind 27 from this cell on is a hatch
constexpr int32_t kHatchOpenCell = 8, kHatchWreckCell = 9;
constexpr int32_t kHatchGunWreckCell = 3;
constexpr int32_t kBeamEmitterCell = 0, kTurretCell = 1, kFanGunFirstCell = 2, kRearGunFirstCell = 6;

// Level 101 picks balance value 2 for the rank-scaled intervals.
constexpr int16_t kBalanceTwo = 101;

// An angle held in a double brought into [0, 1024) by whole turns.
inline double keepInTurn(double a) {
  while (a < 0) a += 1024;
  while (a >= 1024) a -= 1024;
  return a;
}

// The body (stage-2 enemy kind 24).
void updateWalker(EnemyRecord& e);
// Part kinds 24 to 28 of stage 2.
void updateWalkerLeg(EnemyPartRecord& p);        // 24
void updateWalkerOpeningGun(EnemyPartRecord& p); // 25
void updateWalkerFrontGun(EnemyPartRecord& p);   // 26
void updateWalkerHatchPart(EnemyPartRecord& p);  // 27: hatches and their guns
void updateWalkerTurretPart(EnemyPartRecord& p); // 28: turret, beam emitter, fan and rear guns

// Shared by the part files: the number of the body's upper parts in state 2
// among the given list places.
int countActiveUpper(const EnemyRecord& body, const int* places, int count);
// The body's upper part at a list place, or null.
EnemyPartRecord* walkerUpper(const EnemyRecord& body, int place);

}  // namespace qx::stage02
