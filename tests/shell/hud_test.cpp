// Text placement, the HUD's icons, the tally's payments, the fade and the
// staff roll, read from the headless backend's recorded draws.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "combat/player_ship.hpp"
#include "platform/headless/headless_platform.hpp"
#include "media/asset_tables.hpp"
#include "core/game_state.hpp"
#include "shell/hud.hpp"
#include "shell/text.hpp"

namespace qx::testing {
namespace {

// Font handles that tell font and cell apart: 1000 * (font + 1) + cell.
Handle fontHandle(int font, int cell) { return 1000 * (font + 1) + cell; }

// A recorded text draw, decoded from its handle by glyphs(): handle 2066 gives font 2066 / 1000 -
// 1 = 1 and cell 2066 % 1000 = 66.
struct Glyph {
  int font;
  int cell;
  float x, y;  // canvas centre
};

// Draws go to the headless backend with recording on, so each test reads the HUD's output from
// kit.draws. The global image tables are swapped for ones whose font handles spell out font and
// cell, and the original tables are restored afterwards.
class HudTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setPlatform(&kit);
    kit.recordDraws = true;
    // The global tables are copied aside before being overwritten; TearDown puts them back so
    // other suites see the original handles.
    savedImages_ = new ImageTables(gImages);
    // Every font handle is 1000 or more, while the icon and item handles set below stay under
    // 1000, so glyphs() picks out text and countImage() picks out icons without mixing them up.
    for (int f = 0; f < 4; ++f)
      for (int c = 0; c < 96; ++c) gImages.font[f][c] = fontHandle(f, c);
    gImages.livesIcon = 11;
    gImages.bombIcon = 12;
    gImages.item[7][0] = 17;
    gImages.item[8][0] = 18;
    // The tally, fade, roll and pause state live in these globals, so each test starts from
    // default-constructed values.
    gGame = GameState{};
    gRecords = Records{};
    gShip = PlayerShip{};
    gHud = HudState{};
  }
  void TearDown() override {
    gImages = *savedImages_;
    delete savedImages_;
    setPlatform(nullptr);
  }

  std::vector<Glyph> glyphs() const {
    std::vector<Glyph> out;
    // Only rotated draws with a font handle count as glyphs; fills and icons are skipped. Glyphs
    // keep the order they were drawn in.
    for (const DrawCall& d : kit.draws)
      if (d.kind == DrawCall::Rotated && d.image >= 1000)
        out.push_back(Glyph{d.image / 1000 - 1, d.image % 1000, d.x, d.y});
    return out;
  }
  int countImage(Handle h) const {
    int n = 0;
    // The comparison adds 1 for each draw of the handle and 0 otherwise.
    for (const DrawCall& d : kit.draws) n += d.image == h;
    return n;
  }
  int countFills() const {
    int n = 0;
    for (const DrawCall& d : kit.draws) n += d.kind == DrawCall::Fill;
    return n;
  }

  HeadlessPlatform kit;
  ImageTables* savedImages_ = nullptr;
};

// --- text ------------------------------------------------------------------------

TEST_F(HudTest, BigTextTurnsEachCharacterOntoTheCanvas) {
  // The text runs down the canvas: canvas x is 630 minus the second argument, and canvas y steps
  // 16 per character from the first argument, plus 8 to the cell centre. For example, 'U' (i = 2)
  // lands at x 380, y 64 + 32 + 8 = 104.
  drawText(64, 250, "BRUE", false);
  const std::vector<Glyph> g = glyphs();
  ASSERT_EQ(g.size(), 4u);
  const char* expect = "BRUE";
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(g[i].font, kFontBigNormal);
    EXPECT_EQ(g[i].cell, expect[i]);
    EXPECT_FLOAT_EQ(g[i].x, 630 - 250);
    EXPECT_FLOAT_EQ(g[i].y, 64 + 16 * i + 8);
  }
  kit.draws.clear();
  // The last argument picks the highlighted big font over the normal one.
  drawText(0, 0, "A", true);
  ASSERT_EQ(glyphs().size(), 1u);
  EXPECT_EQ(glyphs()[0].font, kFontBigHighlighted);
}

struct CharCase {
  const char* name;
  std::string text;
  // The test does not check the canvas x of these glyphs, only their cells and their places along
  // canvas y.
  std::vector<int> cells;   // cells drawn, in order
  std::vector<int> places;  // the place each takes
};

class CharRulesTest : public HudTest, public ::testing::WithParamInterface<CharCase> {};

TEST_P(CharRulesTest, CharactersMapToCellsAndPlaces) {
  const CharCase& c = GetParam();
  // Each place is 16 apart, so a glyph at place p has canvas y 10 + 16p + 8.
  drawText(10, 20, c.text.c_str(), false);
  const std::vector<Glyph> g = glyphs();
  ASSERT_EQ(g.size(), c.cells.size());
  for (size_t i = 0; i < g.size(); ++i) {
    EXPECT_EQ(g[i].cell, c.cells[i]) << i;
    EXPECT_FLOAT_EQ(g[i].y, 10 + 16 * c.places[i] + 8) << i;
  }
}

// Lower case maps to upper. Codes 91 to 96 all draw cell 91. Control codes (except 17) and codes
// above 96 draw nothing but still take a place, while bytes above 127 take no place at all. The
// literals are split, as in "\x10" "A", so that the hex escape does not swallow the letter after
// it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CharRulesTest,
    ::testing::Values(CharCase{"LowerCaseIsUpper", "initialization",
                               {'I', 'N', 'I', 'T', 'I', 'A', 'L', 'I', 'Z', 'A', 'T', 'I', 'O', 'N'},
                               {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}},
                      CharCase{"Codes91To96ShareCell91", "[\\]^_`", {91, 91, 91, 91, 91, 91}, {0, 1, 2, 3, 4, 5}},
                      CharCase{"LowControlCodesKeepTheirPlace", "\x10" "A\x01" "B", {'A', 'B'}, {1, 3}},
                      CharCase{"CodesAbove96KeepTheirPlace", "{A~", {'A'}, {1}},
                      CharCase{"Code17IsDrawn", "\x11", {17}, {0}},
                      CharCase{"BytesAbove127TakeNoPlace", "\xC8" "A\xFF" "B", {'A', 'B'}, {0, 1}},
                      CharCase{"SpaceIsACell", "A B", {'A', ' ', 'B'}, {0, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, SmallTextUsesItsOwnAdvance) {
  // The small font advances 11 per character, with 5 to the cell centre, and starts from 632
  // instead of 630: the second glyph's canvas y is 3 + 11 + 5 = 19.
  drawSmallText(3, 2, "HI");
  const std::vector<Glyph> g = glyphs();
  ASSERT_EQ(g.size(), 2u);
  EXPECT_EQ(g[0].font, kFontSmall);
  EXPECT_FLOAT_EQ(g[0].x, 632 - 2);
  EXPECT_FLOAT_EQ(g[0].y, 3 + 5);
  EXPECT_FLOAT_EQ(g[1].y, 3 + 11 + 5);
}

struct NumberCase {
  const char* name;
  int32_t value;
  int width;
  // The drawn digits are listed least significant first, because that is the order they are drawn
  // in.
  std::string digits;  // right to left as drawn
};

class NumberTest : public HudTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberTest, DigitsAreRightAlignedWithoutLeadingZeros) {
  const NumberCase& c = GetParam();
  // The last argument selects the highlighted big font, which the loop below expects for every
  // digit.
  drawNumber(100, 50, c.value, c.width, true);
  std::vector<Glyph> g = glyphs();
  ASSERT_EQ(g.size(), c.digits.size());
  for (size_t i = 0; i < g.size(); ++i) {
    EXPECT_EQ(g[i].font, kFontBigHighlighted);
    EXPECT_EQ(g[i].cell, c.digits[i]);
    // Digit i sits at place width - i, so the units digit takes the rightmost place. For 1205 with
    // width 10, '5' is at y 100 + 160 + 8 = 268 and '0' is at 252.
    EXPECT_FLOAT_EQ(g[i].y, 100 + 16 * (c.width - static_cast<int>(i)) + 8);
    EXPECT_FLOAT_EQ(g[i].x, 630 - 50);
  }

  kit.draws.clear();
  // The small variant places digits the same way with the 11 advance; its cells are not checked
  // here.
  drawSmallNumber(100, 50, c.value, c.width);
  g = glyphs();
  ASSERT_EQ(g.size(), c.digits.size());
  for (size_t i = 0; i < g.size(); ++i) {
    EXPECT_EQ(g[i].font, kFontSmall);
    EXPECT_FLOAT_EQ(g[i].y, 100 + 11 * (c.width - static_cast<int>(i)) + 5);
    EXPECT_FLOAT_EQ(g[i].x, 632 - 50);
  }
}

// No leading zeros are drawn, and a number is cut to at most width + 1 digits: 123456 with width 2
// shows "654" at places 2, 1 and 0. Width 0 still shows the units digit.
INSTANTIATE_TEST_SUITE_P(Cases, NumberTest,
                         ::testing::Values(NumberCase{"ZeroIsOneDigit", 0, 13, "0"},
                                           NumberCase{"Plain", 1205, 10, "5021"},
                                           NumberCase{"WidthPlusOneDigitsAtMost", 123456, 2, "654"},
                                           NumberCase{"WidthZeroShowsOneDigit", 98, 0, "8"},
                                           NumberCase{"ExactFit", 999, 2, "999"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- status line -----------------------------------------------------------------

struct IconCase {
  const char* name;
  int16_t lives, bombs;
  int lifeIcons, bombIcons;
};

class IconTest : public HudTest, public ::testing::WithParamInterface<IconCase> {};

// One life icon is drawn per life beyond the current one, and bombs show one icon each. Both are
// capped at 30: 45 lives give 30 icons, and 31 lives give 30 icons too.
TEST_P(IconTest, LivesAndBombIconsAreCountedAndCapped) {
  const IconCase& c = GetParam();
  gShip.displayedLives = c.lives;
  gShip.bombs = c.bombs;
  drawHud(0);
  EXPECT_EQ(countImage(gImages.livesIcon), c.lifeIcons);
  EXPECT_EQ(countImage(gImages.bombIcon), c.bombIcons);
  // Only icons drawn at canvas y 4 (lives) or y 20 (bombs) have their x checked.
  for (const DrawCall& d : kit.draws) {
    if (d.image == gImages.livesIcon && d.y == 4) {
      EXPECT_FLOAT_EQ(d.x, 596);
    }
    if (d.image == gImages.bombIcon && d.y == 20) {
      EXPECT_FLOAT_EQ(d.x, 4);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, IconTest,
                         ::testing::Values(IconCase{"OneLifeShowsNone", 1, 0, 0, 0},
                                           IconCase{"Start", 3, 3, 2, 3},
                                           IconCase{"ThirtyOneLives", 31, 30, 30, 30},
                                           IconCase{"ManyAreCapped", 45, 40, 30, 30},
                                           IconCase{"NoLivesLeft", 0, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudTest, StatusLineHidesDuringTheFlightHomeUntilTheEndSequence) {
  gShip.displayedLives = 3;
  // With sceneMode 1 and stageEndSeq 0 the status line is hidden; any nonzero stageEndSeq brings
  // it back.
  gGame.sceneMode = 1;
  drawHud(0);
  EXPECT_EQ(countImage(gImages.livesIcon), 0);
  gGame.stageEndSeq = 5;
  drawHud(0);
  EXPECT_EQ(countImage(gImages.livesIcon), 2);
}

// --- stage-clear tally -----------------------------------------------------------

class TallyTest : public HudTest {
 protected:
  void SetUp() override {
    // This state is the stage-clear tally: stage 1, a live ship, sceneMode 1 and a running end
    // sequence. Three small bonuses pay 15000 and two large ones pay 100000 in these tests, added
    // to a score of 100.
    HudTest::SetUp();
    gGame.stage = 1;
    gGame.sceneMode = 1;
    gGame.stageEndSeq = 1000;
    gShip.alive = 1;
    gShip.bonusSmallCount = 3;
    gShip.bonusLargeCount = 2;
    gGame.score = 100;
  }
  // Runs the tally from counter `from` through `to` as the main loop does.
  void runTally(int32_t from, int32_t to) {
    // Every counter value gets one drawHud call, so a payment tied to one exact counter is paid
    // exactly once.
    for (int32_t t = from; t <= to; ++t) {
      gGame.stageEndCounter = t;
      drawHud(0);
    }
  }
};

TEST_F(TallyTest, BonusesArePaidAtCounters120And200) {
  runTally(0, 119);
  EXPECT_EQ(gGame.score, 100);
  runTally(120, 120);
  // The payment happens only on the call made at counter 120; counters 121 to 199 add nothing
  // until the large bonus at 200.
  EXPECT_EQ(gGame.score, 100 + 15000);
  runTally(121, 199);
  EXPECT_EQ(gGame.score, 100 + 15000);
  runTally(200, 300);
  EXPECT_EQ(gGame.score, 100 + 15000 + 100000);
}

TEST_F(TallyTest, ValuesAreTakenOnceOnTheFirstTallyFrame) {
  runTally(0, 10);
  gShip.bonusSmallCount = 50;  // taken after the tally began: not paid
  runTally(11, 130);
  EXPECT_EQ(gGame.score, 100 + 15000);
  // The small bonus was fixed at 15000 on counter 0, so the later count of 50 changes neither the
  // payment nor the stored value.
  EXPECT_EQ(gHud.smallBonusValue, 15000);

  // The next stage's tally computes afresh.
  gGame.stageEndSeq = 0;
  gGame.sceneMode = 0;
  drawHud(0);
  // Leaving the tally state resets the stored value to -1, so the next tally recomputes it.
  EXPECT_EQ(gHud.smallBonusValue, -1);
}

TEST_F(TallyTest, PausedRedrawDoesNotPayAgain) {
  runTally(0, 120);
  gGame.paused = 1;
  // While paused, the counter stays at 120 across the five calls, yet nothing more is paid.
  for (int i = 0; i < 5; ++i) drawHud(0);
  gGame.paused = 0;
  EXPECT_EQ(gGame.score, 100 + 15000);
}

TEST_F(TallyTest, PaymentCountsTowardAnExtraLife) {
  // Paying 15000 takes the extend counter from 990000 to 1005000. That crosses the extend
  // threshold, grants one life and carries 5000 over.
  gGame.extendCounter = 990000;
  gShip.lives = 2;
  runTally(0, 120);
  EXPECT_EQ(gShip.lives, 3);
  EXPECT_EQ(gShip.displayedLives, 3);
  EXPECT_EQ(gGame.extendCounter, 5000);
}

TEST_F(TallyTest, ScoreIsCapped) {
  // Adding 115000 to 99999000 would exceed eight digits, so the score stops at 99999999.
  gGame.score = 99999000;
  runTally(0, 200);
  EXPECT_EQ(gGame.score, 99999999);
}

// The run that goes all the way pays on every stage before its ending.
TEST_F(TallyTest, TheLongRunPaysOnEveryStageBeforeTheEnding) {
  gGame.longRun = 1;
  for (int16_t stage : {int16_t{3}, int16_t{7}, int16_t{10}}) {
    gGame.stage = stage;
    gGame.score = 100;
    // resetStageTally() clears the values fixed on the previous stage, so each stage's tally
    // recomputes from the current counts.
    resetStageTally();
    runTally(0, 250);
    EXPECT_EQ(gGame.score, 100 + 15000 + 100000) << "stage " << stage;
  }
}

struct NoTallyCase {
  const char* name;
  int16_t stage;
  uint8_t alive;
  int16_t sceneMode;
  uint8_t longRun;
};

class NoTallyTest : public TallyTest, public ::testing::WithParamInterface<NoTallyCase> {};

TEST_P(NoTallyTest, NothingIsDrawnOrPaid) {
  const NoTallyCase& c = GetParam();
  gGame.stage = c.stage;
  gShip.alive = c.alive;
  gGame.sceneMode = c.sceneMode;
  gGame.longRun = c.longRun;
  // In each case the full 0 to 250 tally is run, and none of the bonus payments or pictures may
  // appear.
  runTally(0, 250);
  EXPECT_EQ(gGame.score, 100);
  EXPECT_EQ(countImage(17), 0);
}

// A stage other than 1 pays only in the long run, a dead or still-steered ship never pays, and
// stage 11 of the long run is its ending, which pays nothing.
INSTANTIATE_TEST_SUITE_P(Cases, NoTallyTest,
                         ::testing::Values(NoTallyCase{"StageThreeInPractice", 3, 1, 1, 0},
                                           NoTallyCase{"ShipDead", 1, 0, 1, 0},
                                           NoTallyCase{"StillSteered", 1, 1, 0, 0},
                                           NoTallyCase{"TheEndingOfTheLongRun", 11, 1, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TallyTest, BonusPicturesAppearAfterTheirCounters) {
  // The first bonus picture (handle 17) appears from counter 80 and the second (handle 18) from
  // counter 160.
  runTally(0, 79);
  EXPECT_EQ(countImage(17), 0);
  kit.draws.clear();
  runTally(80, 80);
  EXPECT_EQ(countImage(17), 1);
  EXPECT_EQ(countImage(18), 0);
  kit.draws.clear();
  runTally(160, 160);
  EXPECT_EQ(countImage(18), 1);
}

// The stage-clear picture is drawn with its corner at canvas (240, 120) and
// shows its panel over upright x 120..360 and y 40..360, centred on the
// upright view: every glyph of the tally, at its widest, lies inside it.
TEST_F(TallyTest, EveryLineLiesInsideTheCentredPanel) {
  // The largest counts and score make the widest lines, which are the ones most likely to spill
  // out of the panel.
  gGame.resultImageLoaded = 1;
  gShip.bonusSmallCount = 99;
  gShip.bonusLargeCount = 99;
  gGame.score = 1999999999;
  runTally(0, 299);
  kit.draws.clear();
  runTally(300, 300);
  std::vector<Glyph> drawn;
  // The status line keeps its own place above the panel, in the small font.
  for (const Glyph& g : glyphs())
    if (g.font != kFontSmall) drawn.push_back(g);
  // More than 40 glyphs confirms that the tally lines were actually drawn, so an empty frame
  // cannot pass the bounds checks.
  ASSERT_GT(drawn.size(), 40u);
  for (const Glyph& g : drawn) {
    // This rotates a canvas centre back to upright coordinates. A glyph at canvas (380, 200) is
    // upright (200, 260); each glyph is taken as 16 wide and 20 tall around its centre.
    const float ux = g.y, uy = 640 - g.x;  // canvas (640 - uy, ux)
    EXPECT_GE(ux - 8, 120) << "cell " << g.cell;
    EXPECT_LE(ux + 8, 360) << "cell " << g.cell;
    EXPECT_GE(uy - 10, 40) << "cell " << g.cell;
    EXPECT_LE(uy + 10, 360) << "cell " << g.cell;
  }
}

// --- fade ------------------------------------------------------------------------

struct FadeCase {
  const char* name;
  int16_t fadeBefore;
  int32_t stageEndCounter;
  int32_t deathTimer;
  int32_t stageFrame;
  bool tally;
  int16_t fadeAfter;
  int fills;
};

class FadeTest : public HudTest, public ::testing::WithParamInterface<FadeCase> {};

// Each drawHud call moves fadeLevel by 4, clamped to 0 and 255, and draws one fill whenever the
// new level is above zero. The level fades in from stage frame 9. It fades out once the death
// timer reaches 96, and also at stage-end counter 400.
TEST_P(FadeTest, FadeMovesByFourAndFillsWhileAboveZero) {
  const FadeCase& c = GetParam();
  gGame.fadeLevel = c.fadeBefore;
  gGame.stageEndCounter = c.stageEndCounter;
  gShip.deathTimer = c.deathTimer;
  gGame.stageFrame = c.stageFrame;
  // This is the same tally state that TallyTest sets up.
  if (c.tally) {
    gGame.stage = 1;
    gGame.sceneMode = 1;
    gGame.stageEndSeq = 1000;
    gShip.alive = 1;
  }
  drawHud(0);
  EXPECT_EQ(gGame.fadeLevel, c.fadeAfter);
  EXPECT_EQ(countFills(), c.fills);
}

// During the tally the death timer is ignored, so counter 300 with timer 120 still fades in (100
// to 96), while counter 400 fades out from 0 to 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, FadeTest,
    ::testing::Values(FadeCase{"FadesInFromFrame9", 255, 0, 0, 9, false, 251, 1},
                      FadeCase{"HoldsBeforeFrame9", 255, 0, 0, 8, false, 255, 1},
                      FadeCase{"StopsAtZero", 2, 0, 0, 50, false, 0, 0},
                      FadeCase{"DeathFadesOut", 100, 0, 96, 50, false, 104, 1},
                      FadeCase{"JustBeforeDeathFade", 100, 0, 95, 50, false, 96, 1},
                      FadeCase{"CappedAt255", 253, 400, 0, 50, false, 255, 1},
                      FadeCase{"TallyEndFadesOut", 0, 400, 0, 50, true, 4, 1},
                      FadeCase{"DeathTimerIgnoredDuringTally", 100, 300, 120, 50, true, 96, 1}),
    [](const auto& info) { return std::string(info.param.name); });

// --- staff roll --------------------------------------------------------------------

TEST_F(HudTest, StaffRollRisesFromTheBottomAndEndsTenAboveTheTop) {
  std::snprintf(gHud.rollLines[0], sizeof gHud.rollLines[0], "A");
  std::snprintf(gHud.rollLines[1], sizeof gHud.rollLines[1], "B");
  gHud.rollLineCount = 2;
  gHud.rollPosition = 0;
  drawHud(0);
  // Line 0 at upright y 640, line 1 below the picture.
  std::vector<Glyph> g = glyphs();
  int rollGlyphs = 0;
  for (const Glyph& x : g)
    if (x.cell == 'A') {
      ++rollGlyphs;
      EXPECT_FLOAT_EQ(x.x, 630 - 640);
      EXPECT_FLOAT_EQ(x.y, 32 + 8);
    }
  EXPECT_EQ(rollGlyphs, 1);
  EXPECT_EQ(gHud.rollPosition, 1);

  // The count includes the first call. The 2000 cap turns a roll that never ends into a failure
  // instead of a hang.
  int calls = 1;
  while (gHud.rollLineCount > 0 && calls < 2000) {
    drawHud(0);
    ++calls;
  }
  // The last line (y = 30 - position + 640) reaches -10 at position 680.
  EXPECT_EQ(gHud.rollPosition, 680);
  EXPECT_EQ(calls, 681);
}

// --- pause menu --------------------------------------------------------------------

TEST_F(HudTest, PauseMenuBlinksTheChosenItem) {
  // Cursor 2 lights the item whose 'S' sits at canvas (318, 168).
  gGame.paused = 1;
  gGame.pauseCursor = 2;
  // The lambda reports whether that 'S' uses the highlighted font; it gives false if the glyph was
  // not drawn at all.
  auto saveLit = [&]() {
    for (const Glyph& x : glyphs())
      if (x.cell == 'S' && x.x == 630 - 312 && x.y == 160 + 8) return x.font == kFontBigHighlighted;
    return false;
  };
  drawHud(0);
  EXPECT_TRUE(saveLit());
  kit.draws.clear();
  // The argument drives the blink: 0 and 4 show the item lit, and 2 shows it unlit.
  drawHud(2);
  EXPECT_FALSE(saveLit());
  kit.draws.clear();
  drawHud(4);
  EXPECT_TRUE(saveLit());
}

}  // namespace
}  // namespace qx::testing
