// Part kind 25's roles (the cell a piece is made with) and picture cells,
// shared by the turret nests and the boats.
#pragma once

#include <cstdint>

namespace qx::stage04 {

// Roles, given as the cell when a piece is attached.
enum TurretRole : int32_t {
  kNestCore = 0,
  kNestTurret = 1,
  kNestDish = 2,
  kBoatGunLight = 6,
  kBoatGunTwin = 8,
  kBoatGunHeavy = 10,
};
// Picture cells of part row 25: the nest sheet (0..5), then two cells per
// boat gun (idle, lit) from 6.
enum TurretCell : int32_t {
  kCellCore = 0,
  kCellTurret = 1,
  kCellDish = 2,
  kCellDishLit = 3,
  kCellTurretLit = 4,
  kCellCoreCracked = 5,
};

}  // namespace qx::stage04
