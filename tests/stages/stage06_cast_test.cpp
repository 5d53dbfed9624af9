// Stage 6's cast besides its boss, frame by frame on the headless backend:
// the cloud cover's ten sheets and their alpha, the low clouds, the fast
// fighter and its needle, the tracked carrier and the convoy relays that
// send it, and the gunship it shares with stage 3.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "stages/families/cloud_cover.hpp"
#include "stages/families/tracked_vehicle.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace stage06_cast_test {

constexpr int32_t kMarkerCode = 90;       // layer 2, kind 26
constexpr int32_t kGunshipCode = 188;     // layer 4, kind 28
constexpr int32_t kDartCode = 189;        // layer 4, kind 29
constexpr int32_t kCarrierCode = 96;      // layer 2, kind 32
constexpr int32_t kCloudCoverCode = 193;  // layer 4, kind 33
constexpr int32_t kCloudCode = 146;       // layer 3, kind 34

class Stage6Test : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(6);
    gScroll.speed = 0.0;
  }
};

// Ten sheets: the centre, six banks, two side sheets and the overlay, each
// drawn at the cover's alpha (aux16a), which starts opaque; the alpha the
// sheets show follows any change and stays within 0..255.
TEST_F(Stage6Test, CloudCoverSheetsTakeTheCoversAlpha) {
  EnemyRecord& cover = spawn(kCloudCoverCode, 0, 0, 0, 0);
  frame();
  EXPECT_EQ(cover.aux16a, kCloudCoverOpaque);
  EXPECT_EQ(cover.drawMargin, -1);
  EXPECT_EQ(cover.cullMargin, -1);
  ASSERT_EQ(cover.upperPartCount, 10);
  int byValue[4] = {};
  for (int i = 0; i < 10; ++i) {
    const EnemyPartRecord& s = upper(cover, i);
    EXPECT_EQ(s.kind, 34);
    ASSERT_GE(s.cell, 0);
    ASSERT_LE(s.cell, 3);
    ++byValue[s.cell];
  }
  EXPECT_EQ(byValue[0], 1);
  EXPECT_EQ(byValue[1], 6);
  EXPECT_EQ(byValue[2], 2);
  EXPECT_EQ(byValue[3], 1);
  EXPECT_EQ(upper(cover, 9).cell, 3) << "the overlay is made last, drawn on top";
  struct Case {
    int16_t aux, shown;
  };
  for (const Case c : {Case{255, 255}, Case{128, 128}, Case{0, 0}, Case{-20, 0}, Case{400, 255}}) {
    cover.aux16a = c.aux;
    frame();
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(upper(cover, i).blendAlpha, c.shown) << "alpha " << c.aux << ", sheet " << i;
      EXPECT_EQ(upper(cover, i).blendMode, 2);
    }
  }
}

// Stage 6's cover drifts across faster than the ground and is gone once
// its sheets are past the left edge, although it is never culled.
TEST_F(Stage6Test, CloudCoverDriftsAcrossAndIsGone) {
  gScroll.speed = -1.0;
  EnemyRecord& cover = spawn(kCloudCoverCode, 0, 900, 0, 0);
  frame();
  const double x0 = cover.x;
  frame();
  EXPECT_NEAR(cover.x, x0 - 2.6, 1e-9);
  int f = 0;
  while (cover.state != kEnemyFree && f++ < 2000) frame();
  EXPECT_EQ(cover.state, kEnemyFree);
  EXPECT_GT(f, 600) << "it takes its time over the field";
}

// Placed as scenery: 560 when its cell had no delay, else 240 right of it.
TEST_F(Stage6Test, LowCloudsEnterRightOfTheirCellAndRideWithTheGround) {
  gScroll.speed = -1.0;
  EnemyRecord& cloud = spawn(kCloudCode, 0, 300, 100, 512);
  cloud.delayClass = -1;
  frame();
  EXPECT_EQ(cloud.x, 560);
  EXPECT_EQ(cloud.hitMode, kHitNone);
  EXPECT_EQ(cloud.drawMargin, 240);
  frame();
  EXPECT_EQ(cloud.x, 559);
  EnemyRecord& late = spawn(kCloudCode, 0, 300, 100, 512);
  late.delayClass = 2;
  frame();
  EXPECT_EQ(late.x, 540);
}

// One hit point and 200 points; it bends toward the ship only while well
// ahead of it, and its guns flash before the one pair of needles (the
// stage's bullet 16) leaves.
TEST_F(Stage6Test, TheDartDiesToOneHitAndFlashesBeforeItsNeedles) {
  gShip.x = -200;
  gShip.y = 150;
  EnemyRecord& dart = spawn(kDartCode, 0, 300, -150, 512);
  frame();
  EXPECT_EQ(dart.hp, 1);
  EXPECT_EQ(dart.score, 200);
  EXPECT_EQ(dart.speed, 5.6);
  EXPECT_EQ(dart.lowerPartCount, 1);
  EXPECT_EQ(dart.upperPartCount, 2);
  const double h0 = dart.heading;
  int flash = 0;
  bool fired = false;
  for (int f = 0; f < 200 && !fired && dart.state == kEnemyActive; ++f) {
    frame();
    if (upper(dart, 0).cell == 1) ++flash;
    if (liveBullets(16) > 0) {
      fired = true;
      EXPECT_GE(flash, 12);
    }
  }
  EXPECT_TRUE(fired);
  EXPECT_LT(dart.heading, h0) << "it bent toward the ship below its line (toward heading 256)";
  const double held = dart.heading;
  while (dart.state == kEnemyActive && dart.x - gShip.x > 200) frame();
  frames(5);
  if (dart.state == kEnemyActive) {
    EXPECT_EQ(dart.heading, held) << "no turning once close";
  }
  for (int i = 0; i < 8; ++i) updateBullets();
  int needles = 0;
  for (const BulletRecord& b : gBullets) {
    if (b.state == kBulletFree || b.kind != 16) continue;
    ++needles;
    EXPECT_EQ(b.radius[0], 3);
    EXPECT_EQ(b.margin, 128);
    EXPECT_EQ(b.drawSize, 16);
  }
  EXPECT_EQ(needles, 2);
}

// Four tracks and two guns; it stands 16 frames per unit of its spawn cell,
// then pulls away; destroyed it leaves a ground mark.
TEST_F(Stage6Test, TheCarrierWaitsByItsCellThenDrives) {
  struct Case {
    int16_t cell;
    int32_t waits;
  };
  for (const Case c : {Case{0, 0}, Case{2, 32}, Case{7, 112}}) {
    SetUp();
    EnemyRecord& v = spawn(kCarrierCode, c.cell, 100, 0, 512);
    frame();
    EXPECT_EQ(v.lowerPartCount, 4);
    EXPECT_EQ(v.upperPartCount, 2);
    EXPECT_EQ(v.maxHp, enemyHitPoints(480, static_cast<int16_t>(v.rankAtSpawn)));
    EXPECT_EQ(v.hitMode, kHitShotsOnly);
    const double x0 = v.x;
    frames(c.waits);
    EXPECT_NEAR(v.x, x0, 1e-9) << "cell " << c.cell << " still standing";
    frames(40);
    EXPECT_LT(v.x, x0 - 0.5) << "cell " << c.cell << " drives";
  }
  EnemyRecord& v = spawn(kCarrierCode, 0, 100, 0, 512);
  frame();
  v.state = kEnemyDestroyed;
  frame();
  EXPECT_EQ(v.state, kEnemyFree);
}

// Convoy cell 4 relays carriers with cell 7, 48 below the marker when it
// faces 768 and 48 above otherwise, after the stage-6 marker's own move.
TEST_F(Stage6Test, ConvoyCellFourRelaysCarriersBySide) {
  struct Case {
    int32_t angle;
    double dy;
  };
  for (const Case c : {Case{768, 48}, Case{256, -48}, Case{512, -48}}) {
    SetUp();
    EnemyRecord& m = spawn(kMarkerCode, 4, 100, 0, c.angle);
    frame();
    EXPECT_EQ(m.x, 132);
    EXPECT_EQ(m.y, 16);
    frames(2);
    EnemyRecord* v = find(2, 32);
    ASSERT_NE(v, nullptr) << "angle " << c.angle;
    EXPECT_GE(v->aux32[0], 7 * kTrackedWaitPerCell - 2) << "cell 7 waits";
    EXPECT_LE(v->aux32[0], 7 * kTrackedWaitPerCell);
    EXPECT_NEAR(v->y, m.y + c.dy, 1e-9) << "angle " << c.angle;
    EXPECT_EQ(v->parent, &m);
  }
}

// Stage 6's gunship is stage 3's: it banks in and empties its four pods
// of missile tubes one bank at a time.
TEST_F(Stage6Test, TheGunshipIsStageThreesMissileGunship) {
  EnemyRecord& g = spawn(kGunshipCode, 2, 400, -100, 512);
  frame();
  EXPECT_EQ(g.upperPartCount, 16);
  EXPECT_EQ(g.maxHp, enemyHitPoints(1800, static_cast<int16_t>(g.rankAtSpawn)));
  int missiles = 0;
  for (int f = 0; f < 600; ++f) {
    frame();
    missiles = 0;
    for (const MissileRecord& m : gMissiles)
      if (m.state != 0) ++missiles;
  }
  EXPECT_GT(missiles, 0);
}

}  // namespace stage06_cast_test
}  // namespace qx
