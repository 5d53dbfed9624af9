// The cells that tell the mid-boss's pieces (part kind 30) apart: the body
// spawns them with these, the pieces run by them.
#pragma once

#include <cstdint>

namespace qx::stage01 {

enum MidBossPieceCell : int32_t {
  kNoseCell = 0,
  kMountCell = 1,
  kNoseGunCell = 2,
  kBarrelCell = 3,
  kWingLauncherCell = 4,  // 4 shut .. 7 open, 8 wrecked
  kHatchGunCell = 10,     // 10 shut .. 13 open
};

// The body's pass counter below which its pieces may fire.
constexpr int16_t kMidBossFiresBelow = 100;

}  // namespace qx::stage01
