// Every music track of the pack: render, encode, write.
#include <atomic>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "forge.hpp"
#include "ogg_encoder.hpp"
#include "out_file.hpp"
#include "sequencer.hpp"
#include "songs.hpp"

#define FORGE_STAGE(number, folder) \
  namespace forge::folder {         \
  extern const audio::SongDef kSong; \
  }
#include "stages/stages.def"
#undef FORGE_STAGE
namespace forge::stage10 {
extern const audio::SongDef kSongBossFinal;
extern const audio::SongDef kSongLastBoss;
}  // namespace forge::stage10

namespace forge::audio {

namespace {

// Small pack, still clean: music sits under busy effects anyway.
constexpr float kVorbisQuality = 0.3f;

// The stage themes first: they are the longest, so the two workers finish
// close together.
constexpr const SongDef* kSongs[] = {
#define FORGE_STAGE(number, folder) &folder::kSong,
#include "stages/stages.def"
#undef FORGE_STAGE
    &kSongBoss, &kSongTitle, &kSongGameOver, &kSongClear, &kSongBossIntro,
    &stage10::kSongBossFinal, &stage10::kSongLastBoss,
};

}  // namespace

// A stage whose music set plays another stage's theme has a song without a
// path; the table leaves it out.
std::span<const SongDef* const> songTable() {
  static const std::vector<const SongDef*> table = [] {
    std::vector<const SongDef*> kept;
    for (const SongDef* s : kSongs)
      if (s->path != nullptr) kept.push_back(s);
    return kept;
  }();
  return table;
}

bool encodeSong(const SongDef& song, Bytes& ogg, std::string& error) {
  RenderedSong rendered;
  if (!renderSong(song, rendered, error)) return false;
  ogg = encodeOgg(rendered.audio.left, rendered.audio.right, kVorbisQuality, song.serial);
  if (ogg.empty()) {
    error = std::string("the Vorbis encoder refused ") + song.path;
    return false;
  }
  return true;
}

}  // namespace forge::audio

namespace forge {

bool buildMusic(const std::string& outRoot) {
  // Songs are independent, so two workers share them; each result depends
  // only on its song, and files are written in table order afterwards.
  auto songs = audio::songTable();
  std::vector<audio::Bytes> encoded(songs.size());
  std::vector<std::string> errors(songs.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < songs.size(); i = next++) audio::encodeSong(*songs[i], encoded[i], errors[i]);
  };
  std::thread helper(work);
  work();
  helper.join();
  for (size_t i = 0; i < songs.size(); ++i) {
    if (!errors[i].empty()) {
      std::fprintf(stderr, "forge: %s\n", errors[i].c_str());
      return false;
    }
    if (!audio::writeWholeFile(outRoot + "/" + songs[i]->path, encoded[i])) return false;
  }
  return true;
}

}  // namespace forge
