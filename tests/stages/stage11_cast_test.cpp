// The ending, frame by frame on the headless backend: the staff roll that
// runs the stage, the carrier that takes the ship aboard, the fleet far
// below and its bombing blasts, and how the stage ends with a roll, a
// damaged roll or none at all.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/angles.hpp"
#include "enemies/spawn.hpp"
#include "platform/paths.hpp"
#include "shell/hud.hpp"
#include "stages/stage11/stage11.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace stage11_cast_test {

namespace fs = std::filesystem;
using namespace qx::stage11;

constexpr int32_t kRollCode = 88;  // layer 2, kind 24
constexpr int32_t kRunComplete = 100000;

class Stage11Test : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(11);
    gHud = HudState{};
    gShip.x = -160.0;
    gShip.y = 0.0;
    gShadows = Shadows{};
    keptContent_ = contentDir();
    pack_ = fs::temp_directory_path() / ("qx_stage11_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                         "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(pack_ / "data/end");
    setContentDir(pack_.string());
  }
  void TearDown() override {
    setContentDir(keptContent_);
    std::error_code ec;
    fs::remove_all(pack_, ec);
    StageFixture::TearDown();
  }

  void writeStaff(const std::string& text) {
    std::ofstream(pack_ / "data/end/staff.txt", std::ios::binary) << text;
  }
  static std::string lines(int n) {
    std::string text;
    for (int i = 0; i < n; ++i) text += "LINE " + std::to_string(i) + "\n";
    return text;
  }

  // The frame as the game runs it for this stage: the stage frame counts,
  // every layer moves, the scroll eases toward its target, and the HUD then
  // climbs the roll (and lets it go once its last line has left the top).
  void play(int n) {
    for (int i = 0; i < n && gGame.stageEndCounter < kRunComplete; ++i) {
      ++gGame.stageFrame;
      frame();
      gScroll.speed = approachF(gScroll.speed, gScroll.speedStep, gScroll.targetSpeed);
      climbRoll();
    }
  }
  // The HUD's roll step without its drawing.
  static void climbRoll() {
    if (gHud.rollLineCount <= 0) return;
    if (30 * (gHud.rollLineCount - 1) - gHud.rollPosition + 640 <= -10) gHud.rollLineCount = 0;
    if (gHud.rollLineCount > 0) ++gHud.rollPosition;
  }
  EnemyRecord& startRoll() {
    EnemyRecord& roll = spawn(kRollCode, 0, -160.0, 0.0);
    play(1);
    return roll;
  }
  static EnemyRecord* carrier() { return find(3, 26); }

  fs::path pack_;
  std::string keptContent_;
};

// --- the first update ---------------------------------------------------------------

TEST_F(Stage11Test, TheRollTakesTheShipReadsItsLinesAndSetsOutTheFleet) {
  writeStaff("QUILLEX\n\n  THE QUILLEX TEAM\n");
  gShip.shadowOffset = 64;
  gShip.shadowScale = 0.6;
  EnemyRecord& roll = startRoll();
  EXPECT_EQ(roll.slot, kEnemyLayerStart[2]) << "code 88: layer 2";
  EXPECT_EQ(gGame.sceneMode, 1);
  EXPECT_EQ(gShadows.highOn, 0);
  EXPECT_EQ(gShadows.highAlpha, 0);
  EXPECT_EQ(gHud.rollLineCount, 3);
  EXPECT_STREQ(gHud.rollLines[0], "QUILLEX");
  EXPECT_STREQ(gHud.rollLines[1], "");
  EXPECT_STREQ(gHud.rollLines[2], "  THE QUILLEX TEAM");
  EXPECT_EQ(gHud.rollPosition, -10 + 1) << "set to -10, then the HUD climbed one";
  EXPECT_EQ(gShip.shadowOffset, 20);
  EXPECT_EQ(gShip.shadowScale, 1.0);
  EXPECT_EQ(gScroll.targetSpeed, -1.0);
  // The black sheet: alpha blending from nothing, twenty times its picture.
  EXPECT_EQ(roll.blendMode, 2);
  EXPECT_EQ(roll.blendAlpha, 0);
  EXPECT_EQ(roll.scale, 2000.0);
  EXPECT_EQ(roll.cullMargin, -1);
  EXPECT_EQ(roll.hitMode, kHitNone);
  // Nineteen fleet ships in layer 1, of every depth.
  EXPECT_EQ(count(1, 25), 19);
  int perCell[6] = {};
  for (int i = 0; i < 19; ++i) perCell[find(1, 25, i)->cell] += 1;
  EXPECT_EQ(perCell[0], 0);
  for (int cell = 1; cell <= 5; ++cell) EXPECT_GT(perCell[cell], 0) << "cell " << cell;
}

TEST_F(Stage11Test, TheRollWaitsAtTheBottomEdgeUntilTheCarrierHasGone) {
  writeStaff(lines(4));
  startRoll();  // the roll's first update: its age 0
  play(107);
  EXPECT_EQ(carrier(), nullptr);
  play(1);  // age 108
  ASSERT_NE(carrier(), nullptr);
  EXPECT_EQ(count(0, 25), 1) << "the planet comes with the carrier";
  while (carrier() != nullptr && gGame.stageFrame < 5000) {
    play(1);
    if (carrier() != nullptr) {
      ASSERT_EQ(gHud.rollPosition, -9) << "held at -10 before the HUD's step";
    }
  }
  ASSERT_EQ(carrier(), nullptr) << "the carrier leaves";
  play(5);
  EXPECT_GT(gHud.rollPosition, -5) << "and the roll climbs";
}

TEST_F(Stage11Test, TheCarrierComesInAtThePlannedPlaceAndTheRandomDrawsStartAgain) {
  writeStaff(lines(4));
  startRoll();
  play(108);
  ASSERT_NE(carrier(), nullptr);
  EXPECT_EQ(gRandomState, 1u) << "reseeded as the carrier is called";
  EnemyRecord* planet = find(0, 25);
  ASSERT_NE(planet, nullptr);
  EXPECT_EQ(planet->slot, kEnemyLayerStart[0] + 0) << "code 1: layer 0";
  play(1);
  EXPECT_NEAR(planet->x, (640.0 + 240.0) / 5.6, 1.0);
  EXPECT_EQ(planet->scale, 70.0);
  EXPECT_EQ(planet->angle, 384);
  EXPECT_EQ(planet->cullMargin, -1);
}

// --- the carrier ----------------------------------------------------------------------

TEST_F(Stage11Test, TheCarrierTakesTheShipAboardAndCarriesItOff) {
  writeStaff(lines(4));
  startRoll();
  play(108);
  EnemyRecord* c = carrier();
  ASSERT_NE(c, nullptr);
  play(1);
  EXPECT_EQ(c->x, 800.0 - 1.6 - 1.0) << "in at 800, moving by its own pace and the scroll's";
  EXPECT_EQ(gScroll.speedStep, 0.001);
  EXPECT_EQ(c->upperPartCount, 2);
  EXPECT_EQ(c->hitMode, kHitNone);

  // Coming up from behind until its deck lies under the ship.
  int guard = 0;
  while (gScroll.targetSpeed != -0.5 && ++guard < 1000) {
    const bool bowNear = std::fabs(c->x - 40.0 - gShip.x) <= 280.0;
    play(1);
    if (bowNear) {
      EXPECT_EQ(gShadows.highOn, 1) << "high shadows once the bow is near the ship";
    }
  }
  ASSERT_LT(guard, 1000);
  EXPECT_LE(std::fabs(c->x - c->vx - gScroll.speed - 110.0 - gShip.x), 8.0);
  EXPECT_EQ(gShadows.highOn, 1);

  // It matches the drift (the ship starts to settle onto the deck) and
  // stands still under the ship while the drift eases.
  guard = 0;
  while (gShip.shadowOffset == 20 && ++guard < 1000) play(1);
  ASSERT_LT(guard, 1000);
  const double deck = c->x;
  play(100);
  EXPECT_NEAR(c->x, deck, 1e-9) << "stands still under the ship";
  EXPECT_EQ(gShip.shadowOffset, 2);
  EXPECT_EQ(upper(*c, 0).burst, 0) << "engines idle while the ship is aboard";

  // 128 frames after matching it leaves with the ship at the same distance.
  play(40);
  EXPECT_EQ(upper(*c, 0).burst, 1);
  EXPECT_EQ(upper(*c, 1).burst, 1);
  const double distance = gShip.x - c->x;
  const int engine0 = c->upperParts[0];
  while (carrier() != nullptr && ++guard < 2000) {
    play(1);
    if (carrier() != nullptr) {
      ASSERT_NEAR(gShip.x - c->x, distance, 1e-9);
    }
  }
  ASSERT_EQ(carrier(), nullptr);
  EXPECT_GT(gShip.x, 800.0 + distance - 10.0) << "the ship has gone with it";
  EXPECT_EQ(gScroll.targetSpeed, -0.25);
  EXPECT_EQ(partAt(engine0).state, 0) << "its engines go with it";
}

// --- how the stage ends ----------------------------------------------------------------

// The run ends on the one frame on which the roll's line count drops from
// above 0 to 0, and never while lines remain.
TEST_F(Stage11Test, TheRunEndsOnlyOnTheFrameTheLineCountDropsToZero) {
  writeStaff(lines(3));
  EnemyRecord& roll = startRoll();
  struct Step {
    int16_t count;
    int32_t expected;
  };
  const Step steps[] = {{3, 0}, {3, 0}, {1, 0}, {0, kRunComplete}};
  for (const Step& s : steps) {
    gHud.rollLineCount = s.count;
    gGame.stageEndCounter = 0;
    play(1);
    EXPECT_EQ(gGame.stageEndCounter, s.expected) << "count " << s.count;
  }
  // Once at 0 it stays there; a count still at 0 is no drop.
  gGame.stageEndCounter = 0;
  updateEnemy(roll);
  EXPECT_EQ(gGame.stageEndCounter, 0);
}

TEST_F(Stage11Test, TheWholeEndingEndsWhenTheLastLineHasLeftTheTop) {
  writeStaff(lines(5));
  startRoll();
  // The HUD lets the last line go after the roll's update; the roll ends
  // the run in its very next update.
  int ended = -1, dropped = -1;
  for (int f = 0; f < 10000 && ended < 0; ++f) {
    const int16_t before = gHud.rollLineCount;
    play(1);
    if (before > 0 && gHud.rollLineCount == 0) dropped = f;
    if (gGame.stageEndCounter == kRunComplete) ended = f;
    if (ended < 0) {
      ASSERT_EQ(gGame.stageEndCounter, 0) << f;
    }
  }
  ASSERT_GE(dropped, 0);
  EXPECT_EQ(ended, dropped + 1);
  // The last line (y = 30 * 4 - position + 640) must have reached -10.
  EXPECT_GE(gHud.rollPosition, 30 * 4 + 640 + 10 - 1);
}

TEST_F(Stage11Test, WithoutAStaffFileTheStageEndsOnceTheCarrierHasLeft) {
  std::error_code ec;
  fs::remove(pack_ / "data/end/staff.txt", ec);
  startRoll();
  EXPECT_EQ(gHud.rollLineCount, 0);
  bool sawCarrier = false;
  int f = 0;
  for (; f < 5000 && gGame.stageEndCounter < kRunComplete; ++f) {
    play(1);
    if (carrier() != nullptr) {
      sawCarrier = true;
      EXPECT_EQ(gGame.stageEndCounter, 0) << "not while the carrier is here";
    }
  }
  EXPECT_TRUE(sawCarrier);
  EXPECT_EQ(gGame.stageEndCounter, kRunComplete);
  EXPECT_EQ(carrier(), nullptr);
  EXPECT_LT(f, 5000);
}

TEST_F(Stage11Test, AnEmptyStaffFileIsNoRollAtAll) {
  writeStaff("");
  startRoll();
  EXPECT_EQ(gHud.rollLineCount, 0);
  play(3000);
  EXPECT_EQ(gGame.stageEndCounter, kRunComplete);
}

// A damaged roll is read as far as it fits: lines cut at 64 bytes, no more
// than 64 of them, carriage returns dropped, a last line without its
// newline kept.
TEST_F(Stage11Test, ADamagedStaffFileIsReadAsFarAsItFits) {
  struct Case {
    const char* what;
    std::string text;
    int16_t count;
    std::string first;
  };
  const Case cases[] = {
      {"long line", std::string(200, 'A') + "\nB\n", 2, std::string(64, 'A')},
      {"too many lines", lines(100), 64, "LINE 0"},
      {"carriage returns", "ONE\r\nTWO\r\n", 2, "ONE"},
      {"no last newline", "ONE\nTWO", 2, "ONE"},
      {"zero bytes", std::string("A\0B\n", 4), 1, "A"},
  };
  for (const Case& c : cases) {
    writeStaff(c.text);
    EXPECT_EQ(readStaffRoll("data/end/staff.txt"), c.count) << c.what;
    EXPECT_EQ(std::string(gHud.rollLines[0]), c.first) << c.what;
    for (const auto& line : gHud.rollLines) EXPECT_EQ(line[kRollLineLength], '\0') << c.what;
  }
  EXPECT_STREQ(gHud.rollLines[1], "") << "a zero byte ends what is drawn of its line";
}

// --- the fleet and its blasts -----------------------------------------------------------

TEST_F(Stage11Test, ABombingBlastOutsideTheScreenWidenedBy64IsFreedInItsFirstUpdate) {
  struct Case {
    double x, y;
    bool kept;
  };
  // The view (viewY -320) shows x -320..320 and y -240..240.
  const Case cases[] = {
      {0, 0, true},    {383, 0, true},   {385, 0, false},   {-385, 0, false},
      {0, 303, true},  {0, 305, false},  {0, -305, false},  {-383, -303, true},
  };
  for (const Case& c : cases) {
    resetEnemyPools();
    resetEnemyLayerTops();
    EnemyRecord& blast = spawn(kBlastCode, 60, c.x, c.y);
    updateEnemy(blast);
    EXPECT_EQ(blast.state != kEnemyFree, c.kept) << c.x << ", " << c.y;
    if (c.kept) {
      EXPECT_EQ(blast.scale, 60.0) << "its spawn cell is its size";
    }
  }
}

TEST_F(Stage11Test, ABlastBurnsThroughItsEightCellsAndSlipsBackWithTheScroll) {
  gScroll.speed = -0.5;
  EnemyRecord& blast = spawn(kBlastCode, 80, 100.0, 0.0);
  updateEnemy(blast);
  const double x0 = blast.x;
  for (int f = 1; f <= 63; ++f) {
    updateEnemy(blast);
    ASSERT_EQ(blast.cell, f / 8) << f;
  }
  EXPECT_NEAR(x0 - blast.x, 63 * 4.0 * 0.5 / 5.6, 1e-6);
  updateEnemy(blast);
  EXPECT_EQ(blast.state, kEnemyFree);
}

TEST_F(Stage11Test, FarThingsDriftPastSlowerThanNearOnes) {
  writeStaff(lines(2));
  startRoll();
  play(1);  // the fleet's first update shows it at its depth
  double before[19];
  for (int i = 0; i < 19; ++i) before[i] = find(1, 25, i)->x;
  play(10);
  for (int i = 0; i < 19; ++i) {
    const EnemyRecord& e = *find(1, 25, i);
    const double expected = 10 * -1.0 / e.depth;
    EXPECT_NEAR(e.x - before[i], expected, 1e-9) << "cell " << e.cell;
  }
}

}  // namespace stage11_cast_test
}  // namespace qx
