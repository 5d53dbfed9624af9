// Stage 8's cast besides its boss, frame by frame on the headless backend:
// rocks breaking by size, the ground target's wear, the heavy aircraft and
// its re-entry marker, the delayed cells by difficulty, and the rock
// formations at pseudo-depth for several view positions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "stages/families/pseudo_depth.hpp"
#include "stages/families/stage_rules.hpp"
#include "stages/stage08/stage08.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace stage08_cast_test {

using namespace qx::stage08;

constexpr int32_t kRockCode = 185;       // layer 4, kind 25
constexpr int32_t kTargetCode = 92;      // layer 2, kind 28
constexpr int32_t kAircraftCode = 189;   // layer 4, kind 29
constexpr int32_t kSpawnerCode = 91;     // layer 2, kind 27
constexpr int32_t kFormationCode = 42;   // layer 1, kind 34

class Stage8Test : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(8);
    gScroll.speed = 0.0;
  }
  static int rocks(int32_t size) {
    int n = 0;
    for (int i = kEnemyLayerStart[4]; i < kEnemyLayerStart[5]; ++i) {
      const EnemyRecord& e = gEnemies.records[i];
      if (e.state != kEnemyFree && e.kind == 25 && e.aux32[0] == size) ++n;
    }
    return n;
  }
};

// Each size has its toughness, circle and speed; shot apart, a large rock
// leaves two middling ones, a middling one two small ones, a small one
// nothing; the pieces fly off either side of its heading.
TEST_F(Stage8Test, RocksBreakIntoTheNextSmallerSize) {
  struct Case {
    int16_t cell;
    int32_t size;
    int16_t radius;
    double speed;
    int pieces;
    int32_t pieceSize;
  };
  const Case cases[] = {
      {0, 400, 26, 3.6, 2, 1},
      {1, 200, 19, 3.8, 2, 2},
      {2, 100, 14, 4.0, 0, -1},
  };
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& r = spawn(kRockCode, c.cell, 100, 0, 480);
    frame();
    EXPECT_EQ(r.maxHp, enemyHitPoints(c.size, static_cast<int16_t>(r.rankAtSpawn))) << "cell " << c.cell;
    EXPECT_EQ(r.hitRadius[0], c.radius) << "cell " << c.cell;
    EXPECT_EQ(r.speed, c.speed) << "cell " << c.cell;
    EXPECT_EQ(r.heading, 480) << "heading = angle";
    r.state = kEnemyDestroyed;
    frame();
    if (c.pieces > 0) {
      EXPECT_EQ(rocks(c.pieceSize), c.pieces) << "cell " << c.cell;
    } else {
      EXPECT_EQ(count(4, 25), 0) << "a small rock leaves nothing";
    }
    EXPECT_GT(liveBullets(15), 0) << "grit (harmless debris)";
  }
}

TEST_F(Stage8Test, TheGroundTargetShowsItsWear) {
  EnemyRecord& t = spawn(kTargetCode, 0, 300, 0, 512);
  t.delayClass = -1;
  frame();
  EXPECT_EQ(t.x, 336) << "placed at 336 without delay";
  EXPECT_EQ(t.hitMode, kHitShotsOnly);
  struct Case {
    int32_t hpQuarters100;  // hp in hundredths of maxHp
    int32_t cell;
  };
  for (const Case c : {Case{100, 0}, Case{76, 0}, Case{74, 1}, Case{50, 1}, Case{49, 2}, Case{25, 2}, Case{24, 3},
                       Case{1, 3}}) {
    t.hp = static_cast<int32_t>(static_cast<int64_t>(t.maxHp) * c.hpQuarters100 / 100);
    frame();
    EXPECT_EQ(t.cell, c.cell) << c.hpQuarters100 << "% left";
  }
  t.state = kEnemyDestroyed;
  frame();
  EXPECT_EQ(t.state, kEnemyFree);
}

// Eight wing guns and three jets; it arrives from its side, and shot down
// it places a re-entry marker with cell 1 (from above) or 2 (from below).
TEST_F(Stage8Test, TheHeavyAircraftSwaysAndLeavesAReentryMarker) {
  for (const double y : {-300.0, 300.0}) {
    SetUp();
    EnemyRecord& a = spawn(kAircraftCode, 0, 400, y, 512);
    frame();
    EXPECT_EQ(a.x, 100) << "it starts at x 100";
    EXPECT_EQ(a.upperPartCount, 8);
    EXPECT_EQ(a.lowerPartCount, 3);
    EXPECT_EQ(a.maxHp, enemyHitPoints(9600, static_cast<int16_t>(a.rankAtSpawn)));
    frames(200);
    a.state = kEnemyDestroyed;
    frame();
    EnemyRecord* m = find(2, 27);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->cell, y < 0 ? 1 : 2);
  }
}

// The delayed cells 1 and 2 wait by difficulty, then send a heavy aircraft
// (code 189) unless the stage has come past 8511.
TEST_F(Stage8Test, DelayedCellsWaitByDifficulty) {
  struct Case {
    int16_t difficulty;
    int32_t delay;
  };
  for (const Case c : {Case{0, 560}, Case{1, 480}, Case{2, 240}, Case{3, 160}}) {
    SetUp();
    gGame.difficulty = c.difficulty;
    spawn(kSpawnerCode, 1, 100, 0, 0);
    frames(c.delay);
    EXPECT_EQ(count(4, 29), 0) << "difficulty " << c.difficulty << " still waiting";
    frames(3);
    EXPECT_EQ(count(4, 29), 1) << "difficulty " << c.difficulty;
  }
  SetUp();
  gScroll.x = -(8600.0 - 640.0);
  ASSERT_GT(stageDistance(), 8511);
  spawn(kSpawnerCode, 2, 100, 0, 0);
  frames(600);
  EXPECT_EQ(count(4, 29), 0) << "too far on: freed without sending";
}

// At depth 2.8 a formation keeps its world place (x times 2.8) and is shown
// at x = wx / 2.8 and y = wy - (viewY + 320) / (8.96 / 2.8): it pans
// 0.3125 of the view's pan and moves 1/2.8 of the scroll.
TEST_F(Stage8Test, RockFormationsSitAtPseudoDepth) {
  EnemyRecord& f = spawn(kFormationCode, 3, 280, 100, 0);
  gGame.viewY = -320.0;
  frame();
  EXPECT_DOUBLE_EQ(f.depth, kRockFormationDepth);
  EXPECT_DOUBLE_EQ(f.auxF[0], 280 * 2.8);
  EXPECT_DOUBLE_EQ(f.auxF[1], 100);
  EXPECT_EQ(f.hitMode, kHitNone);
  struct Case {
    double viewY, scroll;
  };
  for (const Case c : {Case{-320, 0}, Case{-400, 0}, Case{-160, 0}, Case{-240, -1.0}}) {
    gGame.viewY = c.viewY;
    gScroll.speed = c.scroll;
    const double wx = f.auxF[0] + c.scroll;
    frame();
    EXPECT_DOUBLE_EQ(f.x, wx / 2.8) << "viewY " << c.viewY;
    EXPECT_DOUBLE_EQ(f.y, 100 - (c.viewY + 320) / (8.96 / 2.8)) << "viewY " << c.viewY;
  }
}

// Eight layouts by cell mod 8, each a few rock pieces; a cell and the cell
// eight further give the same one.
TEST_F(Stage8Test, RockFormationLayoutsByCell) {
  int pieces[kRockLayouts] = {};
  for (int cell = 0; cell < kRockLayouts; ++cell) {
    SetUp();
    EnemyRecord& f = spawn(kFormationCode, static_cast<int16_t>(cell), 0, 0, 0);
    frame();
    pieces[cell] = f.upperPartCount;
    EXPECT_GE(pieces[cell], 1);
    for (int i = 0; i < f.upperPartCount; ++i) EXPECT_EQ(upper(f, i).kind, 34);
    SetUp();
    EnemyRecord& g = spawn(kFormationCode, static_cast<int16_t>(cell + kRockLayouts), 0, 0, 0);
    frame();
    EXPECT_EQ(g.upperPartCount, pieces[cell]) << "cell " << cell + kRockLayouts;
  }
}

}  // namespace stage08_cast_test
}  // namespace qx
