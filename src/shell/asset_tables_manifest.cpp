// What the content pack must hold for a run of stages 1 and 2: the lists the
// loaders walk, gathered once per file.
#include <cstring>

#include "shell/asset_tables_rows.hpp"
#include "shell/audio_tables.hpp"

namespace qx {

namespace {

// Music sets a run of stages 1 and 2 selects: title, the two stages, the
// ending and game over.
constexpr int kRunMusicSets[] = {0, 1, 2, 11, 12};
constexpr int kRunStages[] = {1, 2};

long extent(const ImageSpec& s) { return static_cast<long>(s.cols) * s.cellW * s.rows * s.cellH; }

void addImages(std::vector<ImageSpec>& out, ImageLoadList list) {
  for (int i = 0; i < list.count; ++i) {
    const ImageSpec& entry = list.rows[i].entry;
    bool seen = false;
    for (ImageSpec& have : out) {
      if (std::strcmp(have.path, entry.path) != 0) continue;
      seen = true;
      if (extent(entry) > extent(have)) have = entry;
    }
    if (!seen) out.push_back(entry);
  }
}

void addSound(std::vector<const char*>& out, const char* path) {
  for (const char* have : out)
    if (std::strcmp(have, path) == 0) return;
  out.push_back(path);
}

}  // namespace

std::vector<ImageSpec> imageManifest() {
  std::vector<ImageSpec> out;
  addImages(out, commonSetLoads());
  addImages(out, standardSharedLoads());
  addImages(out, standardSetLoads(0));
  for (int stage : kRunStages) addImages(out, stageSetLoads(stage));
  return out;
}

std::vector<const char*> soundManifest() {
  std::vector<const char*> out;
  for (const char* path : kCommonSoundPaths) addSound(out, path);
  for (int stage : kRunStages) {
    const SoundList list = stageSoundList(stage);
    for (int i = 0; i < list.count; ++i) addSound(out, list.paths[i]);
  }
  for (int set : kRunMusicSets)
    for (const MusicTrackSpec& track : musicSet(set)->track)
      if (track.path) addSound(out, track.path);
  return out;
}

}  // namespace qx
