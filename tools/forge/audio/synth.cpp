/*
 * Holds the shared synthesis pieces: a xorshift noise source, a phase-accumulating oscillator, a
 * table sine, two filters, envelope shapes and in-place buffer helpers. Every Osc waveform first
 * calls step, which advances the phase and stores the per-sample increment dt_ that the polyBLEP
 * correction of saw and square then reads. Filter set computes coefficients that later process or
 * lowpass calls use, while the filter state carries over from sample to sample.
 */
#include "synth.hpp"

#include <algorithm>
#include <cmath>

namespace forge::audio {

// A nonzero state never maps to zero, so the sequence cannot stall; the constructor replaces a
// zero seed.
uint32_t Rng::nextU32() {
  // xorshift32: tiny, fast and fully defined by its seed.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return state_;
}

// The top 24 bits over 2^24 give 0 up to just below 1, every value exact in a float.
float Rng::unit() { return static_cast<float>(nextU32() >> 8) / 16777216.0f; }

float Rng::bipolar() { return unit() * 2.0f - 1.0f; }

namespace {

// Residual that rounds off the jump of a discontinuous waveform at phase 0.
double polyBlep(double t, double dt) {
  if (dt <= 0.0) return 0.0;
  // Inside the window after the wrap the residual climbs from -1 to 0, and inside the window
  // before it from 0 to 1; with dt 0.1, t 0.05 gives -0.25 and t 0.95 gives 0.25.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

double Osc::step(double freq) {
  double p = phase_;
  // dt_ is capped at half a cycle so the two windows cannot overlap; floor keeps the phase in 0..1
  // even for negative frequencies.
  dt_ = std::min(std::fabs(freq) / kSampleRate, 0.5);
  phase_ += freq / kSampleRate;
  phase_ -= std::floor(phase_);
  return p;
}

namespace {

// Interpolated table: std::sin per sample was the synth's largest cost.
constexpr int kSineSize = 4096;

const float* sineTable() {
  static const std::vector<float> table = [] {
    std::vector<float> t(kSineSize + 1);
    // The extra entry at kSineSize lets the interpolation read table[i + 1] for the last index.
    for (int i = 0; i <= kSineSize; ++i) t[i] = static_cast<float>(std::sin(2.0 * kPi * i / kSineSize));
    return t;
  }();
  return table.data();
}

}  // namespace

float sineOfPhase(double cycles) {
  static const float* table = sineTable();
  // Example: 1.25 cycles keeps 0.25, giving index 1024, the peak.
  double x = (cycles - std::floor(cycles)) * kSineSize;
  int i = static_cast<int>(x);
  float frac = static_cast<float>(x - i);
  return table[i] + (table[i + 1] - table[i]) * frac;
}

float Osc::sine(double freq) { return sineOfPhase(step(freq)); }

float Osc::triangle(double freq) {
  double p = step(freq);
  // Phase 0 gives -1, 0.5 gives 1, and the wave falls back to -1 at the wrap.
  return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
}

float Osc::saw(double freq) {
  double p = step(freq);
  return static_cast<float>(2.0 * p - 1.0 - polyBlep(p, dt_));
}

float Osc::square(double freq, double duty) {
  double p = step(freq);
  double v = p < duty ? 1.0 : -1.0;
  v += polyBlep(p, dt_);
  // Shifting by duty makes the falling edge look like a wrap, so the same residual is subtracted
  // there.
  double q = p - duty;
  if (q < 0.0) q += 1.0;
  v -= polyBlep(q, dt_);
  return static_cast<float>(v);
}

float Osc::wave(Wave w, double freq) {
  switch (w) {
    case Wave::Sine: return sine(freq);
    case Wave::Triangle: return triangle(freq);
    case Wave::Saw: return saw(freq);
    case Wave::Square: return square(freq, 0.5);
    case Wave::Pulse25: return square(freq, 0.25);
    case Wave::Pulse12: return square(freq, 0.125);
  }
  return 0.0f;
}

void Svf::set(double cutoffHz, double q) {
  // Cutoff stays within 10 Hz and 0.45 of the sample rate, below where tan grows without bound; q
  // is floored at 0.05, so k is at most 20.
  double fc = std::clamp(cutoffHz, 10.0, kSampleRate * 0.45);
  g_ = std::tan(kPi * fc / kSampleRate);
  k_ = 1.0 / std::max(q, 0.05);
  a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

// One sample yields all three outputs from the two trapezoidal integrator states.
void Svf::process(float x) {
  double v3 = x - ic2_;
  double v1 = a1_ * ic1_ + a2_ * v3;
  double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  low_ = static_cast<float>(v2);
  band_ = static_cast<float>(v1);
  high_ = static_cast<float>(x - k_ * v1 - v2);
}

void OnePole::set(double cutoffHz) {
  // Example: 1000 Hz gives a of about 0.133.
  a_ = 1.0 - std::exp(-2.0 * kPi * std::clamp(cutoffHz, 1.0, kSampleRate * 0.49) / kSampleRate);
}

float OnePole::lowpass(float x) {
  z_ += a_ * (x - z_);
  return static_cast<float>(z_);
}

float adsr(const Adsr& env, double t, double gate) {
  auto held = [&](double u) -> double {
    if (u < env.attack) return u / env.attack;
    u -= env.attack;
    if (env.decay <= 0.0) return env.sustain;
    // The decay time is four time constants, so after decay seconds the level is within about 2%
    // of sustain.
    return env.sustain + (1.0 - env.sustain) * std::exp(-u / env.decay * 4.0);
  };
  if (t < 0.0) return 0.0f;
  if (t < gate) return static_cast<float>(held(t));
  double r = t - gate;
  // If the gate ends inside the attack, the release starts from that partial level.
  if (env.release <= 0.0 || r >= env.release) return 0.0f;
  // Linear tail from the level at note-off: reaches exactly zero.
  return static_cast<float>(held(gate) * (1.0 - r / env.release));
}

float decay(double t, double tau) { return t < 0.0 ? 0.0f : static_cast<float>(std::exp(-t / tau)); }

double glide(double a, double b, double x) {
  x = std::clamp(x, 0.0, 1.0);
  // a must be nonzero and share the sign of b; 100 to 400 at x 0.5 gives 200.
  return a * std::pow(b / a, x);
}

float hitEnv(double t, double attack, double tau) {
  if (t < 0.0) return 0.0f;
  if (t < attack) return static_cast<float>(t / attack);
  return decay(t - attack, tau);
}

// Note 69 gives 440 Hz and each step of 12 doubles it.
double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

Buffer makeBuffer(double seconds) {
  return Buffer(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f);
}

float peakOf(const Buffer& b) {
  float p = 0.0f;
  for (float s : b) p = std::max(p, std::fabs(s));
  return p;
}

void normalizePeak(Buffer& b, double peakDb) {
  float p = peakOf(b);
  // A silent buffer is left as is, which avoids dividing by zero.
  if (p <= 0.0f) return;
  float g = static_cast<float>(dbToGain(peakDb) / p);
  for (float& s : b) s *= g;
}

void fadeIn(Buffer& b, double seconds) {
  size_t n = std::min(b.size(), static_cast<size_t>(seconds * kSampleRate));
  for (size_t i = 0; i < n; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(n);
}

void fadeOut(Buffer& b, double seconds) {
  size_t n = std::min(b.size(), static_cast<size_t>(seconds * kSampleRate));
  // The final sample becomes zero, so the sound ends without a step.
  for (size_t i = 0; i < n; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
}

void trimTail(Buffer& b, float threshold, double fadeSeconds) {
  size_t end = b.size();
  while (end > 0 && std::fabs(b[end - 1]) < threshold) --end;
  // At least one sample stays, even when the whole buffer is below the threshold.
  b.resize(std::max<size_t>(end, 1));
  fadeOut(b, fadeSeconds);
}

void mixInto(Buffer& dst, const Buffer& src, int offset, float gain) {
  for (size_t i = 0; i < src.size(); ++i) {
    size_t j = static_cast<size_t>(offset) + i;
    // Source samples past the end of dst are dropped.
    if (j >= dst.size()) break;
    dst[j] += src[i] * gain;
  }
}

float softClip(float x) { return static_cast<float>(std::tanh(x)); }

}  // namespace forge::audio
