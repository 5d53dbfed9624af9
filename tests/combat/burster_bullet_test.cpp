// Stage 9's own bullets: the homing burster (kind 16) bends toward the ship
// once it has flown 16, bursts at 160 and, however it ends, leaves one
// blast (kind 17) where it ended; the blast swells from half size to full
// and its hit circle with it.
#include <gtest/gtest.h>

#include <cmath>

#include "combat/balance.hpp"
#include "combat/bullet_kinds_stage09.hpp"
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

class BursterBulletTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildTrigTables();
    resetBalanceDefaults();
    setPlatform(&kit);
    gGame = GameState{};
    gGame.stage = 9;
    gGame.stageFrame = 500;
    gGame.viewY = -320.0;
    gShip = PlayerShip{};
    gShip.x = 0.0;
    gShip.y = 300.0;  // straight below the bullets' start, out of reach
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
  static int count(int32_t kind) {
    int n = 0;
    for (const BulletRecord& b : gBullets)
      if (b.state != kBulletFree && b.kind == kind) ++n;
    return n;
  }
  static const BulletRecord* first(int32_t kind) {
    for (const BulletRecord& b : gBullets)
      if (b.state != kBulletFree && b.kind == kind) return &b;
    return nullptr;
  }

  HeadlessPlatform kit;
};

// Fired along +x with the ship off to the side: it flies straight until it
// has covered 16 (at twice its given speed), then turns at most 10 a frame;
// it bursts on the move that brings it to 160.
TEST_F(BursterBulletTest, TurnsFromSixteenAndBurstsAtOneSixty) {
  struct Case {
    double given;
    int firstTurningMove, burstMove;
  };
  for (const Case c : {Case{2.0, 4, 40}, Case{1.5, 6, 54}, Case{5.0, 2, 16}, Case{8.0, 1, 10}}) {
    SetUp();
    BulletRecord* b = spawnBullet(kBursterKind, 64, 0.0, 0.0, c.given, 0.0);
    ASSERT_NE(b, nullptr);
    frames(1);  // the first update: doubled speed, nothing moved yet
    ASSERT_EQ(b->state, kBulletActive) << c.given;
    EXPECT_DOUBLE_EQ(b->speed, 2.0 * c.given);
    EXPECT_EQ(b->radius[0], 3);
    for (int move = 1; move < c.firstTurningMove; ++move) {
      frames(1);
      EXPECT_EQ(b->heading, 0) << c.given << " move " << move;
    }
    frames(1);
    EXPECT_EQ(b->heading, 10) << c.given;
    frames(c.burstMove - c.firstTurningMove - 1);
    EXPECT_EQ(b->state, kBulletActive) << c.given;
    EXPECT_EQ(count(kBlastKind), 0) << c.given;
    const double x = b->x, y = b->y;
    frames(1);
    EXPECT_EQ(b->state, kBulletEnding) << c.given;
    const BulletRecord* blast = first(kBlastKind);
    ASSERT_NE(blast, nullptr) << c.given;
    EXPECT_DOUBLE_EQ(blast->x, x);
    EXPECT_DOUBLE_EQ(blast->y, y);
    EXPECT_EQ(blast->heading, b->heading);
    EXPECT_EQ(blast->margin, kBlastSpawnMargin);
  }
}

// However it ends, by its distance, the bomb or the ship, exactly one blast
// goes out where it ended, and the burster vanishes.
TEST_F(BursterBulletTest, EveryEndingReleasesOneBlastWhereItEnded) {
  enum class End { Distance, Bomb, Ship };
  for (const End end : {End::Distance, End::Bomb, End::Ship}) {
    SetUp();
    gShip.x = 250.0;
    gShip.y = 0.0;
    BulletRecord* b = spawnBullet(kBursterKind, 64, 0.0, 0.0, 2.0, 0.0);
    frames(6);  // started and flown 20
    ASSERT_EQ(b->state, kBulletActive);
    PlayerShotPool& p = gShots;
    if (end == End::Bomb) {
      p.state[kBombSlot] = kShotActive;
      p.testCircles[kBombSlot] = 1;
      p.circleRadius[kBombSlot][0] = 40;
      p.x[kBombSlot] = b->x + 4.0;
      p.y[kBombSlot] = b->y;
    } else if (end == End::Ship) {
      gShip.x = b->x + 4.0 - gShip.centreOffsetX;
      gShip.y = b->y - gShip.centreOffsetY;
    }
    int guard = 0;
    while (b->state == kBulletActive && guard++ < 100) frames(1);
    ASSERT_EQ(b->state, kBulletEnding);
    const double x = b->x, y = b->y;
    if (end == End::Bomb) p.state[kBombSlot] = kShotFree;
    EXPECT_EQ(count(kBlastKind), end == End::Distance ? 1 : 0) << "the pool ended it after its move";
    frames(1);
    ASSERT_EQ(count(kBlastKind), 1) << static_cast<int>(end);
    const BulletRecord* blast = first(kBlastKind);
    EXPECT_DOUBLE_EQ(blast->originX, x);
    EXPECT_DOUBLE_EQ(blast->originY, y);
    frames(20);
    EXPECT_EQ(count(kBursterKind), 0) << static_cast<int>(end);
    EXPECT_LE(count(kBlastKind), 1);
  }
}

// A burster that ends too far outside the screen leaves no blast.
TEST_F(BursterBulletTest, NoBlastBeyondTheWidenedScreen) {
  BulletRecord* b = spawnBullet(kBursterKind, -1, 420.0, 0.0, 2.0, 0.0);
  frames(1);
  b->state = kBulletEnding;
  frames(1);
  EXPECT_EQ(count(kBlastKind), 0);
}

// The blast starts at half size and swells by 4 a frame to full; its hit
// radius is 19 at full size; it gathers speed by a hundredth of its scaled
// speed a frame.
TEST_F(BursterBulletTest, TheBlastSwellsAndItsRadiusFollows) {
  BulletRecord* b = spawnBullet(kBlastKind, 64, 0.0, 0.0, kBlastSpawnSpeed, 0.0);
  frames(1);
  ASSERT_EQ(b->state, kBulletActive);
  EXPECT_DOUBLE_EQ(b->scale, 50.0);
  EXPECT_EQ(b->radius[0], 9);
  EXPECT_DOUBLE_EQ(b->speed, 0.0);
  EXPECT_EQ(b->drawHeading, 0);
  const double goal = b->targetSpeed;
  EXPECT_GT(goal, 0.0);
  struct Step {
    int frames;
    double scale;
    int16_t radius;
  };
  int done = 0;
  for (const Step s : {Step{1, 54, 10}, Step{5, 70, 13}, Step{12, 98, 18}, Step{13, 100, 19}, Step{20, 100, 19}}) {
    frames(s.frames - done);
    done = s.frames;
    EXPECT_DOUBLE_EQ(b->scale, s.scale) << s.frames;
    EXPECT_EQ(b->radius[0], s.radius) << s.frames;
    EXPECT_NEAR(b->speed, goal * s.frames / 100.0, 1e-9) << s.frames;
  }
}

// Ended, it shrinks by 2 a frame and is freed once below 2.
TEST_F(BursterBulletTest, AnEndedBlastShrinksAway) {
  BulletRecord* b = spawnBullet(kBlastKind, 64, 0.0, 0.0, kBlastSpawnSpeed, 0.0);
  frames(14);
  ASSERT_DOUBLE_EQ(b->scale, 100.0);
  b->state = kBulletEnding;
  frames(49);
  EXPECT_EQ(b->state, kBulletEnding);
  EXPECT_DOUBLE_EQ(b->scale, 2.0);
  frames(1);
  EXPECT_EQ(b->state, kBulletFree);
}

}  // namespace
}  // namespace qx
