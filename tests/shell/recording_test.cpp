// What a recorded run writes must be what its replay plays: through the
// pause menu, whichever way it is left, and without touching the player's
// saves while a replay is watched.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "game_fixture.hpp"
#include "persist/replay_check.hpp"
#include "core/digest.hpp"
#include "shell/state_digest.hpp"

namespace qx::testing {
namespace {

// The two ways out of the pause menu: the pause key again, or Return on Resume.
enum class Unpause { PauseKey, Resume };

// Up and down stay out: they would move the pause menu's cursor.
struct UnpauseCase {
  const char* name;
  Unpause way;
  uint8_t heldBefore;  // logical input held up to the pause
  uint8_t heldAfter;   // changed while paused and held on after it
};

// The ship flies in on its own for about 200 frames; the pause comes once
// it answers the keys.
constexpr int kPauseAt = 260;
// The unpause comes 30 presents after the pause. The keys are let go 50 presents later, and the
// run is stopped 40 after that.
constexpr int kUnpauseAt = 290;
constexpr int kReleaseAt = 340;
constexpr int kStopAt = 380;

// Plays one run per call and compares a recorded run with its replay frame by frame.
class PauseRecordingTest : public GameFixture, public ::testing::WithParamInterface<UnpauseCase> {
 protected:
  // Sets all six keys of a default KeyConfig on or off from the logical bits, so hold(0) lets
  // every one go.
  void hold(uint8_t b) {
    const KeyConfig keys;
    kit.keys[keys.left] = (b & kInLeft) != 0;
    kit.keys[keys.up] = (b & kInUp) != 0;
    kit.keys[keys.right] = (b & kInRight) != 0;
    kit.keys[keys.down] = (b & kInDown) != 0;
    kit.keys[keys.shot] = (b & kInShot) != 0;
    kit.keys[keys.bomb] = (b & kInBomb) != 0;
  }
  // The digest after every played frame of one run.
  std::vector<uint64_t> run(int16_t playMode, const std::function<void(int64_t)>& script) {
    // Resets the game, the ship, the held counters and the platform, so the live run and the
    // replay start from the same state. The new platform has to be set again because kit was
    // replaced.
    gGame = GameState{};
    gShip = PlayerShip{};
    clearHeldCounters();
    kit = HeadlessPlatform{};
    setPlatform(&kit);
    std::vector<uint64_t> digests;
    // The observer fills a local vector by reference, so it is cleared once the run returns.
    setFrameObserver([&]() { digests.push_back(digestSimulation()); });
    everyPresent(script);
    RunStart start;
    start.playMode = playMode;
    EXPECT_EQ(runSingleRun(start), 0);
    setFrameObserver(nullptr);
    return digests;
  }
};

TEST_P(PauseRecordingTest, ReplayPlaysEveryFrameAsItWasPlayed) {
  const UnpauseCase& c = GetParam();
  // The live run holds the case's input up to the pause, changes it ten presents into the pause
  // and keeps it until kReleaseAt.
  const std::vector<uint64_t> live = run(kPlayNormal, [&](int64_t n) {
    if (n < kPauseAt) hold(c.heldBefore);
    if (n == kPauseAt) tapKey(kKeyEscape);
    if (n == kPauseAt + 10) hold(c.heldAfter);
    if (n == kUnpauseAt) tapKey(c.way == Unpause::PauseKey ? kKeyEscape : kKeyReturn);
    if (n == kReleaseAt) hold(0);
    if (n >= kStopAt) kit.windowClosed = true;
  });
  ASSERT_GT(live.size(), 300u);
  // Keeps the whole replay buffer as the live run left it, and writes it back before the replay
  // run starts.
  std::vector<uint8_t> stream(gReplayStream, gReplayStream + kReplayStreamSize);

  std::memcpy(gReplayStream, stream.data(), stream.size());
  const size_t frames = live.size();
  // The replay window closes once the replay has gone past as many frames as the live run played.
  std::vector<uint64_t> replayed = run(kPlayReplay, [&](int64_t) {
    if (gGame.replayPos > static_cast<int32_t>(frames)) kit.windowClosed = true;
  });
  // A replay may play a few frames more before the window closes, so only the live run's length is
  // compared. Playing fewer frames fails.
  replayed.resize(std::min(replayed.size(), frames));
  ASSERT_EQ(replayed.size(), frames);
  for (size_t i = 0; i < frames; ++i) ASSERT_EQ(replayed[i], live[i]) << "frame " << i + 1;
}

constexpr uint8_t S = kInShot, B = kInBomb;
// Each input change, whether a turn in the pause, a bomb added in the pause or a bomb held
// throughout, is tried with both ways out.
INSTANTIATE_TEST_SUITE_P(
    Cases, PauseRecordingTest,
    ::testing::Values(UnpauseCase{"PauseKeyTurnInThePause", Unpause::PauseKey, kInRight | S, kInLeft},
                      UnpauseCase{"ResumeTurnInThePause", Unpause::Resume, kInRight | S, kInLeft},
                      UnpauseCase{"PauseKeyBombFromThePause", Unpause::PauseKey, kInLeft, kInLeft | B},
                      UnpauseCase{"ResumeBombFromThePause", Unpause::Resume, kInLeft, kInLeft | B},
                      UnpauseCase{"PauseKeyBombHeldThrough", Unpause::PauseKey, kInRight | B, kInRight | B},
                      UnpauseCase{"ResumeBombHeldThrough", Unpause::Resume, kInRight | B, kInRight | B}),
    [](const ::testing::TestParamInfo<UnpauseCase>& info) { return std::string(info.param.name); });

// --- the AUTO slot ---------------------------------------------------------------

struct AutoSaveCase {
  const char* name;
  int16_t playMode;
  bool written;
};

class AutoSaveTest : public GameFixture, public ::testing::WithParamInterface<AutoSaveCase> {};

// At present 10 of stage 1 a large end counter finishes the stage. The window closes on reaching
// stage 2, or after 200 presents. save00.dat must exist only for a played run.
TEST_P(AutoSaveTest, OnlyAPlayedRunWritesTheAutoSlotAfterStageOne) {
  const AutoSaveCase& c = GetParam();
  everyPresent([&](int64_t n) {
    if (gGame.stage == 1 && n == 10) gGame.stageEndCounter = 100000;
    if (gGame.stage == 2 || n > 200) kit.windowClosed = true;
  });
  RunStart start;
  start.playMode = c.playMode;
  EXPECT_EQ(runSingleRun(start), 0);
  EXPECT_EQ(fileExists(user_ / "Option/sav/save00.dat"), c.written);
}

INSTANTIATE_TEST_SUITE_P(Cases, AutoSaveTest,
                         ::testing::Values(AutoSaveCase{"Played", kPlayNormal, true},
                                           AutoSaveCase{"Replay", kPlayReplay, false},
                                           AutoSaveCase{"Demo", kPlayDemo, false}),
                         [](const ::testing::TestParamInfo<AutoSaveCase>& info) { return std::string(info.param.name); });

// --- the demo ---------------------------------------------------------------------

class DemoQuitTest : public GameFixture, public ::testing::WithParamInterface<int> {};

// The parameter is a key code that is pressed and held from present 20. The demo must end within
// two presents of it without leaving a stage running. Present 100 is a backstop.
TEST_P(DemoQuitTest, AnyKeyEndsTheDemo) {
  int64_t pressedAt = -1, lastPresent = 0;
  everyPresent([&](int64_t n) {
    lastPresent = n;
    if (n == 20) {
      kit.keys[GetParam()] = 1;
      pressedAt = n;
    }
    if (n > 100) kit.windowClosed = true;
  });
  RunStart start;
  start.playMode = kPlayDemo;
  EXPECT_EQ(runSingleRun(start), 0);
  EXPECT_LE(lastPresent, pressedAt + 2) << "the demo ended at the key";
  EXPECT_EQ(gGame.stage, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, DemoQuitTest,
                         ::testing::Values(kKeyReturn, kKeyEscape, 57 /* SPACE */, 30 /* A */, kKeyArrowUp));

}  // namespace
}  // namespace qx::testing
