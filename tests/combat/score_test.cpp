// Points, the score cap, extra lives every million, the shown best score
// and the information popups.
#include <gtest/gtest.h>

#include "combat/player_ship.hpp"
#include "combat/popups.hpp"
#include "combat/score.hpp"
#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "media/asset_tables.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"

namespace qx {
namespace {

// Index of the extend sound. SetUp sets its soundEffects entry and the effect volume, so a request
// for it shows up in soundRequest.
constexpr int kExtendSound = 3;

class ScoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setPlatform(&kit);
    gGame = GameState{};
    gRecords = Records{};
    gShip = PlayerShip{};
    gOptions = Options{};
    gOptions.seVolume = 50;
    gAudio = AudioState{};
    gAudio.soundEffects[kExtendSound] = 1;
    gGame.stageFrame = 500;
    gGame.viewY = -320.0;
    resetPopups();
  }
  // gAudio is changed by SetUp, so it is reset here as well and the next fixture does not inherit
  // the sound entry.
  void TearDown() override {
    gAudio = AudioState{};
    setPlatform(nullptr);
  }
  HeadlessPlatform kit;
};

// In the cap case the score stops at 99999999 while the extend counter still takes the full 100. A
// single call of 2500000 gives only one life and leaves the counter at 2500000 - 1000000 =
// 1500000. With extends off the counter still drops by a million, but no life is added.
TEST_F(ScoreTest, ExtendsAndCap) {
  struct Case {
    const char* what;
    int32_t score, counter, points;
    bool extend;
    int32_t score2, counter2;
    int16_t lives;
  } cases[] = {
      {"cap", 99999990, 0, 100, true, 99999999, 100, 3},
      {"one extend", 0, 999950, 100, true, 100, 50, 4},
      {"one extend per call", 0, 0, 2500000, true, 2500000, 1500000, 4},
      {"extends off uses the million", 0, 999950, 100, false, 100, 50, 3},
      {"below the million", 10, 10, 5000, true, 5010, 5010, 3},
  };
  for (const Case& c : cases) {
    gGame.score = c.score;
    gGame.extendCounter = c.counter;
    gShip.lives = 3;
    gShip.displayedLives = 3;
    addScore(c.points, c.extend);
    EXPECT_EQ(gGame.score, c.score2) << c.what;
    EXPECT_EQ(gGame.extendCounter, c.counter2) << c.what;
    EXPECT_EQ(gShip.lives, c.lives) << c.what;
    EXPECT_EQ(gShip.displayedLives, c.lives) << c.what;
  }
}

// The first call leaves the counter at 1500000. Clearing the cooldown lets the sound be requested
// again, and the next call of 1 crosses the million: lives go 3+1+1 = 5 and the counter becomes
// 1500001 - 1000000 = 500001.
TEST_F(ScoreTest, TheNextCallAfterABigOneGivesTheNextLife) {
  addScore(2500000, true);
  EXPECT_EQ(gAudio.soundRequest[kExtendSound], 1);
  gAudio.soundCooldown[kExtendSound] = 0;
  addScore(1, true);
  EXPECT_EQ(gShip.lives, 5);
  EXPECT_EQ(gGame.extendCounter, 500001);
}

// The record is looked up for the current difficulty, and the running score is shown once it
// passes that record.
TEST_F(ScoreTest, ShownBestIsTheLargerOfScoreAndRecord) {
  gGame.difficulty = kHard;
  gRecords.hiScore[kHard] = 5000;
  gGame.score = 4000;
  EXPECT_EQ(shownHiScore(), 5000);
  gGame.score = 6000;
  EXPECT_EQ(shownHiScore(), 6000);
}

// A negative kind takes no slot. Giving spawn i the x value i shows which spawns landed in the
// slots, and the 25th must be missing.
TEST_F(ScoreTest, PopupsFillTwentyFourSlotsAndIgnoreNegativeKinds) {
  spawnPopup(-1, 0.0, 0.0);
  EXPECT_EQ(gPopups[0].state, 0);
  for (int i = 0; i < 25; ++i) spawnPopup(static_cast<int16_t>(i % 7), i, 0.0);
  for (int i = 0; i < kPopupSlots; ++i) EXPECT_EQ(gPopups[i].state, 1) << i;
  // The 25th went nowhere: every slot holds one of the first 24.
  for (int i = 0; i < kPopupSlots; ++i) EXPECT_DOUBLE_EQ(gPopups[i].x, i);
}

// The points popup gets margin 56 and the kind 2 picture margin 48. The blink first toggles on the
// third update, and the popup is freed on update 161.
TEST_F(ScoreTest, PopupLifeBlinkAndMargins) {
  spawnPopup(kPopupPts5000, 0.0, 0.0);
  spawnPopup(2, 10.0, 0.0);
  updatePopups();
  EXPECT_EQ(gPopups[0].state, 2);
  EXPECT_EQ(gPopups[0].margin, 56);
  EXPECT_EQ(gPopups[1].margin, 48);
  EXPECT_EQ(gPopups[0].blink, 0);
  updatePopups();  // counter 2
  EXPECT_EQ(gPopups[0].blink, 0);
  updatePopups();  // counter 3: toggles
  EXPECT_EQ(gPopups[0].blink, 1);
  int frames = 3;
  while (gPopups[0].state != 0 && frames < 400) {
    updatePopups();
    ++frames;
  }
  EXPECT_EQ(frames, 161);  // freed once the counter passes 160
}

// The popup at x 2000 lies outside the widened screen, so only the one at 0 is drawn, with
// infoPlate handle 7.
TEST_F(ScoreTest, PopupsDrawOnlyInsideTheWidenedScreen) {
  gImages.infoPlate[0][0] = gImages.infoPlate[0][1] = 7;
  kit.recordDraws = true;
  spawnPopup(0, 0.0, 0.0);
  spawnPopup(0, 2000.0, 0.0);
  updatePopups();
  ASSERT_EQ(kit.draws.size(), 1u);
  EXPECT_EQ(kit.draws[0].image, 7);
  gImages.infoPlate[0][0] = gImages.infoPlate[0][1] = 0;
}

}  // namespace
}  // namespace qx
