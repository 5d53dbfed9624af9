// The balance table, its file and the formulas built on it: blends by
// stage, firing periods, bullet speeds, toughness and the rank moments.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/bullets.hpp"
#include "combat/player_ship.hpp"
#include "core/game_state.hpp"

namespace qx {
namespace {

class BalanceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildTrigTables();
    resetBalanceDefaults();
    gGame = GameState{};
    gShip = PlayerShip{};
    gGame.stage = 1;
  }
  void TearDown() override { resetBalanceDefaults(); }
  void apply(const std::string& text) { applyBalanceText(text.data(), text.size()); }
};

TEST_F(BalanceTest, BlendsTowardTheNextDifficultyByStage) {
  struct Case {
    int16_t difficulty, stage;
    int k;
    int32_t expected;
  } cases[] = {
      {kHard, 10, 0, 1210},    // (60 x 1350 + 40 x 1000) / 100
      {kNormal, 4, 4, 715},    // (90 x 700 + 10 x 850) / 100
      {kNormal, 1, 4, 700},    // stages 1, 2 and 11 use the plain value
      {kNormal, 2, 0, 1700},
      {kNormal, 11, 0, 1700},
      {kEasy, 3, 0, 2032},     // (95 x 2050 + 5 x 1700) / 100 = 2032.5
      {kEasy, 9, 5, 735},      // (65 x 700 + 35 x 800) / 100 = 735
      {kInsane, 10, 0, 1000},  // INSANE never blends
      {kInsane, 5, 4, 1000},
  };
  for (const Case& c : cases) {
    gGame.difficulty = c.difficulty;
    gGame.stage = c.stage;
    EXPECT_EQ(balance(c.k), c.expected) << "difficulty " << c.difficulty << " stage " << c.stage
                                        << " value " << c.k;
  }
}

TEST_F(BalanceTest, FireIntervalFollowsTheWorkedFigures) {
  struct Case {
    int16_t difficulty;
    int32_t base;
    int16_t level, rank;
    int32_t expected;
  } cases[] = {
      {kEasy, 8, 60, 0, 25},
      {kInsane, 8, 60, 0, 16},
      {kInsane, 8, 60, 1000, 14},
      {kInsane, 0, 60, 0, 0},    // base 0 never fires
      {kInsane, 1, 0, 0, 2},     // never below 2
      {kInsane, 1, 0, 1000, 2},
      {kEasy, 100, 101, 0, 304},  // level above 100: value 2 (1525)
      {kEasy, 100, 2000, 0, 304}, // 2000 and up: value 3
  };
  for (const Case& c : cases) {
    gGame.difficulty = c.difficulty;
    EXPECT_EQ(fireInterval(c.base, c.level, c.rank), c.expected)
        << "base " << c.base << " level " << c.level << " rank " << c.rank;
  }
}

TEST_F(BalanceTest, EnemyHitPointsScaleWithRankAndWeapons) {
  struct Case {
    int32_t base;
    int16_t rank, left, right;
    int32_t expected;
  } cases[] = {
      {64, 0, 0, 0, 3200},
      {64, 0, 3, 4, 5400},
      {800, 990, 0, 0, 49900},
      {96, 0, 0, 0, 4800},
      {96, 0, 5, 5, 9600},
      {1, 1000, 5, 5, 1},  // a one-hit enemy stays one hit
      {0, 500, 5, 5, 0},
  };
  for (const Case& c : cases) {
    gShip.weaponLevel[0] = c.left;
    gShip.weaponLevel[1] = c.right;
    EXPECT_EQ(enemyHitPoints(c.base, c.rank), c.expected) << "base " << c.base << " rank " << c.rank;
  }
}

TEST_F(BalanceTest, InsaneBulletAtLevelZeroLeavesAtTen) {
  gGame.difficulty = kInsane;
  gGame.rank = 0;
  BulletRecord b{};
  resetBulletSlot(b);
  b.speed = 4.25;
  b.heading = 256;
  setBulletVelocity(b, 0);
  EXPECT_DOUBLE_EQ(b.speed, 10.0);
  EXPECT_DOUBLE_EQ(b.vx, 0.0);
  EXPECT_DOUBLE_EQ(b.vy, 10.0);
}

TEST_F(BalanceTest, LevelAbove100OnlyRefreshesTheVelocity) {
  gGame.difficulty = kEasy;
  BulletRecord b{};
  resetBulletSlot(b);
  b.speed = 3.0;
  b.heading = 512;
  setBulletVelocity(b, 101);
  EXPECT_DOUBLE_EQ(b.speed, 3.0);
  EXPECT_DOUBLE_EQ(b.vx, -3.0);
  // Negative levels arrive as large unsigned values and are left alone too.
  setBulletVelocity(b, static_cast<uint16_t>(-1));
  EXPECT_DOUBLE_EQ(b.speed, 3.0);
}

TEST_F(BalanceTest, ScaledRateUsesTheBlendedPeriodAndRank) {
  gGame.difficulty = kInsane;
  EXPECT_DOUBLE_EQ(scaledRate(0.0, 100, 500), 0.0);
  // m = 1000: x = s, result 1.75 x at rank 0 and 2 x at rank 1000.
  EXPECT_DOUBLE_EQ(scaledRate(4.0, 100, 0), 7.0);
  EXPECT_DOUBLE_EQ(scaledRate(4.0, 100, 1000), 8.0);
}

TEST_F(BalanceTest, RankMoments) {
  gGame.rank = 999;
  gGame.stageFrame = 250;
  raiseRankWithTime();
  EXPECT_EQ(gGame.rank, 1000);
  raiseRankWithTime();
  EXPECT_EQ(gGame.rank, 1000);  // never past 1000
  gGame.stageFrame = 251;
  gGame.rank = 10;
  raiseRankWithTime();
  EXPECT_EQ(gGame.rank, 10);
  gGame.rank = 980;
  raiseRankForWeapon();
  EXPECT_EQ(gGame.rank, 1000);
}

std::string fullFile() {
  std::string text;
  const char* names[6] = {"[0]", "[1]", "[2]", "[3]", "[4]", "[5]"};
  int v = 1;
  for (int block = 0; block < 6; ++block) {
    text += std::string(names[block]) + "\n";
    for (int d = 0; d < 4; ++d) text += std::to_string(v++) + "\n";
    if (block < 5) text += "----\n";
  }
  return text;
}

TEST_F(BalanceTest, FullFileFillsEveryValueInLineOrder) {
  apply(fullFile());
  int v = 1;
  for (int k = 0; k < kBalanceValues; ++k)
    for (int d = 0; d < kBalanceDifficulties; ++d) EXPECT_EQ(BalanceTable[d][k], v++);
}

TEST_F(BalanceTest, ShortFileKeepsTheDefaultsItCannotReach) {
  apply("head\n 900\n-5\n");  // EASY and NORMAL of value 0 only, no last break
  EXPECT_EQ(BalanceTable[kEasy][0], 900);
  EXPECT_EQ(BalanceTable[kNormal][0], -5);
  EXPECT_EQ(BalanceTable[kHard][0], 1350);
  EXPECT_EQ(BalanceTable[kInsane][5], 1000);
  apply("");
  EXPECT_EQ(BalanceTable[kEasy][0], 900);
}

TEST_F(BalanceTest, GarbledLinesReadAsZeroAndHeadingsAreSkipped) {
  std::string text = fullFile();
  // Line 1 (EASY, value 0) made of letters; line 5 (a separator) a number.
  text.replace(text.find("1\n"), 2, "abc\r\n");
  apply(text);
  EXPECT_EQ(BalanceTable[kEasy][0], 0);
  EXPECT_EQ(BalanceTable[kNormal][0], 2);
}

TEST_F(BalanceTest, OverlongLinesAndExtraLinesStayInBounds) {
  std::string text(5000, '7');
  text = "x\n" + text + "\n";
  for (int i = 0; i < 100; ++i) text += "12345\n";
  apply(text);
  // The kit's 64-byte buffer keeps 63 digits; the value saturates, the
  // read stays in bounds and the lines after 34 are ignored.
  EXPECT_EQ(BalanceTable[kEasy][0], INT32_MAX);
  EXPECT_EQ(BalanceTable[kInsane][5], 12345);
  gGame.difficulty = kEasy;
  EXPECT_GE(fireInterval(1000, 50, 0), 2);
  const std::string binary("\0\0\0\xff\n\n\n", 7);
  apply(binary);
  SUCCEED();
}

TEST_F(BalanceTest, ZeroFactorsDoNotMakeEndlessRates) {
  apply("h\n0\n0\n0\n0\n-\nh\n0\n0\n0\n0\n");
  gGame.difficulty = kEasy;
  EXPECT_DOUBLE_EQ(scaledRate(4.0, 100, 0), 0.0);
  EXPECT_EQ(fireInterval(8, 100, 0), 2);
}

}  // namespace
}  // namespace qx
