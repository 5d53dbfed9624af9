// The generic part kinds on their enemies: gun bursts, the tank's hatch gun
// and turret, the carrier's rings, the rail gun, the crawler's closing
// streams and the jet flames.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/angles.hpp"
#include "stages/stage_fixture.hpp"
#include "combat/balance.hpp"
#include "combat/bullets.hpp"
#include "combat/items.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "combat/shots.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"
#include "world/stage_map.hpp"

#include "enemies/map_codes.hpp"

namespace qx {
namespace {


// One logged bullet: the frame counter it appeared on, plus its kind, start point, heading and
// speed, so tests can check intervals and aim after the run.
struct Shot {
  int frame;
  int32_t kind;
  double x, y;
  int16_t heading;
  double speed;
};

// Drives one enemy at a time, frame by frame; tests spawn it, step it with frame() or frames(),
// then read its parts through partAt and the bullets through shots_.
class PartKindsTest : public StageFixture {
 protected:
  // Loop tests call SetUp again per case, which also empties shots_ and restarts frame_ at 0 so
  // each case's frame numbers start fresh.
  void SetUp() override {
    StageFixture::SetUp();
    // These kinds ride the default scroll target.
    gScroll.targetSpeed = Scroll{}.targetSpeed;
    shots_.clear();
    frame_ = 0;
  }

  // The angle defaults to 512; the returned reference points into the pool, so later frames update
  // the same record the test holds.
  EnemyRecord& spawn(int32_t code, int16_t cell, double x, double y, int32_t angle = 512) {
    EnemyRecord* e = spawnEnemy(code, cell, x, y, angle, 0, 0, 0, 0, 0, nullptr);
    EXPECT_NE(e, nullptr);
    return *e;
  }

  // One frame; every bullet spawned in it is logged and then cleared so the
  // pool never fills.
  void frame(EnemyRecord& e) {
    updateEnemy(e);
    for (BulletRecord& b : gBullets) {
      // Only bullets still in kBulletSpawned after updateEnemy are new this frame; freeing them
      // straight after logging means none is logged twice.
      if (b.state != kBulletSpawned) continue;
      shots_.push_back(Shot{frame_, b.kind, b.x, b.y, b.heading, b.speed});
      b.state = kBulletFree;
    }
    // Incremented after logging, so shots from the first call carry frame 0.
    ++frame_;
  }
  void frames(EnemyRecord& e, int n) {
    for (int i = 0; i < n; ++i) frame(e);
  }
  // Keeps log order, so differences between neighbouring entries' frames are firing intervals.
  std::vector<Shot> shotsOf(int32_t kind) const {
    std::vector<Shot> out;
    for (const Shot& s : shots_)
      if (s.kind == kind) out.push_back(s);
    return out;
  }

  std::vector<Shot> shots_;
  int frame_ = 0;
};

TEST_F(PartKindsTest, WingGunFiresSixBulletsSixFramesApartAndTurnsSlowlyMeanwhile) {
  EnemyRecord& e = spawn(kGround + 2, 0, 100, 0);
  frame(e);
  EnemyPartRecord& gun = partAt(e.lowerParts[0]);
  EXPECT_EQ(gun.kind, 1);
  // The ship moves so the gun has something to turn toward.
  double lastAngle = gun.angle;
  int burstFrames = 0;
  for (int i = 0; i < 200; ++i) {
    // The ship swings 150 up and down with a period of about 126 frames (2π·20), so the gun's
    // target keeps moving.
    gShip.y = 150.0 * std::sin(i / 20.0);
    frame(e);
    if (gun.burst >= 1) {
      ++burstFrames;
      // While a burst runs, the gun turns at most 0.8 angle units per frame; 1e-9 absorbs float
      // rounding.
      EXPECT_LE(std::fabs(angleDeltaF(gun.angle, lastAngle)), 0.8 + 1e-9);
    }
    lastAngle = gun.angle;
  }
  const std::vector<Shot> s = shotsOf(12);
  ASSERT_GE(s.size(), 6u);
  // Six shots 6 frames apart span 30 frames, one burst.
  for (size_t i = 1; i < 6; ++i) EXPECT_EQ(s[i].frame - s[i - 1].frame, 6);
  if (s.size() > 6) {
    EXPECT_GT(s[6].frame - s[5].frame, 6) << "a pause between bursts";
  }
  EXPECT_GT(burstFrames, 30);
}

TEST_F(PartKindsTest, TankHatchGunOpensFiresNineAlongOneDirectionAndCloses) {
  // A tank of cell 3 carries the hatch gun; it must not drive off screen.
  EnemyRecord& e = spawn(kGround + 1, 3, 250, 0);
  frame(e);
  EnemyPartRecord& hatch = partAt(e.upperParts[0]);
  ASSERT_EQ(hatch.cell, 2);
  std::vector<int> opened;
  int32_t lastCell = hatch.cell;
  for (int i = 0; i < 200 && shotsOf(4).size() < 9; ++i) {
    gShip.y = i;  // the aim drifts; the volley must not follow it
    frame(e);
    // Only rising cell steps count as opening steps, and frame_ already counts the frame just run.
    if (hatch.cell != lastCell && hatch.cell > lastCell) opened.push_back(frame_);
    lastCell = hatch.cell;
  }
  ASSERT_EQ(opened.size(), 3u);
  EXPECT_EQ(opened[1] - opened[0], 4);
  EXPECT_EQ(opened[2] - opened[1], 4);
  const std::vector<Shot> s = shotsOf(4);
  ASSERT_EQ(s.size(), 9u);
  // Nine shots 3 frames apart share the first heading although gShip.y changes every frame, so the
  // direction is fixed for the whole volley.
  for (size_t i = 1; i < s.size(); ++i) {
    EXPECT_EQ(s[i].frame - s[i - 1].frame, 3);
    EXPECT_EQ(s[i].heading, s[0].heading);
  }
  EXPECT_EQ(hatch.burst, 0);
  frames(e, 4);
  EXPECT_EQ(hatch.cell, 4) << "closing one cell every 4 frames";
}

TEST_F(PartKindsTest, GunTurretBlowsUpBelowHalfStrengthWhileTheTankDrivesOn) {
  EnemyRecord& e = spawn(kGround + 1, 0, 250, 0);
  frame(e);
  EnemyPartRecord& turret = partAt(e.upperParts[0]);
  frames(e, 5);
  EXPECT_EQ(turret.state, 2);
  // One below half: for maxHp 100 this is 49, which on the next frame puts the turret in state 3
  // and then 0 while the tank stays active.
  e.hp = e.maxHp / 2 - 1;
  frame(e);
  EXPECT_EQ(turret.state, 3);
  frame(e);
  EXPECT_EQ(turret.state, 0);
  EXPECT_EQ(e.state, kEnemyActive);
}

TEST_F(PartKindsTest, StandingParentStopsTurretsButNotTheirEnd) {
  for (int32_t code : {kGround + 1, kGround + 13}) {
    // Rerun per code so the second enemy starts with an empty log, frame_ at 0 and a fresh
    // fixture.
    SetUp();
    EnemyRecord& e = spawn(code, 0, 150, 0);
    frame(e);
    EnemyPartRecord& turret = partAt(e.upperParts[0]);
    // With aux16a at -400 the turret's baseAngle stays fixed and no bullet is logged over 150
    // frames, yet the hp check below still moves it to state 3.
    e.aux16a = -400;
    const double angle = turret.baseAngle;
    for (int i = 0; i < 150; ++i) {
      gShip.y = i;
      frame(e);
    }
    EXPECT_DOUBLE_EQ(turret.baseAngle, angle);
    EXPECT_TRUE(shots_.empty());
    e.hp = e.maxHp / 2 - 1;
    frame(e);
    EXPECT_EQ(turret.state, 3);
  }
}

TEST_F(PartKindsTest, CarrierFiresThreeRingsOf24PerOpeningEachTurned64) {
  gShip.x = -280.0;
  EnemyRecord& e = spawn(kGround + 6, 0, 150, 0);
  frame(e);
  // Runs until 72 shots are logged: three rings of 8 directions × 3 bullets.
  for (int i = 0; i < 700 && shots_.size() < 72; ++i) frame(e);
  ASSERT_EQ(shots_.size(), 72u);
  // Rings: 8 directions x (kind 4 at 2.6, kind 4 at 2.8, kind 5 at 3.0).
  std::vector<int16_t> firstOfRing;
  for (size_t ring = 0; ring < 3; ++ring) {
    const size_t base = ring * 24;
    for (size_t i = base; i < base + 24; ++i) EXPECT_EQ(shots_[i].frame, shots_[base].frame);
    for (int d = 0; d < 8; ++d) {
      // Each direction logs its three bullets consecutively, so t indexes the triple.
      const Shot* t = &shots_[base + d * 3];
      EXPECT_EQ(t[0].kind, 4);
      EXPECT_DOUBLE_EQ(t[0].speed, 2.6);
      EXPECT_DOUBLE_EQ(t[1].speed, 2.8);
      EXPECT_EQ(t[2].kind, 5);
      EXPECT_DOUBLE_EQ(t[2].speed, 3.0);
      // Directions step 128, eight of them covering the full 1024 turn; the modulo wraps, e.g. 192
      // + 128·7 = 1088 becomes 64.
      EXPECT_EQ(t[0].heading, (shots_[base].heading + 128 * d) % 1024);
      // Start points on an ellipse 8 across and 38 along y.
      const double h = t[0].heading;
      // Taking the heading's ellipse offset (8·cos, 38·sin) off each start point must give the
      // same centre for all eight directions.
      const double cx = t[0].x - 8 * CosineTable[static_cast<int>(h)];
      const double cy = t[0].y - 38 * SineTable[static_cast<int>(h)];
      const double h0 = shots_[base].heading;
      EXPECT_NEAR(cx, shots_[base].x - 8 * CosineTable[static_cast<int>(h0)], 1e-9);
      EXPECT_NEAR(cy, shots_[base].y - 38 * SineTable[static_cast<int>(h0)], 1e-9);
    }
    firstOfRing.push_back(shots_[base].heading);
  }
  // First headings 64, 128, 192: each ring turned 64 from the one before.
  EXPECT_EQ(firstOfRing[0], 64);
  EXPECT_EQ(firstOfRing[1], 128);
  EXPECT_EQ(firstOfRing[2], 192);
  frames(e, 40);
  EXPECT_EQ(partAt(e.upperParts[1]).cell, 0) << "the hatch has closed";
}

TEST_F(PartKindsTest, RailGunStopsTurningThenFiresOneRail) {
  EnemyRecord& e = spawn(kInertCode, 0, 150, 0);
  frame(e);
  // The inert code gives no behaviour, so the enemy is made active by hand and the rail gun
  // attached to it directly.
  e.state = kEnemyActive;
  e.cullMargin = -1;
  attachUpperPart(0, 2, 512, &e, nullptr, 2, 0, 0);
  EnemyPartRecord& rail = partAt(e.upperParts[0]);
  // The burst counter freezes the aim once it reaches stopAt and fires at fireAt.
  const int32_t stopAt = fireInterval(20, 101, 0), fireAt = fireInterval(28, 101, 0);
  int16_t lastBurst = 0;
  double frozen = -1;
  for (int i = 0; i < 300 && shotsOf(7).empty(); ++i) {
    gShip.y = 80.0 * std::sin(i / 9.0);
    frame(e);
    if (rail.burst >= stopAt) {
      if (frozen < 0) frozen = rail.baseAngle;
      EXPECT_DOUBLE_EQ(rail.baseAngle, frozen);
    }
    // Only nonzero values are kept because burst is back to 0 on the firing frame; the last one
    // seen is fireAt - 1.
    if (rail.burst != 0) lastBurst = rail.burst;
  }
  const std::vector<Shot> s = shotsOf(7);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_DOUBLE_EQ(s[0].speed, 24.0);
  EXPECT_EQ(lastBurst, fireAt - 1);
  EXPECT_EQ(rail.burst, 0);
  EXPECT_GT(rail.recoil, 0.0);
}

TEST_F(PartKindsTest, CrawlerBodyGunStartsSquareAndClosesOnItsFacing) {
  EnemyRecord& e = spawn(kGround + 10, 0, 150, 0);
  frame(e);
  EnemyPartRecord& gun = partAt(e.upperParts[0]);
  for (int i = 0; i < 400; ++i) {
    frame(e);
    // Stops once kind-12 shots exist and burst has dropped back to 0, i.e. one whole burst is
    // logged.
    if (!shotsOf(12).empty() && gun.burst == 0) break;
  }
  const std::vector<Shot> s = shotsOf(12);
  ASSERT_GE(s.size(), 4u);
  // First pair at +-256 from the gun's facing, the last pair along it.
  const int16_t spreadFirst = angleDelta(s[1].heading, s[0].heading);
  const int16_t spreadLast = angleDelta(s[s.size() - 1].heading, s[s.size() - 2].heading);
  EXPECT_EQ(spreadFirst, 512);
  EXPECT_EQ(spreadLast, 0);
  EXPECT_EQ(gun.burst, 0);
  // The side gun fired pairs meanwhile.
  EXPECT_FALSE(shotsOf(13).empty());
}

TEST_F(PartKindsTest, JetFlamePointsBackwardAndTurnsForwardWhenTheAircraftBacksAway) {
  EnemyRecord& e = spawn(kAir + 0, 2, 300, 0);
  frame(e);
  frame(e);
  EnemyPartRecord& jet = partAt(e.lowerParts[0]);
  // 512 is half a turn, so the flame points behind the heading, within 16.
  EXPECT_NEAR(std::fabs(angleDeltaF(jet.angle, e.heading)), 512, 16);
  int backing = 0;
  // Waits until the aircraft has spent 60 frames with negative speed.
  for (int i = 0; i < 400 && backing < 60; ++i) {
    frame(e);
    if (e.speed < 0) ++backing;
  }
  ASSERT_EQ(backing, 60);
  EXPECT_LT(std::fabs(angleDeltaF(jet.angle, e.heading)), 16.0);
  EXPECT_EQ(jet.blendMode, 1);
  EXPECT_DOUBLE_EQ(jet.scale, 50.0);
}

TEST_F(PartKindsTest, TracksRideWithTheTankAtTheirSize) {
  EnemyRecord& e = spawn(kGround + 1, 1, 250, 0);
  frame(e);
  frames(e, 60);
  const EnemyPartRecord& track = partAt(e.lowerParts[0]);
  EXPECT_EQ(track.state, 2);
  EXPECT_EQ(track.hp, -1);
  EXPECT_DOUBLE_EQ(track.scale, 90.0);
  // The expected distance evaluates to 24.
  EXPECT_NEAR(std::hypot(track.x - e.x, track.y - e.y), 24 * 0.9 * 0 + 24, 1e-6);
}

TEST_F(PartKindsTest, HeavyBomberWingsOpenAndCloseAroundTheFans) {
  EnemyRecord& e = spawn(kAir + 5, 0, 280, 0);
  frame(e);
  EnemyPartRecord& wing = partAt(e.upperParts[0]);
  EXPECT_DOUBLE_EQ(wing.offsetY, -64);
  double widest = 0;
  // Runs until aux32[1] reaches 1064, tracking the widest wing offset seen.
  for (int i = 0; i < 200 && e.aux32[1] < 1064; ++i) {
    frame(e);
    widest = std::max(widest, std::fabs(wing.offsetY));
  }
  EXPECT_DOUBLE_EQ(widest, 80.0);
  frames(e, 60);
  EXPECT_DOUBLE_EQ(wing.offsetY, -64.0);
  EXPECT_DOUBLE_EQ(wing.offsetX, -16.0);
}

// A free-flying aircraft's flame takes the heading with its fraction: the
// start angle is heading + 512 exactly, and it turns toward heading + 512
// (or the heading itself while backing away) by 16 a frame.
TEST_F(PartKindsTest, JetFlameFollowsTheHeadingWithItsFraction) {
  struct Case {
    double heading, speed;
    double startAngle;
    double nextHeading, nextAngle;
  };
  // First case: 100.75 + 512 = 612.75, then 613.5 is within 16 and reached. Second: 700.5 + 512 =
  // 1212.5 wraps to 188.5, and 178.25 is 10.25 away. Third backs away, so the target is the
  // heading 101.5 and the flame turns the full 16, from 612.75 to 596.75.
  const Case cases[] = {
      {100.75, 4.0, 612.75, 101.5, 613.5},
      {700.5, 4.0, 188.5, 690.25, 178.25},
      {100.75, -2.0, 612.75, 101.5, 596.75},
  };
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& e = spawn(kInertCode, 0, 100, 0);
    e.state = kEnemyActive;
    e.heading = c.heading;
    e.speed = c.speed;
    const int32_t slot = attachLowerPart(0, 22, 512, &e, nullptr, 50, -3, -8);
    // A negative slot fails the test before partAt reads it.
    ASSERT_GE(slot, 0);
    frame(e);
    EXPECT_DOUBLE_EQ(partAt(slot).angle, c.startAngle) << c.heading;
    e.heading = c.nextHeading;
    frame(e);
    EXPECT_DOUBLE_EQ(partAt(slot).angle, c.nextAngle) << c.heading;
  }
}

// The second set's side launcher counts toward its volleys from the very
// frame it has slid out.
TEST_F(PartKindsTest, SideLauncherCountsFromTheFrameItArrives) {
  gGame.standardSet = 1;
  EnemyRecord& e = spawn(kInertCode, 0, 100, 0);
  e.state = kEnemyActive;
  const int32_t slot = attachLowerPart(0, 5, 0, &e, nullptr, 0, -54, -32);
  ASSERT_GE(slot, 0);
  frame(e);
  EnemyPartRecord& p = partAt(slot);
  // Burst 1 at offsetY -79 leaves the launcher one step short of -80; the next frame must both
  // finish the slide and count aux32[0] to 1.
  p.burst = 1;
  p.offsetY = -79.0;
  p.aux32[0] = 0;
  frame(e);
  EXPECT_DOUBLE_EQ(p.offsetY, -80.0);
  EXPECT_EQ(p.jitterFrames, 4);
  EXPECT_EQ(p.aux32[0], 1) << "the arrival frame counts";
  frame(e);
  EXPECT_EQ(p.aux32[0], 2);
  gGame.standardSet = -1;
}

}  // namespace
}  // namespace qx
