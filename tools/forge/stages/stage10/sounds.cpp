// The own sound effect of stage 10 that no earlier stage makes: the core
// tearing loose from its base and streaking away. (The flying core's drive
// and the final form locking together are stage 7's.)
#include "audio/effects.hpp"
#include "audio/sfx_kit.hpp"

namespace forge::stage10 {

namespace {

using namespace audio;

constexpr double kLoud = -3.0;

// A tearing crack, then a howling jet that falls away as it recedes.
Buffer coreFlight() {
  Buffer b = makeBuffer(2.2);
  addThud(b, 0.0, 70.0, 30.0, 0.35, 0.7f);
  addClank(b, 0.01, 520.0, 0.12, 10101u, 0.3f);
  Tone howl{Wave::Saw, 900.0, 260.0, 2.0, 0.05, 1.6};
  howl.cutoff = 2400.0;
  howl.vibratoHz = 9.0;
  howl.vibratoSemis = 0.3;
  addTone(b, 0.05, howl, 0.25f);
  Noise roar;
  roar.seed = 10102;
  roar.filter = NoiseFilter::Low;
  roar.cut0 = 3600.0;
  roar.cut1 = 400.0;
  roar.length = 2.0;
  roar.attack = 0.02;
  roar.tau = 0.8;
  addNoise(b, 0.02, roar, 0.6f);
  return b;
}

constexpr EffectDef kEffects[] = {
    {"data/se/boss/_jet00_move.wav", kLoud, coreFlight},
};

}  // namespace

std::span<const EffectDef> effects() { return kEffects; }

}  // namespace forge::stage10
