// Enemies placed by name, the warnings of a stage that compiles but cannot
// play as meant, the stage-1 opening rules, and the preview of a compiled
// stage against what its source places.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "maps/kind_names.hpp"
#include "maps/map_decode.hpp"
#include "maps/preview.hpp"
#include "maps/preview_marks.hpp"
#include "maps/stage_compiler.hpp"
#include "stage_decode.hpp"
#include "world/fmf_map.hpp"

namespace forge {
namespace {

namespace fs = std::filesystem;

// A stage-1 source needs loop 0 and restart point 1 behind it.
constexpr const char* kStageOneOpening = "loop 0 5 30\nspeed 30 1\nrestart 1 30\n";

// Each test gets its own temporary root. It is cleared before the test runs and removed
// afterwards.
class StageChecksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process id and test name keep parallel runs and separate tests out of each other's
    // folders.
    root_ = fs::temp_directory_path() / ("qx_stage_checks_" + std::to_string(::getpid()) + "_" + info->name());
    // Clears any leftovers from an earlier run with the same id and name.
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Writes folder/stage.txt under a fresh case folder; the folder's name
  // decides the stage.
  std::string stage(const std::string& folder, const std::string& text) {
    // The numbered case folder lets several cases reuse one stage folder name without overwriting
    // each other.
    fs::path dir = root_ / std::to_string(cases_++) / folder;
    fs::create_directories(dir);
    // Binary mode writes the text byte for byte, keeping its '\n' line endings.
    std::ofstream(dir / "stage.txt", std::ios::binary) << text;
    return dir.string();
  }

  fs::path root_;
  int cases_ = 0;
};

// Joins messages one per line for failure output.
std::string joined(const std::vector<std::string>& lines) {
  std::string s;
  for (const std::string& l : lines) s += l + "\n";
  return s;
}

// --- named placement -------------------------------------------------------

struct NamedCase {
  // The folder name picks the stage, and so which names an enemy statement may use.
  const char* folder;
  const char* statement;
  int code;          // -1: the statement is refused
  int spawn;         // spawn attributes the cell carries
  int param;         // 0..15
  const char* error; // part of the message when refused
};

TEST_F(StageChecksTest, EnemiesArePlacedByTheNamesOfTheirStage) {
  // The same name or number means different things per stage: boss-tank is 88 on stage 1 and
  // walker is 88 on stage 2. A bare number is taken as a code. A name is refused on a stage that
  // lacks it. For spawn, dir 4 with delay 2 gives 36 (2*16+4), dir 4 alone gives 4, and neither
  // gives 8.
  const std::vector<NamedCase> cases = {
      {"stage01", "enemy tank 3 4", 65, 8, 0, ""},
      {"stage01", "enemy hangar 3 4", 92, 8, 0, ""},
      {"stage01", "enemy boss-tank 3 4", 88, 8, 0, ""},
      {"stage01", "enemy mid-boss 3 4", 190, 8, 0, ""},
      {"stage01", "enemy light-tank 3 4 param 2", 96, 8, 2, ""},
      {"stage01", "enemy convoy 3 4 dir 4 param 3", 90, 4, 3, ""},
      {"stage02", "enemy walker 3 4", 88, 8, 0, ""},
      {"stage02", "enemy gunship 3 4", 185, 8, 0, ""},
      {"stage02", "enemy spawner 3 4 param 6", 91, 8, 6, ""},
      {"stage05", "enemy fighter 3 4 dir 4 delay 2", 160, 36, 0, ""},
      {"stage05", "enemy 65 3 4", 65, 8, 0, ""},
      {"stage02", "enemy hangar 3 4", -1, 0, 0, "no enemy is named \"hangar\""},
      {"stage05", "enemy gunship 3 4", -1, 0, 0, "no enemy is named \"gunship\""},
      {"stage01", "enemy tank 3", -1, 0, 0, "needs 2 numbers"},
  };
  for (const NamedCase& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + ": " + c.statement);
    std::string text = std::string("size 40 35\nallow no-boss\n") +
                       (std::string(c.folder) == "stage01" ? kStageOneOpening : "") + c.statement + "\n";
    Diagnostics diag;
    CompiledStage out;
    bool ok = compileStageDir(stage(c.folder, text), &out, &diag);
    if (c.code < 0) {
      EXPECT_FALSE(ok);
      ASSERT_FALSE(diag.errors.empty());
      // Only the first error is checked, and only for the expected substring.
      EXPECT_NE(diag.errors.front().find(c.error), std::string::npos) << diag.errors.front();
      continue;
    }
    ASSERT_TRUE(ok) << joined(diag.errors);
    DecodedMap map = decodeMap(out.map);
    // at(3, 4) indexes column 3, row 4, the cell every statement places into.
    EXPECT_EQ(map.enemy[map.at(3, 4)], c.code);
    EXPECT_EQ(map.spawn[map.at(3, 4)], c.spawn);
    EXPECT_EQ(map.paramAt(3, 4), c.param);
  }
}

// The road runs west from 9 2 to 0 2. The parameterised tank sits on its straight middle.
TEST_F(StageChecksTest, ParameterOnAStraightRoadKeepsTheWayAround) {
  Diagnostics diag;
  CompiledStage out;
  ASSERT_TRUE(compileStageDir(stage("stage05", "size 10 5\nallow no-boss\nroad 9 2, 0 2\nenemy tank 5 2 param 3\n"),
                              &out, &diag))
      << joined(diag.errors);
  DecodedMap map = decodeMap(out.map);
  EXPECT_EQ(map.paramAt(5, 2), 3);
  // The cell itself gives no way; its neighbours still lead west (512).
  EXPECT_EQ(map.code[map.at(5, 2)], 0);
  // 56 is also the code a westward road stretch carries in the compile tests.
  EXPECT_EQ(map.code[map.at(4, 2)], 56);
  EXPECT_EQ(map.code[map.at(6, 2)], 56);
}

// --- warnings ---------------------------------------------------------------

struct WarningCase {
  const char* folder;
  const char* text;
  // "line:name" of every warning expected, in order.
  std::vector<std::string> expected;
};

TEST_F(StageChecksTest, EachFaultGetsItsWarningAndTheStageStillCompiles) {
  // Goal 55 and goal 74 pass but 75 warns, so the goal must stay below 20 columns past loop end
  // 55. In the solid case only the tank at 6 6 inside the hill warns: the fighter at 7 7 in the
  // same rect does not, and 9 9 lies outside. On stage 2, codes 80 and 94 are unknown while 185
  // and 87 are not. On stage 1, 94 is known and 104 is not.
  const std::vector<WarningCase> cases = {
      {"stage02", "size 30 35\n", {"1:no-boss"}},
      {"stage02", "size 30 35\nallow no-boss\n", {}},
      {"stage02", "size 30 35\nboss 5\n", {"2:boss-count"}},
      {"stage02", "size 30 35\nenemy walker 5 17\nenemy walker 6 17\nboss 5\n", {"4:boss-count"}},
      {"stage02", "size 60 35\nenemy walker 40 17\nboss 40\ngoal 20\n", {"4:goal-before-boss"}},
      {"stage02", "size 80 35\nenemy walker 35 17\nboss 35\nloop 0 30 55\ngoal 40\n", {"5:goal-before-loop"}},
      {"stage02", "size 80 35\nenemy walker 25 17\nboss 25\nloop 0 30 55\ngoal 55\n", {}},
      {"stage02", "size 80 35\nenemy walker 25 17\nboss 25\nloop 0 30 55\ngoal 74\n", {}},
      {"stage02", "size 80 35\nenemy walker 25 17\nboss 25\nloop 0 30 55\ngoal 75\n", {"5:goal-beyond-loop"}},
      {"stage01", "size 80 35\nenemy boss-tank 25 17\nboss 25\ngoal 75\n", {}},
      {"stage02",
       "size 30 35\nallow no-boss\nterrain hill rect 5 5 8 8\nenemy tank 6 6\nenemy fighter 7 7\nenemy tank 9 9\n",
       {"4:enemy-on-solid"}},
      {"stage02", "size 30 35\nallow no-boss\nenemy 80 5 5\nenemy 94 5 6\nenemy 185 5 7\nenemy 87 5 8\n",
       {"3:unknown-kind", "4:unknown-kind"}},
      {"stage01", "size 40 35\nallow no-boss\nenemy 94 5 6\nenemy 104 5 7\n", {"4:unknown-kind"}},
  };
  for (const WarningCase& c : cases) {
    SCOPED_TRACE(std::string(c.folder) + ":\n" + c.text);
    std::string text = c.text;
    // Stage 1's opening goes after the lines the expectations count.
    if (std::string(c.folder) == "stage01") text += kStageOneOpening;
    Diagnostics diag;
    CompiledStage out;
    ASSERT_TRUE(compileStageDir(stage(c.folder, text), &out, &diag)) << joined(diag.errors);
    std::vector<std::string> got;
    for (const std::string& w : diag.warnings) {
      // Each warning is expected to hold "stage.txt:<line>:" and end in "[name]". The line number
      // starts after the 10-character "stage.txt:", and pop_back drops the closing bracket. So
      // ".../stage.txt:4: ... [boss-count]" becomes "4:boss-count".
      size_t colon = w.find("stage.txt:");
      size_t line = colon + 10;
      std::string name = w.substr(w.rfind('[') + 1);
      name.pop_back();
      got.push_back(w.substr(line, w.find(':', line) - line) + ":" + name);
    }
    EXPECT_EQ(got, c.expected) << joined(diag.warnings);
  }
}

TEST_F(StageChecksTest, AllowTakesOnlyKnownWarnings) {
  Diagnostics diag;
  CompiledStage out;
  EXPECT_FALSE(compileStageDir(stage("stage05", "size 10 5\nallow everything\n"), &out, &diag));
  ASSERT_FALSE(diag.errors.empty());
  // The error lists the accepted warning names separated by '|', with no-boss first.
  EXPECT_NE(diag.errors.front().find("stage.txt:2: expected: allow no-boss|"), std::string::npos)
      << diag.errors.front();
}

// --- the opening of stage 1 -----------------------------------------------

struct OpeningCase {
  const char* text;
  const char* error;  // empty: compiles
};

TEST_F(StageChecksTest, StageOneNeedsLoopZeroAndRestartPointOneBehindIt) {
  const std::vector<OpeningCase> cases = {
      {"size 60 35\nspeed 30 1\nrestart 1 30\n", "stage.txt:1: stage 1 needs loop 0"},
      {"size 60 35\nloop 0 5 30\n", "stage.txt:1: stage 1 needs restart point 1"},
      {"size 60 35\nloop 0 5 30\nspeed 20 1\nrestart 1 20\n",
       "stage.txt:4: restart point 1 of stage 1 must lie at or beyond the end of loop 0 (column 30)"},
      {"size 60 35\nloop 0 5 30\nspeed 29 1\nrestart 1 29\n", "column 30"},
      {"size 60 35\nloop 0 5 30\nspeed 30 1\nrestart 1 30\n", ""},
  };
  for (const OpeningCase& c : cases) {
    SCOPED_TRACE(c.text);
    Diagnostics diag;
    CompiledStage out;
    // "allow no-boss" goes after the case text, so the case's line numbers stay as written.
    bool ok = compileStageDir(stage("stage01", std::string(c.text) + "allow no-boss\n"), &out, &diag);
    // An empty expected error means the stage must compile.
    if (*c.error == '\0') {
      EXPECT_TRUE(ok) << joined(diag.errors);
      continue;
    }
    EXPECT_FALSE(ok);
    ASSERT_FALSE(diag.errors.empty());
    EXPECT_NE(diag.errors.front().find(c.error), std::string::npos) << diag.errors.front();
  }
  // Other stages have no such rule.
  Diagnostics diag;
  CompiledStage out;
  // The same bare text without loop or restart compiles on stage 2.
  EXPECT_TRUE(compileStageDir(stage("stage02", "size 60 35\nallow no-boss\n"), &out, &diag));
}

// --- the shipped stages and their previews ----------------------------------

TEST_F(StageChecksTest, ShippedStagesCompileWithoutWarningsAndThePreviewMarksAllTheyPlace) {
  for (const char* name : {"stage01", "stage02"}) {
    SCOPED_TRACE(name);
    // QX_SOURCE_DIR comes from the build. The shipped folder is read in place.
    std::string dir = std::string(QX_SOURCE_DIR) + "/content/stages/" + name;
    Diagnostics diag;
    StageSource src;
    // Parsing and compiling run as separate steps, so the parsed source stays at hand to compare
    // the preview against.
    ASSERT_TRUE(parseStageSource(dir, &src, &diag)) << joined(diag.errors);
    CompiledStage out;
    ASSERT_TRUE(compileStageSource(src, &out, &diag)) << joined(diag.errors);
    EXPECT_EQ(diag.warnings, std::vector<std::string>{});

    // Marks come from the decoded bytes, not from the source, so this checks what the map really
    // carries.
    std::vector<PreviewMark> marks = previewMarks(decodeMap(out.map), src.stage);
    std::map<std::pair<int, int>, const PreviewMark*> enemyMarks;
    std::map<PreviewMark::Type, std::vector<const PreviewMark*>> byType;
    for (const PreviewMark& m : marks) {
      byType[m.type].push_back(&m);
      // Enemy marks are keyed by cell. Two marks in one cell would collapse into one key, which
      // the size check below would catch.
      if (m.type == PreviewMark::Type::Enemy) enemyMarks[{m.col, m.row}] = &m;
    }
    // Every placed enemy is marked in its cell with its code, named, with
    // its spawn options; and nothing else is.
    ASSERT_EQ(enemyMarks.size(), src.enemies.size());
    for (const EnemyDef& e : src.enemies) {
      SCOPED_TRACE(e.pos.file + ":" + std::to_string(e.pos.line));
      auto it = enemyMarks.find({e.at.col, e.at.row});
      ASSERT_NE(it, enemyMarks.end());
      const PreviewMark& m = *it->second;
      EXPECT_EQ(m.code, e.code);
      EXPECT_EQ(m.dir, e.dir);
      EXPECT_EQ(m.delay, e.delay);
      EXPECT_EQ(m.param, e.param);
      EXPECT_EQ(m.preset, e.preset);
      // rfind(x, 0) == 0 is a prefix test: the label must start with the kind's label for this
      // stage.
      EXPECT_EQ(m.label.rfind(kindLabel(src.stage, e.code), 0), 0u) << m.label;
      EXPECT_EQ(m.label.find("code "), std::string::npos) << m.label;
    }
    // Column codes: restarts, loops, bosses, goal and speeds where the source
    // put them.
    std::vector<int> restartColumns, speedColumns, bossCount;
    int goalColumn = -1, loopFirst = -1, loopEnd = -1, bosses = 0;
    for (const ColumnCode& cc : src.columnCodes) {
      // Ranges of the column codes: 84..91 restarts, 64..79 speeds, 80 the goal, 81 one per boss,
      // 92 the loop's first column, and 93 its last column. The loop's end is one past 93's
      // column.
      if (cc.code >= 84 && cc.code <= 91) restartColumns.push_back(cc.column);
      if (cc.code >= 64 && cc.code <= 79) speedColumns.push_back(cc.column);
      if (cc.code == 80) goalColumn = cc.column;
      if (cc.code == 81) ++bosses;
      if (cc.code == 92) loopFirst = cc.column;
      if (cc.code == 93) loopEnd = cc.column + 1;
    }
    std::vector<int> markedRestarts, markedSpeeds;
    for (const PreviewMark* m : byType[PreviewMark::Type::Restart]) markedRestarts.push_back(m->col);
    for (const PreviewMark* m : byType[PreviewMark::Type::Speed]) markedSpeeds.push_back(m->col);
    // Only the source columns are sorted, so the preview must list its restart and speed marks
    // from left to right.
    std::sort(restartColumns.begin(), restartColumns.end());
    std::sort(speedColumns.begin(), speedColumns.end());
    EXPECT_EQ(markedRestarts, restartColumns);
    EXPECT_EQ(markedSpeeds, speedColumns);
    // Exactly one goal mark and one loop mark are expected.
    ASSERT_EQ(byType[PreviewMark::Type::Goal].size(), 1u);
    EXPECT_EQ(byType[PreviewMark::Type::Goal][0]->col, goalColumn);
    EXPECT_EQ(static_cast<int>(byType[PreviewMark::Type::Boss].size()), bosses);
    ASSERT_EQ(byType[PreviewMark::Type::Loop].size(), 1u);
    EXPECT_EQ(byType[PreviewMark::Type::Loop][0]->col, loopFirst);
    EXPECT_EQ(byType[PreviewMark::Type::Loop][0]->endCol, loopEnd);
  }
}

// The picture puts each mark where the map has it: the tank's dot in its
// cell, the restart line in its column; one strip per 100 columns.
TEST_F(StageChecksTest, PreviewDrawsMarksInTheirCells) {
  Diagnostics diag;
  CompiledStage out;
  ASSERT_TRUE(compileStageDir(stage("stage05", "size 150 35\nallow no-boss\nenemy tank 105 10\nspeed 120 1\n"
                                               "restart 1 120\n"),
                              &out, &diag))
      << joined(diag.errors);
  art::Image img = drawPreview(out, 5, "test");
  // Layout in pixels: 40 left margin, 56 title, and each strip is a 46 header plus 35 rows of 16
  // plus 28, which is 634. The width is 40 + 1600 + 24 = 1664. With 150 columns there are two
  // strips, so the height is 56 + 2*634 = 1324.
  constexpr int kLeft = 40, kTitle = 56, kStrip = 46 + 35 * 16 + 28, kHeader = 46, kCell = 16;
  EXPECT_EQ(img.w, kLeft + 100 * kCell + 24);
  EXPECT_EQ(img.h, kTitle + 2 * kStrip);
  auto pixel = [&](int x, int y) {
    const uint8_t* p = img.at(x, y);
    return std::vector<int>{p[0], p[1], p[2]};
  };
  // Second strip, column 105 = 5th cell, row 10.
  int tankX = kLeft + 5 * kCell + kCell / 2, tankY = kTitle + kStrip + kHeader + 10 * kCell + kCell / 2;
  EXPECT_EQ(pixel(tankX, tankY), (std::vector<int>{255, 199, 51}));
  // The restart line at column 120, in a row with nothing else.
  int lineX = kLeft + 20 * kCell, lineY = kTitle + kStrip + kHeader + 30 * kCell;
  std::vector<int> line = pixel(lineX, lineY);
  // Only a strong green with little red is required, not an exact colour.
  EXPECT_GT(line[1], 200);
  EXPECT_LT(line[0], 150);
}

}  // namespace
}  // namespace forge
