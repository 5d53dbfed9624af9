// Screens inside screens: a list opened from the title or the pause menu
// owns the key that cancels it, and the screen outside carries on as if the
// key had never been pressed.
#include <gtest/gtest.h>

#include <string>

#include "game_fixture.hpp"

namespace qx::testing {
namespace {

constexpr int kMenuReady = 140;  // presents after the start until the title menu takes keys
constexpr int kOpenGap = 36;     // a confirm blinks 23 frames; the list waits 2 more
constexpr int kWatch = 40;       // frames the outer screen is watched after the cancel

enum class Cancel { Escape, ResetKey, BombKey, BombButton };

struct NestedCase {
  const char* name;
  int itemsDown;  // from the top item of the outer menu to the list's item
  Cancel cancel;
};

class NestedScreenTest : public GameFixture {
 protected:
  // Presses the cancel input for exactly the next sampled frame.
  void pressCancel(Cancel c) {
    switch (c) {
      case Cancel::Escape: tapKey(kKeyEscape); break;
      case Cancel::ResetKey: tapKey(gKeyConfig.reset & 0xFF); break;
      case Cancel::BombKey: tapKey(gKeyConfig.bomb & 0xFF); break;
      case Cancel::BombButton: kit.pad.bits = 1u << gPadConfig.bomb; break;
    }
  }
  // Taps DOWN `n` times from `from` on, then Return; the frame the list is open.
  int openItem(int64_t n, int from, int down) {
    for (int i = 0; i < down; ++i)
      if (n == from + i * kMoveGap) tapKey(kKeyArrowDown);
    if (n == from + down * kMoveGap) tapKey(kKeyReturn);
    return from + down * kMoveGap + kOpenGap;
  }
};

// --- the lists of the title menu ----------------------------------------------

class TitleListTest : public NestedScreenTest, public ::testing::WithParamInterface<NestedCase> {};

TEST_P(TitleListTest, CancellingTheListGoesBackToTheTitleMenu) {
  const NestedCase& c = GetParam();
  int64_t lastPresent = 0;
  int cancelAt = 0;
  everyPresent([&](int64_t n) {
    lastPresent = n;
    kit.pad.bits = 0;
    if (n == kLogoSkipAt) tapKey(kKeyReturn);
    cancelAt = openItem(n, kMenuReady, c.itemsDown);
    if (n == cancelAt) pressCancel(c.cancel);
    // The title menu has the keys again: its own Escape ends the program.
    if (n == cancelAt + kWatch) tapKey(kKeyEscape);
    if (n > cancelAt + kWatch + 20) kit.windowClosed = true;
  });
  EXPECT_EQ(runGame(), 0);
  EXPECT_GE(lastPresent, cancelAt + kWatch) << "the title went on after the list closed";
  EXPECT_LE(lastPresent, cancelAt + kWatch + 2) << "and took the next Escape as its own";
  EXPECT_EQ(gGame.stage, 0) << "no run started";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TitleListTest,
    ::testing::Values(NestedCase{"ContinueEscape", 1, Cancel::Escape},
                      NestedCase{"ContinueResetKey", 1, Cancel::ResetKey},
                      NestedCase{"ContinueBombKey", 1, Cancel::BombKey},
                      NestedCase{"ContinueBombButton", 1, Cancel::BombButton},
                      NestedCase{"ReplayEscape", 2, Cancel::Escape},
                      NestedCase{"ReplayResetKey", 2, Cancel::ResetKey},
                      NestedCase{"ReplayBombKey", 2, Cancel::BombKey},
                      NestedCase{"ReplayBombButton", 2, Cancel::BombButton}),
    [](const ::testing::TestParamInfo<NestedCase>& info) { return std::string(info.param.name); });

// --- the lists of the pause menu ----------------------------------------------

class PauseListTest : public NestedScreenTest, public ::testing::WithParamInterface<NestedCase> {};

TEST_P(PauseListTest, CancellingTheListOnlyClosesTheList) {
  const NestedCase& c = GetParam();
  constexpr int kPauseAt = 10;
  const int cancelAt = kPauseAt + 4 + c.itemsDown * kMoveGap + kOpenGap;
  bool pausedAfter = false, stillPlaying = false, runsOn = false;
  int32_t frameAfter = 0;
  everyPresent([&](int64_t n) {
    kit.pad.bits = 0;
    if (n == kPauseAt) tapKey(kKeyEscape);
    openItem(n, kPauseAt + 4, c.itemsDown);
    if (n == cancelAt) pressCancel(c.cancel);
    if (n == cancelAt + kWatch) {
      pausedAfter = gGame.paused;
      stillPlaying = gGame.stage == 1 && !gGame.leaveStage;
      frameAfter = gGame.stageFrame;
      tapKey(kKeyEscape);  // and on with the game
    }
    if (n == cancelAt + kWatch + 10) {
      runsOn = gGame.stageFrame > frameAfter;
      kit.windowClosed = true;
    }
    if (n > 2000) kit.windowClosed = true;
  });
  EXPECT_EQ(runSingleRun(RunStart{}), 0);
  EXPECT_TRUE(pausedAfter) << "back in the pause menu";
  EXPECT_TRUE(stillPlaying) << "the run was not ended";
  EXPECT_TRUE(runsOn) << "the pause key then resumes the game";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PauseListTest,
    ::testing::Values(NestedCase{"SaveEscape", 2, Cancel::Escape},
                      NestedCase{"SaveResetKey", 2, Cancel::ResetKey},
                      NestedCase{"SaveBombKey", 2, Cancel::BombKey},
                      NestedCase{"SaveBombButton", 2, Cancel::BombButton},
                      NestedCase{"LoadEscape", 3, Cancel::Escape},
                      NestedCase{"LoadResetKey", 3, Cancel::ResetKey},
                      NestedCase{"LoadBombKey", 3, Cancel::BombKey},
                      NestedCase{"LoadBombButton", 3, Cancel::BombButton}),
    [](const ::testing::TestParamInfo<NestedCase>& info) { return std::string(info.param.name); });

// A taken key comes back as a fresh press once it has been let go.
TEST_F(NestedScreenTest, ATakenKeyReadsUpUntilReleased) {
  kit.keys[kKeyEscape] = 1;
  sampleInput(false, true);
  ASSERT_EQ(KeyHeld[kKeyEscape], 1u);
  takeKey(kKeyEscape);
  sampleInput(false, true);
  EXPECT_EQ(KeyHeld[kKeyEscape], 0u) << "still held, still taken";
  kit.keys[kKeyEscape] = 0;
  sampleInput(false, true);
  kit.keys[kKeyEscape] = 1;
  sampleInput(false, true);
  EXPECT_EQ(KeyHeld[kKeyEscape], 1u) << "pressed again";

  kit.pad.bits = 1u << gPadConfig.bomb;
  sampleInput(false, true);
  takePadCounter(gPadConfig.bomb);
  sampleInput(false, true);
  EXPECT_EQ(PadHeld[gPadConfig.bomb], 0);
  kit.pad.bits = 0;
  sampleInput(false, true);
  kit.pad.bits = 1u << gPadConfig.bomb;
  sampleInput(false, true);
  EXPECT_EQ(PadHeld[gPadConfig.bomb], 1);
}

}  // namespace
}  // namespace qx::testing
