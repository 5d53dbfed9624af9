// Stage 3's cast besides its boss, frame by frame on the headless backend:
// the ground battery, the gunship and its sixteen tubes, the fortress that
// slows the scroll, and the scenery.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "stages/families/ground_battery.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace stage03_cast_test {

constexpr int32_t kBatteryCode = 89;    // layer 2, kind 25
constexpr int32_t kGunshipCode = 188;   // layer 4, kind 28
constexpr int32_t kFortressCode = 37;   // layer 1, kind 29
constexpr int32_t kCoverCode = 238;     // layer 5, kind 30
constexpr int32_t kUnderCode = 7;       // layer 0, kind 31

class Stage3Test : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(3);
    gScroll.speed = 0.0;  // kinds that ride with the ground stay put
  }

  static int liveMissiles() {
    int n = 0;
    for (const MissileRecord& m : gMissiles)
      if (m.state != kMissileFree) ++n;
    return n;
  }
  // One frame of the kinds and then the bullets, as a frame runs them.
  static void frameWithBullets() {
    frame();
    updateBullets();
  }
};

// --- ground battery ------------------------------------------------------------

TEST_F(Stage3Test, BatteryPlacementAndFiringLineFollowItsCell) {
  struct Case {
    int16_t delay;
    double x;
    int16_t cell;
    double placedX;
    int32_t line;
  };
  for (const Case c : {Case{-1, 100, 0, 352, 288}, Case{0, 100, 3, 132, 192}, Case{2, -40, 9, -8, 0}}) {
    SetUp();
    EnemyRecord& e = spawn(kBatteryCode, c.cell, c.x, 50);
    e.delayClass = c.delay;
    updateEnemy(e);
    EXPECT_DOUBLE_EQ(e.x, c.placedX) << c.cell;
    EXPECT_DOUBLE_EQ(e.y, 66) << "placed 16 lower";
    EXPECT_EQ(e.aux32[0], c.line);
    EXPECT_EQ(e.upperPartCount, 2);
    EXPECT_EQ(e.shadowOffset, -1);
  }
}

// Shut it cannot be shot; its hatch gun rises, lit, fires; then the deck
// gun fires, and from the rise on the battery is a target.
TEST_F(Stage3Test, BatteryOpensBeforeItFiresThenTheDeckGunFollows) {
  EnemyRecord& e = spawn(kBatteryCode, 4, 0, 0);
  updateEnemy(e);
  EXPECT_EQ(e.hitMode, kHitNone);
  EnemyPartRecord& hatch = upper(e, kBatteryHatchGun);
  EnemyPartRecord& deck = upper(e, kBatteryDeckGun);
  int hatchShotAt = -1, deckShotAt = -1, openAt = -1;
  for (int f = 1; f <= 200 && deckShotAt < 0; ++f) {
    const int before = liveBullets(1);
    updateEnemy(e);
    if (openAt < 0 && hatch.cell >= kBatteryHatchOpen) openAt = f;
    if (liveBullets(1) > before) {
      if (hatchShotAt < 0)
        hatchShotAt = f;
      else
        deckShotAt = f;
    }
    if (openAt < 0) {
      EXPECT_EQ(e.hitMode, kHitNone) << f;
    }
  }
  ASSERT_GT(openAt, 0);
  ASSERT_GT(hatchShotAt, openAt) << "the hatch gun stands lit before its shot";
  EXPECT_GT(deckShotAt, hatchShotAt);
  EXPECT_EQ(e.hitMode, kHitShotsOnly);
  EXPECT_EQ(deck.burst, 0);
}

TEST_F(Stage3Test, BatteryFiresOnlyOverItsStretchOfTheField) {
  struct Case {
    double x;
    int16_t cell;
    bool fires;
  };
  // Cell 5 puts its line at x 128.
  for (const Case c : {Case{200, 5, false}, Case{120, 5, true}, Case{-150, 5, true}, Case{-170, 5, false}}) {
    SetUp();
    EnemyRecord& e = spawn(kBatteryCode, c.cell, c.x, 0);
    e.delayClass = 0;
    updateEnemy(e);
    e.x = c.x;
    for (int f = 0; f < 3 * batteryVolleyPeriod(e.rankAtSpawn) + 60; ++f) updateEnemy(e);
    EXPECT_EQ(liveBullets(1) > 0, c.fires) << c.x;
  }
}

TEST_F(Stage3Test, BatteryVolleysComeFasterAtAHigherRank) {
  EXPECT_GE(batteryVolleyPeriod(0), batteryVolleyPeriod(1000));
  EXPECT_GE(batteryVolleyPeriod(1000), 2);
}

TEST_F(Stage3Test, ADestroyedBatteryIsAWreckWithoutGuns) {
  EnemyRecord& e = spawn(kBatteryCode, 4, 0, 0);
  updateEnemy(e);
  EnemyPartRecord& deck = upper(e, kBatteryDeckGun);
  e.state = kEnemyDestroyed;
  updateEnemy(e);
  EXPECT_EQ(e.state, kEnemyWreck);
  EXPECT_EQ(e.cell, 1);
  updateEnemy(e);
  EXPECT_EQ(deck.state, 0);
  gScroll.speed = -1.0;
  const double x = e.x;
  updateEnemy(e);
  EXPECT_DOUBLE_EQ(e.x, x - 1.0) << "the wreck lies on the ground";
}

// --- gunship ------------------------------------------------------------------

TEST_F(Stage3Test, GunshipCarriesFourBanksOfFourTubes) {
  EnemyRecord& e = spawn(kGunshipCode, 0, 100, -100);
  updateEnemy(e);
  updateEnemy(e);
  ASSERT_EQ(e.upperPartCount, 16);
  std::set<std::pair<double, double>> places;
  for (int i = 0; i < 16; ++i) {
    const EnemyPartRecord& p = upper(e, i);
    EXPECT_EQ(p.kind, 30);
    places.insert({p.offsetX, p.offsetY});
  }
  const std::set<std::pair<double, double>> expected = {{-16, -73}, {-16, -21}, {-16, 21}, {-16, 73}};
  EXPECT_EQ(places, expected);
}

// It keeps its course until x < (5 - cell) * 64, then veers away from the
// ship's side of the field and slows toward 1.2.
TEST_F(Stage3Test, GunshipVeersOncePastItsCellsLine) {
  struct Case {
    int16_t cell;
    double y;
    double line;
    double veer;
  };
  for (const Case c : {Case{0, 300, 320, 576}, Case{3, -300, 128, 448}, Case{5, 300, 0, 576}}) {
    SetUp();
    gShip.y = 0;
    EnemyRecord& e = spawn(kGunshipCode, c.cell, 400, c.y);
    updateEnemy(e);
    e.x = c.line + 20;
    while (e.x >= c.line) {
      EXPECT_DOUBLE_EQ(e.heading, 512) << c.cell;
      updateEnemy(e);
    }
    for (int f = 0; f < 200; ++f) updateEnemy(e);
    EXPECT_DOUBLE_EQ(e.heading, c.veer) << c.cell;
    EXPECT_DOUBLE_EQ(e.speed, 1.2) << c.cell;
  }
}

// Each tube opens before it launches, launches once, and then shows empty:
// sixteen missiles at most from one gunship.
TEST_F(Stage3Test, EveryTubeLaunchesOnceAfterOpening) {
  EnemyRecord& e = spawn(kGunshipCode, 5, 200, 0);
  updateEnemy(e);
  e.x = 200;
  e.y = 0;
  int launched = 0;
  for (int f = 0; f < 1500 && e.state == kEnemyActive; ++f) {
    int opened = 0;
    for (int i = 0; i < 16; ++i) opened += upper(e, i).cell % 3 == 1;
    const int before = liveMissiles();
    e.x = 200;  // hold it in view
    updateEnemy(e);
    const int now = liveMissiles();
    if (now > before) {
      EXPECT_GT(opened, 0) << "a tube stood open before the launch, frame " << f;
      launched += now - before;
    }
    for (MissileRecord& m : gMissiles) m.state = kMissileFree;  // count each launch once
  }
  EXPECT_EQ(launched, 16);
  for (int i = 0; i < 16; ++i) EXPECT_EQ(upper(e, i).cell % 3, 2) << "tube " << i << " empty";
}

// --- fortress -----------------------------------------------------------------

// While it is in view the scroll eases toward -0.5; once it is well past
// the ship, back to -1; between the two it leaves the target alone.
TEST_F(Stage3Test, FortressSlowsTheScrollWhileInView) {
  struct Case {
    double x;
    double target;
  };
  for (const Case c : {Case{400, -3.0}, Case{319, -0.5}, Case{1, -0.5}, Case{-100, -3.0}, Case{-161, -1.0}}) {
    SetUp();
    EnemyRecord& e = spawn(kFortressCode, 0, 0, 0);
    updateEnemy(e);
    e.x = c.x;
    gScroll.targetSpeed = -3.0;
    updateEnemy(e);
    EXPECT_DOUBLE_EQ(gScroll.targetSpeed, c.target) << c.x;
  }
}

TEST_F(Stage3Test, FortressBuildsItsCoreAndSixTurretsAroundIt) {
  EnemyRecord& e = spawn(kFortressCode, 0, 100, 0);
  e.delayClass = -1;
  updateEnemy(e);
  EXPECT_DOUBLE_EQ(e.x, 512);
  EXPECT_EQ(e.hitMode, kHitNone);
  ASSERT_EQ(e.upperPartCount, 7);
  for (int i = 1; i <= 6; ++i) EXPECT_EQ(upper(e, i).anchor, &upper(e, 0)) << i;
  EXPECT_DOUBLE_EQ(upper(e, 1).offsetX, 32);
  EXPECT_DOUBLE_EQ(upper(e, 4).offsetX, -32);
  EXPECT_DOUBLE_EQ(upper(e, 4).angle, 512);
}

// In view its turrets glow, then fire the stage's spiral; the fortress sets
// the turn rate the spirals take just before each volley.
TEST_F(Stage3Test, FortressTurretsGlowThenFireSpiralsWithTheTurnItSets) {
  EnemyRecord& e = spawn(kFortressCode, 0, 0, 0);
  updateEnemy(e);
  e.x = 150;
  gStageShared.real[0] = 0.0;
  bool glowedBeforeFirst = false;
  int firstShot = -1;
  for (int f = 0; f < 240 && firstShot < 0; ++f) {
    for (int i = 1; i <= 6; ++i) glowedBeforeFirst |= upper(e, i).cell == 1;
    frameWithBullets();
    if (liveBullets(16) > 0) firstShot = f;
  }
  ASSERT_GE(firstShot, 0);
  EXPECT_TRUE(glowedBeforeFirst);
  EXPECT_NE(gStageShared.real[0], 0.0);
  for (const BulletRecord& b : gBullets) {
    if (b.state == kBulletActive && b.kind == 16) {
      EXPECT_NE(b.targetSpeed, 0.0) << "it curls";
    }
  }
}

TEST_F(Stage3Test, FortressFallsWithItsCoreAndItsWreckKeepsTheScrollAtOne) {
  EnemyRecord& e = spawn(kFortressCode, 0, 0, 0);
  updateEnemy(e);
  e.x = 150;
  EnemyPartRecord& turret = upper(e, 2);
  updateEnemy(e);
  EXPECT_DOUBLE_EQ(gScroll.targetSpeed, -0.5);
  upper(e, 0).state = 3;  // the core is shot through
  updateEnemy(e);
  EXPECT_EQ(e.state, kEnemyWreck);
  EXPECT_EQ(e.cell, 1);
  EXPECT_DOUBLE_EQ(gScroll.targetSpeed, -1.0);
  updateEnemy(e);
  EXPECT_EQ(turret.state, 0) << "nothing stands on a fallen fortress";
  gScroll.targetSpeed = -0.5;
  updateEnemy(e);
  EXPECT_DOUBLE_EQ(gScroll.targetSpeed, -1.0);
}

// A turret shot away leaves the fortress standing.
TEST_F(Stage3Test, LosingATurretLeavesTheFortressStanding) {
  EnemyRecord& e = spawn(kFortressCode, 0, 0, 0);
  updateEnemy(e);
  e.x = 150;
  upper(e, 3).state = 3;
  frames(2);
  EXPECT_EQ(e.state, kEnemyActive);
  EXPECT_EQ(upper(e, 3).state, 0);
}

// --- scenery -------------------------------------------------------------------

TEST_F(Stage3Test, SceneryEntersByItsOwnMarginAndRidesWithTheGround) {
  struct Case {
    int32_t code;
    int16_t delay;
    double placedX;
    int16_t cull;
  };
  for (const Case c : {Case{kCoverCode, -1, 544, 228}, Case{kCoverCode, 0, 324, 228},
                       Case{kUnderCode, -1, 448, 148}, Case{kUnderCode, 3, 228, 148}}) {
    SetUp();
    EnemyRecord& e = spawn(c.code, 0, 100, 0);
    e.delayClass = c.delay;
    updateEnemy(e);
    EXPECT_DOUBLE_EQ(e.x, c.placedX) << c.code;
    EXPECT_EQ(e.cullMargin, c.cull);
    EXPECT_EQ(e.hitMode, kHitNone);
    EXPECT_EQ(e.shadowOffset, -1);
    gScroll.speed = -2.0;
    updateEnemy(e);
    EXPECT_DOUBLE_EQ(e.x, c.placedX - 2.0);
  }
}

}  // namespace stage03_cast_test
}  // namespace qx
