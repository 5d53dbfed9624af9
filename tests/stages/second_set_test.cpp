// The second standard enemy set in play: from stage 7 on, kinds 5, 7 and 13
// are other machines, and every cell they and their parts show must be one
// the second set's pictures fill. A spawner cell of stages 7 and 8 sends the
// larger bomber.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "media/asset_tables.hpp"
#include "media/asset_tables_rows.hpp"
#include "platform/paths.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace second_set_test {

namespace fs = std::filesystem;

constexpr int32_t kConditionalSpawner = 91;  // layer 2, kind 27
constexpr int kLayer4 = 4;

class SecondSetTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    dir_ = fs::temp_directory_path() /
           ("qx_second_set_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    for (const ImageLoadList& list : {standardSharedLoads(), standardSetLoads(0), standardSetLoads(1)})
      for (int i = 0; i < list.count; ++i) {
        const fs::path p = dir_ / list.rows[i].entry.path;
        fs::create_directories(p.parent_path());
        std::ofstream(p) << "x";
      }
    setContentDir(dir_.string());
    gImages = ImageTables{};
    playStage(7);
    loadStandardSet(gGame.stage);
  }
  void TearDown() override {
    unloadStandardSet();
    std::error_code ec;
    fs::remove_all(dir_, ec);
    StageFixture::TearDown();
  }
  // Every picture handle drawn over n frames.
  std::set<Handle> drawnOver(int n) {
    std::set<Handle> seen;
    kit_.recordDraws = true;
    for (int i = 0; i < n; ++i) {
      ++gGame.stageFrame;
      kit_.draws.clear();
      frame();
      for (const DrawCall& d : kit_.draws)
        if (d.kind == DrawCall::Rotated || d.kind == DrawCall::Image) seen.insert(d.image);
      blankCells += blankPartCells();
    }
    return seen;
  }
  // Parts of live enemies whose cell (or overlay cell) has no picture: they
  // would be drawn as nothing.
  static int blankPartCells() {
    int n = 0;
    for (const EnemyRecord& e : gEnemies.records) {
      if (e.state == kEnemyFree) continue;
      auto check = [&n](int16_t slot) {
        if (slot < 0) return;
        const EnemyPartRecord& p = partAt(slot);
        if (p.state != 2 || p.kind == 22) return;
        n += gImages.part[p.kind][p.cell] == 0;
        if (p.overlayCell >= 0) n += gImages.part[p.kind][p.overlayCell] == 0;
      };
      for (int16_t slot : e.lowerParts) check(slot);
      for (int16_t slot : e.upperParts) check(slot);
    }
    return n;
  }
  int blankCells = 0;
  fs::path dir_;
};

TEST_F(SecondSetTest, KindsFiveSevenAndThirteenShowTheSecondSetsPictures) {
  ASSERT_EQ(gGame.standardSet, 1);
  struct Case {
    const char* what;
    int32_t code;
    double x, y;
    int frames;
    std::vector<Handle> pictures;  // each must be drawn at least once
  };
  const ImageTables& g = gImages;
  // The bomber stops at x 290 and opens its hatches (cells 2 to 5) and
  // wings; the carrier's turret shows its barrels as an overlay.
  const Case cases[] = {
      {"heavy bomber", 165, 360, 0, 700,
       {g.enemy[5][0], g.part[3][0], g.part[3][1], g.part[3][2], g.part[3][5]}},
      {"heavy carrier", 71, 300, 0, 300, {g.enemy[7][0], g.part[5][0], g.part[5][1], g.part[5][2]}},
      {"small fighter", 173, 300, 0, 30, {g.enemy[13][0]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    resetEnemyPools();
    resetEnemyLayerTops();
    spawn(c.code, 0, c.x, c.y, 512);
    const std::set<Handle> seen = drawnOver(c.frames);
    for (Handle h : c.pictures) {
      EXPECT_NE(h, 0);
      EXPECT_EQ(seen.count(h), 1u) << "handle " << h;
    }
    EXPECT_EQ(blankCells, 0) << "frames showing a part cell the second set leaves empty";
    blankCells = 0;
  }
}

TEST_F(SecondSetTest, SpawnerCellZeroOfStagesSevenAndEightSendsTheLargerBomber) {
  for (int16_t stage : {7, 8}) {
    SCOPED_TRACE(stage);
    resetEnemyPools();
    resetEnemyLayerTops();
    playStage(stage);
    gScroll.speed = 0.0;
    spawn(kConditionalSpawner, 0, 0, 120);
    frames(3);
    ASSERT_EQ(count(kLayer4, 5), 1);
    const EnemyRecord& b = *find(kLayer4, 5);
    EXPECT_DOUBLE_EQ(b.y, 120);
    // The larger bomber: three hit circles and four upper parts (two wings,
    // two hatch guns) where the first set's has one circle and two wings.
    int circles = 0;
    for (int16_t r : b.hitRadius) circles += r >= 0;
    EXPECT_EQ(circles, 3);
    int uppers = 0;
    for (int16_t slot : b.upperParts) uppers += slot >= 0;
    EXPECT_EQ(uppers, 4);
  }
}

}  // namespace second_set_test
}  // namespace qx
