// Firing rules: the main gun's volleys and cadence, RED fans and missiles by
// level and side, GREEN beam charge and cooldown, BLUE lasers, missile
// target offers and the shot pool's own rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/angles.hpp"
#include "core/random.hpp"
#include "combat/ship.hpp"
#include "combat/shots.hpp"
#include "combat/weapons.hpp"
#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx {
namespace {

class WeaponsTest : public ::testing::Test {
 protected:
  // Rebuilds every global this fixture touches, so each test, and each case of a looped test that
  // calls SetUp again, starts from one known state. The stage frame starts at 100 because nothing
  // fires before stage frame 30. Tests that need the ship elsewhere move it after
  // placeShipAtRestartPoint.
  void SetUp() override {
    buildTrigTables();
    setPlatform(&kit);
    gGame = GameState{};
    gShip = PlayerShip{};
    gOptions = Options{};
    gPadConfig = PadConfig{};
    gScroll = Scroll{};
    // holdShot counts up from these counters, so they must start cleared. Otherwise a count left
    // by an earlier test would look like a button held for many frames.
    clearHeldCounters();
    resetShots();
    resetEffects();
    seedRandom(1);
    gGame.stage = 1;
    gGame.stageFrame = 100;
    placeShipAtRestartPoint();
    gGame.viewY = -320.0;
  }
  // Unhooks the platform, because kit is destroyed with the fixture and must not stay registered.
  void TearDown() override { setPlatform(nullptr); }

  // Side 0 is the left weapon and side 1 the right, matching the names spreadName gives. Levels
  // used here run from 1 to 5.
  void arm(int side, int16_t kind, int16_t level) {
    gShip.weaponKind[side] = kind;
    gShip.weaponLevel[side] = level;
  }
  // The held counter counts how many frames in a row the shot button has been down, and a release
  // resets it to 0. So a test must call holdShot(true) before every frame it wants held. Laser
  // arming depends on the count being exactly 1 on the first held frame.
  void holdShot(bool on) {
    int32_t& c = PadHeld[gPadConfig.shot];
    c = on ? c + 1 : 0;
  }
  // One frame in the frame sequence's order: shots, then the ship and its guns.
  void frame() {
    // Shots are updated before the ship fires. A shot spawned in this frame therefore stays
    // kShotSpawned until the next frame's updateShots, which is what spawnedThisFrame reads.
    updateShots();
    updateShip();
    // The stage frame advances last, so the firing rules see the value from before the increment.
    gGame.stageFrame += 1;
  }
  // True only for shots created by the latest frame(). One frame later the same slot reads
  // kShotActive.
  static bool spawnedThisFrame(int slot) { return gShots.state[slot] == kShotSpawned; }

  HeadlessPlatform kit;
};

// --- main gun ----------------------------------------------------------------

TEST_F(WeaponsTest, WithoutSideWeaponsTheMainGunFiresTwoLevelOneBullets) {
  holdShot(true);
  frame();
  ASSERT_TRUE(spawnedThisFrame(0));
  ASSERT_TRUE(spawnedThisFrame(1));
  EXPECT_TRUE(shotSlotFree(2));
  EXPECT_EQ(gShots.kind[0], kShotMain);
  // The two bullets sit 8 above and 8 below the ship's line and leave 12 ahead of it.
  EXPECT_EQ(gShots.offsetY[0], -8.0);
  EXPECT_EQ(gShots.offsetY[1], 8.0);
  EXPECT_EQ(gShots.variant[0], 1);
  EXPECT_EQ(gShots.x[0], gShip.x + 12.0);
  EXPECT_EQ(gShots.source[0], kSourceShip);
  frame();
  // On its second update the shot has been set up: it now carries its damage and its forward speed
  // of 24.
  EXPECT_EQ(gShots.state[0], kShotActive);
  EXPECT_EQ(gShots.damage[0], 2000 + 221);
  EXPECT_EQ(gShots.vx[0], 24.0);
}

// Main gun level = (left + right) / 2 truncated. For example 2/3 gives 2 and 5/4 gives 4. Levels
// from 2 up add an outer pair at ±16. Each row lists four slots, and a row of 0 offset and 0
// variant marks a slot that must stay free.
TEST_F(WeaponsTest, MainGunLevelIsTheTruncatedAverageOfTheSides) {
  const struct {
    int16_t left, right;
    int16_t dy[4], variant[4];
  } cases[] = {
      {1, 2, {-8, 8, 0, 0}, {1, 1, 0, 0}},
      {2, 3, {-16, 16, -8, 8}, {0, 0, 1, 1}},
      {5, 4, {-16, 16, -8, 8}, {1, 1, 2, 2}},
      {5, 5, {-16, 16, -8, 8}, {2, 2, 2, 2}},
  };
  for (const auto& c : cases) {
    // Re-running SetUp clears the pool and the counters between cases. Without it, shots from the
    // previous case would still fill slots 0 to 3.
    SetUp();
    arm(0, kWeaponGreen, c.left);
    arm(1, kWeaponGreen, c.right);
    holdShot(true);
    frame();
    for (int i = 0; i < 4; ++i) {
      if (c.variant[i] == 0 && c.dy[i] == 0) {
        EXPECT_TRUE(shotSlotFree(i));
        continue;
      }
      EXPECT_EQ(gShots.offsetY[i], c.dy[i]) << c.left << "/" << c.right << " bullet " << i;
      EXPECT_EQ(gShots.variant[i], c.variant[i]) << c.left << "/" << c.right << " bullet " << i;
    }
  }
}

TEST_F(WeaponsTest, MainGunFiresEveryThirdFrameAndNeverHasMoreThanFourVolleys) {
  // Far left, volleys take long to cross the screen, so all four groups fill up and the cadence
  // has to wait for one to free.
  gShip.x = -304.0;
  std::vector<int> fired;  // frame numbers of new volleys
  std::vector<int> groups;
  for (int f = 1; f <= 60; ++f) {
    holdShot(true);
    frame();
    // A volley takes a group of four slots starting at 0, 4, 8 or 12. The first slot of a group
    // marks it.
    for (int g = 0; g < 4; ++g)
      if (spawnedThisFrame(4 * g)) {
        fired.push_back(f);
        groups.push_back(g);
      }
    int live = 0;
    for (int g = 0; g < 4; ++g) live += shotSlotFree(4 * g) ? 0 : 1;
    EXPECT_LE(live, 4);
  }
  ASSERT_GE(fired.size(), 6u);
  EXPECT_EQ((std::vector<int>{fired[0], fired[1], fired[2], fired[3]}), (std::vector<int>{1, 4, 7, 10}));
  EXPECT_EQ((std::vector<int>{groups[0], groups[1], groups[2], groups[3]}), (std::vector<int>{0, 1, 2, 3}));
  // The fifth waits for the first volley to leave the screen and reuses it.
  EXPECT_GT(fired[4], 13);
  EXPECT_EQ(groups[4], 0);
  // However long the wait for a free group, two volleys are never fewer than 3 frames apart.
  for (size_t i = 1; i < fired.size(); ++i) EXPECT_GE(fired[i] - fired[i - 1], 3);
}

TEST_F(WeaponsTest, FiringGoesOnForElevenFramesAfterRelease) {
  // Near the right edge, each volley frees its group within a few frames, so only the 3-frame
  // cadence decides when the gun fires.
  gShip.x = 250.0;  // volleys leave quickly, so the cadence never waits
  holdShot(true);
  frame();  // frame 1 fires
  for (int i = 0; i < 8; ++i) frame();
  holdShot(false);
  int lastFire = 0;
  for (int f = 10; f <= 40; ++f) {
    frame();
    for (int g = 0; g < 4; ++g)
      if (spawnedThisFrame(4 * g)) lastFire = f;
  }
  // Held through frame 9: hold counts 12 down over frames 10..21, the last
  // firing frame on the 3-frame cadence is 19.
  EXPECT_EQ(lastFire, 19);
  EXPECT_EQ(gShip.shotHold, 0);
}

TEST_F(WeaponsTest, NothingFiresBeforeStageFrameThirtyOrWhileHidden) {
  gGame.stageFrame = 10;
  holdShot(true);
  for (int i = 0; i < 19; ++i) frame();
  // The loop ran stage frames 10 to 28, all before 30.
  for (int s = 0; s < kShotSlots; ++s) EXPECT_TRUE(shotSlotFree(s));
  // Scene mode 2 covers stage frames 29 to 33, and nothing fires there either. The first frame
  // after it, 34, fires.
  gGame.sceneMode = 2;
  for (int i = 0; i < 5; ++i) frame();
  for (int s = 0; s < kShotSlots; ++s) EXPECT_TRUE(shotSlotFree(s));
  gGame.sceneMode = 0;
  frame();
  EXPECT_FALSE(shotSlotFree(0));
}

// --- RED ---------------------------------------------------------------------

struct SpreadCase {
  // slots and angles are parallel: angles[i] is the sourceAngle expected in slots[i]. Slots not
  // listed must stay free.
  int side;
  int16_t level;
  std::vector<int> slots;
  std::vector<int16_t> angles;  // as fired (sourceAngle)
};

// Gives each instantiated case a readable name, for example LeftLevel3.
std::string spreadName(const ::testing::TestParamInfo<SpreadCase>& info) {
  return std::string(info.param.side == 0 ? "Left" : "Right") + "Level" + std::to_string(info.param.level);
}

class RedFanTest : public WeaponsTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(RedFanTest, FanRidesWithTheFirstVolley) {
  const SpreadCase& c = GetParam();
  arm(c.side, kWeaponRed, c.level);
  holdShot(true);
  frame();
  // From the cases, the left fan starts at slot 16 and the right at 116.
  const int base = kSideBase + kSideShift * c.side;
  for (int i = 0; i < 5; ++i) {
    // The fan spreads 50 angle steps apart, negative on the left and positive on the right, always
    // ending at ±25. The one exception is level 1, a single shot at -30.
    const auto it = std::find(c.slots.begin(), c.slots.end(), base + i);
    if (it == c.slots.end()) {
      EXPECT_TRUE(shotSlotFree(base + i)) << "slot " << base + i;
      continue;
    }
    const int16_t angle = c.angles[it - c.slots.begin()];
    EXPECT_EQ(gShots.kind[base + i], kShotFan);
    EXPECT_EQ(gShots.variant[base + i], 1);
    EXPECT_EQ(gShots.sourceAngle[base + i], angle);
    // Negative source angles wrap into the 0..1023 heading range, as -1 becomes 1023 in spawnShot.
    EXPECT_EQ(gShots.heading[base + i], normaliseAngle(angle));
    EXPECT_EQ(gShots.source[base + i], c.side);
  }
  // The fan rides the main volley, so the cooldown set is the main gun's 3 and not a RED cooldown
  // of its own.
  EXPECT_EQ(gShip.mainCooldown, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RedFanTest,
    ::testing::Values(SpreadCase{0, 1, {16}, {-30}}, SpreadCase{0, 2, {16, 17}, {-75, -25}},
                      SpreadCase{0, 3, {16, 17, 18}, {-125, -75, -25}},
                      SpreadCase{1, 4, {116, 117, 118, 119}, {175, 125, 75, 25}},
                      SpreadCase{1, 5, {116, 117, 118, 119, 120}, {225, 175, 125, 75, 25}}),
    spreadName);

class RedMissileTest : public WeaponsTest, public ::testing::WithParamInterface<SpreadCase> {};

TEST_P(RedMissileTest, MissilesLeaveTheirGroupAtTheirAngles) {
  const SpreadCase& c = GetParam();
  arm(c.side, kWeaponRed, c.level);
  holdShot(true);
  frame();
  // Missile groups start at 36 (left) and 136 (right). Filling runs from the end: level 1 uses
  // only the third slot, at ±32, level 2 or 3 the last two, and level 5 all three, at ±256, ±144
  // and ±32.
  const int first = kMissileFirst + kSideShift * c.side;
  for (int i = 0; i < 3; ++i) {
    const auto it = std::find(c.slots.begin(), c.slots.end(), first + i);
    if (it == c.slots.end()) {
      EXPECT_TRUE(shotSlotFree(first + i)) << "slot " << first + i;
      continue;
    }
    EXPECT_EQ(gShots.kind[first + i], kShotMissile);
    EXPECT_EQ(gShots.sourceAngle[first + i], c.angles[it - c.slots.begin()]);
  }
  EXPECT_EQ(gShip.missileCooldown, 54);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RedMissileTest,
    ::testing::Values(SpreadCase{0, 1, {38}, {-32}}, SpreadCase{0, 3, {36, 37}, {-144, -32}},
                      SpreadCase{1, 2, {136, 137}, {144, 32}},
                      SpreadCase{1, 5, {136, 137, 138}, {256, 144, 32}}),
    spreadName);

TEST_F(WeaponsTest, MissilesFireEveryFiftyFourFrames) {
  arm(0, kWeaponRed, 3);
  std::vector<int> salvoes;
  for (int f = 1; f <= 120; ++f) {
    holdShot(true);
    frame();
    if (spawnedThisFrame(36) || spawnedThisFrame(39)) salvoes.push_back(f);
  }
  // Salvoes 54 frames apart, matching fireCooldownFor(3).
  EXPECT_EQ(salvoes, (std::vector<int>{1, 55, 109}));
}

TEST_F(WeaponsTest, MissilesSteerTowardTheNearestOfferOfThePreviousFrame) {
  arm(1, kWeaponRed, 1);
  holdShot(true);
  frame();
  holdShot(false);
  // Right side at level 1 puts its single missile in the third slot, 136 + 2.
  const int m = 138;
  ASSERT_EQ(gShots.kind[m], kShotMissile);
  // Only after this set-up frame does homing read 1, the state in which offers are taken.
  frame();  // set up; ready for offers
  ASSERT_EQ(gShots.homing[m], 1);
  const double mx = gShots.x[m], my = gShots.y[m];
  // Offers keep the nearest. Distances are about 283, then 141 (replaces it), then 300 (ignored).
  // Homing becomes 2 once a target is held.
  offerTarget(m, mx + 200.0, my - 200.0);
  offerTarget(m, mx + 100.0, my + 100.0);  // nearer: replaces
  offerTarget(m, mx + 300.0, my + 0.0);    // farther: ignored
  EXPECT_EQ(gShots.homing[m], 2);
  EXPECT_EQ(gShots.homeX[m], mx + 100.0);
  EXPECT_EQ(gShots.homeY[m], my + 100.0);
  const int16_t before = gShots.heading[m];
  frame();
  // Aim 127 from heading 32 at 24 steps: turned fully by the rate.
  EXPECT_EQ(gShots.heading[m], before + 24);
  // After steering, homing drops back to 1, so a target must be offered again each frame.
  EXPECT_EQ(gShots.homing[m], 1);
  offerTarget(m, 0.0, 0.0);
  offerTarget(0, 0.0, 0.0);  // not a missile: ignored
  EXPECT_EQ(gShots.homing[0], 0);
}

// --- GREEN -------------------------------------------------------------------

TEST_F(WeaponsTest, GreenBeamWeakensEndsAndRestartsNinetySixFramesAfterItsStart) {
  arm(0, kWeaponGreen, 1);
  std::vector<int> starts;
  int endedAt = -1;
  int32_t fullDamage = 0, weakDamage = 0;
  for (int f = 1; f <= 200; ++f) {
    holdShot(true);
    frame();
    if (spawnedThisFrame(16) && gShots.kind[16] == kShotBeam) starts.push_back(f);
    if (starts.size() == 1 && gShots.state[16] == kShotActive) {
      // A charge of 32 or more gives full damage, 255 x 1280 / 250 = 1305.6, truncated. At charge
      // 18 the beam deals 160 x 1280 / 250 = 819.2, truncated.
      if (gShip.beamCharge[0] >= 32) fullDamage = gShots.damage[16];
      if (gShip.beamCharge[0] == 18) weakDamage = gShots.damage[16];
    }
    if (starts.size() == 1 && endedAt < 0 && gShots.state[16] == kShotEnding) {
      endedAt = f;
      EXPECT_LE(gShip.beamCharge[0], 5);
    }
  }
  ASSERT_EQ(starts.size(), 3u);
  // Beams restart every 96 frames, the value fireCooldownFor(1) gives, whether or not the last one
  // has faded.
  EXPECT_EQ(starts[1] - starts[0], 96);
  EXPECT_EQ(starts[2] - starts[1], 96);
  EXPECT_EQ(endedAt - starts[0], 63) << "the charge a beam sees falls 2 a frame from 128 to 4";
  EXPECT_EQ(fullDamage, 1305);  // 255 x 1280 / 250
  EXPECT_EQ(weakDamage, 819);   // 160 x 1280 / 250
}

TEST_F(WeaponsTest, GreenBeamGrowsToJustPastTheScreenEdgeWithSegmentsBehindIt) {
  arm(1, kWeaponGreen, 2);
  for (int f = 1; f <= 40; ++f) {
    holdShot(true);
    frame();
  }
  ASSERT_EQ(gShots.kind[116], kShotBeam);
  EXPECT_EQ(gShots.beamWidth[116], 20);
  EXPECT_EQ(gShots.circleRadius[116][0], 4);
  EXPECT_EQ(gShots.heading[116], 8);
  // Stepping 32 back from the tip along heading 8 is still within the 96-unit margin. So the tip
  // stops just past the edge instead of running on.
  EXPECT_FALSE(isOutside(gShots.tipX[116] - CosineTable[8] * 32.0, gShots.tipY[116] - SineTable[8] * 32.0,
                         96.0, 96.0));
  int segments = 0;
  // The body segments follow in the slots after the head. Each points back to head slot 116 and
  // trails it by at least 32 of length.
  for (int s = 117; s <= 215; ++s)
    if (gShots.state[s] == kShotActive && gShots.kind[s] == kShotBeamBody) {
      ++segments;
      EXPECT_EQ(gShots.parent[s], 116);
      EXPECT_LE(gShots.length[s], gShots.length[116] - 32.0);
    }
  EXPECT_GT(segments, 5);
}

TEST_F(WeaponsTest, BeamsEndOnTheFirstFrameOfADeath) {
  arm(0, kWeaponGreen, 3);
  for (int f = 1; f <= 10; ++f) {
    holdShot(true);
    frame();
  }
  ASSERT_EQ(gShots.state[16], kShotActive);
  killShip();
  // The beam goes to ending on the very next frame, then leaves the pool within three more.
  frame();
  EXPECT_EQ(gShots.state[16], kShotEnding);
  frame();
  frame();
  frame();
  EXPECT_TRUE(shotSlotFree(16));
}

// --- BLUE --------------------------------------------------------------------

TEST_F(WeaponsTest, BlueLasersArmOnTheFirstHeldFrameAndFireFromTheNext) {
  arm(1, kWeaponBlue, 2);
  holdShot(true);
  frame();
  // The first held frame only charges the laser to 128, with no shot yet.
  EXPECT_EQ(gShip.laserCharge[1], 128);
  EXPECT_TRUE(shotSlotFree(116));
  holdShot(true);
  frame();
  ASSERT_EQ(gShots.kind[116], kShotLaser);
  ASSERT_EQ(gShots.kind[117], kShotLaser);
  EXPECT_TRUE(shotSlotFree(118));
  // At level 2 the right side launches two lasers at headings 15 and 50. Only the first has
  // variant 1.
  EXPECT_EQ(gShots.heading[116], 15);
  EXPECT_EQ(gShots.variant[116], 1);
  EXPECT_EQ(gShots.heading[117], 50);
  EXPECT_EQ(gShots.variant[117], 0);
  holdShot(true);
  EXPECT_TRUE(updateShots()) << "a laser head is alive";
  EXPECT_EQ(gShots.beamWidth[116], 40);
  // Integer arithmetic: 255 x 250 x 2 / 480 = 265.6, truncated to 265.
  EXPECT_EQ(gShots.damage[116], 255 * 250 * 2 / 480);
}

TEST_F(WeaponsTest, LaserWithoutATargetSwingsBackToItsLaunchHeading) {
  arm(0, kWeaponBlue, 1);
  for (int f = 0; f < 3; ++f) {
    holdShot(true);
    frame();
  }
  ASSERT_EQ(gShots.kind[16], kShotLaser);
  // The launch heading kept in phaseStep is -15 wrapped, that is 1009.
  const int16_t launch = normaliseAngle(-15);
  EXPECT_EQ(gShots.phaseStep[16], launch);
  // Pushes the laser 100 steps off its launch heading and plants a lock, to see how one frame
  // without a real target treats both.
  gShots.heading[16] = normaliseAngle(launch + 100);
  gShots.lockType[16] = 0;
  gShots.lockIndex[16] = 3;
  holdShot(true);
  frame();
  EXPECT_EQ(gShots.lockType[16], -1);
  EXPECT_EQ(gShots.lockIndex[16], -1);
  // One frame drops both lock fields to -1 and closes 16 of the 100 steps.
  EXPECT_EQ(gShots.heading[16], normaliseAngle(launch + 84));
}

TEST_F(WeaponsTest, LasersFadeOutAfterRelease) {
  arm(0, kWeaponBlue, 5);
  for (int f = 0; f < 10; ++f) {
    holdShot(true);
    frame();
  }
  holdShot(false);
  int framesToEnd = 0;
  while (!shotSlotFree(16) && framesToEnd < 100) {
    frame();
    ++framesToEnd;
  }
  EXPECT_LT(framesToEnd, 100);
  // After release the charge drains to 0. With no laser head left, updateShots reports false.
  EXPECT_EQ(gShip.laserCharge[0], 0);
  EXPECT_FALSE(updateShots());
}

// The strip a beam's picture covers, against the strip that hurts (segment
// half-width beamWidth / 5): the GREEN beam shows its full width, the BLUE
// laser half of it so its core sits over the part that hits.
struct BeamPictureCase {
  int16_t weapon;
  int16_t kind;
  // Shown half-width as a fraction of beamWidth. The hit strip's half-width is beamWidth / 5.
  double shownPerWidth;
};
class BeamPictureTest : public WeaponsTest, public ::testing::WithParamInterface<BeamPictureCase> {};

TEST_P(BeamPictureTest, BodyCoversItsHitStripAtItsShownWidth) {
  const BeamPictureCase c = GetParam();
  arm(1, c.weapon, 5);
  for (int f = 0; f < 12; ++f) {
    holdShot(true);
    frame();
  }
  ASSERT_EQ(gShots.kind[116], c.kind);
  const double tipX = gShots.tipX[116], tipY = gShots.tipY[116], width = gShots.beamWidth[116];
  // Only the draws from this one update are recorded, so the first quad belongs to the head in
  // slot 116.
  kit.recordDraws = true;
  kit.draws.clear();
  holdShot(true);
  updateShots();
  const auto quad = std::find_if(kit.draws.begin(), kit.draws.end(),
                                 [](const DrawCall& d) { return d.kind == DrawCall::Quad; });
  ASSERT_NE(quad, kit.draws.end());
  // The first corner is the tip moved across the beam by the shown width.
  const double across = std::hypot(quad->x - (tipX + 320.0), quad->y - (tipY + 560.0 + gGame.viewY));
  EXPECT_NEAR(across, width * c.shownPerWidth, 0.01);
  EXPECT_GE(across, width / 5.0);
}

INSTANTIATE_TEST_SUITE_P(Beams, BeamPictureTest,
                         ::testing::Values(BeamPictureCase{kWeaponGreen, kShotBeam, 1.0},
                                           BeamPictureCase{kWeaponBlue, kShotLaser, 0.5}));

// --- the pool ----------------------------------------------------------------

// A puff keeps the flight cell it was spawned with and lives through the
// last two cells of its sheet.
TEST_F(WeaponsTest, MissileSmokeShowsItsLastTwoCellsAndGoes) {
  const int slot = 42;
  // Smoke in slot 42 with variant 1. After its spawn it shows cell 4 once and cell 5 twice, then
  // is freed.
  spawnShot(slot, kShotSmoke, 1, 0.0, 0.0, 0, 0, 0.0);
  std::vector<int32_t> shown;
  for (int f = 0; f < 12 && gShots.state[slot] != kShotFree; ++f) {
    updateShots();
    if (gShots.state[slot] == kShotActive) shown.push_back(gShots.anim[slot]);
  }
  EXPECT_EQ(shown, (std::vector<int32_t>{4, 5, 5}));
  EXPECT_EQ(gShots.state[slot], kShotFree);
}

TEST_F(WeaponsTest, SpawnShotClearsTheSlotAndIgnoresSlotsOutsideThePool) {
  gShots.damage[5] = 77;
  gShots.homing[5] = 2;
  // Stale damage and homing values in the slot are cleared. A heading of -1 is stored wrapped as
  // 1023, both as heading and spawnHeading.
  spawnShot(5, kShotMain, 2, 1.0, 2.0, -1, 9, 3.5);
  EXPECT_EQ(gShots.state[5], kShotSpawned);
  EXPECT_EQ(gShots.damage[5], 0);
  EXPECT_EQ(gShots.homing[5], 0);
  EXPECT_EQ(gShots.heading[5], 1023);
  EXPECT_EQ(gShots.spawnHeading[5], 1023);
  EXPECT_EQ(gShots.anim[5], 4);
  EXPECT_EQ(gShots.counter[5], 9);
  EXPECT_EQ(gShots.turnRate[5], 3.5);
  // Slots 218 and -1 lie outside the pool, and spawning there changes no slot.
  spawnShot(218, kShotMain, 0, 0.0, 0.0, 0, 0, 0.0);
  spawnShot(-1, kShotMain, 0, 0.0, 0.0, 0, 0, 0.0);
  for (int s = 0; s < kShotSlots; ++s) {
    if (s == 5) continue;
    EXPECT_TRUE(shotSlotFree(s)) << s;
  }
}

TEST_F(WeaponsTest, CooldownTableGivesSixtyFourForAnythingElse) {
  // 3 is the main gun's cadence, 96 the beam restart and 54 the missile salvo. Kind 2 has no
  // cooldown, and every other value, negatives included, gets 64.
  EXPECT_EQ(fireCooldownFor(0), 3);
  EXPECT_EQ(fireCooldownFor(1), 96);
  EXPECT_EQ(fireCooldownFor(2), 0);
  EXPECT_EQ(fireCooldownFor(3), 54);
  EXPECT_EQ(fireCooldownFor(4), 64);
  EXPECT_EQ(fireCooldownFor(-1), 64);
}

TEST_F(WeaponsTest, BulletsThatLeaveTheScreenAreFreedOnceOldEnough) {
  // Spawned at x 380 with source set to the ship, one update carries the shot past the margin. It
  // is marked ending, then freed within 50 frames.
  spawnShot(0, kShotMain, 0, 380.0, 0.0, 0, 0, 0.0);
  gShots.source[0] = kSourceShip;
  updateShots();  // set up and moved past the margin
  EXPECT_EQ(gShots.state[0], kShotEnding);
  int frames = 1;
  while (!shotSlotFree(0) && frames < 50) {
    updateShots();
    ++frames;
  }
  EXPECT_LT(frames, 50);
}

TEST_F(WeaponsTest, ResetPoolsEmptiesThePool) {
  holdShot(true);
  frame();
  resetShots();
  for (int s = 0; s < kShotSlots; ++s) EXPECT_TRUE(shotSlotFree(s));
}

}  // namespace
}  // namespace qx
