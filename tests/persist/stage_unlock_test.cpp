// The file that opens the stages beyond the run to practice: only a clean
// "1" unlocks; whatever else lies there leaves the game locked and running.
#include "persist/stage_unlock.hpp"

#include <filesystem>
#include <string>

#include "persist/options.hpp"
#include "persist_fixture.hpp"

namespace qx::testing {
namespace {

// Clears gStagesUnlocked after the base setup and before the base teardown, so an unlock left by
// one test never carries into the next.
class StageUnlockTest : public PersistFixture {
 protected:
  void SetUp() override {
    PersistFixture::SetUp();
    gStagesUnlocked = false;
  }
  void TearDown() override {
    gStagesUnlocked = false;
    PersistFixture::TearDown();
  }
};

// One case: name becomes the test's suffix through the naming lambda below, bytes are written as
// the file, and unlocked is the expected flag after loading.
struct UnlockText {
  const char* name;
  std::string bytes;
  bool unlocked;
};

class UnlockTextTest : public StageUnlockTest, public ::testing::WithParamInterface<UnlockText> {};

TEST_P(UnlockTextTest, OnlyACleanOneUnlocks) {
  gStagesUnlocked = !GetParam().unlocked;  // the load must decide, not keep
  put(kStageUnlockFile, GetParam().bytes);
  loadStageUnlock();
  EXPECT_EQ(gStagesUnlocked, GetParam().unlocked);
}

// Case names must stay unique and valid as test names; the near misses (leading zero, trailing
// text, an embedded NUL, a very long file) must all stay locked.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnlockTextTest,
    ::testing::Values(UnlockText{"One", "1\n", true}, UnlockText{"OneWithBlanks", " \t1\r\n  ", true},
                      UnlockText{"Zero", "0\n", false}, UnlockText{"Two", "2\n", false},
                      UnlockText{"LeadingZero", "01\n", false}, UnlockText{"Negative", "-1\n", false},
                      UnlockText{"TrailingText", "1 yes\n", false}, UnlockText{"Empty", "", false},
                      UnlockText{"Binary", std::string("\x01\x00\xff", 3), false},
                      UnlockText{"OneThenNul", std::string("1\x00", 2), false},
                      UnlockText{"Oversized", "1" + std::string(100000, ' '), false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageUnlockTest, NoFileIsLocked) {
  gStagesUnlocked = true;
  loadStageUnlock();
  EXPECT_FALSE(gStagesUnlocked);
}

// A folder or a link where the file should be: ignored, never followed.
TEST_F(StageUnlockTest, AFolderOrALinkInItsPlaceIsLocked) {
  // A directory at the file's path must leave the flag false rather than fail the load.
  std::filesystem::create_directories(user_ / kStageUnlockFile);
  loadStageUnlock();
  EXPECT_FALSE(gStagesUnlocked);
  std::filesystem::remove_all(user_ / kStageUnlockFile);

  put("elsewhere.dat", "1\n");
  // The link target holds "1\n", text that unlocks on its own, so the flag staying false shows the
  // link is not followed.
  std::filesystem::create_symlink(user_ / "elsewhere.dat", user_ / kStageUnlockFile);
  loadStageUnlock();
  EXPECT_FALSE(gStagesUnlocked);
}

TEST_F(StageUnlockTest, ACompletedRunWritesTheFileAndItReadsBack) {
  noteRunCompleted();
  EXPECT_TRUE(gStagesUnlocked);
  // The written form is exactly "1\n", the same clean text the parameterized cases accept.
  EXPECT_EQ(get(kStageUnlockFile), "1\n");
  gStagesUnlocked = false;
  loadStageUnlock();
  EXPECT_TRUE(gStagesUnlocked);
}

TEST_F(StageUnlockTest, NoOptionFolderWritesNothing) {
  // Without the Option folder the unlock still counts in memory, but no file appears.
  std::filesystem::remove_all(user_ / "Option");
  noteRunCompleted();
  EXPECT_TRUE(gStagesUnlocked) << "the running game still counts it";
  EXPECT_FALSE(fileExists(user_ / kStageUnlockFile));
}

TEST_F(StageUnlockTest, DataResetLocksAgain) {
  noteRunCompleted();
  // Reloading after the reset still finds it locked, so the reset clears the stored file as well
  // as the flag.
  dataReset();
  EXPECT_FALSE(gStagesUnlocked);
  loadStageUnlock();
  EXPECT_FALSE(gStagesUnlocked);
}

}  // namespace
}  // namespace qx::testing
