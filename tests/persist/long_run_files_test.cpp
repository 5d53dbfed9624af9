// The long run keeps its own files: high scores, save slots and replays go
// to folders of its own, its replays say which run they are in their first
// byte, and nothing of the ordinary run's is written or read differently.
#include <filesystem>
#include <string>

#include "persist/options.hpp"
#include "persist/replays.hpp"
#include "persist/save_slots.hpp"
#include "persist_fixture.hpp"
#include "shell/input.hpp"

namespace qx::testing {
namespace {

namespace fs = std::filesystem;

class LongRunFilesTest : public PersistFixture {
 protected:
  void SetUp() override {
    PersistFixture::SetUp();
    gGame.difficulty = kHard;
    gGame.stage = 5;
    gGame.score = 4321;
    gShip.lives = 2;
  }
  // Every regular file under the player's folder, with its bytes.
  std::string everything() const {
    std::string all;
    for (const auto& entry : fs::recursive_directory_iterator(user_)) {
      if (!entry.is_regular_file()) continue;
      all += fs::relative(entry.path(), user_).string() + "=" + get(fs::relative(entry.path(), user_).string()) + ";";
    }
    return all;
  }
};

// Each kind of run writes where it belongs and nowhere else.
TEST_F(LongRunFilesTest, EachRunWritesItsOwnFiles) {
  struct Case {
    uint8_t longRun;
    const char* score;
    const char* slot;
    const char* replay;
  };
  const Case cases[] = {
      {0, "Option/score2.dat", "Option/sav/save00.dat", "replay/HARD-000004321pts.rpy"},
      {1, "Option/long/score2.dat", "Option/long/sav/save00.dat", "replay/long/HARD-000004321pts.rpy"},
  };
  for (const Case& c : cases) {
    fs::remove_all(user_);
    ensureUserFolders();
    gGame.longRun = c.longRun;
    saveHighScore();
    ASSERT_TRUE(writeSaveSlot(0));
    startRecording();
    gGame.replayPos = 10;
    ASSERT_EQ(saveNewReplay(), ReplaySave::Saved);
    EXPECT_EQ(get(c.score), "4321\n") << c.score;
    EXPECT_TRUE(fileExists(user_ / c.slot)) << c.slot;
    EXPECT_TRUE(fileExists(user_ / c.replay)) << c.replay;
    // Three files and the replay's check file, nothing else.
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(user_))
      if (entry.is_regular_file()) ++files;
    EXPECT_EQ(files, 4) << everything();
  }
}

TEST_F(LongRunFilesTest, TheLongRunLeavesTheOrdinaryRunsFilesAsTheyWere) {
  put("Option/score2.dat", "99");
  put("Option/sav/save00.dat", "2026 1 1 0 0 2 2 555 2 300 4 1 6 2 1 1 2 3 4 2 0 5 1\n");
  put("replay/HARD-000004321pts.rpy", "ordinary");
  const std::string before = everything();
  gGame.longRun = 1;
  saveHighScore();
  writeSaveSlot(0);
  writeSaveSlot(7);
  startRecording();
  saveReplay();
  std::string after;
  for (const auto& entry : fs::recursive_directory_iterator(user_)) {
    if (!entry.is_regular_file()) continue;
    const std::string rel = fs::relative(entry.path(), user_).string();
    if (rel.rfind("Option/long/", 0) == 0 || rel.rfind("replay/long/", 0) == 0) continue;
    after += rel + "=" + get(rel) + ";";
  }
  EXPECT_EQ(after, before);
}

TEST_F(LongRunFilesTest, HighScoresAreReadForEachRunApart) {
  put("Option/score1.dat", "500");
  put("Option/long/score1.dat", "70000");
  loadHighScores();
  EXPECT_EQ(gRecords.hiScore[1], 500);
  EXPECT_EQ(gRecords.longRunHiScore[1], 70000);
  gGame.difficulty = kNormal;
  gGame.longRun = 0;
  EXPECT_EQ(runHiScore(kNormal), 500);
  gGame.longRun = 1;
  EXPECT_EQ(runHiScore(kNormal), 70000);
}

TEST_F(LongRunFilesTest, TheSlotListsShowEachRunsOwnSaves) {
  put("Option/long/sav/save03.dat", "2026 1 1 0 0 1 2 1234 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n");
  gGame.longRun = 0;
  SlotHeader header;
  EXPECT_FALSE(readSlotHeader(3, &header));
  gGame.longRun = 1;
  ASSERT_TRUE(readSlotHeader(3, &header));
  EXPECT_EQ(header.score, 1234);
}

// The first byte of a replay: the difficulty, and the long run's mark. A
// replay read from the ordinary run's folder (or the demonstration) stays
// an ordinary run whatever that byte holds, as it always was.
TEST_F(LongRunFilesTest, TheFirstByteSaysWhichRunAReplayIs) {
  for (uint8_t longRun : {0, 1}) {
    gGame.longRun = longRun;
    gGame.difficulty = kInsane;
    startRecording();
    EXPECT_EQ(gReplayStream[0], longRun ? (3 | kLongRunMark) : 3);
  }
  struct Case {
    uint8_t firstByte;
    bool fromPath;  // a path from outside (the simulator) rather than the REPLAY list
    int16_t difficulty;
    uint8_t longRun;
  };
  const Case cases[] = {
      {1, true, 1, 0},  {1 | kLongRunMark, true, 1, 1}, {0xF6, true, 2, 1},
      {1, false, 1, 0}, {1 | kLongRunMark, false, 1, 0}, {0xF6, false, 2, 0},
  };
  for (const Case& c : cases) {
    std::string bytes(64, '\0');
    bytes[0] = static_cast<char>(c.firstByte);
    put("replay/TEST.rpy", bytes);
    gGame.longRun = 0;
    if (c.fromPath)
      loadReplayFile((user_ / "replay/TEST.rpy").c_str());
    else
      loadReplay("TEST.rpy");
    EXPECT_EQ(gGame.difficulty, c.difficulty) << int(c.firstByte);
    EXPECT_EQ(gGame.longRun, c.longRun) << int(c.firstByte);
    EXPECT_EQ(gReplayStream[0], c.difficulty | (c.longRun ? kLongRunMark : 0));
  }
}

TEST_F(LongRunFilesTest, TheLongRunsReplayListReadsItsOwnFolderAndItsMark) {
  std::string bytes(64, '\0');
  bytes[0] = static_cast<char>(2 | kLongRunMark);
  put("replay/long/HARD-000000100pts.rpy", bytes);
  put("replay/NORMAL-000000050pts.rpy", std::string(64, '\1'));
  gGame.longRun = 0;
  EXPECT_EQ(listReplays(), 1);
  EXPECT_STREQ(gReplayList.names[0], "NORMAL-000000050pts.rpy");
  gGame.longRun = 1;
  ASSERT_EQ(listReplays(), 1);
  EXPECT_STREQ(gReplayList.names[0], "HARD-000000100pts.rpy");
  loadReplay(gReplayList.names[0]);
  EXPECT_EQ(gGame.longRun, 1);
  EXPECT_EQ(gGame.difficulty, kHard);
}

}  // namespace
}  // namespace qx::testing
