// The synth voices the music is played on, and the drum kit.
#pragma once

#include <string_view>

#include "synth.hpp"

namespace forge::audio {

struct Stereo {
  Buffer left, right;
  void resize(size_t n) {
    left.assign(n, 0.0f);
    right.assign(n, 0.0f);
  }
  size_t size() const { return left.size(); }
};

struct Instrument {
  const char* name;
  Wave wave;
  int unison;          // oscillators per note, 1..3
  double detuneCents;  // between neighbouring unison oscillators
  double spread;       // stereo spread of the unison, 0..1
  Adsr amp;
  double cutoff;       // low-pass base, Hz
  double cutoffEnv;    // added at the note's start, Hz, falling with filterTau
  double filterTau;
  double q;
  double vibratoSemis, vibratoHz, vibratoDelay;
  double fmRatio, fmIndex, fmTau;  // fmIndex > 0: a phase-modulated sine instead of wave
  double sub;          // level of a sine an octave below, for weight
  double level;
};

// nullptr when no voice has that name.
const Instrument* findInstrument(std::string_view name);

// Adds one note: gate in seconds, the release runs past it. pan -1..1.
void renderNote(const Instrument& inst, double midi, double gateSeconds, float velocity, float pan, Stereo& out,
                size_t start);

enum class Drum { Kick, Snare, ClosedHat, OpenHat, Crash, LowTom, HighTom, Clap, Count };

// Drum letters in patterns: K S H O X T U P.
bool drumFromLetter(char c, Drum& drum);

// One rendered hit of every drum, made once per song.
struct DrumKit {
  Buffer hits[static_cast<int>(Drum::Count)];
  float pans[static_cast<int>(Drum::Count)];
};
DrumKit makeDrumKit();

}  // namespace forge::audio
