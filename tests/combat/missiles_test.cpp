// Enemy missiles: entry, aiming, homing with its rising and dying turn
// rate, toughness, destruction by shots (no points), contact with the ship
// and the full pool; and the laser lock on a missile.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/bullets.hpp"
#include "combat/missiles.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "combat/shots.hpp"
#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "world/effects.hpp"

namespace qx {
namespace {

class MissilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildTrigTables();
    resetBalanceDefaults();
    setPlatform(&kit);
    gGame = GameState{};
    gGame.stage = 1;
    gGame.stageFrame = 500;
    gGame.viewY = -320.0;
    gGame.difficulty = kInsane;
    gShip = PlayerShip{};
    gShip.x = -200.0;
    gOptions = Options{};
    gAudio = AudioState{};
    resetShots();
    resetBullets();
    resetEffects();
    resetMissiles();
    seedRandom(1);
  }
  void TearDown() override { setPlatform(nullptr); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) updateMissiles();
  }

  HeadlessPlatform kit;
};

TEST_F(MissilesTest, ALaunchFarOutsideIsDroppedUnseen) {
  spawnMissile(0, 500.0, 0.0, 0.0);
  EXPECT_EQ(gMissiles[0].state, kMissileEntering);
  frames(1);
  EXPECT_EQ(gMissiles[0].state, kMissileFree);
}

TEST_F(MissilesTest, ANegativeAngleAimsAtTheShip) {
  spawnMissile(0, 100.0, 100.0, -1.0);
  EXPECT_DOUBLE_EQ(gMissiles[0].heading, directionTo(100.0, 100.0, shipCentreX(), shipCentreY()));
  spawnMissile(0, 0.0, 0.0, 1500.0);
  EXPECT_DOUBLE_EQ(gMissiles[1].heading, 476.0);
}

// The launch angle goes through the game's one truncation: far out of
// range it becomes INT32_MIN, whose low 16 bits are 0 (straight ahead), not
// a clamped value that would read as "aim at the ship".
TEST_F(MissilesTest, LaunchAnglesAreTruncatedLikeEveryOtherAngle) {
  const double aimed = directionTo(100.0, 100.0, shipCentreX(), shipCentreY());
  struct Case {
    double angle;
    double heading;
  } cases[] = {{3e9, 0.0},    {-3e9, 0.0},           {65536.0 + 700.9, 700.0},
               {-0.5, 0.0},   {-1.5, aimed},         {std::numeric_limits<double>::quiet_NaN(), 0.0},
               {32768.0, aimed}, {1023.99, 1023.0}};
  for (const Case& c : cases) {
    resetMissiles();
    spawnMissile(0, 100.0, 100.0, c.angle);
    EXPECT_DOUBLE_EQ(gMissiles[0].heading, c.heading) << c.angle;
    EXPECT_EQ(truncLow16(c.angle), static_cast<int16_t>(truncInt(c.angle))) << c.angle;
  }
  EXPECT_EQ(truncInt(2147483647.5), 2147483647);
  EXPECT_EQ(truncInt(-2147483648.5), INT32_MIN);
  EXPECT_EQ(truncInt(2147483648.0), INT32_MIN);
  EXPECT_EQ(truncInt(std::numeric_limits<double>::infinity()), INT32_MIN);
}

TEST_F(MissilesTest, StraightMissilesFlyTowardMinusX) {
  spawnMissile(0, 200.0, -50.0, 256.0);
  frames(1);
  const MissileRecord& m = gMissiles[0];
  EXPECT_EQ(m.state, kMissileActive);
  EXPECT_EQ(m.hp, 1);
  EXPECT_DOUBLE_EQ(m.margin, 128.0);
  EXPECT_DOUBLE_EQ(m.x, 200.0);
  frames(1);
  EXPECT_DOUBLE_EQ(m.x, 200.0 - 6.4);
  EXPECT_DOUBLE_EQ(m.y, -50.0);
  // It leaves once more than 128 off the left edge.
  frames(120);
  EXPECT_EQ(m.state, kMissileFree);
}

TEST_F(MissilesTest, HomingToughnessFollowsTheWeapons) {
  spawnMissile(1, 100.0, 0.0, 512.0);
  frames(1);
  EXPECT_EQ(gMissiles[0].hp, 4800);
  gShip.weaponLevel[0] = gShip.weaponLevel[1] = 5;
  spawnMissile(1, 100.0, 50.0, 512.0);
  frames(1);
  EXPECT_EQ(gMissiles[1].hp, 9600);
}

TEST_F(MissilesTest, HomingMissilesTurnHardThenLessAndLess) {
  gShip.x = 0.0;
  gShip.y = 300.0;  // straight below
  spawnMissile(1, 0.0, 0.0, 0.0);
  frames(1);
  const MissileRecord& m = gMissiles[0];
  double before = m.heading;
  frames(5);
  // Turning from 0 toward 255, clockwise on screen.
  EXPECT_GT(m.heading, before);
  EXPECT_LT(m.heading, 256.0);
  EXPECT_GT(m.speed, 0.4);
  frames(14);
  EXPECT_EQ(m.turnPeaked, 1);
  EXPECT_LT(m.turnBase, 6.4);
  gShip.alive = 0;  // a dead ship is not followed
  before = m.heading;
  frames(1);
  EXPECT_DOUBLE_EQ(m.heading, before);
}

TEST_F(MissilesTest, ShotDownMissilesExplodeAndPayNothing) {
  spawnMissile(0, 100.0, 0.0, 0.0);
  frames(2);  // active and drawn
  const MissileRecord& m = gMissiles[0];
  const int s = 0;
  gShots.state[s] = kShotActive;
  gShots.testCircles[s] = 1;
  gShots.removeOffscreen[s] = 1;
  gShots.circleRadius[s][0] = 4;
  gShots.damage[s] = 300;
  gShots.x[s] = m.x - 6.4;
  gShots.y[s] = m.y;
  frames(1);
  EXPECT_EQ(m.state, kMissileDestroyed);
  EXPECT_EQ(gShots.state[s], kShotActive);  // a killing shot flies on
  EXPECT_EQ(gGame.score, 0);
  frames(1);
  EXPECT_EQ(m.state, kMissileFree);
}

TEST_F(MissilesTest, TouchingTheShipKillsItAndDestroysTheMissile) {
  gShip.x = 0.0;
  gShip.y = 0.0;
  spawnMissile(0, 10.0, 0.0, 0.0);
  frames(1);  // enters
  frames(1);  // drawn: now on screen
  EXPECT_EQ(gShip.alive, 1);
  frames(1);
  EXPECT_EQ(gShip.alive, 0);
  EXPECT_EQ(gShip.lives, 2);
  // Destroyed by the contact, it explodes in the same update.
  EXPECT_EQ(gMissiles[0].state, kMissileFree);
}

TEST_F(MissilesTest, AFullPoolLaunchesNothing) {
  for (int i = 0; i < kMissileSlots; ++i) spawnMissile(0, 0.0, i, 0.0);
  spawnMissile(1, 0.0, 999.0, 0.0);
  for (const MissileRecord& m : gMissiles) {
    EXPECT_EQ(m.kind, 0);
    EXPECT_NE(m.y, 999.0);
  }
}

TEST_F(MissilesTest, ALaserStaysLockedOnlyOnAHittableMissileOnScreen) {
  spawnMissile(0, 100.0, 0.0, 0.0);
  frames(1);
  double x = 0.0, y = 0.0;
  EXPECT_TRUE(lockedTargetPosition(2, 0, &x, &y));
  EXPECT_DOUBLE_EQ(x, 100.0);
  gMissiles[0].hitMode = 1;
  EXPECT_FALSE(lockedTargetPosition(2, 0, &x, &y));
  gMissiles[0].hitMode = 2;
  gMissiles[0].x = 400.0;
  EXPECT_FALSE(lockedTargetPosition(2, 0, &x, &y));
  EXPECT_FALSE(lockedTargetPosition(2, kMissileSlots, &x, &y));
  EXPECT_FALSE(lockedTargetPosition(2, -1, &x, &y));
}

}  // namespace
}  // namespace qx
