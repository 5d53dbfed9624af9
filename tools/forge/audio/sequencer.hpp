// Turns a song's note text into events and renders them to stereo.
#pragma once

#include <string>
#include <vector>

#include "instruments.hpp"
#include "songs.hpp"

namespace forge::audio {

constexpr int kStepsPerBar = 16;

struct NoteEvent {
  int step;
  int length;  // sixteenths, ties included
  double midi;
  int drum;  // -1 for a pitched note
  float velocity;
};

struct VoiceEvents {
  std::vector<NoteEvent> events;
  int totalSteps = 0;
};

// False with a message naming the song, pattern and token on bad text.
bool parseVoice(const SongDef& song, const VoiceDef& voice, VoiceEvents& out, std::string& error);

struct RenderedSong {
  Stereo audio;
  int loopSamples = 0;  // the length of one pass of the bars
};

bool renderSong(const SongDef& song, RenderedSong& out, std::string& error);

}  // namespace forge::audio
