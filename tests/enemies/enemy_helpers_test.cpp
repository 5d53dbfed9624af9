/*
 * Tests the enemy helper routines one at a time against a small fixed world. SetUp resets that
 * world to a 400 by 35 stage map, stage 1's cast, default balance and random seed 1, behind a
 * headless platform. Each test takes records straight from the pool with record(), writes map
 * codes into codeLayer by cell, calls one helper, and checks the fields it changed. The last two
 * tests step the ground-mark pool update by update.
 */
#include <gtest/gtest.h>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "platform/headless/headless_platform.hpp"
#include "core/game_state.hpp"
#include "stages/stage_table.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"
#include "world/stage_map.hpp"

namespace qx {
namespace {

class EnemyHelpersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setPlatform(&kit_);
    buildTrigTables();
    gGame = GameState{};
    gShip = PlayerShip{};
    gScroll = Scroll{};
    gFar = FarBackground{};
    resetStageMap();
    gStageMap.width = 400;
    gStageMap.height = 35;
    resetEnemyPools();
    resetEnemyLayerTops();
    resetEffects();
    resetGroundMarks();
    resetBalanceDefaults();
    gGame.stage = 1;
    useStageCast(gGame.stage);
    seedRandom(1);
  }
  void TearDown() override { setPlatform(nullptr); }

  // Code 80 is the layer-2, kind-16 code the parts tests call inert. Setting kind and an active
  // state lets the helpers treat the record as live.
  static EnemyRecord& record(int32_t code = 80) {
    EnemyRecord* e = allocEnemy(code, 0);
    e->kind = code;
    e->state = kEnemyActive;
    return *e;
  }

  HeadlessPlatform kit_;
};

TEST_F(EnemyHelpersTest, ToughnessAndScoreFromTheSize) {
  struct Case {
    int32_t size;
    int32_t hp, score;
  };
  // hp is not one formula of size: 1 gives 1 and 0 gives 0, while 64 gives 3200. The score stays
  // at 200 or more in these cases, maxHp always equals hp, and a negative size leaves the score
  // alone.
  const Case cases[] = {{2000, 100000, 8800}, {1, 1, 200}, {0, 0, 200}, {64, 3200, 1600}};
  for (const Case& c : cases) {
    EnemyRecord& e = record();
    setToughness(e, c.size, 0);
    EXPECT_EQ(e.hp, c.hp) << c.size;
    EXPECT_EQ(e.maxHp, c.hp) << c.size;
    EXPECT_EQ(e.score, c.score) << c.size;
  }
  EnemyRecord& e = record();
  e.score = 77;
  setToughness(e, -5, 0);
  EXPECT_EQ(e.score, 77);
}

TEST_F(EnemyHelpersTest, FireTimerFiresOncePerPeriodAtItsPhase) {
  // The period and phase come from fireInterval itself, so the expectations follow any balance
  // change instead of hard-coding frames.
  const int32_t p = fireInterval(40, 0, 0);
  const int32_t o = fireInterval(10, 0, 0);
  ASSERT_GT(p, 2);
  EnemyRecord& e = record();
  // This loop plays the caller: phaseTimer counts frames and wait is run down outside fireTimer. A
  // shot fires when phaseTimer mod the period equals the phase and sets wait to period - 1, so
  // wait is back to 0 just before the next firing frame.
  for (int f = 0; f < 4 * p; ++f) {
    e.phaseTimer = f;
    const bool fired = fireTimer(e, 40, 10, 0, 0);
    EXPECT_EQ(fired, f % p == o) << f;
    if (fired) {
      EXPECT_EQ(e.wait, p - 1);
    }
    if (e.wait > 0) e.wait -= 1;
  }
  // While waiting it never fires.
  e.wait = 5;
  e.phaseTimer = o;
  EXPECT_FALSE(fireTimer(e, 40, 10, 0, 0));
}

struct EdgeCase {
  uint8_t fromMap;
  int16_t delayClass;
  double x, y;
  double wantX, wantY;
};

TEST_F(EnemyHelpersTest, PlaceAtEdgeByDelayClass) {
  // Every case ends with fromMap cleared, so a record is placed at the edge only once.
  const EdgeCase cases[] = {
      {1, -1, 100.0, 10.0, 384.0, 10.0},   // enters at the right edge
      {1, 1, 100.0, 10.0, -384.0, 10.0},   // comes from behind
      {1, 0, 100.0, 500.0, 116.0, 464.0},  // its cell's centre, then the bottom edge
      {1, 0, 100.0, -500.0, 116.0, -464.0},
      {0, -1, 100.0, 10.0, 100.0, 10.0},   // not from the map: only the rows beyond
  };
  for (const EdgeCase& c : cases) {
    EnemyRecord& e = record();
    e.fromMap = c.fromMap;
    e.delayClass = c.delayClass;
    e.x = c.x;
    e.y = c.y;
    placeAtEdge(e, 64.0);
    EXPECT_EQ(e.x, c.wantX) << int(c.fromMap) << " " << c.delayClass;
    EXPECT_EQ(e.y, c.wantY) << int(c.fromMap) << " " << c.delayClass;
    EXPECT_EQ(e.fromMap, 0);
  }
}

// viewCentreY is -560 minus the midpoint of -800 and viewY; with viewY -320 that is -560 - (-560)
// = 0. Class -1 sets x to 320 + 32 and scales y by 280 / 400 around that centre, so 200 becomes
// 140, and the class is reset to 0. A class-0 record below the view goes to c + 280 + 32 with x
// shifted by 32.
TEST_F(EnemyHelpersTest, PlaceAtEdgeViewSqueezesRowsAroundTheView) {
  gGame.viewY = -320.0;
  EXPECT_EQ(viewCentreY(), -560 - (-800 + -320) / 2);
  const int32_t c = viewCentreY();
  EnemyRecord& e = record();
  e.fromMap = 1;
  e.delayClass = -1;
  e.x = 0.0;
  e.y = 200.0;
  placeAtEdgeView(e, 32.0);
  EXPECT_EQ(e.x, 352.0);
  EXPECT_EQ(e.y, 200.0 * 280.0 / 400.0 + c);
  EXPECT_EQ(e.delayClass, 0);

  EnemyRecord& g = record();
  g.fromMap = 1;
  g.delayClass = 0;
  g.x = 0.0;
  g.y = 500.0;
  placeAtEdgeView(g, 32.0);
  EXPECT_EQ(g.x, 32.0);
  EXPECT_EQ(g.y, c + 280.0 + 32.0);
}

TEST_F(EnemyHelpersTest, TerrainShapesByCode) {
  // Field x = mx - 320 with the scroll at 0; row 17 spans field y -16..16.
  struct Case {
    int16_t code;
    double mx, my;
    bool inside;
  };
  // Cell (10, 17) spans field x 0 to 32. Code 19 holds x 16 but not 16.5, and 17 is the reverse
  // side. Code 2 holds y 0 but not y -9, and 34 is the reverse. Code 18 holds even a corner point,
  // and 5 holds nothing here.
  const Case cases[] = {
      {19, 320.0 + 16.0, 560.0, true},  {19, 320.0 + 16.5, 560.0, false},
      {17, 320.0 + 15.5, 560.0, false}, {17, 320.0 + 16.0, 560.0, true},
      {2, 330.0, 560.0, true},          {2, 330.0, 551.0, false},
      {34, 330.0, 551.0, true},         {34, 330.0, 570.0, false},
      {1, 340.0, 570.0, true},          {1, 330.0, 570.0, false},
      {35, 330.0, 550.0, true},         {18, 321.0, 545.0, true},
      {5, 330.0, 560.0, false},
  };
  for (const Case& c : cases) {
    gStageMap.codeLayer[17 * kMapStride + 10] = c.code;
    // isInTerrain takes field coordinates, so map pixels are shifted by (-320, -560) with the
    // scroll at 0.
    EXPECT_EQ(isInTerrain(c.mx - 320.0, c.my - 560.0), c.inside) << c.code << " " << c.mx;
  }
}

// codeAtPoint takes map pixels: (101, 69) divided by 32 gives column 3 and row 2. x 32 × 400 or y
// 32 × 35 is one past the last column or row and reads 0.
TEST_F(EnemyHelpersTest, CodeAtPointOutsideTheMapIsZero) {
  int32_t column = 0, row = 0;
  gStageMap.codeLayer[2 * kMapStride + 3] = 18;
  EXPECT_EQ(codeAtPoint(3 * 32 + 5, 2 * 32 + 5, column, row), 18);
  EXPECT_EQ(column, 3);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(codeAtPoint(32.0 * 400, 10.0, column, row), 0);
  EXPECT_EQ(codeAtPoint(10.0, 32.0 * 35, column, row), 0);
}

TEST_F(EnemyHelpersTest, RoadDirectionChangesOnlyAtACellsCentreLine) {
  // Map pixel = field + (320, 560); road code 48 + 4 (heading 256) in cell (10, 17).
  gStageMap.codeLayer[17 * kMapStride + 10] = 52;
  const double fx = 0.0, fy = 0.0;  // map pixel (320, 560): cell (10, 17), first quarter
  // Only a move that crosses the cell's centre line, 15 to 17, returns the road heading 256. A
  // move within a quarter or across the cell's edge keeps the given 512, and code 47, below the
  // road base 48, gives -1.
  EXPECT_EQ(roadDirection(fx + 4.0, fy, fx + 1.0, fy, 512.0), 512.0);   // inside one quarter
  EXPECT_EQ(roadDirection(fx + 17.0, fy, fx + 15.0, fy, 512.0), 256.0);  // crosses the centre
  EXPECT_EQ(roadDirection(fx - 1.0, fy, fx + 1.0, fy, 512.0), 512.0);    // crosses a cell edge
  gStageMap.codeLayer[17 * kMapStride + 10] = 47;
  EXPECT_EQ(roadDirection(fx + 17.0, fy, fx + 15.0, fy, 512.0), -1.0);
}

// There are three kind-6 records, one of them destroyed, plus a kind-7 one. A first argument of 3
// counts the destroyed record where 2 does not, and 90 instead of 180 finds none. With mode 1,
// range 32 around y 30 keeps both y 10 and y 50, while range 10 around 0 keeps only y 10.
TEST_F(EnemyHelpersTest, CountEnemiesByKindStateAndRow) {
  EnemyRecord& a = record(70);  // kind 6
  a.y = 10.0;
  EnemyRecord& b = record(70);
  b.y = 50.0;
  EnemyRecord& c = record(70);
  c.state = kEnemyDestroyed;
  record(71);  // kind 7
  EXPECT_EQ(countEnemies(2, 180, 6, 0, 0, 0.0), 2);
  EXPECT_EQ(countEnemies(3, 180, 6, 0, 0, 0.0), 3);
  EXPECT_EQ(countEnemies(2, 180, 6, 1, 32, 30.0), 2);
  EXPECT_EQ(countEnemies(2, 180, 6, 1, 10, 0.0), 1);
  EXPECT_EQ(countEnemies(2, 180, 6, 2, 1000, 0.0), 0);
  EXPECT_EQ(countEnemies(2, 90, 6, 0, 0, 0.0), 0);
}

TEST_F(EnemyHelpersTest, CheckLinksDropsDeadPartners) {
  EnemyRecord& parent = record();
  // Passing &parent links the two records. checkLinks keeps hasChild and isChild set while both
  // are alive, and clears each once its partner is destroyed or freed.
  EnemyRecord* child = spawnEnemy(80, 0, 0.0, 0.0, 0, 0, 0, 0, 0, 0, &parent);
  child->state = kEnemyActive;
  checkLinks(parent);
  checkLinks(*child);
  EXPECT_EQ(parent.hasChild, 1);
  EXPECT_EQ(child->isChild, 1);
  child->state = kEnemyDestroyed;
  parent.state = kEnemyFree;
  checkLinks(parent);
  checkLinks(*child);
  EXPECT_EQ(parent.hasChild, 0);
  EXPECT_EQ(child->isChild, 0);
}

// With drawMargin 32, x 340 is still within 320 + 32. At 360 the body is out, but it stays while a
// visible part at x 300 is in view, and it is freed only once the part is out too, at 400.
TEST_F(EnemyHelpersTest, LeaveWhenOutsideWaitsForPartsInView) {
  EnemyRecord& e = record();
  e.drawMargin = 32;
  e.x = 340.0;
  EXPECT_FALSE(leaveWhenOutside(e));
  e.x = 360.0;
  const int32_t slot = attachLowerPart(0, 9, 0, &e, nullptr, 0, 0.0, 0.0);
  EnemyPartRecord& p = partAt(slot);
  p.state = 2;
  p.visible = 1;
  p.x = 300.0;
  EXPECT_FALSE(leaveWhenOutside(e));
  EXPECT_EQ(e.state, kEnemyActive);
  p.x = 400.0;
  EXPECT_TRUE(leaveWhenOutside(e));
  EXPECT_EQ(e.state, kEnemyFree);
}

// The seed whose first draw leaves remainder want by 3.
uint32_t seedFor(int want) {
  // Tries seeds from 1 upward. Reseeding with the result reproduces the same first draw.
  for (uint32_t s = 1;; ++s) {
    seedRandom(s);
    if (nextRandom() % 3 == want) return s;
  }
}

// The seed makes the first draw leave remainder 1, the wreck case. The enemy is freed, and a new
// wreck in slot 581 inherits its speed, angle, x and the -1 cull margin.
TEST_F(EnemyHelpersTest, DestroyEnemyLeavesAWreckThatKeepsTheCullMargin) {
  EnemyRecord& e = record(70);
  e.x = 12.0;
  e.y = -34.0;
  e.cullMargin = -1;
  e.speed = 3.5;
  e.angle = 100;
  seedRandom(seedFor(1));
  destroyEnemy(e, 1, 0);
  EXPECT_EQ(e.state, kEnemyFree);
  const EnemyRecord& w = gEnemies.records[581];
  ASSERT_EQ(w.state, kEnemyNew);
  EXPECT_EQ(w.kind, kKindWreck);
  EXPECT_EQ(w.cell, 6);
  EXPECT_EQ(w.cullMargin, -1);
  EXPECT_EQ(w.speed, 3.5);
  EXPECT_EQ(w.angle, 100);
  EXPECT_EQ(w.x, 12.0);
}

TEST_F(EnemyHelpersTest, DestroyEnemyExplodesWithoutAWreck) {
  struct Case {
    int draw;
    bool farShown;
    bool wreckLayerFull;
  };
  // The remaining cases are remainder 0 or 2, a shown far background, and slots 581 to 599 all
  // busy. None of them may leave a wreck in state 1 in slots 580 to 599.
  const Case cases[] = {{0, false, false}, {2, false, false}, {1, true, false}, {1, false, true}};
  for (const Case& c : cases) {
    resetEnemyPools();
    resetEffects();
    gFar.visible = c.farShown ? 1 : 0;
    for (int i = 581; i < 600; ++i) gEnemies.records[i].state = c.wreckLayerFull ? 2 : 0;
    EnemyRecord& e = record(70);
    seedRandom(seedFor(c.draw));
    destroyEnemy(e, 2, 0);
    EXPECT_EQ(e.state, kEnemyFree);
    for (int i = 580; i < 600; ++i)
      EXPECT_NE(gEnemies.records[i].kind == kKindWreck && gEnemies.records[i].state == 1, true);
  }
}

// Type 4 starts with margin 16. Its first update sets state 2 and margin 192 without moving it,
// and later updates move x by the scroll speed of -2. At x -513, one past -320 - 192, it is freed,
// and the next update zeroes its margin. The pool then takes exactly kGroundMarkSlots marks and
// returns null after that.
TEST_F(EnemyHelpersTest, GroundMarksStartByTypeRideTheScrollAndFillUp) {
  GroundMark* m = spawnGroundMark(4, 0.0, 0.0);
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->margin, 16.0);
  gScroll.speed = -2.0;
  updateGroundMarks();
  EXPECT_EQ(m->state, 2);
  EXPECT_EQ(m->margin, 192.0);
  EXPECT_EQ(m->x, 0.0);
  updateGroundMarks();
  EXPECT_EQ(m->x, -2.0);
  m->x = -320.0 - 193.0;
  updateGroundMarks();
  EXPECT_EQ(m->state, 0);
  updateGroundMarks();
  EXPECT_EQ(m->margin, 0.0);

  for (int i = 0; i < kGroundMarkSlots; ++i) ASSERT_NE(spawnGroundMark(0, 0.0, 0.0), nullptr);
  EXPECT_EQ(spawnGroundMark(0, 0.0, 0.0), nullptr);
}

TEST_F(EnemyHelpersTest, AnimatedMarksCycleTheirFourFrames) {
  GroundMark* m = spawnGroundMark(0, 0.0, 0.0);
  updateGroundMarks();  // starts: timer 0 -> 1
  int16_t frames[40];
  // frames[7] is the first to show frame 1. Each later frame holds for 8 updates, wrapping back to
  // 0 by frames[31].
  for (int f = 0; f < 40; ++f) {
    updateGroundMarks();
    frames[f] = m->frame;
  }
  // timer 8 advances to 1, 16 to 2, 24 to 3, 32 back to 0.
  EXPECT_EQ(frames[6], 0);
  EXPECT_EQ(frames[7], 1);
  EXPECT_EQ(frames[15], 2);
  EXPECT_EQ(frames[23], 3);
  EXPECT_EQ(frames[31], 0);
}

}  // namespace
}  // namespace qx
