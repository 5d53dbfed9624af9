// The stage-1 boss tank driven through the real per-record step: how it is
// built, how it fights, transforms, retreats and dies, and how two tanks
// agree through the stage's shared flags.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/bullets.hpp"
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
#include "stages/stage01/boss_tank.hpp"
#include "stages/stage_shared.hpp"
#include "stage_fixture.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"
#include "world/stage_map.hpp"

namespace qx {
namespace boss_tank_test {

using namespace stage01;

constexpr int32_t kBossCode = 88;  // layer 2, kind 24
constexpr int kGroundLayer = 2;
constexpr double kLeaderY = -200.0, kFollowerY = 200.0;
constexpr int kSoundTurn = 36, kSoundClunk = 37;

struct SoundAt {
  int frame;
  int sound;
};

class BossTankTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    gShip.x = -250.0;
    gOptions.seVolume = 50;
    gAudio.soundEffects[kSoundTurn] = 1;
    gAudio.soundEffects[kSoundClunk] = 1;
    // The tanks set their own pace; the scroll is left at its default.
    gScroll.targetSpeed = Scroll{}.targetSpeed;
    frameNo_ = 0;
    sounds_.clear();
  }
  EnemyRecord& spawnTank(double y) {
    EnemyRecord* e = spawnEnemy(kBossCode, 0, 448.0, y, 512, 0, 0, 0, 0, 0, nullptr);
    EXPECT_NE(e, nullptr);
    return *e;
  }

  // One frame of the ground layer, the scroll, and the sound requests noted
  // (the re-trigger guard is lifted so that every request shows).
  void frame() {
    updateEnemyLayer(kGroundLayer);
    gScroll.x += gScroll.speed;
    for (int s : {kSoundTurn, kSoundClunk}) {
      if (gAudio.soundRequest[s]) sounds_.push_back({frameNo_, s});
      gAudio.soundRequest[s] = 0;
      gAudio.soundCooldown[s] = 0;
    }
    ++frameNo_;
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  template <typename Pred>
  bool runUntil(Pred done, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      frame();
    }
    return done();
  }

  static EnemyPartRecord& piece(const EnemyRecord& e, int index) { return partAt(e.upperParts[index]); }
  static int32_t phase(const EnemyRecord& e) { return e.aux32[1]; }
  static int liveParts() {
    int n = 0;
    for (const EnemyPartRecord& p : gParts.records)
      if (p.state != 0) ++n;
    return n;
  }
  // A tank's slot may at once be taken by the next record (the stage-clear
  // music cue, for one), so "gone" looks at the kind as well.
  static bool gone(const EnemyRecord& e) { return e.kind != 24 || e.state == kEnemyFree; }
  static int liveEffects() {
    int n = 0;
    for (const EffectRecord& f : gEffects)
      if (f.state != 0) ++n;
    return n;
  }
  static std::vector<int16_t> bulletHeadings(int32_t kind) {
    std::vector<int16_t> out;
    for (const BulletRecord& b : gBullets)
      if (b.state != kBulletFree && b.kind == kind) out.push_back(b.heading);
    return out;
  }
  static const EnemyRecord* musicCue() {
    for (int i = kEnemyLayerStart[kGroundLayer]; i < kEnemyLayerStart[kGroundLayer + 1]; ++i) {
      const EnemyRecord& r = gEnemies.records[i];
      if (r.state != kEnemyFree && r.kind == kKindMusicCue) return &r;
    }
    return nullptr;
  }
  // Wears the tank down to the side guns' end and waits for phase 1.
  void breakSideGuns(EnemyRecord& e) {
    e.hp = static_cast<int32_t>(2LL * e.maxHp / 3);
    frames(2);
  }
  int soundFrame(int sound, int from) const {
    for (const SoundAt& s : sounds_)
      if (s.sound == sound && s.frame >= from) return s.frame;
    return -1;
  }

  int frameNo_ = 0;
  std::vector<SoundAt> sounds_;
};

// --- building ------------------------------------------------------------------

TEST_F(BossTankTest, BuildsItsEighteenPartsInTableOrder) {
  struct Row {
    bool upper;
    int index, kind, anchor;  // anchor: upper index, -1 the body
    double forward, side;
    int angle, cell;
  };
  // In the order the parts are made: each takes the next free slot.
  const Row rows[] = {
      {false, 0, 28, -1, 0, -64, 0, 0},  {false, 1, 28, -1, 0, 64, 0, 0},
      {true, 3, 24, -1, -60, 0, 0, 0},   {true, 0, 24, 3, 25, -19, 0, 1},
      {true, 1, 24, 3, 25, 0, 0, 1},     {true, 2, 24, 3, 25, 19, 0, 1},
      {true, 8, 26, -1, 54, 0, 0, 0},    {true, 4, 25, 8, -45, -16, 0, 0},
      {true, 5, 25, 8, -45, 16, 0, 1},   {true, 6, 25, 4, -80, -17, 512, 2},
      {true, 7, 25, 5, -80, 17, 512, 2}, {true, 9, 26, 8, -32, -52, 0, 2},
      {true, 10, 26, 8, -32, 52, 0, 2},  {true, 11, 26, 8, 0, 0, 512, 6},
      {true, 15, 27, -1, -60, 0, 0, 0},  {true, 12, 27, -1, 25, -19, 0, 1},
      {true, 13, 27, -1, 25, 0, 0, 1},   {true, 14, 27, -1, 25, 19, 0, 1},
  };
  // Capture the parts as made, before their first updates move them on.
  EnemyRecord& e = spawnTank(kLeaderY);
  updateBossTank(e);
  ASSERT_EQ(e.state, kEnemyActive);
  EXPECT_EQ(e.lowerPartCount, 2);
  EXPECT_EQ(e.upperPartCount, 16);
  int previousSlot = -1;
  for (const Row& r : rows) {
    const int slot = r.upper ? e.upperParts[r.index] : e.lowerParts[r.index];
    ASSERT_GE(slot, 0) << r.index;
    EXPECT_GT(slot, previousSlot) << "made out of order at index " << r.index;
    previousSlot = slot;
    const EnemyPartRecord& p = partAt(slot);
    EXPECT_EQ(p.kind, r.kind) << r.index;
    EXPECT_EQ(p.tag, r.index);
    EXPECT_EQ(p.anchor, r.anchor < 0 ? nullptr : &piece(e, r.anchor)) << r.index;
    EXPECT_DOUBLE_EQ(p.offsetX, r.forward) << r.index;
    EXPECT_DOUBLE_EQ(p.offsetY, r.side) << r.index;
    EXPECT_DOUBLE_EQ(p.angle, r.angle) << r.index;
    EXPECT_EQ(p.cell, r.cell) << r.index;
    EXPECT_EQ(p.shadowOffset, 10) << "parts take the tank's shadow";
  }
}

TEST_F(BossTankTest, StartsAsABossBeyondTheRightEdgeWithItsClock) {
  EnemyRecord& e = spawnTank(kLeaderY);
  frame();
  EXPECT_EQ(e.state, kEnemyActive);
  EXPECT_EQ(e.isBoss, 1);
  EXPECT_EQ(e.hitMode, kHitShotsOnly);
  EXPECT_EQ(e.hp, 480000) << "rank 0, both weapons at level 0";
  EXPECT_EQ(e.score, 19400);
  EXPECT_DOUBLE_EQ(e.x, 448.0);
  EXPECT_EQ(e.cullMargin, -1);
  EXPECT_EQ(e.hitRadius[0], -1) << "the body is hit only through its parts";
  EXPECT_EQ(gStageShared.flag[2], kBossRetreatFrames);
  EXPECT_EQ(e.aux32b, kBossRetreatFrames - 1);
}

TEST_F(BossTankTest, ATankThatCannotGetItsPartsVanishesAndStillCountsDown) {
  for (int freeSlots : {0, 1, 9, 17}) {
    SetUp();
    gGame.bossesLeft = 1;
    for (int i = 0; i < kPartSlots - freeSlots; ++i) gParts.records[i].state = 2;
    EnemyRecord& e = spawnTank(kLeaderY);
    frames(2);
    EXPECT_TRUE(gone(e)) << freeSlots;
    EXPECT_EQ(gGame.bossesLeft, 0) << freeSlots;
    EXPECT_EQ(gGame.stageEndSeq, 1) << "a stage whose boss cannot be built still ends";
    EXPECT_EQ(liveParts(), kPartSlots - freeSlots) << "the parts it took are given back";
    EXPECT_EQ(gStageShared.flag[2], -1) << "no clock was shared";
  }
}

// --- fighting --------------------------------------------------------------------

TEST_F(BossTankTest, EntersThenRocksBetweenItsTurningLines) {
  EnemyRecord& e = spawnTank(kLeaderY);
  ASSERT_TRUE(runUntil([&] { return e.aux16a == kBossFighting; }, 400));
  EXPECT_LE(e.x, 96.0);
  EXPECT_GT(e.x, 96.0 - 2.4);

  // (line crossed, direction after the turn): forward turns at 80 except on
  // the fifth pass (40); backward turns at 200 except after the third (160).
  struct Turn {
    double line;
    int backing;
  };
  const Turn expected[] = {{80, 1},  {200, 0}, {80, 1},  {200, 0}, {80, 1},
                           {160, 0}, {80, 1},  {200, 0}, {40, 1},  {200, 0}, {80, 1}};
  int seen = 0;
  int backing = e.aux32[0];
  for (int i = 0; i < 3000 && seen < 11; ++i) {
    frame();
    if (e.aux32[0] == backing) continue;
    backing = e.aux32[0];
    const Turn& t = expected[seen];
    EXPECT_EQ(backing, t.backing) << "turn " << seen;
    EXPECT_NEAR(e.x, t.line, 2.0) << "turn " << seen;
    if (t.backing == 1) {
      EXPECT_LT(e.x, t.line) << "turn " << seen;
    } else {
      EXPECT_GT(e.x, t.line) << "turn " << seen;
    }
    ++seen;
  }
  EXPECT_EQ(seen, 11);
  EXPECT_GT(e.aux32b, 0) << "all this before the retreat";
}

TEST_F(BossTankTest, SideGunsBlowUpAtTwoThirdsOfTheHitPoints) {
  struct Case {
    int32_t hp;
    bool gunsLeft;
  };
  const Case cases[] = {{320001, true}, {320000, false}, {1000, false}};
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& e = spawnTank(kLeaderY);
    frames(3);
    ASSERT_EQ(e.maxHp, 480000);
    e.hp = c.hp;
    frames(3);
    for (int gun : {kPieceSideGunLeft, kPieceSideGunRight}) {
      EXPECT_EQ(piece(e, gun).state == 2, c.gunsLeft) << c.hp;
      if (!c.gunsLeft) {
        EXPECT_EQ(piece(e, gun).state, 4);
        EXPECT_EQ(piece(e, gun).cell, -1) << "a blown gun is no longer drawn";
      }
    }
    EXPECT_EQ(phase(e), c.gunsLeft ? 0 : 1) << c.hp;
    EXPECT_EQ(gStageShared.flag[0], phase(e)) << "the phase is shared";
  }
}

// The transformation, phase by phase, with the moments that start each one.
TEST_F(BossTankTest, TransformsThroughItsFivePhases) {
  EnemyRecord& e = spawnTank(kLeaderY);
  ASSERT_TRUE(runUntil([&] { return e.aux16a == kBossFighting; }, 400));
  const EnemyPartRecord& left = piece(e, kPieceArmourLeft);
  const EnemyPartRecord& right = piece(e, kPieceArmourRight);
  const EnemyPartRecord& plate = piece(e, kPieceFrontPlate);
  const EnemyPartRecord& turret = piece(e, kPieceTurret);

  // Phase 0: the turret stays turned away and unlit.
  EXPECT_DOUBLE_EQ(turret.angle, 0.0);
  for (int lit = kPieceLitFirst; lit <= kPieceLitLast; ++lit) EXPECT_EQ(piece(e, lit).cell, -1);

  breakSideGuns(e);
  ASSERT_EQ(phase(e), 1);

  // Phase 1: the plates slide out to +-53; the left one's arrival clunks and
  // shakes the front plate, and 21 frames later phase 2 begins.
  int arrived = -1;
  ASSERT_TRUE(runUntil([&] {
    if (arrived < 0 && left.offsetY == -53.0) {
      arrived = frameNo_ - 1;
      EXPECT_GT(plate.jitterFrames, 0) << "the front plate shakes";
    }
    return phase(e) == 2;
  }, 200));
  EXPECT_DOUBLE_EQ(right.offsetY, 53.0);
  EXPECT_EQ(soundFrame(kSoundClunk, 0), arrived);
  EXPECT_EQ(frameNo_ - 1 - arrived, 21);

  // Phase 2: both plates swing, the left one with sound 36 on its first step,
  // the right one the other way; phase 3 once the left is past 64.
  const int phase2 = frameNo_;
  ASSERT_TRUE(runUntil([&] { return phase(e) == 3; }, 100));
  EXPECT_EQ(soundFrame(kSoundTurn, phase2), phase2);
  EXPECT_DOUBLE_EQ(left.angle, 68.0);
  // The right plate, later in the walk, already turned in the frame the left
  // one opened phase 2.
  EXPECT_DOUBLE_EQ(right.angle, 1024.0 - 72.0);

  // Phase 3: the front plate slides forward to 96; phase 4 when the right
  // plate has turned round to exactly 512, with a clunk.
  ASSERT_TRUE(runUntil([&] { return phase(e) == 4; }, 200));
  EXPECT_DOUBLE_EQ(right.angle, 512.0);
  EXPECT_DOUBLE_EQ(plate.offsetX, 96.0);
  EXPECT_EQ(soundFrame(kSoundClunk, phase2), frameNo_ - 1);
  EXPECT_DOUBLE_EQ(turret.angle, 0.0) << "the turret waits for phase 4";

  // Phase 4: the turret turns round toward the ship's side; within 256 of it
  // phase 5 begins.
  const int phase4 = frameNo_;
  ASSERT_TRUE(runUntil([&] { return phase(e) == 5; }, 200));
  EXPECT_NEAR(frameNo_ - phase4, 80, 1);
  EXPECT_LE(std::fabs(angleDeltaF(turret.angle, 512.0)), 256.0);

  // Phase 5: lit copies show, the barrels fire, the front plate slides back
  // to 64 with a clunk.
  const int phase5 = frameNo_;
  frames(2);
  for (int lit = kPieceLitFirst; lit <= kPieceLitLast; ++lit) {
    const EnemyPartRecord& copy = piece(e, lit);
    const EnemyPartRecord& source = piece(e, lit - kPieceLitFirst);
    EXPECT_EQ(copy.cell, lit == kPieceLitLast ? 0 : 1);
    EXPECT_DOUBLE_EQ(copy.x, source.x);
    EXPECT_DOUBLE_EQ(copy.angle, source.angle);
  }
  ASSERT_TRUE(runUntil([&] { return plate.offsetX == 64.0; }, 100));
  EXPECT_EQ(soundFrame(kSoundClunk, phase5), frameNo_ - 1);
  ASSERT_TRUE(runUntil([&] { return bulletHeadings(3).size() >= 3; }, 200))
      << "the three barrels fire together";
  EXPECT_EQ(phase(e), 5);
  EXPECT_EQ(gStageShared.flag[0], 5);
}

TEST_F(BossTankTest, TheTurretHoldsStillWhileItsBarrelsFire) {
  EnemyRecord& e = spawnTank(kLeaderY);
  frames(200);
  e.aux32[1] = 5;
  EnemyPartRecord& turret = piece(e, kPieceTurret);
  turret.angle = 512.0;
  int firing = 0, turnedWhileFiring = 0, turnedWhileIdle = 0;
  for (int i = 0; i < 300; ++i) {
    // The ship darts from side to side, so the turret always has a turn to make.
    gShip.y = i % 2 == 0 ? 300.0 : -300.0;
    const double before = turret.angle;
    frame();
    if (piece(e, 0).burst != 0) {
      ++firing;
      if (turret.angle != before) ++turnedWhileFiring;
    } else if (turret.angle != before) {
      ++turnedWhileIdle;
    }
  }
  EXPECT_GT(firing, 0);
  EXPECT_GT(turnedWhileIdle, 0);
  EXPECT_EQ(turnedWhileFiring, 0);
}

TEST_F(BossTankTest, MissilePodsFireFourVolleysOfThreeAfterBeingArmed) {
  struct Case {
    double y;
    int32_t pod;
    std::vector<int16_t> angles;  // one volley, in firing order
  };
  const Case cases[] = {{kLeaderY, kPiecePodUpper, {640, 576, 512}},
                        {kLeaderY, kPiecePodLower, {384, 448, 512}}};
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& e = spawnTank(c.y);
    ASSERT_TRUE(runUntil([&] { return e.aux16a == kBossFighting; }, 400));
    // The other pod fires the same bullets: keep it quiet.
    piece(e, c.pod == kPiecePodUpper ? kPiecePodLower : kPiecePodUpper).state = 4;
    EnemyPartRecord& pod = piece(e, c.pod);
    resetBullets();
    ASSERT_TRUE(runUntil([&] { return pod.burst != 0; }, 800));
    ASSERT_TRUE(runUntil([&] { return pod.burst == 0; }, 400));
    const std::vector<int16_t> got = bulletHeadings(12);
    ASSERT_EQ(got.size(), 12u) << c.pod;
    for (size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], c.angles[i % 3]) << c.pod << " " << i;
  }
}

TEST_F(BossTankTest, FrontGunSpreadsFiveShotsMirroredAboveTheCentreLine) {
  struct Case {
    double y;
    int spread[5];
  };
  const Case cases[] = {{kLeaderY, {0, 20, -20, 40, -40}}, {kFollowerY, {0, -20, 20, -40, 40}}};
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& e = spawnTank(c.y);
    ASSERT_TRUE(runUntil([&] { return e.aux16a == kBossFighting; }, 400));
    EnemyPartRecord& gun = piece(e, kPieceFrontGun);
    resetBullets();
    ASSERT_TRUE(runUntil([&] { return gun.burst != 0; }, 400));
    ASSERT_TRUE(runUntil([&] { return gun.burst == 0; }, 400));
    const std::vector<int16_t> got = bulletHeadings(4);
    ASSERT_EQ(got.size(), 5u);
    for (int i = 0; i < 5; ++i)
      EXPECT_EQ(angleDelta(got[i], got[0]), c.spread[i]) << "tank at y " << c.y << " shot " << i;
    EXPECT_NE(gun.auxF[1], 0.0) << "still spinning down after the burst";
  }
}

TEST_F(BossTankTest, OnlyTheTurretAndTheArmourPlatesTakeShots) {
  struct Case {
    const char* target;
    bool upper;
    int index;
    double dx;  // along the part, away from its neighbours
    bool hurts;
  };
  const Case cases[] = {
      {"main turret", true, kPieceTurret, 0, true},
      {"left armour", true, kPieceArmourLeft, -88, true},
      {"right armour", true, kPieceArmourRight, -33, true},
      {"missile pod", true, kPiecePodUpper, 0, false},
      {"front gun", true, kPieceFrontGun, 0, false},
      {"track", false, 0, 120, false},
  };
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& e = spawnTank(kLeaderY);
    ASSERT_TRUE(runUntil([&] { return e.aux16a == kBossFighting; }, 400));
    frames(20);
    const EnemyPartRecord& p = c.upper ? piece(e, c.index) : partAt(e.lowerParts[c.index]);
    const double side = c.index == kPieceArmourLeft ? -22 : (c.index == kPieceArmourRight ? 17 : 0);
    const int32_t hp = e.hp;
    gShots.state[0] = kShotActive;
    gShots.testCircles[0] = 1;
    gShots.circleRadius[0][0] = 4;
    gShots.x[0] = p.x + c.dx;
    gShots.y[0] = p.y + side;
    gShots.damage[0] = 100;
    frame();
    EXPECT_EQ(e.hp < hp, c.hurts) << c.target;
  }
}

// --- two tanks -------------------------------------------------------------------

TEST_F(BossTankTest, TheFollowerTransformsOnlyOnceTheLeaderIsDestroyedOrFullyTransformed) {
  enum Leader { AliveInPhase0, AliveInPhase4, Destroyed, InPhase5 };
  struct Case {
    const char* name;
    Leader leader;
    int32_t followerPhase;
  };
  const Case cases[] = {{"leader alive", AliveInPhase0, 0},
                        {"leader transforming", AliveInPhase4, 0},
                        {"leader destroyed", Destroyed, 1},
                        {"leader fully transformed", InPhase5, 1}};
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& leader = spawnTank(kLeaderY);
    EnemyRecord& follower = spawnTank(kFollowerY);
    ASSERT_LT(leader.slot, follower.slot);
    frames(3);
    breakSideGuns(follower);
    frames(3);
    ASSERT_EQ(phase(follower), 0) << c.name;
    if (c.leader == AliveInPhase4) leader.aux32[1] = 4;
    if (c.leader == InPhase5) leader.aux32[1] = 5;
    if (c.leader == Destroyed) leader.state = kEnemyDestroyed;
    frame();
    // The leader's own step shares the news; the follower, later in the
    // walk, acts on it in the same frame.
    EXPECT_EQ(phase(follower), c.followerPhase) << c.name;
    EXPECT_EQ(gStageShared.flag[1], c.followerPhase) << c.name;
    if (c.leader == Destroyed) {
      EXPECT_EQ(leader.state, kEnemyLeaving);
      EXPECT_EQ(gStageShared.flag[0], 5);
    }
  }
}

TEST_F(BossTankTest, TheFollowerRunsOnTheLeadersClock) {
  struct Case {
    const char* name;
    int leaderFramesFirst;  // -1: no leader at all
    int32_t followerClock;  // right after its first frame
  };
  const Case cases[] = {{"spawned together", 0, 3599},
                        {"spawned 500 frames later", 500, 3099},
                        {"no leader: keeps its own clock", -1, 3599}};
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord* leader = c.leaderFramesFirst >= 0 ? &spawnTank(kLeaderY) : nullptr;
    frames(c.leaderFramesFirst > 0 ? c.leaderFramesFirst : 0);
    EnemyRecord& follower = spawnTank(kFollowerY);
    frame();
    EXPECT_EQ(follower.aux32b, c.followerClock) << c.name;
    frames(10);
    if (leader) {
      EXPECT_EQ(follower.aux32b, leader->aux32b) << c.name;
      EXPECT_EQ(gStageShared.flag[3], gStageShared.flag[2]) << c.name;
    } else {
      EXPECT_EQ(gStageShared.flag[2], -1) << c.name;
      EXPECT_EQ(gStageShared.flag[3], follower.aux32b + 1) << c.name;
    }
  }
}

// --- leaving -----------------------------------------------------------------------

TEST_F(BossTankTest, AfterItsTimeRunsOutItBrakesDrivesOffAndTheStageClears) {
  struct Case {
    const char* name;
    double followerY;  // 0: the leader alone
  };
  const Case cases[] = {{"leader alone", 0.0}, {"leader and follower", kFollowerY}};
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& leader = spawnTank(kLeaderY);
    EnemyRecord* follower = c.followerY != 0.0 ? &spawnTank(c.followerY) : nullptr;
    gGame.bossesLeft = follower ? 2 : 1;
    frames(kBossRetreatFrames);
    EXPECT_EQ(leader.state, kEnemyActive) << c.name;
    EXPECT_NE(leader.aux16a, kBossBraking) << c.name;
    frame();
    EXPECT_EQ(leader.aux16a, kBossBraking) << c.name;
    ASSERT_TRUE(runUntil([&] { return leader.aux16a == kBossDrivingOff; }, 60)) << c.name;
    frames(30);
    EXPECT_NEAR(leader.speed, 2.0, 1e-9) << c.name << ": the two speed rules settle it";
    EXPECT_DOUBLE_EQ(leader.heading, 512.0);
    double lastX = 0.0;
    ASSERT_TRUE(runUntil([&] {
      if (!gone(leader)) lastX = leader.x;
      return gone(leader);
    }, 600)) << c.name;
    EXPECT_LT(lastX, -320.0 - 128.0) << "freed only once it and its parts are out of the field";
    if (follower) {
      // On the leader's clock and the same road, it leaves with the leader.
      ASSERT_TRUE(runUntil([&] { return gone(*follower); }, 60)) << c.name;
    }
    EXPECT_EQ(gGame.bossesLeft, 0) << c.name;
    EXPECT_EQ(gGame.stageEndSeq, 1) << c.name;
    const EnemyRecord* cue = musicCue();
    ASSERT_NE(cue, nullptr) << c.name;
    EXPECT_EQ(cue->cell, 5) << "the cue stops the music";
    EXPECT_EQ(liveParts(), 0) << c.name;
  }
}

TEST_F(BossTankTest, DestroyedItLeavesItsBurntHullToScrollAway) {
  EnemyRecord& e = spawnTank(kFollowerY);
  gGame.bossesLeft = 1;
  ASSERT_TRUE(runUntil([&] { return e.aux16a == kBossFighting; }, 400));
  e.hp = 0;
  e.state = kEnemyDestroyed;
  const int effectsBefore = liveEffects();
  frame();
  EXPECT_EQ(e.state, kEnemyLeaving);
  EXPECT_EQ(e.cell, 1) << "the burnt hull";
  EXPECT_EQ(gStageShared.flag[1], 5);
  EXPECT_EQ(gGame.bossesLeft, 0);
  EXPECT_EQ(gGame.stageEndSeq, 1);
  EXPECT_GT(liveEffects(), effectsBefore) << "it blows up";
  frames(3);
  EXPECT_EQ(liveParts(), 0) << "every part has played its end";

  gScroll.speed = -3.0;
  const double x = e.x;
  frames(10);
  EXPECT_DOUBLE_EQ(e.x, x - 30.0) << "the hull rides with the ground";
  ASSERT_TRUE(runUntil([&] { return e.state == kEnemyFree; }, 400));
  EXPECT_LT(e.x, -320.0);
  frame();
  EXPECT_EQ(gGame.bossesLeft, 0) << "counted once";
}

}  // namespace boss_tank_test
}  // namespace qx
