// The ending has no sound effects of its own: it is quiet but for its
// music.
#include "audio/effects.hpp"

namespace forge::stage11 {

std::span<const audio::EffectDef> effects() { return {}; }

}  // namespace forge::stage11
