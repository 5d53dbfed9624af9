// The sound-effect and music file lists the audio code loads from.
#pragma once

#include <cstdint>

namespace qx {

constexpr int kMusicSets = 13;
constexpr int kMaxStageSounds = 12;
constexpr int16_t kPlayOnce = 1;
constexpr int16_t kPlayLoop = 3;

struct MusicTrackSpec {
  const char* path;  // nullptr: the set has no such track
  int16_t playType;
  int16_t intro;  // track played before this one, -1 none
};

struct MusicSetSpec {
  MusicTrackSpec track[5];
};

struct SoundList {
  const char* const* paths;
  int count;
};

// Slots 0..35, kept from graphics start to shutdown.
extern const char* const kCommonSoundPaths[36];
template <int N>
constexpr SoundList soundListOf(const char* const (&paths)[N]) {
  static_assert(N <= kMaxStageSounds);
  return SoundList{paths, N};
}
// nullptr outside 0..12.
const MusicSetSpec* musicSet(int set);

// A 0..100 setting as the kit's 0..255 volume.
inline int kitVolume(int percent) { return percent * 255 / 100; }

}  // namespace qx
