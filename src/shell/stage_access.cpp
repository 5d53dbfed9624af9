/*
 * Decides which stages can be reached and in what order. stageExists accepts the run's own stages
 * outright; a later stage needs a built cast and a map file in the content pack. The `exists`
 * parameters let callers swap in another test.
 */
#include "shell/stage_access.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

#include "combat/player_ship.hpp"
#include "core/game_state.hpp"
#include "platform/paths.hpp"

namespace qx {

bool stageMapPresent(int stage) {
  if (stage < 1 || stage > kStageCount) return false;
  char rel[48];
  std::snprintf(rel, sizeof rel, "data_noenc/map/stage%02d/map.fmf", stage);
  std::error_code ec;
  // The error_code overload returns false for a missing or unreadable path instead of throwing.
  return std::filesystem::is_regular_file(contentPath(rel), ec);
}

bool stageExists(int stage) {
  if (stage >= 1 && stage <= kLastRunStage) return true;
  if (stage < 1 || stage > kStageCount) return false;
  return stageRow(stage).castBuilt && stageMapPresent(stage);
}

// Searching from stage 2 when stage 3 is missing and stage 4 exists returns 4; any stage below 1
// starts the search at 1.
int16_t nextLongRunStage(int stage, bool (*exists)(int)) {
  for (int s = (stage < 1 ? 1 : stage + 1); s <= kStageCount; ++s)
    if (exists(s)) return static_cast<int16_t>(s);
  return 0;
}

int16_t nextStageOfRun(int stage) {
  if (gGame.practice) return 0;
  if (gGame.longRun) return nextLongRunStage(stage);
  return stage + 1 > kLastRunStage ? 0 : static_cast<int16_t>(stage + 1);
}

PracticeStages practiceStages(int startRecord, bool unlocked, bool (*exists)(int)) {
  PracticeStages list{};
  // A record of 0 becomes 1; a record above kLastRunStage is capped at it.
  int reached = startRecord < 1 ? 1 : startRecord;
  if (reached > kLastRunStage) reached = kLastRunStage;
  for (int s = 1; s <= reached; ++s) list.stage[list.count++] = static_cast<int16_t>(s);
  if (!unlocked) return list;
  for (int s = kLastRunStage + 1; s <= kStageCount; ++s)
    if (exists(s)) list.stage[list.count++] = static_cast<int16_t>(s);
  return list;
}

int16_t practiceStageAt(const PracticeStages& list, int index) {
  if (index >= 0 && index < list.count) return list.stage[index];
  // With the list {1}, index 1 still gives stage 2.
  if (index >= 0 && index < kLastRunStage) return static_cast<int16_t>(index + 1);
  return list.count > 0 ? list.stage[list.count - 1] : 1;
}

void applyLoadout(const StageLoadout& l) {
  gGame.rank = l.rank;
  for (int side = 0; side < 2; ++side) {
    gShip.weaponKind[side] = l.weaponKind[side];
    gShip.weaponLevel[side] = l.weaponLevel[side];
  }
  gShip.bombs = l.bombs;
}

}  // namespace qx
