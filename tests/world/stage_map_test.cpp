/*
 * Encodes small FMF images, decodes them into the global StageMap grids and checks where each chip
 * lands. It also checks loop column mapping, chip-set choice by stage, how the map digest tracks
 * writes, and loadStage over a temporary content folder. decode goes through encodeFmf and
 * FmfMap::loadFromMemory before decodeStageMap, so these maps are read the same way as map files.
 * Grid cells are addressed as row * kMapStride + column. Each test sets or resets the globals it
 * reads, because the grids, loops and random generator are shared across tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/paths.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "world/fmf_map.hpp"
#include "world/fmf_writer.hpp"
#include "world/scroll.hpp"
#include "shell/snapshot.hpp"
#include "shell/stage_load.hpp"
#include "world/stage_map.hpp"

namespace qx {
namespace {

// Layer order inside the six-layer images used here.
enum Layer : uint32_t { kBack = 0, kShadow = 1, kTerrain = 2, kEnemy = 3, kCode = 4, kSpawn = 5 };

struct Chip {
  uint32_t layer, column, row;
  int32_t chip;
};

// Every cell starts as kFmfNoChip, which never decodes, so only the listed chips reach the grids.
FmfImage makeImage(uint32_t w, uint32_t h, uint8_t layers, const std::vector<Chip>& chips) {
  FmfImage img;
  img.reset(w, h, layers, kFmfNoChip);
  for (const Chip& c : chips) img.at(c.layer, c.column, c.row) = encodeFmfChip(c.chip);
  return img;
}

// Decodes a map the way the loader does, without files.
void decode(const FmfImage& img) {
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(encodeFmf(img, &bytes));
  FmfMap map;
  ASSERT_TRUE(map.loadFromMemory(bytes.data(), bytes.size()));
  // The size is set before resetStageMap, and the reset comes before decoding, so nothing from a
  // previous decode survives inside or outside the new map.
  gStageMap.width = static_cast<int16_t>(img.width);
  gStageMap.height = static_cast<int16_t>(img.height);
  resetStageMap();
  decodeStageMap(map);
}

int16_t code(int row, int column) { return gStageMap.codeLayer[row * kMapStride + column]; }
int16_t param(int row, int column) { return gStageMap.paramLayer[row * kMapStride + column]; }
uint8_t preset(int row, int column) { return gStageMap.presetLayer[row * kMapStride + column]; }

// Each marker cell holds 1, so the sum counts the markers over the whole grid.
int presetCount() {
  int n = 0;
  for (uint8_t v : gStageMap.presetLayer) n += v;
  return n;
}

class StageMapTest : public ::testing::Test {
 protected:
  // No loop is active, so placeCode and decoding are not redirected by a loop an earlier test left
  // active.
  void SetUp() override { gStageMap.activeLoop = -1; }
};

// One layer-4 chip at row 10, column 7 of a 20 x 20 map, and where it lands.
struct CodeCase {
  // Chip value placed on layer 4 at (kRow, kCol).
  int32_t chip;
  int32_t codeRow;     // row of codeLayer that must hold `stored` (-1: none anywhere)
  int16_t stored;
  int16_t paramValue;  // paramLayer at the chip's own cell
  int32_t presetRow, presetColumn;  // -1: no preset cell
};

constexpr int kRow = 10, kCol = 7;

// Worked rows: 8, 23, 24, 25 and 40 store 18 at the chip's own cell and mark a preset below,
// right, on, left or above it. 11, 26, 27, 28 and 43 mark the same cells but store no code. 45 and
// 46 always go to row 34, and 64 to 79 always go to row 0. 96 to 111 only set the parameter. From
// 112 to 255 the parameter is 96 + chip % 16, and chip / 16 = 7 to 15 stores 1, 2, 3, 17, 18, 19,
// 33, 34, 35. For example, 200 gives 104 and 19. From 256 on nothing is stored.
const CodeCase kCodeCases[] = {
    {0, kRow, 0, 0, -1, -1},
    {8, kRow, 18, 0, kRow + 1, kCol},
    {11, -1, 0, 0, kRow + 1, kCol},
    {23, kRow, 18, 0, kRow, kCol + 1},
    {26, -1, 0, 0, kRow, kCol + 1},
    {24, kRow, 18, 0, kRow, kCol},
    {27, -1, 0, 0, kRow, kCol},
    {25, kRow, 18, 0, kRow, kCol - 1},
    {28, -1, 0, 0, kRow, kCol - 1},
    {40, kRow, 18, 0, kRow - 1, kCol},
    {43, -1, 0, 0, kRow - 1, kCol},
    {1, kRow, 1, 0, -1, -1},
    {3, kRow, 3, 0, -1, -1},
    {17, kRow, 17, 0, -1, -1},
    {18, kRow, 18, 0, -1, -1},
    {19, kRow, 19, 0, -1, -1},
    {33, kRow, 33, 0, -1, -1},
    {35, kRow, 35, 0, -1, -1},
    {4, -1, 0, 0, -1, -1},
    {16, -1, 0, 0, -1, -1},
    {20, -1, 0, 0, -1, -1},
    {32, -1, 0, 0, -1, -1},
    {36, -1, 0, 0, -1, -1},
    {44, -1, 0, 0, -1, -1},
    {45, 34, 45, 0, -1, -1},
    {46, 34, 46, 0, -1, -1},
    {47, kRow, 47, 0, -1, -1},
    {63, kRow, 63, 0, -1, -1},
    {64, 0, 64, 0, -1, -1},
    {70, 0, 70, 0, -1, -1},
    {79, 0, 79, 0, -1, -1},
    {80, -1, 0, 0, -1, -1},
    {81, -1, 0, 0, -1, -1},
    {82, -1, 0, 0, -1, -1},
    {83, -1, 0, 0, -1, -1},
    {95, -1, 0, 0, -1, -1},
    {96, -1, 0, 96, -1, -1},
    {111, -1, 0, 111, -1, -1},
    {112, kRow, 1, 96, -1, -1},
    {143, kRow, 2, 111, -1, -1},
    {159, kRow, 3, 111, -1, -1},
    {160, kRow, 17, 96, -1, -1},
    {191, kRow, 18, 111, -1, -1},
    {200, kRow, 19, 104, -1, -1},
    {208, kRow, 33, 96, -1, -1},
    {230, kRow, 34, 102, -1, -1},
    {255, kRow, 35, 111, -1, -1},
    {256, -1, 0, 0, -1, -1},
    {300, -1, 0, 0, -1, -1},
};

// Non-zero codes are counted over the whole grid, so a write into any wrong cell fails the case,
// not just a wrong value at the expected cell.
TEST_F(StageMapTest, LayerFourCodesLandWhereTheTableSays) {
  for (const CodeCase& k : kCodeCases) {
    SCOPED_TRACE(k.chip);
    decode(makeImage(20, 20, 6, {{kCode, kCol, kRow, k.chip}}));
    int nonZero = 0;
    for (int r = 0; r < kMapRows; ++r)
      for (int c = 0; c < kMapStride; ++c) nonZero += code(r, c) != 0;
    if (k.codeRow >= 0 && k.stored != 0) {
      EXPECT_EQ(code(k.codeRow, kCol), k.stored);
      EXPECT_EQ(nonZero, 1);
    } else {
      EXPECT_EQ(nonZero, 0);
    }
    EXPECT_EQ(param(kRow, kCol), k.paramValue);
    if (k.presetRow >= 0) {
      EXPECT_EQ(preset(k.presetRow, k.presetColumn), 1);
      EXPECT_EQ(presetCount(), 1);
    } else {
      EXPECT_EQ(presetCount(), 0);
    }
  }
}

// Codes from 83 set checkpoint code-83 at column*32: 83 at column 3 gives 96, and 91 at column 90
// gives index 8 at 2880. 80 sets the goal at 120*32 = 3840, and each 81 adds one to code81Count.
// 92/93 and 94/95 open and close loops 0 and 1, with the end stored one column past the closing
// chip: 110 becomes 111.
TEST_F(StageMapTest, ScalarCodesSetRestartPointsGoalLoopsAndBossCount) {
  decode(makeImage(200, 20, 6,
                   {{kCode, 3, 0, 83},
                    {kCode, 40, 5, 84},
                    {kCode, 90, 5, 91},
                    {kCode, 120, 2, 80},
                    {kCode, 50, 1, 81},
                    {kCode, 51, 2, 81},
                    {kCode, 100, 3, 92},
                    {kCode, 110, 3, 93},
                    {kCode, 130, 3, 94},
                    {kCode, 150, 3, 95}}));
  const StageMap& m = gStageMap;
  EXPECT_EQ(m.checkpointX[0], 96.0);
  EXPECT_EQ(m.checkpointX[1], 1280.0);
  EXPECT_EQ(m.checkpointX[8], 2880.0);
  for (int i = 2; i < 8; ++i) EXPECT_EQ(m.checkpointX[i], -1.0);
  EXPECT_EQ(m.goalX, 3840.0);
  EXPECT_EQ(m.code81Count, 2);
  EXPECT_EQ(m.loopStart[0], 100);
  EXPECT_EQ(m.loopEnd[0], 111);
  EXPECT_EQ(m.loopStart[1], 130);
  EXPECT_EQ(m.loopEnd[1], 151);
}

// Cells are decoded row by row, so the 93 in row 1, column 20 overrides the one in row 0, column
// 60 and sets an end of 21.
TEST_F(StageMapTest, LastDecodedScalarWinsInRowMajorOrder) {
  // Row 1 is decoded after row 0, whatever the columns.
  decode(makeImage(100, 5, 6, {{kCode, 60, 0, 93}, {kCode, 20, 1, 93}, {kCode, 70, 0, 85}}));
  EXPECT_EQ(gStageMap.loopEnd[0], 21);
  EXPECT_EQ(gStageMap.checkpointX[2], 70 * 32.0);
}

// Enemy chips are stored minus one: 0 becomes -1 and 186 becomes 185. An undecodable cell leaves
// -1. Spawn chips below 208 are kept, 208 to 415 become chip - 208 (300 gives 92), and 416 or more
// become 8. A cell never written keeps kSpawnDefault.
TEST_F(StageMapTest, ChipLayersEnemyAndSpawnDecode) {
  decode(makeImage(10, 4, 6,
                   {{kBack, 0, 0, 450},
                    {kShadow, 1, 0, 3},
                    {kTerrain, 2, 0, 17},
                    {kEnemy, 3, 0, 0},
                    {kEnemy, 4, 0, 186},
                    {kSpawn, 0, 1, 0},
                    {kSpawn, 1, 1, 37},
                    {kSpawn, 2, 1, 207},
                    {kSpawn, 3, 1, 208},
                    {kSpawn, 4, 1, 300},
                    {kSpawn, 5, 1, 415},
                    {kSpawn, 6, 1, 416},
                    {kSpawn, 7, 1, 500}}));
  const StageMap& m = gStageMap;
  EXPECT_EQ(m.backLayer[0], 450);
  EXPECT_EQ(m.shadowLayer[1], 3);
  EXPECT_EQ(m.terrainLayer[2], 17);
  EXPECT_EQ(m.enemyLayer[3], -1);
  EXPECT_EQ(m.enemyLayer[4], 185);
  EXPECT_EQ(m.enemyLayer[5], -1);  // lo >= 16 leaves the initial value
  const int16_t spawns[] = {0, 37, 207, 0, 92, 207, 8, 8};
  for (int c = 0; c < 8; ++c) EXPECT_EQ(m.spawnLayer[kMapStride + c], spawns[c]) << c;
  EXPECT_EQ(m.spawnLayer[kMapStride + 8], kSpawnDefault);
}

// A raw value with a low byte of 16 or more is ignored, so 0x0110 leaves the back cell at -1 and
// 0x00FF leaves the code at 0. 0x0102 decodes to 1*16 + 2 = 18.
TEST_F(StageMapTest, RawCellsWithLowByteFromSixteenUpAreLeftAlone) {
  FmfImage img = makeImage(4, 2, 6, {});
  img.at(kBack, 0, 0) = 0x0110;   // lo 16
  img.at(kBack, 1, 0) = 0x0102;   // hi 1, lo 2: chip 18
  img.at(kCode, 2, 0) = 0x00FF;
  decode(img);
  EXPECT_EQ(gStageMap.backLayer[0], -1);
  EXPECT_EQ(gStageMap.backLayer[1], 18);
  EXPECT_EQ(code(0, 2), 0);
}

// Layers the image lacks fill every in-map cell with fixed values: -2 for enemies, -1 for codes
// and kSpawnDefault for spawns. Cells outside the 6x3 map keep the reset values.
TEST_F(StageMapTest, MissingLayersDecodeAsNone) {
  decode(makeImage(6, 3, 3, {{kBack, 0, 0, 5}}));
  const StageMap& m = gStageMap;
  EXPECT_EQ(m.backLayer[0], 5);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 6; ++c) {
      const int i = r * kMapStride + c;
      EXPECT_EQ(m.enemyLayer[i], -2);
      EXPECT_EQ(m.codeLayer[i], -1);
      EXPECT_EQ(m.paramLayer[i], 0);
      EXPECT_EQ(m.presetLayer[i], 0);
      EXPECT_EQ(m.spawnLayer[i], kSpawnDefault);
    }
  // Outside the map the grids keep their initial values.
  EXPECT_EQ(m.codeLayer[6], 0);
  EXPECT_EQ(m.enemyLayer[3 * kMapStride], -1);
}

// Each of these markers would land one cell past an edge of the 10x5 map, so none is set. A wrap
// into another row is rejected too.
TEST_F(StageMapTest, MarkersPointingOutsideTheMapAreDropped) {
  const std::vector<Chip> chips = {
      {kCode, 0, 2, 25},   // column -1 would wrap onto row 1, column 999
      {kCode, 3, 0, 40},   // row -1
      {kCode, 4, 4, 8},    // row 5 of a 5-row map
      {kCode, 9, 1, 23},   // column 10 of a 10-column map
  };
  decode(makeImage(10, 5, 6, chips));
  EXPECT_EQ(presetCount(), 0);
  // The chips themselves still become solid terrain.
  EXPECT_EQ(code(2, 0), 18);
  EXPECT_EQ(code(0, 3), 18);
  EXPECT_EQ(code(4, 4), 18);
  EXPECT_EQ(code(1, 9), 18);
}

// With loop 0 active over columns 100 to 120, column 125 is placed 20 columns back, at 105, and
// nothing is written at 125.
TEST_F(StageMapTest, PlaceCodeGoesThroughTheActiveLoop) {
  resetStageMap();
  gStageMap.width = 300;
  gStageMap.height = 35;
  gStageMap.loopStart[0] = 100;
  gStageMap.loopEnd[0] = 120;
  gStageMap.activeLoop = 0;
  placeCode(125, 3, 18);
  EXPECT_EQ(code(3, 105), 18);
  EXPECT_EQ(code(3, 125), 0);
  gStageMap.activeLoop = -1;
}

struct LoopCase {
  int16_t active, state;
  int32_t column, expected;
};

// Columns are mapped only while a loop is active and not finished (state 2). Only columns at or
// past its end move, each by whole multiples of its length: 139 becomes 119, 140 becomes 140 -
// 2*20 = 100, and 207 in the 5-column loop becomes 202. A column before the start, such as 50, is
// unchanged.
TEST_F(StageMapTest, LoopColumnMapsOnlyPastTheEndOfAWrappingLoop) {
  resetStageMap();
  gStageMap.loopStart[0] = 100;
  gStageMap.loopEnd[0] = 120;
  gStageMap.loopStart[1] = 200;
  gStageMap.loopEnd[1] = 205;
  const LoopCase cases[] = {
      {-1, 0, 130, 130}, {0, 0, 119, 119}, {0, 0, 120, 100}, {0, 0, 139, 119},
      {0, 0, 140, 100},  {0, 1, 125, 105}, {0, 2, 125, 125}, {1, 0, 207, 202},
      {1, 0, 50, 50},
  };
  for (const LoopCase& k : cases) {
    gStageMap.activeLoop = k.active;
    gStageMap.loopState[0] = gStageMap.loopState[1] = k.state;
    EXPECT_EQ(loopColumn(k.column), k.expected) << k.active << " " << k.column;
  }
  // An end before the start has no length: nothing wraps, nothing divides by 0.
  gStageMap.loopStart[0] = 100;
  gStageMap.loopEnd[0] = 100;
  gStageMap.activeLoop = 0;
  gStageMap.loopState[0] = 0;
  EXPECT_EQ(loopColumn(150), 150);
  gStageMap.activeLoop = -1;
}

struct ChipSetCase {
  int32_t stage, chipSet;
  int16_t backFrom, terrainFrom;
  uint8_t highOn;
  int16_t highAlpha;
};

// Stages 1 to 4 use set 1, 5 and 6 use set 5, 7 to 11 use set 7, and 12 uses set 12. The
// thresholds follow the set, and both periods are always 16. High shadows are on at 128 only for
// sets 1 and 5, and are checked just up to stage 11.
TEST_F(StageMapTest, ChipSetsByStage) {
  const ChipSetCase cases[] = {
      {1, 1, 448, 384, 1, 128}, {4, 1, 448, 384, 1, 128}, {5, 5, 448, 448, 1, 128},
      {6, 5, 448, 448, 1, 128}, {7, 7, 512, 512, 0, 0},   {9, 7, 512, 512, 0, 0},
      {11, 7, 512, 512, 0, 0},  {12, 12, 512, 512, 0, 0},
  };
  for (const ChipSetCase& k : cases) {
    gShadows = Shadows{};
    gShadows.highOn = 0;
    gShadows.highAlpha = 0;
    EXPECT_EQ(selectChipSet(k.stage), k.chipSet) << k.stage;
    EXPECT_EQ(gChipAnim.backFrom, k.backFrom) << k.stage;
    EXPECT_EQ(gChipAnim.terrainFrom, k.terrainFrom) << k.stage;
    EXPECT_EQ(gChipAnim.backPeriod, 16);
    EXPECT_EQ(gChipAnim.terrainPeriod, 16);
    if (k.stage <= 11) {
      EXPECT_EQ(gShadows.highOn, k.highOn) << k.stage;
      EXPECT_EQ(gShadows.highAlpha, k.highAlpha) << k.stage;
    }
  }
}

uint64_t mapDigest() {
  Digest d;
  digestStageMap(d);
  return d.result();
}

// Every way the code grid gets written shows in the next digest: the value
// right after the write (with whatever the digest remembered from before)
// equals the one taken after the grid was scrambled and put back, which
// leaves nothing remembered.
struct GridWriteCase {
  const char* name;
  void (*write)();
};

// Covers placeCode in an ordinary row and in row 0, placeCode redirected through a loop, direct
// writes including the grid's last cell, a reset, and a fresh decode.
const GridWriteCase kGridWrites[] = {
    {"a code placed in its own row", [] { placeCode(9, 3, 18); }},
    {"a speed code placed in row 0", [] { placeCode(12, 20, 70); }},
    {"a code placed through the loop", [] {
       gStageMap.loopStart[0] = 2;
       gStageMap.loopEnd[0] = 6;
       gStageMap.activeLoop = 0;
       placeCode(15, 7, 33);
       gStageMap.activeLoop = -1;
     }},
    {"a cell written in place, as a stage marks a block solid", [] {
       gStageMap.codeLayer[mapIndex(17, 10)] = 18;
     }},
    {"the last cell of the grid", [] { gStageMap.codeLayer[kMapCells - 1] = 1; }},
    {"the grids reset", [] { resetStageMap(); }},
    {"another map decoded", [] { decode(makeImage(30, 35, 6, {{kCode, 4, 4, 17}, {kCode, 29, 34, 45}})); }},
};

// The digest must be stable when nothing changes, and must differ after the write. Scrambling
// every cell, taking a digest and copying the cells back must then give the same value as right
// after the write, so the digest holds nothing over from before.
TEST_F(StageMapTest, DigestFollowsEveryWriteToTheCodeGrid) {
  for (const GridWriteCase& c : kGridWrites) {
    SCOPED_TRACE(c.name);
    decode(makeImage(40, 35, 6, {{kCode, 1, 1, 18}, {kCode, 8, 12, 64}}));
    const uint64_t before = mapDigest();
    EXPECT_EQ(mapDigest(), before);
    c.write();
    const uint64_t after = mapDigest();
    EXPECT_NE(after, before);

    std::vector<int16_t> kept(std::begin(gStageMap.codeLayer), std::end(gStageMap.codeLayer));
    for (int16_t& v : gStageMap.codeLayer) v = static_cast<int16_t>(v + 1);
    mapDigest();
    std::copy(kept.begin(), kept.end(), gStageMap.codeLayer);
    EXPECT_EQ(mapDigest(), after);
  }
}

// A restored snapshot puts the saved grid back behind the digest's back.
TEST_F(StageMapTest, DigestFollowsASnapshotRestore) {
  decode(makeImage(40, 35, 6, {{kCode, 1, 1, 18}}));
  SimulationSnapshot snapshot;
  snapshot.save();
  const uint64_t saved = mapDigest();
  placeCode(20, 20, 19);
  const uint64_t changed = mapDigest();
  EXPECT_NE(changed, saved);
  snapshot.restore();
  EXPECT_EQ(mapDigest(), saved);
  placeCode(20, 20, 19);
  EXPECT_EQ(mapDigest(), changed);
}

// loadStage over a throw-away content folder.
class StageLoadTest : public ::testing::Test {
 protected:
  // mkdtemp fills the XXXXXX part in place and returns null on failure. Stage 2 runs unrecorded
  // unless a case changes it.
  void SetUp() override {
    char tmpl[] = "/tmp/quillex-world-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    setContentDir(root_.string());
    setPlatform(&kit_);
    gGame = GameState{};
    gShip = PlayerShip{};
    gScroll = Scroll{};
    gGame.stage = 2;
    gGame.playMode = kPlayUnrecorded;
  }
  void TearDown() override {
    setPlatform(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  // Maps go to data_noenc/map/stageNN/map.fmf under the root, with a two-digit stage number, and
  // the directories are created first.
  void writeMap(int stage, const FmfImage& img) {
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(encodeFmf(img, &bytes));
    char rel[64];
    std::snprintf(rel, sizeof rel, "data_noenc/map/stage%02d/map.fmf", stage);
    std::filesystem::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  std::filesystem::path root_;
  HeadlessPlatform kit_;
};

// The 84 at column 30 becomes checkpointX[1] = 30*32 = 960. Loading also resets the scroll to
// speed -1 with a 0.1 step, clears the restart flags and the draw order, sets the fade to 255, and
// picks chip set 1 and music set 2 for stage 2.
TEST_F(StageLoadTest, LoadsTheGridsAndResetsTheStage) {
  writeMap(2, makeImage(40, 35, 6, {{kCode, 30, 4, 84}, {kBack, 1, 1, 9}}));
  gScroll.checkpoint = 3;
  gDrawOrder.backLayerFirst = 1;
  gGame.restartStage = 1;
  ASSERT_TRUE(loadStage());
  EXPECT_EQ(gStageMap.width, 40);
  EXPECT_EQ(gStageMap.height, 35);
  EXPECT_EQ(gStageMap.checkpointX[1], 960.0);
  EXPECT_EQ(gStageMap.backLayer[kMapStride + 1], 9);
  EXPECT_EQ(gScroll.checkpoint, 0);
  EXPECT_EQ(gScroll.speed, -1.0);
  EXPECT_EQ(gScroll.targetSpeed, -1.0);
  EXPECT_EQ(gScroll.speedStep, 0.1);
  EXPECT_EQ(gDrawOrder.backLayerFirst, 0);
  EXPECT_EQ(gGame.restartStage, 0);
  EXPECT_EQ(gGame.fadeLevel, 255);
  EXPECT_EQ(gStageSets.chipSet, 1);
  EXPECT_EQ(gStageSets.musicSet, 2);
}

// A continue keeps checkpoint 3 instead of resetting it, sets stageFrame to 8, and clears the
// continue flag.
TEST_F(StageLoadTest, ContinueKeepsTheRestartPoint) {
  writeMap(2, makeImage(40, 35, 6, {}));
  gScroll.checkpoint = 3;
  gGame.continueAtCheckpoint = 1;
  gGame.restartStage = 1;
  ASSERT_TRUE(loadStage());
  EXPECT_EQ(gScroll.checkpoint, 3);
  EXPECT_EQ(gGame.stageFrame, 8);
  EXPECT_EQ(gGame.continueAtCheckpoint, 0);
}

// A map 1001 wide, one 36 high, an absent file and a three-byte file each make loadStage fail.
// None of them changes the grids or the width left by the last good load.
TEST_F(StageLoadTest, BadOrOversizedMapsFailAndLeaveTheGrids) {
  writeMap(2, makeImage(40, 35, 6, {{kBack, 0, 0, 7}}));
  gGame.restartStage = 1;
  ASSERT_TRUE(loadStage());
  ASSERT_EQ(gStageMap.backLayer[0], 7);

  writeMap(2, makeImage(1001, 2, 1, {}));
  EXPECT_FALSE(loadStage());
  writeMap(2, makeImage(4, 36, 1, {}));
  EXPECT_FALSE(loadStage());
  std::filesystem::remove(root_ / "data_noenc/map/stage02/map.fmf");
  EXPECT_FALSE(loadStage());
  std::ofstream(root_ / "data_noenc/map/stage02/map.fmf") << "FMF";
  EXPECT_FALSE(loadStage());
  EXPECT_EQ(gStageMap.backLayer[0], 7);
  EXPECT_EQ(gStageMap.width, 40);
}

// Loading stage 1 reseeds the generator each time, so the first number after the second load
// matches the first number after the first load.
TEST_F(StageLoadTest, StageOneReseedsTheGeneratorEveryTime) {
  writeMap(1, makeImage(40, 35, 6, {}));
  gGame.stage = 1;
  gGame.restartStage = 1;
  ASSERT_TRUE(loadStage());
  const int32_t first = nextRandom();
  nextRandom();
  gGame.restartStage = 1;
  ASSERT_TRUE(loadStage());
  EXPECT_EQ(nextRandom(), first);
}

struct StartRecordCase {
  int16_t stage, playMode;
  uint8_t practice;
  int16_t before, after;
};

// Only stage 2 raises the record, and only in normal or unrecorded play without practice, from 1
// or 0 to 2. Replay, demo and practice leave it alone. Stage 1 does not lower a record of 2, and
// stage 3 leaves a record of 1 unchanged.
TEST_F(StageLoadTest, StartRecordRisesOnlyForLiveNonPracticeRunsUpToStageTwo) {
  const StartRecordCase cases[] = {
      {2, kPlayNormal, 0, 1, 2},     {2, kPlayUnrecorded, 0, 0, 2}, {2, kPlayReplay, 0, 1, 1},
      {2, kPlayDemo, 0, 1, 1},       {2, kPlayNormal, 1, 1, 1},     {1, kPlayNormal, 0, 2, 2},
      {3, kPlayUnrecorded, 0, 1, 1},
  };
  for (int stage = 1; stage <= 3; ++stage) writeMap(stage, makeImage(8, 35, 6, {}));
  for (const StartRecordCase& k : cases) {
    gGame.stage = k.stage;
    gGame.playMode = k.playMode;
    gGame.practice = k.practice;
    gGame.difficulty = kHard;
    gGame.restartStage = 1;
    gRecords.startStage[kHard] = k.before;
    ASSERT_TRUE(loadStage());
    EXPECT_EQ(gRecords.startStage[kHard], k.after) << k.stage << " " << k.playMode;
  }
}

}  // namespace
}  // namespace qx
