// Stage 8 has no sound effects of its own: its crusher runs on stage 3's
// engine sounds.
#include "audio/effects.hpp"

namespace forge::stage08 {

std::span<const audio::EffectDef> effects() { return {}; }

}  // namespace forge::stage08
