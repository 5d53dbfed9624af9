// The own sound effects of stage 7 after the first (the boss's boosters
// lighting, which stage 4 already makes): the flagship's drive, its armour
// clamps, the launch vehicle's engines and a battleship beam. The stage
// loads them into the slots after the common ones in the table's order.
#include "audio/effects.hpp"
#include "audio/sfx_kit.hpp"

namespace forge::stage07 {

namespace {

using namespace audio;

constexpr double kLoud = -3.0;
constexpr double kMid = -6.0;

// The flagship's drive at cruise: a deep, even plasma roar with a slow
// pulse, requested every three seconds.
Buffer flagshipDrive() {
  Buffer b = makeBuffer(1.8);
  Noise roar;
  roar.seed = 7101;
  roar.filter = NoiseFilter::Band;
  roar.cut0 = 520.0;
  roar.cut1 = 460.0;
  roar.q = 0.6;
  roar.length = 1.7;
  roar.attack = 0.12;
  roar.tau = 2.5;
  addNoise(b, 0.0, roar, 0.6f);
  Tone hum{Wave::Saw, 55.0, 55.0, 1.7, 0.1, 2.5};
  hum.cutoff = 300.0;
  hum.vibratoHz = 2.5;
  hum.vibratoSemis = 0.4;
  addTone(b, 0.0, hum, 0.3f);
  return b;
}

// Armour clamps letting go: two heavy clanks, a servo whine between them
// and a thud as the plates lock open.
Buffer clamps() {
  Buffer b = makeBuffer(1.3);
  addClank(b, 0.0, 380.0, 0.08, 7201u, 0.5f);
  Tone servo{Wave::Square, 180.0, 420.0, 0.6, 0.05, 0.8};
  servo.cutoff = 1500.0;
  addTone(b, 0.1, servo, 0.18f);
  addClank(b, 0.7, 320.0, 0.1, 7202u, 0.55f);
  addThud(b, 0.75, 90.0, 40.0, 0.3, 0.6f);
  return b;
}

// The launch vehicle's engines as the spent stage falls past: a crackling
// roar that swells and passes.
Buffer launchEngines() {
  Buffer b = makeBuffer(2.0);
  Noise roar;
  roar.seed = 7301;
  roar.filter = NoiseFilter::Low;
  roar.cut0 = 1800.0;
  roar.cut1 = 500.0;
  roar.length = 1.9;
  roar.attack = 0.4;
  roar.tau = 1.2;
  addNoise(b, 0.0, roar, 0.7f);
  Noise crackle;
  crackle.seed = 7302;
  crackle.filter = NoiseFilter::Band;
  crackle.cut0 = 3000.0;
  crackle.cut1 = 2200.0;
  crackle.q = 1.2;
  crackle.length = 1.6;
  crackle.attack = 0.2;
  crackle.tau = 0.8;
  addNoise(b, 0.1, crackle, 0.25f);
  return b;
}

// A battleship beam: a bright tone that bends down into a sizzling burn.
Buffer beamBurn() {
  Buffer b = makeBuffer(1.4);
  Tone zap{Wave::Saw, 1600.0, 700.0, 0.35, 0.01, 0.5};
  zap.cutoff = 5000.0;
  addTone(b, 0.0, zap, 0.3f);
  Tone burn{Wave::Square, 140.0, 120.0, 1.3, 0.05, 1.2};
  burn.cutoff = 900.0;
  burn.vibratoHz = 30.0;
  burn.vibratoSemis = 0.6;
  addTone(b, 0.05, burn, 0.25f);
  Noise sizzle;
  sizzle.seed = 7401;
  sizzle.filter = NoiseFilter::Band;
  sizzle.cut0 = 4000.0;
  sizzle.cut1 = 3000.0;
  sizzle.q = 0.8;
  sizzle.length = 1.3;
  sizzle.attack = 0.05;
  sizzle.tau = 1.0;
  addNoise(b, 0.05, sizzle, 0.3f);
  return b;
}

constexpr EffectDef kEffects[] = {
    {"data/se/boss/_jet01.wav", kMid, flagshipDrive},
    {"data/se/boss/gattai.wav", kLoud, clamps},
    {"data/se/stage07/jet.wav", kLoud, launchEngines},
    {"data/se/stage07/beam1.wav", kMid, beamBurn},
};

}  // namespace

std::span<const EffectDef> effects() { return kEffects; }

}  // namespace forge::stage07
