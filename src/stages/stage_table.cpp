/*
 * Maps stage numbers to their rows and turns a row into what a stage start needs: the picture list
 * for a difficulty, and the cast and first-frame hook the enemy code reads. Rows sit in stage
 * order, so stage n lives at index n-1. Any number outside 1..11 gets a fallback row whose lists
 * are empty and whose hooks are null, so callers always receive a usable reference.
 */
#include "stages/stage_table.hpp"

#include "core/game_state.hpp"
#include "enemies/spawn.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/convoy_marker.hpp"
#include "stages/stage01/stage01.hpp"
#include "stages/stage02/stage02.hpp"
#include "stages/stage03/stage03.hpp"
#include "stages/stage04/stage04.hpp"
#include "stages/stage05/stage05.hpp"
#include "stages/stage06/stage06.hpp"
#include "stages/stage07/stage07.hpp"
#include "stages/stage08/stage08.hpp"
#include "stages/stage09/stage09.hpp"
#include "stages/stage10/stage10.hpp"
#include "stages/stage11/stage11.hpp"

namespace qx {

namespace {

// The fallback row points here, so a row's cast pointer is never null.
constexpr StageCast kNoCast = {};

// The own sounds of the stages whose folders are still to come; each list
// moves into its stage's folder with its cast.
constexpr SoundList kNoSounds = {nullptr, 0};
// Zero-length list with null data, read by the fallback row like any other list.
constexpr ImageLoadList kNoPictures = {nullptr, 0};

// Row order must match the stage number, since stageRow reads kRows[stage - 1]; only stages 1 and
// 2 have inRun set, stage 7 names a first-frame hook, stage 10 picks pictures by difficulty, and
// the rest leave both hooks null through the defaults.
const StageRow kRows[kStageCount] = {
    {1, &stage01::kCast, &stage01::kPictures, &stage01::kSounds, true, true},
    {2, &stage02::kCast, &stage02::kPictures, &stage02::kSounds, true, true},
    {3, &stage03::kCast, &stage03::kPictures, &stage03::kSounds, false, true},
    {4, &stage04::kCast, &stage04::kPictures, &stage04::kSounds, false, true},
    {5, &stage05::kCast, &stage05::kPictures, &stage05::kSounds, false, true},
    {6, &stage06::kCast, &stage06::kPictures, &stage06::kSounds, false, true},
    {7, &stage07::kCast, &stage07::kPictures, &stage07::kSounds, false, true, stage07::setUpFirstFrame},
    {8, &stage08::kCast, &stage08::kPictures, &stage08::kSounds, false, true},
    {9, &stage09::kCast, &stage09::kPictures, &stage09::kSounds, false, true},
    {10, &stage10::kCast, &stage10::kPictures, &stage10::kSounds, false, true, nullptr, stage10::picturesFor},
    {11, &stage11::kCast, &stage11::kPictures, &stage11::kSounds, false, true},
};
// Number 0 and castBuilt false mark it as no stage.
const StageRow kNoStage = {0, &kNoCast, &kNoPictures, &kNoSounds, false, false};

}  // namespace

const StageRow& stageRow(int stage) {
  // For example, stage 0 or stage 12 gets kNoStage.
  if (stage < 1 || stage > kStageCount) return kNoStage;
  return kRows[stage - 1];
}

const ImageLoadList& stagePictures(int stage, int difficulty) {
  const StageRow& row = stageRow(stage);
  // The per-difficulty hook wins over the fixed list; its result is dereferenced at once, so it
  // must return a list.
  if (row.picturesByDifficulty) return *row.picturesByDifficulty(difficulty);
  return *row.pictures;
}

void useStageCast(int stage) {
  // For an out-of-range stage the cast becomes the empty kNoCast and the set-up hook null.
  gStageCast = stageRow(stage).cast;
  gStageScriptSetup = stageRow(stage).firstFrame;
}

}  // namespace qx
