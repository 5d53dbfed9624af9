/*
 * Turns a song's note text into timed events and mixes them into one stereo track. parseVoice
 * splits the song's pattern text into named token lists, then walks a voice's arrangement,
 * expanding each pattern at the voice's running step count. renderSong parses every voice and
 * requires them all to have the same length. It renders pitched notes or drum hits into a
 * per-voice buffer and sums that buffer into the mix and into a mono echo send. Looping songs fold
 * their tails back onto the start before the echo is applied, then the mix is scaled under a
 * ceiling, and one-shot songs get a fade.
 */
#include "sequencer.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <string_view>

namespace forge::audio {

namespace {

// Velocity multipliers for a trailing ' (soft) and ! (accented).
constexpr float kSoftVelocity = 0.55f;
constexpr float kAccentVelocity = 1.2f;
constexpr double kLoopTailSeconds = 3.0;  // release and crash tails folded into the start
constexpr float kEchoReturn = 0.5f;
constexpr float kDrumLevel = 0.7f;  // the kit sits under the melody
constexpr float kCeiling = 0.84f;  // about -1.5 dBFS: room for the encoder's ripple

using Tokens = std::vector<std::string>;
using PatternMap = std::map<std::string, Tokens, std::less<>>;

// Splits on runs of whitespace, so leading, trailing or repeated blanks produce no empty tokens.
Tokens splitBlanks(std::string_view text) {
  Tokens out;
  size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    size_t j = i;
    while (j < text.size() && !std::isspace(static_cast<unsigned char>(text[j]))) ++j;
    if (j > i) out.emplace_back(text.substr(i, j - i));
    i = j;
  }
  return out;
}

// Each "@name" opens a new token list; a name must be non-empty and unique, and a token before any
// name is an error. tok[0] is always valid because splitBlanks yields no empty tokens.
bool splitPatterns(const SongDef& song, PatternMap& out, std::string& error) {
  std::string current;
  for (std::string& tok : splitBlanks(song.patterns)) {
    if (tok[0] == '@') {
      current = tok.substr(1);
      if (current.empty() || out.count(current) != 0) {
        error = std::string(song.path) + ": bad or repeated pattern name '" + tok + "'";
        return false;
      }
      // Creates the entry even if no tokens follow, so an empty pattern is found by name and later
      // fails as zero bars.
      out[current];
    } else if (current.empty()) {
      error = std::string(song.path) + ": notes before the first pattern name";
      return false;
    } else {
      out[current].push_back(std::move(tok));
    }
  }
  return true;
}

// Accepts 1 to 4 decimal digits, so the result is 1..9999; "0", an empty string or a sign fail.
// value may already be changed when it returns false.
bool parsePositive(std::string_view s, int& value) {
  if (s.empty() || s.size() > 4) return false;
  value = 0;
  for (char c : s) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    value = value * 10 + (c - '0');
  }
  return value > 0;
}

// "c#4" -> 61. Octave digits follow the letter and its accidental.
bool parsePitch(std::string_view s, double& midi) {
  // Semitone offset of each letter within the octave, counted from c.
  static constexpr int kSemis[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  if (s.size() < 2 || s[0] < 'a' || s[0] > 'g') return false;
  int semi = kSemis[s[0] - 'a'];
  size_t i = 1;
  // Trace of "bb3": b gives 11, the flat makes 10, and octave 3 gives 12*4+10 = 58.
  if (s[i] == '#') {
    ++semi;
    ++i;
  } else if (s[i] == 'b' && i + 1 < s.size()) {
    --semi;
    ++i;
  }
  // Exactly one octave digit must remain, so octaves run 0..9 and "c10" fails.
  if (i >= s.size() || s.size() - i > 1 || !std::isdigit(static_cast<unsigned char>(s[i]))) return false;
  // For c4: 12*(4+1)+0 = 60; for a4: 12*5+9 = 69.
  midi = 12.0 * (s[i] - '0' + 1) + semi;
  return true;
}

// Where one use of a pattern lands: its name for messages, its semitone shift, and its first step
// in the voice's timeline.
struct PatternUse {
  std::string_view name;
  int transpose;
  int startStep;
};

// Appends the events of one pattern and returns its length in steps, or -1.
int expandPattern(const SongDef& song, const Tokens& tokens, const PatternUse& use, bool drums, VoiceEvents& out,
                  std::string& error) {
  auto fail = [&](const std::string& tok, const char* why) {
    error = std::string(song.path) + ": pattern '" + std::string(use.name) + "' token '" + tok + "': " + why;
    return -1;
  };
  // The sticky length restarts at 4 sixteenths each time a pattern is expanded.
  int step = 0;
  int length = 4;
  // Indices into out.events of the last note or chord placed, so that "-" can lengthen all of its
  // notes; a rest clears it, so a hold right after a rest fails.
  std::vector<size_t> lastPlaced;
  for (const std::string& tok : tokens) {
    if (tok == "|") {
      // Checked against the step within the pattern, so a bar line must fall on a multiple of 16.
      if (step % kStepsPerBar != 0) return fail(tok, "bar line inside a bar");
      continue;
    }
    std::string_view body = tok;
    size_t colon = body.find(':');
    if (colon != std::string_view::npos) {
      // ":N" changes the sticky length before the token acts, so "-:4" holds for 4 and the tokens
      // after it also get 4.
      if (!parsePositive(body.substr(colon + 1), length)) return fail(tok, "bad length");
      body = body.substr(0, colon);
    }
    if (body == "r") {
      lastPlaced.clear();
    } else if (body == "-") {
      if (lastPlaced.empty()) return fail(tok, "nothing to hold");
      // The hold lengthens the notes already placed, and step still advances by length at the end
      // of the token.
      for (size_t k : lastPlaced) out.events[k].length += length;
    } else {
      lastPlaced.clear();
      size_t pos = 0;
      // Splits a chord at '+'. A single note passes through once; the "<=" lets a trailing '+'
      // produce an empty element, which then fails as not a note.
      while (pos <= body.size()) {
        size_t plus = body.find('+', pos);
        std::string_view element = body.substr(pos, plus == std::string_view::npos ? std::string_view::npos : plus - pos);
        float velocity = 1.0f;
        if (!element.empty() && (element.back() == '\'' || element.back() == '!')) {
          velocity = element.back() == '\'' ? kSoftVelocity : kAccentVelocity;
          element.remove_suffix(1);
        }
        NoteEvent ev{use.startStep + step, length, 0.0, -1, velocity};
        Drum drum;
        // A one-character element is tried as a drum letter first; a pitch needs at least two
        // characters.
        if (element.size() == 1 && drumFromLetter(element[0], drum)) {
          if (!drums) return fail(tok, "drum hit in a pitched voice");
          ev.drum = static_cast<int>(drum);
        } else if (parsePitch(element, ev.midi)) {
          if (drums) return fail(tok, "note in a drum voice");
          // The transpose is added per use, so the same pattern can be placed at several pitches.
          ev.midi += use.transpose;
        } else {
          return fail(tok, "not a note, hit, rest or hold");
        }
        lastPlaced.push_back(out.events.size());
        out.events.push_back(ev);
        if (plus == std::string_view::npos) break;
        pos = plus + 1;
      }
    }
    step += length;
  }
  // A pattern must fill at least one bar and a whole number of bars; for example, lengths summing
  // to 32 pass and 24 fails.
  if (step == 0 || step % kStepsPerBar != 0) return fail("end", "pattern is not a whole number of bars");
  return step;
}

// "name", "name+5", "name-12*2", "_", "_*4".
bool parseUse(std::string_view tok, std::string_view& name, int& transpose, int& repeat) {
  // The repeat after '*' is parsed first, then the transpose: "name-12*2" gives repeat 2,
  // transpose -12 and name "name". Any '+' or '-' is taken as a transpose, so a name cannot
  // contain one.
  transpose = 0;
  repeat = 1;
  size_t star = tok.find('*');
  if (star != std::string_view::npos) {
    if (!parsePositive(tok.substr(star + 1), repeat)) return false;
    tok = tok.substr(0, star);
  }
  size_t sign = tok.find_first_of("+-");
  if (sign != std::string_view::npos) {
    int amount = 0;
    if (!parsePositive(tok.substr(sign + 1), amount)) return false;
    transpose = tok[sign] == '-' ? -amount : amount;
    tok = tok.substr(0, sign);
  }
  name = tok;
  return !name.empty();
}

// Mixes each drum event's prerendered hit at its step. The pan uses the constant-power law: angle
// = (pan+1)*pi/4, so pan 0 gives cos = sin ≈ 0.707 on both sides.
void mixDrums(const DrumKit& kit, const VoiceEvents& voice, double samplesPerStep, float gain, Stereo& out) {
  for (const NoteEvent& ev : voice.events) {
    const Buffer& hit = kit.hits[ev.drum];
    double angle = (kit.pans[ev.drum] + 1.0) * kPi * 0.25;
    float gl = static_cast<float>(std::cos(angle)) * gain * kDrumLevel * ev.velocity;
    float gr = static_cast<float>(std::sin(angle)) * gain * kDrumLevel * ev.velocity;
    size_t start = static_cast<size_t>(std::llround(ev.step * samplesPerStep));
    // A hit is cut off at the end of the buffer.
    for (size_t i = 0; i < hit.size() && start + i < out.size(); ++i) {
      out.left[start + i] += hit[i] * gl;
      out.right[start + i] += hit[i] * gr;
    }
  }
}

// Ping-pong echo of the send into the mix. A looping song runs it twice
// round the loop and keeps the second lap, so the echoes of the last bars
// land on the first ones exactly as they will when the track repeats.
void applyEcho(const Buffer& send, size_t delay, float feedback, bool circular, Stereo& mix) {
  // A delay that rounds to zero samples, or an empty send, adds no echo.
  if (delay == 0 || send.empty()) return;
  // Each line is one delay long; left feeds right, and right returns into left through a 3500 Hz
  // low-pass, so repeats alternate sides and darken.
  Buffer lineL(delay, 0.0f), lineR(delay, 0.0f);
  OnePole damp;
  damp.set(3500.0);
  size_t pos = 0;
  // With two laps, the first lap only fills the lines with the loop's end, and output is taken
  // from the second lap.
  const int laps = circular ? 2 : 1;
  for (int lap = 0; lap < laps; ++lap) {
    bool keep = lap == laps - 1;
    for (size_t i = 0; i < send.size(); ++i) {
      float l = lineL[pos], r = lineR[pos];
      lineL[pos] = send[i] + feedback * damp.lowpass(r);
      lineR[pos] = feedback * l;
      // Both lines share one write position, which wraps at delay.
      pos = pos + 1 == delay ? 0 : pos + 1;
      if (keep) {
        mix.left[i] += l * kEchoReturn;
        mix.right[i] += r * kEchoReturn;
      }
    }
  }
}

}  // namespace

// Patterns are split again for each voice. A voice named "drums" accepts only hits, and "_" adds
// one empty bar.
bool parseVoice(const SongDef& song, const VoiceDef& voice, VoiceEvents& out, std::string& error) {
  PatternMap patterns;
  if (!splitPatterns(song, patterns, error)) return false;
  const bool drums = std::string_view(voice.instrument) == "drums";
  out = VoiceEvents{};
  for (const std::string& tok : splitBlanks(voice.arrangement)) {
    std::string_view name;
    int transpose = 0, repeat = 1;
    if (!parseUse(tok, name, transpose, repeat)) {
      error = std::string(song.path) + ": bad arrangement entry '" + tok + "'";
      return false;
    }
    for (int r = 0; r < repeat; ++r) {
      if (name == "_") {
        out.totalSteps += kStepsPerBar;
        continue;
      }
      auto it = patterns.find(name);
      if (it == patterns.end()) {
        error = std::string(song.path) + ": no pattern named '" + std::string(name) + "'";
        return false;
      }
      // startStep is the voice's running total, so events carry absolute steps.
      int steps = expandPattern(song, it->second, {name, transpose, out.totalSteps}, drums, out, error);
      if (steps < 0) return false;
      out.totalSteps += steps;
    }
  }
  return true;
}

bool renderSong(const SongDef& song, RenderedSong& out, std::string& error) {
  // A step is a sixteenth: at 160 bpm it lasts 60/160/4 = 0.09375 s.
  const double samplesPerStep = kSampleRate * 60.0 / song.bpm / 4.0;
  std::vector<VoiceEvents> parsed;
  int totalSteps = -1;
  for (const VoiceDef& voice : song.voices) {
    // Unused entries are skipped here and in the render loop in the same order, so parsed[v]
    // matches its voice.
    if (voice.instrument == nullptr) continue;
    if (std::string_view(voice.instrument) != "drums" && findInstrument(voice.instrument) == nullptr) {
      error = std::string(song.path) + ": no instrument named '" + voice.instrument + "'";
      return false;
    }
    parsed.emplace_back();
    if (!parseVoice(song, voice, parsed.back(), error)) return false;
    if (totalSteps >= 0 && parsed.back().totalSteps != totalSteps) {
      error = std::string(song.path) + ": voices differ in length";
      return false;
    }
    totalSteps = parsed.back().totalSteps;
  }
  if (totalSteps <= 0) {
    error = std::string(song.path) + ": no music";
    return false;
  }

  // The length of one pass in samples, rounded once so that folding and loopSamples agree.
  const size_t bars = static_cast<size_t>(std::llround(totalSteps * samplesPerStep));
  const double tail = song.loop ? kLoopTailSeconds : song.tailSeconds;
  // One-shot songs get tailSeconds of room; looping songs always get 3 s, which is folded back
  // later.
  const size_t total = bars + static_cast<size_t>(tail * kSampleRate);
  Stereo mix, voiceMix;
  mix.resize(total);
  Buffer send(total, 0.0f);
  const DrumKit kit = makeDrumKit();

  size_t v = 0;
  for (const VoiceDef& voice : song.voices) {
    if (voice.instrument == nullptr) continue;
    const VoiceEvents& events = parsed[v++];
    // resize refills with zeros, so voiceMix holds only the current voice.
    voiceMix.resize(total);
    if (std::string_view(voice.instrument) == "drums") {
      mixDrums(kit, events, samplesPerStep, voice.gain, voiceMix);
    } else {
      const Instrument& inst = *findInstrument(voice.instrument);
      for (const NoteEvent& ev : events.events) {
        size_t start = static_cast<size_t>(std::llround(ev.step * samplesPerStep));
        // Gate in seconds: for example, a :4 note at 160 bpm gates 0.375 s.
        double gate = ev.length * samplesPerStep / kSampleRate;
        renderNote(inst, ev.midi, gate, ev.velocity * voice.gain, voice.pan, voiceMix, start);
      }
    }
    for (size_t i = 0; i < total; ++i) {
      mix.left[i] += voiceMix.left[i];
      mix.right[i] += voiceMix.right[i];
      // The send is the voice's mono average scaled by its echo amount.
      send[i] += (voiceMix.left[i] + voiceMix.right[i]) * 0.5f * voice.echo;
    }
  }

  if (song.loop) {
    // Fold everything that rings past the last bar back onto the first.
    for (size_t i = bars; i < total; ++i) {
      mix.left[i % bars] += mix.left[i];
      mix.right[i % bars] += mix.right[i];
      send[i % bars] += send[i];
    }
    mix.left.resize(bars);
    mix.right.resize(bars);
    send.resize(bars);
  }
  const size_t delay = static_cast<size_t>(std::llround(song.echoSteps * samplesPerStep));
  // The echo runs after the fold, and its circular mode wraps the echoes in the same way.
  applyEcho(send, delay, song.echoFeedback, song.loop, mix);

  float peak = 0.0f;
  for (size_t i = 0; i < mix.size(); ++i) peak = std::max({peak, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
  float gain = song.master;
  // The master gain is used unless it would push the peak over kCeiling; for example, a peak of
  // 1.2 with master 0.9 gives 1.08, so the gain becomes 0.84/1.2 = 0.7. A silent mix keeps the
  // master gain.
  if (peak * gain > kCeiling) gain = kCeiling / peak;
  for (size_t i = 0; i < mix.size(); ++i) {
    mix.left[i] *= gain;
    mix.right[i] *= gain;
  }
  if (!song.loop) {
    // The fade is capped at half a second and at the tail; the boss intro's 0.12 s tail gets a
    // 0.12 s fade.
    double fade = std::min(0.5, tail);
    fadeOut(mix.left, fade);
    fadeOut(mix.right, fade);
  }
  out.audio = std::move(mix);
  // One pass of the bars, even for one-shot songs, whose audio is longer by the tail.
  out.loopSamples = static_cast<int>(bars);
  return true;
}

}  // namespace forge::audio
