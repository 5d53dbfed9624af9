// Stage 6's boss, the sky fortress, on the headless backend: the lift that
// brings it up (the halt, the doors, the climb, the clamps, the lift-off),
// its phases and what each one changes, the warning before every beam, the
// cloud banks it places, its retreat and its death.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "stages/stage06/boss.hpp"
#include "stages/stage06/stage06.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace sky_fortress_test {

using namespace qx::stage06;

constexpr int32_t kStationCode = 94;  // layer 2, kind 30
constexpr int32_t kBossCode = 88;     // layer 2, kind 24

class SkyFortressTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(6);
    gScroll.speed = -1.0;
    gScroll.targetSpeed = -1.0;
    gGame.bossesLeft = 1;
  }
  // A frame of the whole field; the scroll reaches its target at once.
  static void tick() {
    frame();
    gScroll.speed = gScroll.targetSpeed;
  }
  EnemyRecord& placeStation() {
    EnemyRecord& s = spawn(kStationCode, 0, 500, 0, 512);
    s.fromMap = 1;
    s.delayClass = -1;
    tick();
    return s;
  }
  // Whether the sound was asked for since the last look; every request
  // and guard is cleared.
  static bool heard(int slot) {
    const bool was = gAudio.soundRequest[slot] != 0;
    for (int s = 0; s < kSoundSlots; ++s) {
      gAudio.soundRequest[s] = 0;
      gAudio.soundCooldown[s] = 0;
    }
    return was;
  }
  EnemyRecord& boss() {
    EnemyRecord* b = find(2, 24);
    EXPECT_NE(b, nullptr);
    return *b;
  }
  EnemyRecord& placeInPhase(int32_t phase) {
    EnemyRecord& e = spawn(kBossCode, 0, 180, 0, 512);
    updateEnemy(e);
    e.aux32[kSkyPhaseFrameSlot] = kRiseLiftOff;
    e.aux32[kSkyPhaseSlot] = kSkyRising;
    updateEnemy(e);  // lifts off into phase 2
    e.aux32[kSkyPhaseSlot] = phase;
    e.aux32[kSkyPhaseFrameSlot] = 1;
    return e;
  }
};

TEST_F(SkyFortressTest, BuildsItsPartsAndCountsAsABoss) {
  EnemyRecord& e = placeInPhase(kSkyDeckGuns);
  EXPECT_EQ(e.isBoss, 1);
  EXPECT_EQ(e.lowerPartCount, kSkyLowerParts);
  ASSERT_EQ(e.upperPartCount, kSkyUpperParts);
  EXPECT_EQ(e.maxHp, enemyHitPoints(43000, static_cast<int16_t>(e.rankAtSpawn)));
  struct Range {
    int16_t first, last;
    int32_t kind;
  };
  for (const Range r : {Range{kSkyCore, kSkyCore, 26}, Range{kSkyBeamLeft, kSkyBeamRight, 24},
                        Range{kSkyHatchLeft, kSkyHatchRight, 25}, Range{kSkyTurretFirst, kSkyTurretLast, 27},
                        Range{kSkyPodFirst, kSkyPodLast, 28}})
    for (int i = r.first; i <= r.last; ++i) EXPECT_EQ(upper(e, i).kind, r.kind) << "upper " << i;
  for (int i = 0; i < kSkyLowerParts; ++i) EXPECT_EQ(partAt(e.lowerParts[i]).kind, 24) << "jet " << i;
  struct Toughness {
    int16_t index;
    int32_t size;
  };
  for (const Toughness t : {Toughness{kSkyCore, 18000}, Toughness{kSkyBeamLeft, 2400}, Toughness{kSkyPodFirst, 640}}) {
    const EnemyPartRecord& p = upper(e, t.index);
    EXPECT_EQ(p.maxHp, enemyHitPoints(t.size, static_cast<int16_t>(p.rankAtSpawn))) << "upper " << t.index;
  }
}

// The whole lift sequence from the station's first frame: the station
// places the lift and, on it, the fortress 48 ahead; the fortress rides
// hidden and out of reach to its line, halts the scroll, and only once the
// ground stands still does the elevator start, the doors part, the fortress
// climb, the clamps let go and the fortress lift off into the fight.
TEST_F(SkyFortressTest, TheLiftBringsItUp) {
  hearEverySound();
  EnemyRecord& station = placeStation();
  EXPECT_EQ(station.x, 560) << "placed at 560 when its cell had no delay";
  EXPECT_EQ(station.hitMode, kHitNone);
  ASSERT_EQ(count(3, 31), 1) << "the lift";
  EnemyRecord& e = boss();
  EXPECT_EQ(e.x, station.x + 48) << "placed 48 ahead";
  const EnemyPartRecord& upperDoor = upper(station, 0);
  const EnemyPartRecord& lowerDoor = upper(station, 1);
  int frames = 0;
  while (e.aux32[kSkyPhaseSlot] == kSkyRiding && frames++ < 1000) {
    EXPECT_EQ(e.scale, 0.0) << "hidden under the doors";
    EXPECT_EQ(e.hitMode, kHitNone);
    if (frames > 1) {
      EXPECT_NEAR(upperDoor.y - station.y, -104, 1e-9) << "the doors stay shut";
    }
    tick();
  }
  ASSERT_EQ(e.aux32[kSkyPhaseSlot], kSkyRising);
  EXPECT_LE(e.x, kSkyHaltX);
  EXPECT_EQ(gScroll.targetSpeed, 0.0) << "it halted the scroll";
  EXPECT_TRUE(heard(kSoundElevator));
  struct Moment {
    int32_t frame;
    double doorGap, scale;
    int16_t hitMode;
  };
  const Moment moments[] = {
      {30, 202, 0.0, kHitNone},
      {kRiseDoorsOpen, 300, kRiseLowScale, kHitNone},
      {150, 300, kRiseLowScale + (100 - kRiseLowScale) * 0.5, kHitNone},
      {kRiseClimbEnd, 300, 100, kHitNone},
  };
  // The clamps let go with the hatch sound before it lifts off.
  bool hatch = false;
  heard(kSoundHatch);
  for (const Moment& m : moments) {
    while (e.aux32[kSkyPhaseSlot] == kSkyRising && e.aux32[kSkyPhaseFrameSlot] <= m.frame) {
      tick();
      hatch |= heard(kSoundHatch);
    }
    EXPECT_NEAR(lowerDoor.y - station.y, m.doorGap, 1.0) << "frame " << m.frame;
    EXPECT_NEAR(e.scale, m.scale, 1.0) << "frame " << m.frame;
    EXPECT_EQ(e.hitMode, m.hitMode) << "frame " << m.frame;
  }
  while (e.aux32[kSkyPhaseSlot] == kSkyRising) {
    tick();
    hatch |= heard(kSoundHatch);
  }
  EXPECT_TRUE(hatch);
  EXPECT_EQ(e.aux32[kSkyPhaseSlot], kSkyDeckGuns);
  EXPECT_EQ(e.hitMode, kHitShotsOnly);
  EXPECT_EQ(gScroll.targetSpeed, skyPhaseRow(kSkyDeckGuns).scrollTarget) << "the ground moves on";
}

TEST_F(SkyFortressTest, PhaseChangesByWearAndWhatEachSets) {
  struct Case {
    const char* name;
    int32_t phase;
    int32_t hpNinths;
    int32_t next;
    double scrollTarget;
    int covers;
  };
  const Case cases[] = {
      {"DeckGunsUnhurt", kSkyDeckGuns, 9, kSkyDeckGuns, -0.5, 0},
      {"DeckGunsJustAbove", kSkyDeckGuns, 7, kSkyDeckGuns, -0.5, 0},
      {"DeckGunsAtTwoThirds", kSkyDeckGuns, 6, kSkyCloudBeams, -1.0, 2},
      {"BeamsAboveOneThird", kSkyCloudBeams, 4, kSkyCloudBeams, -0.5, 0},
      {"BeamsAtOneThird", kSkyCloudBeams, 3, kSkyCoreOpen, -2.0, 0},
      {"CoreStays", kSkyCoreOpen, 1, kSkyCoreOpen, -0.5, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& e = placeInPhase(c.phase);
    gScroll.targetSpeed = -0.5;
    e.hp = c.hpNinths == 9 ? e.maxHp : e.maxHp / 9 * c.hpNinths;
    updateEnemy(e);
    EXPECT_EQ(e.aux32[kSkyPhaseSlot], c.next) << c.name;
    EXPECT_EQ(gScroll.targetSpeed, c.scrollTarget) << c.name;
    EXPECT_EQ(count(4, 33), c.covers) << c.name << ": cloud covers placed";
  }
}

// The wing beams: a warning line from each cannon long before the beam,
// on the cannon's own lane, and never in the fortress's middle.
TEST_F(SkyFortressTest, WingBeamsAreAnnouncedByTheirWarningLines) {
  EnemyRecord& e = placeInPhase(kSkyCloudBeams);
  e.hp = e.maxHp / 2;
  int warnedAt = -1, firedAt = -1;
  for (int f = 0; f < 500 && firedAt < 0; ++f) {
    updateEnemy(e);
    updateBullets();
    for (const BulletRecord& b : gBullets) {
      if (b.state == kBulletFree || b.kind != 9) continue;
      if (b.parent != &upper(e, kSkyBeamLeft) && b.parent != &upper(e, kSkyBeamRight)) continue;
      if (b.a == 0 && warnedAt < 0) warnedAt = f;  // a warning line
      if (b.a == 1 && firedAt < 0) {
        firedAt = f;
        EXPECT_GT(std::abs(b.y - e.y), 80) << "a wing lane, not the middle";
      }
    }
  }
  ASSERT_GE(warnedAt, 0);
  ASSERT_GE(firedAt, 0);
  EXPECT_GE(firedAt - warnedAt, 45) << "the warning stands most of a second";
}

// The core: shut and out of reach until the last phase; then it unfolds
// with its sound, can be hit only once open, glows before each volley, and
// shooting it out brings the fortress down.
TEST_F(SkyFortressTest, TheCoreOpensGlowsAndIsItsWeakPoint) {
  hearEverySound();
  EnemyRecord& e = placeInPhase(kSkyCloudBeams);
  e.hp = e.maxHp / 2;
  EnemyPartRecord& core = upper(e, kSkyCore);
  for (int f = 0; f < 60; ++f) updateEnemy(e);
  EXPECT_EQ(core.hitMode, kHitNone);
  EXPECT_EQ(core.cell, 0);
  e.hp = e.maxHp / 4;
  heard(kSoundCoreOpens);
  updateEnemy(e);
  updateEnemy(e);
  EXPECT_EQ(e.aux32[kSkyPhaseSlot], kSkyCoreOpen);
  EXPECT_TRUE(heard(kSoundCoreOpens));
  EXPECT_EQ(core.hitMode, kHitNone) << "still unfolding";
  int glowing = 0;
  bool fired = false;
  for (int f = 0; f < 300 && !fired; ++f) {
    const int before = liveBullets(3);
    updateEnemy(e);
    if (core.cell == 3) ++glowing;
    if (liveBullets(3) > before) {
      fired = true;
      EXPECT_GE(glowing, 20) << "it glowed first";
    }
  }
  EXPECT_TRUE(fired);
  EXPECT_EQ(core.hitMode, kHitShotsOnly);
  EXPECT_EQ(e.hitMode, kHitShotsOnly) << "the armour stands open with the core";
  // It folds away a while, out of reach with the hull, and unfolds again
  // with its sound.
  while (core.cell != 0) updateEnemy(e);
  EXPECT_EQ(core.hitMode, kHitNone);
  EXPECT_EQ(e.hitMode, kHitNone);
  heard(kSoundCoreOpens);
  int shut = 0;
  while (core.cell == 0 && shut < 1000) {
    updateEnemy(e);
    ++shut;
  }
  EXPECT_GT(shut, 60);
  EXPECT_TRUE(heard(kSoundCoreOpens));
  while (core.cell != 2) updateEnemy(e);
  core.state = 3;
  updateEnemy(e);
  EXPECT_EQ(e.state, kEnemyDestroyed);
  updateEnemy(e);
  EXPECT_EQ(e.state, kEnemyLeaving);
  EXPECT_EQ(e.cell, 1) << "the burnt hull";
}

// As the cloud banks come it climbs into them, smaller and dimmer and out
// of reach but for its cannons and pods, then comes back down.
TEST_F(SkyFortressTest, ClimbsIntoTheCloudsOutOfReachThenComesBack) {
  EnemyRecord& e = placeInPhase(kSkyDeckGuns);
  updateEnemy(e);
  EXPECT_EQ(e.hitMode, kHitShotsOnly);
  e.hp = e.maxHp / 2;
  updateEnemy(e);
  ASSERT_EQ(e.aux32[kSkyPhaseSlot], kSkyCloudBeams);
  for (int f = 0; f < 300; ++f) updateEnemy(e);
  EXPECT_EQ(e.hitMode, kHitNone);
  EXPECT_LT(e.scale, 90.0);
  EXPECT_EQ(upper(e, kSkyBeamLeft).hitMode, kHitShotsOnly) << "its cannons can still be shot off";
  EXPECT_EQ(upper(e, kSkyPodFirst).hitMode, kHitShotsOnly);
  while (e.aux32[kSkyPhaseFrameSlot] < skyPhaseRow(kSkyCloudBeams).climbFrames + 200) updateEnemy(e);
  EXPECT_EQ(e.hitMode, kHitShotsOnly);
  EXPECT_EQ(e.scale, 100.0);
}

TEST_F(SkyFortressTest, HatchesOpenBeforeADartComesOut) {
  EnemyRecord& e = placeInPhase(kSkyDeckGuns);
  const EnemyPartRecord& hatch = upper(e, kSkyHatchLeft);
  int openFrames = 0;
  for (int f = 0; f < 400 && count(4, 29) == 0; ++f) {
    updateEnemy(e);
    if (hatch.cell >= 1) ++openFrames;
  }
  ASSERT_EQ(count(4, 29), 1);
  EXPECT_GE(openFrames, 30) << "the hatch stood open first";
}

TEST_F(SkyFortressTest, RetreatsWhenItsTimeIsUpAndLetsTheStageEnd) {
  EnemyRecord& e = placeInPhase(kSkyDeckGuns);
  e.aux32b = 1;
  updateEnemy(e);
  updateEnemy(e);
  EXPECT_EQ(e.aux16a, kSkyLeaving);
  int f = 0;
  while (gGame.bossesLeft > 0 && f++ < 2000) updateEnemy(e);
  EXPECT_EQ(gGame.bossesLeft, 0) << "it climbed off the field and is gone: the stage can end";
  EXPECT_GT(f, 60) << "flying, not vanishing";
}

TEST_F(SkyFortressTest, DiesToTheBurntHullThatSinksAndTakesItsPartsWithIt) {
  EnemyRecord& e = placeInPhase(kSkyCloudBeams);
  EnemyPartRecord& cannon = upper(e, kSkyBeamLeft);
  e.state = kEnemyDestroyed;
  updateEnemy(e);
  EXPECT_EQ(e.state, kEnemyLeaving);
  EXPECT_EQ(e.cell, 1);
  EXPECT_EQ(e.hitMode, kHitNone);
  for (int f = 0; f < 100; ++f) updateEnemy(e);
  EXPECT_EQ(cannon.state, 0);
  EXPECT_LT(e.scale, 90.0) << "sinking into the clouds";
}

}  // namespace sky_fortress_test
}  // namespace qx
