// The stage-7 boss (kind 24, cells 0 and 1): a fleet flagship, an armoured
// carrier-cruiser that comes down out of the battle line and fights the
// ship among the fleets. The body moves and keeps the phase (aux32[1]);
// its parts read it: wing cannons, heavy turrets, armour plates over two
// beam cannons, a reactor core, point-defence guns and its drive.
#pragma once

#include <cstdint>

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage07 {

enum FlagshipPhase : int32_t {
  kFlagshipArriving = 0,  // comes down from beyond the top of the view
  kFlagshipCannons = 1,   // wing cannons and heavy turrets
  kFlagshipBeams = 2,     // plates open: beam cannons and the core's rings
  kFlagshipBreak = 3,     // sweeps the view: spirals, needles, heavy pairs
};
constexpr int kFlagshipPhaseSlot = 1;       // aux32[1]
constexpr int kFlagshipPhaseFrameSlot = 2;  // aux32[2]: frames since the phase began
constexpr int32_t kFlagshipRetreatFrames = 7200;  // aux32b

// The body's motion (aux16a), as the parts see it.
enum FlagshipMode : int16_t { kFlagshipFighting = 0, kFlagshipLeaving = 101 };

// Upper-list indices (the parts' tags).
constexpr int16_t kJetFirstTag = 0, kJetLastTag = 5;
constexpr int16_t kWingFirst = 6, kWingLast = 9;
constexpr int16_t kHeavyFirst = 10, kHeavyLast = 11;
constexpr int16_t kPlateFirst = 12, kPlateLast = 15;
constexpr int16_t kBeamFirst = 16, kBeamLast = 17;
constexpr int16_t kCore = 18;
constexpr int16_t kNeedleFirst = 19, kNeedleLast = 26;
constexpr int16_t kSideBoosterFirst = 27, kSideBoosterLast = 28;

// What changes from phase to phase, one row each (boss_body.cpp).
struct FlagshipPhaseRow {
  int32_t enterAtHpThirds;  // entered once hp <= maxHp * this / 3 (3: by position)
  double lineX;             // where it holds
  double swayY;             // it sways between -swayY and +swayY about its line
  double swaySpeed;
  int16_t wingPeriod;       // 0: the wing cannons hold fire
  int16_t heavyPeriod;      // 0: the heavy turrets hold fire
  int16_t beamRest;         // frames between beam volleys; 0: plates shut
  int16_t corePeriod;       // 0: the core is dark
  int16_t needlePeriod;     // 0: the point defence holds fire
  int32_t holdFrames;       // until then its armour holds the next threshold
};
const FlagshipPhaseRow& flagshipPhaseRow(int32_t phase);

void updateFlagship(EnemyRecord& e);           // kind 24, cells 0 and 1
void updateFlagshipPart(EnemyPartRecord& p);   // part kind 24

// The phase as the parts see it; true while the body fights.
int32_t flagshipPhaseOf(const EnemyPartRecord& p);
bool flagshipFighting(const EnemyPartRecord& p);

}  // namespace qx::stage07
