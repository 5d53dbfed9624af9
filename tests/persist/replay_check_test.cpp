// The check file beside a saved replay: written whole, read back exactly,
// and refused when it is anything but a whole check file.
#include <gtest/gtest.h>

#include <string>

#include "persist/replay_check.hpp"
#include "persist/replays.hpp"
#include "persist_fixture.hpp"
#include "core/digest.hpp"
#include "shell/state_digest.hpp"

namespace qx::testing {
namespace {

// Builds on the persist fixture with one fixed ReplayCheck and one file path, shared by the
// round-trip and damaged-file tests.
class ReplayCheckTest : public PersistFixture {
 protected:
  // The three digests are a mixed value, zero and all ones, so the written text must keep leading
  // zeros and the full 64-bit width.
  ReplayCheck sample() const {
    ReplayCheck c;
    c.stage = 2;
    c.count = 3;
    c.digest[0] = 0x0123456789abcdefull;
    c.digest[1] = 0;
    c.digest[2] = 0xffffffffffffffffull;
    return c;
  }
  std::string path() const { return (user_ / "replay/run.chk").string(); }
};

// The expected text is a header line, the stage and the spacing, then one line per digest as frame
// and 16 hex digits. Digest i is written at frame (i+1)*300, so digest[1]=0 appears as "600
// 0000000000000000".
TEST_F(ReplayCheckTest, ReadsBackWhatItWrote) {
  ASSERT_TRUE(writeReplayCheck(path(), sample()));
  ReplayCheck back;
  ASSERT_TRUE(readReplayCheck(path(), &back));
  EXPECT_EQ(back.stage, 2);
  ASSERT_EQ(back.count, 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(back.digest[i], sample().digest[i]);
  EXPECT_EQ(get("replay/run.chk"),
            "quillex replay check 1\nstage 2\nevery 300\n"
            "300 0123456789abcdef\n600 0000000000000000\n900 ffffffffffffffff\n");
}

// A trailing .rpy becomes .chk. Any other name gets .chk appended, so run.bin becomes run.bin.chk.
TEST_F(ReplayCheckTest, SitsBesideItsReplay) {
  EXPECT_EQ(replayCheckPath("replay/NORMAL-000001230pts.rpy"), "replay/NORMAL-000001230pts.chk");
  EXPECT_EQ(replayCheckPath("demo/mihon.rpy"), "demo/mihon.chk");
  EXPECT_EQ(replayCheckPath("run.bin"), "run.bin.chk");
}

struct DamagedCase {
  const char* name;
  const char* text;
};

// Each case's name becomes the test's suffix through the lambda passed at instantiation.
class DamagedCheckTest : public ReplayCheckTest, public ::testing::WithParamInterface<DamagedCase> {};

// kept is filled beforehand, so any partial write by a refused read would change count or
// digest[0] and fail the test.
TEST_P(DamagedCheckTest, IsRefusedAndLeavesTheCallersCopyAlone) {
  put("replay/run.chk", GetParam().text);
  ReplayCheck kept = sample();
  EXPECT_FALSE(readReplayCheck(path(), &kept));
  EXPECT_EQ(kept.count, 3);
  EXPECT_EQ(kept.digest[0], sample().digest[0]);
}

// Cases: an empty file, another header version, a missing stage, stage 0, a spacing other than
// 300, a first frame that is not 300, a 15-digit digest, a non-hex digit, a trailing word and a
// negative frame.
INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedCheckTest,
    ::testing::Values(
        DamagedCase{"Empty", ""},
        DamagedCase{"OtherHeader", "quillex replay check 2\nstage 1\nevery 300\n"},
        DamagedCase{"NoStage", "quillex replay check 1\nevery 300\n"},
        DamagedCase{"StageZero", "quillex replay check 1\nstage 0\nevery 300\n"},
        DamagedCase{"OtherSpacing", "quillex replay check 1\nstage 1\nevery 60\n"},
        DamagedCase{"FrameOutOfStep", "quillex replay check 1\nstage 1\nevery 300\n600 0123456789abcdef\n"},
        DamagedCase{"ShortDigest", "quillex replay check 1\nstage 1\nevery 300\n300 0123456789abcde\n"},
        DamagedCase{"NotHex", "quillex replay check 1\nstage 1\nevery 300\n300 0123456789abcdeg\n"},
        DamagedCase{"TrailingWord", "quillex replay check 1\nstage 1\nevery 300\n300 0123456789abcdef x\n"},
        DamagedCase{"NegativeFrame", "quillex replay check 1\nstage 1\nevery 300\n-300 0123456789abcdef\n"}),
    [](const ::testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.name); });

TEST_F(ReplayCheckTest, MissingFileIsRefused) {
  ReplayCheck c;
  EXPECT_FALSE(readReplayCheck((user_ / "replay/none.chk").string(), &c));
}

// With 905 frames, digests are taken at frames 300, 600 and 900 only, giving 3. Each digest must
// equal digestSimulation() at the moment it is taken.
TEST_F(ReplayCheckTest, TakesADigestEveryThreeHundredPlayedFrames) {
  gGame.stage = 1;
  gGame.replayPos = 1;
  startReplayCheck();
  for (int frame = 1; frame <= 905; ++frame) {
    gGame.replayPos = frame + 1;  // as the loop leaves it after the frame
    gGame.score = frame;          // so each moment has its own digest
    noteReplayCheck();
    if (frame % 300 == 0) {
      EXPECT_EQ(gReplayCheck.digest[frame / 300 - 1], digestSimulation());
    }
  }
  EXPECT_EQ(gReplayCheck.count, 3);
  EXPECT_EQ(gReplayCheck.stage, 1);
}

TEST_F(ReplayCheckTest, SavingAReplayWritesItsCheckBesideIt) {
  gGame.difficulty = 2;
  gGame.score = 123450;
  gReplayCheck = sample();
  saveReplay();
  ReplayCheck back;
  ASSERT_TRUE(readReplayCheck((user_ / "replay/HARD-000123450pts.chk").string(), &back));
  EXPECT_EQ(back.count, 3);
  EXPECT_EQ(get("replay/HARD-000123450pts.rpy").size(), static_cast<size_t>(kReplayStreamSize));
  // The list shows replays only.
  EXPECT_EQ(listReplays(), 1);
}

}  // namespace
}  // namespace qx::testing
