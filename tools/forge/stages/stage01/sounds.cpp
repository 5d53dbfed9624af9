// The own sound effects of stage 1: the boss tank's transformation and the launch platform's jet,
// loaded into the slots after the common ones in this order.
#include "audio/effects.hpp"

namespace forge::stage01 {

namespace {

using namespace audio;

constexpr double kLoud = -3.0;

constexpr EffectDef kEffects[] = {
    {"data/se/boss/trans.wav", kLoud, sfxTransform},
    {"data/se/boss/trans2.wav", kLoud, sfxTransform2},
    {"data/se/stage01/jet.wav", kLoud, sfxJet},
};

}  // namespace

std::span<const EffectDef> effects() { return kEffects; }

}  // namespace forge::stage01
