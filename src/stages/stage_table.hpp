// The front door of every stage: one row per stage naming its cast, its
// pictures and its own sounds, and whether the ordinary run plays it. The
// stage start reads the running stage's row; nothing else picks a stage's
// code or lists by its number.
#pragma once

#include <cstdint>
#include <vector>

#include "enemies/stage_cast.hpp"
#include "media/asset_tables.hpp"
#include "media/audio_tables.hpp"

namespace qx {

constexpr int kStageCount = 11;

struct StageRow {
  int16_t number;
  const StageCast* cast;        // kinds and part kinds 24 to 34
  const ImageLoadList* pictures;  // loaded with the stage
  const SoundList* sounds;      // sound slots 36 on
  bool inRun;                   // played by the ordinary run
  // Its whole cast is built. A stage beyond the run is offered to players
  // (practice, save slots, the simulator) once its map is in the content
  // pack as well.
  bool castBuilt;
  // What the stage's first frame sets up besides its script object (null:
  // nothing).
  void (*firstFrame)(int stage) = nullptr;
  // A stage whose pictures change with the difficulty names them here
  // (null: `pictures` on every difficulty).
  const ImageLoadList* (*picturesByDifficulty)(int difficulty) = nullptr;
};

// The row of stages 1 to 11; an empty row (no cast, pictures or sounds) for
// any other number.
const StageRow& stageRow(int stage);
// The pictures the stage loads on this difficulty.
const ImageLoadList& stagePictures(int stage, int difficulty);
// Points the enemy code at the stage's cast; no stage, no cast.
void useStageCast(int stage);

// Every image file the stages of the ordinary run and the built stages
// beyond it load (with the common and standard sets), with its grid; the content check walks it. A file cut
// twice appears once, with its largest grid (the smaller cut reads from the
// same picture).
std::vector<ImageSpec> imageManifest();
// Every sound effect and music file those stages load.
std::vector<const char*> soundManifest();

}  // namespace qx
