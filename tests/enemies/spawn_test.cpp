/*
 * Checks the map-driven spawner. cell() writes one map cell across the enemy, spawn, param and
 * preset layers, and sweepAt() runs spawnSweep with a chosen right column. Tests then count live
 * records in one layer's slot range or read them directly; in layer 2 the first slot is 180, so
 * fills land at 180, 181 and so on in spawn order. The initial sweep, which places only preset
 * cells, and the scripted first-frame objects of certain stages are checked the same way.
 */
#include <gtest/gtest.h>

#include "combat/player_ship.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/spawn.hpp"
#include "platform/headless/headless_platform.hpp"
#include "core/game_state.hpp"
#include "stages/stage_table.hpp"
#include "world/scroll.hpp"
#include "world/stage_map.hpp"

namespace qx {
namespace {

constexpr int32_t kCode = 70;  // layer 2, kind 6

class SpawnTest : public ::testing::Test {
 protected:
  // Each test gets a 400 × 35 map, empty pools and reset layer tops, so layer 2 fills from slot
  // 180.
  void SetUp() override {
    setPlatform(&kit_);
    gGame = GameState{};
    gScroll = Scroll{};
    resetStageMap();
    gStageMap.width = 400;
    gStageMap.height = 35;
    resetEnemyPools();
    resetEnemyLayerTops();
  }
  void TearDown() override { setPlatform(nullptr); }

  static void cell(int column, int row, int32_t code, int16_t f, int16_t param = 0,
                   uint8_t preset = 0) {
    // Layers are stored row-major with kMapStride entries per row.
    const int i = row * kMapStride + column;
    gStageMap.enemyLayer[i] = code;
    gStageMap.spawnLayer[i] = f;
    gStageMap.paramLayer[i] = param;
    gStageMap.presetLayer[i] = preset;
  }
  // A normal sweep with the right column at t.
  static void sweepAt(int t) {
    // Right column t means spawnColumn t + 2; e.g. t 60 sets spawnColumn 62.
    gScroll.spawnColumn = static_cast<int16_t>(t + 2);
    gScroll.initialSweep = 0;
    spawnSweep();
  }
  static int live(int layer) {
    int n = 0;
    // Counts non-free records from this layer's start up to the next layer's start.
    for (int i = kEnemyLayerStart[layer]; i < kEnemyLayerStart[layer + 1]; ++i)
      if (gEnemies.records[i].state != kEnemyFree) ++n;
    return n;
  }
  static const EnemyRecord& first(int layer) { return gEnemies.records[kEnemyLayerStart[layer]]; }

  HeadlessPlatform kit_;
};

struct DueCase {
  int16_t f;
  int dueAt;  // right column, relative to the cell's column, at which it spawns
  int16_t angle;
  int16_t delayClass;
};

TEST_F(SpawnTest, EachCellSpawnsWhenItsDelayHasRunAndFacesItsDirection) {
  const DueCase cases[] = {
      {8, 0, 512, -1},     // the map's default: at the right edge
      {37, 2, 320, 0},     // delay 2, direction 5
      {200, 20, 512, 1},   // long delay: from behind
      {-3, 0, -192, -1},   // the direction keeps its sign
      {191, 20, 960, 0},   // delay 11
      {16, 0, 0, 0},       // delay 1 is no delay
  };
  const int c = 100, r = 12;
  for (const DueCase& dc : cases) {
    resetEnemyPools();
    cell(c, r, kCode, dc.f);
    // Sweeps from 3 left of the cell to 22 right: nothing may exist before c + dueAt, exactly one
    // exists from then on, and none is added later.
    for (int t = c - 3; t <= c + 22; ++t) {
      sweepAt(t);
      if (t < c + dc.dueAt) {
        EXPECT_EQ(live(2), 0) << dc.f << " at " << t;
      }
      if (t == c + dc.dueAt) {
        ASSERT_EQ(live(2), 1) << dc.f;
        const EnemyRecord& e = first(2);
        EXPECT_EQ(e.angle, dc.angle) << dc.f;
        EXPECT_EQ(e.heading, static_cast<double>(dc.angle)) << dc.f;
        EXPECT_EQ(e.delayClass, dc.delayClass) << dc.f;
        EXPECT_EQ(e.kind, 6);
        EXPECT_EQ(e.spawnParam1, c);
        EXPECT_EQ(e.spawnParam2, r);
        EXPECT_EQ(e.fromMap, 1);
        EXPECT_EQ(e.drawMargin, 32);
        EXPECT_EQ(e.x, 32.0 * c - 320.0 + gScroll.x);
        // Row 12 gives 32·12 + 16 - 560 = -160; x is 32 per column less 320, shifted by the
        // scroll.
        EXPECT_EQ(e.y, 32.0 * r + 16.0 - 560.0);
      }
    }
    EXPECT_EQ(live(2), 1) << dc.f << ": spawned once only";
  }
}

TEST_F(SpawnTest, TheCellParameterBecomesTheCell) {
  // Parameter 96+5 gives cell 5, while 50 and 96+16 both give 0; rows 3 to 5 fill slots 180 to 182
  // in row order.
  cell(50, 3, kCode, 8, 96 + 5);
  cell(50, 4, kCode, 8, 50);
  cell(50, 5, kCode, 8, 96 + 16);
  sweepAt(50);
  ASSERT_EQ(live(2), 3);
  EXPECT_EQ(gEnemies.records[180].cell, 5);
  EXPECT_EQ(gEnemies.records[181].cell, 0);
  EXPECT_EQ(gEnemies.records[182].cell, 0);
}

TEST_F(SpawnTest, OneColumnSpawnsInRowOrderAndAFullLayerLosesTheRest) {
  // Occupies every layer-2 slot but 180, so only the first cell in row order, row 7, finds room.
  for (int i = 181; i < 280; ++i) gEnemies.records[i].state = kEnemyActive;
  cell(60, 20, kCode, 8, 96 + 1);
  cell(60, 7, kCode, 8, 96 + 2);
  sweepAt(60);
  EXPECT_EQ(gEnemies.records[180].spawnParam2, 7);
  EXPECT_EQ(gEnemies.records[180].cell, 2);
  // The lost cell is not retried.
  gEnemies.records[185].state = kEnemyFree;
  sweepAt(61);
  EXPECT_EQ(gEnemies.records[185].state, kEnemyFree);
}

TEST_F(SpawnTest, InitialSweepPlacesOnlyPresetCellsInTheVisibleColumns) {
  gScroll.x = 0.0;
  cell(5, 10, kCode, 200, 0, 1);   // preset: placed at once, delay ignored
  cell(5, 11, kCode + 1, 8, 0, 0); // not preset: never
  cell(22, 2, kCode + 2, 8, 0, 1); // right of the view, inside the sweep
  // The initial sweep takes the preset cells at columns 22 and 5, ignores their delay, and clears
  // initialSweep; column 5 lands at 32·5 - 320 = -160.
  gScroll.spawnColumn = 22;        // right column 20
  gScroll.initialSweep = 1;
  spawnSweep();
  EXPECT_EQ(gScroll.initialSweep, 0);
  ASSERT_EQ(live(2), 2);
  // Columns right to left: the far cell first.
  EXPECT_EQ(gEnemies.records[180].kind, 8);
  EXPECT_EQ(gEnemies.records[180].spawnParam1, 22);
  const EnemyRecord& placed = gEnemies.records[181];
  EXPECT_EQ(placed.kind, 6);
  EXPECT_EQ(placed.x, 160.0 - 320.0);
  EXPECT_EQ(placed.delayClass, 0);
  EXPECT_EQ(placed.angle, 512);
  EXPECT_EQ(placed.spawnParam2, 10);
}

TEST_F(SpawnTest, InitialSweepSkipsColumnsLeftOfItsWindow) {
  cell(3, 10, kCode, 8, 0, 1);
  cell(8, 10, kCode, 8, 0, 1);
  // A right column of 30 sweeps down to column 8, so column 3 is never reached.
  gScroll.spawnColumn = 32;  // right column 30: the sweep reaches column 8
  gScroll.initialSweep = 1;
  spawnSweep();
  ASSERT_EQ(live(2), 1);
  EXPECT_EQ(first(2).spawnParam1, 8);
}

struct FirstFrameCase {
  int16_t stage;
  int layer;
  int32_t kind;
  double x;
};

TEST_F(SpawnTest, FirstFrameObjectsOfTheScriptedStages) {
  // Each case gives the stage, the layer its object lands in, its kind and its x.
  const FirstFrameCase cases[] = {{1, 4, 25, -160.0}, {7, 2, 33, 0.0}, {11, 2, 24, -160.0}};
  for (const FirstFrameCase& c : cases) {
    resetEnemyPools();
    gScroll = Scroll{};
    gGame.stage = c.stage;
    useStageCast(gGame.stage);
    gGame.stageFrame = 1;
    spawnFirstFrameObjects();
    ASSERT_EQ(live(c.layer), 1) << c.stage;
    const EnemyRecord& e = first(c.layer);
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.x, c.x);
    EXPECT_EQ(e.angle, 512);
    EXPECT_EQ(e.cell, 0);
    EXPECT_EQ(gScroll.checkpoint, 1);
    if (c.stage == 7) {
      EXPECT_EQ(gScroll.speed, 0.0);
      EXPECT_EQ(gScroll.targetSpeed, 0.0);
    }
  }
}

TEST_F(SpawnTest, FirstFrameObjectsOnlyFromTheStageStart) {
  gGame.stage = 1;
  useStageCast(gGame.stage);
  // Three calls that must place nothing: frame 2 of stage 1, stage 1 with checkpoint 2, and stage
  // 2 at its start, which leaves checkpoint at 0.
  gGame.stageFrame = 2;
  spawnFirstFrameObjects();
  gGame.stageFrame = 1;
  gScroll.checkpoint = 2;
  spawnFirstFrameObjects();
  gGame.stage = 2;
  useStageCast(gGame.stage);
  gScroll.checkpoint = 0;
  spawnFirstFrameObjects();
  for (int l = 0; l < kEnemyLayers; ++l) EXPECT_EQ(live(l), 0);
  EXPECT_EQ(gScroll.checkpoint, 0);
}

}  // namespace
}  // namespace qx
