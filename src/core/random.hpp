// The one random generator of all gameplay. Every draw, in every Part, comes
// from here in a fixed order; replays depend on it.
#pragma once

#include <cstdint>

namespace qx {

extern uint32_t gRandomState;

inline void seedRandom(uint32_t seed) { gRandomState = seed; }

// 0..32767
inline int32_t nextRandom() {
  gRandomState = gRandomState * 214013u + 2531011u;
  return static_cast<int32_t>((gRandomState >> 16) & 0x7FFFu);
}

}  // namespace qx
