// Stage 5's boss, the rail fortress, on the headless backend: its build,
// its phase changes, the warning before each cannon round, its tailed rail
// rounds, its retreat and its death.
#include <gtest/gtest.h>

#include <cstdint>

#include "stages/stage05/boss.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace rail_fortress_test {

using namespace qx::stage05;

constexpr int32_t kFortressCode = 88;  // layer 2, kind 24

class RailFortressTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(5);
    gScroll.speed = 0.0;
    gGame.bossesLeft = 1;
  }
  EnemyRecord& place() {
    EnemyRecord& e = spawn(kFortressCode, 0, 400, 0, 512);
    updateEnemy(e);
    return e;
  }
  EnemyRecord& placeInPhase(int32_t phase) {
    EnemyRecord& e = place();
    e.aux32[kFortressPhaseSlot] = phase;
    e.aux32[kFortressPhaseFrameSlot] = 1;
    e.x = fortressPhaseRow(phase).lineX;
    return e;
  }
};

TEST_F(RailFortressTest, BuildsThirteenPartsAndCountsAsABoss) {
  EnemyRecord& e = place();
  EXPECT_EQ(e.isBoss, 1);
  EXPECT_EQ(e.hitMode, kHitShotsOnly);
  EXPECT_EQ(e.drawMargin, 176);
  EXPECT_EQ(e.shadowOffset, 10);
  EXPECT_EQ(e.aux32b, kFortressRetreatFrames);
  ASSERT_EQ(e.upperPartCount, 13);
  struct Range {
    int16_t first, last;
    int32_t kind;
  };
  for (const Range r : {Range{kTurretFirst, kTurretLast, 25}, Range{kPodFirst, kPodLast, 26},
                        Range{kUpperCannon, kLowerCannon, 24}, Range{kReactorGlow, kReactorGlow, 21}})
    for (int i = r.first; i <= r.last; ++i) EXPECT_EQ(upper(e, i).kind, r.kind) << "upper " << i;
  updateEnemy(e);
  // Own hit points as the rows give them: cannons 9000 and 10000, turrets
  // 600, small pods 320, large pods 600.
  struct Toughness {
    int16_t index;
    int32_t size;
  };
  for (const Toughness t : {Toughness{kUpperCannon, 9000}, Toughness{kLowerCannon, 10000}, Toughness{kTurretFirst, 600},
                            Toughness{kPodFirst, 320}, Toughness{kPodLast, 600}}) {
    const EnemyPartRecord& p = upper(e, t.index);
    EXPECT_EQ(p.maxHp, enemyHitPoints(t.size, static_cast<int16_t>(p.rankAtSpawn))) << "upper " << t.index;
  }
}

TEST_F(RailFortressTest, RollsInAndTakesUpTheFightAtItsLine) {
  EnemyRecord& e = place();
  int f = 0;
  while (e.aux32[kFortressPhaseSlot] == kFortressEntering && f++ < 2000) updateEnemy(e);
  EXPECT_EQ(e.aux32[kFortressPhaseSlot], kFortressBatteries);
  for (int i = 0; i < 600; ++i) updateEnemy(e);
  EXPECT_NEAR(e.x, fortressPhaseRow(kFortressBatteries).lineX, 12);
  EXPECT_LE(std::abs(e.y), fortressPhaseRow(kFortressBatteries).swayY + 30);
}

TEST_F(RailFortressTest, PhaseChangesByWear) {
  struct Case {
    const char* name;
    int32_t phase;
    int32_t hpNinths;
    int32_t next;
  };
  const Case cases[] = {
      {"BatteriesUnhurt", kFortressBatteries, 9, kFortressBatteries},
      {"BatteriesAtTwoThirds", kFortressBatteries, 6, kFortressCannon},
      {"BatteriesJustAbove", kFortressBatteries, 7, kFortressBatteries},
      {"CannonAtOneThird", kFortressCannon, 3, kFortressOverdrive},
      {"CannonAboveOneThird", kFortressCannon, 4, kFortressCannon},
      {"OverdriveStays", kFortressOverdrive, 1, kFortressOverdrive},
  };
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& e = placeInPhase(c.phase);
    e.hp = c.hpNinths == 9 ? e.maxHp : e.maxHp / 9 * c.hpNinths;
    updateEnemy(e);
    EXPECT_EQ(e.aux32[kFortressPhaseSlot], c.next) << c.name;
  }
}

// Which cannon opens in which phase, and every round is announced: the
// cannon stands open and the reactor glows for the whole charge before
// anything leaves the muzzle.
TEST_F(RailFortressTest, CannonsOpenAndGlowBeforeTheyFire) {
  struct Case {
    int32_t phase;
    bool upper, lower;
  };
  for (const Case c : {Case{kFortressBatteries, false, false}, Case{kFortressCannon, true, false},
                       Case{kFortressOverdrive, true, true}}) {
    SetUp();
    EnemyRecord& e = placeInPhase(c.phase);
    e.hp = e.maxHp / 9 * (c.phase == kFortressOverdrive ? 2 : c.phase == kFortressCannon ? 5 : 9);
    if (c.phase == kFortressBatteries) e.hp = e.maxHp;
    bool upperFired = false, lowerFired = false;
    int upperOpenFrames = 0, lowerOpenFrames = 0;
    for (int f = 0; f < 400; ++f) {
      const int railBefore = liveBullets(16), ringBefore = liveBullets(4);
      updateEnemy(e);
      const EnemyPartRecord& up = upper(e, kUpperCannon);
      const EnemyPartRecord& low = upper(e, kLowerCannon);
      if (up.cell == 1) ++upperOpenFrames;
      if (low.cell == 5) ++lowerOpenFrames;
      if ((liveBullets(16) > railBefore || firingBeams() > 0) && !upperFired) {
        upperFired = true;
        EXPECT_GE(upperOpenFrames, 40) << "phase " << c.phase << ": the upper cannon stood open first";
      }
      if (liveBullets(4) > ringBefore + 10 && !lowerFired) {
        lowerFired = true;
        EXPECT_GE(lowerOpenFrames, 40) << "phase " << c.phase << ": the lower cannon stood open first";
      }
      if (up.cell == 1) {
        EXPECT_EQ(upper(e, kReactorGlow).burst, 1) << "the reactor glows";
      }
    }
    EXPECT_EQ(upperFired, c.upper) << "phase " << c.phase;
    EXPECT_EQ(lowerFired, c.lower) << "phase " << c.phase;
  }
}

// The rail round is stage 5's bullet 16: a large straight round with a
// long tail; the ring leaves its gap on the line to the ship.
TEST_F(RailFortressTest, RailRoundsAndTheRingsGap) {
  EnemyRecord& e = placeInPhase(kFortressOverdrive);
  e.hp = e.maxHp / 9;
  upper(e, kUpperCannon).state = 0;  // the rings alone; the upper cannon beams in this phase
  for (int f = 0; f < 400 && liveBullets(4) == 0; ++f) {
    updateEnemy(e);
    updateBullets();
  }
  // No ring bullet flies within the gap around the line to the ship as it
  // was when the cannon opened.
  const int32_t aim = upper(e, kLowerCannon).aux32[0];
  int ring = 0;
  for (const BulletRecord& b : gBullets) {
    if (b.state == kBulletFree || b.kind != 4) continue;
    ++ring;
    int32_t d = (b.heading - aim) % 1024;
    if (d < 0) d += 1024;
    if (d > 512) d = 1024 - d;
    EXPECT_GT(d, 100) << "heading " << b.heading;
  }
  EXPECT_EQ(ring, 15);
  SetUp();
  EnemyRecord& c = placeInPhase(kFortressCannon);
  c.hp = c.maxHp / 9 * 5;
  for (int f = 0; f < 400 && liveBullets(16) == 0; ++f) {
    updateEnemy(c);
    updateBullets();
  }
  for (int f = 0; f < 8; ++f) updateBullets();
  int rails = 0;
  for (const BulletRecord& b : gBullets) {
    if (b.state == kBulletFree || b.kind != 16) continue;
    ++rails;
    EXPECT_EQ(b.radius[0], 12);
    EXPECT_EQ(b.margin, 80);
    EXPECT_EQ(b.drawSize, 64);
    EXPECT_EQ(b.tailWidth, 24);
  }
  EXPECT_EQ(rails, 3) << "a fan of three";
}

// In overdrive the upper cannon turns on the ship and shows its warning
// line for the whole charge; the beam then holds down that line and fades.
// No ring leaves the lower cannon while a line or a beam shows.
TEST_F(RailFortressTest, TheOverdriveBeamShowsItsLineFirstAndNeverMeetsARing) {
  EnemyRecord& e = placeInPhase(kFortressOverdrive);
  e.hp = e.maxHp / 9;
  int lineAt = -1, beamAt = -1, beamGoneAt = -1, rings = 0;
  int32_t aim = -1;
  for (int f = 0; f < 600; ++f) {
    const int ringBefore = liveBullets(4);
    updateEnemy(e);
    updateBullets();
    const EnemyPartRecord& cannon = upper(e, kUpperCannon);
    if (liveBullets(4) > ringBefore + 10) {
      ++rings;
      EXPECT_EQ(warningLines() + firingBeams(), 0) << "a ring at frame " << f;
    }
    if (lineAt < 0 && warningLines() > 0) {
      lineAt = f;
      aim = cannon.aux32[0];
    }
    if (beamAt < 0 && firingBeams() > 0) {
      beamAt = f;
      EXPECT_EQ(warningLines(), 0) << "the line goes when the beam fires";
      EXPECT_EQ(static_cast<int32_t>(cannon.baseAngle), aim) << "down the line it showed";
      EXPECT_EQ(static_cast<int32_t>(cannon.angle), aim) << "the cannon has turned onto it";
    }
    if (beamAt >= 0 && beamGoneAt < 0 && firingBeams() == 0) beamGoneAt = f;
  }
  ASSERT_GE(lineAt, 0);
  ASSERT_GE(beamAt, 0);
  EXPECT_GE(beamAt - lineAt, 40) << "announced for the whole charge";
  ASSERT_GE(beamGoneAt, 0);
  EXPECT_GE(beamGoneAt - beamAt, 30) << "held long enough to read as a beam";
  EXPECT_GE(rings, 2);
}

TEST_F(RailFortressTest, RetreatsWhenItsTimeIsUpAndLetsTheStageEnd) {
  EnemyRecord& e = placeInPhase(kFortressBatteries);
  e.aux32b = 1;
  updateEnemy(e);
  updateEnemy(e);
  EXPECT_EQ(e.aux16a, kFortressLeaving);
  double lastX = e.x;
  int f = 0;
  while (gGame.bossesLeft > 0 && f++ < 2000) {
    lastX = e.x;
    updateEnemy(e);
  }
  EXPECT_EQ(gGame.bossesLeft, 0) << "it backed off the field and is gone: the stage can end";
  EXPECT_GT(lastX, 320 + 176 - 4) << "past the right edge by its draw margin";
  EXPECT_GT(f, 60) << "driving, not vanishing";
}

TEST_F(RailFortressTest, DiesToTheBurntCarriageAndTakesItsPartsWithIt) {
  EnemyRecord& e = placeInPhase(kFortressCannon);
  EnemyPartRecord& cannon = upper(e, kUpperCannon);
  e.state = kEnemyDestroyed;
  updateEnemy(e);
  EXPECT_EQ(e.state, kEnemyLeaving);
  EXPECT_EQ(e.cell, 1);
  EXPECT_EQ(e.hitMode, kHitNone);
  updateEnemy(e);
  EXPECT_EQ(cannon.state, 0);
}

// A shot-off cannon stays on the carriage as a wreck and stops firing.
TEST_F(RailFortressTest, AShotOffCannonIsAWreckThatHoldsFire) {
  EnemyRecord& e = placeInPhase(kFortressCannon);
  e.hp = e.maxHp / 2;
  EnemyPartRecord& cannon = upper(e, kUpperCannon);
  updateEnemy(e);
  cannon.state = 3;
  updateEnemy(e);
  EXPECT_EQ(cannon.state, 4);
  EXPECT_EQ(cannon.cell, 3);
  for (int f = 0; f < 400; ++f) updateEnemy(e);
  EXPECT_EQ(liveBullets(16), 0);
}

}  // namespace rail_fortress_test
}  // namespace qx
