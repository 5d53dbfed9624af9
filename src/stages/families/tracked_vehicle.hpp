// Tracked road vehicles (kind 32 of stages 6 and 8): a low armoured carrier
// on four tracks that waits at the roadside, then drives along the road
// codes while its two guns (part kind 33 of the same stages) take turns at
// the ship.
#pragma once

#include <cstdint>

namespace qx {

struct EnemyRecord;
struct EnemyPartRecord;

// Frames a vehicle stands before it pulls away, per unit of its spawn cell.
constexpr int32_t kTrackedWaitPerCell = 16;
// Its two guns by upper-list index.
constexpr int16_t kTrackedGunLeft = 0, kTrackedGunRight = 1;
// Gun cells: idle, lit (about to fire).
constexpr int32_t kTrackedGunIdle = 0, kTrackedGunLit = 1;

// The whole frame of a vehicle.
void updateTrackedVehicle(EnemyRecord& e);
// One of its guns.
void updateTrackedVehicleGun(EnemyPartRecord& p);

}  // namespace qx
