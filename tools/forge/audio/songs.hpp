// Music kept as data: each song is a tempo, a set of named patterns written
// as note text, and the voices that play them in order.
//
// Pattern text: "@name" starts a pattern; then tokens separated by blanks.
//   a4 c#5 bb3      a note (letter, optional # or b, octave; c4 is middle C)
//   a3+c4+e4        a chord
//   K S H O X T U P kick, snare, closed hat, open hat, crash, low tom,
//                   high tom, clap; join hits with +
//   r               rest;  -  holds the previous note or chord longer
//   :N              length in sixteenths; it sticks until changed
//   ' or !          after a note or hit: soft or accented
//   |               bar line, checked to fall on a whole bar
// Arrangement: pattern names in order; "name+5" transposes by semitones,
// "name*3" repeats, "_" is one bar of silence.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace forge::audio {

struct VoiceDef {
  const char* instrument;  // an instrument name, or "drums"
  float gain;
  float pan;   // -1 left .. 1 right
  float echo;  // send into the song's echo
  const char* arrangement;
};

constexpr int kMaxVoices = 6;

struct SongDef {
  const char* path;  // below the pack root
  int serial;        // Ogg stream serial: fixed so the bytes never change
  double bpm;
  bool loop;           // loops: tails wrap into the start; once: a release follows
  double tailSeconds;  // once: how long the sound may ring after the last bar
  float master;
  int echoSteps;  // echo delay in sixteenths
  float echoFeedback;
  const char* patterns;
  VoiceDef voices[kMaxVoices];  // unused entries have no instrument
};

// Every track of the pack, in the order they are built.
std::span<const SongDef* const> songTable();

using Bytes = std::vector<unsigned char>;
// Renders one song and encodes it; false with a message on bad song text.
bool encodeSong(const SongDef& song, Bytes& ogg, std::string& error);

// The parts of the table, one file each (the stage themes are in their
// stage folders).
extern const SongDef kSongBoss;
extern const SongDef kSongBossIntro;
extern const SongDef kSongTitle;
extern const SongDef kSongClear;
extern const SongDef kSongGameOver;

}  // namespace forge::audio
