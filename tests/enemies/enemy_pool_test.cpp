/*
 * Exercises the enemy record pool on the headless platform. It checks how spawn codes map to a
 * layer and kind, and how allocation searches a layer's slots and raises the layer's top. It also
 * covers what one per-record update does: age timers, cull records that stray too far, resolve
 * shot and ship hits, hide ground targets under terrain, and start the stage clear when the last
 * boss finishes. Each test starts from the fixture's reset of every global the update reads.
 * Table-driven tests free each case's record and update it again before the next case allocates.
 */
#include <gtest/gtest.h>

#include "core/angles.hpp"
#include "combat/collision.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "combat/shots.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "platform/headless/headless_platform.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"
#include "world/stage_map.hpp"

#include "enemies/map_codes.hpp"

namespace qx {
namespace {


class EnemyPoolTest : public ::testing::Test {
 protected:
  // Every global the enemy update touches is rebuilt here, and the random seed is fixed at 1, so
  // each test sees the same empty pool and the same draws.
  void SetUp() override {
    setPlatform(&kit_);
    buildTrigTables();
    gGame = GameState{};
    gShip = PlayerShip{};
    gScroll = Scroll{};
    gFar = FarBackground{};
    resetStageMap();
    gStageMap.width = 400;
    gStageMap.height = 35;
    resetEnemyPools();
    resetEnemyLayerTops();
    resetShots();
    resetEffects();
    resetGroundMarks();
    seedRandom(1);
    // The view shows field y -240..240.
    gGame.viewY = -320.0;
    // Out of the way of the records under test.
    gShip.x = -250.0;
    gShip.y = 200.0;
  }
  // The platform pointer is cleared because kit_ dies with the fixture, and nothing after this
  // test should reach it.
  void TearDown() override { setPlatform(nullptr); }

  // An active record of a kind without behaviour, on screen.
  static EnemyRecord& active(double x = 0.0, double y = 0.0) {
    // allocEnemy takes the code by reference and overwrites it with the decoded kind, as the
    // spawn-code test checks, so kind is stored from the rewritten value.
    int32_t code = kInertCode;
    EnemyRecord* e = allocEnemy(code, 0);
    e->kind = code;
    // The record goes straight to the active state instead of staying kEnemyNew, so the first
    // updateEnemy call already runs the active path.
    e->state = kEnemyActive;
    e->x = x;
    e->y = y;
    // Fixed margins and a first hit radius of 16 give every test known sizes. The cull test shows
    // that margin 64 lets x reach 384 (320 + 64) before the record is freed.
    e->drawMargin = 32;
    e->cullMargin = 64;
    e->hitRadius[0] = 16;
    return *e;
  }

  // A stopping circle shot of one circle at (x, y).
  static void shotAt(int s, double x, double y, int32_t damage) {
    gShots.state[s] = kShotActive;
    gShots.testCircles[s] = 1;
    gShots.removeOffscreen[s] = 1;
    // One test circle of radius 4 is used: a shot 10 to the right of a record of hit radius 16
    // overlaps it, since 10 < 4 + 16.
    gShots.circleRadius[s][0] = 4;
    gShots.x[s] = x;
    gShots.y[s] = y;
    gShots.damage[s] = damage;
  }

  HeadlessPlatform kit_;
};

// One row of the spawn-code table: the raw code, the layer the slot must come from, and the kind
// decodeSpawnCode must leave.
struct CodeCase {
  int32_t code;
  int layer;
  int32_t kind;
};

TEST_F(EnemyPoolTest, SpawnCodeBandsNameLayerAndKind) {
  // Each band is checked at both edges. Codes 0..31 are layer 0 with kind code + 24. Codes 32..63
  // are layer 1 with kind code - 8. Bands of 48 from 64 give layers 2 to 5 (64 → kind 0, 111 →
  // 47). Layer 5 runs on to 999 as kind 791 (999 - 208). From 1000 the layer is 6 with kind code -
  // 1000.
  const CodeCase cases[] = {
      {87, 2, 23},  {40, 1, 32},   {10, 0, 34},    {1002, 6, 2},  {0, 0, 24},   {31, 0, 55},
      {32, 1, 24},  {63, 1, 55},   {64, 2, 0},     {111, 2, 47},  {112, 3, 0},  {159, 3, 47},
      {160, 4, 0},  {207, 4, 47},  {208, 5, 0},    {999, 5, 791}, {1000, 6, 0},
  };
  for (const CodeCase& c : cases) {
    const SpawnCode sc = decodeSpawnCode(c.code);
    EXPECT_EQ(sc.layer, c.layer) << c.code;
    EXPECT_EQ(sc.kind, c.kind) << c.code;
    // A fresh copy is passed each time because allocEnemy rewrites its argument to the kind.
    int32_t code = c.code;
    EnemyRecord* e = allocEnemy(code, 0);
    ASSERT_NE(e, nullptr) << c.code;
    EXPECT_EQ(code, c.kind) << c.code;
    // enemyLayerOf maps the slot back to its layer, so this proves the slot came from the right
    // band of the pool.
    EXPECT_EQ(enemyLayerOf(e->slot), c.layer) << c.code;
    EXPECT_EQ(e->state, kEnemyNew);
  }
}

// Each layer stamps its defaults on allocation. Layer 6 gets scale 99, no hits and an air shadow.
// Layers 0 and 1 take no hits. Layer 2 hits both ways with no air shadow. Codes 170 and 300
// (layers 4 and 5) draw air shadows.
TEST_F(EnemyPoolTest, AllocationAppliesTheLayerSettings) {
  int32_t code = 1002;
  EnemyRecord* top = allocEnemy(code, 0);
  EXPECT_EQ(top->scale, 99.0);
  EXPECT_EQ(top->hitMode, kHitNone);
  EXPECT_EQ(top->airShadow, 1);
  code = 10;
  EXPECT_EQ(allocEnemy(code, 0)->hitMode, kHitNone);
  code = 40;
  EXPECT_EQ(allocEnemy(code, 0)->hitMode, kHitNone);
  code = 87;
  EnemyRecord* ground = allocEnemy(code, 0);
  EXPECT_EQ(ground->hitMode, kHitBoth);
  EXPECT_EQ(ground->airShadow, 0);
  code = 170;
  EXPECT_EQ(allocEnemy(code, 0)->airShadow, 1);
  code = 300;
  EXPECT_EQ(allocEnemy(code, 0)->airShadow, 1);
}

// The second allocEnemy argument is the offset where the search starts within the layer. From
// offset 10 (slot 290) every slot through 379 is taken, so the request fails. It does not go back
// to the free slots 280..289, and the top stays at 300. From offset 0 the request takes slot 280.
TEST_F(EnemyPoolTest, AFullLayerTailGivesNothingEvenWithEarlierSlotsFree) {
  for (int i = 280 + 10; i < 380; ++i) gEnemies.records[i].state = kEnemyActive;
  gEnemies.layerTop[3] = 300;
  int32_t code = 120;
  EXPECT_EQ(allocEnemy(code, 10), nullptr);
  EXPECT_EQ(gEnemies.layerTop[3], 300);
  code = 120;
  EnemyRecord* e = allocEnemy(code, 0);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->slot, 280);
}

// Starting at offset 5 puts the record in slot 185 and lifts layer 2's top from its base 180 to
// 186. A later record in a lower slot leaves the top alone. resetEnemyPool keeps the tops; only
// resetEnemyLayerTops brings them back to the base.
TEST_F(EnemyPoolTest, LayerTopRisesToOnePastTheHighestSlotUsed) {
  int32_t code = 80;
  EXPECT_EQ(enemyLayerTop(2), 180);
  allocEnemy(code, 5);
  EXPECT_EQ(enemyLayerTop(2), 186);
  code = 80;
  allocEnemy(code, 0);
  EXPECT_EQ(enemyLayerTop(2), 186);
  resetEnemyPool();
  EXPECT_EQ(enemyLayerTop(2), 186);
  resetEnemyLayerTops();
  EXPECT_EQ(enemyLayerTop(2), 180);
}

// Code 70 lands in layer 2 as kind 6 (70 - 64). Passing a parent sets isChild on the new record
// and links both ways, through parent here and child and hasChild on the parent.
TEST_F(EnemyPoolTest, SpawnEnemyKeepsTheAngleSignAndLinksTheParent) {
  EnemyRecord& parent = active();
  EnemyRecord* a = spawnEnemy(70, 3, 10.0, 20.0, -5, 7, 8, -1, 1, 0, &parent);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->angle, -5);
  EXPECT_EQ(a->heading, -5.0);
  EXPECT_EQ(a->kind, 6);
  EXPECT_EQ(a->cell, 3);
  EXPECT_EQ(a->drawMargin, 32);
  EXPECT_EQ(a->delayClass, -1);
  EXPECT_EQ(a->isChild, 1);
  EXPECT_EQ(a->parent, &parent);
  EXPECT_EQ(parent.child, a);
  EXPECT_EQ(parent.hasChild, 1);
  // An angle outside the circle is folded keeping its sign: -1030 becomes -6, which is -1030 +
  // 1024, as C++'s % gives for negative values.
  EnemyRecord* b = spawnEnemy(70, 0, 0.0, 0.0, -1030, 0, 0, 0, 0, 0, nullptr);
  EXPECT_EQ(b->angle, -6);
  EXPECT_EQ(b->isChild, 0);
}

// resetEnemy clears a record but keeps its slot, stores the current rank as rankAtSpawn, marks
// part and hit-radius lists empty with -1, and sets scale back to 100.
TEST_F(EnemyPoolTest, ResetKeepsTheSlotAndTakesTheRank) {
  EnemyRecord& e = active();
  const int16_t slot = e.slot;
  gGame.rank = 400;
  e.lowerParts[3] = 12;
  e.hp = 5;
  resetEnemy(e);
  EXPECT_EQ(e.slot, slot);
  EXPECT_EQ(e.rankAtSpawn, 400);
  EXPECT_EQ(e.lowerParts[3], -1);
  EXPECT_EQ(e.hitRadius[15], -1);
  EXPECT_EQ(e.hp, 0);
  EXPECT_EQ(e.scale, 100.0);
}

struct CullCase {
  int16_t margin;
  double x, y;
  bool freed;
};

// The x bound is 320 + margin: at margin 64, x 384 stays while 384.5 and -384.5 are freed. The y
// bound is 400 + margin, so 464 stays and -464.5 goes. Margin -1 never culls, and margin 0 frees
// anything past 320.
TEST_F(EnemyPoolTest, CullMarginDecidesWhenARecordLeaves) {
  const CullCase cases[] = {
      {64, 384.0, 0.0, false}, {64, 384.5, 0.0, true},  {64, -384.5, 0.0, true},
      {64, 0.0, 464.0, false}, {64, 0.0, -464.5, true}, {-1, 5000.0, 5000.0, false},
      {0, 320.5, 0.0, true},
  };
  for (const CullCase& c : cases) {
    EnemyRecord& e = active(c.x, c.y);
    e.cullMargin = c.margin;
    updateEnemy(e);
    EXPECT_EQ(e.state == kEnemyFree, c.freed) << c.margin << " " << c.x << " " << c.y;
    // Freeing the record before the next case keeps its slot from holding an active record into
    // the following allocation.
    e.state = kEnemyFree;
    updateEnemy(e);
  }
}

// age wraps to 0 on reaching kFrameWrap, phaseTimer counts up, and wait counts down but holds at 0
// instead of going negative.
TEST_F(EnemyPoolTest, TimersAgeAndWrap) {
  EnemyRecord& e = active();
  e.age = kFrameWrap - 1;
  e.phaseTimer = 7;
  e.wait = 1;
  updateEnemy(e);
  EXPECT_EQ(e.age, 0);
  EXPECT_EQ(e.phaseTimer, 8);
  EXPECT_EQ(e.wait, 0);
  updateEnemy(e);
  EXPECT_EQ(e.wait, 0);
}

// Each finished boss lowers bossesLeft once and clears its own isBoss so it is not counted twice.
// Only the drop to 0 starts stageEndSeq and allocates a music cue in layer 2 with cell 5 and angle
// 512.
TEST_F(EnemyPoolTest, TheLastBossStartsTheStageClearWithTheMusicCue) {
  gGame.bossesLeft = 2;
  EnemyRecord& first = active();
  first.isBoss = 1;
  EnemyRecord& second = active();
  second.isBoss = 1;
  first.state = kEnemyLeaving;
  updateEnemy(first);
  EXPECT_EQ(first.isBoss, 0);
  EXPECT_EQ(gGame.bossesLeft, 1);
  EXPECT_EQ(gGame.stageEndSeq, 0);

  second.x = 1000.0;  // culled during its update; the cue may take its slot
  updateEnemy(second);
  EXPECT_EQ(gGame.bossesLeft, 0);
  EXPECT_EQ(gGame.stageEndSeq, 1);
  const EnemyRecord* cue = nullptr;
  // The cue is searched for in layer 2 from its base 180 up to the current top, as a kKindMusicCue
  // record still in kEnemyNew.
  for (int i = 180; i < enemyLayerTop(2); ++i)
    if (gEnemies.records[i].kind == kKindMusicCue && gEnemies.records[i].state == kEnemyNew)
      cue = &gEnemies.records[i];
  ASSERT_NE(cue, nullptr);
  EXPECT_EQ(cue->cell, 5);
  EXPECT_EQ(cue->angle, 512);
  EXPECT_EQ(cue->heading, 512.0);
  EXPECT_EQ(cue->x, 0.0);
  EXPECT_EQ(cue->drawMargin, 32);

  // A boss finishing later only lowers the count.
  EnemyRecord& late = active();
  late.isBoss = 1;
  late.state = 6;
  const int top = enemyLayerTop(2);
  updateEnemy(late);
  EXPECT_EQ(gGame.bossesLeft, -1);
  EXPECT_EQ(gGame.stageEndSeq, 1);
  // The top not moving shows that no second cue was allocated once the count went below zero.
  EXPECT_EQ(enemyLayerTop(2), top);
}

// With layer 2's slots 180..279 all taken, the boss comes from code 120 in layer 3 and the cue has
// nowhere to go. The stage clear and the boss count must still move.
TEST_F(EnemyPoolTest, StageClearHappensEvenWhenTheCueFindsNoSlot) {
  for (int i = 180; i < 280; ++i) gEnemies.records[i].state = kEnemyActive;
  gGame.bossesLeft = 1;
  int32_t code = 120;
  EnemyRecord* boss = allocEnemy(code, 0);
  boss->isBoss = 1;
  boss->state = kEnemyLeaving;
  updateEnemy(*boss);
  EXPECT_EQ(gGame.stageEndSeq, 1);
  EXPECT_EQ(gGame.bossesLeft, 0);
}

TEST_F(EnemyPoolTest, ShotsDamageAndStopByTheRemainingHitPoints) {
  struct Case {
    int32_t hp, damage;
    int32_t hpAfter;
    int16_t stateAfter;
    bool shotEnds;
    int32_t spark;  // every hit by a stopping shot leaves one
  };
  // A stopping shot of damage 100 is tested three ways. At hp 500 the record drops to 400 and the
  // shot ends. At hp 100 it reaches exactly 0, is destroyed, and the shot flies on. At hp -1 the
  // record is immune: it stops the shot, loses nothing and leaves the immune spark.
  const Case cases[] = {
      {500, 100, 400, kEnemyActive, true, kSparkKind},        // survives: the shot stops
      {100, 100, 0, kEnemyDestroyed, false, kSparkKind},      // exactly enough: the shot flies on
      {-1, 100, -1, kEnemyActive, true, kImmuneSparkKind},    // immune: stopped, unharmed
  };
  for (const Case& c : cases) {
    resetShots();
    resetEffects();
    EnemyRecord& e = active(0.0, 0.0);
    e.hp = c.hp;
    e.maxHp = 500;
    shotAt(0, 10.0, 0.0, c.damage);
    updateEnemy(e);
    EXPECT_EQ(e.hp, c.hpAfter) << c.hp;
    EXPECT_EQ(e.state, c.stateAfter) << c.hp;
    EXPECT_EQ(gShots.state[0] == kShotEnding, c.shotEnds) << c.hp;
    int sparks = 0;
    // Only live effects are counted, so each hit must make exactly one spark of the expected kind.
    for (const EffectRecord& fx : gEffects) sparks += fx.state != 0 && fx.kind == c.spark ? 1 : 0;
    EXPECT_EQ(sparks, 1) << c.hp;
    e.state = kEnemyFree;
    updateEnemy(e);
  }
}

// A record is hit only at scale 100 with a hit mode that takes shots (both or shots only). Setting
// ignoreTerrain keeps the terrain check, which can hide shots-only records, from changing the mode
// mid-update.
TEST_F(EnemyPoolTest, OnlyFullSizeShootableRecordsAreHit) {
  struct Case {
    double scale;
    int16_t hitMode;
    bool hit;
  };
  const Case cases[] = {
      {100.0, kHitBoth, true},      {100.0, kHitShotsOnly, true}, {50.0, kHitBoth, false},
      {100.0, kHitShipOnly, false}, {100.0, kHitNone, false},
  };
  for (const Case& c : cases) {
    resetShots();
    EnemyRecord& e = active();
    e.hp = e.maxHp = 500;
    e.scale = c.scale;
    e.hitMode = c.hitMode;
    e.ignoreTerrain = 1;
    shotAt(0, 10.0, 0.0, 10);
    updateEnemy(e);
    EXPECT_EQ(e.hp < 500, c.hit) << c.scale << " " << c.hitMode;
    e.state = kEnemyFree;
    updateEnemy(e);
  }
}

// At y 380 the record is outside the view's y -240..240 but inside its y cull bound of 464. It
// survives, onScreen is 0, and the overlapping shot does no damage.
TEST_F(EnemyPoolTest, AnOffScreenRecordIsNotHit) {
  EnemyRecord& e = active(0.0, 380.0);  // below the view
  e.hp = e.maxHp = 500;
  shotAt(0, 0.0, 380.0, 10);
  updateEnemy(e);
  EXPECT_EQ(e.onScreen, 0);
  EXPECT_EQ(e.hp, 500);
}

// The record from active() overlaps the ship at (0, 0). The ship is lost and the record takes 64
// damage from the ram.
TEST_F(EnemyPoolTest, RammingCostsTheShipAndDealsSixtyFour) {
  gShip.x = 0.0;
  gShip.y = 0.0;
  EnemyRecord& e = active();
  e.hp = e.maxHp = 10000;
  updateEnemy(e);
  EXPECT_EQ(gShip.alive, 0);
  EXPECT_EQ(e.hp, 10000 - 64);
}

// kHitShotsOnly leaves out ship contact: the ship stays alive and the record keeps its hp.
TEST_F(EnemyPoolTest, AShotsOnlyRecordDoesNotTouchTheShip) {
  EnemyRecord& e = active();
  e.hp = e.maxHp = 10000;
  e.hitMode = kHitShotsOnly;
  e.ignoreTerrain = 1;
  updateEnemy(e);
  EXPECT_EQ(gShip.alive, 1);
  EXPECT_EQ(e.hp, 10000);
}

// Code 18 under a shots-only record turns it to kHitHidden, resets phaseTimer to 0 and sets wait
// to 48. Clearing the cell restores kHitShotsOnly on the next update.
TEST_F(EnemyPoolTest, AGroundTargetUnderTerrainIsHidden) {
  // Field (0, 0) is map pixel (320, 560): column 10, row 17.
  gStageMap.codeLayer[17 * kMapStride + 10] = 18;
  EnemyRecord& e = active();
  e.hitMode = kHitShotsOnly;
  e.phaseTimer = 30;
  updateEnemy(e);
  EXPECT_EQ(e.hitMode, kHitHidden);
  EXPECT_EQ(e.phaseTimer, 0);
  EXPECT_EQ(e.wait, 48);
  gStageMap.codeLayer[17 * kMapStride + 10] = 0;
  updateEnemy(e);
  EXPECT_EQ(e.hitMode, kHitShotsOnly);
}

// The digest covers live slots and their positions: one active record changes it, and moving x by
// 0.5 changes it again. updateEnemyLayer(2) walks the layer up to its top, and an age of 1 shows
// the record was updated exactly once.
TEST_F(EnemyPoolTest, LayerWalkStopsAtTheTopAndDigestSeesLiveSlots) {
  Digest empty;
  digestEnemies(empty);
  EnemyRecord& e = active(1.0, 2.0);
  Digest one;
  digestEnemies(one);
  EXPECT_NE(one.result(), empty.result());
  e.x = 1.5;
  Digest moved;
  digestEnemies(moved);
  EXPECT_NE(moved.result(), one.result());
  updateEnemyLayer(2);
  EXPECT_EQ(e.age, 1);
}

}  // namespace
}  // namespace qx
