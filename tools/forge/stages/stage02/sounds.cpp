// The own sound effects of stage 2: the walker's gait and its footfalls,
// loaded into the slots after the common ones in this order.
#include "audio/effects.hpp"

namespace forge::stage02 {

namespace {

using namespace audio;

constexpr double kLoud = -3.0;
constexpr double kMid = -5.0;

constexpr EffectDef kEffects[] = {
    {"data/se/stage02/boss_walk.wav", kMid, sfxBossWalk},
    {"data/se/stage02/boss_step.wav", kLoud, sfxBossStep},
};

}  // namespace

std::span<const EffectDef> effects() { return kEffects; }

}  // namespace forge::stage02
