// The run that goes all the way, on the headless backend: where it goes
// after each stage, what it carries across, and the AUTO save it writes as
// it goes on; the ordinary run beside it, unchanged.
#include <gtest/gtest.h>

#include <string>

#include "combat/player_ship.hpp"
#include "persist/save_slots.hpp"
#include "shell/hud.hpp"
#include "shell/game_fixture.hpp"
#include "shell/stage_access.hpp"

namespace qx::testing {
namespace {

constexpr int32_t kStageCleared = 100000;

// The long run passes over a stage that does not exist (its cast not built
// or its map missing) the way PRACTICE leaves it out.
TEST(LongRunStages, TheLongRunGoesOnThroughEveryStageThatExists) {
  static bool withoutNineAndTen[12];
  for (int s = 1; s <= 11; ++s) withoutNineAndTen[s] = s != 9 && s != 10;
  auto today = [](int s) { return s >= 1 && s <= 11 && withoutNineAndTen[s]; };
  auto everyStage = [](int s) { return s >= 1 && s <= 11; };
  struct Case {
    bool (*exists)(int);
    int stage, next;
  };
  const Case cases[] = {
      {today, 1, 2}, {today, 2, 3}, {today, 7, 8}, {today, 8, 11}, {today, 11, 0},
      {everyStage, 8, 9}, {everyStage, 9, 10}, {everyStage, 10, 11}, {everyStage, 11, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(nextLongRunStage(c.stage, c.exists), c.next) << c.stage;
}

TEST(LongRunStages, EachKindOfRunEndsWhereItShould) {
  struct Case {
    uint8_t longRun, practice;
    int stage, next;
  };
  const Case cases[] = {
      {0, 0, 1, 2}, {0, 0, 2, 0}, {0, 0, 3, 0}, {0, 0, 11, 0},  // the ordinary run: 1, 2, GAME END
      {0, 1, 1, 0}, {1, 1, 1, 0},                               // practice: one stage
      {1, 0, 1, 2},                                             // the long run goes on
  };
  for (const Case& c : cases) {
    gGame = GameState{};
    gGame.longRun = c.longRun;
    gGame.practice = c.practice;
    EXPECT_EQ(nextStageOfRun(c.stage), c.next) << int(c.longRun) << int(c.practice) << " " << c.stage;
  }
  gGame = GameState{};
}

// What a run showed as stage 2 was cleared.
struct Crossing {
  bool reachedThree = false;
  int16_t lives = 0, bombs = 0, rank = 0;
  int32_t score = 0;
  int32_t endReason = kEndNone;
};

class LongRunTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    writeFile(content_ / "data_noenc/map/stage03/map.fmf", emptyStageMap());
  }

  // Starts at stage 2 (as a run resumed there), clears it with a known
  // stock, and watches what follows.
  Crossing clearStageTwo(bool longRun) {
    Crossing seen;
    bool cleared = false;
    everyPresent([&](int64_t n) {
      if (gGame.stage == 2 && gGame.stageAssetsLoaded && gGame.stageFrame == 60 && !cleared) {
        cleared = true;
        gShip.lives = 5;
        gShip.bombs = 1;
        gGame.rank = 321;
        gGame.score = 7700;
        gShip.weaponKind[1] = 2;
        gShip.weaponLevel[1] = 4;
        gGame.stageEndCounter = kStageCleared;  // as the stage step does at the end
      }
      if (gGame.stage == 3 && gGame.stageAssetsLoaded && !seen.reachedThree) {
        seen.reachedThree = true;
        seen.lives = gShip.lives;
        seen.bombs = gShip.bombs;
        seen.rank = gGame.rank;
        seen.score = gGame.score;
        kit.windowClosed = true;
      }
      if (gGame.leaveStage && gGame.endReason != kEndNone) seen.endReason = gGame.endReason;
      if (seen.endReason == kEndRunComplete && n % 10 == 0) tapKey(kKeyEscape);
      if (n > 3000 && !kit.windowClosed) {
        ADD_FAILURE() << "the run never left stage 2";
        kit.windowClosed = true;
      }
    });
    RunStart start;
    start.stage = 2;
    start.longRun = longRun;
    EXPECT_EQ(runSingleRun(start), 0);
    return seen;
  }
};

TEST_F(LongRunTest, TheLongRunCrossesFromStageTwoToThreeWithItsStockRankAndAutoSave) {
  const Crossing seen = clearStageTwo(true);
  ASSERT_TRUE(seen.reachedThree);
  EXPECT_EQ(seen.lives, 5);
  EXPECT_EQ(seen.bombs, 1);
  EXPECT_EQ(seen.rank, 321) << "rank is carried from stage to stage";
  EXPECT_EQ(seen.score, 7700);
  EXPECT_EQ(gShip.weaponLevel[1], 4);
  EXPECT_EQ(seen.endReason, kEndNone);
  // The AUTO slot of the long run, at stage 3 with the stock carried over;
  // the ordinary run's slot is not touched.
  EXPECT_FALSE(fileExists(user_ / "Option/sav/save00.dat"));
  ASSERT_TRUE(fileExists(user_ / "Option/long/sav/save00.dat"));
  gGame.longRun = 1;
  SaveRecord saved;
  std::string text;
  ASSERT_TRUE(readWholeFile((user_ / "Option/long/sav/save00.dat").string(), &text));
  ASSERT_TRUE(parseSaveFile(text.data(), text.size(), &saved));
  EXPECT_EQ(saved.stage, 3);
  EXPECT_EQ(saved.lives, 5);
  EXPECT_EQ(saved.bombs, 1);
  EXPECT_EQ(saved.rank, 321);
  EXPECT_EQ(saved.score, 7700);
  EXPECT_EQ(saved.weaponLevel[1], 4);
}

TEST_F(LongRunTest, TheOrdinaryRunStillEndsAfterStageTwoWithoutASave) {
  const Crossing seen = clearStageTwo(false);
  EXPECT_FALSE(seen.reachedThree);
  EXPECT_EQ(seen.endReason, kEndRunComplete);
  EXPECT_FALSE(fileExists(user_ / "Option/sav/save00.dat"));
  EXPECT_FALSE(fileExists(user_ / "Option/long/sav/save00.dat"));
}

// The ending left while its roll climbs (a quit from the pause menu, a
// restart, a load) leaves no roll over the next stage played.
TEST_F(LongRunTest, ARollLeftBehindDoesNotFollowIntoTheNextStage) {
  gHud.rollLineCount = 12;
  gHud.rollPosition = 300;
  int16_t countSeen = -1;
  everyPresent([&](int64_t n) {
    if (gGame.stage == 1 && gGame.stageAssetsLoaded && countSeen < 0) {
      countSeen = gHud.rollLineCount;
      kit.windowClosed = true;
    }
    if (n > 500) kit.windowClosed = true;
  });
  EXPECT_EQ(runSingleRun(RunStart{}), 0);
  EXPECT_EQ(countSeen, 0);
  EXPECT_EQ(gHud.rollPosition, 0);
}

}  // namespace
}  // namespace qx::testing
