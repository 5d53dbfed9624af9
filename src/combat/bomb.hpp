// The bomb: a growing blast in shot slot 216 that hurts what it covers.
#pragma once

#include <cstdint>

namespace qx {

constexpr int16_t kBombCooldownFrames = 64;

// The release of a bomb, when updateWeapons allows one this frame: true
// when a bomb went off (the stock, the cooldown and the slots allowed it).
bool tryReleaseBomb();

// Blast radius by blast stage.
int16_t bombRadiusFor(int32_t anim);

}  // namespace qx
