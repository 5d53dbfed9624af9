/*
 * Builds sound-effect layers by adding synthesised sound into a buffer from a start time in
 * seconds. addTone and addNoise render single layers sample by sample, stopping at the end of the
 * buffer. addBoom, addClank and addThud are built from them: a boom is a noise body, a thud and
 * optional debris ticks, and a clank is six sine partials over a noise click.
 */
#include "sfx_kit.hpp"

#include <algorithm>
#include <cmath>

namespace forge::audio {

namespace {

// Short linear ramp to zero at the very end of a layer.
float endRamp(double t, double length) { return static_cast<float>(std::clamp((length - t) / 0.004, 0.0, 1.0)); }

// Rounds seconds to the nearest sample.
int startIndex(double at) { return static_cast<int>(std::lround(at * kSampleRate)); }

}  // namespace

void addTone(Buffer& b, double at, const Tone& t, float gain) {
  Osc osc;
  Osc lfo;
  OnePole lp;
  // A cutoff of 0 leaves the low-pass unused.
  if (t.cutoff > 0.0) lp.set(t.cutoff);
  int start = startIndex(at);
  // The length is truncated to whole samples.
  int n = static_cast<int>(t.length * kSampleRate);
  for (int i = 0; i < n && start + i < static_cast<int>(b.size()); ++i) {
    double tt = timeAt(i);
    // Glide progress runs from 0 to 1 over the tone's length.
    double f = glide(t.f0, t.f1, tt / t.length);
    if (t.vibratoHz > 0.0) f *= std::pow(2.0, lfo.sine(t.vibratoHz) * t.vibratoSemis / 12.0);
    float v = osc.wave(t.wave, f);
    if (t.cutoff > 0.0) v = lp.lowpass(v);
    b[start + i] += v * hitEnv(tt, t.attack, t.tau) * endRamp(tt, t.length) * gain;
  }
}

void addNoise(Buffer& b, double at, const Noise& n, float gain) {
  Rng rng(n.seed);
  Svf f;
  int start = startIndex(at);
  int len = static_cast<int>(n.length * kSampleRate);
  float held = 0.0f;
  double holdPhase = 1.0;
  for (int i = 0; i < len && start + i < static_cast<int>(b.size()); ++i) {
    double tt = timeAt(i);
    // The filter is retuned every 16 samples to follow the sweep.
    if ((i & 15) == 0) f.set(glide(n.cut0, n.cut1, tt / n.length), n.q);
    // A new random value is drawn each time the phase passes 1: hold 1 draws on every sample, and
    // hold 1.6 keeps each value for one or two samples.
    holdPhase += 1.0 / n.hold;
    if (holdPhase >= 1.0) {
      holdPhase -= std::floor(holdPhase);
      held = rng.bipolar();
    }
    f.process(held);
    float v = n.filter == NoiseFilter::Low ? f.low() : n.filter == NoiseFilter::Band ? f.band() : f.high();
    b[start + i] += v * hitEnv(tt, n.attack, n.tau) * endRamp(tt, n.length) * gain;
  }
}

void addBoom(Buffer& b, double at, const Boom& boom, float gain) {
  Noise body;
  body.seed = boom.seed;
  body.cut0 = boom.cut0;
  body.cut1 = boom.cut1;
  body.length = boom.length;
  body.attack = 0.003;
  body.tau = boom.tau;
  body.hold = 1.6;
  addNoise(b, at, body, gain);
  // The thud lasts six sub time constants, but never longer than the boom.
  addThud(b, at, boom.subF0, boom.subF1, std::min(boom.length, boom.subTau * 6.0), gain * static_cast<float>(boom.subGain));
  if (boom.crackle <= 0.0) return;
  // Debris: sparse short ticks of bright noise scattered through the decay.
  Rng rng(boom.seed * 7919u + 13u);
  // With the defaults: 0.3*1.0*60 = 18 ticks.
  int ticks = static_cast<int>(boom.crackle * boom.length * 60.0);
  for (int k = 0; k < ticks; ++k) {
    // pow(u, 1.6) crowds the ticks toward the start, all within the first 80% of the length.
    double when = boom.length * 0.8 * std::pow(rng.unit(), 1.6);
    Noise tick;
    tick.seed = rng.nextU32();
    tick.filter = NoiseFilter::Band;
    tick.cut0 = tick.cut1 = 1500.0 + 3500.0 * rng.unit();
    tick.q = 1.2;
    tick.length = 0.02;
    tick.tau = 0.005;
    // Each tick's gain is weighted by decay(when, boom.tau * 2.0), so its level depends on when it
    // falls.
    addNoise(b, at + when, tick, gain * 0.5f * decay(when, boom.tau * 2.0));
  }
}

void addClank(Buffer& b, double at, double baseHz, double tau, uint32_t seed, float gain) {
  // Ratios of a struck plate: not harmonic, so it rings as metal, not as a note.
  static constexpr double kRatios[] = {1.0, 1.59, 2.14, 2.92, 3.6, 4.87};
  static constexpr double kLevels[] = {1.0, 0.7, 0.55, 0.45, 0.3, 0.2};
  for (int p = 0; p < 6; ++p) {
    Tone t;
    t.wave = Wave::Sine;
    t.f0 = t.f1 = baseHz * kRatios[p];
    // Every partial lasts five base time constants.
    t.length = tau * 5.0;
    t.attack = 0.0005;
    // Higher partials die faster: the sixth has tau/3.
    t.tau = tau / (1.0 + 0.4 * p);
    addTone(b, at, t, gain * static_cast<float>(kLevels[p]) * 0.5f);
  }
  Noise click;
  click.seed = seed;
  click.filter = NoiseFilter::High;
  click.cut0 = 3000.0;
  click.cut1 = 1500.0;
  click.length = 0.03;
  click.tau = 0.008;
  addNoise(b, at, click, gain * 0.5f);
}

void addThud(Buffer& b, double at, double f0, double f1, double length, float gain) {
  Tone t;
  t.wave = Wave::Sine;
  t.f0 = f0;
  t.f1 = f1;
  t.length = length;
  t.attack = 0.002;
  t.tau = length * 0.35;
  addTone(b, at, t, gain);
}

}  // namespace forge::audio
