// A run loaded from a save slot starts from the slot's stock at whatever
// stage it was saved, even though the restart in between put the new-run
// values in place.
#include <gtest/gtest.h>

#include "combat/player_ship.hpp"
#include "shell/game_state.hpp"
#include "world/stage_load.hpp"

namespace qx {
namespace {

struct SnapshotCase {
  const char* name;
  bool loadedFromSlot;
  bool restartSameStage;
  int16_t expectedLives;
};

TEST(LoadedSnapshot, DecidesWhichStockTheStageStartsFrom) {
  const SnapshotCase cases[] = {
      {"new stage, nothing loaded", false, false, 3},
      {"slot loaded at another stage", true, false, 7},
      {"slot loaded at the same stage", true, true, 7},
      {"plain RESTART", false, true, 7},
  };
  for (const SnapshotCase& c : cases) {
    SCOPED_TRACE(c.name);
    gGame = GameState{};
    gShip = PlayerShip{};
    gStageSnapshot = StageStartSnapshot{};
    gStageSnapshot.lives = 7;
    gShip.lives = 3;  // what the restart's new-run reset left
    gGame.restartStage = c.restartSameStage;
    forgetLoadedSnapshot();
    if (c.loadedFromSlot) keepLoadedSnapshot();
    snapshotPlayerForStage();
    EXPECT_EQ(gShip.lives, c.expectedLives);
    EXPECT_EQ(gStageSnapshot.lives, c.expectedLives);

    // The request is used once.
    gShip.lives = 3;
    gGame.restartStage = 0;
    snapshotPlayerForStage();
    EXPECT_EQ(gShip.lives, 3);
  }
}

}  // namespace
}  // namespace qx
