// The final stage's own bullets (kinds 16 to 24) at their decisive frames:
// the burster's coast, brake and blast; the pausing bullet's wait and late
// aim; the falling and homing kinds by difficulty; what kinds 23 and 24 are
// on each difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "combat/balance.hpp"
#include "combat/bullets.hpp"
#include "combat/player_ship.hpp"
#include "combat/shots.hpp"
#include "core/angles.hpp"
#include "core/game_state.hpp"
#include "core/random.hpp"
#include "media/audio.hpp"
#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "stages/stage_shared.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx {
namespace {

class Stage10BulletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildTrigTables();
    resetBalanceDefaults();
    setPlatform(&kit);
    gGame = GameState{};
    gGame.stage = 10;
    gGame.stageFrame = 500;
    gGame.viewY = -320.0;
    gShip = PlayerShip{};
    gShip.x = -250.0;
    gShip.y = 350.0;  // well clear of the bullets
    gOptions = Options{};
    gAudio = AudioState{};
    gScroll = Scroll{};
    gScroll.speed = 0.0;
    resetStageSharedForLoad();
    resetShots();
    resetBullets();
    resetEffects();
    seedRandom(1);
  }
  void TearDown() override { setPlatform(nullptr); }

  static void frames(int n) {
    for (int i = 0; i < n; ++i) updateBullets();
  }
  static int live(int32_t kind) {
    int n = 0;
    for (const BulletRecord& b : gBullets)
      if (b.state != kBulletFree && b.kind == kind) ++n;
    return n;
  }
  static BulletRecord* find(int32_t kind) {
    for (BulletRecord& b : gBullets)
      if (b.state != kBulletFree && b.kind == kind) return &b;
    return nullptr;
  }
  // The speed a bullet of level 100 leaves at after its first update.
  static double scaled(double speed) { return 2.0 * bulletSpeedScale(speed, 100, gGame.rank); }

  HeadlessPlatform kit;
};

// Spawned at 3.2 it keeps that speed over its first 56 units, then loses
// 0.1 a frame (its brake is speed / 32), and bursts into one blast on the
// frame it comes to rest.
TEST_F(Stage10BulletTest, BrakingBursterCoastsThenBrakesThenBursts) {
  BulletRecord* b = spawnBullet(16, 64, 0.0, 0.0, 3.2, 0.0);
  ASSERT_NE(b, nullptr);
  frames(1);
  ASSERT_EQ(b->state, kBulletActive);
  EXPECT_DOUBLE_EQ(b->speed, 3.2) << "no balance scaling";
  int coasting = 0;
  double last = b->speed;
  int braking = 0;
  while (b->state == kBulletActive && braking < 100) {
    frames(1);
    if (b->length < 56.0) {
      EXPECT_DOUBLE_EQ(b->speed, 3.2);
      ++coasting;
      continue;
    }
    ++braking;
    EXPECT_NEAR(last - b->speed, 0.1, 1e-9) << "frame " << braking << " of braking";
    last = b->speed;
    if (b->speed > 0.0) {
      EXPECT_EQ(live(17), 0) << "no blast before it stops";
    }
  }
  EXPECT_EQ(coasting, 17) << "17 x 3.2 = 54.4; the 18th frame reaches 57.6";
  EXPECT_EQ(braking, 32) << "3.2 / 0.1";
  EXPECT_EQ(b->speed, 0.0);
  EXPECT_EQ(b->state, kBulletEnding);
  EXPECT_EQ(live(17), 1) << "the blast comes on the frame it stops";
  const double x = b->x;
  const BulletRecord* blast = find(17);
  ASSERT_NE(blast, nullptr);
  EXPECT_DOUBLE_EQ(blast->originX, x);
  frames(60);
  EXPECT_EQ(live(17), 1) << "one blast only";
}

// Ended early by the bomb or the ship, it still bursts where it ended; the
// blast swells to 150 on this stage, its circle following its size.
TEST_F(Stage10BulletTest, BursterEndedEarlyStillBurstsAndTheBlastSwellsTo150) {
  BulletRecord* b = spawnBullet(16, 64, 10.0, 20.0, 3.2, 0.0);
  ASSERT_NE(b, nullptr);
  frames(5);
  b->state = kBulletEnding;
  const double x = b->x, y = b->y;
  frames(1);
  BulletRecord* blast = find(17);
  ASSERT_NE(blast, nullptr);
  EXPECT_DOUBLE_EQ(blast->originX, x);
  EXPECT_DOUBLE_EQ(blast->originY, y);
  frames(40);
  EXPECT_DOUBLE_EQ(blast->scale, 150.0);
  EXPECT_EQ(blast->radius[0], static_cast<int16_t>(150.0 * 19 / 100));
  EXPECT_EQ(live(17), 1);
}

// It brakes to rest, waits 96 frames drifting with the ground, and on the
// 97th aims at where the ship is then, not where it was when it stopped.
TEST_F(Stage10BulletTest, PausingBulletWaitsDriftingThenAimsAtTheShipOfThatFrame) {
  gScroll.speed = -1.0;
  BulletRecord* b = spawnBullet(18, 64, 100.0, 0.0, 2.0, 0.0);
  ASSERT_NE(b, nullptr);
  frames(1);
  const double leaveSpeed = b->speed;
  EXPECT_DOUBLE_EQ(leaveSpeed, scaled(2.0));
  int braking = 0;
  while (b->a == 0 && braking < 100) {
    frames(1);
    ++braking;
  }
  ASSERT_EQ(b->a, 1) << "at rest";
  EXPECT_EQ(braking, 16) << "the brake is the speed / 16";
  const double restX = b->x, restY = b->y;
  frames(50);
  EXPECT_DOUBLE_EQ(b->x, restX - 50.0) << "it rides with the ground";
  EXPECT_DOUBLE_EQ(b->y, restY);
  EXPECT_EQ(b->speed, 0.0);
  gShip.x = 0.0;
  gShip.y = -200.0;  // the ship moves while it waits
  frames(46);
  EXPECT_EQ(b->a, 1) << "96 frames of waiting";
  EXPECT_EQ(b->speed, 0.0);
  frames(1);
  EXPECT_EQ(b->a, 2);
  EXPECT_EQ(b->heading, directionTo(b->x - b->vx, b->y - b->vy, shipCentreX(), shipCentreY()));
  EXPECT_DOUBLE_EQ(b->speed, leaveSpeed);
  EXPECT_EQ(b->tailLength, 0.0 + leaveSpeed) << "the tail starts again";
}

// Kind 22 falls away on EASY and INSANE (leaving at 1.28 x (d + 6) / 9 of
// its scaled velocity, pulled toward -x by (d + 3) x 0.08 / 6 a frame);
// on NORMAL and HARD it brakes to rest and then homes.
TEST_F(Stage10BulletTest, Kind22FallsOrHomesByDifficulty) {
  struct Case {
    int16_t difficulty;
    bool falls;
    double factor, pull;
  };
  const Case cases[] = {
      {kEasy, true, 1.28 * 6 / 9, 0.04},
      {kNormal, false, 0, 0},
      {kHard, false, 0, 0},
      {kInsane, true, 1.28, 0.08},
  };
  for (const Case& c : cases) {
    SetUp();
    gGame.difficulty = c.difficulty;
    BulletRecord* b = spawnBullet(22, 64, 0.0, 0.0, 2.0, 256.0);
    ASSERT_NE(b, nullptr);
    frames(1);
    const double s = scaled(2.0);
    if (c.falls) {
      EXPECT_NEAR(b->vy, s * c.factor, 1e-9) << c.difficulty;
      frames(1);
      EXPECT_NEAR(b->vx, -c.pull, 1e-9) << c.difficulty;
      frames(1);
      EXPECT_NEAR(b->vx, -2 * c.pull, 1e-9) << c.difficulty;
      EXPECT_EQ(b->margin, 160);
    } else {
      EXPECT_DOUBLE_EQ(b->speed, s) << c.difficulty;
      frames(48);
      EXPECT_EQ(b->speed, 0.0) << "brake = speed / 48";
      EXPECT_EQ(b->a, 1) << c.difficulty;
      const int16_t before = b->heading;
      frames(30);
      EXPECT_NE(b->heading, before) << "it turns toward the ship";
      EXPECT_GT(b->speed, 0.0);
    }
  }
}

// Kind 23 is a straight needle on EASY, a bullet that stops and re-aims
// without drifting on HARD and INSANE, and nothing on NORMAL (never fired
// there: a stray one leaves the pool at once). Kind 24, fired on NORMAL
// only, is the large additive orb.
TEST_F(Stage10BulletTest, Kinds23And24ByDifficulty) {
  struct Case {
    int16_t difficulty;
    int32_t kind;
    const char* expect;  // "straight", "pauses", "gone", "orb"
  };
  const Case cases[] = {
      {kEasy, 23, "straight"}, {kNormal, 23, "gone"},  {kHard, 23, "pauses"},
      {kInsane, 23, "pauses"}, {kNormal, 24, "orb"},
  };
  for (const Case& c : cases) {
    SetUp();
    gGame.difficulty = c.difficulty;
    gScroll.speed = -1.0;
    BulletRecord* b = spawnBullet(c.kind, 64, 100.0, 0.0, 2.0, 512.0);
    ASSERT_NE(b, nullptr);
    frames(1);
    const std::string what = c.expect;
    if (what == "gone") {
      EXPECT_EQ(b->state, kBulletFree) << c.difficulty;
      continue;
    }
    if (what == "orb") {
      EXPECT_EQ(b->radius[0], 26);
      EXPECT_EQ(b->blendMode, 1);
      EXPECT_EQ(b->margin, 96);
      frames(10);
      EXPECT_GT(b->tailShown, 0) << "its long tail";
      continue;
    }
    if (what == "straight") {
      const double vx = b->vx;
      frames(20);
      EXPECT_DOUBLE_EQ(b->vx, vx);
      EXPECT_GT(b->tailShown, 0);
      continue;
    }
    EXPECT_EQ(b->drawSize, 32);
    frames(48);
    EXPECT_EQ(b->speed, 0.0) << "brake = speed / 48 (" << c.difficulty << ")";
    const double x = b->x;
    frames(40);
    EXPECT_DOUBLE_EQ(b->x, x) << "no drift while it waits";
  }
}

// Kind 19 swings round to straight back, then toward the ship within its
// half, then speeds up; kind 20 grows its circle 2, 5, 8, 11.
TEST_F(Stage10BulletTest, SwingingBulletAndGrowingIon) {
  BulletRecord* s = spawnBullet(19, 64, 0.0, 0.0, 1.0, 300.0);
  ASSERT_NE(s, nullptr);
  int reached = -1;
  for (int f = 0; f < 200 && reached < 0; ++f) {
    frames(1);
    if (s->a >= 1) reached = f;
  }
  EXPECT_GE(reached, 0) << "it reaches heading 512";
  for (int f = 0; f < 300 && s->a < 2; ++f) frames(1);
  EXPECT_EQ(s->a, 2);
  EXPECT_GE(s->heading, 512);
  EXPECT_LE(s->heading, 768) << "within its arc";

  SetUp();
  BulletRecord* ion = spawnBullet(20, 64, 0.0, 0.0, 1.0, 512.0);
  ASSERT_NE(ion, nullptr);
  frames(1);
  EXPECT_EQ(ion->radius[0], 2);
  int16_t largest = 2;
  for (int f = 0; f < 12; ++f) {
    frames(1);
    EXPECT_EQ((ion->radius[0] - 2) % 3, 0);
    largest = std::max(largest, ion->radius[0]);
  }
  EXPECT_EQ(largest, 11);
}

}  // namespace
}  // namespace qx
