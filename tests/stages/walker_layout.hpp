// Where the stage-2 walker's pieces sit in its part table, for its tests.
#pragma once

#include <cstdint>

namespace qx {

inline constexpr int32_t kWalkerCode = 88;  // layer 2, kind 24
inline constexpr int kHatches[6] = {4, 6, 8, 10, 12, 14};

}  // namespace qx
