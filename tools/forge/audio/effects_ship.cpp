// Menu blips and everything the player's ship makes.
#include <cmath>

#include "effects.hpp"
#include "sfx_kit.hpp"

namespace forge::audio {

namespace {

// One short note of a chip-like tone, used by the jingles.
void note(Buffer& b, double at, double midi, double length, Wave w, float gain) {
  Tone t;
  t.wave = w;
  t.f0 = t.f1 = midiToHz(midi);
  t.length = length;
  t.attack = 0.003;
  t.tau = length * 0.8;
  t.cutoff = 6000.0;
  addTone(b, at, t, gain);
}

}  // namespace

Buffer sfxCursor() {
  Buffer b = makeBuffer(0.07);
  Tone t{Wave::Square, 1400.0, 1500.0, 0.06, 0.001, 0.02};
  t.cutoff = 5000.0;
  addTone(b, 0.0, t, 0.6f);
  return b;
}

Buffer sfxOk() {
  Buffer b = makeBuffer(0.3);
  note(b, 0.0, 81, 0.07, Wave::Pulse25, 0.5f);   // A5
  note(b, 0.06, 88, 0.22, Wave::Pulse25, 0.5f);  // E6
  note(b, 0.06, 93, 0.22, Wave::Triangle, 0.3f); // A6 shimmer
  return b;
}

Buffer sfxCancel() {
  Buffer b = makeBuffer(0.22);
  Tone t{Wave::Square, 700.0, 560.0, 0.08, 0.002, 0.05};
  t.cutoff = 3500.0;
  addTone(b, 0.0, t, 0.5f);
  Tone u{Wave::Square, 470.0, 380.0, 0.13, 0.002, 0.06};
  u.cutoff = 3000.0;
  addTone(b, 0.08, u, 0.5f);
  return b;
}

Buffer sfxExtend() {
  // A rising major arpeggio and a trilled top note: a life is worth a tune.
  Buffer b = makeBuffer(1.2);
  static constexpr double kNotes[] = {72, 76, 79, 84, 88, 91};
  for (int i = 0; i < 6; ++i) note(b, 0.07 * i, kNotes[i], 0.12, Wave::Square, 0.35f);
  for (int i = 0; i < 8; ++i) note(b, 0.42 + 0.055 * i, (i & 1) ? 100 : 96, 0.06, Wave::Pulse25, 0.3f * (1.0f - i * 0.06f));
  Tone hold{Wave::Triangle, midiToHz(96), midiToHz(96), 0.3, 0.005, 0.12};
  hold.vibratoHz = 7.0;
  hold.vibratoSemis = 0.3;
  addTone(b, 0.86, hold, 0.5f);
  return b;
}

Buffer sfxPowerUp() {
  // Stepped climb: each step a little arpeggio, the whole thing rising.
  Buffer b = makeBuffer(0.55);
  for (int i = 0; i < 12; ++i) {
    double midi = 67 + i * 2 + ((i % 3) == 2 ? 5 : 0);
    note(b, 0.04 * i, midi, 0.06, Wave::Pulse25, 0.4f);
  }
  Tone sweep{Wave::Triangle, 600.0, 2400.0, 0.5, 0.01, 0.3};
  addTone(b, 0.0, sweep, 0.25f);
  return b;
}

Buffer sfxBombItem() {
  Buffer b = makeBuffer(0.5);
  addThud(b, 0.0, 220.0, 90.0, 0.12, 0.6f);
  note(b, 0.05, 76, 0.12, Wave::Triangle, 0.5f);
  note(b, 0.15, 83, 0.3, Wave::Triangle, 0.5f);
  note(b, 0.15, 71, 0.3, Wave::Square, 0.15f);
  return b;
}

Buffer sfxBonusItem() {
  // A bright two-note bell: FM-free, just a sine pair with a fast shimmer.
  Buffer b = makeBuffer(0.45);
  Tone a{Wave::Sine, midiToHz(91), midiToHz(91), 0.08, 0.001, 0.05};
  addTone(b, 0.0, a, 0.6f);
  Tone c{Wave::Sine, midiToHz(98), midiToHz(98), 0.38, 0.001, 0.12};
  c.vibratoHz = 18.0;
  c.vibratoSemis = 0.08;
  addTone(b, 0.06, c, 0.6f);
  Tone h{Wave::Sine, midiToHz(98) * 2.76, midiToHz(98) * 2.76, 0.2, 0.001, 0.04};
  addTone(b, 0.06, h, 0.15f);
  return b;
}

Buffer sfxDeath() {
  Buffer b = makeBuffer(1.8);
  Boom boom;
  boom.seed = 701;
  boom.length = 1.8;
  boom.cut0 = 6000.0;
  boom.cut1 = 150.0;
  boom.tau = 0.45;
  boom.subF0 = 160.0;
  boom.subF1 = 30.0;
  boom.subGain = 0.8;
  boom.subTau = 0.35;
  boom.crackle = 0.6;
  addBoom(b, 0.0, boom, 0.8f);
  // The ship's own tone falling away under the blast.
  Tone fall{Wave::Square, 900.0, 60.0, 0.9, 0.002, 0.35};
  fall.cutoff = 2500.0;
  addTone(b, 0.0, fall, 0.2f);
  return b;
}

Buffer sfxShotRed() {
  // Heard six times a second while fire is held, so it stays soft: a
  // rounded tone falling an octave and a half with a breath of dull noise
  // under it, both eased in over a few milliseconds so no repeat clicks.
  Buffer b = makeBuffer(0.09);
  Tone t{Wave::Triangle, 900.0, 320.0, 0.08, 0.004, 0.028};
  t.cutoff = 2800.0;
  addTone(b, 0.0, t, 0.6f);
  Noise n;
  n.seed = 801;
  n.filter = NoiseFilter::Low;
  n.cut0 = 2200.0;
  n.cut1 = 900.0;
  n.length = 0.03;
  n.attack = 0.004;
  n.tau = 0.01;
  addNoise(b, 0.0, n, 0.22f);
  return b;
}

Buffer sfxShotRedSub() {
  Buffer b = makeBuffer(0.07);
  Tone t{Wave::Pulse25, 2200.0, 700.0, 0.06, 0.001, 0.02};
  t.cutoff = 7000.0;
  addTone(b, 0.0, t, 0.5f);
  return b;
}

Buffer sfxShotBlue() {
  // A zip: two detuned saws falling fast through a resonant band.
  Buffer b = makeBuffer(0.14);
  Tone a{Wave::Saw, 2000.0, 600.0, 0.13, 0.001, 0.05};
  Tone c{Wave::Saw, 2060.0, 620.0, 0.13, 0.001, 0.05};
  a.cutoff = c.cutoff = 6000.0;
  addTone(b, 0.0, a, 0.4f);
  addTone(b, 0.0, c, 0.4f);
  Tone ring{Wave::Sine, 4200.0, 2600.0, 0.1, 0.001, 0.03};
  addTone(b, 0.0, ring, 0.2f);
  return b;
}

Buffer sfxShotPurple() {
  // The laser hum loops, so every component runs a whole number of cycles
  // in the buffer and the phase is computed from the index, never summed.
  struct Partial {
    int cycles;  // per loop of kLaserLoopSamples
    float level;
  };
  static constexpr Partial kHum[] = {
      {55, 0.50f},   // 110 Hz body
      {56, 0.30f},   // 112 Hz: beats against the body, a slow throb
      {110, 0.30f},  // 220 Hz
      {165, 0.22f},  // 330 Hz
      {220, 0.14f},  // 440 Hz
      {330, 0.10f},  // 660 Hz
      {440, 0.12f},  // 880 Hz edge
      {441, 0.08f},  // and its beat
      {770, 0.05f},  // 1540 Hz fizz
  };
  constexpr int kTremoloCycles = 8;  // 16 Hz flutter
  Buffer b(kLaserLoopSamples, 0.0f);
  for (int i = 0; i < kLaserLoopSamples; ++i) {
    double pos = static_cast<double>(i) / kLaserLoopSamples;
    double v = 0.0;
    for (const Partial& p : kHum) v += p.level * std::sin(2.0 * kPi * std::fmod(p.cycles * pos, 1.0));
    double trem = 0.8 + 0.2 * std::sin(2.0 * kPi * std::fmod(kTremoloCycles * pos, 1.0));
    b[i] = static_cast<float>(v * trem);
  }
  return b;
}

Buffer sfxBomb() {
  Buffer b = makeBuffer(2.8);
  Boom boom;
  boom.seed = 1201;
  boom.length = 2.8;
  boom.cut0 = 5000.0;
  boom.cut1 = 90.0;
  boom.tau = 0.8;
  boom.subF0 = 90.0;
  boom.subF1 = 24.0;
  boom.subGain = 1.0;
  boom.subTau = 0.6;
  boom.crackle = 0.5;
  addBoom(b, 0.0, boom, 0.8f);
  // A rising whoosh in front of the blast: the bomb filling the screen.
  Noise whoosh;
  whoosh.seed = 1202;
  whoosh.filter = NoiseFilter::Band;
  whoosh.cut0 = 400.0;
  whoosh.cut1 = 5000.0;
  whoosh.q = 2.0;
  whoosh.length = 0.6;
  whoosh.attack = 0.1;
  whoosh.tau = 0.3;
  addNoise(b, 0.0, whoosh, 0.5f);
  Boom second = boom;
  second.seed = 1203;
  second.length = 2.2;
  second.subF0 = 70.0;
  addBoom(b, 0.35, second, 0.5f);
  return b;
}

}  // namespace forge::audio
