// What the effect pool shares with the per-kind behaviour.
#pragma once

#include <cstdint>

namespace qx {

// One frame of the slot's kind (set-up on its first frame).
void stepEffect(int slot);

}  // namespace qx
