// Map codes the enemy tests place: the first code of the ground and air
// layers, and a kind without behaviour so the pool's own steps are all that
// run.
#pragma once

#include <cstdint>

namespace qx {

inline constexpr int32_t kGround = 64, kAir = 160;
inline constexpr int32_t kInertCode = 64 + 16;  // layer 2, kind 16

}  // namespace qx
