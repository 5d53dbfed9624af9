// The shared stage families: convoy markers, conditional spawners and the
// stage distance, driven through the real per-record step.
#include <gtest/gtest.h>

#include <cstdint>

#include "stages/families/conditional_spawner.hpp"
#include "stages/families/convoy_marker.hpp"
#include "stages/families/stage_rules.hpp"
#include "stage_fixture.hpp"
#include "stages/stage_table.hpp"

namespace qx {
namespace families_test {

constexpr int32_t kConvoyMarker = 90;       // layer 2, kind 26
constexpr int32_t kConditionalSpawner = 91; // layer 2, kind 27
constexpr int kLayer2 = 2, kLayer3 = 3, kLayer4 = 4;

class FamiliesTest : public StageFixture {
 protected:
  // Stage 2's dispatch belongs to its cast; there the markers' own
  // procedures are called directly.
  static void step(EnemyRecord& e, int n = 1) {
    for (int i = 0; i < n; ++i) {
      if (gGame.stage == 2 && e.kind == 26)
        updateConvoyMarker(e);
      else if (gGame.stage == 2 && e.kind == 27)
        updateConditionalSpawner(e);
      else
        updateEnemy(e);
      gScroll.x += gScroll.speed;
    }
  }
};

TEST_F(FamiliesTest, StageDistanceIsTheTruncatedMapXOfTheViewsRightEdge) {
  struct Case {
    double scrollX;
    int32_t d;
  };
  for (const Case c : {Case{0.0, 640}, Case{-100.5, 740}, Case{-5375.9, 6015}, Case{0.7, 639}}) {
    gScroll.x = c.scrollX;
    EXPECT_EQ(stageDistance(), c.d) << c.scrollX;
  }
}

TEST_F(FamiliesTest, PlacementTakesTheFixedXOnlyForCellsWithoutDelay) {
  struct Case {
    int16_t delayClass;
    double x;
  };
  for (const Case c : {Case{-1, 432}, Case{0, 212}, Case{1, 212}}) {
    EnemyRecord e;
    e.x = 100;
    e.delayClass = c.delayClass;
    placeOrShift(e, 432, 112);
    EXPECT_DOUBLE_EQ(e.x, c.x) << c.delayClass;
  }
}

// A spawner decides on its first frame in state 2 and is freed either way.
TEST_F(FamiliesTest, ConditionalSpawnerSpawnsOnlyWhenItsConditionHoldsAndNeverWaits) {
  struct Case {
    int16_t stage, cell;
    int32_t blocker;  // 0: none
    double blockerY;
    int16_t blockerState;
    int layer;        // where the spawn goes
    int32_t kind;
    double x;         // expected spawn place
    bool spawns;
  };
  const Case cases[] = {
      {1, 0, 0, 0, 2, kLayer4, 5, 400, true},
      {1, 0, 165, 300, 2, kLayer4, 5, 400, false},    // a heavy bomber anywhere
      {1, 0, 163, -300, 2, kLayer4, 5, 400, false},   // a bomber anywhere
      {1, 0, 190, 0, 4, kLayer4, 5, 400, false},      // the mid-boss, in its wreck state
      {1, 0, 1031, 0, 2, kLayer4, 5, 400, false},     // the mid-boss's wreck (layer 6)
      {1, 0, 165, 0, 5, kLayer4, 5, 400, true},       // leaving states do not count
      {1, 1, 0, 0, 2, kLayer2, 7, 416, true},
      {1, 1, 71, 300, 2, kLayer2, 7, 416, false},
      {2, 0, 165, 133, 2, kLayer4, 5, 400, true},     // a heavy bomber, but not near
      {2, 0, 165, 132, 2, kLayer4, 5, 400, false},    // within 32 of the marker's y (100)
      {2, 4, 74, -100, 2, kLayer2, 1, 352, false},    // a crawler within 200 of -200
      {2, 4, 74, 100, 2, kLayer2, 1, 352, true},
      {2, 5, 75, 300, 2, kLayer2, 1, 352, false},     // a large crawler within 200 of 200
      {2, 6, 74, 0, 2, kLayer2, 10, 512, false},
      {2, 6, 74, -300, 2, kLayer2, 10, 512, true},
  };
  for (const Case& c : cases) {
    SetUp();
    gGame.stage = c.stage;
    useStageCast(gGame.stage);
    EnemyRecord& marker = spawn(kConditionalSpawner, c.cell, 0, 100);
    if (c.blocker != 0) present(c.blocker, c.blockerY, c.blockerState);
    const int before = count(c.layer, c.kind);
    step(marker);
    EXPECT_EQ(marker.state, kEnemyActive);
    EXPECT_EQ(marker.cell, -1);
    EXPECT_EQ(marker.aux16a, c.cell);
    step(marker);
    const char* what = c.spawns ? "spawns" : "holds back";
    EXPECT_EQ(marker.state, kEnemyFree) << "stage " << c.stage << " cell " << c.cell << " " << what;
    EXPECT_EQ(count(c.layer, c.kind) - before, c.spawns ? 1 : 0)
        << "stage " << c.stage << " cell " << c.cell << " blocker " << c.blocker;
    if (c.spawns) {
      const EnemyRecord* s = find(c.layer, c.kind, before);
      ASSERT_NE(s, nullptr);
      EXPECT_DOUBLE_EQ(s->x, c.x);
      EXPECT_DOUBLE_EQ(s->y, 100);
    }
  }
}

TEST_F(FamiliesTest, DelayedGunshipCellsWaitTheirFramesAndWhileTheStageIsTooFar) {
  struct Case {
    int16_t cell;
    double x, y;
  };
  for (const Case c : {Case{2, 0, -528}, Case{3, -256, 528}}) {
    SetUp();
    gGame.stage = 2;
    useStageCast(gGame.stage);
    EnemyRecord& marker = spawn(kConditionalSpawner, c.cell, 0, 0);
    step(marker, 161);
    EXPECT_EQ(count(kLayer4, 25), 0) << "still waiting its 160 frames";
    step(marker);
    ASSERT_EQ(count(kLayer4, 25), 1) << "cell " << c.cell;
    EXPECT_EQ(marker.state, kEnemyFree);
    const EnemyRecord* g = find(kLayer4, 25);
    EXPECT_DOUBLE_EQ(g->x, c.x);
    EXPECT_DOUBLE_EQ(g->y, c.y);
    EXPECT_EQ(g->angle, 0);

    SetUp();
    gGame.stage = 2;
    useStageCast(gGame.stage);
    gScroll.x = -5000.0;  // D = 5640, past the last place for a replacement
    EnemyRecord& late = spawn(kConditionalSpawner, c.cell, 0, 0);
    step(late, 400);
    EXPECT_EQ(late.state, kEnemyActive) << "it keeps waiting";
    EXPECT_EQ(count(kLayer4, 25), 0);
    gScroll.x = -4991.0;  // D = 5631
    step(late);
    EXPECT_EQ(count(kLayer4, 25), 1);
  }
}

TEST_F(FamiliesTest, ConvoyMarkerSendsFourTanksSixtyFramesApartOnceInView) {
  EnemyRecord& marker = spawn(kConvoyMarker, 0, 336, 64, 256);
  gScroll.speed = -1.0;
  step(marker);  // set-up: now at 336
  int firstTank = -1;
  std::vector<int> sentAt;
  for (int f = 1; f <= 400 && marker.state != kEnemyFree; ++f) {
    const int before = count(kLayer2, 1);
    step(marker);
    if (count(kLayer2, 1) > before) sentAt.push_back(f);
    if (firstTank < 0 && !sentAt.empty()) firstTank = f;
  }
  ASSERT_EQ(sentAt.size(), 4u);
  // x < 320 first holds after 17 frames of scroll.
  EXPECT_EQ(sentAt[0], 17);
  for (size_t i = 1; i < sentAt.size(); ++i) EXPECT_EQ(sentAt[i] - sentAt[i - 1], 60);
  EXPECT_EQ(marker.state, kEnemyFree) << "freed after the 4th";
  const EnemyRecord* t = find(kLayer2, 1);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->angle, 256);
  EXPECT_EQ(t->cell, 0);
}

// The checks for the mid-boss look for kind 30 in layer 4 and for its
// wreck, kind 31, in layer 6 where it is spawned.
TEST_F(FamiliesTest, ConvoyMarkersWaitForTheMidBossAndItsWreck) {
  struct Case {
    int32_t code;  // 0: none
    int16_t state;
    bool blocks;
  };
  const Case cases[] = {
      {0, 2, false}, {190, 2, true}, {190, 4, true}, {190, 5, false},
      {1031, 2, true}, {1031, 4, true}, {239, 2, false},  // kind 31 in layer 5 is not the wreck
  };
  for (const Case& c : cases) {
    // Cell 3 sends tanks while the mid-boss is away.
    SetUp();
    EnemyRecord* boss = c.code ? &present(c.code, 0, c.state) : nullptr;
    EnemyRecord& every = spawn(kConvoyMarker, 3, 100, 0);
    step(every, 2);
    EXPECT_EQ(count(kLayer2, 1), c.blocks ? 0 : 1) << "code " << c.code << " state " << c.state;

    // Cells 1 and 2 send one tank of cell 0 or 1 after it is gone.
    for (int16_t cell : {int16_t{1}, int16_t{2}}) {
      SetUp();
      boss = c.code ? &present(c.code, 0, c.state) : nullptr;
      EnemyRecord& after = spawn(kConvoyMarker, cell, 100, 0);
      step(after, 5);
      if (c.blocks) {
        EXPECT_EQ(count(kLayer2, 1), 0);
        EXPECT_EQ(after.state, kEnemyActive);
        boss->state = kEnemyFree;
        step(after);
      }
      ASSERT_EQ(count(kLayer2, 1), 1) << "code " << c.code << " cell " << cell;
      EXPECT_EQ(find(kLayer2, 1)->cell, cell - 1);
      EXPECT_EQ(after.state, kEnemyFree);
    }
  }
}

TEST_F(FamiliesTest, ConvoyAfterMidBossMarkerIsFreedOnceLeftOfTheMiddle) {
  present(190);
  EnemyRecord& after = spawn(kConvoyMarker, 1, 10, 0);
  gScroll.speed = -1.0;
  step(after);
  step(after, 10);
  EXPECT_EQ(after.state, kEnemyActive);
  step(after);  // x now below 0
  EXPECT_EQ(after.state, kEnemyFree);
  EXPECT_EQ(count(kLayer2, 1), 0);
}

// Stage 7's relay sends code 141 (layer 3) 80 right of itself; the next
// goes 80 frames after the last has left states 1 and 2, however it left.
TEST_F(FamiliesTest, ConvoyRelayWaitsEightyFramesAfterItsChildLeaves) {
  enum class Leave { Freed, Destroyed, Culled };
  for (const Leave how : {Leave::Freed, Leave::Destroyed, Leave::Culled}) {
    SetUp();
    gGame.stage = 7;
    useStageCast(gGame.stage);
    EnemyRecord& marker = spawn(kConvoyMarker, 0, 0, -100);
    step(marker, 2);
    ASSERT_EQ(count(kLayer3, 29), 1);
    EnemyRecord* child = find(kLayer3, 29);
    EXPECT_DOUBLE_EQ(child->x, 80);
    EXPECT_EQ(child->cell, 1) << "upper half";
    EXPECT_EQ(child->parent, &marker);
    step(marker, 200);
    EXPECT_EQ(count(kLayer3, 29), 1) << "nothing new while the child is in play";
    switch (how) {
      case Leave::Freed: child->state = kEnemyFree; break;
      case Leave::Destroyed: child->state = kEnemyDestroyed; break;
      case Leave::Culled:
        child->x = 1000;
        updateEnemy(*child);
        ASSERT_EQ(child->state, kEnemyFree);
        break;
    }
    const int left = how == Leave::Destroyed ? 1 : 0;
    step(marker, 79);
    EXPECT_EQ(count(kLayer3, 29), left) << "waiting";
    step(marker);
    EXPECT_EQ(count(kLayer3, 29), left + 1) << "the next one after 80 frames";
  }
}

}  // namespace families_test
}  // namespace qx
