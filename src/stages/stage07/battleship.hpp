// The battleships of stage 7 (kinds 28, 29, 30) as their guns see them:
// which class a ship is and which side of the battle it fires across.
#pragma once

#include <cstdint>

namespace qx {
struct EnemyRecord;
}

namespace qx::stage07 {

enum BattleshipClass : int32_t { kSmallShip = 0, kMediumShip = 1, kLargeShip = 2 };
constexpr int32_t kFirstBattleshipKind = 28;

BattleshipClass battleshipClass(const EnemyRecord& e);
// The broadside: toward +y for a ship in the upper half (cell 1), -y otherwise.
int32_t broadsideAngle(const EnemyRecord& e);
// While the ship is in view and whole, its guns may fire.
bool battleshipFighting(const EnemyRecord& e);

}  // namespace qx::stage07
