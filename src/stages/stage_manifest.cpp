// What the content pack must hold for the ordinary run and for every stage
// beyond it whose cast is built: the lists the loaders walk, gathered once
// per file.
#include <cstring>

#include "media/asset_tables_rows.hpp"
#include "stages/stage_table.hpp"

namespace qx {

namespace {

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

void addMusicSet(std::vector<const char*>& out, int set) {
  for (const MusicTrackSpec& track : musicSet(set)->track)
    if (track.path) addSound(out, track.path);
}

// A stage a player can be given: the run's, or one beyond it with its cast.
bool offered(int stage) { return stageRow(stage).inRun || stageRow(stage).castBuilt; }

}  // namespace

std::vector<ImageSpec> imageManifest() {
  std::vector<ImageSpec> out;
  addImages(out, commonSetLoads());
  addImages(out, standardSharedLoads());
  addImages(out, standardSetLoads(0));
  // Stages beyond 6 fly the second standard set.
  bool secondSet = false;
  for (int stage = 1; stage <= kStageCount; ++stage) {
    if (!offered(stage)) continue;
    for (int difficulty = 0; difficulty < 4; ++difficulty) addImages(out, stagePictures(stage, difficulty));
    secondSet = secondSet || stage > 6;
  }
  if (secondSet) addImages(out, standardSetLoads(1));
  return out;
}

std::vector<const char*> soundManifest() {
  std::vector<const char*> out;
  for (const char* path : kCommonSoundPaths) addSound(out, path);
  for (int stage = 1; stage <= kStageCount; ++stage) {
    if (!offered(stage)) continue;
    const SoundList list = *stageRow(stage).sounds;
    for (int i = 0; i < list.count; ++i) addSound(out, list.paths[i]);
  }
  // The title's set, each stage's (its number), the ending's and game over's.
  addMusicSet(out, 0);
  for (int stage = 1; stage <= kStageCount; ++stage)
    if (offered(stage)) addMusicSet(out, stage);
  addMusicSet(out, 11);
  addMusicSet(out, 12);
  return out;
}

}  // namespace qx
