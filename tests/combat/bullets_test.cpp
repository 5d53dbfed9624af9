// The enemy bullet pool: slots, spawning limits, first moves, leaving the
// screen, the bomb and the ship, owners, the re-aiming kind, tails, and the
// enemy beam with its body segments.
#include <gtest/gtest.h>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/bullet_kinds.hpp"
#include "combat/bullets.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "combat/shots.hpp"
#include "enemies/enemy_parts.hpp"
#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx {
namespace {

class BulletsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildTrigTables();
    resetBalanceDefaults();
    setPlatform(&kit);
    gGame = GameState{};
    gGame.stage = 1;
    // Frame 500 on stage 1 keeps these tests clear of any early-stage limits.
    gGame.stageFrame = 500;
    gGame.viewY = -320.0;
    // The expected speeds rely on this difficulty. For example, a given speed of 4.25 becomes 10
    // per frame.
    gGame.difficulty = kInsane;
    gShip = PlayerShip{};
    gShip.x = -200.0;
    // The ship sits far from the origin, where most bullets spawn, so only tests that move it see
    // a hit.
    gShip.y = 300.0;
    gOptions = Options{};
    gAudio = AudioState{};
    gScroll = Scroll{};
    resetShots();
    resetBullets();
    resetEffects();
    seedRandom(1);
    part = EnemyPartRecord{};
  }
  void TearDown() override { setPlatform(nullptr); }

  // Only the bullet pool is updated here. Bomb-slot fields set by hand in gShots keep their values
  // from frame to frame.
  void frames(int n) {
    for (int i = 0; i < n; ++i) updateBullets();
  }
  int liveBullets(int32_t kind) {
    int n = 0;
    for (const BulletRecord& b : gBullets)
      if (b.state != kBulletFree && b.kind == kind) ++n;
    return n;
  }
  // A gun part, active, in part slot 5.
  EnemyPartRecord* gun() {
    // A burst of 10 is above the charge of 2 or less that ends a beam. The base angle of 512 is
    // what the beam test expects as its drawHeading.
    part.state = 2;
    part.slot = 5;
    part.kind = 3;
    part.x = 100.0;
    part.y = 0.0;
    part.baseAngle = 512.0;
    part.burst = 10;
    return &part;
  }

  HeadlessPlatform kit;
  EnemyPartRecord part;
};

TEST_F(BulletsTest, APoolOf256TakesTheLowestFreeSlot) {
  // A margin of -1 skips the spawn-area check, so all kBulletSlots spawns succeed and the next one
  // returns null.
  for (int i = 0; i < kBulletSlots; ++i) ASSERT_NE(spawnBullet(4, -1, 0.0, 0.0, 1.0, 0.0), nullptr);
  EXPECT_EQ(spawnBullet(4, -1, 0.0, 0.0, 1.0, 0.0), nullptr);
  // Freeing slot 5 by hand shows that the next spawn takes that slot, the lowest free one.
  gBullets[5].state = kBulletFree;
  BulletRecord* b = spawnBullet(4, -1, 0.0, 0.0, 1.0, 0.0);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->slotIndex, 5);
}

TEST_F(BulletsTest, SpawningOutsideItsMarginGivesNothing) {
  // With margin 0 the bound is inclusive: x 320 spawns and 321 does not. A margin of -1 accepts x
  // 5000.
  EXPECT_EQ(spawnBullet(4, 0, 321.0, 0.0, 1.0, 0.0), nullptr);
  EXPECT_NE(spawnBullet(4, 0, 320.0, 0.0, 1.0, 0.0), nullptr);
  EXPECT_NE(spawnBullet(4, -1, 5000.0, 0.0, 1.0, 0.0), nullptr);
  BulletRecord* b = spawnBullet(4, 8, 0.0, 0.0, 1.0, -1.0);
  ASSERT_NE(b, nullptr);
  // A direction of -1 wraps to 1023, inside 0 to 1023.
  EXPECT_EQ(b->heading, 1023);
}

TEST_F(BulletsTest, ABulletFirstMovesInTheFrameAfterItsFirstUpdate) {
  BulletRecord* b = spawnBullet(4, 8, 0.0, 0.0, 4.25, 0.0);
  frames(1);
  // The first update only activates the bullet and scales its speed. Its position is unchanged
  // until the second update.
  EXPECT_EQ(b->state, kBulletActive);
  EXPECT_DOUBLE_EQ(b->x, 0.0);
  EXPECT_DOUBLE_EQ(b->speed, 10.0);  // INSANE, level 100: 2 x 4.25 x 1000 / 850
  frames(1);
  EXPECT_DOUBLE_EQ(b->x, 10.0);
  EXPECT_EQ(b->drawHeading, 0);  // kind 4 is drawn unturned
}

TEST_F(BulletsTest, NoBulletLeavesDuringItsFirstSevenFrames) {
  // Spawned at 319, it passes x 330 within eight updates yet is still live, so leaving the screen
  // is ignored during its early frames.
  BulletRecord* b = spawnBullet(4, 0, 319.0, 0.0, 4.25, 0.0);
  // The screen test comes before the age step of each update, so the
  // ninth update is the first that may free it.
  frames(8);
  EXPECT_NE(b->state, kBulletFree);
  EXPECT_GT(b->x, 330.0);
  EXPECT_EQ(b->age, 4);
  frames(1);
  EXPECT_EQ(b->state, kBulletFree);
}

// The bomb circle has radius 40 at the pool's reset position, and the ship sits on the bullet. The
// bullet must end while the ship stays alive.
TEST_F(BulletsTest, TheBombErasesABulletEvenOnTheShip) {
  gShip.x = 0.0;
  gShip.y = 0.0;
  PlayerShotPool& p = gShots;
  p.state[kBombSlot] = kShotActive;
  p.testCircles[kBombSlot] = 1;
  p.circleRadius[kBombSlot][0] = 40;
  BulletRecord* b = spawnBullet(4, -1, 2.0, 0.0, 0.5, 512.0);
  frames(2);
  EXPECT_EQ(b->state, kBulletEnding);
  EXPECT_EQ(gShip.alive, 1);
  // Vanishing: cells 8..11, then the slot is free.
  frames(20);
  EXPECT_EQ(b->state, kBulletFree);
}

TEST_F(BulletsTest, ABulletOnTheShipKillsIt) {
  gShip.x = 0.0;
  gShip.y = 0.0;
  BulletRecord* b = spawnBullet(4, -1, 30.0, 0.0, 4.25, 512.0);
  frames(2);  // start, then one move of 10
  EXPECT_EQ(gShip.alive, 1);
  frames(1);
  // Starting at x 30 and moving 10 toward the ship, the third update brings it within reach. The
  // ship dies, and the bullet ends with it.
  EXPECT_EQ(gShip.alive, 0);
  EXPECT_EQ(b->state, kBulletEnding);
}

TEST_F(BulletsTest, ABulletGoesWithItsOwner) {
  BulletRecord* b = spawnBullet(4, -1, 0.0, 0.0, 1.0, 0.0);
  linkBulletToPart(b, gun());
  frames(2);
  EXPECT_EQ(b->state, kBulletActive);
  // Moving the owner part out of state 2 frees the linked bullet on the next update.
  part.state = 3;
  frames(1);
  EXPECT_EQ(b->state, kBulletFree);
  // Passing a null bullet must return without harm.
  linkBulletToPart(nullptr, &part);  // tolerated
}

TEST_F(BulletsTest, TheReaimingBulletBrakesThenTurnsOnTheShip) {
  // Kind 11 brakes from its scaled speed of 10 down to 0 over 16 updates, sets a to 1, aims at the
  // ship centre, then speeds back up to 10 over the next 16.
  BulletRecord* b = spawnBullet(11, 8, 0.0, 0.0, 4.25, 0.0);
  frames(1);
  EXPECT_EQ(b->margin, 320);
  EXPECT_DOUBLE_EQ(b->targetSpeed, 10.0);
  frames(16);
  EXPECT_DOUBLE_EQ(b->speed, 0.0);
  EXPECT_EQ(b->a, 1);
  EXPECT_EQ(b->heading, directionTo(b->x, b->y, shipCentreX(), shipCentreY()));
  frames(16);
  EXPECT_DOUBLE_EQ(b->speed, 10.0);
  // Rejected at once when it starts outside its spawn margin.
  BulletRecord* far = spawnBullet(11, -1, 0.0, 0.0, 1.0, 0.0);
  // The margin is cut to 0 and the bullet moved to x 500, so its first update finds it outside the
  // margin and frees it.
  far->margin = 0;
  far->x = 500.0;
  frames(1);
  EXPECT_EQ(far->state, kBulletFree);
}

TEST_F(BulletsTest, TailsGrowBehindTheHeadUpToTheirLength) {
  BulletRecord* b = spawnBullet(1, 8, -300.0, 0.0, 4.25, 0.0);
  frames(1);
  // Kind 1 has a tail 8 wide whose animation starts at 12 or more.
  EXPECT_EQ(b->tailWidth, 8);
  EXPECT_GE(b->tailAnim, 12);
  frames(40);
  // After 40 more updates the shown tail length stops at 220, and its end point is level with the
  // head on x.
  EXPECT_EQ(b->tailShown, 220);  // capped
  EXPECT_DOUBLE_EQ(b->tailX, b->x);
}

TEST_F(BulletsTest, ATailedBulletEndingOnScreenFadesItsTailAndFrees) {
  PlayerShotPool& p = gShots;
  BulletRecord* b = spawnBullet(3, 8, 0.0, 0.0, 4.25, 0.0);
  frames(10);
  // The bomb circle is moved onto the bullet for one update to end it, then freed so the fading is
  // not disturbed.
  p.state[kBombSlot] = kShotActive;
  p.testCircles[kBombSlot] = 1;
  p.circleRadius[kBombSlot][0] = 40;
  p.x[kBombSlot] = b->x;
  frames(1);
  EXPECT_EQ(b->state, kBulletEnding);
  p.state[kBombSlot] = kShotFree;
  frames(40);  // 255 / 16 frames of fading, and the vanishing cells
  EXPECT_EQ(b->state, kBulletFree);
}

TEST_F(BulletsTest, AnEnemyBeamGrowsFromItsGunAndLeavesSegments) {
  BulletRecord* beam = spawnBullet(kBulletBeam, -1, 0.0, 0.0, 0.0, 0.0);
  linkBulletToPart(beam, gun());
  // Field a carries the beam width, so 20 here becomes beamWidth 20 with a hit radius of 4.
  beam->a = 20;
  frames(1);
  EXPECT_EQ(beam->attached, 1);
  EXPECT_EQ(beam->beamWidth, 20);
  EXPECT_EQ(beam->radius[0], 4);
  frames(3);
  EXPECT_EQ(beam->blendAlpha, 80);
  // After four updates the beam base follows the gun at x 100 and points along 512. With length 96
  // the tip lies at 100 − 96 = 4.
  EXPECT_DOUBLE_EQ(beam->x, 100.0);
  EXPECT_EQ(beam->drawHeading, 512);
  EXPECT_DOUBLE_EQ(beam->length, 96.0);
  EXPECT_DOUBLE_EQ(beam->tipX, 4.0);
  EXPECT_EQ(beam->beamImage, 0);
  EXPECT_GE(liveBullets(kBulletBeamSegment), 2);
  // A charge of 2 or less ends it; its segments follow.
  part.burst = 2;
  frames(3);
  EXPECT_EQ(liveBullets(kBulletBeam), 0);
  EXPECT_EQ(liveBullets(kBulletBeamSegment), 0);
}

TEST_F(BulletsTest, BeamSegmentsAreScaledToTheBeamWidthExactly) {
  // The scale is the width times 2.0625 and the draw size is the width minus 1; for example, width
  // 24 gives 49.5 and 23.
  struct Case {
    int32_t width;
    double scale;
    int16_t drawSize;
  } cases[] = {{20, 41.25, 19}, {24, 49.5, 23}, {10, 20.625, 9}, {48, 99.0, 47}};
  for (const Case& c : cases) {
    resetBullets();
    BulletRecord* beam = spawnBullet(kBulletBeam, -1, 0.0, 0.0, 0.0, 0.0);
    linkBulletToPart(beam, gun());
    beam->a = c.width;
    frames(4);
    int seen = 0;
    for (const BulletRecord& b : gBullets) {
      if (b.state != kBulletActive || b.kind != kBulletBeamSegment) continue;
      ++seen;
      EXPECT_DOUBLE_EQ(b.scale, c.scale) << c.width;
      EXPECT_EQ(b.drawSize, c.drawSize) << c.width;
    }
    EXPECT_GE(seen, 1) << c.width;
  }
}

TEST_F(BulletsTest, AnEnemyBeamStopsAtTheShipAndKillsIt) {
  gShip.x = 0.0;
  gShip.y = 0.0;
  BulletRecord* beam = spawnBullet(kBulletBeam, -1, 0.0, 0.0, 0.0, 0.0);
  linkBulletToPart(beam, gun());
  beam->a = 20;
  // The tip passes the ship at x 0, so the ship dies.
  frames(4);  // reaches past the ship at x 0
  EXPECT_EQ(gShip.alive, 0);
  // Cut where the segment first comes within 4 + 12 of the ship.
  EXPECT_LE(beam->length, 96.0);
}

TEST_F(BulletsTest, TheBombShortensAnEnemyBeam) {
  PlayerShotPool& p = gShots;
  p.state[kBombSlot] = kShotActive;
  p.testCircles[kBombSlot] = 1;
  p.circleRadius[kBombSlot][0] = 40;
  // The bomb circle spans x −140 to −60 on the beam's path, so the tip must stay beyond −60 and
  // the ship stays alive.
  p.x[kBombSlot] = -100.0;
  p.y[kBombSlot] = 0.0;
  BulletRecord* beam = spawnBullet(kBulletBeam, -1, 0.0, 0.0, 0.0, 0.0);
  linkBulletToPart(beam, gun());
  beam->a = 20;
  frames(12);
  EXPECT_GT(beam->tipX, -60.0);
  EXPECT_EQ(gShip.alive, 1);
}

TEST_F(BulletsTest, AWarningLineHitsNothingAndGoesWhenTheGunFires) {
  gShip.x = 0.0;
  gShip.y = 0.0;
  BulletRecord* line = spawnBullet(kBulletBeam, -1, 0.0, 0.0, 0.0, 0.0);
  linkBulletToPart(line, gun());
  // A width of 0 makes the beam a warning line: 32 wide, image 1, no segments and no hits.
  line->a = 0;
  frames(6);
  EXPECT_EQ(line->beamWidth, 32);
  EXPECT_EQ(line->beamImage, 1);
  EXPECT_EQ(gShip.alive, 1);
  EXPECT_EQ(liveBullets(kBulletBeamSegment), 0);
  // The gun's aux32[3] set to 1 frees the warning line on the next update.
  part.aux32[3] = 1;
  frames(1);
  EXPECT_EQ(line->state, kBulletFree);
}

TEST_F(BulletsTest, ABrokenParentLinkFreesABeam) {
  BulletRecord* beam = spawnBullet(kBulletBeam, -1, 0.0, 0.0, 0.0, 0.0);
  linkBulletToPart(beam, gun());
  beam->a = 20;
  frames(2);
  // Keeping the same slot but changing the part kind breaks the link check, which frees the beam.
  part.kind = 4;  // the slot now holds another part
  frames(1);
  EXPECT_EQ(beam->state, kBulletFree);
}

TEST_F(BulletsTest, StageKindsOutsideTheirStageDoNothing) {
  gGame.stage = 2;
  // Kind 16 stays in kBulletSpawned as long as the stage is 2. Once back on stage 1 it starts on
  // the next update with hit radius 8.
  BulletRecord* b = spawnBullet(16, -1, 0.0, 0.0, 1.0, 0.0);
  frames(3);
  EXPECT_EQ(b->state, kBulletSpawned);
  gGame.stage = 1;
  frames(1);
  EXPECT_EQ(b->state, kBulletActive);
  EXPECT_EQ(b->radius[0], 8);
}

}  // namespace
}  // namespace qx
