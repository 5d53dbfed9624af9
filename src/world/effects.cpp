#include "world/effects.hpp"

namespace qx {

// The effect kinds arrive with the stage world.
void updateEffectLayer(int) {}
void drawEffectLayer(int) {}
void resetEffects() {}

}  // namespace qx
