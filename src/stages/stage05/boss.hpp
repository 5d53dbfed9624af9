// The stage-5 boss: a rail fortress (kind 24), an armoured gun carriage that
// holds the far end of the yard, and its thirteen parts. The body moves and
// decides the phase (aux32[1]); the parts read it: four flank turrets, six
// mortar pods, two rail cannons and the reactor glow that shows a cannon
// charging.
#pragma once

#include <cstdint>

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage05 {

enum FortressPhase : int32_t {
  kFortressEntering = 0,  // rolls in from beyond the right edge
  kFortressBatteries = 1, // turrets and pods; the cannons stay shut
  kFortressCannon = 2,    // the upper cannon opens: tailed rail rounds
  kFortressOverdrive = 3, // both cannons: rail rounds and broken rings
};
constexpr int kFortressPhaseSlot = 1;       // aux32[1]
constexpr int kFortressPhaseFrameSlot = 2;  // aux32[2]: frames since the phase began
constexpr int32_t kFortressRetreatFrames = 7200;  // aux32b

// The body's motion (aux16a), as the parts see it.
enum FortressMode : int16_t { kFortressFighting = 0, kFortressLeaving = 101 };

// Upper-list indices (the parts' tags).
constexpr int16_t kTurretFirst = 0, kTurretLast = 3;
constexpr int16_t kPodFirst = 4, kPodLast = 9;
constexpr int16_t kUpperCannon = 10, kLowerCannon = 11;
constexpr int16_t kReactorGlow = 12;

// What changes from phase to phase, one row each (boss_body.cpp).
struct FortressPhaseRow {
  int32_t enterAtHpThirds;  // entered once hp <= maxHp * this / 3 (3: by position)
  double lineX;             // where it holds
  double swayY;             // it sways between -swayY and +swayY
  double swaySpeed;
  int16_t turretPeriod;     // 0: the turrets hold fire
  int16_t podPeriod;        // 0: the pods stay shut
  int16_t cannonRest;       // frames between two cannon rounds; 0: shut
  bool lowerCannon;         // the lower cannon joins (rings with a gap)
};
const FortressPhaseRow& fortressPhaseRow(int32_t phase);

void updateRailFortress(EnemyRecord& e);        // kind 24
void updateFortressCannon(EnemyPartRecord& p);  // part kind 24
void updateFortressTurret(EnemyPartRecord& p);  // part kind 25
void updateFortressPod(EnemyPartRecord& p);     // part kind 26

// The phase as the parts see it; true while the body fights.
int32_t fortressPhaseOf(const EnemyPartRecord& p);
bool fortressFighting(const EnemyPartRecord& p);

}  // namespace qx::stage05
