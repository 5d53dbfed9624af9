/*
 * Holds a fixed table of named synth instruments and renders notes and drum hits from it. A caller
 * looks an instrument up by name with findInstrument, then passes it to renderNote, which mixes
 * one note into a stereo buffer. renderNote runs up to three oscillators, or one FM pair, through
 * a lowpass filter and adds an optional sub-octave sine. Its envelope, filter and vibrato are
 * updated once per 32-sample block. drumFromLetter turns a pattern letter into a Drum value, and
 * makeDrumKit renders one buffer and one pan for each drum.
 */
#include "instruments.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "sfx_kit.hpp"

namespace forge::audio {

namespace {

// name, wave, unison, detune, spread, {a, d, s, r}, cutoff, cutoffEnv, filterTau, q,
// vibrato semis/Hz/delay, fm ratio/index/tau, sub, level
constexpr Instrument kInstruments[] = {
    // Square lead with a little vibrato once a note is held.
    {"lead", Wave::Square, 2, 6.0, 0.3, {0.005, 0.25, 0.7, 0.08}, 2200.0, 2500.0, 0.15, 0.9,
     0.18, 5.5, 0.18, 0, 0, 0, 0.0, 0.38},
    // Brighter, edgier saw lead for the boss.
    {"saw_lead", Wave::Saw, 2, 9.0, 0.4, {0.004, 0.3, 0.75, 0.07}, 2600.0, 3000.0, 0.12, 1.2,
     0.22, 6.0, 0.15, 0, 0, 0, 0.0, 0.50},
    // Soft, breathy lead for the title and the ending.
    {"flute", Wave::Triangle, 2, 4.0, 0.2, {0.04, 0.3, 0.8, 0.25}, 3000.0, 800.0, 0.2, 0.7,
     0.2, 5.0, 0.25, 0, 0, 0, 0.15, 0.40},
    // Short plucked pulse for arpeggios.
    {"pluck", Wave::Pulse25, 1, 0.0, 0.0, {0.002, 0.12, 0.0, 0.05}, 900.0, 4500.0, 0.06, 1.0,
     0, 0, 0, 0, 0, 0, 0.0, 0.22},
    // FM electric piano: warm, a touch of bell.
    {"epiano", Wave::Sine, 1, 0.0, 0.0, {0.003, 1.2, 0.0, 0.3}, 6000.0, 0.0, 0.1, 0.7,
     0, 0, 0, 1.0, 1.6, 0.5, 0.0, 0.35},
    // FM bell: inharmonic ratio, long ring.
    {"bell", Wave::Sine, 1, 0.0, 0.0, {0.002, 1.8, 0.0, 0.6}, 9000.0, 0.0, 0.1, 0.7,
     0, 0, 0, 3.5, 2.2, 0.8, 0.0, 0.30},
    // Saw bass with a snappy filter.
    {"bass", Wave::Saw, 1, 0.0, 0.0, {0.003, 0.2, 0.6, 0.04}, 380.0, 1600.0, 0.09, 1.1,
     0, 0, 0, 0, 0, 0, 0.35, 0.28},
    // Round, soft bass for quiet tracks.
    {"soft_bass", Wave::Triangle, 1, 0.0, 0.0, {0.01, 0.4, 0.7, 0.15}, 900.0, 300.0, 0.2, 0.7,
     0, 0, 0, 0, 0, 0, 0.45, 0.36},
    // Wide detuned saw pad that swells in.
    {"pad", Wave::Saw, 3, 11.0, 0.9, {0.35, 0.8, 0.8, 0.6}, 1500.0, 500.0, 0.8, 0.7,
     0, 0, 0, 0, 0, 0, 0.0, 0.16},
    // Short saw chord stabs.
    {"stab", Wave::Saw, 2, 14.0, 0.6, {0.003, 0.15, 0.2, 0.08}, 1200.0, 3500.0, 0.07, 1.0,
     0, 0, 0, 0, 0, 0, 0.0, 0.28},
    // Brass-like swell for fanfares: the filter opens after the attack.
    {"brass", Wave::Saw, 2, 7.0, 0.4, {0.03, 0.4, 0.75, 0.15}, 1400.0, 2200.0, 0.25, 0.8,
     0.12, 5.0, 0.2, 0, 0, 0, 0.0, 0.50},
};

}  // namespace

// Linear scan of the static table. On a match it returns a pointer into that table, which outlives
// every caller. If two entries share a name, the first one wins. An unknown name gives nullptr.
const Instrument* findInstrument(std::string_view name) {
  for (const Instrument& inst : kInstruments) {
    if (name == inst.name) return &inst;
  }
  return nullptr;
}

void renderNote(const Instrument& inst, double midi, double gateSeconds, float velocity, float pan, Stereo& out,
                size_t start) {
  const double hz = midiToHz(midi);
  // The note sounds for its gate time plus the release tail, plus one sample. For example, a 0.5 s
  // gate on "lead" (release 0.08) renders 0.58 s of samples, plus one.
  const size_t total = static_cast<size_t>((gateSeconds + inst.amp.release) * kSampleRate) + 1;
  // Clamped to 1..3 because the oscillator, detune and gain arrays all hold three voices.
  const int voices = std::clamp(inst.unison, 1, 3);
  Osc osc[3] = {Osc(0.0), Osc(0.31), Osc(0.67)};
  Osc fmMod;
  Osc sub;
  double detune[3];
  float gainL[3], gainR[3];
  for (int k = 0; k < voices; ++k) {
    // Offsets are centred on zero: three voices get -1, 0, 1 and two get -0.5, 0.5. For "pad" at
    // 11 cents, voice 0 runs at 2^(-11/1200) ≈ 0.9937 of the pitch.
    double offset = voices == 1 ? 0.0 : (k - (voices - 1) * 0.5);
    detune[k] = std::pow(2.0, offset * inst.detuneCents / 1200.0);
    // std::max keeps a single voice from dividing by zero. On "pad" (spread 0.9, three voices) the
    // outer voices sit at pan ±0.45.
    double p = std::clamp(pan + offset * inst.spread / std::max(1, voices - 1), -1.0, 1.0);
    // Equal-power pan: p = 0 gives cos = sin ≈ 0.707. Dividing by the voice count keeps the summed
    // voices near one voice's level.
    double angle = (p + 1.0) * kPi * 0.25;
    gainL[k] = static_cast<float>(std::cos(angle) / voices);
    gainR[k] = static_cast<float>(std::sin(angle) / voices);
  }
  // The sub is placed at the note's own pan, ignoring the unison spread.
  const double centre = (pan + 1.0) * kPi * 0.25;
  const float subL = static_cast<float>(std::cos(centre) * inst.sub);
  const float subR = static_cast<float>(std::sin(centre) * inst.sub);
  const float level = static_cast<float>(inst.level) * velocity;
  Svf filterL, filterR;
  // Envelope, vibrato and filter move slowly: work them out once per block
  // and glide the envelope linearly across it.
  constexpr size_t kBlock = 32;
  // Starting at zero makes the first block ramp up from silence instead of clicking.
  float envFrom = 0.0f;
  double freq = hz;
  // Rendering stops at the note's end or the buffer's end, whichever comes first, so a note near
  // the end of out is cut off.
  for (size_t block = 0; block < total && start + block < out.size(); block += kBlock) {
    double t = timeAt(static_cast<int>(block));
    // The filter envelope decays toward the base cutoff. For "bass" at velocity 1 it is 1980 Hz at
    // t = 0 and about 969 Hz after 0.09 s.
    double cut = inst.cutoff + inst.cutoffEnv * velocity * std::exp(-t / inst.filterTau);
    cut = std::min(cut, 16000.0);
    filterL.set(cut, inst.q);
    filterR.set(cut, inst.q);
    // Reset every block, so vibrato never accumulates.
    freq = hz;
    if (inst.vibratoSemis > 0.0 && t > inst.vibratoDelay) {
      // Depth ramps from zero to full over the 0.2 s after the delay, so vibrato fades in.
      double depth = inst.vibratoSemis * std::min(1.0, (t - inst.vibratoDelay) / 0.2);
      freq *= std::pow(2.0, std::sin(2.0 * kPi * inst.vibratoHz * (t - inst.vibratoDelay)) * depth / 12.0);
    }
    // The guard also stops exp(-t/fmTau) from running for instruments whose fmTau is 0.
    const double fmDepth = inst.fmIndex > 0.0 ? inst.fmIndex * std::exp(-t / inst.fmTau) : 0.0;
    // Envelope target at the end of this block; samples glide to it from envFrom.
    const float envTo = adsr(inst.amp, timeAt(static_cast<int>(block + kBlock)), gateSeconds) * level;
    const size_t end = std::min({block + kBlock, total, out.size() - start});
    for (size_t i = block; i < end; ++i) {
      float l = 0.0f, r = 0.0f;
      // The FM path uses only osc[0] as a sine carrier and ignores unison and wave. The phase is
      // read before advancing, and mod is divided by 2π so it adds as a fraction of a cycle.
      if (inst.fmIndex > 0.0) {
        double mod = fmMod.sine(freq * inst.fmRatio) * fmDepth;
        double p = osc[0].phase();
        osc[0].sine(freq);  // advances the carrier
        float v = sineOfPhase(p + mod / (2.0 * kPi));
        l = v * gainL[0];
        r = v * gainR[0];
      } else {
        for (int k = 0; k < voices; ++k) {
          float v = osc[k].wave(inst.wave, freq * detune[k]);
          l += v * gainL[k];
          r += v * gainR[k];
        }
      }
      l = filterL.lowpass(l);
      r = filterR.lowpass(r);
      // The sub is added after the lowpass, so it is never filtered.
      if (inst.sub > 0.0) {
        float s = sub.sine(freq * 0.5);
        l += s * subL;
        r += s * subR;
      }
      float env = envFrom + (envTo - envFrom) * static_cast<float>(i - block) / kBlock;
      // Adds to out, so overlapping notes mix.
      out.left[start + i] += l * env;
      out.right[start + i] += r * env;
    }
    envFrom = envTo;
  }
}

bool drumFromLetter(char c, Drum& drum) {
  static constexpr char kLetters[] = "KSHOXTUP";
  const char* at = std::strchr(kLetters, c);
  // '\0' is rejected explicitly because strchr finds the string's terminator for it.
  if (c == '\0' || at == nullptr) return false;
  // A letter's position in kLetters is its Drum value.
  drum = static_cast<Drum>(at - kLetters);
  return true;
}

DrumKit makeDrumKit() {
  DrumKit kit;
  auto& hits = kit.hits;
  auto idx = [](Drum d) { return static_cast<int>(d); };

  Buffer& kick = hits[idx(Drum::Kick)] = makeBuffer(0.4);
  addThud(kick, 0.0, 160.0, 42.0, 0.38, 1.0f);
  Noise click;
  click.seed = 5001;
  click.cut0 = 5000.0;
  click.cut1 = 1000.0;
  click.length = 0.012;
  click.tau = 0.003;
  addNoise(kick, 0.0, click, 0.4f);

  Buffer& snare = hits[idx(Drum::Snare)] = makeBuffer(0.25);
  Tone body{Wave::Triangle, 230.0, 170.0, 0.12, 0.001, 0.04};
  addTone(snare, 0.0, body, 0.6f);
  Noise rattle;
  rattle.seed = 5002;
  rattle.filter = NoiseFilter::Band;
  rattle.cut0 = 5000.0;
  rattle.cut1 = 2500.0;
  rattle.q = 0.6;
  rattle.length = 0.24;
  rattle.tau = 0.06;
  addNoise(snare, 0.0, rattle, 1.0f);

  Buffer& hat = hits[idx(Drum::ClosedHat)] = makeBuffer(0.06);
  Noise tick;
  tick.seed = 5003;
  tick.filter = NoiseFilter::High;
  // Equal start and end cutoffs keep the filter from sweeping.
  tick.cut0 = tick.cut1 = 8000.0;
  tick.length = 0.055;
  tick.tau = 0.015;
  addNoise(hat, 0.0, tick, 0.6f);

  Buffer& open = hits[idx(Drum::OpenHat)] = makeBuffer(0.3);
  // Copying tick keeps its high-pass filter.
  Noise sizzle = tick;
  sizzle.seed = 5004;
  sizzle.cut0 = sizzle.cut1 = 7000.0;
  sizzle.length = 0.3;
  sizzle.tau = 0.09;
  addNoise(open, 0.0, sizzle, 0.6f);

  Buffer& crash = hits[idx(Drum::Crash)] = makeBuffer(1.8);
  Noise wash;
  wash.seed = 5005;
  wash.filter = NoiseFilter::High;
  wash.cut0 = 6000.0;
  wash.cut1 = 3500.0;
  wash.length = 1.8;
  wash.tau = 0.5;
  addNoise(crash, 0.0, wash, 0.6f);
  addClank(crash, 0.0, 520.0, 0.25, 5006, 0.15f);

  Buffer& low = hits[idx(Drum::LowTom)] = makeBuffer(0.35);
  addThud(low, 0.0, 150.0, 85.0, 0.34, 0.9f);
  Buffer& high = hits[idx(Drum::HighTom)] = makeBuffer(0.3);
  addThud(high, 0.0, 240.0, 140.0, 0.29, 0.8f);

  Buffer& clap = hits[idx(Drum::Clap)] = makeBuffer(0.25);
  // Three bursts 11 ms apart. The third is long and forms the clap's tail.
  for (int k = 0; k < 3; ++k) {
    Noise burst;
    burst.seed = 5007 + k;
    burst.filter = NoiseFilter::Band;
    burst.cut0 = burst.cut1 = 1400.0;
    burst.q = 1.5;
    burst.length = k == 2 ? 0.2 : 0.02;
    burst.tau = k == 2 ? 0.05 : 0.006;
    addNoise(clap, 0.011 * k, burst, 1.0f);
  }

  // Indexed by Drum value, which drumFromLetter ties to the letter order.
  static constexpr float kPans[] = {0.0f, 0.05f, 0.3f, 0.3f, -0.25f, -0.35f, 0.35f, -0.05f};
  std::copy(std::begin(kPans), std::end(kPans), kit.pans);
  return kit;
}

}  // namespace forge::audio
