/*
 * Loads and frees the image handle tables in three tiers. The common set loads at graphics start,
 * a standard enemy set is chosen by stage and carries shared pictures that arrive with the first
 * set, and the stage's own list comes last. Each tier records what it holds, in file-local flags
 * or in gGame.standardSet, so a repeated load is skipped and an unload walks the same rows that
 * were loaded. loadRows and unloadRows do the work for every tier from ImageLoad rows.
 */
#include "media/asset_tables.hpp"

#include "platform/paths.hpp"
#include "media/asset_tables_rows.hpp"
#include "core/game_state.hpp"

namespace qx {

ImageTables gImages;

namespace {

bool gCommonLoaded = false;
bool gStageLoaded = false;
int gLoadedStage = 0;
// Kept so that unloading frees the list that was actually loaded, whatever list the next call
// passes.
ImageLoadList gLoadedList{nullptr, 0};
int gLoadedDifficulty = 0;

// Stages up to 6 use set 0 and every other stage uses set 1; for example stage 8 gives set 1.
int standardSetFor(int stage) { return stage <= 6 ? 0 : 1; }
bool isStandardSet(int set) { return set == 0 || set == 1; }

}  // namespace

// A missing file leaves its handles at 0: the picture is simply not drawn.
void loadRows(ImageLoadList list) {
  PlatformLayer& kit = platform();
  for (int i = 0; i < list.count; ++i) {
    const ImageLoad& row = list.rows[i];
    const ImageSpec& s = row.entry;
    // Count 0 fills the single handle at target, and any other count fills count consecutive
    // handles starting there.
    if (s.count == 0) {
      *row.target = kit.loadImage(contentPath(s.path));
    } else {
      kit.loadImageCells(contentPath(s.path), s.count, s.cols, s.rows, s.cellW, s.cellH, row.target);
    }
  }
}

void unloadRows(ImageLoadList list) {
  PlatformLayer& kit = platform();
  for (int i = 0; i < list.count; ++i) {
    const ImageLoad& row = list.rows[i];
    // cellsOf walks the same number of handles that loadRows filled, and each one is reset to 0
    // even if it already was.
    for (int c = 0; c < cellsOf(row.entry); ++c) {
      Handle& h = row.target[c];
      if (h != 0) kit.deleteImage(h);
      h = 0;
    }
  }
}

void loadCommonGraphics() {
  // Reloading first frees the old handles so they are not overwritten while still allocated.
  if (gCommonLoaded) unloadCommonGraphics();
  loadRows(commonSetLoads());
  gCommonLoaded = true;
}

void unloadCommonGraphics() {
  unloadRows(commonSetLoads());
  gCommonLoaded = false;
}

void loadStandardSet(int stage) {
  const int set = standardSetFor(stage);
  const int loaded = gGame.standardSet;
  if (loaded == set) return;
  // Moving between sets 0 and 1 frees only the set-specific rows and keeps the shared ones; for
  // example stage 3 followed by stage 8 frees set 0 and loads set 1. Coming from no set loads the
  // shared rows first.
  if (isStandardSet(loaded)) {
    unloadRows(standardSetLoads(loaded));
  } else {
    loadRows(standardSharedLoads());
  }
  loadRows(standardSetLoads(set));
  gGame.standardSet = static_cast<int16_t>(set);
}

void unloadStandardSet() {
  // The shared rows are freed only when a set was loaded, because they are loaded only along with
  // one.
  if (isStandardSet(gGame.standardSet)) {
    unloadRows(standardSetLoads(gGame.standardSet));
    unloadRows(standardSharedLoads());
  }
  gGame.standardSet = -1;
}

void loadStageGraphics(int stage, ImageLoadList list) {
  // Stage 10 picks its boss by difficulty, so only there does it matter.
  const bool sameSet = gLoadedStage == stage && (stage != 10 || gLoadedDifficulty == gGame.difficulty);
  if (gStageLoaded && sameSet) return;
  // The previous stage's list is freed before the new list is loaded; for example stage 10
  // replayed at another difficulty reloads, while stage 4 replayed does not.
  unloadStageGraphics();
  loadRows(list);
  gStageLoaded = true;
  gLoadedStage = stage;
  gLoadedList = list;
  gLoadedDifficulty = gGame.difficulty;
}

void unloadStageGraphics() {
  if (!gStageLoaded) return;
  unloadRows(gLoadedList);
  gStageLoaded = false;
}

bool stageGraphicsLoaded() { return gStageLoaded; }

}  // namespace qx
