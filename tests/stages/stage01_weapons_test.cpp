// Stage 1's guns, each driven through the real step with its neighbours
// silenced: the hangar's guns and their firing clock, the mid-boss's nose
// gun, hatch guns and wing launchers, the boss tank's side guns and barrels.
// Every shot is checked for kind, speed, direction, muzzle and frame.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "stages/stage01/boss_tank.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace stage01_weapons_test {

constexpr int32_t kHangarCode = 92;    // layer 2, kind 28
constexpr int32_t kMidBossCode = 190;  // layer 4, kind 30
constexpr int32_t kBossCode = 88;      // layer 2, kind 24

struct Shot {
  int frame;
  int32_t kind;
  double x, y, speed;
  int16_t heading;
};

class Stage01WeaponsTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    gShip.x = -250.0;
    gShip.y = 0.0;
    frame_ = 0;
    shots_.clear();
    missiles_.clear();
  }

  // One frame of the record; its new bullets and missiles are logged and
  // cleared.
  void step(EnemyRecord& e) {
    updateEnemy(e);
    gScroll.x += gScroll.speed;
    for (const BulletRecord& b : gBullets)
      if (b.state != kBulletFree) shots_.push_back({frame_, b.kind, b.x, b.y, b.speed, b.heading});
    for (const MissileRecord& m : gMissiles)
      if (m.state != 0) missiles_.push_back({frame_, m.kind, m.x, m.y, 0, angleIndexOf(m.heading)});
    resetBullets();
    resetMissiles();
    ++frame_;
  }

  std::vector<Shot> shotsOf(int32_t kind) const {
    std::vector<Shot> out;
    for (const Shot& s : shots_)
      if (s.kind == kind) out.push_back(s);
    return out;
  }
  // Built, and brought up from below to the middle of the view, from where
  // it sways between -64 and 64.
  EnemyRecord& midBoss() {
    EnemyRecord& m = placed(kMidBossCode, 300, 0);
    step(m);
    m.y = 0;
    return m;
  }
  static EnemyRecord& placed(int32_t code, double x, double y, int32_t p1 = 0, int32_t p2 = 0, int32_t p4 = 0) {
    EnemyRecord* e = spawnEnemy(code, 0, x, y, 512, p1, p2, 0, p4, 0, nullptr);
    EXPECT_NE(e, nullptr);
    return *e;
  }

  int frame_ = 0;
  std::vector<Shot> shots_, missiles_;
};

// --- hangar ------------------------------------------------------------------------

class HangarGunTest : public Stage01WeaponsTest {
 protected:
  void SetUp() override {
    Stage01WeaponsTest::SetUp();
    // Strong weapons keep the left part of the field open to the guns.
    gShip.weaponLevel[0] = gShip.weaponLevel[1] = 5;
  }
  // The hangar with one of its four guns left; -1 picks a gun left of the
  // field's middle.
  EnemyRecord& hangarWithOneGun(int& gun) {
    EnemyRecord& h = placed(kHangarCode, 32.0 * 5 - 320, 32.0 * 17 + 16 - 560, 5, 17, 1);
    step(h);
    step(h);
    if (gun < 0)
      for (int i = 0; i < 4 && gun < 0; ++i)
        if (upper(h, i).x < 0) gun = i;
    for (int i = 0; i < 4; ++i)
      if (i != gun) {
        upper(h, i).state = kEnemyWreck;
        upper(h, i).cell = -1;
      }
    return h;
  }
};

// Kind 1 at 2.9 from 21 ahead along the gun's heading as the frame begins,
// one scaled period of 32 (level 0) apart.
TEST_F(HangarGunTest, EachGunFiresKindOneFromItsMuzzleOncePerPeriod) {
  for (int gun = 0; gun < 4; ++gun) {
    SetUp();
    EnemyRecord& h = hangarWithOneGun(gun);
    EnemyPartRecord& g = upper(h, gun);
    const int32_t period = fireInterval(32, 0, 0);
    std::vector<double> headingBefore, gunX, gunY;
    const int first = frame_;
    for (int i = 0; i < 4 * period; ++i) {
      headingBefore.push_back(g.baseAngle);
      step(h);
      gunX.push_back(g.x);
      gunY.push_back(g.y);
    }
    SCOPED_TRACE(::testing::Message() << "gun " << gun);
    const std::vector<Shot> got = shotsOf(1);
    ASSERT_GE(got.size(), 3u);
    for (size_t i = 0; i < got.size(); ++i) {
      const Shot& s = got[i];
      const int k = s.frame - first;
      if (i > 0) {
        EXPECT_EQ(s.frame - got[i - 1].frame, period);
      }
      EXPECT_DOUBLE_EQ(s.speed, 2.9);
      EXPECT_EQ(s.heading, angleIndexOf(headingBefore[k]));
      EXPECT_DOUBLE_EQ(s.x, polarX(gunX[k], 21, 0, headingBefore[k]));
      EXPECT_DOUBLE_EQ(s.y, polarY(gunY[k], 21, 0, headingBefore[k]));
    }
  }
}

// While the muzzle is blocked or off the screen the gun's clock stays at 0;
// once free, the clock (1 on the first free frame) must come round to the
// phase of 20 before the next shot.
TEST_F(HangarGunTest, ABlockedGunRestartsItsClockAndFiresAtItsPhase) {
  enum Block { kShipClose, kLeftOfField, kOffScreen };
  for (const Block block : {kShipClose, kLeftOfField, kOffScreen}) {
    SetUp();
    int gun = -1;
    EnemyRecord& h = hangarWithOneGun(gun);
    ASSERT_GE(gun, 0);
    EnemyPartRecord& g = upper(h, gun);
    for (int i = 0; i < 200; ++i) {
      switch (block) {
        case kShipClose:  // within 64 of the muzzle
          gShip.x = polarX(g.x, 21, 0, g.baseAngle) - gShip.centreOffsetX + 30;
          gShip.y = polarY(g.y, 21, 0, g.baseAngle) - gShip.centreOffsetY;
          break;
        case kLeftOfField: gShip.weaponLevel[0] = gShip.weaponLevel[1] = 0; break;
        case kOffScreen: gGame.stageFrame = 0; break;
      }
      step(h);
      if (block == kOffScreen) gGame.stageFrame = 0;
    }
    SCOPED_TRACE(::testing::Message() << "block " << block);
    EXPECT_TRUE(shotsOf(1).empty()) << "no shot while blocked";
    EXPECT_EQ(g.phaseTimer, 1) << "held at 0, then the frame's own count";
    gShip.x = -250.0;
    gShip.y = 0.0;
    gShip.weaponLevel[0] = gShip.weaponLevel[1] = 5;
    gGame.stageFrame = 500;
    const int freed = frame_;
    for (int i = 0; i < 100; ++i) step(h);
    const std::vector<Shot> got = shotsOf(1);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].frame - freed, fireInterval(20, 0, 0) - 1);
  }
}

// --- mid-boss -------------------------------------------------------------------------

constexpr int kWingLaunchers[6] = {0, 1, 2, 3, 4, 5};
constexpr int kHatchGuns[2] = {6, 7};
constexpr int kNoseGun = 9;

// Three kind-1 bullets at 3.0 along the gun's heading, from 57 ahead and
// 13 either side; never before its age passes 220; its heading kept inside
// 384..640 whatever the aim. Off the screen it fires nothing but still
// recoils by 8.
TEST_F(Stage01WeaponsTest, MidBossNoseGunFiresThreeAbreastInsideItsArc) {
  struct Case {
    double shipX, shipY;
    bool onScreen;
  };
  const Case cases[] = {{-250, 0, true}, {-250, 220, true}, {300, 0, true}, {-250, 0, false}};
  for (const Case& c : cases) {
    SetUp();
    gShip.x = c.shipX;
    gShip.y = c.shipY;
    EnemyRecord& m = midBoss();
    EnemyPartRecord& gun = upper(m, kNoseGun);
    const int32_t period = fireInterval(33, 20, 0);
    std::vector<double> headingBefore, gunX, gunY, recoil;
    std::vector<int32_t> ageBefore;
    const int first = frame_;
    for (int i = 0; i < 221 + 4 * period; ++i) {
      if (!c.onScreen) gGame.stageFrame = 0;
      headingBefore.push_back(gun.baseAngle);
      ageBefore.push_back(gun.age);
      step(m);
      gunX.push_back(gun.x);
      gunY.push_back(gun.y);
      recoil.push_back(gun.recoil);
    }
    SCOPED_TRACE(::testing::Message() << "ship " << c.shipX << ", " << c.shipY << " on screen " << c.onScreen);
    std::vector<int> volleys;
    for (size_t k = 0; k < recoil.size(); ++k)
      if (recoil[k] == 8.0 - 0.5) volleys.push_back(static_cast<int>(k));  // 8, less the frame's decay
    ASSERT_GE(volleys.size(), 3u);
    EXPECT_GT(ageBefore[volleys[0]], 220);
    for (size_t v = 1; v < volleys.size(); ++v) EXPECT_EQ(volleys[v] - volleys[v - 1], period);
    const std::vector<Shot> got = shotsOf(1);
    if (!c.onScreen) {
      EXPECT_TRUE(got.empty());
      continue;
    }
    ASSERT_EQ(got.size(), 3 * volleys.size());
    const double sides[3] = {-13, 13, 0};
    for (size_t v = 0; v < volleys.size(); ++v) {
      const int k = volleys[v];
      const double a = headingBefore[k];
      EXPECT_GE(a, 384.0);
      EXPECT_LE(a, 640.0);
      for (int b = 0; b < 3; ++b) {
        const Shot& s = got[3 * v + b];
        EXPECT_EQ(s.frame, first + k);
        EXPECT_EQ(s.heading, angleIndexOf(a));
        EXPECT_DOUBLE_EQ(s.speed, 3.0);
        EXPECT_DOUBLE_EQ(s.x, polarX(gunX[k], 57, sides[b], a));
        EXPECT_DOUBLE_EQ(s.y, polarY(gunY[k], 57, sides[b], a));
      }
    }
  }
}

// Each burst opens the hatch over three cells and puts out one kind-13 bullet
// at 2.4, aimed at the ship from the gun, from 18 ahead along 512.
TEST_F(Stage01WeaponsTest, MidBossHatchGunFiresOneAimedBulletPerBurst) {
  struct Case {
    int gun, other;
    double shipY;
  };
  for (const Case c : {Case{kHatchGuns[0], kHatchGuns[1], 0}, Case{kHatchGuns[1], kHatchGuns[0], 150}}) {
    SetUp();
    gShip.y = c.shipY;
    EnemyRecord& m = midBoss();
    upper(m, c.other).state = kEnemyDestroyed;  // freed on its next update
    EnemyPartRecord& gun = upper(m, c.gun);
    std::vector<int> starts;
    std::vector<double> gunX, gunY;
    const int first = frame_;
    for (int i = 0; i < 600; ++i) {
      const int32_t before = gun.burst;
      step(m);
      gunX.push_back(gun.x);
      gunY.push_back(gun.y);
      if (before == 0 && gun.burst != 0) starts.push_back(i);
    }
    SCOPED_TRACE(::testing::Message() << "gun " << c.gun);
    ASSERT_GE(starts.size(), 2u);
    const std::vector<Shot> got = shotsOf(13);
    ASSERT_GE(got.size(), starts.size() - 1);
    for (size_t b = 0; b + 1 < starts.size(); ++b) {
      // The count 2 on the starting frame; open (cell 13) at 9, seven frames
      // in; the sixteenth count of the open gun fires.
      const int k = starts[b] + 22;
      const Shot& s = got[b];
      EXPECT_EQ(s.frame, first + k) << "burst " << b;
      EXPECT_DOUBLE_EQ(s.speed, 2.4);
      EXPECT_EQ(s.heading, directionTo(gunX[k], gunY[k], gShip.x + gShip.centreOffsetX, gShip.y + gShip.centreOffsetY));
      EXPECT_DOUBLE_EQ(s.x, polarX(gunX[k], 18, 0, 512));
      EXPECT_DOUBLE_EQ(s.y, polarY(gunY[k], 18, 0, 512));
    }
  }
}

// Each launcher opens (cells 4 to 7, one every third count) and launches
// eight missiles of kind 0 toward 512 from 4 ahead of it, nine frames apart.
TEST_F(Stage01WeaponsTest, MidBossWingLauncherLaunchesEightMissilesNineFramesApart) {
  for (const int launcher : kWingLaunchers) {
    SetUp();
    EnemyRecord& m = midBoss();
    for (int other : kWingLaunchers)
      if (other != launcher) upper(m, other).state = kEnemyDestroyed;
    EnemyPartRecord& gun = upper(m, launcher);
    int start = -1;
    std::vector<double> gunX, gunY;
    for (int i = 0; i < 600 && start < 0; ++i) {
      step(m);
      if (gun.burst != 0) start = frame_ - 1;
    }
    ASSERT_GE(start, 0);
    missiles_.clear();
    int end = -1;
    for (int j = 1; j < 200 && end < 0; ++j) {
      step(m);
      gunX.push_back(gun.x);
      gunY.push_back(gun.y);
      if (gun.burst == 0) end = j;
    }
    SCOPED_TRACE(::testing::Message() << "launcher " << launcher);
    ASSERT_EQ(missiles_.size(), 8u);
    for (int i = 0; i < 8; ++i) {
      // Open at the count 9, seven frames in; the count of the open
      // launcher then passes 8 and fires on every ninth.
      const int j = 15 + 9 * i;
      EXPECT_EQ(missiles_[i].frame, start + j) << "missile " << i;
      EXPECT_EQ(missiles_[i].kind, 0);
      EXPECT_EQ(missiles_[i].heading, 512);
      EXPECT_DOUBLE_EQ(missiles_[i].x, gunX[j - 1] + 4);
      EXPECT_DOUBLE_EQ(missiles_[i].y, gunY[j - 1]);
    }
    EXPECT_EQ(end, 15 + 9 * 7) << "the eighth missile ends the burst";
  }
}

// --- boss tank ------------------------------------------------------------------------

// Kind 13 at 3.6 along the gun's heading from 18 ahead, once per scaled
// period of 64 (level 80).
TEST_F(Stage01WeaponsTest, BossTankSideGunsFireOncePerPeriodFromTheirMuzzles) {
  for (const int16_t gunIndex : {stage01::kPieceSideGunLeft, stage01::kPieceSideGunRight}) {
    SetUp();
    gShip.weaponLevel[0] = gShip.weaponLevel[1] = 5;
    gScroll.targetSpeed = Scroll{}.targetSpeed;
    EnemyRecord& e = placed(kBossCode, 448, -200);
    for (int i = 0; i < 400 && e.aux16a != stage01::kBossFighting; ++i) step(e);
    ASSERT_EQ(e.aux16a, stage01::kBossFighting);
    EnemyPartRecord& gun = upper(e, gunIndex);
    const int32_t period = fireInterval(64, 80, 0);
    std::vector<int> fired;
    shots_.clear();
    for (int i = 0; i < 4 * period; ++i) {
      const double heading = gun.baseAngle;
      const size_t before = shots_.size();
      step(e);
      for (size_t k = before; k < shots_.size(); ++k) {
        const Shot& s = shots_[k];
        if (s.kind != 13) continue;
        if (s.x != polarX(gun.x, 18, 0, heading) || s.y != polarY(gun.y, 18, 0, heading)) continue;
        EXPECT_EQ(s.heading, angleIndexOf(heading));
        EXPECT_DOUBLE_EQ(s.speed, 3.6);
        fired.push_back(i);
      }
    }
    SCOPED_TRACE(::testing::Message() << "side gun " << gunIndex);
    ASSERT_GE(fired.size(), 3u);
    for (size_t k = 1; k < fired.size(); ++k) EXPECT_EQ(fired[k] - fired[k - 1], period);
  }
}

// In the last phase each barrel's burst counts 1 to 11 and ends at 12; on
// the frame the count grows from 5 to 6 it fires one kind-3 bullet at 4.8
// from 58 ahead along its heading and recoils by 16.
TEST_F(Stage01WeaponsTest, BossTankBarrelBurstFiresOnceAsItsCountGrowsFromFiveToSix) {
  for (int barrel = 0; barrel < 3; ++barrel) {
    SetUp();
    gScroll.targetSpeed = Scroll{}.targetSpeed;
    EnemyRecord& e = placed(kBossCode, 448, -200);
    for (int i = 0; i < 200; ++i) step(e);
    e.aux32[1] = 5;
    upper(e, stage01::kPieceTurret).angle = 512.0;
    EnemyPartRecord& b = upper(e, barrel);
    int start = -1;
    for (int i = 0; i < 300 && start < 0; ++i) {
      step(e);
      if (b.burst != 0) start = frame_ - 1;
    }
    ASSERT_GE(start, 0);
    SCOPED_TRACE(::testing::Message() << "barrel " << barrel);
    EXPECT_EQ(b.burst, 1) << "a burst starts at 1";
    shots_.clear();
    for (int j = 1; j <= 11; ++j) {
      const int32_t before = b.burst;
      step(e);
      const int32_t expected = j < 11 ? j + 1 : 0;
      EXPECT_EQ(b.burst, expected) << "frame " << j;
      int mine = 0;
      for (const Shot& s : shotsOf(3))
        if (s.frame == frame_ - 1 && s.x == polarX(b.x, 58, 0, b.angle) && s.y == polarY(b.y, 58, 0, b.angle)) {
          ++mine;
          EXPECT_EQ(s.heading, angleIndexOf(b.angle));
          EXPECT_DOUBLE_EQ(s.speed, 4.8);
        }
      EXPECT_EQ(mine, before == 5 ? 1 : 0) << "frame " << j;
      if (before == 5) {
        EXPECT_DOUBLE_EQ(b.recoil, 16 - 0.5) << "16, less the frame's own decay";
      }
    }
    EXPECT_EQ(shotsOf(3).size(), 3u) << "the three barrels fire together";
  }
}

}  // namespace stage01_weapons_test
}  // namespace qx
