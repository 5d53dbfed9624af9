// Hit tests and what a hit does: swept bullets, strict circles against
// non-strict beams, screen limits, the shot walk (kills fly on, weaker
// shots stop, immune targets spark), beams cut and not cut, damage and
// ramming.
#include <gtest/gtest.h>

#include "core/angles.hpp"
#include "combat/bullets.hpp"
#include "combat/collision.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "combat/ship.hpp"
#include "combat/shots.hpp"
#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "world/effects.hpp"

namespace qx {
namespace {

class CollisionTest : public ::testing::Test {
 protected:
  // Every test starts with all globals reset and the generator seeded with 1, so effect and shot
  // states do not carry over between tests.
  void SetUp() override {
    buildTrigTables();
    setPlatform(&kit);
    gGame = GameState{};
    gGame.stage = 1;
    gGame.stageFrame = 500;
    gGame.viewY = -320.0;  // field y 0 in the middle of the view
    gShip = PlayerShip{};
    gOptions = Options{};
    gAudio = AudioState{};
    resetShots();
    resetBullets();
    resetEffects();
    seedRandom(1);
  }
  void TearDown() override { setPlatform(nullptr); }

  // A live bullet of one circle moved from (px, py) to (x, y).
  BulletRecord movedBullet(int16_t radius, double px, double py, double x, double y) {
    BulletRecord b{};
    resetBulletSlot(b);
    b.state = kBulletActive;
    b.radius[0] = radius;
    b.forward[0] = b.side[0] = 0;
    b.prevX = px;
    b.prevY = py;
    b.x = x;
    b.y = y;
    return b;
  }

  // A stopping circle shot (a bullet) at (x, y).
  int circleShot(int s, double x, double y, int16_t radius, int32_t damage) {
    PlayerShotPool& p = gShots;
    p.state[s] = kShotActive;
    p.kind[s] = kShotMain;
    p.x[s] = x;
    p.y[s] = y;
    p.heading[s] = 0;
    p.testCircles[s] = 1;
    p.removeOffscreen[s] = 1;
    p.circleRadius[s][0] = radius;
    p.damage[s] = damage;
    return s;
  }

  // The base is at the origin and the tip is on +x, so the length equals tipX. Setting lockType
  // and lockIndex to −1 means no lock until a laser cuts on something.
  int beamShot(int s, int32_t kind, double tipX, int32_t damage) {
    PlayerShotPool& p = gShots;
    p.state[s] = kShotActive;
    p.kind[s] = kind;
    p.isBeam[s] = 1;
    p.testCircles[s] = 1;
    p.x[s] = 0.0;
    p.y[s] = 0.0;
    p.tipX[s] = tipX;
    p.tipY[s] = 0.0;
    p.length[s] = tipX;
    p.circleRadius[s][0] = 4;
    p.damage[s] = damage;
    p.lockType[s] = -1;
    p.lockIndex[s] = -1;
    return s;
  }

  int countEffects(int32_t kind) {
    int n = 0;
    for (const EffectRecord& e : gEffects)
      if (e.state != 0 && e.kind == kind) ++n;
    return n;
  }

  HeadlessPlatform kit;
};

// One circle of radius 10 at a point, with hit points.
struct Ball {
  // The second radius entry is −1, and count 2 makes the shape walk read both entries.
  int16_t radius[2] = {10, -1};
  int16_t forward[2] = {0, 0};
  int16_t side[2] = {0, 0};
  HitShape at(double x, double y, int32_t hp) const {
    HitShape s;
    s.x = x;
    s.y = y;
    s.hp = hp;
    s.radius = radius;
    s.forward = forward;
    s.side = side;
    s.count = 2;
    return s;
  }
};

// A target for the shot walk that records what it took.
struct FakeTarget {
  Ball ball;
  double x = 100.0, y = 0.0;
  int32_t hp = 50;
  int hits = 0;
  int32_t taken = 0;
  int offers = 0;
  int shapeCount() const { return 1; }
  // Every shape reports lock type 2 and index 7, so ALaserLocksOnWhatCutIt can see those values
  // copied into the shot.
  bool shape(int, HitShape* out, int16_t* lockType, int16_t* lockIndex) const {
    *out = ball.at(x, y, hp);
    *lockType = 2;
    *lockIndex = 7;
    return true;
  }
  bool offerPoint(double* ox, double* oy) const {
    // A killed target refuses to offer its point to homing missiles.
    if (hp <= 0) return false;
    *ox = x;
    *oy = y;
    return true;
  }
  void takeDamage(int32_t damage) {
    ++hits;
    taken += damage;
    // Negative hit points mean immune and zero damage changes nothing. Hits and damage taken are
    // counted either way, so tests can tell a contact from harm.
    if (hp >= 0 && damage > 0) hp -= damage;
  }
};

TEST_F(CollisionTest, FastBulletsAreSweptAlongTheirMove) {
  struct Case {
    const char* what;
    double shipX;
    bool hit;
  } cases[] = {
      {"at the current point, exactly R away", 15.0, false},
      {"halfway back along a 30-pixel move", -15.0, true},
      {"near the previous point", -28.0, true},
      {"the previous point itself is not tested", -31.0, false},
  };
  // Radius 3 against the ship's 12: R = 15, a 30-pixel move gives 2 points.
  const BulletRecord b = movedBullet(3, -30.0, 0.0, 0.0, 0.0);
  for (const Case& c : cases) EXPECT_EQ(bulletHits(12, b, c.shipX, 0.0), c.hit) << c.what;
}

TEST_F(CollisionTest, SlowBulletsTestOnlyWhereTheyAreAndOnlyWhileActive) {
  // A 2-pixel move is tested only at its current point. The ship at 14.9 hits and at 15.0 does
  // not, while −15.5 misses even though it lies near the previous point.
  BulletRecord b = movedBullet(3, -2.0, 0.0, 0.0, 0.0);
  EXPECT_FALSE(bulletHits(12, b, 15.0, 0.0));  // strict
  EXPECT_TRUE(bulletHits(12, b, 14.9, 0.0));
  EXPECT_FALSE(bulletHits(12, b, -15.5, 0.0));
  // An ending bullet, or one whose first radius is −1, hits nothing even when it sits on the ship.
  b.state = kBulletEnding;
  EXPECT_FALSE(bulletHits(12, b, 0.0, 0.0));
  b.state = kBulletActive;
  b.radius[0] = -1;
  EXPECT_FALSE(bulletHits(12, b, 0.0, 0.0));
}

TEST_F(CollisionTest, CirclesAreStrictBeamsAreNot) {
  const Ball ball;
  const HitShape s = ball.at(100.0, 0.0, 42);
  // The contact distance is 5 + 10 = 15. A circle at exactly 15 gives kNoContact, while at 14.5 it
  // returns the target's hit points, 42, and reports the contact centre and radius.
  EXPECT_EQ(circleHitsObject(5, s, 115.0, 0.0), kNoContact);
  CircleContact c;
  EXPECT_EQ(circleHitsObject(5, s, 114.5, 0.0, &c), 42);
  EXPECT_DOUBLE_EQ(c.x, 100.0);
  EXPECT_EQ(c.radius, 10);

  // A beam passing 15 from the centre with half-width 5 touches it.
  double tx = 200.0, ty = 15.0;
  // A beam 15 from the centre with half-width 5 touches, because beams count equality as contact.
  // The tip is pulled back to x 100, the nearest point to the centre.
  EXPECT_EQ(beamHitsObject(5, s, &tx, &ty, 0.0, 15.0, false), 42);
  EXPECT_DOUBLE_EQ(tx, 100.0);  // the tip moved to the contact point
  EXPECT_DOUBLE_EQ(ty, 15.0);
  tx = 200.0;
  ty = 15.5;
  EXPECT_EQ(beamHitsObject(5, s, &tx, &ty, 0.0, 15.5, false), kNoContact);
  EXPECT_DOUBLE_EQ(tx, 200.0);
}

TEST_F(CollisionTest, CirclesOffTheScreenCountOnlyForALockedLaser) {
  const Ball ball;
  // Screen x is the field x + 320, so 340 lies at 660. Circles and unlocked beams ignore it, and
  // only a locked beam reaches it.
  const HitShape s = ball.at(340.0, 0.0, 9);  // screen x 660: more than 10 outside
  EXPECT_EQ(circleHitsObject(5, s, 340.0, 0.0), kNoContact);
  double tx = 400.0, ty = 0.0;
  EXPECT_EQ(beamHitsObject(5, s, &tx, &ty, 0.0, 0.0, false), kNoContact);
  EXPECT_EQ(beamHitsObject(5, s, &tx, &ty, 0.0, 0.0, true), 9);
  const HitShape edge = ball.at(325.0, 0.0, 9);  // centre within its radius of the edge
  EXPECT_EQ(circleHitsObject(5, edge, 325.0, 0.0), 9);
}

TEST_F(CollisionTest, SegmentsOfZeroLengthNeverHit) {
  double ax = 0.0, ay = 0.0;
  // A zero-length segment never hits. The segment from −50 to 50 at distance exactly r hits and
  // moves its start to x 0.
  EXPECT_FALSE(segmentHitsCircle(&ax, &ay, 0.0, 0.0, 0.0, 0.0, 10.0));
  ax = -50.0;
  EXPECT_TRUE(segmentHitsCircle(&ax, &ay, 50.0, 0.0, 0.0, 10.0, 10.0));  // exactly r: a hit
  EXPECT_DOUBLE_EQ(ax, 0.0);
}

// Enemies and missiles spark on every hit by a stopping shot; parts only
// when they survive it (or are immune) and so stop the shot.
TEST_F(CollisionTest, ShotOutcomeByTargetHitPointsAndSparkRule) {
  constexpr SparkRule kEvery = SparkRule::EveryStoppingHit;
  constexpr SparkRule kSurvives = SparkRule::WhenTargetSurvives;
  struct Case {
    const char* what;
    SparkRule rule;
    int32_t hp, damage;
    int32_t shotState;
    int32_t spark;  // the one spark expected, or -1 for none
    int32_t hpAfter;
  } cases[] = {
      {"a weaker shot stops", kEvery, 50, 10, kShotEnding, kSparkKind, 40},
      {"a killing shot flies on", kEvery, 10, 10, kShotActive, kSparkKind, 0},
      {"an immune target stops it unharmed", kEvery, -1, 10, kShotEnding, kImmuneSparkKind, -1},
      {"a surviving part stops it", kSurvives, 50, 10, kShotEnding, kSparkKind, 40},
      {"a killed part lets it fly on without a spark", kSurvives, 10, 10, kShotActive, -1, 0},
      {"an immune part stops it", kSurvives, -1, 10, kShotEnding, kImmuneSparkKind, -1},
  };
  for (const Case& c : cases) {
    resetShots();
    resetEffects();
    FakeTarget t;
    t.hp = c.hp;
    // The shot at 105 with radius 4 overlaps the radius-10 ball at 100, so every row makes exactly
    // one contact.
    const int s = circleShot(0, 105.0, 0.0, 4, c.damage);
    shotsAgainst(t, c.rule);
    EXPECT_EQ(gShots.state[s], c.shotState) << c.what;
    EXPECT_EQ(countEffects(kSparkKind) + countEffects(kImmuneSparkKind), c.spark < 0 ? 0 : 1) << c.what;
    if (c.spark >= 0) {
      EXPECT_EQ(countEffects(c.spark), 1) << c.what;
    }
    // With damage 10, hit points of 50 become 40, 10 become 0, and −1 (immune) stays −1.
    EXPECT_EQ(t.hp, c.hpAfter) << c.what;
    EXPECT_EQ(t.hits, 1) << c.what;
  }
}

TEST_F(CollisionTest, ManyTouchingCirclesDamageOnceAndPiercingShotsKeepGoing) {
  FakeTarget t;
  const int s = circleShot(3, 100.0, 0.0, 4, 5);
  gShots.removeOffscreen[s] = 0;  // does not vanish on hits
  // Three circles 3 apart along the heading all touch the ball, but the target is damaged once for
  // 5. With removeOffscreen 0 the shot stays active and makes no spark.
  gShots.circleRadius[s][1] = 4;
  gShots.circleForward[s][1] = 3.0;
  gShots.circleRadius[s][2] = 4;
  gShots.circleForward[s][2] = 6.0;
  shotsAgainst(t, SparkRule::EveryStoppingHit);
  EXPECT_EQ(t.hits, 1);
  EXPECT_EQ(t.taken, 5);
  EXPECT_EQ(gShots.state[s], kShotActive);
  EXPECT_EQ(countEffects(kSparkKind), 0);
  EXPECT_EQ(t.hp, 45);
}

TEST_F(CollisionTest, ShotsThatMissOfferTheTargetToHomingMissiles) {
  FakeTarget t;
  const int s = circleShot(kMissileFirst, -200.0, 0.0, 4, 5);
  gShots.homing[s] = 1;
  shotsAgainst(t, SparkRule::EveryStoppingHit);
  EXPECT_EQ(t.hits, 0);
  // The missile at −200 misses, so homing moves from 1 to 2 and the target's x, 100, becomes the
  // homing point.
  EXPECT_EQ(gShots.homing[s], 2);
  EXPECT_DOUBLE_EQ(gShots.homeX[s], 100.0);
}

TEST_F(CollisionTest, BeamsAreCutBySurvivorsAndRunOnThroughKills) {
  struct Case {
    const char* what;
    int32_t hp;
    double tipAfter, lengthAfter;
  } cases[] = {
      {"survivor cuts", 50, 100.0, 100.0},
      {"immune cuts", -1, 100.0, 100.0},
      {"kill runs on", 10, 200.0, 200.0},
  };
  for (const Case& c : cases) {
    resetShots();
    FakeTarget t;
    t.hp = c.hp;
    const int s = beamShot(kSideBase, kShotBeam, 200.0, 10);
    shotsAgainst(t, SparkRule::EveryStoppingHit);
    // A survivor or an immune target cuts the beam at x 100, the target's centre, and shortens its
    // length to match. A kill leaves both at 200.
    EXPECT_DOUBLE_EQ(gShots.tipX[s], c.tipAfter) << c.what;
    EXPECT_DOUBLE_EQ(gShots.length[s], c.lengthAfter) << c.what;
    EXPECT_EQ(t.hits, 1) << c.what;
  }
}

TEST_F(CollisionTest, ALaserLocksOnWhatCutIt) {
  FakeTarget t;
  const int s = beamShot(kSideBase, kShotLaser, 200.0, 10);
  shotsAgainst(t, SparkRule::EveryStoppingHit);
  EXPECT_EQ(gShots.lockType[s], 2);
  EXPECT_EQ(gShots.lockIndex[s], 7);
  // A beam that is not circle-tested this frame neither hurts nor is cut.
  resetShots();
  FakeTarget u;
  const int b = beamShot(kSideBase, kShotBeam, 200.0, 10);
  // With testCircles cleared, the beam does no damage and is not cut this frame.
  gShots.testCircles[b] = 0;
  shotsAgainst(u, SparkRule::EveryStoppingHit);
  EXPECT_EQ(u.hits, 0);
  EXPECT_DOUBLE_EQ(gShots.tipX[b], 200.0);
}

struct FakeEnemy {
  int32_t hp, score;
  // State 2 and flash 0 are the values the damage rule starts from. damageEnemy sets state 3 when
  // it destroys the target.
  int16_t state = 2, flash = 0;
};

TEST_F(CollisionTest, DamageRule) {
  struct Case {
    const char* what;
    int32_t hp, damage;
    int32_t hpAfter;
    int16_t state, flash;
    int32_t scoreAfter;
  } cases[] = {
      {"survives and flashes", 500, 100, 400, 2, 128, 0},
      {"destroyed pays its score", 100, 100, 0, 3, 0, 800},
      {"immune takes nothing", -1, 100, -1, 2, 0, 0},
      {"no damage, no effect", 100, 0, 100, 2, 0, 0},
  };
  for (const Case& c : cases) {
    gGame.score = 0;
    FakeEnemy e{c.hp, 800};
    damageEnemy(e, c.damage);
    EXPECT_EQ(e.hp, c.hpAfter) << c.what;
    EXPECT_EQ(e.state, c.state) << c.what;
    EXPECT_EQ(e.flash, c.flash) << c.what;
    EXPECT_EQ(gGame.score, c.scoreAfter) << c.what;
  }
}

TEST_F(CollisionTest, RammingCostsALifeOnlyWhileTheShipCanBeHit) {
  gShip.x = 100.0;
  gShip.y = 0.0;
  const Ball ball;
  // A radius-10 ball 10 from the ship counts as contact. Ramming kills the ship and takes its
  // lives from 3 to 2.
  EXPECT_TRUE(shipTouches(ball.at(110.0, 0.0, 500)));
  EXPECT_EQ(gShip.alive, 0);
  EXPECT_EQ(gShip.lives, 2);
  // A dying ship touches nothing.
  EXPECT_FALSE(shipTouches(ball.at(110.0, 0.0, 500)));
  EXPECT_EQ(gShip.lives, 2);
  gShip = PlayerShip{};
  gShip.x = 100.0;
  // A fresh ship with alive set to 0 also returns false, and its 3 lives are untouched.
  gShip.alive = 0;  // not vulnerable: contact, but nothing happens
  EXPECT_FALSE(shipTouches(ball.at(110.0, 0.0, 500)));
  EXPECT_EQ(gShip.lives, 3);
}

}  // namespace
}  // namespace qx
