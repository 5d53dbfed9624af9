// Stage 2's gunship and its gun on the headless backend: where it sways, when
// it leaves, what it fires and what it leaves behind when shot down.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "stages/stage_fixture.hpp"
#include "stages/stage_table.hpp"

namespace qx {
namespace gunship_test {

// Spawn code for the gunship. spawnGunship passes it to spawnEnemy with side-dependent
// coordinates.
constexpr int32_t kGunshipCode = 185;  // layer 4, kind 25

class GunshipTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(2);
  }

  // As the delayed spawner cells send it: from above at (0, -528) or from
  // below at (-256, 528).
  EnemyRecord& spawnGunship(int side) {
    // Side 0 comes from above at (0, -528), and any other side from below at (-256, 528).
    EnemyRecord* e = spawnEnemy(kGunshipCode, 0, side == 0 ? 0 : -256, side == 0 ? -528 : 528, 0, 0, 0, 0, 0, 0,
                                nullptr);
    EXPECT_NE(e, nullptr);
    return *e;
  }
  // The stage distance is the map x of the view's right edge.
  static void setDistance(int32_t d) { gScroll.x = 640 - d; }

};

TEST_F(GunshipTest, StartsOnItsSideAndSwaysBetweenThatSidesBounds) {
  struct Case {
    int side;
    double startX, low, high;
  };
  for (const Case c : {Case{0, 196, -340, -108}, Case{1, 52, 108, 340}}) {
    SetUp();
    // A distance of 3000 is far short of the 5952 at which it leaves, so it keeps swaying.
    setDistance(3000);
    EnemyRecord& e = spawnGunship(c.side);
    updateEnemy(e);
    EXPECT_DOUBLE_EQ(e.x, c.startX) << "side " << c.side;
    EXPECT_EQ(e.lowerPartCount, 2);
    EXPECT_EQ(e.upperPartCount, 2);
    // Past the arrival, which brakes beyond the inner bound.
    int f = 0;
    while (e.aux16a < 2 && f++ < 2000) updateEnemy(e);
    ASSERT_GE(e.aux16a, 2) << "side " << c.side;
    double lo = 1e9, hi = -1e9;
    for (int i = 0; i < 3000; ++i) {
      updateEnemy(e);
      lo = std::min(lo, e.y);
      hi = std::max(hi, e.y);
    }
    EXPECT_EQ(e.state, kEnemyActive);
    EXPECT_LT(e.aux16a, 101);
    EXPECT_NEAR(lo, c.low, 8.0) << "side " << c.side;
    EXPECT_NEAR(hi, c.high, 8.0) << "side " << c.side;
  }
}

TEST_F(GunshipTest, LeavesAtItsNextTurnOncePastTheStagesLeavePosition) {
  struct Case {
    int32_t distance;
    bool leaves;
  };
  // 5952 is the first distance at which it leaves. Scroll speed 0 keeps the case's distance for
  // all 4000 frames.
  for (const Case c : {Case{5951, false}, Case{5952, true}}) {
    SetUp();
    gScroll.speed = 0.0;  // hold the stage distance where the case puts it
    setDistance(c.distance);
    EnemyRecord& e = spawnGunship(0);
    bool left = false;
    for (int i = 0; i < 4000 && !left; ++i) {
      updateEnemy(e);
      // Leaving counts whether it turns into another kind or is freed outright.
      left = e.kind != 25 || e.state == kEnemyFree;
    }
    EXPECT_EQ(left, c.leaves) << "D " << c.distance;
  }
}

TEST_F(GunshipTest, FiresShellsBackAtTheShipFromBothGuns) {
  setDistance(3000);
  EnemyRecord& e = spawnGunship(0);
  int most = 0;
  for (int i = 0; i < 300; ++i) {
    updateEnemy(e);
    // Takes the most kind-3 shells alive at once over 300 frames, so two in flight together show
    // more than one gun at work.
    most = std::max(most, liveBullets(3));
  }
  EXPECT_GE(most, 2);
  for (const BulletRecord& b : gBullets) {
    if (b.state != kBulletFree) {
      EXPECT_EQ(b.kind, 3);
    }
  }
}

TEST_F(GunshipTest, ShotDownItLeavesAReentryMarkerForItsSide) {
  struct Case {
    int side;
    int16_t cell;
  };
  for (const Case c : {Case{0, 2}, Case{1, 3}}) {
    SetUp();
    setDistance(3000);
    EnemyRecord& e = spawnGunship(c.side);
    // Two updates let the gunship set up before it is marked destroyed. One more update frees it
    // and leaves the marker.
    updateEnemy(e);
    updateEnemy(e);
    e.state = kEnemyDestroyed;
    updateEnemy(e);
    EXPECT_EQ(e.state, kEnemyFree);
    int markers = 0;
    // Scans only the layer 2 slots, where the kind-27 conditional spawner markers live. Cell 2 is
    // the from-above cell and cell 3 the from-below cell.
    for (int s = kEnemyLayerStart[2]; s < kEnemyLayerStart[3]; ++s) {
      const EnemyRecord& m = enemyAt(s);
      if (m.state == 0 || m.kind != 27) continue;
      ++markers;
      EXPECT_EQ(m.cell, c.cell) << "side " << c.side;
    }
    EXPECT_EQ(markers, 1);
  }
}

TEST_F(GunshipTest, AShotDownGunshipIsReplacedOnItsSideAfterTheDelay) {
  for (int side : {0, 1}) {
    SetUp();
    setDistance(3000);
    EnemyRecord& e = spawnGunship(side);
    // frames runs the whole game loop, so the marker left behind is stepped as well.
    frames(150);  // well inside the field
    e.state = kEnemyDestroyed;
    frame();
    ASSERT_EQ(count(4, 25), 0);
    // 200 frames covers the 160-frame wait of the delayed spawner cells.
    frames(200);
    ASSERT_EQ(count(4, 25), 1) << "side " << side;
    frame();
    // The replacement's aux32[2] is read after one more frame and must equal the side it was sent
    // for.
    EXPECT_EQ(find(4, 25)->aux32[2], side) << "the replacement comes in on the same side";
  }
}

TEST_F(GunshipTest, GunFiresOneShellPerBurstAndKicksBack) {
  struct Case {
    double parentX;
    bool shell;
  };
  for (const Case c : {Case{100, true}, Case{700, false}}) {
    SetUp();
    gScroll.speed = 0.0;
    EnemyRecord* body = spawnEnemy(kGunshipCode, 0, c.parentX, 0, 0, 0, 0, 0, 0, 0, nullptr);
    ASSERT_NE(body, nullptr);
    // The body is forced active so the attached gun treats it as a live parent.
    body->state = kEnemyActive;
    const int32_t slot = attachUpperPart(0, 29, 512, body, nullptr, 0, 10, 61);
    ASSERT_GE(slot, 0);
    EnemyPartRecord& gun = partAt(slot);
    // Two updates settle the gun at its rest position before restX is taken.
    updatePart(gun);
    updatePart(gun);
    const double restX = gun.x;
    gun.burst = 1;
    updatePart(gun);
    EXPECT_EQ(gun.burst, 0);
    EXPECT_DOUBLE_EQ(gun.recoil, 11.5) << "12, less the frame's 0.5";
    // A body at x 700 fires no shell, yet the burst is still spent and the recoil still set.
    EXPECT_EQ(liveBullets(3), c.shell ? 1 : 0) << "x " << c.parentX;
    for (const BulletRecord& b : gBullets) {
      if (b.state == kBulletFree) continue;
      // Each shell starts 17 left of the gun's rest x and heads along 512, the facing the gun was
      // attached with.
      EXPECT_DOUBLE_EQ(b.x, restX - 17);
      EXPECT_EQ(b.heading, 512);
    }
    updatePart(gun);
    EXPECT_GT(gun.x, restX) << "kicked back along its facing";
  }
}

}  // namespace gunship_test
}  // namespace qx
