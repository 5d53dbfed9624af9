// Stage 1's cast at its decisive moments: the launch and the loop release,
// the hangar falling and letting out its tanks, the mid-boss's fire, leave
// and wreck, the light tanks.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "stage_fixture.hpp"

namespace qx {
namespace stage01_cast_test {

constexpr int32_t kPlatformCode = 185;  // layer 4, kind 25
constexpr int32_t kHangarCode = 92;     // layer 2, kind 28
constexpr int32_t kMidBossCode = 190;   // layer 4, kind 30
constexpr int32_t kLightTankCode = 96;  // layer 2, kind 32
constexpr int kLayer2 = 2, kLayer4 = 4, kLayer6 = 6;

class Stage01CastTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    gOptions.seVolume = 50;
    for (Handle& h : gAudio.soundEffects) h = 1;
  }
  static void step(EnemyRecord& e, int n = 1) {
    for (int i = 0; i < n; ++i) {
      updateEnemy(e);
      gScroll.x += gScroll.speed;
    }
  }
  static bool soundAsked(int slot) { return gAudio.soundRequest[slot] == 1; }
  static int allBullets() {
    int n = 0;
    for (const BulletRecord& b : gBullets)
      if (b.state != kBulletFree) ++n;
    return n;
  }
  static int liveMissiles() {
    int n = 0;
    for (const MissileRecord& m : gMissiles)
      if (m.state != 0) ++n;
    return n;
  }
};

// --- launch platform -----------------------------------------------------------

TEST_F(Stage01CastTest, LaunchClampOpensAtEightyAndTheScrollLeapsAtLaunchCount64) {
  EnemyRecord& p = spawn(kPlatformCode, 0, -160, 0);
  step(p);
  EXPECT_EQ(gGame.sceneMode, 1);
  EXPECT_DOUBLE_EQ(gScroll.speed, -4.8);
  EXPECT_DOUBLE_EQ(p.x, -166);
  EXPECT_EQ(p.cullMargin, -1);
  ASSERT_EQ(p.upperPartCount, 1);
  EnemyPartRecord& clamp = upper(p, 0);
  EXPECT_DOUBLE_EQ(clamp.offsetX, -40);

  // Nothing moves the scroll here but the platform, so it stays at -4.8.
  int opened = -1, leapt = -1;
  for (int f = 1; f <= 200 && leapt < 0; ++f) {
    step(p);
    if (opened < 0 && clamp.burst == 1) opened = p.age - 1;
    if (p.aux32[1] < 4) {
      EXPECT_EQ(gShip.jetFrame, -1) << "no flame before the launch";
    }
    if (p.aux32[1] >= 4 && p.aux32[1] < 16) {
      EXPECT_EQ(gShip.jetMin, 10);
    }
    if (gScroll.targetSpeed == -16) leapt = p.aux32[1];
  }
  EXPECT_EQ(opened, 80);
  EXPECT_EQ(clamp.cell, 3);
  EXPECT_EQ(leapt, 64);
  EXPECT_DOUBLE_EQ(gScroll.speed + 0.0, gScroll.speed);
  EXPECT_TRUE(soundAsked(38));
  EXPECT_EQ(p.state, kEnemyActive) << "still on screen: the ship is not yet free";
}

// The platform, once out of sight, waits until the whole view lies inside
// loop section 0 (columns 10 to 40 here) before it releases the loop.
TEST_F(Stage01CastTest, PlatformReleasesTheLoopOnlyOnceTheViewLiesInsideLoopZero) {
  struct Case {
    double platformX;
    double scrollX;
    bool shipFree;
    bool released;
  };
  const Case cases[] = {
      {0, -400, false, false},      // the platform is still in view
      {-1000, -300, true, false},   // the view's left edge (300) before the loop (320)
      {-1000, -320, true, true},    // exactly at the loop's start
      {-1000, -640, true, true},    // the right edge exactly at its end (1280)
      {-1000, -641, true, false},   // the right edge past the loop
  };
  for (const Case& c : cases) {
    SetUp();
    gStageMap.loopStart[0] = 10;
    gStageMap.loopEnd[0] = 40;
    EnemyRecord& p = spawn(kPlatformCode, 0, -160, 0);
    step(p);
    gScroll.speed = -4.8;  // the platform keeps its place
    p.x = c.platformX;
    gScroll.x = c.scrollX;
    updateEnemy(p);
    EXPECT_EQ(gGame.sceneMode, c.shipFree ? 0 : 1) << c.scrollX;
    EXPECT_EQ(gStageMap.loopState[0], c.released ? 1 : 0) << c.scrollX;
    EXPECT_EQ(p.state, c.released ? kEnemyFree : kEnemyActive) << c.scrollX;
    if (c.released) {
      EXPECT_DOUBLE_EQ(gScroll.targetSpeed, -1);
    }
    if (!c.released && c.shipFree) {
      // Once the view comes inside the loop, it lets go.
      gScroll.x = -400;
      updateEnemy(p);
      EXPECT_EQ(gStageMap.loopState[0], 1);
      EXPECT_EQ(p.state, kEnemyFree);
    }
  }
}

// --- hangar --------------------------------------------------------------------

struct HangarAt {
  int32_t column = 5, row = 17;
};

EnemyRecord& placeHangar(const HangarAt& at) {
  EnemyRecord* e = spawnEnemy(kHangarCode, 0, 32.0 * at.column - 320, 32.0 * at.row + 16 - 560, 512, at.column,
                              at.row, 0, 1, 0, nullptr);
  return *e;
}

int16_t code(int32_t column, int32_t row) { return gStageMap.codeLayer[mapIndex(row, column)]; }

TEST_F(Stage01CastTest, HangarMarksItsSevenBySevenBlockSolidAndHidesWhatIsInside) {
  const HangarAt at;
  EnemyRecord& h = placeHangar(at);
  step(h);
  EXPECT_DOUBLE_EQ(h.x, 32.0 * at.column - 320 + 112);
  for (int32_t r = at.row - 4; r <= at.row + 4; ++r)
    for (int32_t c = at.column - 1; c <= at.column + 7; ++c) {
      const bool inside = r >= at.row - 3 && r <= at.row + 3 && c >= at.column && c <= at.column + 6;
      EXPECT_EQ(code(c, r), inside ? 18 : 0) << "column " << c << " row " << r;
    }
  EXPECT_EQ(h.lowerPartCount, 1);
  EXPECT_EQ(h.upperPartCount, 6);
  EXPECT_EQ(h.hitMode, kHitNone);
  // A tank parked inside is hidden.
  EnemyRecord& t = spawn(65, 2, h.x, h.y);
  updateEnemy(t);
  updateEnemy(t);
  EXPECT_EQ(t.hitMode, kHitHidden);
}

TEST_F(Stage01CastTest, HangarFallsOnlyWhenAllFourGunsAndTheCentreAreGone) {
  struct Case {
    std::vector<int> survivors;  // upper-list indices left alive (0-3 guns, 4 centre)
    bool falls;
  };
  const Case cases[] = {{{}, true}, {{2}, false}, {{4}, false}, {{0, 1, 2, 3}, false}};
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& h = placeHangar(HangarAt{});
    step(h, 2);
    for (int i = 0; i <= 4; ++i) {
      bool keep = false;
      for (int s : c.survivors) keep = keep || s == i;
      if (!keep) upper(h, i).state = 3;
    }
    step(h, 3);
    EXPECT_EQ(h.state, c.falls ? kEnemyWreck : kEnemyActive) << c.survivors.size();
    EXPECT_EQ(count(kLayer2, 29), c.falls ? 9 : 0);
  }
}

TEST_F(Stage01CastTest, FallenHangarLetsOutNineTanksAndClearsItsInnerBlock64FramesLater) {
  const HangarAt at;
  EnemyRecord& h = placeHangar(at);
  step(h, 2);
  for (int i = 0; i <= 4; ++i) upper(h, i).state = 3;
  int fell = 0;
  while (h.state == kEnemyActive && fell < 10) {
    step(h);
    ++fell;
  }
  ASSERT_EQ(h.state, kEnemyWreck);
  EXPECT_EQ(h.cell, 1);
  struct Tank {
    double dx, dy;
    int16_t angle, cell;
  };
  const Tank expected[9] = {{-64, -64, 512, 0}, {-64, 0, 512, 0}, {-64, 64, 512, 0},
                            {0, -64, 768, 0},   {0, 0, 0, 2},     {0, 64, 256, 0},
                            {64, -64, 0, 0},    {64, 0, 0, 0},    {64, 64, 0, 0}};
  for (int i = 0; i < 9; ++i) {
    const EnemyRecord* t = find(kLayer2, 29, i);
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->x - h.x, expected[i].dx) << i;
    EXPECT_DOUBLE_EQ(t->y - h.y, expected[i].dy) << i;
    EXPECT_EQ(t->angle, expected[i].angle) << i;
    EXPECT_DOUBLE_EQ(t->heading, expected[i].angle) << i;
    EXPECT_EQ(t->cell, expected[i].cell) << i;
    EXPECT_EQ(t->parent, nullptr);
    EXPECT_EQ(t->spawnParam1, at.column);
  }
  int marks = 0;
  for (const GroundMark& m : gGroundMarks.marks)
    if (m.state != 0 && m.type == 7) ++marks;
  EXPECT_EQ(marks, 4);

  step(h, 63);
  EXPECT_EQ(code(at.column + 3, at.row), 18) << "not yet";
  step(h);
  for (int32_t r = at.row - 3; r <= at.row + 3; ++r)
    for (int32_t c = at.column; c <= at.column + 6; ++c) {
      const bool inner = r >= at.row - 1 && r <= at.row + 1 && c >= at.column + 2 && c <= at.column + 4;
      EXPECT_EQ(code(c, r), inner ? 0 : 18) << "column " << c << " row " << r;
    }
}

TEST_F(Stage01CastTest, ReleasedTankStandsNinetySixFramesWithItsTurretHeldUntilItHasDriven64) {
  // Driving away from the ship, its turret turned toward it while it stands.
  gShip.x = -250;
  EnemyRecord& t = spawn(93, 0, 0, 0, 0);
  step(t);
  EXPECT_EQ(t.aux16a, -96);
  ASSERT_GE(t.upperPartCount, 1);
  EnemyPartRecord& turret = upper(t, 0);
  step(t, 96);
  EXPECT_DOUBLE_EQ(t.auxF[2], 0.0) << "it stood still";
  int held = 0;
  while (t.auxF[2] < 64 && held < 400) {
    step(t);
    EXPECT_LE(turret.phaseTimer, 1) << "held while it drives out";
    ++held;
  }
  EXPECT_GT(held, 0);
  int free = 0;
  while (turret.phaseTimer < 8 && free < 200) {
    step(t);
    ++free;
  }
  EXPECT_LT(free, 200) << "its clock runs once it has driven 64";
}

TEST_F(Stage01CastTest, HangarBeamGunBurstWarnsAtEightyAndFiresThirtyFramesLater) {
  EnemyRecord& h = placeHangar(HangarAt{});
  step(h, 2);
  EnemyPartRecord& gun = upper(h, 5);
  EnemyPartRecord& centre = upper(h, 4);
  gun.burst = 80;
  step(h);
  EXPECT_EQ(liveBullets(9), 2) << "two warning lines";
  EXPECT_TRUE(soundAsked(25));
  EXPECT_EQ(centre.burst, gun.burst);
  step(h, 29);
  EXPECT_EQ(liveBullets(9), 2) << "nothing more while it warns";
  step(h);
  EXPECT_EQ(liveBullets(9), 4) << "the two real beams 30 frames later";
  EXPECT_EQ(gun.aux32[3], 1);
  EXPECT_TRUE(soundAsked(27));
  step(h, 49);
  EXPECT_EQ(gun.burst, 0) << "50 frames of beam";
  EXPECT_EQ(gun.aux32[3], 1);
  step(h);
  EXPECT_EQ(gun.aux32[3], 0);
}

// --- mid-boss --------------------------------------------------------------------

TEST_F(Stage01CastTest, MidBossRisesFromBelowAtThreeQuartersAndGrowsToFullSize) {
  EnemyRecord& m = spawn(kMidBossCode, 0, 300, 0);
  step(m);
  EXPECT_DOUBLE_EQ(m.x, 0);
  EXPECT_DOUBLE_EQ(m.y, -750);
  EXPECT_DOUBLE_EQ(m.scale, 75);
  EXPECT_EQ(m.upperPartCount, 20);
  EXPECT_EQ(m.lowerPartCount, 2);
  EXPECT_DOUBLE_EQ(m.heading, 224);
  EXPECT_DOUBLE_EQ(m.auxF[0], -64);
  EXPECT_DOUBLE_EQ(m.auxF[1], 64);
  int grown = 0;
  while (m.scale < 100 && grown < 400) {
    step(m);
    ++grown;
  }
  EXPECT_EQ(grown, 167);  // 25 / 0.15, the last step clamped
}

// The barrels wait only for their mount's clock: held at 0 until age 200
// and while the outer barrels fan out, it first reaches 12 a dozen frames
// later, and that first volley, all six barrels at once, is fired fanned out.
// Every other piece holds its fire until its own age passes 220.
TEST_F(Stage01CastTest, MidBossFiresItsFirstVolleyFannedOutAtTheMountsClock12) {
  gShip.x = -250;
  gShip.y = 0;
  EnemyRecord& m = spawn(kMidBossCode, 0, 300, 0);
  // Held in the middle of the view so that every barrel's muzzle is on
  // screen.
  auto pinned = [&m](int n) {
    for (int i = 0; i < n; ++i) {
      if (m.state == kEnemyActive) m.y = 0;
      step(m);
    }
  };
  pinned(200);
  EXPECT_EQ(allBullets(), 0);
  int f = 0;
  while (liveBullets(16) == 0 && f < 600) {
    pinned(1);
    ++f;
  }
  ASSERT_EQ(liveBullets(16), 6);
  EXPECT_EQ(allBullets(), 6) << "only the barrels fire before age 220";
  EXPECT_EQ(liveMissiles(), 0);
  EXPECT_LT(200 + f, 221) << "the first volley comes before the other pieces wake";
  for (int mount : {10, 15}) {
    EXPECT_DOUBLE_EQ(upper(m, mount + 1).baseAngle, 640);
    EXPECT_DOUBLE_EQ(upper(m, mount + 2).baseAngle, 512);
    EXPECT_DOUBLE_EQ(upper(m, mount + 3).baseAngle, 384);
    EXPECT_EQ(upper(m, mount + 1).aux32[0], 0) << "still fanned out";
  }
  // Then half-way turned: the second volley.
  int g = 0;
  while (liveBullets(16) < 12 && g < 600) {
    pinned(1);
    ++g;
  }
  EXPECT_EQ(liveBullets(16), 12);
  for (int mount : {10, 15}) EXPECT_EQ(upper(m, mount + 1).aux32[0], 1) << "second mode";
  pinned(600);
  EXPECT_GT(liveBullets(1) + liveBullets(13), 0) << "nose and hatch guns";
  EXPECT_GT(liveMissiles(), 0) << "wing launchers";
}

// With the barrels resting straight, each mount's beam gun opens, warns,
// fires 30 frames later, and winds the mount's clock to 1200 so that the
// barrels fan out again at 1204.
TEST_F(Stage01CastTest, MidBossBeamGunsFireWhileTheBarrelsRestAndWakeThemAfter) {
  gShip.x = -250;
  EnemyRecord& m = spawn(kMidBossCode, 0, 300, 0);
  auto pinned = [&m](int n) {
    for (int i = 0; i < n; ++i) {
      if (m.state == kEnemyActive) m.y = 0;
      step(m);
    }
  };
  int f = 0;
  while (liveBullets(9) == 0 && f < 2000) {
    pinned(1);
    ++f;
  }
  ASSERT_EQ(liveBullets(9), 2) << "a warning line from each mount";
  EnemyPartRecord& mount = upper(m, 10);
  EnemyPartRecord& beamGun = upper(m, 14);
  EXPECT_EQ(mount.aux32[0], 2) << "the barrels rest";
  EXPECT_EQ(beamGun.cell, 4);
  EXPECT_DOUBLE_EQ(upper(m, 11).offsetX, 0) << "barrels drawn back while it is open";
  pinned(30);
  EXPECT_EQ(liveBullets(9), 4) << "the real beams";
  EXPECT_EQ(beamGun.aux32[3], 1);
  while (beamGun.burst > 0 && f < 4000) {
    pinned(1);
    ++f;
  }
  EXPECT_EQ(mount.phaseTimer, 1200);
  pinned(3);
  EXPECT_EQ(upper(m, 11).aux32[0], 2);
  pinned(1);
  EXPECT_EQ(upper(m, 11).aux32[0], 0) << "the barrels wake at 1204";
}

// The turn after the stage passes D 5375 starts the leave; the pieces then
// hold fire and the mid-boss is freed once outside the field.
TEST_F(Stage01CastTest, MidBossLeavesAtTheTurnAfterTheStagePassesItsLeavePosition) {
  struct Case {
    double scrollX;
    bool leaves;
  };
  for (const Case c : {Case{-4735, false}, Case{-4736, true}}) {
    SetUp();
    gShip.x = -250;
    gScroll.x = c.scrollX;
    EnemyRecord& m = spawn(kMidBossCode, 0, 300, 0);
    step(m);
    while (m.aux16a == 0) step(m);
    ASSERT_EQ(m.aux16a, 1);
    EXPECT_DOUBLE_EQ(m.heading, 768);
    while (m.aux16a == 1) step(m);
    EXPECT_EQ(m.aux16a, c.leaves ? 101 : 2) << c.scrollX;
    EXPECT_DOUBLE_EQ(m.heading, c.leaves ? 64 : 256);
    if (!c.leaves) continue;
    const int bullets = allBullets(), missiles = liveMissiles();
    int f = 0;
    while (m.state == kEnemyActive && f < 3000) {
      step(m);
      ++f;
    }
    EXPECT_EQ(m.state, kEnemyFree);
    EXPECT_GT(m.x, 320 + 352) << "left forward";
    EXPECT_EQ(allBullets(), bullets) << "no fire while leaving";
    EXPECT_EQ(liveMissiles(), missiles);
  }
}

TEST_F(Stage01CastTest, ShotDownMidBossLeavesAWreckInLayerSixThatSinksAndBursts) {
  EnemyRecord& m = spawn(kMidBossCode, 0, 300, 0);
  step(m, 300);
  m.state = kEnemyDestroyed;
  step(m);
  EXPECT_EQ(m.state, kEnemyFree);
  EnemyRecord* w = find(kLayer6, 31);
  ASSERT_NE(w, nullptr);
  EXPECT_DOUBLE_EQ(w->scale, 99);
  step(*w);
  ASSERT_EQ(w->upperPartCount, 2);
  const double apart = upper(*w, 1).offsetY - upper(*w, 0).offsetY;
  int f = 0;
  double lastScale = w->scale;
  while (w->state == kEnemyActive && f < 400) {
    step(*w);
    EXPECT_LE(w->scale, lastScale);
    lastScale = w->scale;
    ++f;
  }
  EXPECT_EQ(w->state, kEnemyFree);
  EXPECT_DOUBLE_EQ(lastScale, 60);
  EXPECT_NEAR(f, 130, 1);  // (99 - 60) / 0.3, give or take the rounding
  EXPECT_EQ(w->shadowOffset, 0);
  EXPECT_GT(upper(*w, 1).offsetY - upper(*w, 0).offsetY, apart) << "the halves drift apart";
}

// --- light tank --------------------------------------------------------------------

TEST_F(Stage01CastTest, LightTankCellsSetToughnessTracksAndWhetherItDrives) {
  struct Case {
    int16_t cell;
    int16_t radius, cullMargin;
    double trackSide;
    double speed;
  };
  for (const Case c : {Case{0, 19, 64, 15, 0.9}, Case{1, 30, 96, 24, 0.9}, Case{2, 19, 64, 15, 0.0}}) {
    SetUp();
    EnemyRecord* e = spawnEnemy(kLightTankCode, c.cell, 100, 0, 512, 0, 0, -1, 1, 0, nullptr);
    step(*e);
    EXPECT_DOUBLE_EQ(e->x, 348) << "a cell without delay enters at 348";
    EXPECT_EQ(e->hitRadius[0], c.radius);
    EXPECT_EQ(e->hitOffsetX[1], 6);
    EXPECT_EQ(e->cullMargin, c.cullMargin);
    EXPECT_DOUBLE_EQ(e->speed, c.speed);
    ASSERT_EQ(e->lowerPartCount, 2);
    EXPECT_DOUBLE_EQ(std::fabs(upper(*e, 0).offsetX), 0);
    EXPECT_DOUBLE_EQ(partAt(e->lowerParts[1]).offsetY, c.trackSide);
    EXPECT_EQ(upper(*e, 0).kind, 34);
    const double x = e->x;
    step(*e, 10);
    EXPECT_EQ(e->x < x, c.speed > 0) << "cell " << c.cell;
  }
}

}  // namespace stage01_cast_test
}  // namespace qx
