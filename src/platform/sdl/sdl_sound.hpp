// Sounds and music through SDL2_mixer: every file (WAV or Ogg Vorbis) is
// decoded whole into a chunk, and each handle may sound on a few channels
// at once.
#pragma once

#include <SDL_mixer.h>

#include <string>
#include <vector>

#include "platform/platform.hpp"

namespace qx {

constexpr int kMixRate = 44100;
constexpr int kMixChannels = 64;
constexpr int kMaxPlaysPerSound = 8;

class SdlSound {
 public:
  // False (and every later call harmless) when there is no audio device.
  bool open();
  void close();
  bool available() const { return open_; }

  Handle load(const std::string& path, int maxPlays);
  void remove(Handle h);
  void play(Handle h, bool loop);
  void stop(Handle h);
  bool playing(Handle h);
  void setVolume(Handle h, int volume255);
  // Silences and frees every sound; earlier handles become nothing.
  void reset();

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    bool live = false;
    int maxPlays = 1;
    int count = 0;                        // channels in ch, oldest first
    int ch[kMaxPlaysPerSound] = {};
  };
  Sound* find(Handle h);
  void prune(Sound& s);

  bool open_ = false;
  std::vector<Sound> sounds_;
};

}  // namespace qx
