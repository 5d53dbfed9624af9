// The effect pool: explosions, sparks, smoke and debris in four layers.
#pragma once

namespace qx {

constexpr int kEffectLayers = 4;

// One layer per frame at its depth: draw, age and step every live effect.
void updateEffectLayer(int layer);
// The paused picture: draw only.
void drawEffectLayer(int layer);
void resetEffects();

}  // namespace qx
