/*
 * Tests the enemy part system. It covers attaching parts to a parent's upper and lower lists and
 * how updateEnemy passes a parent's death or removal on to its parts. It also covers part timers,
 * hit areas that hand damage to the parent, sparks, hiding, following the parent's scale and
 * angle, and leg walking. SetUp resets a 400 by 35 map, places the ship at (-250, 200), and clears
 * the pools, shots and effects with random seed 1. Parents use an inert code so no behaviour moves
 * them. lower() attaches an inert part, optionally anchored to another part, and marks it active
 * and visible by hand.
 */
#include <gtest/gtest.h>

#include "core/angles.hpp"
#include "combat/collision.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "combat/shots.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "platform/headless/headless_platform.hpp"
#include "core/game_state.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"
#include "world/stage_map.hpp"

namespace qx {
namespace {

constexpr int32_t kInertCode = 64 + 16;  // layer 2, kind 16: no behaviour
constexpr int32_t kInertPart = 9;        // a part kind without behaviour

class EnemyPartsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setPlatform(&kit_);
    buildTrigTables();
    gGame = GameState{};
    gShip = PlayerShip{};
    gShip.x = -250.0;
    gShip.y = 200.0;
    gScroll = Scroll{};
    resetStageMap();
    gStageMap.width = 400;
    gStageMap.height = 35;
    resetEnemyPools();
    resetEnemyLayerTops();
    resetShots();
    resetEffects();
    seedRandom(1);
    gGame.viewY = -320.0;
  }
  void TearDown() override { setPlatform(nullptr); }

  // The draw margin 32 is copied into attached parts, the cull margin 64 decides when the parent
  // is removed, and 500 hp lets it survive the damage tests.
  static EnemyRecord& parent(double x = 0.0, double y = 0.0) {
    int32_t code = kInertCode;
    EnemyRecord* e = allocEnemy(code, 0);
    e->kind = code;
    e->state = kEnemyActive;
    e->x = x;
    e->y = y;
    e->drawMargin = 32;
    e->cullMargin = 64;
    e->hp = e->maxHp = 500;
    return *e;
  }
  // An active, visible part in the lower list at index.
  static EnemyPartRecord& lower(EnemyRecord& e, int16_t index, EnemyPartRecord* anchor = nullptr,
                                double offsetX = 0.0) {
    const int32_t slot = attachLowerPart(index, kInertPart, 0, &e, anchor, 0, offsetX, 0.0);
    EnemyPartRecord& p = partAt(slot);
    p.state = 2;
    p.visible = 1;
    return p;
  }

  HeadlessPlatform kit_;
};

// The angle -5 is stored wrapped as 1019, both as angle and as baseAngle. Index 4 gives tag 4 and
// a list count of 5. The part starts in state 1 at the parent's position, taking the parent's draw
// margin and shadow settings.
TEST_F(EnemyPartsTest, AttachFillsTheListAndCopiesFromTheParent) {
  EnemyRecord& e = parent(10.0, 20.0);
  e.shadowOffset = 12;
  e.shadowScale = 0.5;
  const int32_t slot = attachUpperPart(4, 3, -5, &e, nullptr, 2, 8.0, -8.0);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(e.upperParts[4], slot);
  EXPECT_EQ(e.upperPartCount, 5);
  const EnemyPartRecord& p = partAt(slot);
  EXPECT_EQ(p.state, 1);
  EXPECT_EQ(p.tag, 4);
  EXPECT_EQ(p.angle, 1019.0);
  EXPECT_EQ(p.baseAngle, 1019.0);
  EXPECT_EQ(p.x, 10.0);
  EXPECT_EQ(p.y, 20.0);
  EXPECT_EQ(p.margin, 32.0);
  EXPECT_EQ(p.shadowOffset, 12);
  EXPECT_EQ(p.shadowScale, 0.5);
  EXPECT_EQ(p.parent, &e);
  // Past the list end nothing happens.
  EXPECT_EQ(attachUpperPart(40, 3, 0, &e, nullptr, 0, 0.0, 0.0), -1);
  EXPECT_EQ(attachLowerPart(36, 3, 0, &e, nullptr, 0, 0.0, 0.0), -1);
  EXPECT_EQ(e.state, kEnemyActive);
}

// With every part slot busy, the attach fails and frees the parent, so the enemy does not go on
// without its part. findFreePart reports the same failure with null and slot -1.
TEST_F(EnemyPartsTest, AFullPartPoolMakesTheParentVanish) {
  for (int i = 0; i < kPartSlots; ++i) gParts.records[i].state = 2;
  EnemyRecord& e = parent();
  EXPECT_EQ(attachLowerPart(0, 3, 0, &e, nullptr, 0, 0.0, 0.0), -1);
  EXPECT_EQ(e.state, kEnemyFree);
  int32_t slot = 0;
  EXPECT_EQ(findFreePart(slot), nullptr);
  EXPECT_EQ(slot, -1);
}

// A destroyed parent moves its parts to state 3 during its own update, anchored parts included.
TEST_F(EnemyPartsTest, PartsOfADyingParentDieInTheSameFrame) {
  EnemyRecord& e = parent();
  EnemyPartRecord& a = lower(e, 0);
  EnemyPartRecord& b = lower(e, 1, &a);
  e.state = kEnemyDestroyed;
  updateEnemy(e);
  EXPECT_EQ(a.state, 3);
  EXPECT_EQ(b.state, 3);
}

// x 500 is beyond 320 plus the cull margin of 64, so one update frees the parent and its part
// together.
TEST_F(EnemyPartsTest, PartsOfAFreedParentAreFreedInTheSameFrame) {
  EnemyRecord& e = parent(500.0, 0.0);  // beyond its cull margin
  EnemyPartRecord& a = lower(e, 0);
  updateEnemy(e);
  EXPECT_EQ(e.state, kEnemyFree);
  EXPECT_EQ(a.state, 0);
}

TEST_F(EnemyPartsTest, ALegChainDiesSegmentBySegment) {
  EnemyRecord& e = parent();
  // One leg: tag 0 foot, 1..4 segments, 5 hip; the list runs foot first.
  const int32_t hipSlot = attachLowerPart(5, kInertPart, 0, &e, nullptr, 0, 0.0, 0.0);
  EnemyPartRecord& hip = partAt(hipSlot);
  EnemyPartRecord* seg[5] = {};
  for (int k = 1; k <= 4; ++k) seg[k] = &lower(e, static_cast<int16_t>(k), &hip, 64.0);
  EnemyPartRecord& foot = lower(e, 0, seg[4]);
  hip.state = 2;
  updateEnemy(e);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(seg[k]->state, 2);

  // When the hip dies, the segments anchored to it die in the same update. The foot, first in the
  // list and anchored to segment 4, was already processed in that frame, so it dies only on the
  // next update.
  hip.state = 3;
  updateEnemy(e);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(seg[k]->state, 3) << k;
  EXPECT_EQ(foot.state, 2) << "the foot ran before its segment died";
  updateEnemy(e);
  EXPECT_EQ(foot.state, 3);
}

// A part is driven only by the enemy its parent pointer names. other's death neither changes the
// part's state nor ages it.
TEST_F(EnemyPartsTest, APartListedByAnotherEnemyIsLeftAlone) {
  EnemyRecord& owner = parent();
  EnemyRecord& other = parent();
  EnemyPartRecord& p = lower(owner, 0);
  other.lowerParts[0] = p.slot;
  other.lowerPartCount = 1;
  other.state = kEnemyDestroyed;
  updateEnemy(other);
  EXPECT_EQ(p.state, 2);
  EXPECT_EQ(p.age, 0);
}

// A part does not age while its parent is new; age counts from the parent's first active frame.
TEST_F(EnemyPartsTest, APartWaitsWhileItsParentIsNew) {
  EnemyRecord& e = parent();
  EnemyPartRecord& p = lower(e, 0);
  e.state = kEnemyNew;
  updatePart(p);
  EXPECT_EQ(p.age, 0);
  e.state = kEnemyActive;
  updatePart(p);
  EXPECT_EQ(p.age, 1);
}

// Recoil 0.75 falls to 0.25 and overlay recoil 0.25 stops at 0. wait drops by 1, and age wraps
// from kFrameWrap - 1 to 0.
TEST_F(EnemyPartsTest, TimersAndRecoilRunDown) {
  EnemyRecord& e = parent();
  EnemyPartRecord& p = lower(e, 0);
  p.recoil = 0.75;
  p.overlayRecoil = 0.25;
  p.wait = 2;
  p.age = kFrameWrap - 1;
  updatePart(p);
  EXPECT_EQ(p.recoil, 0.25);
  EXPECT_EQ(p.overlayRecoil, 0.0);
  EXPECT_EQ(p.wait, 1);
  EXPECT_EQ(p.age, 0);
}

// A stopping circle shot of one circle at (x, y).
void shotAt(int s, double x, double y, int32_t damage) {
  // A single 4-radius circle sits at the shot's position. The hit tests expect such a shot to turn
  // into kShotEnding.
  gShots.state[s] = kShotActive;
  gShots.testCircles[s] = 1;
  gShots.removeOffscreen[s] = 1;
  gShots.circleRadius[s][0] = 4;
  gShots.x[s] = x;
  gShots.y[s] = y;
  gShots.damage[s] = damage;
}

// Only the part touches the shot. With ownDamage 0 the part is a hit area, and its 10 damage goes
// to the parent (500 to 490). With ownDamage 1 the part takes it (300 to 290).
TEST_F(EnemyPartsTest, HitAreaDamagesTheParentOwnDamageThePart) {
  struct Case {
    int16_t ownDamage;
    int32_t parentHp, partHp;
  };
  const Case cases[] = {{0, 490, 300}, {1, 500, 290}};
  for (const Case& c : cases) {
    resetEnemyPools();
    resetShots();
    // The parent's own circle is far from the shot; the part sits on it.
    EnemyRecord& e = parent(-100.0, 0.0);
    e.hitRadius[0] = 8;
    e.hitMode = kHitShotsOnly;
    e.ignoreTerrain = 1;
    EnemyPartRecord& p = lower(e, 0);
    p.x = 100.0;
    p.y = 0.0;
    p.hitRadius[0] = 16;
    p.hitMode = kHitShotsOnly;
    p.ownDamage = c.ownDamage;
    p.hp = p.maxHp = 300;
    p.onScreen = 1;
    shotAt(0, 100.0, 0.0, 10);
    updateEnemy(e);
    EXPECT_EQ(e.hp, c.parentHp) << c.ownDamage;
    EXPECT_EQ(p.hp, c.partHp) << c.ownDamage;
    EXPECT_EQ(gShots.state[0], kShotEnding);
  }
}

// A part sparks only when it survives the stopping shot; a hit area counts
// as its parent, which sparks on every hit.
TEST_F(EnemyPartsTest, PartsSparkOnlyWhenTheySurvive) {
  struct Case {
    const char* what;
    int16_t ownDamage;
    int32_t partHp, parentHp, damage;
    int sparks;
  };
  // A part at hp -1 counts as immune and still sparks. The count includes both spark kinds.
  const Case cases[] = {
      {"part survives", 1, 300, 500, 10, 1},
      {"part destroyed", 1, 10, 500, 10, 0},
      {"immune part", 1, -1, 500, 10, 1},
      {"hit area, parent survives", 0, 300, 500, 10, 1},
      {"hit area, parent destroyed", 0, 300, 10, 10, 1},
  };
  for (const Case& c : cases) {
    resetEnemyPools();
    resetShots();
    resetEffects();
    EnemyRecord& e = parent(-100.0, 0.0);
    e.hp = c.parentHp;
    e.hitMode = kHitShotsOnly;
    e.ignoreTerrain = 1;
    EnemyPartRecord& p = lower(e, 0);
    p.x = 100.0;
    p.y = 0.0;
    p.hitRadius[0] = 16;
    p.hitMode = kHitShotsOnly;
    p.ownDamage = c.ownDamage;
    p.hp = c.partHp;
    p.maxHp = 300;
    p.onScreen = 1;
    shotAt(0, 100.0, 0.0, c.damage);
    updateEnemy(e);
    int sparks = 0;
    for (const EffectRecord& fx : gEffects)
      sparks += fx.state != 0 && (fx.kind == kSparkKind || fx.kind == kImmuneSparkKind) ? 1 : 0;
    EXPECT_EQ(sparks, c.sparks) << c.what;
  }
}

// Code 18 fills the cell under field (0, 0), so the parent is buried. Its first update hides it.
// The next hides its shootable part too, though the part is in the open at x 100, and sets the
// part's phaseTimer to 0 and wait to 48.
TEST_F(EnemyPartsTest, AHiddenParentHidesItsShootableParts) {
  gStageMap.codeLayer[17 * kMapStride + 10] = 18;  // solid under field (0, 0)
  EnemyRecord& e = parent();
  e.hitMode = kHitShotsOnly;
  EnemyPartRecord& p = lower(e, 0);
  p.x = 100.0;  // itself in the open
  p.hitMode = kHitShotsOnly;
  p.phaseTimer = 40;
  updateEnemy(e);
  EXPECT_EQ(e.hitMode, kHitHidden);
  updateEnemy(e);
  EXPECT_EQ(p.hitMode, kHitHidden);
  EXPECT_EQ(p.phaseTimer, 0);
  EXPECT_EQ(p.wait, 48);
}

// 256 of 1024 steps is a quarter turn. The offset (40, 0) turns to (0, 40), scale 50 halves it to
// (0, 20), and added to the parent at (10, 20) it gives (10, 40). Following also makes the part
// visible.
TEST_F(EnemyPartsTest, FollowParentScalesAndTurnsTheOffset) {
  EnemyRecord& e = parent(10.0, 20.0);
  e.angle = 256;  // facing +y
  e.scale = 50.0;
  EnemyPartRecord& p = lower(e, 0, nullptr, 40.0);
  p.visible = 0;
  followParent(p);
  EXPECT_EQ(p.visible, 1);
  EXPECT_NEAR(p.x, 10.0, 1e-9);
  EXPECT_NEAR(p.y, 40.0, 1e-9);
}

// A surviving part flashes at 128. Damage that brings hp to 0 sets state 3 and adds the part's 400
// score to the game.
TEST_F(EnemyPartsTest, DamagePartFlashesOrDestroys) {
  EnemyRecord& e = parent();
  EnemyPartRecord& p = lower(e, 0);
  p.hp = 100;
  p.score = 400;
  damagePart(p, 40);
  EXPECT_EQ(p.hp, 60);
  EXPECT_EQ(p.flash, 128);
  EXPECT_EQ(p.state, 2);
  damagePart(p, 60);
  EXPECT_EQ(p.state, 3);
  EXPECT_EQ(gGame.score, 400);
}

// State 3 is passed up to the parent, which is then no longer live, so the later state 5 is not
// passed.
TEST_F(EnemyPartsTest, ReportToParentPassesTheStateOnlyToALiveParent) {
  EnemyRecord& e = parent();
  EnemyPartRecord& p = lower(e, 0);
  p.state = 3;
  reportToParent(p);
  EXPECT_EQ(e.state, 3);
  p.state = 5;
  reportToParent(p);
  EXPECT_EQ(e.state, 3);
}

// While the parent moves, the step is vx / 3 × 9 × (20 / pace) plus 1 with the sign of vx, wrapped
// into 0..1023. For example 5 - 9 - 1 = -5 wraps to 1019, and 1020 + 10 wraps to 6.
TEST_F(EnemyPartsTest, LegPhaseStepsWithTheParentsSpeed) {
  struct Case {
    double phase, pace, vx, expected;
  };
  const Case cases[] = {
      {100.0, 20.0, 0.0, 100.0},   // standing still keeps the phase
      {100.0, 20.0, 3.0, 110.0},   // 3 / 3 x 9 x 1 + 1
      {5.0, 20.0, -3.0, 1019.0},   // wraps below 0
      {1020.0, 20.0, 3.0, 6.0},    // wraps past a turn
      {0.0, 5.6, 1.0, 1.0 / 3.0 * 9.0 * (20.0 / 5.6) + 1.0},
  };
  for (const Case& c : cases) {
    double phase = c.phase;
    legPhaseStep(phase, c.pace, c.vx);
    EXPECT_DOUBLE_EQ(phase, c.expected) << c.phase << " " << c.vx;
  }
}

// The first two calls make the hip active and set the foot's angle to 0. With the parent still,
// the hip's phase stays put and the planted foot moves only with the scroll, 50 to 49 at speed -1.
TEST_F(EnemyPartsTest, AWalkingLegOfAStillParentKeepsItsPhaseAndPlantsItsFoot) {
  EnemyRecord& e = parent();
  e.vx = 0.0;
  gScroll.speed = -1.0;
  const int32_t hipSlot = attachLowerPart(5, kInertPart, 0, &e, nullptr, 0, 0.0, 0.0);
  EnemyPartRecord& hip = partAt(hipSlot);
  const int32_t footSlot = attachLowerPart(0, kInertPart, 0, &e, &hip, 0, 64.0, 0.0);
  EnemyPartRecord& foot = partAt(footSlot);
  walkLeg(hip, 4, 80, 5.6, 2.8);
  walkLeg(foot, 4, 80, 5.6, 2.8);
  EXPECT_EQ(hip.state, 2);
  EXPECT_EQ(foot.angle, 0.0);
  hip.age = foot.age = 10;
  const double phase = hip.baseAngle;
  foot.prevX = foot.x = 50.0;
  foot.prevY = foot.y = 0.0;
  walkLeg(foot, 4, 80, 5.6, 2.8);
  walkLeg(hip, 4, 80, 5.6, 2.8);
  EXPECT_EQ(hip.baseAngle, phase);
  EXPECT_EQ(foot.x, 49.0);  // rides with the scroll
}

// A leg count of 5 instead of 4 frees the part at once.
TEST_F(EnemyPartsTest, AnAnyOtherLegCountFreesThePart) {
  EnemyRecord& e = parent();
  const int32_t slot = attachLowerPart(5, kInertPart, 0, &e, nullptr, 0, 0.0, 0.0);
  walkLeg(partAt(slot), 5, 80, 5.6, 2.8);
  EXPECT_EQ(partAt(slot).state, 0);
}

}  // namespace
}  // namespace qx
