// The stage-4 main boss (kind 25): a pair of sea skimmers, heavy jet
// gunboats that fight side by side. The map holds two boss markers and
// places two skimmers; while both fly (GameState.bossesLeft above 1) each
// keeps to its half of the field and fires its lighter sets, and the one
// left alone (bossesLeft 1) takes the middle and fires everything it has.
#pragma once

#include <cstdint>

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage04 {

enum SkimmerPhase : int32_t {
  kSkimmerEntering = 0,  // flies in from beyond the far edge
  kSkimmerGuns = 1,      // plates on: wing guns and side cannons
  kSkimmerOpened = 2,    // plates blown off: the orb cannon opens
  kSkimmerFrenzy = 3,    // closes in, sways wider, everything at once
};
constexpr int kSkimmerPhaseSlot = 1;       // aux32[1]
constexpr int kSkimmerPhaseFrameSlot = 2;  // aux32[2]: frames since the phase began
constexpr int32_t kSkimmerRetreatFrames = 6600;  // aux32b counts down

// The body's motion (aux16a).
enum SkimmerMode : int16_t { kSkimmerFighting = 0, kSkimmerLeaving = 1 };

// What changes from phase to phase (boss_body.cpp), one row each.
struct SkimmerPhaseRow {
  int32_t enterAtHpThirds;  // entered once hp <= maxHp * this / 3 (3: on arrival)
  double stationX;          // where it hovers
  double swayPaired, swayAlone;  // sway half-width while its partner flies / alone
  int16_t swayPeriod;
  int16_t wingGunPeriod;    // 0: hold fire
  int16_t cannonPeriod;     // 0: hold fire
  int16_t orbPeriod;        // 0: the orb cannon stays shut
};
const SkimmerPhaseRow& skimmerPhaseRow(int32_t phase);

// Upper-list indices (the parts' tags).
constexpr int16_t kSideCannonFirst = 0, kSideCannonLast = 1;
constexpr int16_t kOrbCannon = 2;
constexpr int16_t kWingGunFirst = 3, kWingGunLast = 4;
constexpr int16_t kPlateFirst = 5, kPlateLast = 6;
constexpr int16_t kTailFin = 7;
constexpr int16_t kOrbRing = 8;
constexpr int16_t kOrbGlow = 9;

// Part kind 30's roles, given as the cell at attach time, and its cells.
enum SkimmerPartCell : int32_t {
  kOrbShut = 0, kOrbHalf = 1, kOrbOpen = 2,
  kWingGunIdle = 3, kWingGunLit = 4,
  kPlateWhole = 5, kPlateCracked = 6,
  kFinCell = 7,
  kRingCell = 8,
  kJetFirstCell = 9,  // four cells of flame
};

void updateSkimmer(EnemyRecord& e);               // kind 25
void updateSkimmerCannon(EnemyPartRecord& p);     // part kind 29
void updateSkimmerPart(EnemyPartRecord& p);       // part kind 30

// The fight as the parts see it.
int32_t skimmerPhaseOf(const EnemyPartRecord& p);
bool skimmerFighting(const EnemyPartRecord& p);
// True when this skimmer is the last boss left.
bool skimmerAlone();

}  // namespace qx::stage04
