// The own sound effects of stage 5: the rail fortress's heavy wheels and
// motors, and a train running in, loaded into the slots after the common
// ones in this order.
#include "audio/effects.hpp"
#include "audio/sfx_kit.hpp"

namespace forge::stage05 {

namespace {

using namespace audio;

constexpr double kLoud = -3.0;
constexpr double kMid = -6.0;

// The fortress: a deep electric drive winding up under rail clatter, the
// wheel beats doubling as it gathers weight.
Buffer fortressDrive() {
  Buffer b = makeBuffer(1.8);
  Tone drive{Wave::Saw, 44.0, 70.0, 1.6, 0.1, 0.8};
  drive.cutoff = 600.0;
  drive.vibratoHz = 12.0;
  drive.vibratoSemis = 0.3;
  addTone(b, 0.0, drive, 0.5f);
  Tone whine{Wave::Square, 220.0, 330.0, 1.6, 0.2, 0.6};
  whine.cutoff = 1400.0;
  addTone(b, 0.0, whine, 0.12f);
  for (int i = 0; i < 10; ++i) {
    const double at = 0.08 + 0.16 * i;
    addThud(b, at, 60.0, 36.0, 0.1, 0.45f);
    addClank(b, at + 0.04, 520.0 + 40 * (i % 2), 0.03, 7101u + i, 0.14f);
  }
  return b;
}

// A train running in: the two-beat clack of wheels over rail joints, a
// rumble under them and a short horn.
Buffer trainRunning() {
  Buffer b = makeBuffer(1.4);
  Tone rumble{Wave::Saw, 50.0, 48.0, 1.3, 0.1, 0.8};
  rumble.cutoff = 350.0;
  addTone(b, 0.0, rumble, 0.4f);
  for (int i = 0; i < 4; ++i) {
    const double at = 0.1 + 0.3 * i;
    addClank(b, at, 640.0, 0.025, 7201u + i, 0.22f);
    addClank(b, at + 0.09, 600.0, 0.025, 7211u + i, 0.2f);
  }
  Tone horn{Wave::Square, 311.0, 311.0, 0.35, 0.03, 0.9};
  horn.cutoff = 1200.0;
  addTone(b, 0.0, horn, 0.16f);
  Tone horn2{Wave::Square, 392.0, 392.0, 0.35, 0.03, 0.9};
  horn2.cutoff = 1200.0;
  addTone(b, 0.0, horn2, 0.12f);
  return b;
}

constexpr EffectDef kEffects[] = {
    {"data/se/boss/_train01.wav", kLoud, fortressDrive},
    {"data/se/boss/_train00.wav", kMid, trainRunning},
};

}  // namespace

std::span<const EffectDef> effects() { return kEffects; }

}  // namespace forge::stage05
