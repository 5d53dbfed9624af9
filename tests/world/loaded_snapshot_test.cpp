// A run loaded from a save slot starts from the slot's stock at whatever
// stage it was saved, even though the restart in between put the new-run
// values in place.
#include <gtest/gtest.h>

#include "combat/player_ship.hpp"
#include "core/game_state.hpp"
#include "shell/stage_load.hpp"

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

// Whatever the stage was entered through, the firing state starts afresh.
TEST(LoadedSnapshot, EveryStageStartsWithTheWeaponsCold) {
  const SnapshotCase cases[] = {
      {"new stage, nothing loaded", false, false, 3},
      {"slot loaded at another stage", true, false, 7},
      {"plain RESTART", false, true, 7},
  };
  for (const SnapshotCase& c : cases) {
    SCOPED_TRACE(c.name);
    gGame = GameState{};
    gShip = PlayerShip{};
    gGame.restartStage = c.restartSameStage;
    forgetLoadedSnapshot();
    if (c.loadedFromSlot) keepLoadedSnapshot();
    for (int i = 0; i < kCooldownCount; ++i) gShip.cooldown(i) = static_cast<int16_t>(10 + i);
    gShip.shotHold = 5;
    gShip.beamCharge[1] = 100;
    gShip.laserCharge[0] = 128;
    snapshotPlayerForStage();
    for (int i = 0; i < kCooldownCount; ++i) EXPECT_EQ(gShip.cooldown(i), 0) << "cooldown " << i;
    EXPECT_EQ(gShip.shotHold, 0);
    EXPECT_EQ(gShip.beamCharge[1], 0);
    EXPECT_EQ(gShip.laserCharge[0], 0);
  }
}

// A scripted scene may have moved the ship's shadow; every stage starts it
// high again.
TEST(LoadedSnapshot, EveryStageStartsWithTheShipsShadowHigh) {
  gGame = GameState{};
  gShip = PlayerShip{};
  gShip.shadowOffset = 2;
  gShip.shadowScale = 1.0;
  snapshotPlayerForStage();
  EXPECT_EQ(gShip.shadowOffset, 64);
  EXPECT_DOUBLE_EQ(gShip.shadowScale, 0.6);
}

}  // namespace
}  // namespace qx
