// Ground batteries (kind 25 of stages 3, 6 and 9): a squat emplacement with
// two guns (its part kind 29). It stays shut, out of reach of the player's
// shots, until its hatch gun first rises; from then on it fires in pairs,
// the hatch gun and then the deck gun, on a cadence set by the difficulty
// and by the rank it was placed at.
#pragma once

#include <cstdint>

namespace qx {

struct EnemyRecord;
struct EnemyPartRecord;

// The battery's two guns by tag (upper-list index).
constexpr int16_t kBatteryDeckGun = 0;
constexpr int16_t kBatteryHatchGun = 1;
// The hatch gun's cells 0..2 rise out of the ground; from this cell on it
// stands in the open and the battery can be shot.
constexpr int32_t kBatteryHatchOpen = 3;

// Frames between volleys for a battery placed at rank (at least 2).
int32_t batteryVolleyPeriod(int32_t rankAtSpawn);

// The whole frame of a battery (its kind 25).
void updateGroundBattery(EnemyRecord& e);
// Its guns (part kind 29 of the same stages).
void updateBatteryGun(EnemyPartRecord& p);

}  // namespace qx
