// The stage-9 boss: twin flagships (kind 24, two boss cues in the map).
// They come in together and fight as a pair, each over its own half of the
// field; once one of them is down (GameState.bossesLeft 1 or less) the one
// left takes the middle and changes its attack.
#pragma once

#include <cstdint>

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage09 {

enum FlagshipPhase : int32_t {
  kFlagshipEntering = 0,  // flies in to its station
  kFlagshipPair = 1,      // both flagships up: turrets and bursters
  kFlagshipAlone = 2,     // the last one: ring streams, fans, hatch bursters
};
constexpr int kFlagshipPhaseSlot = 1;       // aux32[1]
constexpr int kFlagshipPhaseFrameSlot = 2;  // aux32[2]: frames since the phase began
constexpr int32_t kFlagshipRetreatFrames = 7200;  // aux32b
// Frames the hatches take to open when the attack changes; the last
// flagship fights on its new attack only once they are open.
constexpr int32_t kFlagshipChangeFrames = 90;

// The body's motion (aux16a), as the parts see it.
enum FlagshipMode : int16_t { kFlagshipFighting = 0, kFlagshipLeaving = 101 };

// Upper-list indices of the parts.
constexpr int16_t kFlagshipTurretFirst = 0, kFlagshipTurrets = 4;
constexpr int16_t kFlagshipCannonFirst = 4, kFlagshipCannons = 2;
constexpr int16_t kFlagshipHatchFirst = 6, kFlagshipHatches = 4;
constexpr int16_t kFlagshipPlateFirst = 10, kFlagshipPlates = 8;

// The attack the flagships fly: the pair's while two are left, the last
// one's from then on.
int32_t flagshipAttackFor(int32_t bossesLeft);

void updateFlagship(EnemyRecord& e);             // kind 24
void updateFlagshipGun(EnemyPartRecord& p);      // part kind 24
void updateFlagshipArmour(EnemyPartRecord& p);   // part kind 25

int32_t flagshipPhaseOf(const EnemyPartRecord& p);
// Frames since the body's phase began.
int32_t flagshipPhaseFrame(const EnemyPartRecord& p);
// True while the body fights (not entering, changing or leaving).
bool flagshipFighting(const EnemyPartRecord& p);

}  // namespace qx::stage09
