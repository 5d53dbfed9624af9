// Layers the sound-effect recipes are made of. Each adds into a buffer at a
// start time (seconds) and always ends at zero, so layers never click.
#pragma once

#include <cstdint>

#include "synth.hpp"

namespace forge::audio {

enum class NoiseFilter { Low, Band, High };

struct Tone {
  Wave wave = Wave::Square;
  double f0 = 440.0, f1 = 440.0;  // exponential glide over the length
  double length = 0.1;
  double attack = 0.002, tau = 1.0;  // hitEnv shape
  double vibratoHz = 0.0, vibratoSemis = 0.0;
  double cutoff = 0.0;  // optional low-pass, 0 = none
};

struct Noise {
  uint32_t seed = 1;
  NoiseFilter filter = NoiseFilter::Low;
  double cut0 = 2000.0, cut1 = 2000.0;  // exponential sweep over the length
  double q = 0.7;
  double length = 0.2;
  double attack = 0.001, tau = 1.0;
  double hold = 1.0;  // sample-and-hold factor: > 1 gives grainy, crunchy noise
};

struct Boom {
  uint32_t seed = 1;
  double length = 1.0;
  double cut0 = 4000.0, cut1 = 120.0;  // noise body darkens as it dies
  double tau = 0.3;
  double subF0 = 110.0, subF1 = 35.0, subGain = 0.6, subTau = 0.25;
  double crackle = 0.3;  // density of debris ticks
};

void addTone(Buffer& b, double at, const Tone& t, float gain);
void addNoise(Buffer& b, double at, const Noise& n, float gain);
void addBoom(Buffer& b, double at, const Boom& boom, float gain);
// Struck metal: inharmonic partials over a click of noise.
void addClank(Buffer& b, double at, double baseHz, double tau, uint32_t seed, float gain);
// Low body of an impact: a sine dropping in pitch.
void addThud(Buffer& b, double at, double f0, double f1, double length, float gain);

}  // namespace forge::audio
