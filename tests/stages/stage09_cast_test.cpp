// Stage 9's cast frame by frame on the headless backend: the delayed
// spawner cells with their distance limits, the gunship's bands and its
// re-entry marker, the convoy marker that keeps clear of crawlers, the
// fortress and its turrets, the attackers from the edges, and the twin
// flagships whose attack changes once one of them is down.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "combat/bullet_kinds_stage09.hpp"
#include "stages/families/stage_rules.hpp"
#include "stages/stage09/boss.hpp"
#include "stages/stage09/stage09.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace stage09_cast_test {

using namespace qx::stage09;

constexpr int32_t kFlagshipCode = 184;   // layer 4, kind 24
constexpr int32_t kConvoyCode = 90;      // layer 2, kind 26
constexpr int32_t kSpawnerCode = 91;     // layer 2, kind 27
constexpr int32_t kGunshipCode = 188;    // layer 4, kind 28
constexpr int32_t kFortressCode = 37;    // layer 1, kind 29
constexpr int32_t kAttackerCode = 190;   // layer 4, kind 30
constexpr int32_t kCrawlerCode = 74;     // layer 2, generic kind 10

class Stage9Test : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(9);
    gScroll.speed = 0.0;
    gShip.y = 0.0;
  }
  static void atDistance(int32_t d) { gScroll.x = 640.0 - d; }
  // One frame of enemies and bullets; the kinds of the bullets fired in it.
  static std::multiset<int32_t> frameWithBullets() {
    frame();
    std::multiset<int32_t> fired;
    for (const BulletRecord& b : gBullets)
      if (b.state == kBulletSpawned) fired.insert(b.kind);
    updateBullets();
    return fired;
  }
};

// Cells 2, 3 and 4 wait 160 frames, then send a gunship (code 188) with
// cell 0, 1 or 2 from below, above and below, unless the stage has come as
// far as 3776 (cell 2) or 8512 (cells 3, 4).
TEST_F(Stage9Test, DelayedGunshipCellsWaitAndKeepToTheirDistance) {
  struct Case {
    int16_t cell;
    int32_t distance;
    bool sends;
    double lowBound, highBound;
  };
  const Case cases[] = {
      {2, 3775, true, -64, 64},     {2, 3776, false, 0, 0},      {2, 1000, true, -64, 64},
      {3, 8511, true, -264, -136},  {3, 8512, false, 0, 0},      {4, 8511, true, 136, 264},
      {4, 8512, false, 0, 0},       {4, 3776, true, 136, 264},
  };
  for (const Case& c : cases) {
    SetUp();
    atDistance(c.distance);
    ASSERT_EQ(stageDistance(), c.distance);
    spawn(kSpawnerCode, c.cell, 100, 0, 0);
    frames(160);
    EXPECT_EQ(count(4, 28), 0) << "cell " << c.cell << " still waiting";
    frames(3);
    EXPECT_EQ(count(4, 28), c.sends ? 1 : 0) << "cell " << c.cell << " at " << c.distance;
    EXPECT_EQ(count(2, 27), 0) << "the marker is gone either way";
    if (!c.sends) continue;
    const EnemyRecord* g = find(4, 28);
    ASSERT_NE(g, nullptr);
    EXPECT_DOUBLE_EQ(g->auxF[0], c.lowBound) << "cell " << c.cell;
    EXPECT_DOUBLE_EQ(g->auxF[1], c.highBound) << "cell " << c.cell;
    EXPECT_EQ(g->aux32[2], c.cell == 3 ? 0 : 1) << "side: from above only for cell 3";
  }
}

// Cell 1 sends a heavy bomber only while no heavy bomber (kind 5) and no
// large crawler (kind 11) is about.
TEST_F(Stage9Test, TheBomberCellNeedsAClearField) {
  for (const int32_t blocker : {0, 75, 165}) {  // none, a large crawler, a heavy bomber
    SetUp();
    if (blocker != 0) present(blocker, 300);
    EnemyRecord& m = spawn(kSpawnerCode, 1, 100, 40, 0);
    const int before = count(4, 5);
    updateEnemy(m);
    updateEnemy(m);
    EXPECT_EQ(m.state, kEnemyFree) << "decided at once";
    EXPECT_EQ(count(4, 5) - before, blocker == 0 ? 1 : 0) << "blocker " << blocker;
  }
}

// Shot down, a gunship places a re-entry marker (code 91) with cell 3 when
// it flew above the middle and 2 below, so another follows after the delay.
TEST_F(Stage9Test, AShotDownGunshipLeavesAReentryMarker) {
  for (const double y : {-528.0, 528.0}) {
    SetUp();
    EnemyRecord& g = spawn(kGunshipCode, 0, 0, y, 0);
    frame();
    EXPECT_EQ(g.upperPartCount, 6);
    EXPECT_EQ(g.lowerPartCount, 2);
    EXPECT_EQ(g.maxHp, enemyHitPoints(4400, static_cast<int16_t>(g.rankAtSpawn)));
    EXPECT_EQ(g.x, 50) << "a middle gunship starts at x 50";
    EXPECT_EQ(g.cell, 0);
    frames(120);
    g.state = kEnemyDestroyed;
    frame();
    EnemyRecord* m = find(2, 27);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->cell, y < 0 ? 3 : 2);
  }
  SetUp();
  EnemyRecord& flank = spawn(kGunshipCode, kGunshipUpper, 0, -528, 0);
  frame();
  EXPECT_EQ(flank.x, 130) << "a flank gunship starts at x 130";
}

// Convoy cells 5 and 6 send one tank once they are past x 320, unless a
// crawler (kind 10) lies within 200 of y = -200 (cell 5) or +200 (cell 6);
// either way the marker is then gone.
TEST_F(Stage9Test, ConvoyCellsFiveAndSixKeepClearOfCrawlers) {
  struct Case {
    int16_t cell;
    bool crawler;
    double crawlerY;
    bool tank;
  };
  const Case cases[] = {
      {5, false, 0, true},  {5, true, -200, false}, {5, true, -10, false}, {5, true, 10, true},
      {6, true, 200, false}, {6, true, 390, false},  {6, true, -200, true}, {6, false, 0, true},
  };
  for (const Case& c : cases) {
    SetUp();
    if (c.crawler) present(kCrawlerCode, c.crawlerY);
    EnemyRecord& m = spawn(kConvoyCode, c.cell, 330, 100, 512);
    gScroll.speed = -1.0;
    for (int i = 0; i < 5; ++i) updateEnemy(m);
    EXPECT_EQ(count(2, 1), 0) << "still right of x 320";
    EXPECT_EQ(m.state, kEnemyActive);
    for (int i = 0; i < 20 && m.state == kEnemyActive; ++i) updateEnemy(m);
    EXPECT_EQ(count(2, 1), c.tank ? 1 : 0) << "cell " << c.cell << " crawler at " << c.crawlerY;
    EXPECT_EQ(count(2, 26), 0) << "once, then gone";
  }
}

// Four turrets, each its own target; the fortress stands until the last
// falls. A turret's beam shows as a warning line before it fires, and its
// heavy shot is the stage's burster.
TEST_F(Stage9Test, TheFortressFallsWithItsLastTurret) {
  EnemyRecord& f = spawn(kFortressCode, 0, -50, 0, 0);
  f.delayClass = 0;
  frame();
  EXPECT_EQ(f.x, 142) << "its place moved on by 192";
  ASSERT_EQ(f.upperPartCount, 4);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(upper(f, i).kind, 31);
  std::multiset<int32_t> fired;
  bool warnedFirst = false, sawBeam = false;
  for (int i = 0; i < 400; ++i) {
    const auto now = frameWithBullets();
    fired.insert(now.begin(), now.end());
    if (!sawBeam && firingBeams() > 0) {
      sawBeam = true;
      warnedFirst = fired.count(kBulletBeam) >= 2;
    }
  }
  EXPECT_GT(fired.count(kBursterKind), 0u);
  EXPECT_TRUE(sawBeam);
  EXPECT_TRUE(warnedFirst) << "a warning line goes out before the beam";
  for (int i = 0; i < 3; ++i) upper(f, i).state = 3;
  frames(2);
  EXPECT_EQ(f.state, kEnemyActive) << "one turret still stands";
  upper(f, 3).state = 3;
  frames(2);
  EXPECT_EQ(f.state, kEnemyWreck);
  EXPECT_EQ(f.cell, 1);
}

// From the right edge along its map direction, it bends toward the ship
// while well ahead of it, then holds its line; it throws one missile and
// draws one beam.
TEST_F(Stage9Test, AnAttackerBendsTowardTheShipAndFiresOnce) {
  gShip.y = 150.0;
  EnemyRecord& a = spawn(kAttackerCode, 0, 330, -100, 512);
  a.fromMap = 1;
  a.delayClass = -1;
  frame();
  EXPECT_EQ(a.x, 384) << "enters at the right edge";
  EXPECT_EQ(a.maxHp, enemyHitPoints(600, static_cast<int16_t>(a.rankAtSpawn)));
  EXPECT_EQ(a.upperPartCount, 2);
  frames(20);
  EXPECT_GT(a.heading, 400) << "turned toward the ship below";
  EXPECT_LT(a.heading, 512);
  int missiles = 0, beamsSeen = 0;
  for (int i = 0; i < 200 && a.state == kEnemyActive; ++i) {
    const auto now = frameWithBullets();
    beamsSeen += static_cast<int>(now.count(kBulletBeam));
    for (const MissileRecord& m : gMissiles)
      if (m.state == 1) ++missiles;
    updateMissiles();
  }
  EXPECT_EQ(missiles, 1);
  EXPECT_EQ(beamsSeen, 2) << "a warning line and one beam";
}

// The pair's attack while two flagships are left, the last one's from 1.
TEST_F(Stage9Test, TheAttackChangesAtOneBossLeft) {
  struct Case {
    int32_t bossesLeft, attack;
  };
  for (const Case c : {Case{2, kFlagshipPair}, Case{3, kFlagshipPair}, Case{1, kFlagshipAlone},
                       Case{0, kFlagshipAlone}})
    EXPECT_EQ(flagshipAttackFor(c.bossesLeft), c.attack) << c.bossesLeft;
}

// Twenty parts; in at its station it flies the pair's attack (aimed
// triples, bursters) while two are left; when the other is down it opens
// its hatches, holds fire while they open, and flies the last one's attack
// (streams, fans, hatch bursters and needles).
TEST_F(Stage9Test, AFlagshipFightsAsAPairThenAlone) {
  gGame.bossesLeft = 2;
  gShip.deathTimer = 1;  // nothing kills the ship here
  EnemyRecord& e = spawn(kFlagshipCode, 0, 400, -150, 512);
  frame();
  EXPECT_EQ(e.isBoss, 1);
  EXPECT_EQ(e.lowerPartCount + e.upperPartCount, 20);
  EXPECT_EQ(e.maxHp, enemyHitPoints(20000, static_cast<int16_t>(e.rankAtSpawn)));
  int f = 0;
  while (e.aux32[kFlagshipPhaseSlot] == kFlagshipEntering && f++ < 1000) frameWithBullets();
  ASSERT_EQ(e.aux32[kFlagshipPhaseSlot], kFlagshipPair);
  std::multiset<int32_t> pair;
  int glowBeforeBurster = 0;
  bool firstBurster = true;
  for (int i = 0; i < 900; ++i) {
    bool glowing = false;
    for (int c = 0; c < kFlagshipCannons; ++c)
      if (upper(e, kFlagshipCannonFirst + c).cell == 4) glowing = true;
    glowBeforeBurster = glowing ? glowBeforeBurster + 1 : 0;
    const auto now = frameWithBullets();
    if (firstBurster && now.count(kBursterKind) > 0) {
      firstBurster = false;
      EXPECT_GE(glowBeforeBurster, 30) << "the cannons glow before the bursters leave";
    }
    pair.insert(now.begin(), now.end());
  }
  EXPECT_GT(pair.count(4), 0u);
  EXPECT_GT(pair.count(kBursterKind), 0u);
  EXPECT_EQ(pair.count(12), 0u);
  EXPECT_EQ(pair.count(5), 0u);
  EXPECT_EQ(upper(e, kFlagshipHatchFirst).hitMode, kHitNone) << "hatches shut and out of reach";

  gGame.bossesLeft = 1;
  std::multiset<int32_t> change;
  for (int i = 0; i < kFlagshipChangeFrames; ++i) {
    const auto now = frameWithBullets();
    change.insert(now.begin(), now.end());
  }
  EXPECT_EQ(e.aux32[kFlagshipPhaseSlot], kFlagshipAlone);
  for (const int32_t k : {4, 5, 12, 13}) EXPECT_EQ(change.count(k), 0u) << "holds fire while opening";
  std::multiset<int32_t> alone;
  for (int i = 0; i < 900; ++i) {
    const auto now = frameWithBullets();
    alone.insert(now.begin(), now.end());
  }
  EXPECT_GT(alone.count(12), 0u);
  EXPECT_GT(alone.count(5), 0u);
  EXPECT_GT(alone.count(13), 0u);
  EXPECT_GT(alone.count(kBursterKind), 0u);
  EXPECT_EQ(alone.count(4), 0u);
  EXPECT_EQ(upper(e, kFlagshipHatchFirst).hitMode, kHitShotsOnly) << "open hatches can be shot";
}

// While any turret or cannon stands the hull keeps half of what hits it;
// with them all shot off it takes the whole.
TEST_F(Stage9Test, TheHullIsArmouredWhileItsGunsStand) {
  struct Case {
    int gunsLeft;
    int32_t hit, kept;
  };
  for (const Case c : {Case{6, 900, 450}, Case{1, 900, 450}, Case{1, 1001, 500}, Case{0, 900, 900}}) {
    SetUp();
    gGame.bossesLeft = 2;
    gShip.deathTimer = 1;
    EnemyRecord& e = spawn(kFlagshipCode, 0, 400, -150, 512);
    frames(2);
    for (int i = c.gunsLeft; i < kFlagshipTurrets + kFlagshipCannons; ++i) upper(e, i).state = 4;
    const int32_t full = e.hp;
    e.hp -= c.hit;
    frame();
    EXPECT_EQ(full - e.hp, c.kept) << c.gunsLeft << " guns left";
  }
}

// Its time up, it flies off ahead and the stage counts it gone; shot down
// it burns out (state 5, the burnt hull).
TEST_F(Stage9Test, AFlagshipRetreatsOrBurnsOut) {
  gGame.bossesLeft = 1;
  gShip.deathTimer = 1;
  EnemyRecord& e = spawn(kFlagshipCode, 0, 400, 150, 512);
  frame();
  e.aux32b = 1;
  int f = 0;
  while (gGame.bossesLeft > 0 && f++ < 2000) frame();
  EXPECT_EQ(gGame.bossesLeft, 0);
  EXPECT_GT(e.x, 320.0);
  SetUp();
  gGame.bossesLeft = 2;
  EnemyRecord& d = spawn(kFlagshipCode, 0, 400, 150, 512);
  frames(50);
  d.state = kEnemyDestroyed;
  frame();
  EXPECT_EQ(d.state, kEnemyLeaving);
  EXPECT_EQ(d.cell, 1);
  EXPECT_EQ(gGame.bossesLeft, 1) << "one down: the other flies alone";
}

}  // namespace stage09_cast_test
}  // namespace qx
