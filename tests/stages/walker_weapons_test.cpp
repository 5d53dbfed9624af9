// The stage-2 walker's weapons, each driven alone through the real step:
// what every burst puts out (bullet kind, count, speed, direction, muzzle)
// and on which frame, measured from the frame the burst begins. The other
// weapons are silenced so that every bullet in the log is the tested gun's.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "stages/stage_fixture.hpp"
#include "stages/walker_layout.hpp"

namespace qx {
namespace walker_weapons_test {

constexpr int kOpeningGuns[2] = {0, 1};
constexpr int kFrontGun = 2;
constexpr int kTurret = 16, kFanGuns[2] = {17, 18}, kRearGun = 19;
constexpr int16_t kWreck = 4;
// Level 101 asks for balance value 2.
constexpr int16_t kBalanceTwo = 101;

// A bullet as it was spawned, with the frame it appeared in.
struct Shot {
  int frame;
  int32_t kind;
  double x, y, speed;
  int16_t heading;
  int32_t mode;  // a beam's width
  const EnemyPartRecord* parent;
  double muzzleForward, muzzleSide;
};

double wrapTurn(double a) {
  while (a < 0) a += 1024;
  while (a >= 1024) a -= 1024;
  return a;
}

class WalkerWeaponsTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(2);
    gDrawOrder = DrawOrder{};
    hearEverySound();
    gShip.x = -250.0;
    gShip.y = 0.0;
    frame_ = 0;
    shots_.clear();
    sounds_.clear();
  }

  // Built, and brought to the front of the view where its guns may fire;
  // the ground then carries it the last few pixels to its walking line.
  EnemyRecord& builtWalker() {
    EnemyRecord* e = spawnEnemy(kWalkerCode, 0, 400, 0, 512, 0, 0, 0, 0, 0, nullptr);
    EXPECT_NE(e, nullptr);
    step(*e);
    step(*e);
    e->x = 260.0;
    return *e;
  }

  // One frame of the walker; the bullets it spawned are logged and cleared,
  // so each frame's log holds only that frame's shots.
  void step(EnemyRecord& e) {
    updateEnemy(e);
    gScroll.x += gScroll.speed;
    for (const BulletRecord& b : gBullets)
      if (b.state != kBulletFree)
        shots_.push_back({frame_, b.kind, b.x, b.y, b.speed, b.heading, b.a, b.parent, b.muzzleForward,
                          b.muzzleSide});
    resetBullets();
    for (int s = 0; s < kSoundSlots; ++s) {
      if (gAudio.soundRequest[s]) sounds_.push_back({frame_, s});
      gAudio.soundRequest[s] = 0;
      gAudio.soundCooldown[s] = 0;
    }
    ++frame_;
  }
  // Steps until the condition holds after a step; the frame it held in.
  template <typename Pred>
  int stepUntil(EnemyRecord& e, Pred done, int limit) {
    for (int i = 0; i < limit; ++i) {
      step(e);
      if (done()) return frame_ - 1;
    }
    ADD_FAILURE() << "not reached in " << limit << " frames";
    return -1;
  }

  std::vector<Shot> shotsOf(int32_t kind) const {
    std::vector<Shot> out;
    for (const Shot& s : shots_)
      if (s.kind == kind) out.push_back(s);
    return out;
  }
  bool heardAt(int slot, int frame) const {
    for (const auto& s : sounds_)
      if (s.first == frame && s.second == slot) return true;
    return false;
  }

  // A hatch that never opens: its gun stays shut and silent.
  static void keepShut(EnemyRecord& e, int hatch) { upper(e, hatch).aux32[0] = 1000000; }
  static void silenceNose(EnemyRecord& e) {
    for (int place : {kOpeningGuns[0], kOpeningGuns[1], kFrontGun}) upper(e, place).state = kWreck;
  }
  static void placeShipCentre(double x, double y) {
    gShip.x = x - gShip.centreOffsetX;
    gShip.y = y - gShip.centreOffsetY;
  }

  int frame_ = 0;
  std::vector<Shot> shots_;
  std::vector<std::pair<int, int>> sounds_;
};

// --- turret group -------------------------------------------------------------

// Seven volleys from +-192 to 0 and back out by 64, the middle one a single
// bullet: thirteen bullets of kind 12 at 2.9 around the turret's aim, a
// rank-scaled interval apart, once the gun has opened to its last cell.
TEST_F(WalkerWeaponsTest, FanGunFiresSevenVolleysOfThirteenBulletsAroundTheTurretsAim) {
  struct Case {
    int gun, other;
    int16_t rank;
  };
  const Case cases[] = {{kFanGuns[0], kFanGuns[1], 0}, {kFanGuns[1], kFanGuns[0], 0}, {kFanGuns[0], kFanGuns[1], 1000}};
  // The step taken from the aim: the first bullet at aim - step, the second
  // (when the step is not 0) at aim + step.
  const int32_t spread[7] = {192, 128, 64, 0, -64, -128, -192};
  for (const Case& c : cases) {
    SetUp();
    gGame.rank = c.rank;
    EnemyRecord& e = builtWalker();
    silenceNose(e);
    for (int h : kHatches) keepShut(e, h);
    upper(e, c.other).state = 3;  // freed on its next update
    e.aux32[2] = 2;               // the hard phase wakes the turret group
    EnemyPartRecord& gun = upper(e, c.gun);
    std::vector<double> angleBefore, gunX, gunY;
    const int start = stepUntil(e, [&] { return gun.burst != 0; }, 2000);
    ASSERT_GE(start, 0);
    EXPECT_EQ(upper(e, kTurret).aux32[0], 2) << "fires only once the turret is awake";
    const int32_t every = fireInterval(5, 100, c.rank);
    int end = -1;
    for (int j = 1; j < 200 && end < 0; ++j) {
      angleBefore.push_back(gun.angle);
      step(e);
      gunX.push_back(gun.x);
      gunY.push_back(gun.y);
      if (gun.burst == 0) end = j;
    }
    SCOPED_TRACE(::testing::Message() << "gun " << c.gun << " rank " << c.rank);
    const std::vector<Shot> got = shotsOf(12);
    ASSERT_EQ(got.size(), 13u);
    size_t n = 0;
    for (int v = 0; v < 7; ++v) {
      // Opened (cell 2 to 5, one cell every third count) 7 frames in; the
      // volley count then runs from there.
      const int j = 6 + (v + 1) * every;
      const double ref = angleBefore[j - 1];
      std::vector<int16_t> headings = {angleIndexOf(ref - spread[v])};
      if (spread[v] != 0) headings.push_back(angleIndexOf(ref + spread[v]));
      for (int16_t h : headings) {
        ASSERT_LT(n, got.size());
        const Shot& s = got[n++];
        EXPECT_EQ(s.frame, start + j) << "volley " << v;
        EXPECT_EQ(s.heading, h) << "volley " << v;
        EXPECT_DOUBLE_EQ(s.speed, 2.9);
        EXPECT_DOUBLE_EQ(s.x, gunX[j - 1]);
        EXPECT_DOUBLE_EQ(s.y, gunY[j - 1]);
      }
    }
    EXPECT_EQ(end, 6 + 7 * every) << "the burst ends with its seventh volley";
  }
}

// Five volleys of kind 4 around one aim taken at the burst's first shot,
// each wider and slower than the last; the gun first opens and spins up.
TEST_F(WalkerWeaponsTest, RearGunSpreadsFiveVolleysAroundTheAimItTookOnce) {
  struct Volley {
    int spread;
    double speed;
  };
  const Volley volleys[5] = {{0, 3.8}, {30, 3.6}, {90, 3.4}, {60, 3.2}, {120, 3.0}};
  struct Case {
    int16_t rank;
    double shipYAfterFirstVolley;
  };
  for (const Case c : {Case{0, 200.0}, Case{1000, -200.0}, Case{500, 0.0}}) {
    SetUp();
    gGame.rank = c.rank;
    EnemyRecord& e = builtWalker();
    for (int h : kHatches) keepShut(e, h);
    EnemyPartRecord& gun = upper(e, kRearGun);
    const int start = stepUntil(e, [&] { return gun.burst != 0; }, 1000);
    ASSERT_GE(start, 0);
    const int32_t every = fireInterval(4, kBalanceTwo, c.rank);
    const int32_t at = fireInterval(2, kBalanceTwo, c.rank);
    // Open at 9 on the eighth frame (a cell on every burst count of the form
    // 3k + 1 from 6), then the spin grows by 8 to 32: past 30 three frames on.
    std::vector<int> volleyFrames;
    for (int j = 11; volleyFrames.size() < 5; ++j)
      if ((j + 2) % every == at) volleyFrames.push_back(j);
    std::vector<double> gunX, gunY;
    int16_t aim = -1;
    int end = -1;
    for (int j = 1; j < 300 && end < 0; ++j) {
      step(e);
      gunX.push_back(gun.x);
      gunY.push_back(gun.y);
      if (j == volleyFrames[0]) {
        aim = directionTo(gun.x, gun.y, gShip.x + gShip.centreOffsetX, gShip.y + gShip.centreOffsetY);
        gShip.y = c.shipYAfterFirstVolley;  // a fresh aim would now differ
      }
      if (gun.burst == 0) end = j;
    }
    SCOPED_TRACE(::testing::Message() << "rank " << c.rank);
    const std::vector<Shot> got = shotsOf(4);
    ASSERT_EQ(got.size(), 9u);
    size_t n = 0;
    for (int v = 0; v < 5; ++v) {
      const int j = volleyFrames[v];
      std::vector<int16_t> headings = {angleIndexOf(aim - volleys[v].spread)};
      if (volleys[v].spread != 0) headings.push_back(angleIndexOf(aim + volleys[v].spread));
      for (int16_t h : headings) {
        const Shot& s = got[n++];
        EXPECT_EQ(s.frame, start + j) << "volley " << v;
        EXPECT_EQ(s.heading, h) << "volley " << v;
        EXPECT_DOUBLE_EQ(s.speed, volleys[v].speed) << "volley " << v;
        EXPECT_DOUBLE_EQ(s.x, gunX[j - 1]);
        EXPECT_DOUBLE_EQ(s.y, gunY[j - 1]);
      }
    }
    EXPECT_EQ(end, volleyFrames[4]) << "the burst ends with its fifth volley";
  }
}

// --- nose -----------------------------------------------------------------------

// Each opening gun opens over four cells, then puts out eight bullets of
// kind 12 at 3.3 straight ahead (512) from 8 in front of it, six frames
// apart, and shuts; its bursts come one scaled period of 128 apart.
TEST_F(WalkerWeaponsTest, OpeningGunPutsOutEightStraightBulletsSixFramesApart) {
  for (const int place : kOpeningGuns) {
    SetUp();
    EnemyRecord& e = builtWalker();
    upper(e, 1 - place).state = kWreck;  // the other one keeps quiet
    EnemyPartRecord& gun = upper(e, place);
    const int start = stepUntil(e, [&] { return gun.burst != 0; }, 1000);
    ASSERT_GE(start, 0);
    const int32_t period = fireInterval(128, 100, 0);
    std::vector<double> gunX, gunY;
    int end = -1, next = -1;
    for (int j = 1; j <= period && next < 0; ++j) {
      step(e);
      gunX.push_back(gun.x);
      gunY.push_back(gun.y);
      if (end < 0 && gun.burst == 0) end = j;
      if (end > 0 && gun.burst != 0) next = j;
    }
    SCOPED_TRACE(::testing::Message() << "opening gun " << place);
    const std::vector<Shot> got = shotsOf(12);
    ASSERT_EQ(got.size(), 8u);
    for (int i = 0; i < 8; ++i) {
      // Open (cell 4) on the burst count 12, ten frames in; the ninth count
      // from there is the first multiple of 6 past 8.
      const int j = 21 + 6 * i;
      EXPECT_EQ(got[i].frame, start + j) << "bullet " << i;
      EXPECT_EQ(got[i].heading, 512);
      EXPECT_DOUBLE_EQ(got[i].speed, 3.3);
      EXPECT_DOUBLE_EQ(got[i].x, gunX[j - 1] - 8);
      EXPECT_DOUBLE_EQ(got[i].y, gunY[j - 1]);
    }
    EXPECT_EQ(end, 21 + 6 * 7) << "shuts with its eighth bullet";
    EXPECT_EQ(next, period) << "the next burst one period after the first";
  }
}

// Six pairs of kind 13 at 2.9 from the two barrels, (19, -8) and (19, 8),
// along the aim it held when the burst began, a rank-scaled interval of
// base 6 (balance value 2) apart.
TEST_F(WalkerWeaponsTest, FrontGunFiresSixPairsFromItsTwoBarrelsAlongOneHeading) {
  for (const int16_t rank : {0, 1000}) {
    SetUp();
    gGame.rank = rank;
    EnemyRecord& e = builtWalker();
    for (int h : kHatches) keepShut(e, h);
    EnemyPartRecord& gun = upper(e, kFrontGun);
    const int start = stepUntil(e, [&] { return gun.burst != 0; }, 1000);
    ASSERT_GE(start, 0);
    const double held = gun.baseAngle;
    gShip.y = 180.0;  // the gun does not follow while it fires
    const int32_t every = fireInterval(6, kBalanceTwo, rank);
    std::vector<double> gunX, gunY;
    int end = -1;
    for (int j = 1; j < 300 && end < 0; ++j) {
      step(e);
      gunX.push_back(gun.x);
      gunY.push_back(gun.y);
      if (gun.burst == 0) {
        end = j;
      } else {
        EXPECT_DOUBLE_EQ(gun.baseAngle, held);
      }
    }
    SCOPED_TRACE(::testing::Message() << "rank " << rank);
    const std::vector<Shot> got = shotsOf(13);
    ASSERT_EQ(got.size(), 12u);
    int pair = 0;
    for (int j = 1; pair < 6; ++j) {
      // The burst count on the j-th frame after the start is j + 2.
      if ((j + 2) % every != 0) continue;
      for (int b = 0; b < 2; ++b) {
        const Shot& s = got[2 * pair + b];
        const double side = b == 0 ? -8 : 8;
        EXPECT_EQ(s.frame, start + j) << "pair " << pair;
        EXPECT_EQ(s.heading, angleIndexOf(held));
        EXPECT_DOUBLE_EQ(s.speed, 2.9);
        EXPECT_DOUBLE_EQ(s.x, polarX(gunX[j - 1], 19, side, held));
        EXPECT_DOUBLE_EQ(s.y, polarY(gunY[j - 1], 19, side, held));
      }
      if (++pair == 6) {
        EXPECT_EQ(end, j) << "the sixth pair ends the burst";
      }
    }
  }
}

// --- hatch guns -------------------------------------------------------------------

class HatchWeaponTest : public WalkerWeaponsTest {
 protected:
  // One hatch opens at once with its gun holding the given weapon; the nose
  // and the other hatches keep quiet.
  EnemyPartRecord& armHatch(EnemyRecord& e, int hatch, int32_t weapon) {
    silenceNose(e);
    for (int h : kHatches) keepShut(e, h);
    upper(e, hatch).aux32[0] = 1;
    EnemyPartRecord& gun = upper(e, hatch - 1);
    gun.cell = weapon;
    return gun;
  }
};

// Warning line (width 0, sound 25) at once, the real beam (width 8, sound
// 28, recoil 16) 30 frames later, both kind 9 at 15 from 19 ahead, and no
// turning for the 80 frames of the burst.
TEST_F(HatchWeaponTest, BeamWarnsThenFiresThirtyFramesLaterWithoutTurning) {
  for (const int hatch : {4, 10}) {
    SetUp();
    EnemyRecord& e = builtWalker();
    EnemyPartRecord& gun = armHatch(e, hatch, 0);
    const int start = stepUntil(e, [&] { return gun.burst != 0; }, 1000);
    ASSERT_GE(start, 0);
    const double held = gun.angle;
    gShip.y = gShip.y > 0 ? -200.0 : 200.0;
    struct Row {
      int frame;
      int32_t width;
      int sound;
    };
    const Row rows[] = {{0, 0, 25}, {30, 8, 28}};
    int end = -1;
    for (int j = 1; j < 200 && end < 0; ++j) {
      step(e);
      if (j == 30) {
        EXPECT_EQ(gun.aux32[3], 1);
        EXPECT_DOUBLE_EQ(gun.recoil, 16 - 0.5) << "16, less the frame's own decay";
      }
      if (gun.burst == 0) {
        end = j;
      } else {
        EXPECT_DOUBLE_EQ(gun.angle, held) << "frame " << j;
      }
    }
    SCOPED_TRACE(::testing::Message() << "hatch " << hatch);
    const std::vector<Shot> got = shotsOf(9);
    ASSERT_EQ(got.size(), 2u);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(got[i].frame, start + rows[i].frame);
      EXPECT_EQ(got[i].mode, rows[i].width);
      EXPECT_TRUE(heardAt(rows[i].sound, start + rows[i].frame)) << "sound " << rows[i].sound;
      EXPECT_EQ(got[i].parent, &gun);
      EXPECT_DOUBLE_EQ(got[i].muzzleForward, 19);
      EXPECT_DOUBLE_EQ(got[i].muzzleSide, 0);
      EXPECT_DOUBLE_EQ(got[i].speed, 15);
      EXPECT_EQ(got[i].heading, angleIndexOf(held));
    }
    EXPECT_EQ(end, 79) << "80 frames counted down from the start";
    EXPECT_TRUE(shotsOf(13).empty());
  }
}

// From angle 0 the gun turns one whole circle at the scaled rate of 6.2,
// against the clock on the upper flank and with it on the lower one, firing
// kind 13 at 3.1 forward from (20, 0) and backward from (-20, 0).
TEST_F(HatchWeaponTest, StreamTurnsOneFullCircleFiringForwardAndBack) {
  struct Case {
    int hatch;
    double sign;
    int16_t rank;
  };
  for (const Case c : {Case{4, 1, 0}, Case{10, -1, 0}, Case{6, 1, 1000}, Case{12, -1, 1000}}) {
    SetUp();
    gGame.rank = c.rank;
    EnemyRecord& e = builtWalker();
    EnemyPartRecord& gun = armHatch(e, c.hatch, 1);
    const int start = stepUntil(e, [&] { return gun.burst != 0; }, 1000);
    ASSERT_GE(start, 0);
    const double d = c.sign * scaledRate(6.2, 100, c.rank);
    const int32_t every = fireInterval(4, 100, c.rank), at = fireInterval(2, 100, c.rank);
    // The expected turn, frame by frame, as the text tells it.
    double angle = wrapTurn(d), turned = std::fabs(d);
    struct Expect {
      int frame;
      double angle;
    };
    std::vector<Expect> rows;
    int endAt = -1;
    for (int j = 1; endAt < 0; ++j) {
      if ((j + 2) % every == at) rows.push_back({j, angle});
      if (turned >= 1024) endAt = j;
      angle = wrapTurn(angle + d);
      turned += std::fabs(d);
    }
    std::vector<double> gunX, gunY;
    int end = -1;
    for (int j = 1; j < 1000 && end < 0; ++j) {
      step(e);
      gunX.push_back(gun.x);
      gunY.push_back(gun.y);
      if (gun.burst == 0) end = j;
    }
    SCOPED_TRACE(::testing::Message() << "hatch " << c.hatch << " rank " << c.rank);
    EXPECT_EQ(end, endAt);
    const std::vector<Shot> got = shotsOf(13);
    ASSERT_EQ(got.size(), 2 * rows.size());
    for (size_t i = 0; i < rows.size(); ++i) {
      const Expect& r = rows[i];
      const Shot& fore = got[2 * i];
      const Shot& aft = got[2 * i + 1];
      EXPECT_EQ(fore.frame, start + r.frame);
      EXPECT_EQ(aft.frame, start + r.frame);
      EXPECT_EQ(fore.heading, angleIndexOf(r.angle)) << "shot " << i;
      EXPECT_EQ(aft.heading, angleIndexOf(r.angle + 512)) << "shot " << i;
      EXPECT_DOUBLE_EQ(fore.speed, 3.1);
      EXPECT_DOUBLE_EQ(aft.speed, 3.1);
      EXPECT_DOUBLE_EQ(fore.x, polarX(gunX[r.frame - 1], 20, 0, r.angle));
      EXPECT_DOUBLE_EQ(aft.y, polarY(gunY[r.frame - 1], -20, 0, r.angle));
    }
    step(e);
    EXPECT_DOUBLE_EQ(gun.angle, 0) << "back at 0 while it rests";
  }
}

// Three volleys of three, kind 13 at 3.5, at the burst counts 8, 16 and 24,
// fanned 64 either side of the held aim from (18, -17), (20, 0), (18, 17).
TEST_F(HatchWeaponTest, FanPutsOutThreeVolleysOfThreeAtCounts8To24) {
  struct Shape {
    double forward, side, turn;
  };
  const Shape shape[3] = {{18, -17, -64}, {20, 0, 0}, {18, 17, 64}};
  for (const int hatch : {8, 14}) {
    SetUp();
    EnemyRecord& e = builtWalker();
    EnemyPartRecord& gun = armHatch(e, hatch, 2);
    const int start = stepUntil(e, [&] { return gun.burst != 0; }, 1000);
    ASSERT_GE(start, 0);
    const double held = gun.angle;
    gShip.y = -gShip.y + 150.0;
    std::vector<double> gunX, gunY;
    int end = -1;
    for (int j = 1; j < 200 && end < 0; ++j) {
      step(e);
      gunX.push_back(gun.x);
      gunY.push_back(gun.y);
      if (gun.burst == 0) end = j;
    }
    SCOPED_TRACE(::testing::Message() << "hatch " << hatch);
    const std::vector<Shot> got = shotsOf(13);
    ASSERT_EQ(got.size(), 9u);
    for (int v = 0; v < 3; ++v) {
      const int j = 8 * (v + 1) - 2;  // the count is 2 on the starting frame
      for (int k = 0; k < 3; ++k) {
        const Shot& s = got[3 * v + k];
        EXPECT_EQ(s.frame, start + j) << "volley " << v;
        EXPECT_EQ(s.heading, angleIndexOf(held + shape[k].turn));
        EXPECT_DOUBLE_EQ(s.speed, 3.5);
        EXPECT_DOUBLE_EQ(s.x, polarX(gunX[j - 1], shape[k].forward, shape[k].side, held));
        EXPECT_DOUBLE_EQ(s.y, polarY(gunY[j - 1], shape[k].forward, shape[k].side, held));
      }
    }
    EXPECT_EQ(end, 30) << "ends at the count 32";
  }
}

// --- steering ----------------------------------------------------------------------

// The walker leans toward the ship's side once the ship is past +-120 and
// itself not yet past the same line, turning 4 a frame.
TEST_F(WalkerWeaponsTest, LeansTowardTheShipOnlyPastOneHundredAndTwenty) {
  struct Case {
    double shipY, walkerY;
    double turn;  // this frame's change of heading from 0
  };
  const Case cases[] = {
      {-121, 0, -4},   {-120, 0, 0},  {-300, -119, -4}, {-300, -120, 0},
      {121, 0, 4},     {120, 0, 0},   {300, 119, 4},    {300, 120, 0},
      {0, 0, 0},       {-300, 200, -4},
  };
  for (const Case& c : cases) {
    SetUp();
    EnemyRecord& e = builtWalker();
    for (int i = 0; i < 200 && e.aux32[0] == 0; ++i) step(e);
    ASSERT_EQ(e.aux32[0], 1);
    e.heading = 0;
    e.y = c.walkerY;
    placeShipCentre(-250, c.shipY);
    step(e);
    EXPECT_DOUBLE_EQ(angleDeltaF(e.heading, 0), c.turn) << "ship " << c.shipY << " walker " << c.walkerY;
  }
}

// Carried by the ground until it is at 208 or nearer; no steering until then.
TEST_F(WalkerWeaponsTest, IsCarriedInUntilItReaches208) {
  struct Case {
    double x;
    int32_t mode;
  };
  for (const Case c : {Case{209, 0}, Case{208.5, 0}, Case{208, 1}, Case{150, 1}}) {
    SetUp();
    EnemyRecord& e = builtWalker();
    e.x = c.x;
    placeShipCentre(-250, -300);
    step(e);
    EXPECT_EQ(e.aux32[0], c.mode) << "x " << c.x;
    EXPECT_DOUBLE_EQ(e.x, c.x - 1) << "the ground carries it either way";
    EXPECT_DOUBLE_EQ(e.heading, 0) << "the first walking frame only starts the steering next frame";
  }
}

}  // namespace walker_weapons_test
}  // namespace qx
