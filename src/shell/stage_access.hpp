// Which stages a player can reach. The run itself plays stages 1 and 2 and
// nothing else; a stage beyond them opens to practice, to save slots and to
// the simulator once its cast is built and its map is in the content pack.
#pragma once

#include <cstdint>

#include "stages/stage_table.hpp"

namespace qx {

// The map of a stage is a regular file in the content pack.
bool stageMapPresent(int stage);
// Stages 1 and 2 always; a later one when its cast is built and its map is
// present. Nothing outside 1..11.
bool stageExists(int stage);

// The stage the running run goes on to after clearing this one, or 0 when
// the clear ends the run: the ordinary run ends after stage 2 (or any later
// stage it was started on), practice after any stage. The long run goes on
// through every existing stage up to the ending; a stage whose cast is not
// built yet is passed over, as PRACTICE leaves it out.
int16_t nextStageOfRun(int stage);
// The long run's stage after this one that exists, 0 after the last.
int16_t nextLongRunStage(int stage, bool (*exists)(int) = stageExists);

// The STAGE choices of PRACTICE, in the order the menu steps through them.
struct PracticeStages {
  int16_t stage[kStageCount];
  int16_t count;
};

// The run's stages up to the difficulty's start record (at least stage 1,
// at most 2), then, once a run has been completed, every existing stage
// beyond the run.
PracticeStages practiceStages(int startRecord, bool unlocked, bool (*exists)(int) = stageExists);
// The stage at a menu index. An index left over from a longer list (another
// difficulty's) takes the last choice, except within the run's own stages,
// where the index still names the stage as it always did.
int16_t practiceStageAt(const PracticeStages& list, int index);

// What the ship carries when a stage beyond the run is started outside the
// PRACTICE menu (the simulator and the pilot): the build a player who
// finished a run would bring to it.
struct StageLoadout {
  int16_t rank;             // 0..1000
  int16_t weaponKind[2];    // left, right: 0 red, 1 green, 2 blue
  int16_t weaponLevel[2];   // 0 off, 1..5
  int16_t bombs;
};
constexpr StageLoadout kBeyondRunLoadout = {0, {0, 2}, {3, 3}, 3};

// Puts a loadout on the ship and the rank.
void applyLoadout(const StageLoadout& l);

}  // namespace qx
