// The own sound effects of stage 6 that no earlier stage makes: the lift's
// clamps letting go and the elevator starting up with the sky fortress on
// it. (Its jet and transformation sounds are those of stages 4 and 1.)
#include "audio/effects.hpp"
#include "audio/sfx_kit.hpp"

namespace forge::stage06 {

namespace {

using namespace audio;

constexpr double kLoud = -3.0;
constexpr double kMid = -6.0;

// Hydraulic clamps: a hiss of released pressure, two heavy latches and a
// ringing of the arms swinging free.
Buffer hatchRelease() {
  Buffer b = makeBuffer(1.2);
  Noise hiss{};
  hiss.filter = NoiseFilter::High;
  hiss.cut0 = 5000.0;
  hiss.cut1 = 1800.0;
  hiss.length = 0.9;
  hiss.attack = 0.01;
  hiss.tau = 0.35;
  addNoise(b, 0.0, hiss, 0.3f);
  addThud(b, 0.02, 90.0, 40.0, 0.18, 0.6f);
  addClank(b, 0.03, 740.0, 0.08, 6601u, 0.3f);
  addThud(b, 0.22, 80.0, 36.0, 0.18, 0.5f);
  addClank(b, 0.23, 660.0, 0.1, 6602u, 0.28f);
  addClank(b, 0.5, 980.0, 0.25, 6603u, 0.12f);
  return b;
}

// The elevator: a great motor spinning up under a deep hum, the cage
// clanking past its guides.
Buffer elevator() {
  Buffer b = makeBuffer(3.2);
  Tone motor{Wave::Saw, 40.0, 95.0, 3.0, 0.3, 2.0};
  motor.cutoff = 500.0;
  motor.vibratoHz = 7.0;
  motor.vibratoSemis = 0.2;
  addTone(b, 0.0, motor, 0.45f);
  Tone whine{Wave::Square, 160.0, 420.0, 2.8, 0.4, 2.0};
  whine.cutoff = 1200.0;
  addTone(b, 0.1, whine, 0.1f);
  for (int i = 0; i < 8; ++i) addClank(b, 0.3 + 0.34 * i, 300.0 + 30.0 * (i % 3), 0.06, 6611u + i, 0.16f);
  addThud(b, 0.0, 70.0, 30.0, 0.4, 0.5f);
  return b;
}

constexpr EffectDef kEffects[] = {
    {"data/se/stage06/hatch.wav", kMid, hatchRelease},
    {"data/se/stage06/elevator.wav", kLoud, elevator},
};

}  // namespace

std::span<const EffectDef> effects() { return kEffects; }

}  // namespace forge::stage06
