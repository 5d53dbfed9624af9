// What the effect pool shares with the per-kind behaviour.
#pragma once

#include <cstdint>

namespace qx {

// One frame of the slot's kind (set-up on its first frame).
void stepEffect(int slot);

// Double to int32 toward zero; NaN and out-of-range values give INT32_MIN
// (what the x86 conversion gives) instead of undefined behaviour.
inline int32_t truncateToInt(double v) {
  if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
  return static_cast<int32_t>(v);
}

}  // namespace qx
