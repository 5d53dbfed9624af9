// Save slots: the line, which copy each slot takes, the directory texts,
// damaged files and the two menus.
#include <cstring>

#include "persist/save_slots.hpp"
#include "shell/stage_access.hpp"

#include "persist_fixture.hpp"
#include "media/asset_tables.hpp"
#include "shell/text.hpp"

namespace qx::testing {
namespace {

// Live run and ship values and the stage-start snapshot are all set to different numbers, so each
// field of a written slot shows which source it came from.
class SaveSlotsTest : public PersistFixture {
 protected:
  void SetUp() override {
    PersistFixture::SetUp();
    gGame.difficulty = kHard;
    gGame.stage = 2;
    gGame.score = 555;
    gGame.extendCounter = 2;
    gGame.rank = 300;
    gShip.lives = 4;
    gShip.bombs = 1;
    gShip.itemCycle = 6;
    gShip.recoverCredits = 2;
    gShip.recoverOwed = 1;
    gShip.savedWeaponKind[0] = 1;
    gShip.savedWeaponKind[1] = 2;
    gShip.savedWeaponLevel[0] = 3;
    gShip.savedWeaponLevel[1] = 4;
    gShip.weaponKind[0] = 2;
    gShip.weaponKind[1] = 0;
    gShip.weaponLevel[0] = 5;
    gShip.weaponLevel[1] = 1;
    StageStartSnapshot& s = gStageSnapshot;
    s.score = 111;
    s.extendCounter = 1;
    s.rank = 100;
    s.lives = 3;
    s.bombs = 2;
    s.itemCycle = 1;
    s.recoverCredits = 1;
    s.recoverOwed = 0;
    s.savedWeaponKind[0] = 0;
    s.savedWeaponKind[1] = 1;
    s.savedWeaponLevel[0] = 1;
    s.savedWeaponLevel[1] = 2;
    s.weaponKind[0] = 1;
    s.weaponKind[1] = 2;
    s.weaponLevel[0] = 2;
    s.weaponLevel[1] = 3;
  }
};

// A line is 23 numbers: five the directory shows as the save time, then difficulty, stage, score,
// extendCounter, rank, lives, bombs, itemCycle, recoverCredits, recoverOwed, both savedWeaponKind,
// both savedWeaponLevel, both weaponKind and both weaponLevel. Slot 0 takes score 555 from the
// live run, while slots 1 and 60 take 111 from the snapshot. Difficulty and stage come from gGame
// in both cases.
TEST_F(SaveSlotsTest, AutoSlotTakesTheLiveValuesAndManualSlotsTheStageStart) {
  writeSaveSlot(0);
  writeSaveSlot(1);
  writeSaveSlot(60);
  EXPECT_EQ(get("Option/sav/save00.dat"), "2026 1 1 0 0 2 2 555 2 300 4 1 6 2 1 1 2 3 4 2 0 5 1\n");
  EXPECT_EQ(get("Option/sav/save01.dat"), "2026 1 1 0 0 2 2 111 1 100 3 2 1 1 0 0 1 1 2 1 2 2 3\n");
  EXPECT_EQ(get("Option/sav/save60.dat"), get("Option/sav/save01.dat"));
}

// Only slots 0 to 60 exist. Outside them the writer, the header reader and the loader all do
// nothing and report failure.
TEST_F(SaveSlotsTest, SlotNumbersOutsideTheSixtyOneWriteNothing) {
  writeSaveSlot(-1);
  writeSaveSlot(61);
  EXPECT_TRUE(std::filesystem::is_empty(user_ / "Option/sav"));
  SlotHeader h;
  EXPECT_FALSE(readSlotHeader(61, &h));
  EXPECT_FALSE(loadSlot(-3));
}

// Traced: difficulty 3 is kInsane, stage 2, score 1234500 and so on through the 23 fields. Loading
// fills the live run and the snapshot with the same values.
TEST_F(SaveSlotsTest, LoadingFillsTheRunAndTheSnapshot) {
  put("Option/sav/save07.dat", "2014 3 7 9 5 3 2 1234500 4 900 5 6 7 8 1 2 1 5 4 0 2 3 0\n");
  gGame = GameState{};
  gShip = PlayerShip{};
  gStageSnapshot = StageStartSnapshot{};
  ASSERT_TRUE(loadSlot(7));
  EXPECT_EQ(gGame.difficulty, kInsane);
  EXPECT_EQ(gGame.stage, 2);
  EXPECT_EQ(gGame.score, 1234500);
  EXPECT_EQ(gGame.extendCounter, 4);
  EXPECT_EQ(gGame.rank, 900);
  EXPECT_EQ(gShip.lives, 5);
  EXPECT_EQ(gShip.bombs, 6);
  EXPECT_EQ(gShip.itemCycle, 7);
  EXPECT_EQ(gShip.recoverCredits, 8);
  EXPECT_EQ(gShip.recoverOwed, 1);
  EXPECT_EQ(gShip.savedWeaponKind[0], 2);
  EXPECT_EQ(gShip.savedWeaponKind[1], 1);
  EXPECT_EQ(gShip.savedWeaponLevel[0], 5);
  EXPECT_EQ(gShip.savedWeaponLevel[1], 4);
  EXPECT_EQ(gShip.weaponKind[0], 0);
  EXPECT_EQ(gShip.weaponKind[1], 2);
  EXPECT_EQ(gShip.weaponLevel[0], 3);
  EXPECT_EQ(gShip.weaponLevel[1], 0);
  const StageStartSnapshot& s = gStageSnapshot;
  EXPECT_EQ(s.score, 1234500);
  EXPECT_EQ(s.extendCounter, 4);
  EXPECT_EQ(s.rank, 900);
  EXPECT_EQ(s.lives, 5);
  EXPECT_EQ(s.bombs, 6);
  EXPECT_EQ(s.itemCycle, 7);
  EXPECT_EQ(s.recoverCredits, 8);
  EXPECT_EQ(s.recoverOwed, 1);
  EXPECT_EQ(s.savedWeaponLevel[0], 5);
  EXPECT_EQ(s.weaponKind[1], 2);
  EXPECT_EQ(s.weaponLevel[0], 3);
}

// captureSaveRecord(0) reads live values, so wiping the ship and score and then loading slot 0
// must restore them exactly. Comparing the formatted lines compares every field at once.
TEST_F(SaveSlotsTest, WrittenSlotReadsBackUnchanged) {
  writeSaveSlot(0);
  const SaveRecord before = captureSaveRecord(0);
  gShip = PlayerShip{};
  gGame.score = 0;
  ASSERT_TRUE(loadSlot(0));
  const SaveRecord after = captureSaveRecord(0);
  char a[400], b[400];
  formatSaveLine(before, a, sizeof a);
  formatSaveLine(after, b, sizeof b);
  EXPECT_STREQ(a, b);
}

// In the load list, row n is slot n. The difficulty word is right-aligned to 6 columns, so HARD
// becomes "  HARD". The date text pads month, day, hour and minute to 2 digits. A missing slot
// shows score -1 and empty text.
TEST_F(SaveSlotsTest, DirectoryTextsOfALoadList) {
  put("Option/sav/save01.dat", "2014 3 7 9 5 2 1 1234500 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n");
  put("Option/sav/save00.dat", "2020 12 31 23 59 1 2 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n");
  scanSlots(false);
  EXPECT_STREQ(gSlotDirectory[1].dateText, "2014/03/07 09:05");
  EXPECT_STREQ(gSlotDirectory[1].infoText, "  HARD stage 1");
  EXPECT_EQ(gSlotDirectory[1].score, 1234500);
  EXPECT_EQ(gSlotDirectory[1].exists, 1);
  EXPECT_STREQ(gSlotDirectory[0].infoText, "NORMAL stage 2");
  EXPECT_EQ(gSlotDirectory[0].score, 0);
  EXPECT_EQ(gSlotDirectory[2].exists, 0);
  EXPECT_EQ(gSlotDirectory[2].score, -1);
  EXPECT_STREQ(gSlotDirectory[2].dateText, "");

  // The saving list starts at slot 1, so row 0 shows slot 1. Row 60 would be slot 61, which does
  // not exist.
  scanSlots(true);
  EXPECT_STREQ(gSlotDirectory[0].dateText, "2014/03/07 09:05") << "saving rows start at slot 1";
  EXPECT_EQ(gSlotDirectory[60].exists, 0);
}

// A damaged slot is shown as damaged and cannot be loaded; nothing of it
// reaches the run.
struct DamagedSlot {
  const char* name;
  const char* line;
};

class DamagedSlotTest : public SaveSlotsTest, public ::testing::WithParamInterface<DamagedSlot> {};

// A damaged slot is marked damaged rather than missing and shows the DAMAGED text. Its header and
// load both fail, and the run and the ship's lives keep their values.
TEST_P(DamagedSlotTest, IsUnreadable) {
  put("Option/sav/save05.dat", GetParam().line);
  const GameState game = gGame;
  const int16_t lives = gShip.lives;
  scanSlots(false);
  EXPECT_EQ(gSlotDirectory[5].exists, 0);
  EXPECT_EQ(gSlotDirectory[5].damaged, 1);
  EXPECT_STREQ(gSlotDirectory[5].dateText, "DAMAGED");
  EXPECT_EQ(gSlotDirectory[5].score, -1);
  SlotHeader h;
  EXPECT_FALSE(readSlotHeader(5, &h));
  EXPECT_FALSE(loadSlot(5));
  EXPECT_EQ(gGame.difficulty, game.difficulty);
  EXPECT_EQ(gGame.stage, game.stage);
  EXPECT_EQ(gGame.score, game.score);
  EXPECT_EQ(gShip.lives, lives);
}

// A save line repeated far past the size of a save: its first 23 numbers
// would make a valid save.
const std::string kOverlongSave = [] {
  std::string s;
  while (s.size() < 200000) s += "1 ";
  return s;
}();

// Cases: too few numbers, a word, difficulty 4 and -1, stages 0, 12, 3 and 11, and extend counters
// 2147483647 and 1000000. Also: score 100000000, stage 65537, which would wrap to 1 in 16 bits, a
// saved kind of 3, levels of 6, a negative kind, and rank 1001. Then negative lives, bombs 40000,
// which is past 16 bits, a negative score, score 2^32, month 13, an 11-digit year, raw bytes and
// an overlong line.
const DamagedSlot kDamagedSlots[] = {
    {"empty", ""},
    {"short", "2014 3 7 9 5 2 4 1234500 0 0 3 3\n"},
    {"text", "2014 3 7 9 5 HARD 4 1234500 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"difficulty4", "2014 3 7 9 5 4 1 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"difficultyNegative", "2014 3 7 9 5 -1 1 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"stage0", "2014 3 7 9 5 1 0 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"stage12", "2014 3 7 9 5 1 12 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    // Stages past the run's two that do not exist here (no map in this
    // content pack, or no cast yet); loading one would end the program.
    {"stage3NoMap", "2014 3 7 9 5 1 3 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"stage11", "2014 3 7 9 5 1 11 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"extendAtTop", "2014 3 7 9 5 1 1 0 2147483647 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"extendMillion", "2014 3 7 9 5 1 1 0 1000000 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"scoreAboveCap", "2014 3 7 9 5 1 1 100000000 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"stageWraps16", "2014 3 7 9 5 1 65537 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"savedKind3", "2014 3 7 9 5 1 1 0 0 0 3 3 0 0 0 3 0 0 0 0 0 0 0\n"},
    {"savedLevel6", "2014 3 7 9 5 1 1 0 0 0 3 3 0 0 0 0 0 0 6 0 0 0 0\n"},
    {"kindNegative", "2014 3 7 9 5 1 1 0 0 0 3 3 0 0 0 0 0 0 0 0 -1 0 0\n"},
    {"level6", "2014 3 7 9 5 1 1 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 6\n"},
    {"rank1001", "2014 3 7 9 5 1 1 0 0 1001 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"livesNegative", "2014 3 7 9 5 1 1 0 0 0 -2 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"bombs16bit", "2014 3 7 9 5 1 1 0 0 0 3 40000 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"scoreNegative", "2014 3 7 9 5 1 1 -5 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"score33bit", "2014 3 7 9 5 1 1 4294967296 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"month13", "2014 13 7 9 5 1 1 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"hugeYear", "99999999999 3 7 9 5 1 1 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n"},
    {"binary", "\x01\x02\xff\xfe"},
    {"longerThanASave", kOverlongSave.c_str()},
};

INSTANTIATE_TEST_SUITE_P(Lines, DamagedSlotTest, ::testing::ValuesIn(kDamagedSlots),
                         [](const auto& info) { return std::string(info.param.name); });

// A row's score ends at the list's right edge (upright x 476) and never
// reaches back over the info text (which ends at 314): its padding and then
// its unit give way first.
struct ScoreTextCase {
  int32_t score;
  const char* text;
};

// Pure formatting, so the test needs no player folder or fixture.
class ScoreTextTest : public ::testing::TestWithParam<ScoreTextCase> {};

TEST_P(ScoreTextTest, FitsBetweenTheInfoAndTheEdge) {
  char out[24];
  scoreText(GetParam().score, out, sizeof out);
  EXPECT_STREQ(out, GetParam().text);
  // Each character takes 16 units leftward from 476. Ten characters reach 316, which clears 314,
  // but eleven would reach 300 and cover the info text.
  EXPECT_GE(476 - 16 * static_cast<int>(std::strlen(out)), 314);
}

// Seven digits are padded and followed by "pts". Eight digits drop the padding and the unit. Nine
// digits still fit at 9 characters.
INSTANTIATE_TEST_SUITE_P(Cases, ScoreTextTest,
                         ::testing::Values(ScoreTextCase{0, "      0pts"}, ScoreTextCase{1234500, "1234500pts"},
                                           ScoreTextCase{12345678, "12345678"},
                                           ScoreTextCase{999999999, "999999999"}));

// A slot naming a stage beyond the run loads once that stage exists (its
// cast built, its map in the content pack); a stage whose map is there but
// whose cast is not stays damaged.
TEST_F(SaveSlotsTest, AStageBeyondTheRunLoadsOnlyWhereItExists) {
  // Each case gives a stage and whether its map file is written. The map written for stage 3 stays
  // in place for the later cases.
  struct Case {
    int stage;
    bool withMap;
  };
  // Stage 3 without a map never loads. With a map, a stage loads only if stageRow reports its cast
  // built, and the slot then stops being damaged.
  for (const Case c : {Case{3, false}, Case{3, true}, Case{10, true}}) {
    if (c.withMap) {
      char rel[48];
      std::snprintf(rel, sizeof rel, "data_noenc/map/stage%02d/map.fmf", c.stage);
      writeFile(content_ / rel, emptyStageMap());
    }
    put("Option/sav/save07.dat", "2014 3 7 9 5 1 " + std::to_string(c.stage) + " 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n");
    // Resetting the stage to 1 lets a refused load be seen leaving it unchanged.
    gGame.stage = 1;
    const bool exists = stageExists(c.stage);
    EXPECT_EQ(exists, c.withMap && stageRow(c.stage).castBuilt) << c.stage;
    EXPECT_EQ(loadSlot(7), exists) << c.stage;
    EXPECT_EQ(gGame.stage, exists ? c.stage : 1);
    scanSlots(false);
    EXPECT_EQ(gSlotDirectory[7].damaged, exists ? 0 : 1) << c.stage;
  }
}

// Doubled blanks, a tab, a carriage return and trailing words after the 23 numbers still load.
TEST_F(SaveSlotsTest, ExtraBlanksAndTrailingTextAreTolerated) {
  put("Option/sav/save02.dat", "2014  3 7\t9 5 1 1 0 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0 and more\r\n");
  EXPECT_TRUE(loadSlot(2));
}

// writeSaveSlot does not recreate a missing sav folder.
TEST_F(SaveSlotsTest, MissingSaveFolderFailsSilently) {
  std::filesystem::remove_all(user_ / "Option/sav");
  writeSaveSlot(3);
  EXPECT_FALSE(fileExists(user_ / "Option/sav"));
}

// The menus, driven through the headless backend.
class SlotMenuTest : public SaveSlotsTest {
 protected:
  // As in the replay menu tests, handle 9001 marks the cursor so its draws can be found in the
  // recorded frame.
  void SetUp() override {
    SaveSlotsTest::SetUp();
    gImages.cursor = 9001;
    kit.recordDraws = true;
  }
  void TearDown() override {
    gImages.cursor = 0;
    SaveSlotsTest::TearDown();
  }
  std::vector<std::pair<float, float>> cursorDraws() const {
    std::vector<std::pair<float, float>> at;
    for (const DrawCall& d : kit.lastFrameDraws)
      if (d.kind == DrawCall::Image && d.image == gImages.cursor) at.emplace_back(d.x, d.y);
    return at;
  }
};

// Up from row 0, the auto slot, wraps to row 60 and then loads slot 60's values. Rows are 38
// apart, and row 60 is 13 steps below the top visible row at 542.
TEST_F(SlotMenuTest, LoadListUpFromAutoWrapsToRow60AndLoadsIt) {
  put("Option/sav/save60.dat", "2014 3 7 9 5 0 2 700 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n");
  int step = 0;
  std::vector<std::pair<float, float>> seen;
  everyPresent([&](int64_t n) {
    if (n == 4 && step == 0) {
      tapKey(kKeyArrowUp);
      step = 1;
    } else if (n == 6 && step == 1) {
      seen = cursorDraws();
      tapKey(kKeyReturn);
      step = 2;
    }
    ASSERT_LT(n, 100);
  });
  bool cancelled = true;
  ASSERT_TRUE(loadSlotMenu(&cancelled));
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(gGame.difficulty, kEasy);
  EXPECT_EQ(gGame.stage, 2);
  EXPECT_EQ(gGame.score, 700);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].first, 542 - 38 * 13) << "row 60 is the last of 14 visible rows";
}

// Up wraps to row 60 and Down wraps back to row 0, so the load takes slot 0's score of 42.
TEST_F(SlotMenuTest, LoadListDownFromRow60WrapsToAuto) {
  put("Option/sav/save00.dat", "2014 3 7 9 5 3 1 42 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n");
  int ups = 0;
  everyPresent([&](int64_t n) {
    if (n >= 4 && n % 2 == 0 && ups == 0) {
      tapKey(kKeyArrowUp);
      ups = 1;
    } else if (ups == 1 && n % 2 == 0) {
      tapKey(kKeyArrowDown);
      ups = 2;
    } else if (ups == 2 && n % 2 == 0) {
      tapKey(kKeyReturn);
      ups = 3;
    }
    ASSERT_LT(n, 100);
  });
  bool cancelled = true;
  ASSERT_TRUE(loadSlotMenu(&cancelled));
  EXPECT_FALSE(cancelled);
  EXPECT_EQ(gGame.score, 42);
}

// Slot 0 has difficulty 9, so it is damaged. Return at frame 4 is ignored, and Escape at frame 8
// cancels without touching the score.
TEST_F(SlotMenuTest, EmptyOrDamagedRowsCannotBeLoadedAndEscapeCancels) {
  put("Option/sav/save00.dat", "2014 3 7 9 5 9 1 42 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n");
  everyPresent([&](int64_t n) {
    if (n == 4) tapKey(kKeyReturn);
    if (n == 8) tapKey(kKeyEscape);
    ASSERT_LT(n, 100);
  });
  bool cancelled = false;
  const int32_t score = gGame.score;
  ASSERT_TRUE(loadSlotMenu(&cancelled));
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(gGame.score, score);
  EXPECT_GE(kit.swaps, 8) << "confirm on a damaged row stays in the list";
}

// Return at frame 4 picks row 0, the empty slot 1, which is written from the snapshot without a
// question. The list then stays up, without a cursor, until at least frame 64 and before frame 80.
TEST_F(SlotMenuTest, SaveIntoEmptySlotOneThenShowSavedUntilFrame64) {
  everyPresent([&](int64_t n) {
    if (n == 4) tapKey(kKeyReturn);
    ASSERT_LT(n, 200);
  });
  ASSERT_TRUE(saveSlotMenu());
  EXPECT_EQ(get("Option/sav/save01.dat"), "2026 1 1 0 0 2 2 111 1 100 3 2 1 1 0 0 1 1 2 1 2 2 3\n");
  EXPECT_GE(kit.swaps, 64);
  EXPECT_LT(kit.swaps, 80);
  EXPECT_TRUE(cursorDraws().empty()) << "the saved list has no cursor";
}

// Down selects slot 2, and Return asks the question because it already exists. Down then selects
// NO and Return goes back to the list. Escape at frame 16 leaves with the old file untouched.
TEST_F(SlotMenuTest, OverwriteAskedAndNoKeepsTheOldSave) {
  put("Option/sav/save02.dat", "2014 3 7 9 5 0 1 9 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n");
  int phase = 0;
  everyPresent([&](int64_t n) {
    if (n == 4) tapKey(kKeyArrowDown);
    if (n == 6) tapKey(kKeyReturn);       // slot 2 exists: the question
    if (n == 10) tapKey(kKeyArrowDown);   // NO
    if (n == 12) tapKey(kKeyReturn);      // back to the list
    if (n == 16) {
      phase = 1;
      tapKey(kKeyEscape);
    }
    ASSERT_LT(n, 200);
  });
  ASSERT_TRUE(saveSlotMenu());
  EXPECT_EQ(phase, 1);
  EXPECT_EQ(get("Option/sav/save02.dat"), "2014 3 7 9 5 0 1 9 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n");
}

// The cursor starts on YES, so two Returns overwrite the existing slot 1.
TEST_F(SlotMenuTest, OverwriteYesReplacesTheSave) {
  put("Option/sav/save01.dat", "2014 3 7 9 5 0 1 9 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n");
  everyPresent([&](int64_t n) {
    if (n == 4) tapKey(kKeyReturn);
    if (n == 10) tapKey(kKeyReturn);  // YES is first
    ASSERT_LT(n, 200);
  });
  ASSERT_TRUE(saveSlotMenu());
  EXPECT_EQ(get("Option/sav/save01.dat"), "2026 1 1 0 0 2 2 111 1 100 3 2 1 1 0 0 1 1 2 1 2 2 3\n");
}

// An unreadable slot also triggers the overwrite question, and NO keeps its bytes.
TEST_F(SlotMenuTest, DamagedSlotAsksBeforeItIsReplaced) {
  put("Option/sav/save01.dat", "not a save\n");
  everyPresent([&](int64_t n) {
    if (n == 4) tapKey(kKeyReturn);       // the damaged slot: the question
    if (n == 8) tapKey(kKeyArrowDown);    // NO
    if (n == 10) tapKey(kKeyReturn);
    if (n == 14) tapKey(kKeyEscape);
    ASSERT_LT(n, 200);
  });
  ASSERT_TRUE(saveSlotMenu());
  EXPECT_EQ(get("Option/sav/save01.dat"), "not a save\n");
}

// One write failure with ENOSPC is injected just before YES. The old save must survive, stderr
// must name the file and the error, and the message must be drawn.
TEST_F(SlotMenuTest, FullDiskKeepsTheOldSaveAndSaysSo) {
  put("Option/sav/save01.dat", "2014 3 7 9 5 0 1 9 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n");
  // The message is the only lit text once the question has gone.
  constexpr Handle kLitC = 7777;
  // The highlighted 'C' glyph is swapped for handle 7777 so rotated draws of it after frame 14
  // show the failure message. The original handle is restored at the end.
  const Handle kept = gImages.font[kFontBigHighlighted]['C'];
  gImages.font[kFontBigHighlighted]['C'] = kLitC;
  bool toldThePlayer = false;
  everyPresent([&](int64_t n) {
    if (n == 4) tapKey(kKeyReturn);
    if (n == 9) injectWriteFailures(1, ENOSPC);
    if (n == 10) tapKey(kKeyReturn);  // YES
    for (const DrawCall& d : kit.lastFrameDraws)
      if (d.kind == DrawCall::Rotated && d.image == kLitC && n > 14) toldThePlayer = true;
    ASSERT_LT(n, 200);
  });
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(saveSlotMenu());
  const std::string said = ::testing::internal::GetCapturedStderr();
  injectWriteFailures(0, 0);
  EXPECT_EQ(get("Option/sav/save01.dat"), "2014 3 7 9 5 0 1 9 0 0 3 3 0 0 0 0 0 0 0 0 0 0 0\n");
  EXPECT_NE(said.find("save01.dat"), std::string::npos) << said;
  EXPECT_NE(said.find("No space left"), std::string::npos) << said;
  gImages.font[kFontBigHighlighted]['C'] = kept;
  EXPECT_TRUE(toldThePlayer) << "the list shows that the save failed";
  // Only save01.dat may remain in the folder after the failed write.
  for (const auto& entry : std::filesystem::directory_iterator(user_ / "Option/sav"))
    EXPECT_EQ(entry.path().filename(), "save01.dat") << "no temporary file is left";
}

// A closed window makes both menus return false, sets stage 0 and leaveStage 1, and the load menu
// also sets cancelled.
TEST_F(SlotMenuTest, ClosedWindowLeavesTheStage) {
  everyPresent([&](int64_t n) {
    if (n > 3) kit.windowClosed = true;
    ASSERT_LT(n, 100);
  });
  EXPECT_FALSE(saveSlotMenu());
  EXPECT_EQ(gGame.stage, 0);
  EXPECT_EQ(gGame.leaveStage, 1);
  gGame.stage = 2;
  gGame.leaveStage = 0;
  bool cancelled = false;
  EXPECT_FALSE(loadSlotMenu(&cancelled));
  EXPECT_TRUE(cancelled);
  EXPECT_EQ(gGame.stage, 0);
  EXPECT_EQ(gGame.leaveStage, 1);
}

}  // namespace
}  // namespace qx::testing
