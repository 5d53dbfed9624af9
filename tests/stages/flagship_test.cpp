// Stage 7's boss, the fleet flagship, on the headless backend: its build,
// its arrival, its phase changes, the warnings before its beams and the
// core's fire, its retreat and its death.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "combat/bullets.hpp"
#include "stages/stage07/boss.hpp"
#include "stages/stage07/stage07.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace flagship_test {

using namespace qx::stage07;

// Which boss this code builds depends on the stage that SetUp picks with playStage, since the rail
// fortress test spawns the same code 88 under stage 5.
constexpr int32_t kFlagshipCode = 88;  // layer 2, kind 24

class FlagshipTest : public StageFixture {
 protected:
  // Scroll speed 0 keeps the flagship's x where the tests put it, so it can be compared with the
  // phase rows' lineX. bossesLeft starts at 1 so the retreat and death tests can watch it fall to
  // 0.
  void SetUp() override {
    StageFixture::SetUp();
    playStage(7);
    gScroll.speed = 0.0;
    gGame.bossesLeft = 1;
  }
  // The one update after the spawn is the set-up frame; the build test reads the part count
  // straight after it.
  EnemyRecord& place() {
    EnemyRecord& e = spawn(kFlagshipCode, 0, 400, 0, 512);
    updateEnemy(e);
    return e;
  }
  // Skips the arrival by writing the phase and a phase frame of 1, so the phase has just begun and
  // is still inside its hold time. The hit points are cut so each phase starts between its
  // thresholds: half sits above the beams' one-third change, and a quarter sits above the break
  // phase's floor of one ninth.
  EnemyRecord& placeInPhase(int32_t phase) {
    EnemyRecord& e = place();
    e.aux32[kFlagshipPhaseSlot] = phase;
    e.aux32[kFlagshipPhaseFrameSlot] = 1;
    e.x = flagshipPhaseRow(phase).lineX;
    if (phase == kFlagshipBeams) e.hp = e.maxHp / 2;
    if (phase == kFlagshipBreak) e.hp = e.maxHp / 4;
    return e;
  }
  // Beams in flight: warning lines (mode 0) or the beams themselves.
  static int liveBeams(bool warning) {
    int n = 0;
    for (const BulletRecord& b : gBullets)
      if (b.state == kBulletActive && b.kind == 9 && (b.a == 0) == warning) ++n;
    return n;
  }
};

TEST_F(FlagshipTest, BuildsAboutThirtyPartsAndCountsAsABoss) {
  EnemyRecord& e = place();
  EXPECT_EQ(e.isBoss, 1);
  // The flagship's own toughness is 39000, scaled by enemyHitPoints for the rank it was spawned
  // at.
  EXPECT_EQ(e.maxHp, enemyHitPoints(39000, static_cast<int16_t>(e.rankAtSpawn)));
  // aux32b starts at the retreat frame count; the retreat test sets it to 1 to reach the end at
  // once.
  EXPECT_EQ(e.aux32b, kFlagshipRetreatFrames);
  ASSERT_EQ(e.upperPartCount, 29);
  for (int i = kWingFirst; i <= kCore; ++i) EXPECT_EQ(upper(e, i).kind, 24) << "upper " << i;
  for (int i = kJetFirstTag; i <= kJetLastTag; ++i) EXPECT_EQ(upper(e, i).kind, 34) << "upper " << i;
  // Five kind-25 records in layer 1 come from the build itself, with no other spawner involved.
  EXPECT_EQ(count(1, 25), 5) << "a squadron of the line takes station behind it";
  // A part's maxHp is only checked after this second update, so the wing is read once it has run a
  // frame of its own.
  updateEnemy(e);
  EXPECT_EQ(upper(e, kWingFirst).maxHp, enemyHitPoints(6000, static_cast<int16_t>(upper(e, kWingFirst).rankAtSpawn)));
}

TEST_F(FlagshipTest, ComesDownOutOfTheLineAndTakesUpTheFight) {
  EnemyRecord& e = place();
  int f = 0;
  while (e.aux32[kFlagshipPhaseSlot] == kFlagshipArriving && f++ < 2000) updateEnemy(e);
  EXPECT_EQ(e.aux32[kFlagshipPhaseSlot], kFlagshipCannons);
  EXPECT_EQ(liveBullets(13) + liveBullets(3), 0) << "nothing fired on the way in";
  for (int i = 0; i < 600; ++i) updateEnemy(e);
  EXPECT_NEAR(e.x, flagshipPhaseRow(kFlagshipCannons).lineX, 12);
}

TEST_F(FlagshipTest, PhaseChangesByWear) {
  struct Case {
    const char* name;
    int32_t phase;
    int32_t hpNinths;
    int32_t next;
  };
  const Case cases[] = {
      {"CannonsUnhurt", kFlagshipCannons, 9, kFlagshipCannons},
      {"CannonsAtTwoThirds", kFlagshipCannons, 6, kFlagshipBeams},
      {"CannonsJustAbove", kFlagshipCannons, 7, kFlagshipCannons},
      {"BeamsAtOneThird", kFlagshipBeams, 3, kFlagshipBreak},
      {"BeamsAboveOneThird", kFlagshipBeams, 4, kFlagshipBeams},
      {"BreakStays", kFlagshipBreak, 1, kFlagshipBreak},
  };
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& e = placeInPhase(c.phase);
    // Setting the phase frame to holdFrames means the hold time has run, so only the wear decides
    // the next phase.
    e.aux32[kFlagshipPhaseFrameSlot] = flagshipPhaseRow(c.phase).holdFrames;
    // Integer division rounds down, so the value never sits above the exact fraction. For example,
    // maxHp 9001 gives 1000 * 6 = 6000, which is not more than two thirds, while 7 ninths stays
    // above it.
    e.hp = c.hpNinths == 9 ? e.maxHp : e.maxHp / 9 * c.hpNinths;
    updateEnemy(e);
    EXPECT_EQ(e.aux32[kFlagshipPhaseSlot], c.next) << c.name;
  }
}

// Until a phase has run its hold time the armour holds: the hit points go
// no lower than the next threshold (a ninth in the last phase).
TEST_F(FlagshipTest, ArmourHoldsUntilThePhaseHasRunItsCourse) {
  struct Case {
    int32_t phase;
    bool held;  // still inside its hold time
    int32_t floorNinths;
  };
  for (const Case c : {Case{kFlagshipCannons, true, 6}, Case{kFlagshipCannons, false, 0}, Case{kFlagshipBeams, true, 3},
                       Case{kFlagshipBreak, true, 1}, Case{kFlagshipBreak, false, 0}}) {
    SetUp();
    SCOPED_TRACE(c.phase);
    EnemyRecord& e = placeInPhase(c.phase);
    const int32_t hold = flagshipPhaseRow(c.phase).holdFrames;
    EXPECT_GT(hold, 900);
    // At hold - 2 the single update leaves the phase still held. At hold it has run its course and
    // the armour no longer clamps.
    e.aux32[kFlagshipPhaseFrameSlot] = c.held ? hold - 2 : hold;
    // A twentieth lies below every floor, even the break phase's one ninth, so a held phase must
    // raise it.
    e.hp = e.maxHp / 20;
    updateEnemy(e);
    if (c.held) {
      EXPECT_EQ(e.aux32[kFlagshipPhaseSlot], c.phase);
      // Widened to 64 bits before multiplying, so maxHp * 6 cannot overflow. The +1 in the upper
      // check allows the floor to round either way.
      const int64_t floor = static_cast<int64_t>(e.maxHp) * c.floorNinths / 9;
      EXPECT_GE(e.hp, floor);
      EXPECT_LE(e.hp, floor + 1);
    } else {
      EXPECT_EQ(e.hp, e.maxHp / 20);
    }
  }
}

// What each phase fires, and that nothing leaves before its warning: the
// beams' warning lines stand for at least 50 frames, the plates are open,
// the wing cannons and the core light up first.
TEST_F(FlagshipTest, EachPhaseFiresOnlyWhatItAnnounced) {
  struct Case {
    int32_t phase;
    bool fans, heavy, beams, core;
  };
  for (const Case c : {Case{kFlagshipCannons, true, true, false, false}, Case{kFlagshipBeams, true, false, true, true},
                       Case{kFlagshipBreak, false, true, false, true}}) {
    SetUp();
    SCOPED_TRACE(c.phase);
    EnemyRecord& e = placeInPhase(c.phase);
    // With the ship at (-200, 0), every aimed shot has a fixed target during the run.
    gShip.x = -200;
    gShip.y = 0;
    bool sawFan = false, sawHeavy = false, sawBeam = false, sawCore = false;
    int warnedFrames = 0;
    for (int f = 0; f < 700; ++f) {
      const int fansBefore = liveBullets(13), heavyBefore = liveBullets(3), coreBefore = liveBullets(12);
      // Sampled before the update, so a cannon lit on an earlier frame counts as the warning for a
      // fan fired on this one.
      const bool wingLit = upper(e, kWingFirst).cell == 1 || upper(e, kWingFirst + 1).cell == 1 ||
                           upper(e, kWingFirst + 2).cell == 1 || upper(e, kWingLast).cell == 1;
      // Cell 13 is the core's unlit look; any other cell counts as lit.
      const bool coreLit = upper(e, kCore).cell != 13;
      updateEnemy(e);
      // Bullets are stepped too, so the warning lines can age into beams.
      updateBullets();
      // warnedFrames counts every frame that showed a warning line, up to the first beam, not only
      // consecutive ones.
      if (liveBeams(true) > 0) ++warnedFrames;
      if (liveBullets(13) > fansBefore && c.phase != kFlagshipBreak) {
        sawFan = true;
        EXPECT_TRUE(wingLit) << "a wing cannon was lit before its fan";
      }
      if (liveBullets(3) > heavyBefore) sawHeavy = true;
      if (liveBullets(12) > coreBefore) {
        sawCore = true;
        EXPECT_TRUE(coreLit) << "the core glowed before it fired";
      }
      if (liveBeams(false) > 0 && !sawBeam) {
        sawBeam = true;
        EXPECT_GE(warnedFrames, 50) << "the warning lines stood first";
        EXPECT_EQ(upper(e, kPlateFirst).cell, 9) << "the plates are open";
      }
    }
    EXPECT_EQ(sawFan, c.fans);
    EXPECT_EQ(sawHeavy, c.heavy);
    EXPECT_EQ(sawBeam, c.beams);
    EXPECT_EQ(sawCore, c.core);
  }
}

// The ring leaves its gap on the line to the ship as it was when the core lit.
TEST_F(FlagshipTest, TheRingsGapOpensTowardTheShip) {
  EnemyRecord& e = placeInPhase(kFlagshipBeams);
  gShip.x = -200;
  gShip.y = 0;
  for (int f = 0; f < 700 && liveBullets(12) == 0; ++f) updateEnemy(e);
  // The core's aux32[0] is read as the angle toward the ship, stored when it lit.
  const int32_t aim = upper(e, kCore).aux32[0];
  int ring = 0;
  for (const BulletRecord& b : gBullets) {
    if (b.state == kBulletFree || b.kind != 12) continue;
    ++ring;
    // The difference is folded into 0 to 512 on the 1024-step circle. For example, heading 1000
    // against aim 10 gives 990, which folds to 34, so 34 would fail.
    int32_t d = (b.heading - aim) % 1024;
    if (d < 0) d += 1024;
    if (d > 512) d = 1024 - d;
    EXPECT_GT(d, 100) << "heading " << b.heading;
  }
  EXPECT_EQ(ring, 13);
}

TEST_F(FlagshipTest, RetreatsWhenItsTimeIsUpAndLetsTheStageEnd) {
  EnemyRecord& e = placeInPhase(kFlagshipCannons);
  // A countdown of 1 runs out within these two updates, and aux16a then holds the leaving state.
  e.aux32b = 1;
  updateEnemy(e);
  updateEnemy(e);
  EXPECT_EQ(e.aux16a, kFlagshipLeaving);
  int f = 0;
  double lastX = e.x;
  while (gGame.bossesLeft > 0 && f++ < 2000) {
    lastX = e.x;
    updateEnemy(e);
  }
  EXPECT_EQ(gGame.bossesLeft, 0);
  // lastX is the x before the final update, so the hull was already past 556 while it still
  // counted as a boss.
  EXPECT_GT(lastX, 320 + 240 - 4) << "climbed back out of the top of the view";
  EXPECT_GT(f, 60) << "flying, not vanishing";
}

TEST_F(FlagshipTest, DiesToTheBurntHullAndTakesItsPartsWithIt) {
  EnemyRecord& e = placeInPhase(kFlagshipBreak);
  // One update of a destroyed flagship gives the leaving hull. The next two clear every upper part
  // to state 0.
  e.state = kEnemyDestroyed;
  updateEnemy(e);
  EXPECT_EQ(e.state, kEnemyLeaving);
  EXPECT_EQ(e.cell, 1) << "the burnt hull";
  EXPECT_EQ(e.hitMode, kHitNone);
  EXPECT_EQ(gGame.bossesLeft, 0);
  updateEnemy(e);
  updateEnemy(e);
  for (int i = 0; i < e.upperPartCount; ++i) EXPECT_EQ(upper(e, i).state, 0) << "upper " << i;
}

}  // namespace flagship_test
}  // namespace qx
