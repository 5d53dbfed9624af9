// The stage-6 boss: a sky fortress (kind 24) that the lift brings up out of
// its shaft, then lifts off and fights over the cloud sea. The body moves,
// decides the phase (aux32[1]) and steers the scroll; its parts read the
// phase: three jets beneath it, two wing beam cannons, two fighter hatches,
// the armoured core, eight deck turrets and eight gun pods.
#pragma once

#include <cstdint>

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage06 {

enum SkyFortressPhase : int32_t {
  kSkyRiding = 0,    // hidden in its shaft, riding with the ground to the halt line
  kSkyRising = 1,    // the scroll halts, the doors part, the lift brings it up
  kSkyDeckGuns = 2,  // lifted off: turrets, pods, fighters from the hatches
  kSkyCloudBeams = 3,// 2/3 hit points: two cloud banks roll over; wing beams
  kSkyCoreOpen = 4,  // 1/3 hit points: the core unfolds and fires heavy rounds
};
constexpr int kSkyPhaseSlot = 1;       // aux32[1]
constexpr int kSkyPhaseFrameSlot = 2;  // aux32[2]: frames since the phase began
constexpr int32_t kSkyRetreatFrames = 7200;  // aux32b
// Its scale while it climbs into the cloud banks.
constexpr double kSkyClimbScale = 84;
// The core's cycle in the last phase: it unfolds, stands open, folds and
// stays shut, over and over; it can be hit only while it stands open.
constexpr int32_t kCoreUnfoldFrames = 48, kCoreOpenUntil = 330, kCoreFoldUntil = 378, kCoreCycle = 470;
// Whether the core stands open at this frame of its cycle.
constexpr bool skyCoreOpenAt(int32_t cycleFrame) {
  return cycleFrame >= kCoreUnfoldFrames && cycleFrame < kCoreOpenUntil;
}

// The rise, in frames of the rising phase: the doors part, then the body
// climbs out of the shaft, the clamps let go and it lifts off.
constexpr int32_t kRiseDoorsOpen = 60;
constexpr int32_t kRiseClimbEnd = 240;
constexpr int32_t kRiseClampsRelease = 210;
constexpr int32_t kRiseLiftOff = 260;
// Its scale (percent) at the bottom of the shaft and brightness there.
constexpr double kRiseLowScale = 55;
constexpr int32_t kRiseLowBrightness = 120;
// Where it halts the scroll (field x of the body while riding).
constexpr double kSkyHaltX = 190;

// The body's motion (aux16a), as the parts see it.
enum SkyMode : int16_t { kSkyFighting = 0, kSkyLeaving = 101 };

// Upper-list indices (the parts' tags); the jets are lower 0..2.
constexpr int16_t kSkyCore = 0;
constexpr int16_t kSkyBeamLeft = 1, kSkyBeamRight = 2;
constexpr int16_t kSkyHatchLeft = 3, kSkyHatchRight = 4;
constexpr int16_t kSkyTurretFirst = 5, kSkyTurretLast = 12;
constexpr int16_t kSkyPodFirst = 13, kSkyPodLast = 20;
constexpr int kSkyLowerParts = 3;
constexpr int kSkyUpperParts = 21;

// What changes from phase to phase, one row each (boss_body.cpp).
struct SkyPhaseRow {
  int32_t enterAtHpThirds;  // entered once hp <= maxHp * this / 3 (3: by the rise)
  double lineX;             // where it holds
  double swayY, swaySpeed;  // it sways between -swayY and +swayY
  double scrollTarget;      // the scroll's target speed it sets on entry
  int16_t turretPeriod;     // 0: the turrets hold fire
  int16_t podPeriod;        // 0: the pods stay shut
  int16_t hatchPeriod;      // 0: no fighters
  int16_t beamPeriod;       // 0: the wing cannons stay shut
  int16_t corePeriod;       // 0: the core stays shut
  int32_t climbFrames;      // for so long after entry it climbs into the clouds, out of reach
  bool armourClosed;        // the hull can be hurt only while the core stands open
};
const SkyPhaseRow& skyPhaseRow(int32_t phase);

void updateSkyFortress(EnemyRecord& e);          // kind 24
void updateFortressBeamCannon(EnemyPartRecord& p);  // part kind 24 (with the jets)
void updateFortressHatch(EnemyPartRecord& p);    // part kind 25
void updateFortressCore(EnemyPartRecord& p);     // part kind 26
void updateFortressTurret(EnemyPartRecord& p);   // part kind 27
void updateFortressPod(EnemyPartRecord& p);      // part kind 28

// The phase as the parts see it; true while the body fights (lifted off,
// not leaving).
int32_t skyPhaseOf(const EnemyPartRecord& p);
bool skyFighting(const EnemyPartRecord& p);

}  // namespace qx::stage06
