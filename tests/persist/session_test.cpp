// A whole run end to end: a recorded Normal run, SAVE REPLAY, the REPLAY list, and
// the playback giving the same simulation frame by frame.
#include <algorithm>
#include <cstdlib>

#include "persist/replays.hpp"
#include "persist_fixture.hpp"
#include "core/digest.hpp"
#include "shell/state_digest.hpp"

namespace qx::testing {
namespace {

constexpr int kFrames = 600;
constexpr int kKeyA = 30, kKeyW = 17, kKeyD = 32, kKeyS = 31, kKeyZ = 44, kKeyX = 45;

class SessionTest : public PersistFixture {
 protected:
  // The keys held during a frame: a fixed pseudo-random walk that steers,
  // fires in bursts and drops a bomb now and then.
  static void scriptKeys(HeadlessPlatform& k, int64_t frame) {
    uint32_t h = static_cast<uint32_t>(frame / 7) * 2654435761u;
    h ^= h >> 13;
    k.keys[kKeyA] = (h & 3) == 0;
    k.keys[kKeyD] = (h & 3) == 1;
    k.keys[kKeyW] = ((h >> 2) & 3) == 0;
    k.keys[kKeyS] = ((h >> 2) & 3) == 1;
    k.keys[kKeyZ] = ((h >> 4) & 1) != 0;
    k.keys[kKeyX] = frame % 150 == 75;
  }

  // Runs stage 1 until kFrames in-game frames were played, sampling the
  // digest after each one.
  std::vector<uint64_t> run(int16_t playMode) {
    std::vector<uint64_t> digests;
    setFrameObserver([&digests] { digests.push_back(digestSimulation()); });
    const bool live = playMode == kPlayNormal;
    kit.onSwap = [&digests, live](HeadlessPlatform& k) {
      for (uint8_t& key : k.keys) key = 0;
      const int64_t played = static_cast<int64_t>(digests.size());
      if (live) scriptKeys(k, played);
      // The quit input each mode reads: the quit key live (seen through the
      // next frame's sampling), bomb in a replay (read at once, so a frame
      // later).
      if (played >= kFrames + (live ? 0 : 1)) k.keys[live ? gKeyConfig.reset : gKeyConfig.bomb] = 1;
      if (k.swaps > kFrames * 3) k.windowClosed = true;  // a run that never ends fails below
    };
    RunStart start;
    start.difficulty = gGame.difficulty;
    start.playMode = playMode;
    EXPECT_EQ(runSingleRun(start), 0);
    EXPECT_FALSE(kit.windowClosed) << "the run did not end at the quit input; played " << digests.size();
    setFrameObserver(nullptr);
    kit.onSwap = nullptr;
    return digests;
  }
};

TEST_F(SessionTest, SavedRunPlaysBackThroughTheReplayListWithTheSameDigestsAndScore) {
  gGame.difficulty = kHard;
  const std::vector<uint64_t> recorded = run(kPlayNormal);
  ASSERT_GE(recorded.size(), static_cast<size_t>(kFrames));
  const int steered = static_cast<int>(std::count_if(
      gReplayStream + 1, gReplayStream + kFrames, [](uint8_t b) { return (b & 0x0F) != 0; }));
  ASSERT_GT(steered, kFrames / 4) << "the script must move the ship for the digests to mean much";
  const int32_t score = gGame.score;
  const int32_t lives = gShip.lives;
  gGame.score = score;
  gGame.difficulty = kHard;
  saveReplay();
  char name[48];
  ASSERT_TRUE(replayFileName(name, sizeof name));
  ASSERT_TRUE(fileExists(user_ / "replay" / name));

  // Everything the playback must not depend on is scrambled first.
  std::memset(gReplayStream, 0xFF, sizeof gReplayStream);
  gGame = GameState{};
  gShip = PlayerShip{};

  int menuFrames = 0;
  kit.onSwap = [&menuFrames](HeadlessPlatform& k) {
    for (uint8_t& key : k.keys) key = 0;
    if (++menuFrames == 4) k.keys[kKeyReturn] = 1;
    if (menuFrames > 100) k.windowClosed = true;
  };
  bool cancelled = true;
  ASSERT_TRUE(runReplayMenu(&cancelled));
  ASSERT_FALSE(cancelled);
  EXPECT_EQ(gGame.difficulty, kHard);
  EXPECT_EQ(gReplayStream[0], kHard);

  const std::vector<uint64_t> replayed = run(kPlayReplay);
  ASSERT_EQ(replayed.size(), recorded.size());
  for (size_t i = 0; i < recorded.size(); ++i)
    ASSERT_EQ(replayed[i], recorded[i]) << "first difference after frame " << i + 1;
  EXPECT_EQ(gGame.score, score);
  EXPECT_EQ(gShip.lives, lives);
}

}  // namespace
}  // namespace qx::testing
