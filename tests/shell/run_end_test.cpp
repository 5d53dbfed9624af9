// The end of a winning run: stage 1, stage 2, GAME END; the replay saved from
// the end screen and the records the run leaves in the player folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game_fixture.hpp"

namespace qx::testing {
namespace {

std::string readAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

class RunEndTest : public GameFixture {};

TEST_F(RunEndTest, ClearingStageTwoEndsTheRunAndLeavesItsRecordsAndReplay) {
  constexpr int32_t kScore = 12345;
  int32_t endReasonSeen = kEndNone;
  int64_t endScreenFrom = -1;
  int stageTwoFrames = 0;
  everyPresent([&](int64_t n) {
    if (gGame.stage == 1 && n == 10) gGame.stageEndCounter = 100000;
    if (gGame.stage == 2 && gGame.stageAssetsLoaded && ++stageTwoFrames == 10) {
      gGame.score = kScore;
      gGame.stageEndCounter = 100000;
    }
    if (gGame.leaveStage && gGame.endReason == kEndRunComplete && endScreenFrom < 0) {
      endReasonSeen = gGame.endReason;
      endScreenFrom = n;
    }
    // On GAME END: SAVE REPLAY once the menu shows, then EXIT.
    if (endScreenFrom >= 0 && (n - endScreenFrom == 40 || n - endScreenFrom == 100)) tapKey(kKeyReturn);
    if (n > 5000) kit.windowClosed = true;
  });
  EXPECT_EQ(runSingleRun(RunStart{}), 0);
  ASSERT_EQ(endReasonSeen, kEndRunComplete);
  EXPECT_FALSE(kit.windowClosed) << "EXIT left the end screen, not a closed window";
  EXPECT_EQ(gGame.stage, 0);
  // NORMAL keeps its records in the files numbered 1.
  EXPECT_EQ(readAll(user_ / "Option/score1.dat"), std::to_string(kScore) + "\n");
  EXPECT_EQ(readAll(user_ / "Option/start1.dat"), "2\n");
  EXPECT_EQ(readAll(user_ / "Option/unlock.dat"), "1\n") << "a completed run opens the later stages";
  int replays = 0;
  for (const auto& entry : std::filesystem::directory_iterator(user_ / "replay")) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() != ".rpy") continue;  // its check file sits beside it
    EXPECT_NE(name.find("000012345pts.rpy"), std::string::npos) << name;
    ++replays;
  }
  EXPECT_EQ(replays, 1);
}

// Clearing stage 2 in practice shows GAME END too, but it is no completed
// run: nothing is unlocked.
TEST_F(RunEndTest, PractisingStageTwoToItsEndUnlocksNothing) {
  bool ended = false;
  int frames = 0;
  everyPresent([&](int64_t n) {
    if (gGame.stage == 2 && gGame.stageAssetsLoaded) {
      gGame.practice = 1;
      gGame.playMode = kPlayUnrecorded;
      if (++frames == 10) gGame.stageEndCounter = 100000;
    }
    if (gGame.leaveStage && gGame.endReason == kEndRunComplete) ended = true;
    if (ended || n > 2000) kit.windowClosed = true;
  });
  RunStart start;
  start.stage = 2;
  EXPECT_EQ(runSingleRun(start), 0);
  EXPECT_TRUE(ended);
  EXPECT_FALSE(fileExists(user_ / "Option/unlock.dat"));
}

}  // namespace
}  // namespace qx::testing
