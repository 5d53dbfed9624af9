// Building blocks shared by the sound effects and the music: a seeded noise
// source, band-limited oscillators, envelopes and filters. Everything works
// on floats in -1..1 at one fixed sample rate.
#pragma once

#include <cstdint>
#include <vector>

namespace forge::audio {

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

// Our own generator, so the noise is the same bytes on every run.
class Rng {
 public:
  explicit Rng(uint32_t seed) : state_(seed != 0 ? seed : 0x9e3779b9u) {}
  uint32_t nextU32();
  float bipolar();  // -1..1
  float unit();     // 0..1

 private:
  uint32_t state_;
};

// sin(2 pi cycles) from a table, for oscillators.
float sineOfPhase(double cycles);

enum class Wave { Sine, Triangle, Saw, Square, Pulse25, Pulse12 };

// Phase accumulator in cycles; saw and square are polyBLEP-corrected so high
// notes do not fold back into noise.
class Osc {
 public:
  explicit Osc(double phase = 0.0) : phase_(phase) {}
  float sine(double freq);
  float triangle(double freq);
  float saw(double freq);
  float square(double freq, double duty = 0.5);
  float wave(Wave w, double freq);
  double phase() const { return phase_; }

 private:
  double step(double freq);  // returns the phase before stepping
  double phase_;
  double dt_ = 0.0;
};

// Topology-preserving state-variable filter: stable under fast cutoff sweeps.
class Svf {
 public:
  void set(double cutoffHz, double q);
  void process(float x);
  float low() const { return low_; }
  float band() const { return band_; }
  float high() const { return high_; }
  float lowpass(float x) { process(x); return low_; }
  float bandpass(float x) { process(x); return band_; }
  float highpass(float x) { process(x); return high_; }
  void reset() { ic1_ = ic2_ = 0.0; }

 private:
  double g_ = 0.0, k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
  double ic1_ = 0.0, ic2_ = 0.0;
  float low_ = 0.f, band_ = 0.f, high_ = 0.f;
};

class OnePole {
 public:
  void set(double cutoffHz);
  float lowpass(float x);
  float highpass(float x) { return x - lowpass(x); }

 private:
  double a_ = 1.0, z_ = 0.0;
};

struct Adsr {
  double attack, decay, sustain, release;  // seconds, seconds, level, seconds
};

// Level at time t of a note held for gate seconds.
float adsr(const Adsr& env, double t, double gate);
// Exponential fall with time constant tau; 1 at t = 0.
float decay(double t, double tau);
// Exponential glide from a to b as x goes 0..1 (pitch and cutoff sweeps).
double glide(double a, double b, double x);
// Linear attack of length a, then exponential fall: a percussive shape.
float hitEnv(double t, double attack, double tau);

double midiToHz(double note);
double dbToGain(double db);

Buffer makeBuffer(double seconds);
inline double timeAt(int i) { return static_cast<double>(i) / kSampleRate; }

float peakOf(const Buffer& b);
// Scales to the given peak (dBFS) so every sound sits at a known level.
void normalizePeak(Buffer& b, double peakDb);
void fadeIn(Buffer& b, double seconds);
void fadeOut(Buffer& b, double seconds);
// Drops trailing samples below the threshold, then fades the last few
// milliseconds so a trimmed sound never ends on a step.
void trimTail(Buffer& b, float threshold, double fadeSeconds);
// Adds src into dst starting at sample offset, scaled.
void mixInto(Buffer& dst, const Buffer& src, int offset, float gain);
float softClip(float x);

}  // namespace forge::audio
