// GAME OVER and GAME END: what each play mode offers, what is written, and
// CONTINUE through the real stage loop.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game_fixture.hpp"
#include "media/asset_tables.hpp"
#include "shell/screens.hpp"
#include "shell/text.hpp"

namespace qx::testing {
namespace {

// The menu shows from the 16th frame; a choice blinks 23 frames.
constexpr int kMenuShown = 20;
// Thirty presents is seven more than the 23-frame blink, so a tap at kMenuShown + kChoiceGap
// (present 50) reaches the menu after the previous choice has finished acting.
constexpr int kChoiceGap = 30;

// Runs endScreen with a Hard run on stage 1. The highlighted font's S glyph is swapped for kLitS,
// so the draw log shows whether SAVE REPLAY was drawn highlighted.
class EndScreenTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    ensureUserFolders();
    // The difficulty picks the file names checked below: a Hard run writes Option/score2.dat and
    // replays named HARD-<score>pts.
    gGame.difficulty = kHard;
    gGame.stage = 1;
    // The real handle is kept so TearDown can put it back before the base fixture tears down.
    savedFont_ = gImages.font[kFontBigHighlighted]['S'];
    gImages.font[kFontBigHighlighted]['S'] = kLitS;
  }
  void TearDown() override {
    gImages.font[kFontBigHighlighted]['S'] = savedFont_;
    GameFixture::TearDown();
  }
  // Draws carrying this handle can be told apart from every other glyph; saveReplayLit compares
  // against it.
  static constexpr Handle kLitS = 7001;
  Handle savedFont_ = 0;

  // Taps keys at the given presents; the window closes at `limit`.
  bool runEndScreen(bool finished, std::vector<std::pair<int, int>> taps, int limit = 600) {
    // Each present n delivers every tap listed for that n, so several keys may share a frame. From
    // `limit` on the window reports closed, and endScreen then returns false, as
    // ResetKeyOrClosedWindowLeaves shows with a limit of 40.
    everyPresent([this, taps, limit](int64_t n) {
      for (const auto& [frame, key] : taps)
        if (frame == n) tapKey(key);
      if (n >= limit) kit.windowClosed = true;
    });
    return endScreen(finished);
  }

  // Reads the whole file; a file that cannot be opened gives an empty string.
  std::string readText(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  // Only .rpy files count, so a saved replay with its .chk beside it gives 1. The error_code
  // overload makes a missing replay folder count 0 instead of throwing.
  int replayFiles() const {
    int n = 0;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(user_ / "replay", ec))
      n += e.is_regular_file() && e.path().extension() == ".rpy";
    return n;
  }

  // Whether "SAVE REPLAY" was lit in the frame last presented: its S sits
  // at canvas (630 - 360, 80 + 8).
  // The drawing brightness of SAVE REPLAY's first glyph in the last frame;
  // -1 when it was not drawn.
  int saveReplayGlyphBrightness() const {
    // Matches the first rotated draw at canvas (270, 88).
    for (const DrawCall& d : kit.lastFrameDraws)
      if (d.kind == DrawCall::Rotated && d.x == 630 - 360 && d.y == 88) return d.brightness;
    return -1;
  }
  // False both when the glyph was drawn from another font and when it was not drawn at all.
  bool saveReplayLit() const {
    for (const DrawCall& d : kit.lastFrameDraws)
      if (d.kind == DrawCall::Rotated && d.x == 630 - 360 && d.y == 88) return d.image == kLitS;
    return false;
  }
};

// A demo ends at once: no frame is presented, the stage resets to 0 and no high score is written,
// even with a score of 5000.
TEST_F(EndScreenTest, DemoReturnsToTheTitleWithoutTheMenu) {
  gGame.playMode = kPlayDemo;
  gGame.score = 5000;
  EXPECT_TRUE(endScreen(false));
  EXPECT_EQ(gGame.stage, 0);
  EXPECT_EQ(kit.swaps, 0);
  EXPECT_FALSE(fileExists(user_ / "Option/score2.dat"));
}

// stored is the Hard high score before the run, score the run's result, and written whether
// score2.dat should exist afterwards.
struct HiScoreCase {
  const char* name;
  int16_t playMode;
  int32_t stored, score;
  bool written;
};

class HiScoreTest : public EndScreenTest, public ::testing::WithParamInterface<HiScoreCase> {};

// Escape at present 3 comes before the menu shows and still leaves. Only a strictly higher score
// in normal play is written: 200 against 200 writes nothing. The file holds the decimal score and
// a newline.
TEST_P(HiScoreTest, HighScoreIsWrittenOnlyInNormalPlay) {
  const HiScoreCase& c = GetParam();
  gGame.playMode = c.playMode;
  gRecords.hiScore[kHard] = c.stored;
  gGame.score = c.score;
  EXPECT_TRUE(runEndScreen(false, {{3, kKeyEscape}}));
  EXPECT_EQ(gGame.stage, 0);
  EXPECT_EQ(fileExists(user_ / "Option/score2.dat"), c.written);
  if (c.written) {
    EXPECT_EQ(readText(user_ / "Option/score2.dat"), std::to_string(c.score) + "\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, HiScoreTest,
                         ::testing::Values(HiScoreCase{"NormalBeats", kPlayNormal, 100, 200, true},
                                           HiScoreCase{"NormalTies", kPlayNormal, 200, 200, false},
                                           HiScoreCase{"Unrecorded", kPlayUnrecorded, 100, 200, false},
                                           HiScoreCase{"Replay", kPlayReplay, 100, 200, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Return at present 20 saves the replay. By present 48 the cursor has left SAVE REPLAY, and Return
// at 50 confirms CONTINUE. The name pads the score to nine digits: 123450 becomes
// HARD-000123450pts.rpy.
TEST_F(EndScreenTest, SaveReplayTwiceSavesOnceAndMovesToContinue) {
  gGame.playMode = kPlayNormal;
  gGame.score = 123450;
  kit.recordDraws = true;
  // Each flag starts at the opposite of its expected value, so a capture that never happened fails
  // the check.
  bool litBefore = false, litAfterSave = true;
  everyPresent([&](int64_t n) {
    if (n == kMenuShown - 1) litBefore = saveReplayLit();
    if (n == kMenuShown) tapKey(kKeyReturn);  // SAVE REPLAY
    if (n == kMenuShown + kChoiceGap - 2) litAfterSave = saveReplayLit();
    if (n == kMenuShown + kChoiceGap) tapKey(kKeyReturn);  // now on CONTINUE
    if (n >= 600) kit.windowClosed = true;
  });
  EXPECT_TRUE(endScreen(false));
  EXPECT_TRUE(litBefore);
  EXPECT_FALSE(litAfterSave);
  EXPECT_EQ(replayFiles(), 1);
  EXPECT_TRUE(fileExists(user_ / "replay/HARD-000123450pts.rpy"));
  EXPECT_TRUE(fileExists(user_ / "replay/HARD-000123450pts.chk")) << "its check file beside it";
  EXPECT_EQ(gGame.continueAtCheckpoint, 1);
  EXPECT_EQ(gGame.endReason, kEndRestart);
  EXPECT_EQ(gGame.stage, 1) << "CONTINUE keeps the stage";
}

// Two runs of one difficulty and score save under one name: the second
// asks before it replaces the first, as the SAVE list asks for a slot.
struct OverwriteCase {
  const char* name;
  // Offsets count from present 50, when the overwrite question has opened.
  std::vector<std::pair<int, int>> answer;  // taps after the question opened
  bool replaced;
};

// Gives gtest a readable name for a case that holds a vector.
void PrintTo(const OverwriteCase& c, std::ostream* os) { *os << c.name; }

class ReplayOverwriteTest : public EndScreenTest, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(ReplayOverwriteTest, AsksBeforeReplacingAReplayOfTheSameName) {
  gGame.playMode = kPlayNormal;
  gGame.score = 123450;
  // Marks the new stream. A replaced file has exactly sizeof gReplayStream bytes with 0x10 at
  // index 1, unlike the text "first run".
  gReplayStream[1] = 0x10;
  writeFile(user_ / "replay/HARD-000123450pts.rpy", "first run");
  writeFile(user_ / "replay/HARD-000123450pts.chk", "its check");
  // SAVE REPLAY, then the answer once the question is up.
  std::vector<std::pair<int, int>> taps = {{kMenuShown, kKeyReturn}};
  // The window closes at 200 in every case, so endScreen returns false whatever the answer.
  for (const auto& [after, key] : GetParam().answer) taps.emplace_back(kMenuShown + kChoiceGap + after, key);
  EXPECT_FALSE(runEndScreen(false, taps, 200));
  const std::string kept = readText(user_ / "replay/HARD-000123450pts.rpy");
  if (GetParam().replaced) {
    ASSERT_EQ(kept.size(), sizeof gReplayStream);
    EXPECT_EQ(kept[1], 0x10);
    EXPECT_NE(readText(user_ / "replay/HARD-000123450pts.chk"), "its check");
  } else {
    EXPECT_EQ(kept, "first run");
    EXPECT_EQ(readText(user_ / "replay/HARD-000123450pts.chk"), "its check");
  }
  EXPECT_EQ(replayFiles(), 1);
}

// In NoThenYes, Down at 50 and Return at 54 answer NO, Return at 58 picks SAVE REPLAY again, and
// Return at 90 accepts the second question's default, which the Yes case shows is YES.
INSTANTIATE_TEST_SUITE_P(
    Answers, ReplayOverwriteTest,
    ::testing::Values(OverwriteCase{"Unanswered", {}, false},
                      OverwriteCase{"Yes", {{0, kKeyReturn}}, true},
                      OverwriteCase{"No", {{0, kKeyArrowDown}, {4, kKeyReturn}}, false},
                      OverwriteCase{"Escape", {{0, kKeyEscape}}, false},
                      // NO goes back to the menu; SAVE REPLAY is asked again.
                      OverwriteCase{"NoThenYes",
                                    {{0, kKeyArrowDown}, {4, kKeyReturn}, {8, kKeyReturn}, {40, kKeyReturn}},
                                    true}),
    [](const auto& info) { return std::string(info.param.name); });

// The cursor starts on CONTINUE, and one Up wraps to QUIT, which Return at present 24 confirms. No
// replay, no continue, and stage 0 follow.
TEST_F(EndScreenTest, UnrecordedRunOffersNoReplay) {
  gGame.playMode = kPlayUnrecorded;
  kit.recordDraws = true;
  int saveReplayBrightness = -1;
  // UP from CONTINUE wraps past SAVE REPLAY to QUIT.
  everyPresent([&](int64_t n) {
    if (n == kMenuShown) {
      saveReplayBrightness = saveReplayGlyphBrightness();
      tapKey(kKeyArrowUp);
    }
    if (n == kMenuShown + 4) tapKey(kKeyReturn);
    if (n >= 600) kit.windowClosed = true;
  });
  EXPECT_TRUE(endScreen(false));
  // The item the cursor skips is shown dimmed, not like a choice.
  EXPECT_GE(saveReplayBrightness, 0);
  EXPECT_LT(saveReplayBrightness, 255);
  EXPECT_EQ(replayFiles(), 0);
  EXPECT_EQ(gGame.stage, 0);
  EXPECT_EQ(gGame.continueAtCheckpoint, 0);
}

struct ReplayEndCase {
  const char* name;
  bool finished;
};

class ReplayEndTest : public EndScreenTest, public ::testing::WithParamInterface<ReplayEndCase> {};

// The same four keys are used after a game over and after the game's end. swaps below 100 shows
// the Return at present 32 ended the screen long before the limit of 600.
TEST_P(ReplayEndTest, AfterAReplayOnlyTheWayOutIsOffered) {
  gGame.playMode = kPlayReplay;
  // Cursor moves cannot reach SAVE REPLAY or CONTINUE; confirming leaves.
  EXPECT_TRUE(runEndScreen(GetParam().finished, {{kMenuShown, kKeyArrowUp},
                                                 {kMenuShown + 4, kKeyArrowDown},
                                                 {kMenuShown + 8, kKeyArrowDown},
                                                 {kMenuShown + 12, kKeyReturn}}));
  EXPECT_EQ(gGame.stage, 0);
  EXPECT_EQ(gGame.continueAtCheckpoint, 0);
  EXPECT_EQ(replayFiles(), 0);
  EXPECT_LT(kit.swaps, 100) << "the screen ended after the choice";
}

INSTANTIATE_TEST_SUITE_P(Cases, ReplayEndTest,
                         ::testing::Values(ReplayEndCase{"GameOver", false}, ReplayEndCase{"GameEnd", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The Return at present 5 comes before the menu shows and chooses nothing, so only the Escape at
// 100 ends the screen, with no continue set.
TEST_F(EndScreenTest, ConfirmBeforeTheMenuShowsIsIgnored) {
  gGame.playMode = kPlayUnrecorded;
  EXPECT_TRUE(runEndScreen(false, {{5, kKeyReturn}, {100, kKeyEscape}}));
  EXPECT_EQ(gGame.continueAtCheckpoint, 0);
  EXPECT_EQ(kit.swaps, 101) << "the frame that reads Escape is the last";
}

// The reset key leaves with true, while a closed window returns false. Both reset the stage to 0.
TEST_F(EndScreenTest, ResetKeyOrClosedWindowLeaves) {
  gGame.playMode = kPlayNormal;
  EXPECT_TRUE(runEndScreen(true, {{30, gKeyConfig.reset}}));
  EXPECT_EQ(gGame.stage, 0);
  gGame.stage = 1;
  EXPECT_FALSE(runEndScreen(true, {}, 40));
  EXPECT_EQ(gGame.stage, 0);
}

// Drives the real loop through runSingleRun: a forced game over at present 10, Down at endAt + 20
// and Return at endAt + 24, then it waits for the restarted stage. There play mode must be
// unrecorded, lives and bombs 3 and the score 0.
TEST_F(EndScreenTest, ContinueRestartsTheStageUnrecordedWithNewRunStock) {
  // A run on stage 1 ends at frame 10 with a score; CONTINUE (one step down
  // from SAVE REPLAY) restarts it.
  bool ended = false, sawRestart = false;
  int16_t modeAfter = -1, livesAfter = -1, bombsAfter = -1;
  int32_t scoreAfter = -1;
  int64_t endAt = 0;
  everyPresent([&](int64_t n) {
    // ended makes the forced game over happen once, and only while stage assets are loaded.
    if (!ended && gGame.stageAssetsLoaded && n == 10) {
      ended = true;
      endAt = n;
      gGame.score = 4321;
      gShip.lives = 0;
      gShip.bombs = 0;
      gGame.endReason = kEndGameOver;
      gGame.leaveStage = 1;
    }
    if (ended && n == endAt + kMenuShown) tapKey(kKeyArrowDown);
    if (ended && n == endAt + kMenuShown + 4) tapKey(kKeyReturn);
    // Requiring a present after the CONTINUE tap keeps the first run, which also had endReason
    // none, from being taken as the restart.
    if (ended && !sawRestart && n > endAt + kMenuShown + 4 && gGame.stageAssetsLoaded &&
        gGame.endReason == kEndNone && gGame.stageFrame > 8) {
      sawRestart = true;
      modeAfter = gGame.playMode;
      livesAfter = gShip.lives;
      bombsAfter = gShip.bombs;
      scoreAfter = gGame.score;
      kit.windowClosed = true;
    }
    // Records a failure if no restart has been seen by present 3000.
    ASSERT_LT(n, 3000);
  });
  EXPECT_EQ(runSingleRun(RunStart{}), 0);
  ASSERT_TRUE(sawRestart);
  EXPECT_EQ(modeAfter, kPlayUnrecorded);
  EXPECT_EQ(livesAfter, 3);
  EXPECT_EQ(bombsAfter, 3);
  EXPECT_EQ(scoreAfter, 0);
  EXPECT_TRUE(fileExists(user_ / "Option/score1.dat")) << "the Normal run's best was written";
}

}  // namespace
}  // namespace qx::testing
