// Stage 5's cast besides its boss, frame by frame on the headless backend:
// the train and its chain of cars on the rail lines, the half-track on its
// road, and the formation director with its three stations.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "stages/families/formation_director.hpp"
#include "stages/families/stage_rules.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace stage05_cast_test {

constexpr int32_t kHalfTrackCode = 89;  // layer 2, kind 25
constexpr int32_t kMarkerCode = 90;     // layer 2, kind 26
constexpr int32_t kTrainCode = 92;      // layer 2, kind 28
constexpr int16_t kRoadHeading256 = 52, kRoadHeading512 = 56;  // road codes 48 + heading / 64

class Stage5Test : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(5);
    gScroll.speed = 0.0;
  }
  static EnemyPartRecord& part(const EnemyRecord& e, int index) { return partAt(e.upperParts[index]); }
  // The field point at the middle of a map cell, the scroll standing at 0.
  static double cellX(int column) { return 32.0 * column + 16.0 - 320.0; }
  static double cellY(int row) { return 32.0 * row + 16.0 - 560.0; }
  static void road(int column, int row, int16_t code) { gStageMap.codeLayer[mapIndex(row, column)] = code; }
  // A branch line coming down column 10 from the top of the map, turning
  // onto a main line that runs along row 17 toward the ship.
  static void layJunction() {
    for (int row = 0; row < 17; ++row) road(10, row, kRoadHeading256);
    for (int column = 0; column <= 10; ++column) road(column, 17, kRoadHeading512);
  }
  static void setDistance(int32_t d) { gScroll.x = 0.0, gScroll.x = stageDistance() - d; }
};

// --- the train ---------------------------------------------------------------------

// The engine sets off down the branch; its four cars are coupled behind it,
// each the child of the one before, and every one of them turns onto the
// main line where the engine turned.
TEST_F(Stage5Test, TheTrainsCarsTurnWhereTheEngineTurned) {
  layJunction();
  EnemyRecord& engine = spawn(kTrainCode, 0, cellX(10), cellY(6), 256);
  engine.fromMap = 1;
  frame();
  std::vector<EnemyRecord*> chain = {&engine};
  for (EnemyRecord* c = engine.child; c && chain.size() < 10; c = c->child) chain.push_back(c);
  ASSERT_EQ(chain.size(), 5u) << "an engine and four cars";
  EXPECT_EQ(chain[1]->cell, 4) << "the tender first";
  for (size_t i = 1; i < chain.size(); ++i) {
    EXPECT_EQ(chain[i]->kind, 29);
    EXPECT_EQ(chain[i]->parent, chain[i - 1]);
  }
  std::vector<double> turnY(chain.size(), 1e9), turnX(chain.size(), 1e9);
  for (int f = 0; f < 900; ++f) {
    frame();
    for (size_t i = 0; i < chain.size(); ++i)
      if (turnY[i] > 1e8 && chain[i]->heading == 512) {
        turnX[i] = chain[i]->x;
        turnY[i] = chain[i]->y;
      }
  }
  ASSERT_LT(turnY[0], 1e8) << "the engine reached the main line";
  EXPECT_NEAR(turnY[0], cellY(17), 2.0);
  for (size_t i = 1; i < chain.size(); ++i) {
    EXPECT_NEAR(turnY[i], turnY[0], 2.0) << "car " << i;
    EXPECT_NEAR(turnX[i], turnX[0], 2.0) << "car " << i;
    EXPECT_EQ(chain[i]->angle, 512) << "car " << i;
    EXPECT_NEAR(chain[i]->y, cellY(17), 2.0) << "car " << i << " on the main line";
    EXPECT_NEAR(chain[i - 1]->x - chain[i]->x, -144.0, 3.0) << "car " << i << " a car length behind";
  }
}

// Its speed is the scroll's, whichever way it runs, and 1.6 more.
TEST_F(Stage5Test, TheTrainRunsFasterThanTheGroundByItsMargin) {
  for (const double scroll : {0.0, -1.0, -2.5}) {
    SetUp();
    gScroll.speed = scroll;
    EnemyRecord& engine = spawn(kTrainCode, 0, 200, 0, 512);
    engine.fromMap = 1;
    frame();
    frame();
    EXPECT_DOUBLE_EQ(engine.speed, std::fabs(scroll) + 1.6) << scroll;
    EXPECT_DOUBLE_EQ(engine.child->speed, engine.speed) << scroll;
  }
}

// Destroying a car leaves a wreck on the rails; the cars behind brake to a
// halt behind it, the ones in front run on.
TEST_F(Stage5Test, ABurntCarHaltsTheCarsBehindIt) {
  EnemyRecord& engine = spawn(kTrainCode, 0, 300, 0, 512);
  engine.fromMap = 1;
  frame();
  EnemyRecord* second = engine.child->child;
  second->state = kEnemyDestroyed;
  frames(200);
  EXPECT_EQ(second->state, kEnemyWreck);
  EXPECT_EQ(second->cell, 3);
  EXPECT_EQ(second->hitMode, kHitNone);
  EXPECT_DOUBLE_EQ(second->child->speed, 0.0);
  EXPECT_DOUBLE_EQ(second->child->child->speed, 0.0);
  EXPECT_DOUBLE_EQ(engine.child->speed, 1.6);
}

// Only the tender's rear gun is a beam gun: it holds its aim while its
// warning line shows, then fires down that line; the other guns fire
// rounds.
TEST_F(Stage5Test, TheTendersRearGunShowsItsLineBeforeItsBeam) {
  EnemyRecord& engine = spawn(kTrainCode, 0, 100, 0, 512);
  engine.fromMap = 1;
  frame();
  engine.state = kEnemyDestroyed;  // the cars halt in view behind the burnt engine
  const EnemyRecord& tender = *engine.child;
  const EnemyPartRecord& gun = upper(tender, 1);
  int lineAt = -1, beamAt = -1;
  double lineAngle = -1;
  bool rounds = false;
  for (int f = 0; f < 1200; ++f) {
    frame();
    updateBullets();
    for (const BulletRecord& b : gBullets) {
      if (b.state == kBulletFree || b.kind != kBulletBeam) continue;
      EXPECT_EQ(b.parent, &gun) << "no other gun beams";
    }
    rounds = rounds || liveBullets(2) + liveBullets(13) > 0;
    if (lineAt < 0 && warningLines() > 0) {
      lineAt = f;
      lineAngle = gun.baseAngle;
    }
    if (lineAt >= 0 && beamAt < 0) {
      EXPECT_DOUBLE_EQ(gun.baseAngle, lineAngle) << "holds its aim";
    }
    if (beamAt < 0 && firingBeams() > 0) {
      beamAt = f;
      EXPECT_EQ(warningLines(), 0) << "the line goes when the beam fires";
    }
  }
  ASSERT_GE(lineAt, 0);
  ASSERT_GE(beamAt, 0);
  EXPECT_GE(beamAt - lineAt, 35);
  EXPECT_TRUE(rounds) << "the other guns fire rounds";
}

// --- the half-track ----------------------------------------------------------------

TEST_F(Stage5Test, TheHalfTrackPullsAwayAndTakesTheRoad) {
  layJunction();
  EnemyRecord& v = spawn(kHalfTrackCode, 0, cellX(10), cellY(12), 256);
  frame();
  EXPECT_DOUBLE_EQ(v.speed, 0.0) << "it stands at first";
  ASSERT_EQ(v.upperPartCount, 5);
  struct Place {
    int index;
    double forward, side;
    int16_t anchor;
  };
  for (const Place p : {Place{0, 29, 0, -1}, Place{1, 16, -8, 0}, Place{2, 16, 8, 0}, Place{3, -32, -35, -1},
                        Place{4, -32, 35, -1}}) {
    EXPECT_EQ(part(v, p.index).kind, 27);
    EXPECT_DOUBLE_EQ(part(v, p.index).offsetX, p.forward) << p.index;
    EXPECT_DOUBLE_EQ(part(v, p.index).offsetY, p.side) << p.index;
    EXPECT_EQ(part(v, p.index).anchor, p.anchor < 0 ? nullptr : &part(v, p.anchor)) << p.index;
  }
  frames(60);
  EXPECT_GT(v.speed, 0.5);
  frames(600);
  EXPECT_EQ(v.heading, 512) << "on the main line";
  EXPECT_NEAR(v.y, cellY(17), 2.0);
}

TEST_F(Stage5Test, AShotHalfTrackLeavesAGroundMark) {
  EnemyRecord& v = spawn(kHalfTrackCode, 0, 100, 0, 512);
  frame();
  v.state = kEnemyDestroyed;
  frame();
  EXPECT_EQ(v.state, kEnemyFree);
  int marks = 0;
  for (const GroundMark& m : gGroundMarks.marks) marks += m.state != 0;
  EXPECT_EQ(marks, 1);
}

// --- the formation director -------------------------------------------------------

struct DirectorSend {
  int frame;  // frames after its first
  double y;   // the station row it came in on
};

TEST_F(Stage5Test, TheDirectorSendsTrainsToItsStationsInTurn) {
  setDistance(1000);
  EnemyRecord& d = spawn(kMarkerCode, kDirectorCell, 100, 100, 0);
  frame();
  EXPECT_DOUBLE_EQ(gStageShared.real[0], 80);
  EXPECT_DOUBLE_EQ(gStageShared.real[1], -250);
  EXPECT_DOUBLE_EQ(gStageShared.real[3], 0);
  EXPECT_DOUBLE_EQ(gStageShared.real[5], 250);
  std::vector<DirectorSend> sent;
  std::set<const EnemyRecord*> seen;
  for (int f = 0; f < 700; ++f) {
    frame();
    for (int i = kEnemyLayerStart[4]; i < kEnemyLayerStart[5]; ++i) {
      const EnemyRecord& e = gEnemies.records[i];
      if (e.state == kEnemyActive && e.kind == 28 && seen.insert(&e).second) sent.push_back({f, e.y});
    }
  }
  EXPECT_DOUBLE_EQ(d.x, 0.0);
  EXPECT_DOUBLE_EQ(d.y, 0.0);
  ASSERT_GE(sent.size(), 5u);
  // Slot 0 at once, slot 1 after 280, slot 2 after 320, then each every
  // 300; each on its own station's row.
  const DirectorSend expected[] = {{0, -250}, {280, 0}, {301, -250}, {320, 250}, {581, 0}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_NEAR(sent[i].frame, expected[i].frame, 1) << i;
    EXPECT_DOUBLE_EQ(sent[i].y, expected[i].y) << i;
  }
  // After 640 frames the stations have turned one place.
  EXPECT_DOUBLE_EQ(gStageShared.real[0], 240);
  EXPECT_DOUBLE_EQ(gStageShared.real[1], 0);
  EXPECT_EQ(gStageShared.flag[3], 1);
  EXPECT_EQ(gStageShared.flag[5], 0);
}

TEST_F(Stage5Test, TheDirectorsEngineComesInOnItsStationsRow) {
  setDistance(1000);
  spawn(kMarkerCode, kDirectorCell, 100, 100, 0);
  frames(3);
  EnemyRecord* engine = find(4, 28);
  ASSERT_NE(engine, nullptr);
  EXPECT_DOUBLE_EQ(engine->y, -250) << "slot 0's station";
  EXPECT_GT(engine->x, 320) << "in from beyond the right edge";
  EXPECT_EQ(engine->heading, 512);
}

TEST_F(Stage5Test, TheDirectorStopsSendingAndThenClearsTheSharedValues) {
  struct Case {
    int32_t distance;
    bool sends, lives;
  };
  for (const Case c : {Case{2975, true, true}, Case{2976, false, true}, Case{3679, false, true},
                       Case{3680, false, false}}) {
    SetUp();
    setDistance(c.distance);
    EnemyRecord& d = spawn(kMarkerCode, kDirectorCell, 100, 100, 0);
    frame();
    frame();
    EXPECT_EQ(count(4, 28) > 0, c.sends) << c.distance;
    EXPECT_EQ(d.state == kEnemyActive, c.lives) << c.distance;
    if (!c.lives) {
      EXPECT_EQ(gStageShared.flag[0], -1);
      EXPECT_EQ(gStageShared.value, -1);
      EXPECT_DOUBLE_EQ(gStageShared.real[1], 0.0);
    }
  }
}

TEST_F(Stage5Test, OtherMarkerCellsStayTheConvoysOwn) {
  EnemyRecord& tanks = spawn(kMarkerCode, 0, 100, 0, 512);
  EnemyRecord& sheet = spawn(kMarkerCode, kShadowSheetCell, 100, 0, 512);
  frame();
  frame();
  EXPECT_GE(count(2, 1), 1) << "cell 0 still sends tanks";
  EXPECT_EQ(sheet.cell, kShadowSheetCell);
  EXPECT_EQ(sheet.blendMode, 2);
  EXPECT_EQ(sheet.blendAlpha, 128);
  EXPECT_DOUBLE_EQ(sheet.x, 132);
  EXPECT_EQ(tanks.cell, -1);
}

}  // namespace stage05_cast_test
}  // namespace qx
