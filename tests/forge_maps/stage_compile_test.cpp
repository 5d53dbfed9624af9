/*
 * Compiles stage sources written into temporary folders, loads the resulting map.fmf with
 * qx::FmfMap, and reads every layer back through DecodedStage to check the cells the game would
 * see. The cases cover a stage using every statement, crossing and joining paths, and column codes
 * kept in rows 0 and 34. They also cover errors that name file and line and write nothing, a
 * failed build leaving earlier output untouched, the raw far pattern in mapbg.fmf, byte-identical
 * rebuilds, whole-folder builds, the shipped stages, and the text printed by dumpMap. Each test
 * works under its own temporary root.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "forge.hpp"
#include "maps/autotile.hpp"
#include "maps/stage_compiler.hpp"
#include "stage_decode.hpp"
#include "world/fmf_map.hpp"

namespace forge {
namespace {

namespace fs = std::filesystem;
using test::DecodedStage;

class StageCompileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    root_ = fs::temp_directory_path() /
            ("qx_forge_maps_" + std::to_string(::getpid()) + "_" + info->name());
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Writes the files of one stage folder and returns its path.
  std::string stage(const std::string& name, const std::map<std::string, std::string>& files) {
    fs::path dir = root_ / name;
    fs::create_directories(dir);
    for (const auto& [file, text] : files) std::ofstream(dir / file, std::ios::binary) << text;
    return dir.string();
  }

  std::string out(const std::string& name = "out") { return (root_ / name).string(); }

  static std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file. A missing file yields an empty vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }

  fs::path root_;
};

// Collects the errors one per line for assertion messages.
std::string joined(const Diagnostics& d) {
  std::string s;
  for (const std::string& e : d.errors) s += e + "\n";
  return s;
}

// One stage that uses every statement, with the meaning each must have once
// the game has loaded it.
const char* kSmallStage = R"(# a small stage
size 30 35
ground grass
ground water rect 20 25 29 30
terrain hill rect 2 10 4 12
terrain hill rect 11 32 13 34
wall 15 25 15 30
road 10 0, 10 20, 0 20
speed 10 3
switch shadows 12
enemy 70 6 5 dir 4 delay 2 param 3 preset
enemy 200 3 11 param 5
enemy 71 20 15 preset
enemy 72 3 12 preset
goal 25
boss 24
boss 24
speed 15 2
restart 1 15
loop 0 2 22
)";

TEST_F(StageCompileTest, SmallStageReadsBackAsAuthored) {
  std::string dir = stage("stage09", {{"stage.txt", kSmallStage}});
  Diagnostics diag;
  ASSERT_TRUE(compileStageToDir(dir, out(), &diag)) << joined(diag);
  qx::FmfMap map;
  ASSERT_TRUE(map.load((out() + "/map.fmf").c_str()));
  EXPECT_EQ(map.width(), 30u);
  EXPECT_EQ(map.height(), 35u);
  // Six layers of 16-bit cells give 30*35*6*2 = 12600 data bytes.
  EXPECT_EQ(map.layerCount(), 6u);
  EXPECT_EQ(map.bitsPerCell(), 16u);
  EXPECT_EQ(map.dataSize(), 30u * 35u * 6u * 2u);
  EXPECT_TRUE(qx::fitsStageMap(map));
  // The source has no far pattern, so no mapbg.fmf may appear.
  EXPECT_FALSE(fs::exists(out() + "/mapbg.fmf"));
  DecodedStage s(map);
  auto at = DecodedStage::at;

  // The hill's border cells carry the half and quarter shapes.
  const int hill[3][3] = {{1, 2, 3}, {17, 18, 19}, {33, 34, 35}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) EXPECT_EQ(s.code[at(2 + c, 10 + r)], hill[r][c]) << c << " " << r;
  // An interior chip uses offset 15, while the top-left corner uses kEast|kSouth, the sides on
  // which the hill continues.
  EXPECT_EQ(s.terrain[at(3, 11)], kChipHill + 15);
  EXPECT_EQ(s.terrain[at(2, 10)], kChipHill + (kEast | kSouth));
  EXPECT_EQ(s.code[at(1, 11)], 0);

  // Road: south down column 10, then west along row 20, ending at column 0.
  for (int r = 1; r < 20; ++r) EXPECT_EQ(s.code[at(10, r)], 52) << r;
  EXPECT_EQ(s.code[at(10, 20)], 56);
  EXPECT_EQ(s.code[at(5, 20)], 56);
  EXPECT_EQ(s.code[at(0, 20)], 47);
  // The back layer holds a road chip plus the directions in which the road connects.
  EXPECT_EQ(s.back[at(10, 5)], kChipRoad + (kNorth | kSouth));
  EXPECT_EQ(s.back[at(10, 20)], kChipRoad + (kNorth | kWest));
  EXPECT_EQ(s.back[at(0, 20)], kChipRoad + kEast);

  // Column codes: speed in row 0 (over the road's first cell), the switch in
  // row 34 (over the hill's bottom row), the scalars.
  EXPECT_EQ(s.code[at(10, 0)], 70);
  EXPECT_EQ(s.code[at(15, 0)], 68);
  // "switch shadows" puts 45 in row 34 ("switch far" gives 46). The hill under it keeps 18 in row
  // 33.
  EXPECT_EQ(s.code[at(12, 34)], 45);
  EXPECT_EQ(s.code[at(12, 33)], 18);
  // Columns are 32 pixels wide, so goal 25 lands at x = 800.
  EXPECT_EQ(s.goalX, 25 * 32.0);
  EXPECT_EQ(s.code81Count, 2);
  // Checkpoint 0 sits at the start, restart 1 at column 15 gives 480, and an unset slot reads -1.
  EXPECT_EQ(s.checkpointX[0], 0.0);
  EXPECT_EQ(s.checkpointX[1], 15 * 32.0);
  EXPECT_EQ(s.checkpointX[2], -1.0);
  EXPECT_EQ(s.loopStart[0], 2);
  EXPECT_EQ(s.loopEnd[0], 22);
  EXPECT_EQ(s.loopStart[1], -1);

  // Enemies: kind, spawn attributes, parameter, preset; and their cells'
  // terrain codes survive the markers.
  EXPECT_EQ(s.enemy[at(6, 5)], 70);
  // Spawn holds delay*16 + dir. The parameter layer reads 96 + param: param 3 gives 99 and param 5
  // gives 101.
  EXPECT_EQ(s.spawn[at(6, 5)], 2 * 16 + 4);
  EXPECT_EQ(s.param[at(6, 5)], 99);
  EXPECT_EQ(s.preset[at(6, 5)], 1);
  // Enemy markers leave the code layer alone: (3, 11) keeps the hill's 18 and (3, 12) keeps its
  // bottom-edge 34.
  EXPECT_EQ(s.code[at(6, 5)], 0);
  EXPECT_EQ(s.enemy[at(3, 11)], 200);
  EXPECT_EQ(s.param[at(3, 11)], 101);
  EXPECT_EQ(s.code[at(3, 11)], 18);
  EXPECT_EQ(s.preset[at(3, 11)], 0);
  EXPECT_EQ(s.spawn[at(3, 11)], 8);
  EXPECT_EQ(s.enemy[at(20, 15)], 71);
  EXPECT_EQ(s.preset[at(20, 15)], 1);
  EXPECT_EQ(s.enemy[at(3, 12)], 72);
  EXPECT_EQ(s.preset[at(3, 12)], 1);
  EXPECT_EQ(s.code[at(3, 12)], 34);
  EXPECT_FALSE(s.markOutside);

  // Nothing else got an enemy, a preset or a parameter.
  int enemies = 0, presets = 0, params = 0;
  for (int r = 0; r < 35; ++r)
    for (int c = 0; c < 1000; ++c) {
      enemies += s.enemy[at(c, r)] >= 0;
      presets += s.preset[at(c, r)];
      params += s.param[at(c, r)] != 0;
      if (s.enemy[at(c, r)] < 0) {
        EXPECT_EQ(s.spawn[at(c, r)], 8);
      }
    }
  EXPECT_EQ(enemies, 4);
  EXPECT_EQ(presets, 3);
  EXPECT_EQ(params, 2);

  // Ground and shadows: open water, and the wall's shadow falling left and
  // down.
  EXPECT_EQ(s.back[at(25, 27)], kChipWater + 16 * 3 + 3);
  EXPECT_EQ(s.back[at(20, 27)], kChipWater + 16 * 1 + 3);  // west shore: N E S
  EXPECT_EQ(s.code[at(15, 27)], 18);
  // The wall in column 15 casts shadow west and south. Its side cells get "from east" plus "from
  // north-east". The top end gets only "from east". Below its end, the cell under it gets "from
  // north" and the cell to the south-west gets "from north-east". The east side and the wall
  // itself get none (-1).
  EXPECT_EQ(s.shadow[at(14, 27)], kShadowFromEast | kShadowFromNorthEast);
  EXPECT_EQ(s.shadow[at(14, 25)], kShadowFromEast);
  EXPECT_EQ(s.shadow[at(15, 31)], kShadowFromNorth);
  EXPECT_EQ(s.shadow[at(14, 31)], kShadowFromNorthEast);
  EXPECT_EQ(s.shadow[at(16, 27)], -1);
  EXPECT_EQ(s.shadow[at(15, 27)], -1);
}

TEST_F(StageCompileTest, PathsThatMeetCrossOrJoin) {
  // Water fills columns 8 and 9, so the road crosses them as a bridge. The lanes are checked for
  // codes only.
  std::string dir = stage("stage09", {{"stage.txt",
                                       "size 20 10\n"
                                       "ground water rect 8 0 9 9\n"
                                       "road 19 5, 0 5\n"
                                       "road 4 0, 4 5\n"        // joins the main road
                                       "road 12 5, 12 9\n"      // branches off it
                                       "lane 8 0, 8 9 open\n"   // passes under the bridge
                                       "lane 9 9, 9 5\n"}});   // ends on the bridge
  Diagnostics diag;
  ASSERT_TRUE(compileStageToDir(dir, out(), &diag)) << joined(diag);
  qx::FmfMap map;
  ASSERT_TRUE(map.load((out() + "/map.fmf").c_str()));
  DecodedStage s(map);
  auto at = DecodedStage::at;
  EXPECT_EQ(s.code[at(4, 5)], 56);   // the joining road hands over westward
  EXPECT_EQ(s.code[at(4, 4)], 52);
  EXPECT_EQ(s.code[at(12, 5)], 0);   // a branch start passes through: straight on
  EXPECT_EQ(s.code[at(12, 6)], 52);
  EXPECT_EQ(s.code[at(12, 9)], 47);
  EXPECT_EQ(s.code[at(8, 5)], 0);    // the lane crosses the road
  EXPECT_EQ(s.code[at(8, 9)], 52);   // an open end keeps its direction
  EXPECT_EQ(s.code[at(9, 5)], 56);   // ended on the main road: its direction
  // 60: this lane runs north from 9 9 to 9 5.
  EXPECT_EQ(s.code[at(9, 6)], 60);
  EXPECT_EQ(s.back[at(8, 5)], kChipBridge + (kEast | kWest));
  EXPECT_EQ(s.back[at(4, 5)], kChipRoad + (kNorth | kEast | kWest));
  EXPECT_EQ(s.back[at(12, 5)], kChipRoad + (kSouth | kEast | kWest));
  EXPECT_EQ(s.back[at(8, 7)], kChipWater + 16 * 1 + 3);  // lanes are not drawn; grass to the west
}

TEST_F(StageCompileTest, RowThirtyFourAndRowZeroKeepTheirColumnCodes) {
  // Enemies with presets crowd the cells; the switch must still end up in
  // row 34 and the speed in row 0 whatever row carries them.
  std::string dir = stage("stage09", {{"stage.txt",
                                       "size 25 35\n"
                                       "terrain building rect 3 0 3 20\n"
                                       "enemy 5 3 0 param 1\n"
                                       "enemy 6 3 33 preset\n"
                                       "enemy 7 3 34 preset\n"
                                       "speed 3 4\n"
                                       "switch far 3\n"}});
  Diagnostics diag;
  ASSERT_TRUE(compileStageToDir(dir, out(), &diag)) << joined(diag);
  qx::FmfMap map;
  ASSERT_TRUE(map.load((out() + "/map.fmf").c_str()));
  DecodedStage s(map);
  auto at = DecodedStage::at;
  EXPECT_EQ(s.code[at(3, 0)], 72);
  EXPECT_EQ(s.code[at(3, 34)], 46);
  // The parameter 1 of the row-0 enemy reads 97 while the speed code stays in the code layer.
  EXPECT_EQ(s.param[at(3, 0)], 97);
  EXPECT_EQ(s.preset[at(3, 33)], 1);
  EXPECT_EQ(s.preset[at(3, 34)], 1);
  EXPECT_EQ(s.preset[at(2, 34)], 0);
  for (int r = 1; r <= 20; ++r) EXPECT_EQ(s.code[at(3, r)], 18) << r;
  for (int r = 21; r < 34; ++r) EXPECT_EQ(s.code[at(3, r)], 0) << r;
  for (int r = 0; r < 35; ++r) EXPECT_EQ(s.code[at(2, r)], 0) << r;
}

// what may list alternative substrings separated by '|'. One match is enough.
struct BadSource {
  std::map<std::string, std::string> files;
  std::string where;  // "file:line:"
  std::string what;
};

TEST_F(StageCompileTest, BadSourcesNameFileAndLineAndWriteNothing) {
  // Each case has one fault. The first error must start with the stage folder path plus '/',
  // contain "file:line:", and match one alternative. For size 1001, either "at most" or "1..1000"
  // passes. A fault in an included file is reported with that file's own name and line.
  const std::vector<BadSource> cases = {
      {{{"stage.txt", "size 10 5\nbogus 1\n"}}, "stage.txt:2:", "unknown statement \"bogus\""},
      {{{"stage.txt", "# no size\nground grass\n"}}, "stage.txt:2:", "before \"size\""},
      {{{"stage.txt", "# empty\n"}}, "stage.txt:1:", "no \"size\""},
      {{{"stage.txt", "size 1001 5\n"}}, "stage.txt:1:", "at most|1..1000"},
      {{{"stage.txt", "size 10 5\nsize 10 5\n"}}, "stage.txt:2:", "size given twice"},
      {{{"stage.txt", "size 10 5\nground lava\n"}}, "stage.txt:2:", "unknown ground \"lava\""},
      {{{"stage.txt", "size 10 5\nterrain hill circle 1 1 2 2\n"}}, "stage.txt:2:", "unknown shape"},
      {{{"stage.txt", "size 10 5\nwall 0 0 5 3\n"}}, "stage.txt:2:", "straight or at 45 degrees"},
      {{{"stage.txt", "size 10 5\nground water ellipse 5 5 10001 3\n"}}, "stage.txt:2:", "within -10000..10000"},
      {{{"stage.txt", "size 10 5\nroad 0 0, 3 3\n"}}, "stage.txt:2:", "horizontal or vertical"},
      {{{"stage.txt", "size 10 5\nroad 0 0, x 3\n"}}, "stage.txt:2:", "waypoint 2"},
      {{{"stage.txt", "size 10 5\nroad 0 0\n"}}, "stage.txt:2:", "at least two waypoints"},
      {{{"stage.txt", "size 10 5\nterrain hill rect 0 0 9 1\n\nroad 0 1, 9 1\n"}}, "stage.txt:4:",
       "runs into solid terrain at cell 0 1"},
      {{{"stage.txt", "size 10 5\nenemy 1 10 0\n"}}, "stage.txt:2:", "outside the map"},
      {{{"stage.txt", "size 10 5\nenemy 4095 1 0\n"}}, "stage.txt:2:", "enemy code must be 0..4094"},
      {{{"stage.txt", "size 10 5\nenemy 1 2 2 dir 16\n"}}, "stage.txt:2:", "\"dir\" takes a number 0..15"},
      {{{"stage.txt", "size 10 5\nenemy 1 2 2 delay 13\n"}}, "stage.txt:2:", "\"delay\" takes a number 0..12"},
      {{{"stage.txt", "size 10 5\nenemy 1 2 2 fast\n"}}, "stage.txt:2:", "unknown enemy option"},
      {{{"stage.txt", "size 10 5\nenemy 1 2 2\nenemy 3 2 2\n"}}, "stage.txt:3:", "two enemies in cell 2 2"},
      {{{"stage.txt", "size 10 5\nenemy 1 2 2 param 3\nroad 0 2, 2 2, 2 4\n"}}, "stage.txt:2:",
       "needs a straight piece"},
      {{{"stage.txt", "size 10 5\nenemy 1 9 2 param 3\nroad 0 2, 9 2\n"}}, "stage.txt:2:",
       "needs a straight piece"},
      {{{"stage.txt", "size 3 1\nroad 0 0, 2 0\nenemy 1 1 0 preset\n"}}, "stage.txt:3:",
       "no free cell for the preset marker"},
      {{{"stage.txt", "size 3 1\nroad 0 0, 2 0\ngoal 1\n"}}, "stage.txt:3:", "no free cell in column 1 for the goal"},
      {{{"stage.txt", "size 10 35\nenemy 1 4 34 param 2\nswitch far 4\n"}}, "stage.txt:3:",
       "row 34 of column 4 must carry the switch"},
      {{{"stage.txt", "size 10 5\nspeed 0 8\n"}}, "stage.txt:2:", "0 to 7.5 in steps of 0.5"},
      {{{"stage.txt", "size 10 5\nspeed 0 1.25\n"}}, "stage.txt:2:", "0 to 7.5 in steps of 0.5"},
      {{{"stage.txt", "size 10 5\nspeed 3 1\nspeed 3 2\n"}}, "stage.txt:3:", "already has a speed code"},
      {{{"stage.txt", "size 30 5\nloop 0 0 10\n"}}, "stage.txt:2:", "at least 20 columns"},
      {{{"stage.txt", "size 60 5\nloop 0 0 25\nloop 1 20 45\n"}}, "stage.txt:3:", "overlaps"},
      {{{"stage.txt", "size 60 5\nloop 2 0 25\n"}}, "stage.txt:2:", "0 or 1"},
      {{{"stage.txt", "size 30 5\nspeed 5 1\nrestart 2 5\n"}}, "stage.txt:3:", "restart 2 without restart 1"},
      {{{"stage.txt", "size 30 5\nrestart 1 5\n"}}, "stage.txt:2:", "needs a speed code"},
      {{{"stage.txt", "size 30 5\nspeed 5 1\nspeed 9 1\nrestart 1 9\nrestart 2 5\n"}}, "stage.txt:5:",
       "beyond restart 1"},
      {{{"stage.txt", "size 30 5\ngoal 3\ngoal 4\n"}}, "stage.txt:3:", "goal given twice"},
      {{{"stage.txt", "size 30 5\ngoal 0\n"}}, "stage.txt:2:", "beyond column 0"},
      {{{"stage.txt", "size 10 5\nswitch off 3\n"}}, "stage.txt:2:", "switch takes"},
      {{{"stage.txt", "size 10 5\ninclude ../secret.txt\n"}}, "stage.txt:2:", "one file name of this folder"},
      {{{"stage.txt", "size 10 5\ninclude /etc/passwd\n"}}, "stage.txt:2:", "one file name of this folder"},
      {{{"stage.txt", "size 10 5\ninclude missing.txt\n"}}, "stage.txt:2:", "cannot read \"missing.txt\""},
      {{{"stage.txt", "size 10 5\ninclude stage.txt\n"}}, "stage.txt:2:", "includes itself"},
      {{{"stage.txt", "size 10 5\ninclude more.txt\n"}, {"more.txt", "# more\n\nwall 0 0 5 3\n"}},
       "more.txt:3:", "straight or at 45 degrees"},
      {{{"stage.txt", "size 10 5\nfarA 0 1\n"}}, "stage.txt:2:", "before \"far\""},
      {{{"stage.txt", "size 10 5\nfar 2 2\nfarB 0 1\n"}}, "stage.txt:3:", "2 chips"},
      {{{"stage.txt", "size 10 5\nfar 33 2\n"}}, "stage.txt:2:", "1..32 columns"},
  };
  int n = 0;
  for (const BadSource& c : cases) {
    SCOPED_TRACE(c.files.begin()->second);
    // Folders stage10, stage11 and onward, each with its own output folder, so no case sees
    // another case's map.fmf.
    std::string name = "stage" + std::to_string(10 + n++);
    std::string dir = stage(name, c.files);
    std::string outDir = out("out_" + name);
    Diagnostics diag;
    EXPECT_FALSE(compileStageToDir(dir, outDir, &diag));
    ASSERT_FALSE(diag.errors.empty());
    const std::string& first = diag.errors.front();
    // rfind(prefix, 0) == 0 checks that the message starts with the folder path.
    EXPECT_EQ(first.rfind(dir + "/", 0), 0u) << first;
    EXPECT_NE(first.find(c.where), std::string::npos) << first;
    bool found = false;
    std::istringstream alternatives(c.what);
    std::string alt;
    while (std::getline(alternatives, alt, '|')) found = found || first.find(alt) != std::string::npos;
    EXPECT_TRUE(found) << first;
    EXPECT_FALSE(fs::exists(outDir + "/map.fmf"));
  }
}

TEST_F(StageCompileTest, FailedCompileLeavesThePreviousFilesAlone) {
  std::string dir = stage("stage09", {{"stage.txt", "size 20 5\nground water\n"}});
  Diagnostics diag;
  ASSERT_TRUE(compileStageToDir(dir, out(), &diag)) << joined(diag);
  std::vector<uint8_t> before = readBytes(out() + "/map.fmf");
  // Rewrites the same folder's source with a diagonal road, which must fail.
  stage("stage09", {{"stage.txt", "size 20 5\nground water\nroad 0 0, 5 5\n"}});
  EXPECT_FALSE(compileStageToDir(dir, out(), &diag));
  EXPECT_EQ(readBytes(out() + "/map.fmf"), before);
  // compileStage reports failure as 1, and no temporary map.fmf.tmp may remain.
  EXPECT_EQ(compileStage(dir, out()), 1);
  EXPECT_FALSE(fs::exists(out() + "/map.fmf.tmp"));
}

TEST_F(StageCompileTest, FarPatternGoesRawIntoMapbg) {
  // far 3 2 declares 3 columns and 2 rows. Each farA or farB line gives a row number and then that
  // row's chips for layer 0 or layer 1.
  std::string dir = stage("stage09", {{"stage.txt",
                                       "size 20 5\n"
                                       "far 3 2\n"
                                       "farA 0 0 1 2\n"
                                       "farA 1 16 -1 255\n"
                                       "farB 1 7 8 9\n"}});
  Diagnostics diag;
  ASSERT_TRUE(compileStageToDir(dir, out(), &diag)) << joined(diag);
  qx::FmfMap far;
  ASSERT_TRUE(far.load((out() + "/mapbg.fmf").c_str()));
  EXPECT_TRUE(qx::fitsFarMap(far));
  EXPECT_EQ(far.layerCount(), 2u);
  // -1 is stored as 65535, and farB's row 0, never given, is filled with 65535.
  const int a[2][3] = {{0, 1, 2}, {16, 65535, 255}};
  const int b[2][3] = {{65535, 65535, 65535}, {7, 8, 9}};
  for (int r = 0; r < 2; ++r)
    for (int c = 0; c < 3; ++c) {
      EXPECT_EQ(far.cell(0, c, r), a[r][c]);
      EXPECT_EQ(far.cell(1, c, r), b[r][c]);
    }
  // Dropping the pattern drops the file on the next build.
  stage("stage09", {{"stage.txt", "size 20 5\n"}});
  ASSERT_TRUE(compileStageToDir(dir, out(), &diag)) << joined(diag);
  EXPECT_FALSE(fs::exists(out() + "/mapbg.fmf"));
}

// Builds the shipped stage01 and kSmallStage twice each, into folders a and b, and expects
// identical bytes.
TEST_F(StageCompileTest, CompilingTwiceGivesTheSameBytes) {
  for (const std::string& src : {std::string(QX_SOURCE_DIR) + "/content/stages/stage01",
                                 stage("stage09", {{"stage.txt", kSmallStage}})}) {
    SCOPED_TRACE(src);
    ASSERT_EQ(compileStage(src, out("a")), 0);
    ASSERT_EQ(compileStage(src, out("b")), 0);
    std::vector<uint8_t> a = readBytes(out("a") + "/map.fmf");
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, readBytes(out("b") + "/map.fmf"));
  }
}

TEST_F(StageCompileTest, BuildMapsCompilesEveryStageFolder) {
  // Stages 5 to 7: no stage-1 opening rules, so a bare size compiles.
  fs::path stages = root_ / "stages";
  // A non-stage folder and a loose file sit beside the stages. Neither may produce output.
  fs::create_directories(stages / "notes");
  std::ofstream(stages / "CHIPS.md") << "chips\n";
  fs::create_directories(stages / "stage06");
  fs::create_directories(stages / "stage05");
  std::ofstream(stages / "stage06" / "stage.txt") << "size 21 4\n";
  std::ofstream(stages / "stage05" / "stage.txt") << "size 20 3\n";
  std::string pack = out("pack");
  ASSERT_TRUE(buildMaps(stages.string(), pack));
  qx::FmfMap map;
  // Each stage lands in pack/data_noenc/map/<folder>/map.fmf.
  ASSERT_TRUE(map.load((pack + "/data_noenc/map/stage05/map.fmf").c_str()));
  EXPECT_EQ(map.width(), 20u);
  ASSERT_TRUE(map.load((pack + "/data_noenc/map/stage06/map.fmf").c_str()));
  EXPECT_EQ(map.width(), 21u);
  EXPECT_FALSE(fs::exists(pack + "/data_noenc/map/notes"));

  // This write happens before stage07 exists, so it has no effect. The real stage07 source below
  // has a diagonal road, which makes the whole build fail.
  std::ofstream(stages / "stage07" / "stage.txt") << "";
  fs::create_directories(stages / "stage07");
  std::ofstream(stages / "stage07" / "stage.txt") << "size 5 5\nroad 0 0, 1 1\n";
  EXPECT_FALSE(buildMaps(stages.string(), pack));
  // A missing stages root also fails.
  EXPECT_FALSE(buildMaps((root_ / "missing").string(), pack));
}

// The shipped stages: they compile, fit the game's grids, and carry what a
// flight over them needs.
TEST_F(StageCompileTest, ShippedStagesAreComplete) {
  for (const char* name : {"stage01", "stage02"}) {
    SCOPED_TRACE(name);
    Diagnostics diag;
    std::string outDir = out(name);
    ASSERT_TRUE(compileStageToDir(std::string(QX_SOURCE_DIR) + "/content/stages/" + name, outDir, &diag))
        << joined(diag);
    qx::FmfMap map;
    ASSERT_TRUE(map.load((outDir + "/map.fmf").c_str()));
    ASSERT_TRUE(qx::fitsStageMap(map));
    DecodedStage s(map);
    auto at = DecodedStage::at;
    EXPECT_GT(s.goalX, 0.0);
    EXPECT_LT(s.goalX, s.width * 32.0);
    EXPECT_GE(s.code81Count, 1);
    ASSERT_GE(s.loopStart[0], 0);
    EXPECT_GE(s.loopEnd[0] - s.loopStart[0], 20);
    EXPECT_LE(s.loopEnd[0] + 20, s.width);  // its first screen repeats after it
    // Row 0 of column 0 must hold a speed code, so the flight starts with a speed.
    EXPECT_GE(s.code[at(0, 0)], 64);
    int restarts = 0;
    // Restarts 1..8 run until a slot is 0 or unset. Each must lie right of the one before, and its
    // column (pixels / 32) must carry a speed code in row 0.
    for (int k = 1; k <= 8 && s.checkpointX[k] > 0; ++k) {
      ++restarts;
      EXPECT_GT(s.checkpointX[k], s.checkpointX[k - 1]);
      int c = static_cast<int>(s.checkpointX[k]) / 32;
      EXPECT_GE(s.code[at(c, 0)], 64);
      EXPECT_LE(s.code[at(c, 0)], 79);
    }
    EXPECT_GE(restarts, 2);
    int roads = 0, solid = 0, shapes = 0, speeds = 0;
    for (int c = 0; c < s.width; ++c) {
      // Speeds are counted in row 0. Roads (47..63), solid cells (18) and hill edge shapes are
      // counted from row 1 down.
      speeds += s.code[at(c, 0)] >= 64 && s.code[at(c, 0)] <= 79;
      for (int r = 1; r < s.height; ++r) {
        int k = s.code[at(c, r)];
        roads += k >= 47 && k <= 63;
        solid += k == 18;
        shapes += (k >= 1 && k <= 3) || (k >= 17 && k <= 35 && k != 18);
        EXPECT_GE(s.back[at(c, r)], 0);
      }
    }
    EXPECT_GT(roads, 100);
    EXPECT_GT(solid, 100);
    EXPECT_GT(shapes, 20);
    EXPECT_GE(speeds, 3);
    EXPECT_FALSE(s.markOutside);
  }
}

TEST_F(StageCompileTest, DumpPrintsHeaderAndCells) {
  std::string dir = stage("stage09", {{"stage.txt", "size 3 2\nroad 0 1, 2 1\n"}});
  ASSERT_EQ(compileStage(dir, out()), 0);
  ::testing::internal::CaptureStdout();
  // dumpMap prints the map to stdout and returns 0 for a valid file.
  int rc = dumpMap(out() + "/map.fmf");
  std::string text = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(rc, 0);
  EXPECT_NE(text.find("width 3  height 2"), std::string::npos) << text;
  EXPECT_NE(text.find("layers 6  bitsPerCell 16"), std::string::npos) << text;
  EXPECT_NE(text.find("layer 4"), std::string::npos) << text;
  EXPECT_NE(text.find("row  1: 0300 0300 020F"), std::string::npos) << text;  // 48 48 47
  // A 4-byte file that is not a valid map. dumpMap must return 1, and stderr is captured only to
  // keep the run quiet.
  std::ofstream(root_ / "bad.fmf") << "FMF?";
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(dumpMap((root_ / "bad.fmf").string()), 1);
  ::testing::internal::GetCapturedStderr();
}

}  // namespace
}  // namespace forge
