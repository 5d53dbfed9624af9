// Stage 3's boss, the siege crawler, on the headless backend: its build, its
// phase changes, the warnings before each of its attacks, its retreat and
// its death.
#include <gtest/gtest.h>

#include <cmath>

#include <cstdint>

#include "stages/stage03/boss.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace crawler_test {

using namespace qx::stage03;

constexpr int32_t kCrawlerCode = 88;  // layer 2, kind 24

class CrawlerTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(3);
    gGame.bossesLeft = 1;
  }

  EnemyRecord& place() {
    EnemyRecord& e = spawn(kCrawlerCode, 0, 400, 0, 512);
    updateEnemy(e);
    return e;
  }
  // Placed, in a phase, in the middle of its rocking range.
  EnemyRecord& placeInPhase(int32_t phase) {
    EnemyRecord& e = place();
    e.aux32[kCrawlerPhaseSlot] = phase;
    e.aux32[kCrawlerPhaseFrameSlot] = 1000;
    e.x = 160;
    return e;
  }
  // Holds the crawler where it is, so its guns stay in view.
  static void step(EnemyRecord& e) {
    const double x = e.x;
    updateEnemy(e);
    e.x = x;
  }
};

TEST_F(CrawlerTest, BuildsTwentyEightPartsAndCountsAsABoss) {
  EnemyRecord& e = place();
  EXPECT_EQ(e.isBoss, 1);
  EXPECT_DOUBLE_EQ(e.x, 520);
  EXPECT_EQ(e.angle, 512);
  EXPECT_EQ(e.aux32b, kCrawlerRetreatFrames);
  ASSERT_EQ(e.lowerPartCount, 2);
  ASSERT_EQ(e.upperPartCount, 26);
  struct Range {
    int16_t first, last;
    int32_t kind;
  };
  for (const Range r : {Range{kSkirtFirst, kSkirtLast, 24}, Range{kDeckGunFirst, kDeckGunLast, 25},
                        Range{kPodFirst, kHatchLast, 26}, Range{kTurret, kTurretGlow, 27}})
    for (int i = r.first; i <= r.last; ++i) EXPECT_EQ(upper(e, i).kind, r.kind) << "upper " << i;
  EXPECT_EQ(partAt(e.lowerParts[0]).kind, 28);
  EXPECT_EQ(upper(e, kHatchFirst).anchor, &upper(e, kPodFirst));
  EXPECT_EQ(upper(e, kBarrelFirst).anchor, &upper(e, kTurret));
}

TEST_F(CrawlerTest, DrivesInAndTakesUpTheFightAtItsLine) {
  EnemyRecord& e = place();
  int f = 0;
  while (e.aux32[kCrawlerPhaseSlot] == kCrawlerEntering && f++ < 2000) updateEnemy(e);
  EXPECT_EQ(e.aux32[kCrawlerPhaseSlot], kCrawlerArmoured);
  EXPECT_LE(e.x, crawlerPhaseRow(kCrawlerArmoured).rockFar);
  // Then it rocks between its lines and never leaves them far behind.
  double lo = 1e9, hi = -1e9;
  for (int i = 0; i < 2000; ++i) {
    updateEnemy(e);
    lo = std::min(lo, e.x);
    hi = std::max(hi, e.x);
  }
  EXPECT_NEAR(lo, crawlerPhaseRow(kCrawlerArmoured).rockNear, 30);
  EXPECT_NEAR(hi, crawlerPhaseRow(kCrawlerArmoured).rockFar, 30);
}

// The worn share of its hit points moves it on a phase; phase 1 also ends
// when every deck gun is gone.
TEST_F(CrawlerTest, PhaseChangesByWearAndByLosingItsDeckGuns) {
  struct Case {
    const char* name;
    int32_t phase;
    int32_t hpThirdsTimes3;  // hp as ninths of its maximum
    bool gunsGone;
    int32_t next;
  };
  const Case cases[] = {
      {"ArmouredUnhurt", kCrawlerArmoured, 9, false, kCrawlerArmoured},
      {"ArmouredAtTwoThirds", kCrawlerArmoured, 6, false, kCrawlerStripped},
      {"ArmouredJustAboveTwoThirds", kCrawlerArmoured, 7, false, kCrawlerArmoured},
      {"ArmouredGunsGone", kCrawlerArmoured, 9, true, kCrawlerStripped},
      {"StrippedAtOneThird", kCrawlerStripped, 3, false, kCrawlerCornered},
      {"StrippedAboveOneThird", kCrawlerStripped, 4, false, kCrawlerStripped},
      {"StrippedGunsGoneChangesNothing", kCrawlerStripped, 9, true, kCrawlerStripped},
      {"CorneredStays", kCrawlerCornered, 1, true, kCrawlerCornered},
  };
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& e = placeInPhase(c.phase);
    e.hp = e.maxHp / 9 * c.hpThirdsTimes3;
    if (c.hpThirdsTimes3 == 9) e.hp = e.maxHp;
    if (c.gunsGone)
      for (int i = kDeckGunFirst; i <= kDeckGunLast; ++i) upper(e, i).state = 4;
    updateEnemy(e);
    EXPECT_EQ(e.aux32[kCrawlerPhaseSlot], c.next) << c.name;
  }
}

// Its armour turns every shot while it is on: the body takes shots only
// once phase 2's halt is over (its deck guns, on their own hit points,
// can be shot all along).
TEST_F(CrawlerTest, TheBodyTakesShotsOnlyOnceItsArmourIsOff) {
  struct Case {
    int32_t phase;
    int32_t framesIn;
    bool shootable;
  };
  for (const Case c : {Case{kCrawlerEntering, 10, false}, Case{kCrawlerArmoured, 500, false},
                       Case{kCrawlerStripped, 10, false}, Case{kCrawlerStripped, 80, true},
                       Case{kCrawlerCornered, 10, true}}) {
    SetUp();
    EnemyRecord& e = placeInPhase(c.phase);
    e.aux32[kCrawlerPhaseFrameSlot] = c.framesIn;
    step(e);
    EXPECT_EQ(e.hitMode, c.shootable ? kHitShotsOnly : kHitNone) << c.phase << " at " << c.framesIn;
    EXPECT_EQ(upper(e, kDeckGunFirst).hitMode, kHitShotsOnly);
  }
}

// Unarmoured, it can still only be hurt through its weak points: the
// turret while its core glows, a pod while its hatch is open.
TEST_F(CrawlerTest, ItsWeakPointsOpenOnlyWhileTheyAttack) {
  EnemyRecord& e = placeInPhase(kCrawlerCornered);
  const EnemyPartRecord& turret = upper(e, kTurret);
  const EnemyPartRecord& glow = upper(e, kTurretGlow);
  const EnemyPartRecord& pod = upper(e, kPodFirst);
  const EnemyPartRecord& hatch = upper(e, kHatchFirst);
  int turretOpen = 0, turretShut = 0, podOpen = 0, podShut = 0;
  for (int f = 0; f < 900; ++f) {
    step(e);
    const bool turretHit = turret.hitMode == kHitShotsOnly;
    EXPECT_EQ(turretHit, glow.cell >= 0) << "frame " << f;
    (turretHit ? turretOpen : turretShut) += 1;
    const bool podHit = pod.hitMode == kHitShotsOnly;
    if (hatch.cell == 2) {
      EXPECT_FALSE(podHit) << "a shut pod, frame " << f;
    }
    (podHit ? podOpen : podShut) += 1;
  }
  EXPECT_GT(turretOpen, 0);
  EXPECT_GT(turretShut, 0);
  EXPECT_GT(podOpen, 0);
  EXPECT_GT(podShut, 0);
}

// Phase 2 opens with the skirts blown off one after another from the nose;
// they stay on the ground where they fell and stop shielding it.
TEST_F(CrawlerTest, SkirtsFallInARippleAndStayOnTheGround) {
  EnemyRecord& e = placeInPhase(kCrawlerArmoured);
  e.hp = e.maxHp / 2;
  updateEnemy(e);
  ASSERT_EQ(e.aux32[kCrawlerPhaseSlot], kCrawlerStripped);
  int dust = 0;
  for (const EffectRecord& fx : gEffects) dust += fx.state != kEffectFree && fx.kind == 30;
  EXPECT_EQ(dust, 4) << "the halt throws up dust at all four track ends";
  int fellAt[8];
  for (int& f : fellAt) f = -1;
  for (int f = 0; f < 100; ++f) {
    for (int i = kSkirtFirst; i <= kSkirtLast; ++i)
      if (fellAt[i] < 0 && upper(e, i).state == 4) fellAt[i] = f;
    updateEnemy(e);
  }
  for (int i = kSkirtFirst + 1; i <= kSkirtLast; ++i) EXPECT_GT(fellAt[i], fellAt[i - 1]) << i;
  EnemyPartRecord& s = upper(e, kSkirtLast);
  EXPECT_EQ(s.cell, 1);
  EXPECT_EQ(s.hitMode, kHitNone);
  gScroll.speed = -1.0;
  const double x = s.x;
  updateEnemy(e);
  EXPECT_DOUBLE_EQ(s.x, x - 1.0);
}

TEST_F(CrawlerTest, TheTurretSleepsFacingAftUntilPhaseTwo) {
  EnemyRecord& e = placeInPhase(kCrawlerArmoured);
  for (int f = 0; f < 60; ++f) step(e);
  EXPECT_DOUBLE_EQ(upper(e, kTurret).angle, 0) << "the crawler faces 512; the sleeping turret the other way";
  EXPECT_EQ(liveBullets(10) + liveBullets(4), 0);
  e.aux32[kCrawlerPhaseSlot] = kCrawlerStripped;
  for (int f = 0; f < 300; ++f) step(e);
  EXPECT_NEAR(upper(e, kTurret).angle, 512, 64) << "awake, it turns to the ship behind";
}

// Each deck gun stands lit before its shell leaves: whenever a shell
// appears, a gun that had been lit for a dozen frames has just gone dark.
TEST_F(CrawlerTest, DeckGunsLightUpBeforeEachShell) {
  EnemyRecord& e = placeInPhase(kCrawlerArmoured);
  int shells = 0;
  int lit[kDeckGunLast + 1] = {};
  for (int f = 0; f < 600; ++f) {
    const int before = liveBullets(3);
    int before_lit[kDeckGunLast + 1];
    for (int i = kDeckGunFirst; i <= kDeckGunLast; ++i) before_lit[i] = lit[i];
    step(e);
    for (int i = kDeckGunFirst; i <= kDeckGunLast; ++i) lit[i] = upper(e, i).cell == 1 ? lit[i] + 1 : 0;
    if (liveBullets(3) == before) continue;
    ++shells;
    bool warned = false;
    for (int i = kDeckGunFirst; i <= kDeckGunLast; ++i) warned |= before_lit[i] >= 12 && lit[i] == 0;
    EXPECT_TRUE(warned) << "frame " << f;
  }
  EXPECT_GT(shells, 5);
}

// A pod's hatch opens all the way before its fan leaves: three bullets in
// phases 1 and 2, five in phase 3.
TEST_F(CrawlerTest, PodsOpenTheirHatchesThenFireAFan) {
  for (const int32_t phase : {kCrawlerArmoured, kCrawlerCornered}) {
    SetUp();
    EnemyRecord& e = placeInPhase(phase);
    for (int i = kDeckGunFirst; i <= kDeckGunLast; ++i) upper(e, i).state = 4;  // quiet the deck guns
    int fan = 0;
    bool openBefore = false;
    for (int f = 0; f < 600 && fan == 0; ++f) {
      const bool open = upper(e, kHatchFirst).cell == 5 || upper(e, kHatchLast).cell == 5;
      const int before = liveBullets(6);
      e.aux32[kCrawlerPhaseSlot] = phase;
      step(e);
      fan = liveBullets(6) - before;
      if (fan > 0) openBefore = open;
    }
    EXPECT_EQ(fan, crawlerPhaseRow(phase).podShots) << phase;
    EXPECT_TRUE(openBefore) << phase;
  }
}

// The turret's core glows before the needles, and it holds the line it
// aimed while they fly; in phase 3 it also fires rings of fourteen, after a
// pulsing glow during which it holds still.
TEST_F(CrawlerTest, TheTurretGlowsBeforeNeedlesAndRings) {
  EnemyRecord& e = placeInPhase(kCrawlerCornered);
  for (int i = kDeckGunFirst; i <= kDeckGunLast; ++i) upper(e, i).state = 4;
  for (int i = kPodFirst; i <= kPodLast; ++i) upper(e, i).burst = 0;
  int glowing = 0;
  bool needlesAfterGlow = false, ringAfterGlow = false;
  int ring = 0;
  for (int f = 0; f < 1200 && !(needlesAfterGlow && ringAfterGlow); ++f) {
    const int needles = liveBullets(10), orbs = liveBullets(4);
    const double angle = upper(e, kTurret).angle;
    gShip.y = 120.0 * std::sin(f / 40.0);  // a ship on the move, for the turret to follow
    step(e);
    if (liveBullets(10) > needles && glowing >= 20) needlesAfterGlow = true;
    if (liveBullets(10) > needles) {
      EXPECT_DOUBLE_EQ(upper(e, kTurret).angle, angle) << "it holds its line through the needles";
    }
    if (liveBullets(4) > orbs) {
      ring = liveBullets(4) - orbs;
      if (glowing >= 30) ringAfterGlow = true;
      EXPECT_DOUBLE_EQ(upper(e, kTurret).angle, angle) << "it holds still through a ring";
    }
    glowing = upper(e, kTurretGlow).cell >= 0 ? glowing + 1 : 0;
  }
  EXPECT_TRUE(needlesAfterGlow);
  EXPECT_TRUE(ringAfterGlow);
  EXPECT_EQ(ring, 14);
}

// Out of time it brakes and drives off past the player's edge; the stage
// counts it once it has left the field (and the armour it shed has
// scrolled away behind it).
TEST_F(CrawlerTest, RetreatsWhenItsTimeRunsOutAndTheStageCountsIt) {
  gScroll.speed = -1.0;
  EnemyRecord& e = placeInPhase(kCrawlerStripped);
  e.aux32b = 2;
  double lastX = e.x;
  bool drove = false;
  for (int f = 0; f < 3000 && gGame.bossesLeft > 0; ++f) {
    lastX = e.x;
    updateEnemy(e);
    if (e.aux16a == kCrawlerDrivingOff) drove = true;
  }
  EXPECT_TRUE(drove);
  EXPECT_EQ(gGame.bossesLeft, 0);
  EXPECT_LT(lastX, -320.0 - 224) << "it had left the field";
}

TEST_F(CrawlerTest, DiesIntoItsBurntHullAndTheStageCountsIt) {
  EnemyRecord& e = placeInPhase(kCrawlerStripped);
  EnemyPartRecord& turret = upper(e, kTurret);
  e.state = kEnemyDestroyed;
  updateEnemy(e);
  EXPECT_EQ(e.state, kEnemyLeaving);
  EXPECT_EQ(e.cell, 1);
  EXPECT_EQ(e.hitMode, kHitNone);
  EXPECT_EQ(gGame.bossesLeft, 0);
  updateEnemy(e);
  EXPECT_EQ(turret.state, 0);
  gScroll.speed = -1.0;
  const double x = e.x;
  updateEnemy(e);
  EXPECT_DOUBLE_EQ(e.x, x - 1.0) << "the hull lies on the ground";
}

}  // namespace crawler_test
}  // namespace qx
