// Stage 3's own bullet (kind 16): it curls at the turn rate the stage's
// kinds share when it is fired, straightens out after a while, grows, and
// shrinks away when it ends.
#include <gtest/gtest.h>

#include <cmath>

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

constexpr int32_t kSpiral = 16;

class SpiralBulletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildTrigTables();
    resetBalanceDefaults();
    setPlatform(&kit);
    gGame = GameState{};
    gGame.stage = 3;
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

  static BulletRecord* fire(double turn, double angle = 0.0) {
    gStageShared.real[0] = turn;
    return spawnBullet(kSpiral, 64, 0.0, 0.0, 1.8, angle);
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) updateBullets();
  }

  HeadlessPlatform kit;
};

// Its total turn, in angle steps, over its first frames and once it has
// flown far: the turn dies away after 128 of flight.
TEST_F(SpiralBulletTest, CurlsByTheSharedRateThenStraightens) {
  struct Case {
    double turn;
    bool curls;
  };
  for (const Case c : {Case{0.0, false}, Case{3.0, true}, Case{-3.0, true}}) {
    SetUp();
    BulletRecord* b = fire(c.turn);
    ASSERT_NE(b, nullptr);
    frames(1);
    ASSERT_EQ(b->state, kBulletActive);
    const int16_t start = b->heading;
    frames(10);
    const int16_t turned = angleDelta(b->heading, start);
    if (!c.curls) {
      EXPECT_EQ(turned, 0) << c.turn;
      continue;
    }
    EXPECT_GT(std::abs(turned), 10) << c.turn;
    EXPECT_EQ(turned > 0, c.turn > 0) << "it curls the way the sign says";
    // Well after 128 of flight the rate has decayed to nothing.
    frames(150);
    ASSERT_EQ(b->state, kBulletActive);
    const int16_t settled = b->heading;
    frames(20);
    EXPECT_EQ(b->heading, settled) << c.turn;
  }
}

// The turn rate is taken once, when the bullet starts: changing the shared
// value afterwards does not bend a bullet already in flight.
TEST_F(SpiralBulletTest, TakesTheRateOnlyWhenItStarts) {
  BulletRecord* b = fire(0.0);
  frames(1);
  gStageShared.real[0] = 5.0;
  const int16_t start = b->heading;
  frames(20);
  EXPECT_EQ(b->heading, start);
}

TEST_F(SpiralBulletTest, GrowsToItsFullSizeAndShrinksAwayWhenItEnds) {
  BulletRecord* b = fire(0.0);
  frames(1);
  EXPECT_EQ(b->radius[0], 2);
  frames(12);
  EXPECT_EQ(b->radius[0], 11);
  EXPECT_GE(b->anim, 9);
  EXPECT_LE(b->anim, 11);
  b->state = kBulletEnding;
  frames(6);
  EXPECT_NE(b->state, kBulletFree) << "it shrinks first";
  frames(10);
  EXPECT_EQ(b->state, kBulletFree);
}

// Fired from the ground, it drifts with the scroll on top of its flight.
TEST_F(SpiralBulletTest, DriftsWithTheScroll) {
  gScroll.speed = -1.0;
  BulletRecord* b = fire(0.0, 256.0);  // flying across the field, not along it
  frames(1);
  const double x = b->x;
  frames(10);
  EXPECT_NEAR(b->x, x - 10.0, 1e-9);
}

}  // namespace
}  // namespace qx
