// The generic enemy kinds on the headless backend: each family's telling
// behaviour, driven through the real per-record step.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <vector>

#include "core/angles.hpp"
#include "stages/stage_fixture.hpp"
#include "combat/balance.hpp"
#include "combat/bullets.hpp"
#include "combat/collision.hpp"
#include "combat/items.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "combat/shots.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/paths.hpp"
#include "media/audio.hpp"
#include "shell/frame_sequence.hpp"
#include "core/game_state.hpp"
#include "shell/stage_load.hpp"
#include "stages/stage_table.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"
#include "world/stage_map.hpp"

#include "enemies/map_codes.hpp"

namespace qx {
namespace {


// Map codes: a road cell pointing along a sixteenth, a road's end, rock.
int16_t roadCode(int32_t direction) { return static_cast<int16_t>(48 + direction / 64); }
// Codes 48..63 give a road cell's direction in sixteenths of the 1024-step circle, so
// roadCode(512) is 56 and roadCode(768) is 60. Code 47 ends a road and 18 is rock.
constexpr int16_t kRoadEnd = 47, kRock = 18;

// Table-driven tests call SetUp again at the start of each case, so every case meets empty pools
// and a fresh ship.
class KindsTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    // These kinds ride the default scroll target.
    gScroll.targetSpeed = Scroll{}.targetSpeed;
  }

  // Spawns with no parent and the remaining spawnEnemy arguments zero, facing 512 unless an angle
  // is given.
  EnemyRecord& spawn(int32_t code, int16_t cell, double x, double y, int32_t angle = 512) {
    EnemyRecord* e = spawnEnemy(code, cell, x, y, angle, 0, 0, 0, 0, 0, nullptr);
    EXPECT_NE(e, nullptr);
    return *e;
  }

  // One frame of one record, then the scroll moves the map under it.
  void frame(EnemyRecord& e) {
    updateEnemy(e);
    // With a negative speed gScroll.x falls each frame. A record that holds its map position
    // therefore drifts left in field x: the emplacement goes from 100 to 90 over eleven frames,
    // ten of them after its set-up frame.
    gScroll.x += gScroll.speed;
  }
  void frames(EnemyRecord& e, int n) {
    for (int i = 0; i < n; ++i) frame(e);
  }

  static int liveBullets(int32_t kind) {
    int n = 0;
    for (const BulletRecord& b : gBullets)
      if (b.state != kBulletFree && b.kind == kind) ++n;
    return n;
  }
  static void setCode(int32_t column, int32_t row, int16_t code) {
    // mapIndex takes the row first, then the column.
    gStageMap.codeLayer[mapIndex(row, column)] = code;
  }
  // Field y of a map row's centre line.
  static double rowY(int32_t row) { return 32.0 * row + 16 - 560; }
  // Field x 0 at scroll 0 is map x 320, column 10. rowY(17) is 32 * 17 + 16 - 560 = 0, so field
  // (0, 0) is row 17, column 10.
  static int32_t columnOf(double x) { return static_cast<int32_t>(x + 320 - gScroll.x) / 32; }

};

// --- fighters ------------------------------------------------------------------

TEST_F(KindsTest, DivingFighterBrakesAtItsApproachDistanceAndHoversAtMost161Frames) {
  struct Case {
    int16_t cell;
    double approach;
  };
  // Cell 0 brakes at 224 pixels from the ship's centre and cell 2 at 320, and the first frame sets
  // cell back to 0. The loop keeps the distance from before each frame, proving the switch to
  // sub-state 1 comes on the first frame under the approach distance.
  for (const Case c : {Case{0, 224}, Case{2, 320}}) {
    SetUp();
    EnemyRecord& e = spawn(kAir + 0, c.cell, 300, 0);
    frame(e);
    EXPECT_EQ(e.hp, 1);
    EXPECT_EQ(e.score, 200);
    EXPECT_EQ(e.lowerPartCount, 2);
    EXPECT_DOUBLE_EQ(e.auxF[0], c.approach);
    EXPECT_EQ(e.cell, 0);
    double lastDistance = 1e9;
    int f = 0;
    while (e.aux32[0] == 0 && f++ < 400) {
      lastDistance = std::hypot(shipCentreX() - e.x, shipCentreY() - e.y);
      frame(e);
    }
    ASSERT_EQ(e.aux32[0], 1) << "cell " << c.cell;
    const double d = std::hypot(shipCentreX() - e.x, shipCentreY() - e.y);
    EXPECT_LT(d, c.approach);
    EXPECT_GE(lastDistance, c.approach);
    // Hovering is counted until aux32[0] leaves 1, capped at 300 frames. It must last exactly 161
    // frames and fire kind 13 bullets meanwhile.
    int hover = 0;
    while (e.aux32[0] == 1 && hover < 300) {
      frame(e);
      ++hover;
    }
    EXPECT_EQ(hover, 161) << "cell " << c.cell;
    EXPECT_GT(liveBullets(13), 0) << "it fires while hovering";
  }
}

// The fighter is driven to its hover and one more frame passes. Setting the ship's deathTimer then
// sends it into sub-state 2 on the very next update.
TEST_F(KindsTest, DivingFighterLeavesAtOnceWhenTheShipDies) {
  EnemyRecord& e = spawn(kAir + 0, 0, 300, 0);
  frame(e);
  while (e.aux32[0] == 0 && e.state == kEnemyActive) frame(e);
  frame(e);
  gShip.deathTimer = 1;
  frame(e);
  EXPECT_EQ(e.aux32[0], 2);
}

// --- bombers -------------------------------------------------------------------

TEST_F(KindsTest, BomberWeavesWithin48PixelsOfItsEntryRow) {
  struct Case {
    double y;
    double firstHeading, secondHeading;
  };
  // Entering at y 100 the bomber heads 640, then 448, then 576. At y -100 the order is 384, 576,
  // 448.
  for (const Case c : {Case{100, 640, 448}, Case{-100, 384, 576}}) {
    SetUp();
    EnemyRecord& e = spawn(kAir + 3, 0, 300, c.y);
    frame(e);
    EXPECT_DOUBLE_EQ(e.heading, c.firstHeading);
    EXPECT_DOUBLE_EQ(e.speed, 2.2);
    EXPECT_EQ(e.upperPartCount, 2);
    EXPECT_EQ(e.lowerPartCount, 2);
    std::vector<double> headings;
    double worst = 0;
    bool stopped = false;
    // Each heading change is recorded, along with the largest distance from the entry row and
    // whether speed ever hit 0. The loop stops once the bomber is no longer active.
    for (int i = 0; i < 700 && e.state == kEnemyActive; ++i) {
      frame(e);
      worst = std::max(worst, std::fabs(e.y - c.y));
      if (e.speed == 0.0) stopped = true;
      if (headings.empty() || headings.back() != e.heading) headings.push_back(e.heading);
    }
    ASSERT_GE(headings.size(), 3u) << "entry " << c.y;
    EXPECT_TRUE(stopped);
    EXPECT_DOUBLE_EQ(headings[1], c.secondHeading);
    EXPECT_DOUBLE_EQ(headings[2], c.firstHeading == 640 ? 576 : 448);
    // Straying starts the brake; the brake stops it within 48 more.
    EXPECT_GE(worst, 48.0);
    EXPECT_LT(worst, 96.0);
  }
}

TEST_F(KindsTest, BomberDropsItsItemWhenShotDown) {
  struct Case {
    int32_t direction;
    int32_t item;
  };
  // The drop follows the spawn direction: 8 * 64 gives a bomb, 9 * 64 a recovery item and 0 a left
  // red item. The destroyed record frees on the next frame, and the drop appears in item slot 16.
  for (const Case c : {Case{8 * 64, kItemBomb}, Case{9 * 64, kItemRecover}, Case{0, kItemLeftRed}}) {
    SetUp();
    EnemyRecord& e = spawn(kAir + 3, 0, 200, 0, c.direction);
    frame(e);
    damageEnemy(e, e.hp);
    ASSERT_EQ(e.state, kEnemyDestroyed);
    frame(e);
    EXPECT_EQ(e.state, kEnemyFree);
    EXPECT_EQ(gItems.slot[16].state, 1);
    EXPECT_EQ(gItems.slot[16].kind, c.item) << "direction " << c.direction;
  }
}

// Standard set 0 gives 2 upper parts and set 1 gives four. Each stop shows as aux32[0] going from
// 0 to 1, just under x 290, 220 and 150 in turn. Each fan adds exactly 10 kind 5 bullets while
// aux32[1] reads 1032.
TEST_F(KindsTest, HeavyBomberStopsThreeTimesAndFiresItsFansAtCounter1032) {
  for (int16_t set : {0, 1}) {
    SetUp();
    gGame.standardSet = set;
    EnemyRecord& e = spawn(kAir + 5, 0, 400, 0);
    frame(e);
    EXPECT_EQ(e.upperPartCount, set == 0 ? 2 : 4);
    std::vector<double> stopsAt;
    int fans = 0;
    int before = 0;
    // aux32[2] counts the stops, so the loop ends at the third or after 6000 frames.
    for (int i = 0; i < 6000 && e.state == kEnemyActive && e.aux32[2] < 3; ++i) {
      const int32_t phase = e.aux32[0];
      frame(e);
      if (phase == 0 && e.aux32[0] == 1) stopsAt.push_back(e.x);
      const int now = liveBullets(5);
      if (now > before) {
        EXPECT_EQ(now - before, 10);
        EXPECT_EQ(e.aux32[1], 1032);
        ++fans;
      }
      before = now;
    }
    ASSERT_EQ(stopsAt.size(), 3u) << "set " << set;
    const double lines[3] = {290, 220, 150};
    for (int i = 0; i < 3; ++i) {
      EXPECT_LT(stopsAt[i], lines[i]);
      EXPECT_GT(stopsAt[i], lines[i] - 2);
    }
    EXPECT_EQ(fans, 3);
    // Away fast after the third stop.
    frames(e, 120);
    // 120 frames after the third stop the bomber has reached its leaving speed of 5.6.
    EXPECT_DOUBLE_EQ(e.speed, 5.6);
  }
}

// --- ground units ----------------------------------------------------------------

TEST_F(KindsTest, TankVariantsTakeTheirToughnessPartsAndSpeeds) {
  struct Case {
    int16_t cell;
    int32_t size;
    int16_t radius, drawMargin;
    int32_t trackParam, turretCell;
    double cruise;  // 0: it never drives
  };
  // Cells 0 and 2 are the size-80 tank with radius 19, and cell 2 never drives. Cells 1, 3 and 5
  // have radius 30 and cruise at 1.6 with different turret cells. Cell 4 is size 48. The track
  // scale is trackParam / 100 in integer division, so 6000 gives 60.
  const Case cases[] = {{0, 80, 19, 32, 6000, 0, 1.12}, {2, 80, 19, 32, 6000, 0, 0.0},
                        {1, 200, 30, 48, 9000, 1, 1.6}, {3, 280, 30, 48, 9000, 2, 1.6},
                        {5, 200, 30, 48, 9000, 7, 1.6}, {4, 48, 15, 32, 4800, 6, 1.6}};
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& e = spawn(kGround + 1, c.cell, 200, 0);
    frame(e);
    EXPECT_EQ(e.hitMode, kHitShotsOnly);
    EXPECT_EQ(e.hp, enemyHitPoints(c.size, 0)) << "cell " << c.cell;
    EXPECT_EQ(e.hitRadius[0], c.radius);
    EXPECT_EQ(e.hitRadius[1], c.radius);
    EXPECT_EQ(e.drawMargin, c.drawMargin);
    ASSERT_EQ(e.lowerPartCount, 2);
    EXPECT_EQ(partAt(e.lowerParts[0]).kind, 23);
    EXPECT_EQ(partAt(e.upperParts[0]).kind, 0);
    EXPECT_EQ(partAt(e.upperParts[0]).cell, c.turretCell);
    frames(e, 80);
    // After 80 frames the speed has settled at the variant's cruise. A tank that never drives must
    // also still sit at its spawn x 200.
    EXPECT_DOUBLE_EQ(e.speed, c.cruise) << "cell " << c.cell;
    if (c.cruise == 0.0) {
      EXPECT_DOUBLE_EQ(e.x, 200.0);
    }
    // The tracks draw at their size.
    EXPECT_DOUBLE_EQ(partAt(e.lowerParts[0]).scale, c.trackParam / 100);
  }
}

TEST_F(KindsTest, SmallTankDrivesIntoCoverAndVanishesWithoutScore) {
  // Rock from column 10 down: field x from 0 on.
  for (int32_t column = 0; column <= 10; ++column) setCode(column, 17, kRock);
  // Rock fills row 17 from column 0 to 10. The small tank (cell 4) starts on that row's centre
  // line at x 120, column 13.
  EnemyRecord& e = spawn(kGround + 1, 4, 120, rowY(17));
  int f = 0;
  while (e.state != kEnemyFree && f++ < 600) frame(e);
  ASSERT_EQ(e.state, kEnemyFree);
  // 352 - 320 = 32 is the field x where column 11 starts, the rock's right edge. The tank must
  // vanish within 40 pixels inside it and add no score.
  EXPECT_LT(e.x, 352 - 320.0) << "it vanished inside the rock";
  EXPECT_GT(e.x, 352 - 320.0 - 40);
  EXPECT_EQ(gGame.score, 0);
}

TEST_F(KindsTest, GunEmplacementRidesWithTheScrollAndDropsItsBonus) {
  struct Case {
    int32_t direction;
    int32_t item;
  };
  // Direction 8 * 64 drops the small bonus and 10 * 64 the large one into item slot 0. Destruction
  // also leaves a ground mark in slot 0.
  for (const Case c : {Case{8 * 64, kItemBonusSmall}, Case{10 * 64, kItemBonusLarge}}) {
    SetUp();
    gScroll.speed = -1.0;
    EnemyRecord& e = spawn(kGround + 2, 0, 100, 0, c.direction);
    frames(e, 11);
    EXPECT_DOUBLE_EQ(e.x, 90.0);
    damageEnemy(e, e.hp);
    frame(e);
    EXPECT_EQ(e.state, kEnemyFree);
    EXPECT_EQ(gItems.slot[0].kind, c.item);
    EXPECT_EQ(gGroundMarks.marks[0].state, 1);
  }
}

TEST_F(KindsTest, InstallationsSpendOneFrameAsWrecks) {
  // Cell 0 has one lower part and size 160; cell 1 has two and size 240. Each spends exactly one
  // update as kEnemyWreck before being freed.
  for (int16_t cell : {0, 1}) {
    SetUp();
    EnemyRecord& e = spawn(kGround + 4, cell, 100, 0);
    frame(e);
    EXPECT_EQ(e.ignoreTerrain, 1);
    EXPECT_EQ(e.lowerPartCount, cell == 0 ? 1 : 2);
    EXPECT_EQ(e.hp, enemyHitPoints(cell == 0 ? 160 : 240, 0));
    damageEnemy(e, e.hp);
    frame(e);
    EXPECT_EQ(e.state, kEnemyWreck);
    frame(e);
    EXPECT_EQ(e.state, kEnemyFree);
  }
}

// --- road vehicles ---------------------------------------------------------------

TEST_F(KindsTest, CarrierFollowsTheRoadAroundItsBendAndBrakesWhereItEnds) {
  // West along row 17 to column 9, north up to row 12, west again to its end
  // at column 3.
  for (int32_t column = 10; column <= 17; ++column) setCode(column, 17, roadCode(512));
  for (int32_t row = 13; row <= 17; ++row) setCode(9, row, roadCode(768));
  for (int32_t column = 4; column <= 9; ++column) setCode(column, 12, roadCode(512));
  // Reaching the road-end cell makes auxF[0] negative, which ends the loop below.
  setCode(3, 12, kRoadEnd);
  // From x 200 on row 17's centre, the carrier follows the road west to column 9, north to row 12,
  // then west to the end at column 3.
  EnemyRecord& e = spawn(kGround + 6, 0, 200, rowY(17));
  frame(e);
  EXPECT_EQ(e.upperPartCount, 2);
  int f = 0;
  while (e.auxF[0] >= 0.0 && f++ < 3000) frame(e);
  ASSERT_LT(e.auxF[0], 0.0) << "it reached the road's end";
  EXPECT_EQ(columnOf(e.x), 3);
  EXPECT_NEAR(e.y, rowY(12), 16.0) << "a turn runs a little past the centre line";
  // Forty frames after the end the carrier has braked to a stop and holds its field x from one
  // frame to the next.
  frames(e, 40);
  EXPECT_DOUBLE_EQ(e.speed, 0.0);
  const double stoppedX = e.x;
  frame(e);
  EXPECT_DOUBLE_EQ(e.x, stoppedX);
}

// With scroll speed -1 the carrier drifts with the map from 250 to 231 in twenty frames without
// driving. It starts driving once it is past x 220.
TEST_F(KindsTest, CarrierRidesWithTheScrollUntilItsDrivingLine) {
  gScroll.speed = -1.0;
  EnemyRecord& e = spawn(kGround + 6, 0, 250, 0);
  frames(e, 20);
  EXPECT_DOUBLE_EQ(e.x, 231.0) << "the first frame only sets it up";
  EXPECT_DOUBLE_EQ(e.speed, 0.0);
  frames(e, 20);
  EXPECT_GT(e.speed, 0.0) << "driving once past x 220";
}

TEST_F(KindsTest, RoadVehicleSizes) {
  struct Case {
    int16_t cell;
    int32_t size;
    int16_t drawMargin, cullMargin;
    int32_t lowerParam;
  };
  // Cells 0, 1 and 2 are sizes 80, 120 and 240, with draw margins 32, 48, 64 and cull margins
  // twice those. The ninth lower part is kind 31 with cell 16, 28 or 40, and every size cruises at
  // 1.12.
  for (const Case c : {Case{0, 80, 32, 64, 16}, Case{1, 120, 48, 96, 28}, Case{2, 240, 64, 128, 40}}) {
    SetUp();
    EnemyRecord& e = spawn(kGround + 13, c.cell, 100, 0);
    frame(e);
    EXPECT_EQ(e.hp, enemyHitPoints(c.size, 0));
    EXPECT_EQ(e.drawMargin, c.drawMargin);
    EXPECT_EQ(e.cullMargin, c.cullMargin);
    EXPECT_EQ(partAt(e.upperParts[0]).kind, 8);
    EXPECT_EQ(partAt(e.upperParts[0]).cell, c.cell);
    ASSERT_EQ(e.lowerPartCount, 9);
    EXPECT_EQ(partAt(e.lowerParts[8]).kind, 31);
    EXPECT_EQ(partAt(e.lowerParts[8]).cell, c.lowerParam);
    frames(e, 60);
    EXPECT_DOUBLE_EQ(e.speed, 1.12);
  }
}

// --- crawlers --------------------------------------------------------------------

TEST_F(KindsTest, CrawlerWalksOnItsLegChains) {
  gScroll.speed = -1.0;
  EnemyRecord& e = spawn(kGround + 10, 0, 250, 0);
  frame(e);
  ASSERT_EQ(e.lowerPartCount, 24);
  ASSERT_EQ(e.upperPartCount, 2);
  const double startMapX = e.x - gScroll.x;
  std::vector<double> footLast(4, 0.0);
  std::vector<int> planted(4, 0), moving(4, 0);
  // Each leg is six lower parts, and the first of each six is read as the foot. A foot's map x
  // (field x minus scroll) stays still while planted and changes while swinging. After ten
  // settling frames both must happen more than 20 times for every leg.
  for (int i = 0; i < 150; ++i) {
    frame(e);
    for (int leg = 0; leg < 4; ++leg) {
      const EnemyPartRecord& foot = partAt(e.lowerParts[leg * 6]);
      ASSERT_EQ(foot.state, 2);
      const double mapX = foot.x - gScroll.x;
      if (i > 10) (std::fabs(mapX - footLast[leg]) < 1e-9 ? planted : moving)[leg] += 1;
      footLast[leg] = mapX;
    }
  }
  // Twice the ground's pace while walking toward the ship, 1.2 times that
  // in the upper field.
  EXPECT_DOUBLE_EQ(e.speed, 2.4);
  EXPECT_LT(e.x - gScroll.x, startMapX - 200) << "it walks down the map";
  for (int leg = 0; leg < 4; ++leg) {
    EXPECT_GT(planted[leg], 20) << "leg " << leg;
    EXPECT_GT(moving[leg], 20) << "leg " << leg;
  }
}

TEST_F(KindsTest, CrawlerBrakesFor20FramesAtATurnOfTheRoad) {
  EnemyRecord& e = spawn(kGround + 10, 0, 200, 0);
  gScroll.speed = -1.0;
  frames(e, 30);
  const int32_t column = columnOf(e.x) - 2;
  // A full column of roadCode(768) is laid two columns below the crawler's own, the way it walks
  // down the map.
  for (int32_t row = 0; row < 35; ++row) setCode(column, row, roadCode(768));
  int f = 0;
  while (e.aux32[1] == 0 && f++ < 200) frame(e);
  // The turn's own frame is the first of the twenty.
  ASSERT_EQ(e.aux32[1], 19);
  EXPECT_DOUBLE_EQ(e.heading, 768.0);
  const double before = e.speed;
  frames(e, 19);
  // Nineteen more frames take the speed down by more than 0.9 and the counter back to 0. The next
  // frame it speeds up again.
  EXPECT_LT(e.speed, before - 0.9);
  EXPECT_EQ(e.aux32[1], 0);
  frame(e);
  EXPECT_GT(e.speed, before - 1.0) << "and picks up pace again";
}

// At a corner the heading takes the road's new direction at once, but the
// body (and with it the guns and hips) swings round by 4 a frame.
TEST_F(KindsTest, CrawlerSwingsRoundToANewRoadDirectionByFourAFrame) {
  struct Case {
    int32_t kindCode;
    int32_t road;
    int16_t afterTurn, tenLater;
  };
  // The angle moves 4 on the turn's frame and 40 more over ten frames: toward 768 it goes 516 then
  // 556, toward 256 it goes 508 then 468. Sixty frames later it equals the road's direction. The
  // large crawler turns the same way.
  const Case cases[] = {{kGround + 10, 768, 516, 556},
                        {kGround + 10, 256, 508, 468},
                        {kGround + 11, 768, 516, 556}};
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& e = spawn(c.kindCode, 0, 200, 0);
    gScroll.speed = -1.0;
    frames(e, 30);
    ASSERT_EQ(e.angle, 512);
    const int32_t column = columnOf(e.x) - 2;
    for (int32_t row = 0; row < 35; ++row) setCode(column, row, roadCode(c.road));
    int f = 0;
    while (e.aux32[1] == 0 && f++ < 200) frame(e);
    ASSERT_EQ(e.aux32[1], 19);
    EXPECT_DOUBLE_EQ(e.heading, c.road);
    EXPECT_EQ(e.angle, c.afterTurn) << c.kindCode << " " << c.road;
    frames(e, 10);
    EXPECT_EQ(e.angle, c.tenLater) << c.kindCode << " " << c.road;
    frames(e, 60);
    EXPECT_EQ(e.angle, c.road);
  }
}

// A road's end is not a stop: the crawler walks on past it.
TEST_F(KindsTest, CrawlerWalksOnPastTheEndOfItsRoad) {
  EnemyRecord& e = spawn(kGround + 10, 0, 200, 0);
  gScroll.speed = -1.0;
  frames(e, 30);
  const int32_t column = columnOf(e.x) - 2;
  // A road-end column makes auxF[0] negative. Sixty frames later the crawler still walks at 2.4 on
  // heading 512 and covers more than 20 map pixels in ten frames.
  for (int32_t row = 0; row < 35; ++row) setCode(column, row, kRoadEnd);
  int f = 0;
  while (e.auxF[0] >= 0.0 && f++ < 200) frame(e);
  ASSERT_LT(e.auxF[0], 0.0);
  frames(e, 60);
  EXPECT_DOUBLE_EQ(e.speed, 2.4) << "still twice the ground's pace, 1.2 times in the upper field";
  EXPECT_DOUBLE_EQ(e.heading, 512.0);
  const double mapX = e.x - gScroll.x;
  frames(e, 10);
  EXPECT_LT(e.x - gScroll.x, mapX - 20.0);
}

// Three upper guns have cell 5 and two have cell 4. Once destroyed, the large crawler becomes a
// wreck and leaves a ground mark of type 2.
TEST_F(KindsTest, LargeCrawlerCarriesSixLegsAndFiveGuns) {
  EnemyRecord& e = spawn(kGround + 11, 0, 100, 0);
  frame(e);
  EXPECT_EQ(e.lowerPartCount, 36);
  ASSERT_EQ(e.upperPartCount, 5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(partAt(e.upperParts[i]).cell, 5);
  for (int i = 3; i < 5; ++i) EXPECT_EQ(partAt(e.upperParts[i]).cell, 4);
  damageEnemy(e, e.hp);
  frame(e);
  EXPECT_EQ(e.state, kEnemyWreck);
  EXPECT_EQ(gGroundMarks.marks[0].type, 2);
}

// --- gunships and drones ----------------------------------------------------------

// The volleys start once it has braked, while it unfolds; each muzzle fans
// out to its own side (the upper one, y - 4, toward 512 + 48n).
TEST_F(KindsTest, GunshipBrakesThenFansFourVolleysWhileItUnfoldsAndBacksAway) {
  EnemyRecord& e = spawn(kAir + 14, 0, 300, 0);
  struct Volley {
    int16_t cell;
    double speed;
  };
  std::vector<Volley> volleys;
  int fired = 0, f = 0;
  // The loop runs until the gunship backs away at heading 0 and speed 4.8. It records the cell and
  // speed on each frame that adds kind 13 bullets.
  while (!(e.heading == 0.0 && e.speed == 4.8) && f++ < 1000) {
    frame(e);
    const int now = liveBullets(13);
    if (now > fired) volleys.push_back(Volley{e.cell, e.speed});
    fired = now;
  }
  ASSERT_EQ(volleys.size(), 4u);
  EXPECT_DOUBLE_EQ(volleys[0].speed, 0.0) << "none while it flies in or brakes";
  EXPECT_LT(volleys[0].cell, 5) << "the first volley comes while it unfolds";
  // Bullets in slot order: volley n is slots 2n (from y - 4) and 2n + 1.
  for (int n = 0; n < 4; ++n) {
    // At n = 2 the upper bullet heads 512 + 96 = 608 and the lower 512 - 96 = 416.
    const BulletRecord& upper = gBullets[2 * n];
    const BulletRecord& lower = gBullets[2 * n + 1];
    EXPECT_DOUBLE_EQ(upper.y, -4.0) << n;
    EXPECT_DOUBLE_EQ(lower.y, 4.0) << n;
    EXPECT_EQ(upper.heading, 512 + 48 * n) << n;
    EXPECT_EQ(lower.heading, 512 - 48 * n) << n;
  }
  EXPECT_EQ(e.cell, 5);
}

TEST_F(KindsTest, DroneEntersFromTheEdgeItsDirectionNames) {
  struct Case {
    int32_t direction;
    double y, edge, heading;
  };
  // Direction 256 from y 100 and direction 512 from y -100 both enter at y -410 heading 256.
  // Direction 512 from y 100 enters at 410 heading 768. Either way the drone comes to rest in
  // sub-state 2 within 8 pixels of its spawn y.
  for (const Case c : {Case{256, 100, -410, 256}, Case{512, -100, -410, 256}, Case{512, 100, 410, 768}}) {
    SetUp();
    EnemyRecord& e = spawn(kAir + 9, 0, 100, c.y, c.direction);
    frame(e);
    EXPECT_DOUBLE_EQ(e.y, c.edge);
    EXPECT_DOUBLE_EQ(e.heading, c.heading);
    int f = 0;
    while (e.aux32[0] < 2 && f++ < 600) frame(e);
    EXPECT_EQ(e.aux32[0], 2);
    EXPECT_NEAR(e.y, c.y, 8.0) << "it comes to rest on its point";
  }
}

// The drone's part is of a cell its part kind gives no behaviour: it never
// fires, however long it circles the ship.
TEST_F(KindsTest, DroneNeverFiresItOnlyRams) {
  // With the ship at x -100 the drone circles it, carrying a single part of kind 2. It must take
  // at least 240 frames to reach sub-state 4 and leave no live bullet of any kind.
  gShip.x = -100.0;
  EnemyRecord& e = spawn(kAir + 9, 0, 100, 100, 256);
  frame(e);
  ASSERT_EQ(e.upperPartCount, 1);
  EXPECT_EQ(partAt(e.upperParts[0]).kind, 2);
  int f = 0;
  while (e.aux32[0] < 4 && e.state == kEnemyActive && f++ < 1000) frame(e);
  EXPECT_GE(f, 240) << "it circled the ship";
  int bullets = 0;
  for (const BulletRecord& b : gBullets) bullets += b.state != kBulletFree ? 1 : 0;
  EXPECT_EQ(bullets, 0);
}

// Sub-states timed in frames last exactly that many frames.
TEST_F(KindsTest, HoverHomingAndChaseLastExactlyTheirFrames) {
  struct Case {
    const char* what;
    int32_t code;
    int16_t standardSet;
    int32_t subState;
    int frames;
  };
  // The small fighter chases only with standard set 1; the other two cases use -1. The ship is
  // placed far off so no record rams it before its sub-state ends.
  const Case cases[] = {
      {"fighter hovers", kAir + 8, -1, 1, 80},
      {"hunter homes", kAir + 12, -1, 2, 160},
      {"small fighter of the second set chases", kAir + 13, 1, 0, 160},
  };
  for (const Case& c : cases) {
    SetUp();
    gGame.standardSet = c.standardSet;
    gShip.x = -300.0;  // far enough that nothing rams it
    gShip.y = 380.0;
    EnemyRecord& e = spawn(c.code, 0, 300, 0);
    frame(e);
    int inSubState = 0, f = 0;
    // A frame counts when the sub-state holds at the start of the update, including the update
    // that leaves it, so 80 means exactly eighty updates.
    while (e.state == kEnemyActive && f++ < 2000) {
      const int32_t before = e.aux32[0];
      frame(e);
      if (before != c.subState) continue;
      ++inSubState;
      if (e.aux32[0] != c.subState) break;
    }
    EXPECT_EQ(e.state, kEnemyActive) << c.what;
    EXPECT_EQ(inSubState, c.frames) << c.what;
  }
  gGame.standardSet = -1;
}

// --- wreck and music cue -----------------------------------------------------------

TEST_F(KindsTest, BomberWreckFallsToTheGroundAndBursts) {
  // Code 1022 with offset 1 gives a layer-6 record, then set by hand to kind 22 with culling off.
  // The loop checks that the shadow offset never rises from one update to the next.
  int32_t code = 1022;
  EnemyRecord* w = allocEnemy(code, 1);
  ASSERT_NE(w, nullptr);
  w->kind = 22;
  w->cell = 3;
  w->shadowOffset = 64;
  w->heading = 512;
  w->speed = 1.0;
  w->cullMargin = -1;
  int updates = 0;
  int16_t lastShadow = 64;
  while (w->state != kEnemyFree && updates < 100) {
    frame(*w);
    ++updates;
    EXPECT_LE(w->shadowOffset, lastShadow);
    lastShadow = w->shadowOffset;
  }
  // One set-up frame, 49 falling from 99 % to 60 %, the burst.
  EXPECT_EQ(updates, 51);
  // The shadow has fallen all the way from 64 to 0 by the burst.
  EXPECT_EQ(lastShadow, 0);
}

// A cell-1 cue lowers track 0's level by one per update from 255 and switches to track 1 after 255
// updates. It is then destroyed and freed, and the old track's level is back at 255.
TEST_F(KindsTest, MusicCueFadesThePlayingTrackThenSwitches) {
  gAudio.currentTrack = 0;
  EnemyRecord& e = spawn(kGround + 23, 1, 0, 0);
  frame(e);
  // The first update takes the target track out of cell, leaving -1, and sets aux16a to 1.
  EXPECT_EQ(e.cell, -1);
  EXPECT_EQ(e.aux16a, 1);
  int updates = 0;
  while (gAudio.currentTrack == 0 && updates < 400) {
    frame(e);
    ++updates;
    if (gAudio.currentTrack == 0) {
      EXPECT_EQ(gAudio.trackLevel[0], 255 - updates);
    }
  }
  EXPECT_EQ(updates, 255);
  EXPECT_EQ(gAudio.currentTrack, 1);
  EXPECT_EQ(e.state, kEnemyDestroyed);
  frame(e);
  EXPECT_EQ(e.state, kEnemyFree);
  EXPECT_EQ(gAudio.trackLevel[0], 255);
}

TEST_F(KindsTest, MusicCueForThePlayingTrackOrOutOfRange) {
  struct Case {
    int16_t cell;
    int updates;  // until it has switched
    int16_t after;
  };
  // The playing track starts again at once; a track outside 0..4 fades the
  // music out and stops it.
  for (const Case c : {Case{0, 2, 0}, Case{5, 256, -1}}) {
    // Cell 0 names the track already playing, so the switch comes on the second update. Cell 5 is
    // out of range: after 256 updates the current track is -1.
    SetUp();
    gAudio.currentTrack = 0;
    EnemyRecord& e = spawn(kGround + 23, c.cell, 0, 0);
    // All updates before the switch must leave the cue active, so the counts are exact.
    frames(e, c.updates - 1);
    EXPECT_EQ(e.state, kEnemyActive);
    frame(e);
    EXPECT_EQ(gAudio.currentTrack, c.after);
    EXPECT_EQ(e.state, kEnemyDestroyed);
    frame(e);
    EXPECT_EQ(e.state, kEnemyFree);
  }
}

// When the track changes under it to 2, the cue frees itself on its next update and leaves track 2
// playing.
TEST_F(KindsTest, MusicCueGivesWayWhenAnotherChangedTheMusic) {
  gAudio.currentTrack = 0;
  EnemyRecord& e = spawn(kGround + 23, 1, 0, 0);
  frames(e, 10);
  gAudio.currentTrack = 2;
  frame(e);
  EXPECT_EQ(e.state, kEnemyFree);
  EXPECT_EQ(gAudio.currentTrack, 2);
}


// --- the proving ground -----------------------------------------------------------

// Stage 99 of the built content pack places every generic kind; played
// through the stage loader and the real frame, each must appear and act.
class ProvingGroundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* pack = std::getenv("QX_CONTENT_DIR");
    const std::filesystem::path map =
        std::filesystem::path(pack ? pack : "") / "data_noenc/map/stage99/map.fmf";
    std::error_code ec;
    // Without QX_CONTENT_DIR or the built stage 99 map the test is skipped, not failed.
    if (pack == nullptr || !std::filesystem::exists(map, ec)) GTEST_SKIP() << "no built stage 99 map";
    // mkdtemp replaces the XXXXXX with a fresh directory. The map is copied into it, and the
    // content and user directories are pointed there, so the loader reads only this copy.
    char tmpl[] = "/tmp/quillex-kinds-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    std::filesystem::create_directories(root_ / "content/data_noenc/map/stage99");
    std::filesystem::copy_file(map, root_ / "content/data_noenc/map/stage99/map.fmf");
    setContentDir((root_ / "content").string());
    setUserDir((root_ / "user").string());
    setPlatform(&kit_);
    buildTrigTables();
    resetBalanceDefaults();
    gGame = GameState{};
    gGame.stage = 99;
    useStageCast(gGame.stage);
    gGame.difficulty = kNormal;
    gShip = PlayerShip{};
    gOptions = Options{};
    gAudio = AudioState{};
  }
  void TearDown() override {
    setPlatform(nullptr);
    std::error_code ec;
    // Removal errors go into ec, and an empty root from a skipped SetUp removes nothing.
    if (!root_.empty()) std::filesystem::remove_all(root_, ec);
  }

  HeadlessPlatform kit_;
  std::filesystem::path root_;
};

TEST_F(ProvingGroundTest, EveryGenericKindSpawnsAndActs) {
  ASSERT_TRUE(loadStage());
  startAtCheckpoint();
  std::set<int32_t> seen;
  std::set<int32_t> firing;
  bool cueSwitched = false;
  bool tankHid = false;
  // 3800 frames run through the real frame step.
  for (int f = 0; f < 3800; ++f) {
    // The ship stays out of the way and cannot be lost.
    gShip.invincibleTimer = 100;
    const int32_t before = gGame.stageFrame;
    stepGameFrame();
    // The stage clock, as the stage step keeps it.
    if (gGame.stageFrame == before) gGame.stageFrame = before + 1;
    // Every active record's kind is collected each frame.
    for (const EnemyRecord& e : gEnemies.records) {
      if (e.state != kEnemyActive) continue;
      seen.insert(e.kind);
      // Kind 1 in kHitHidden is taken as the small tank going under terrain.
      if (e.kind == 1 && e.hitMode == kHitHidden) tankHid = true;
    }
    for (const BulletRecord& b : gBullets)
      if (b.state != kBulletFree) firing.insert(b.kind);
    if (gAudio.currentTrack == 1) cueSwitched = true;
  }
  // Kinds 0 through 15 and kind 23 must each be active at least once.
  for (int32_t kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 23})
    EXPECT_TRUE(seen.count(kind)) << "kind " << kind << " never became active";
  // The guns of the cast: aimed, hatch, ring, fan and wing bullets.
  for (int32_t kind : {1, 4, 5, 12, 13}) EXPECT_TRUE(firing.count(kind)) << "bullet kind " << kind;
  EXPECT_TRUE(tankHid) << "the small tank went under the hill";
  EXPECT_TRUE(cueSwitched) << "the boss track cue took over the music";
}

}  // namespace
}  // namespace qx
