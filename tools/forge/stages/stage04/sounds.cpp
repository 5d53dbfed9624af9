// The own sound effects of stage 4: the skimmers' jets spooling up and
// running, and the warship's bow wave and engine churn. The fifth stage
// sound, the transformation clang, is stage 1's file and is made there.
#include "audio/effects.hpp"
#include "audio/sfx_kit.hpp"

namespace forge::stage04 {

namespace {

using namespace audio;

constexpr double kLoud = -3.0;
constexpr double kMid = -6.0;

// Turbines winding up: a whine rising an octave and a half over a roar
// that opens up.
Buffer jetStart() {
  Buffer b = makeBuffer(1.8);
  Tone whine{Wave::Saw, 300.0, 1100.0, 1.7, 0.3, 1.5};
  whine.cutoff = 2600.0;
  whine.vibratoHz = 7.0;
  whine.vibratoSemis = 0.15;
  addTone(b, 0.0, whine, 0.22f);
  Noise roar;
  roar.seed = 6101;
  roar.filter = NoiseFilter::Low;
  roar.cut0 = 300.0;
  roar.cut1 = 3200.0;
  roar.length = 1.7;
  roar.attack = 0.6;
  roar.tau = 2.0;
  addNoise(b, 0.05, roar, 0.6f);
  return b;
}

// The jets at full power, requested again every two seconds by the boss.
Buffer jetRunning() {
  Buffer b = makeBuffer(1.6);
  Noise roar;
  roar.seed = 6111;
  roar.filter = NoiseFilter::Band;
  roar.cut0 = 1400.0;
  roar.cut1 = 1200.0;
  roar.q = 0.5;
  roar.length = 1.5;
  roar.attack = 0.08;
  roar.tau = 3.0;
  addNoise(b, 0.0, roar, 0.55f);
  Tone whine{Wave::Triangle, 1050.0, 1000.0, 1.5, 0.08, 3.0};
  whine.vibratoHz = 5.0;
  whine.vibratoSemis = 0.1;
  addTone(b, 0.0, whine, 0.12f);
  return b;
}

// The bow wave as the warship comes out of the haze: a long swash that
// builds and breaks, with a low hull groan under it.
Buffer bowWave() {
  Buffer b = makeBuffer(2.6);
  Noise swash;
  swash.seed = 6201;
  swash.filter = NoiseFilter::Band;
  swash.cut0 = 500.0;
  swash.cut1 = 2400.0;
  swash.q = 0.6;
  swash.length = 2.4;
  swash.attack = 0.9;
  swash.tau = 0.9;
  addNoise(b, 0.0, swash, 0.7f);
  Tone groan{Wave::Saw, 48.0, 40.0, 2.3, 0.5, 1.5};
  groan.cutoff = 260.0;
  groan.vibratoHz = 3.0;
  groan.vibratoSemis = 0.3;
  addTone(b, 0.1, groan, 0.35f);
  return b;
}

// The engines' churn under the stern, looped while the warship is in play:
// an even rumble with slow water movement, so it loops without a seam one
// can follow.
Buffer churn() {
  Buffer b = makeBuffer(2.0);
  Noise water;
  water.seed = 6211;
  water.filter = NoiseFilter::Low;
  water.cut0 = 700.0;
  water.cut1 = 700.0;
  water.length = 2.0;
  water.attack = 0.02;
  water.tau = 40.0;
  addNoise(b, 0.0, water, 0.45f);
  Tone screws{Wave::Square, 62.0, 62.0, 2.0, 0.02, 40.0};
  screws.cutoff = 220.0;
  screws.vibratoHz = 4.0;
  screws.vibratoSemis = 0.4;
  addTone(b, 0.0, screws, 0.25f);
  return b;
}

constexpr EffectDef kEffects[] = {
    {"data/se/boss/_jet00_start.wav", kLoud, jetStart},
    {"data/se/boss/_jet00.wav", kMid, jetRunning},
    {"data/se/boss/_water00_in.wav", kMid, bowWave},
    {"data/se/boss/_water00.wav", kMid, churn},
};

}  // namespace

std::span<const EffectDef> effects() { return kEffects; }

}  // namespace forge::stage04
