// Replay files: names, saving, loading short and damaged files, the listing
// and the REPLAY menu.
#include "persist/replays.hpp"

#include <algorithm>
#include <set>

#include "persist_fixture.hpp"
#include "media/asset_tables.hpp"

namespace qx::testing {
namespace {

class ReplaysTest : public PersistFixture {
 protected:
  // Fills the stream with (i*7) truncated to a byte, so leftovers can be told apart from loaded or
  // cleared bytes. Byte 0 is the difficulty, as loadReplay reads it.
  void fillStream(uint8_t difficulty) {
    for (int i = 0; i < kReplayStreamSize; ++i) gReplayStream[i] = static_cast<uint8_t>(i * 7);
    gReplayStream[0] = difficulty;
  }
  bool streamIsZeroFrom(int first) const {
    return std::all_of(gReplayStream + first, gReplayStream + kReplayStreamSize,
                       [](uint8_t b) { return b == 0; });
  }
};

// The score is padded to 9 digits in the name, and the file holds all kReplayStreamSize bytes
// exactly as they are in memory.
TEST_F(ReplaysTest, SavedNormalRunIsNamedByScoreAndHoldsTheWholeStream) {
  gGame.difficulty = kNormal;
  gGame.score = 98765430;
  fillStream(1);
  saveReplay();
  const std::string bytes = get("replay/NORMAL-098765430pts.rpy");
  ASSERT_EQ(bytes.size(), static_cast<size_t>(kReplayStreamSize));
  EXPECT_EQ(bytes[0], 1);
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), reinterpret_cast<const char*>(gReplayStream)));
}

// Difficulties 0 to 3 give the words EASY, NORMAL, HARD and INSANE. The score is zero-padded to 9
// digits, but 2147483647 has 10 digits and is written in full.
TEST_F(ReplaysTest, FileNamesOfEveryDifficulty) {
  const char* const expected[4] = {"EASY-000000000pts.rpy", "NORMAL-000000000pts.rpy",
                                   "HARD-000123450pts.rpy", "INSANE-2147483647pts.rpy"};
  const int32_t scores[4] = {0, 0, 123450, 2147483647};
  for (int d = 0; d < 4; ++d) {
    gGame.difficulty = static_cast<int16_t>(d);
    gGame.score = scores[d];
    char name[48];
    ASSERT_TRUE(replayFileName(name, sizeof name));
    EXPECT_STREQ(name, expected[d]);
  }
  // A buffer of 8 bytes cannot hold any of these names, so replayFileName reports failure instead
  // of writing a cut-off name.
  char tiny[8];
  EXPECT_FALSE(replayFileName(tiny, sizeof tiny));
}

// saveReplay does not create a missing replay folder.
TEST_F(ReplaysTest, SaveWithoutReplayFolderWritesNothing) {
  std::filesystem::remove_all(user_ / "replay");
  gGame.score = 5;
  saveReplay();
  EXPECT_FALSE(fileExists(user_ / "replay"));
}

// Byte 0, which is 2, sets kHard. Bytes 1 to 9 are copied, every later byte of the prefilled
// stream becomes 0, and replayPos is reset from 77 to 1.
TEST_F(ReplaysTest, TenByteFileGivesDifficultyAndNineFramesThenNoInput) {
  put("replay/short.rpy", std::string("\x02\x11\x12\x13\x14\x15\x16\x17\x18\x19", 10));
  fillStream(3);
  gGame.replayPos = 77;
  loadReplay("short.rpy");
  EXPECT_EQ(gGame.difficulty, kHard);
  EXPECT_EQ(gGame.replayPos, 1);
  for (int i = 1; i <= 9; ++i) EXPECT_EQ(gReplayStream[i], 0x10 + i);
  EXPECT_TRUE(streamIsZeroFrom(10));
}

// Only kReplayStreamSize bytes are taken, and byte 0 of value 1 selects kNormal.
TEST_F(ReplaysTest, BytesBeyondTheStreamAreIgnored) {
  put("replay/long.rpy", std::string(kReplayStreamSize + 100, '\x01'));
  loadReplay("long.rpy");
  EXPECT_EQ(gReplayStream[kReplayStreamSize - 1], 1);
  EXPECT_EQ(gGame.difficulty, kNormal);
}

// Only the low two bits of byte 0 are kept: 0xFE ends in binary 10, which is 2, kHard. Byte 0 of
// the stream is rewritten to match.
TEST_F(ReplaysTest, DifficultyByteOutsideTheFourIsMasked) {
  put("replay/odd.rpy", std::string("\xFE\x01", 2));
  loadReplay("odd.rpy");
  EXPECT_EQ(gGame.difficulty, kHard);
  EXPECT_EQ(gReplayStream[0], 2) << "the stream agrees with the difficulty";
}

// Names that must not reach outside replay/ load as an all-zero stream.
class UnsafeReplayName : public ReplaysTest, public ::testing::WithParamInterface<const char*> {};

// Real files are planted outside replay/ and in a subfolder of it, and the stream is prefilled, so
// a refused name must still leave kEasy and an all-zero stream.
TEST_P(UnsafeReplayName, LoadsNothing) {
  put("secret.rpy", std::string("\x03\x3F\x3F", 3));
  put("replay/sub/inner.rpy", std::string("\x03\x3F", 2));
  fillStream(3);
  gGame.difficulty = kInsane;
  loadReplay(GetParam());
  EXPECT_EQ(gGame.difficulty, kEasy);
  EXPECT_TRUE(streamIsZeroFrom(0));
}

// Cases: a parent path, a subfolder, an absolute path, a backslash, a name without .rpy, a missing
// file, a doubled dot, a name that does not end in .rpy, and an empty name.
const char* const kUnsafeNames[] = {"../secret.rpy", "sub/inner.rpy", "/etc/passwd.rpy", "..\\x.rpy",
                                    "sub", "missing.rpy", "a..b.rpy",
                                    "abcdefghijklmnopqrstuvwx.rpy_", ""};

INSTANTIATE_TEST_SUITE_P(Names, UnsafeReplayName, ::testing::ValuesIn(kUnsafeNames));

// Loading through the link yields a zero stream, and listReplays skips the link, so the listing
// shows 0.
TEST_F(ReplaysTest, LinkInsideTheFolderIsNotFollowed) {
  put("outside.rpy", std::string("\x03\x3F", 2));
  std::filesystem::create_symlink(user_ / "outside.rpy", user_ / "replay/link.rpy");
  loadReplay("link.rpy");
  EXPECT_TRUE(streamIsZeroFrom(0));
  EXPECT_EQ(listReplays(), 0);
}

// Kept: regular files ending in .rpy with whole names of 4 to 28 characters, so ".rpy" and the
// 28-character name are listed. Dropped: the 29-character name, .txt, .rpyz and the folder
// dir.rpy.
TEST_F(ReplaysTest, ListingKeepsRegularRpyFilesOfFourTo28Characters) {
  const std::string name28 = std::string(24, 'n') + ".rpy";
  const std::string name29 = std::string(25, 'n') + ".rpy";
  for (const std::string& name : {std::string("x.rpy"), std::string(".rpy"), name28, name29,
                                  std::string("notes.txt"), std::string("x.rpyz")})
    put("replay/" + name, "r");
  std::filesystem::create_directories(user_ / "replay/dir.rpy");
  ASSERT_EQ(listReplays(), 3);
  std::set<std::string> listed;
  for (int i = 0; i < gReplayList.count; ++i) listed.insert(gReplayList.names[i]);
  EXPECT_EQ(listed, (std::set<std::string>{"x.rpy", ".rpy", name28}));
}

// With 1005 files the listing fills exactly kMaxReplays entries with no name repeated.
TEST_F(ReplaysTest, ListingStopsAtOneThousand) {
  for (int i = 0; i < 1005; ++i) put("replay/r" + std::to_string(i) + ".rpy", "");
  EXPECT_EQ(listReplays(), kMaxReplays);
  std::set<std::string> unique;
  for (int i = 0; i < gReplayList.count; ++i) unique.insert(gReplayList.names[i]);
  EXPECT_EQ(unique.size(), static_cast<size_t>(kMaxReplays));
}

// The count is preset to 5, so the 0 proves listReplays resets it when the folder is missing.
TEST_F(ReplaysTest, MissingFolderListsNothing) {
  std::filesystem::remove_all(user_ / "replay");
  gReplayList.count = 5;
  EXPECT_EQ(listReplays(), 0);
}

// loadReplayFile accepts any path: byte 0x07 masks to 3, kInsane. The folder, missing-file and
// null cases return false, and the stream the first load filled ends up all zero.
TEST_F(ReplaysTest, ReplayFileByPathForTheRunner) {
  put("elsewhere/run.bin", std::string("\x07\x30", 2));
  EXPECT_TRUE(loadReplayFile((user_ / "elsewhere/run.bin").c_str()));
  EXPECT_EQ(gGame.difficulty, kInsane);
  EXPECT_EQ(gReplayStream[1], 0x30);
  EXPECT_FALSE(loadReplayFile((user_ / "elsewhere").c_str()));
  EXPECT_FALSE(loadReplayFile((user_ / "nothing.rpy").c_str()));
  EXPECT_FALSE(loadReplayFile(nullptr));
  EXPECT_TRUE(streamIsZeroFrom(0));
}

TEST_F(ReplaysTest, DemoReplayComesFromTheContentPack) {
  writeFile(content_ / "data_noenc/mihon.rpy", std::string("\x01\x04\x04", 3));
  loadDemoReplay();
  EXPECT_EQ(gGame.difficulty, kNormal);
  EXPECT_EQ(gReplayStream[2], 4);
  EXPECT_EQ(gGame.replayPos, 1);
}

// The REPLAY list driven like the title drives it.
class ReplayMenuTest : public ReplaysTest {
 protected:
  // Handle 9001 marks the cursor image, so cursorDraws can pick its draws out of the recorded
  // frame.
  void SetUp() override {
    ReplaysTest::SetUp();
    gImages.cursor = 9001;
    kit.recordDraws = true;
  }
  void TearDown() override {
    gImages.cursor = 0;
    ReplaysTest::TearDown();
  }
  // Canvas positions of the cursor in the last presented frame.
  std::vector<std::pair<float, float>> cursorDraws() const {
    std::vector<std::pair<float, float>> at;
    for (const DrawCall& d : kit.lastFrameDraws)
      if (d.kind == DrawCall::Image && d.image == gImages.cursor) at.emplace_back(d.x, d.y);
    return at;
  }
};

// With nothing listed, Return at frame 4 leaves with cancelled set. The ASSERT_LT bound fails any
// menu that never returns.
TEST_F(ReplayMenuTest, EmptyFolderShowsNothingAndConfirmLeavesCancelled) {
  everyPresent([&](int64_t n) {
    if (n == 4) tapKey(kKeyReturn);
    ASSERT_LT(n, 100);
  });
  bool cancelled = false;
  EXPECT_TRUE(runReplayMenu(&cancelled));
  EXPECT_TRUE(cancelled);
}

// File r(100+i) holds difficulty i%4 and byte i, so the chosen entry can be checked against what
// was loaded.
TEST_F(ReplayMenuTest, WalkingDownToEntry20ScrollsAndConfirmLoads) {
  for (int i = 0; i < 20; ++i) {
    std::string bytes(3, '\0');
    bytes[0] = static_cast<char>(i % 4);
    bytes[1] = static_cast<char>(i);
    put("replay/r" + std::to_string(100 + i) + ".rpy", bytes);
  }
  // Down once per two frames until the 20th entry, then confirm.
  int downs = 0;
  std::vector<std::pair<float, float>> seen;
  everyPresent([&](int64_t n) {
    // Down on every even frame from 4 until 19 presses have moved the cursor from entry 0 to entry
    // 19.
    if (n >= 4 && n % 2 == 0 && downs < 19) {
      tapKey(kKeyArrowDown);
      ++downs;
    } else if (downs == 19 && n % 2 == 1) {
      seen = cursorDraws();
      tapKey(kKeyReturn);
      downs = 20;
    }
    ASSERT_LT(n, 200);
  });
  bool cancelled = true;
  ASSERT_TRUE(runReplayMenu(&cancelled));
  EXPECT_FALSE(cancelled);
  ASSERT_EQ(seen.size(), 1u);
  // Rows are 38 apart, so the last of 15 visible rows is 14 steps from 557.
  EXPECT_EQ(seen[0].first, 557 - 38 * 14) << "the cursor sits on the last of 15 rows";
  EXPECT_EQ(seen[0].second, 0) << "its corner on the picture's left edge, left of the entry numbers";
  // The listing order is not assumed: the chosen name gives its index back, for example "r117.rpy"
  // gives 117-100=17.
  const std::string chosen = gReplayList.names[19];
  const int index = std::stoi(chosen.substr(1, 3)) - 100;
  EXPECT_EQ(gReplayStream[1], index);
  EXPECT_EQ(gGame.difficulty, index % 4);
}

// The reset key cancels like Escape. Closing the window makes runReplayMenu return false and sets
// the stage to 0.
TEST_F(ReplayMenuTest, ResetKeyLeavesAndAClosedWindowEndsTheProgram) {
  put("replay/a.rpy", "\x01");
  everyPresent([&](int64_t n) {
    if (n == 4) tapKey(gKeyConfig.reset);
    ASSERT_LT(n, 100);
  });
  bool cancelled = false;
  EXPECT_TRUE(runReplayMenu(&cancelled));
  EXPECT_TRUE(cancelled);

  everyPresent([&](int64_t n) {
    if (n > 6) kit.windowClosed = true;
    ASSERT_LT(n, 100);
  });
  gGame.stage = 1;
  EXPECT_FALSE(runReplayMenu(&cancelled));
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(gGame.stage, 0);
}

}  // namespace
}  // namespace qx::testing
