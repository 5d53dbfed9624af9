// The stage table is every stage's front door: its rows must be whole, the
// run must be exactly the stages it says, and every stage kind a stage's
// map places must have a procedure in that stage's cast.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "core/game_state.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/stage_table.hpp"
#include "world/fmf_map.hpp"
#include "world/stage_map.hpp"

namespace qx {
namespace stage_table_test {

TEST(StageTable, EveryStageHasItsRowAndAnyOtherNumberAnEmptyOne) {
  for (int stage = 1; stage <= kStageCount; ++stage) {
    const StageRow& row = stageRow(stage);
    EXPECT_EQ(row.number, stage);
    ASSERT_NE(row.cast, nullptr) << stage;
    ASSERT_NE(row.pictures, nullptr) << stage;
    ASSERT_NE(row.sounds, nullptr) << stage;
    EXPECT_LE(row.sounds->count, kMaxStageSounds) << stage;
    EXPECT_EQ(row.inRun, stage <= kLastRunStage) << "the run is stages 1 to " << kLastRunStage;
    if (row.inRun) {
      EXPECT_GT(row.pictures->count, 0) << "stage " << stage << " is played without pictures";
    }
  }
  for (int stage : {-1, 0, kStageCount + 1, 99}) {
    const StageRow& row = stageRow(stage);
    EXPECT_EQ(row.number, 0) << stage;
    EXPECT_FALSE(row.inRun) << stage;
    EXPECT_EQ(row.pictures->count, 0) << stage;
    EXPECT_EQ(row.sounds->count, 0) << stage;
    for (StageKindProc proc : row.cast->kinds) EXPECT_EQ(proc, nullptr) << stage;
    for (StagePartProc proc : row.cast->parts) EXPECT_EQ(proc, nullptr) << stage;
  }
}

// The slot follows the stage start: another stage's cast never runs, and a
// kind outside 24..34 never reaches a stage's table.
TEST(StageTable, TheSlotCallsOnlyTheRunningStagesCast) {
  useStageCast(1);
  EXPECT_EQ(gStageCast, stageRow(1).cast);
  useStageCast(2);
  EXPECT_EQ(gStageCast, stageRow(2).cast);
  useStageCast(0);
  EXPECT_EQ(gStageCast, stageRow(0).cast);

  static int calls = 0;
  static const StageCast kCounting = {{[](EnemyRecord&) { ++calls; }}, {}};
  gStageCast = &kCounting;
  EnemyRecord e{};
  for (int32_t kind : {kFirstStageKind - 1, kLastStageKind + 1, kFirstStageKind}) {
    e.kind = kind;
    updateStageEnemyKind(e);
  }
  EXPECT_EQ(calls, 1);
  gStageCast = nullptr;
  updateStageEnemyKind(e);  // no stage loaded: rides along
  EXPECT_EQ(calls, 1);
}

// A kind a map places but the cast leaves empty would sit on the ground
// doing nothing: read each built map of the run and look every one up.
TEST(StageTable, EveryStageKindTheRunsMapsPlaceHasAProcedure) {
  const char* pack = std::getenv("QX_CONTENT_DIR");
  if (pack == nullptr) GTEST_SKIP() << "QX_CONTENT_DIR not set";
  for (int stage = 1; stage <= kStageCount; ++stage) {
    const StageRow& row = stageRow(stage);
    if (!row.inRun) continue;
    char name[64];
    std::snprintf(name, sizeof name, "/data_noenc/map/stage%02d/map.fmf", stage);
    const std::string path = std::string(pack) + name;
    if (!std::filesystem::exists(path)) GTEST_SKIP() << "no built map " << path;
    FmfMap map;
    ASSERT_TRUE(map.load(path.c_str())) << path;
    ASSERT_TRUE(fitsStageMap(map)) << path;
    gStageMap.width = static_cast<int16_t>(map.width());
    gStageMap.height = static_cast<int16_t>(map.height());
    resetStageMap();
    decodeStageMap(map);
    std::set<int32_t> placed;
    for (int32_t i = 0; i < kMapCells; ++i) {
      const int32_t code = gStageMap.enemyLayer[i];
      if (code < 0) continue;  // an empty cell
      const int32_t kind = decodeSpawnCode(code).kind;
      if (kind >= kFirstStageKind && kind <= kLastStageKind) placed.insert(kind);
    }
    EXPECT_FALSE(placed.empty()) << "stage " << stage << " places none of its own kinds";
    for (int32_t kind : placed)
      EXPECT_NE(row.cast->kinds[kind - kFirstStageKind], nullptr)
          << "stage " << stage << " places kind " << kind << " but its cast has no procedure for it";
  }
}

}  // namespace stage_table_test
}  // namespace qx
