// Stage 9 has no sound effects of its own: its flagships run on the jet
// sounds of stages 4 and 7.
#include "audio/effects.hpp"

namespace forge::stage09 {

std::span<const audio::EffectDef> effects() { return {}; }

}  // namespace forge::stage09
