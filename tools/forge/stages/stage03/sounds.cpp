// The own sound effects of stage 3: the crawler's engine catching and its
// running note, loaded into the slots after the common ones in this order.
#include "audio/effects.hpp"
#include "audio/sfx_kit.hpp"

namespace forge::stage03 {

namespace {

using namespace audio;

constexpr double kLoud = -3.0;
constexpr double kMid = -6.0;

// A heavy diesel turning over: starter chugs that speed up, a cough, and
// the engine catching into a roar that settles.
Buffer engineStart() {
  Buffer b = makeBuffer(1.6);
  double at = 0.0;
  for (int i = 0; i < 6; ++i) {
    addThud(b, at, 70.0 + 6 * i, 40.0, 0.12, 0.55f);
    Noise chuff;
    chuff.seed = 5101u + static_cast<uint32_t>(i);
    chuff.filter = NoiseFilter::Band;
    chuff.cut0 = 900.0;
    chuff.cut1 = 300.0;
    chuff.length = 0.1;
    chuff.tau = 0.04;
    chuff.hold = 3.0;
    addNoise(b, at, chuff, 0.35f);
    at += 0.16 - 0.015 * i;
  }
  Boom cough;
  cough.seed = 5120;
  cough.length = 0.35;
  cough.cut0 = 1800.0;
  cough.cut1 = 200.0;
  cough.tau = 0.08;
  cough.subF0 = 90.0;
  cough.subF1 = 40.0;
  cough.subGain = 0.7;
  cough.crackle = 0.5;
  addBoom(b, at, cough, 0.6f);
  // Both voices end a tenth of a second before the buffer does.
  const double left = 1.6 - at - 0.15;
  Tone roar{Wave::Saw, 38.0, 62.0, left, 0.05, 0.8};
  roar.cutoff = 500.0;
  roar.vibratoHz = 24.0;
  roar.vibratoSemis = 0.4;
  addTone(b, at + 0.05, roar, 0.5f);
  Tone rattle{Wave::Square, 76.0, 124.0, left, 0.05, 0.6};
  rattle.cutoff = 900.0;
  rattle.vibratoHz = 31.0;
  rattle.vibratoSemis = 0.6;
  addTone(b, at + 0.05, rattle, 0.25f);
  return b;
}

// The engine running under load: a throbbing low note with track clatter,
// requested again every 96 frames while the crawler moves.
Buffer engineRunning() {
  Buffer b = makeBuffer(1.2);
  Tone body{Wave::Saw, 52.0, 50.0, 1.1, 0.08, 0.9};
  body.cutoff = 420.0;
  body.vibratoHz = 22.0;
  body.vibratoSemis = 0.5;
  addTone(b, 0.0, body, 0.55f);
  Tone growl{Wave::Square, 104.0, 100.0, 1.1, 0.08, 0.7};
  growl.cutoff = 700.0;
  growl.vibratoHz = 22.0;
  growl.vibratoSemis = 0.5;
  addTone(b, 0.0, growl, 0.2f);
  for (int i = 0; i < 8; ++i) addClank(b, 0.05 + 0.14 * i, 420.0 + 30 * (i % 3), 0.03, 5201u + i, 0.12f);
  return b;
}

constexpr EffectDef kEffects[] = {
    {"data/se/boss/engine_start.wav", kLoud, engineStart},
    {"data/se/boss/engine.wav", kMid, engineRunning},
};

}  // namespace

std::span<const EffectDef> effects() { return kEffects; }

}  // namespace forge::stage03
