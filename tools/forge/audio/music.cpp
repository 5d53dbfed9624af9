// Every music track of the pack: render, encode, write.
#include <cstdio>
#include <string>

#include "forge.hpp"
#include "ogg_encoder.hpp"
#include "out_file.hpp"
#include "sequencer.hpp"
#include "songs.hpp"

namespace forge::audio {

namespace {

// Small pack, still clean: music sits under busy effects anyway.
constexpr float kVorbisQuality = 0.3f;

constexpr const SongDef* kSongs[] = {
    &kSongTitle, &kSongStage01, &kSongStage02, &kSongBoss,
    &kSongBossIntro, &kSongClear, &kSongEnding, &kSongGameOver,
};

}  // namespace

std::span<const SongDef* const> songTable() { return kSongs; }

}  // namespace forge::audio

namespace forge {

bool buildMusic(const std::string& outRoot) {
  for (const audio::SongDef* song : audio::songTable()) {
    audio::RenderedSong rendered;
    std::string error;
    if (!audio::renderSong(*song, rendered, error)) {
      std::fprintf(stderr, "forge: %s\n", error.c_str());
      return false;
    }
    audio::Bytes ogg = audio::encodeOgg(rendered.audio.left, rendered.audio.right, audio::kVorbisQuality, song->serial);
    if (ogg.empty()) {
      std::fprintf(stderr, "forge: the Vorbis encoder refused %s\n", song->path);
      return false;
    }
    if (!audio::writeWholeFile(outRoot + "/" + song->path, ogg)) return false;
  }
  return true;
}

}  // namespace forge
