// The player ship: steering and bounds, the hit and its guards, the wreck,
// and the death carried through the real loop to a restart or game over.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/angles.hpp"
#include "core/random.hpp"
#include "combat/ship.hpp"
#include "combat/shots.hpp"
#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "media/asset_tables.hpp"
#include "shell/game_fixture.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "shell/main_loop.hpp"
#include "world/effects.hpp"
#include "world/backgrounds.hpp"
#include "world/scroll.hpp"
#include "shell/stage_load.hpp"

namespace qx::testing {
namespace {

// Fixture for ship tests: fresh globals, seeded randoms and a ship at the restart point. Stage
// frame 100 is past kShipControlFrame, so steering works from the first frame.
class ShipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    buildTrigTables();
    setPlatform(&kit);
    gGame = GameState{};
    gShip = PlayerShip{};
    gOptions = Options{};
    gPadConfig = PadConfig{};
    gScroll = Scroll{};
    clearHeldCounters();
    resetShots();
    resetEffects();
    seedRandom(1);
    gGame.stage = 1;
    gGame.stageFrame = 100;
    placeShipAtRestartPoint();
  }
  // Tests fill ship and pod image handles in the global gImages, so it is reset here.
  void TearDown() override {
    gImages = ImageTables{};
    setPlatform(nullptr);
  }

  // Holds exactly the given logical directions for the next frame.
  void holdOnly(std::initializer_list<int> dirs) {
    for (int d : {kDirDown, kDirLeft, kDirRight, kDirUp}) PadHeld[logicalPadIndex(d)] = 0;
    for (int d : dirs) PadHeld[logicalPadIndex(d)] += 1;
  }
  // Shots, ship and animation run in that order, then the stage frame advances so frame-gated
  // behaviour (control start, blinking, sparks) moves on.
  void frame() {
    updateShots();
    updateShip();
    animateShip();
    gGame.stageFrame += 1;
  }

  HeadlessPlatform kit;
};

// --- steering ----------------------------------------------------------------

struct SteerCase {
  const char* name;
  std::vector<int> dirs;
  // Expected change of x and y after one updateShip call.
  double dx, dy;
};

// Lets googletest print a failing case by its name instead of the raw bytes of the struct.
void PrintTo(const SteerCase& c, std::ostream* os) { *os << c.name; }

class ShipSteerTest : public ShipTest, public ::testing::WithParamInterface<SteerCase> {};

// Up moves +x and down -x, left moves -y and right +y, at 5.2 per frame. When opposite keys are
// held, down and left win. A diagonal moves 3.687943262411348 on each axis.
TEST_P(ShipSteerTest, OneFrameMovesByTheGivenSpeeds) {
  const SteerCase& c = GetParam();
  gShip.x = gShip.y = 0.0;
  const double x0 = gShip.x, y0 = gShip.y;
  holdOnly({});
  for (int d : c.dirs) PadHeld[logicalPadIndex(d)] = 1;
  updateShip();
  EXPECT_DOUBLE_EQ(gShip.x - x0, c.dx);
  EXPECT_DOUBLE_EQ(gShip.y - y0, c.dy);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ShipSteerTest,
    ::testing::Values(SteerCase{"Forward", {kDirUp}, 5.2, 0.0},
                      SteerCase{"Backward", {kDirDown}, -5.2, 0.0},
                      SteerCase{"BackwardWinsOverForward", {kDirUp, kDirDown}, -5.2, 0.0},
                      SteerCase{"LeftWinsOverRight", {kDirLeft, kDirRight}, 0.0, -5.2},
                      SteerCase{"Right", {kDirRight}, 0.0, 5.2},
                      SteerCase{"DiagonalForwardRight", {kDirUp, kDirRight}, 3.687943262411348, 3.687943262411348},
                      SteerCase{"DiagonalBackLeft", {kDirDown, kDirLeft}, -3.687943262411348, -3.687943262411348},
                      SteerCase{"Nothing", {}, 0.0, 0.0}),
    [](const ::testing::TestParamInfo<SteerCase>& info) { return std::string(info.param.name); });

// Compared with == rather than a tolerance, because the steering cases check the diagonal step
// exactly.
TEST(ShipConstants, DiagonalSpeedIsTheExactQuotient) {
  EXPECT_EQ(kShipDiagonalSpeed, 3.687943262411348);
}

struct BoundCase {
  const char* name;
  int dir;
  double x, y;
};

class ShipBoundTest : public ShipTest, public ::testing::WithParamInterface<BoundCase> {};

// 200 frames is well past the 304 / 5.2 ≈ 59 and 384 / 5.2 ≈ 74 frames needed. Exact equality
// shows the ship is clamped to the bound, not left past it.
TEST_P(ShipBoundTest, PushingAnEdgeStopsExactlyAtTheBound) {
  const BoundCase& c = GetParam();
  gShip.x = 0.0;
  gShip.y = 0.0;
  for (int i = 0; i < 200; ++i) {
    holdOnly({c.dir});
    frame();
  }
  EXPECT_EQ(gShip.x, c.x);
  EXPECT_EQ(gShip.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShipBoundTest,
                         ::testing::Values(BoundCase{"Forward", kDirUp, 304.0, 0.0},
                                           BoundCase{"Backward", kDirDown, -304.0, 0.0},
                                           BoundCase{"Left", kDirLeft, 0.0, -384.0},
                                           BoundCase{"Right", kDirRight, 0.0, 384.0}),
                         [](const ::testing::TestParamInfo<BoundCase>& info) {
                           return std::string(info.param.name);
                         });

// From stage frame 8, the frames 8 to 29 hold the ship still: 30 - 8 = 22 frames. Each still frame
// must be before kShipControlFrame.
TEST_F(ShipTest, AfterARestartTheShipHoldsStillUntilStageFrameThirty) {
  gGame.stageFrame = 8;
  int stillFrames = 0;
  while (gGame.stageFrame < 40) {
    const double x0 = gShip.x;
    const int32_t at = gGame.stageFrame;
    holdOnly({kDirUp});
    frame();
    if (gShip.x == x0) {
      ++stillFrames;
      EXPECT_LT(at, kShipControlFrame);
    }
  }
  EXPECT_EQ(stillFrames, 22);
}

// The view is set from the ship's y: y -384 gives -160, y 384 gives -480, and y 0 gives -320. For
// y 100, -320 - 100 × 160 / 384 = -361.67, which ends up as -361.
TEST_F(ShipTest, ViewFollowsTheShipAcrossTheField) {
  const struct {
    double y, viewY;
  } cases[] = {{-384.0, -160.0}, {384.0, -480.0}, {0.0, -320.0}, {-192.0, -240.0}, {100.0, -361.0}};
  for (const auto& c : cases) {
    gShip.y = c.y;
    stepViewPan();
    EXPECT_EQ(gGame.viewY, c.viewY) << "y " << c.y;
  }
  // With sceneMode 2 the ship's y is ignored and the view keeps its last value of -361.
  gGame.sceneMode = 2;
  gShip.y = 384.0;
  stepViewPan();
  EXPECT_EQ(gGame.viewY, -361.0) << "a hidden ship leaves the view where it was";
}

// 120 frames of left, 60 of right and 60 of nothing. Every frame the roll may change by at most
// one step and must stay in 0..44.
TEST_F(ShipTest, RollMovesOneStepPerFrameAndStaysInRange) {
  int16_t last = gShip.roll;
  const int pattern[] = {kDirLeft, kDirLeft, kDirRight, -1};
  for (int i = 0; i < 240; ++i) {
    const int dir = pattern[(i / 60) % 4];
    if (dir < 0)
      holdOnly({});
    else
      holdOnly({dir});
    frame();
    EXPECT_LE(std::abs(gShip.roll - last), 1);
    EXPECT_GE(gShip.roll, 0);
    EXPECT_LE(gShip.roll, 44);
    last = gShip.roll;
  }
  // Sixty frames with nothing held bring the roll back to 22, the level position.
  EXPECT_EQ(gShip.roll, 22) << "level again after a still minute";
}

// On the ending's stage the ship is the carrier's passenger: its roll stays
// as it was, its flame keeps the strength it has, and no pod is drawn.
TEST_F(ShipTest, OnTheEndingTheRollStaysTheFlameKeepsItsStrengthAndNoPodIsDrawn) {
  struct Case {
    int16_t stage;
    int16_t rollAfter, jetAlphaAfter;
    bool podsDrawn;
  };
  // On stage 1 the roll eases from 30 back to 22 and the flame rises from 100 to 255 within 60
  // frames, and pods are drawn. On stage 11 both values stay and no pod is drawn.
  const Case cases[] = {{1, 22, 255, true}, {11, 30, 100, false}};
  for (const Case& c : cases) {
    gGame.stage = c.stage;
    gShip.roll = 30;
    gShip.jetAlpha = 100;
    gShip.weaponLevel[0] = gShip.weaponLevel[1] = 3;
    holdOnly({});
    for (int i = 0; i < 60; ++i) frame();
    EXPECT_EQ(gShip.roll, c.rollAfter) << c.stage;
    EXPECT_EQ(gShip.jetAlpha, c.jetAlphaAfter) << c.stage;
    for (int k = 0; k < 3; ++k)
      for (int cell = 0; cell < 4; ++cell) gImages.pod[k][cell] = 500 + 4 * k + cell;
    // The pod is moved out of the hull, where it would be drawn on an ordinary stage.
    gShip.podY[0] = gShip.y - 56.0;  // out of the hull
    kit.recordDraws = true;
    kit.draws.clear();
    drawShip();
    bool podSeen = false;
    for (const auto& d : kit.draws) podSeen = podSeen || (d.image >= 500 && d.image < 512);
    EXPECT_EQ(podSeen, c.podsDrawn) << c.stage;
    kit.recordDraws = false;
  }
}

// With a level-2 weapon, pod 0 settles 56 behind in y and 8 back in x within 60 frames. The side
// without a weapon stays at the ship's y, and switching the weapon off returns pod 0 to the hull
// in one frame.
TEST_F(ShipTest, PodsTrailTheShipOnlyWhileTheirWeaponIsOn) {
  gShip.weaponLevel[0] = 2;
  for (int i = 0; i < 60; ++i) frame();
  EXPECT_NEAR(gShip.podY[0], gShip.y - 56.0, 1e-3);
  EXPECT_NEAR(gShip.podX[0], gShip.x - 8.0, 1e-3);
  EXPECT_EQ(gShip.podY[1], gShip.y) << "a pod without a weapon sits in the hull";
  gShip.weaponLevel[0] = 0;
  frame();
  EXPECT_EQ(gShip.podY[0], gShip.y);
}

// A scroll speed of -3.5 gives flame frames 2..4 and a standing scroll 0..1. An override of 3
// gives 5..7, and even at speed -20 the low frame stays at 5. The animated jetFrame must stay
// between min and max.
TEST_F(ShipTest, EngineFlameFollowsTheScrollSpeed) {
  gScroll.speed = -3.5;
  animateShip();
  EXPECT_EQ(gShip.jetMin, 2);
  EXPECT_EQ(gShip.jetMax, 4);
  gScroll.speed = 0.0;
  animateShip();
  EXPECT_EQ(gShip.jetMin, 0);
  EXPECT_EQ(gShip.jetMax, 1);
  gShip.jetOverride = 3;
  animateShip();
  EXPECT_EQ(gShip.jetMin, 5);
  EXPECT_EQ(gShip.jetMax, 7);
  gScroll.speed = -20.0;
  gShip.jetOverride = -1;
  animateShip();
  EXPECT_EQ(gShip.jetMin, 5) << "level capped at 5";
  for (int i = 0; i < 40; ++i) {
    animateShip();
    gGame.stageFrame += 1;
    EXPECT_GE(gShip.jetFrame, gShip.jetMin);
    EXPECT_LE(gShip.jetFrame, gShip.jetMax);
  }
}

// --- the hit -----------------------------------------------------------------

struct GuardCase {
  const char* name;
  void (*arrange)();
};

class KillGuardTest : public ShipTest, public ::testing::WithParamInterface<GuardCase> {};

// Each case sets one condition under which the hit must be ignored: lives, death timer, alive
// flag, rank and shake must all stay unchanged.
TEST_P(KillGuardTest, HitIsIgnored) {
  GetParam().arrange();
  const PlayerShip before = gShip;
  // Rank is set after the case is arranged so it can be compared after the hit.
  const int16_t rank = gGame.rank = 45;
  killShip();
  EXPECT_EQ(gShip.lives, before.lives);
  EXPECT_EQ(gShip.deathTimer, before.deathTimer);
  EXPECT_EQ(gShip.alive, before.alive);
  EXPECT_EQ(gGame.rank, rank);
  EXPECT_EQ(gGame.shakeActive, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KillGuardTest,
    ::testing::Values(GuardCase{"NotAlive", [] { gShip.alive = 0; }},
                      GuardCase{"AlreadyDying", [] { gShip.deathTimer = 5; }},
                      GuardCase{"Blinking", [] { gShip.invincibleTimer = 1; }},
                      GuardCase{"Autopilot", [] { gGame.sceneMode = 1; }},
                      GuardCase{"Hidden", [] { gGame.sceneMode = 2; }},
                      GuardCase{"StageClearTally", [] { gGame.stageEndCounter = 1; }}),
    [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.name); });

// Rank is halved and rounded down (45 to 22, 7 to 3). The weapons are copied into the saved slots
// before both sides are cleared, one recover credit becomes an owed recover item, and the cycle,
// bonus count and stage-end sequence are reset.
TEST_F(ShipTest, AHitCostsALifeTheWeaponsAndHalfTheRank) {
  const struct {
    int16_t rank, halved;
  } ranks[] = {{45, 22}, {7, 3}};
  for (const auto& r : ranks) {
    gShip = PlayerShip{};
    placeShipAtRestartPoint();
    gShip.weaponKind[0] = 2;
    gShip.weaponLevel[0] = 4;
    gShip.weaponKind[1] = 1;
    gShip.weaponLevel[1] = 3;
    gShip.recoverCredits = 2;
    gShip.itemCycle = 4;
    gShip.bonusLargeCount = 3;
    gGame.stageEndSeq = 5;
    gGame.rank = r.rank;
    killShip();
    EXPECT_EQ(gGame.rank, r.halved);
    EXPECT_EQ(gShip.lives, 2);
    EXPECT_EQ(gShip.alive, 0);
    EXPECT_EQ(gShip.deathTimer, 1);
    EXPECT_EQ(gShip.invincibleTimer, 32);
    EXPECT_EQ(gShip.savedWeaponKind[0], 2);
    EXPECT_EQ(gShip.savedWeaponLevel[0], 4);
    EXPECT_EQ(gShip.savedWeaponKind[1], 1);
    EXPECT_EQ(gShip.savedWeaponLevel[1], 3);
    EXPECT_EQ(gShip.weaponLevel[0], 0);
    EXPECT_EQ(gShip.weaponLevel[1], 0);
    EXPECT_EQ(gShip.weaponKind[0], 0);
    EXPECT_EQ(gShip.recoverCredits, 1);
    EXPECT_EQ(gShip.recoverOwed, 1);
    EXPECT_EQ(gShip.itemCycle, 0);
    EXPECT_EQ(gShip.bonusLargeCount, 0);
    EXPECT_EQ(gGame.stageEndSeq, 0);
    EXPECT_EQ(gGame.shakeActive, 1);
    EXPECT_EQ(gGame.shakeDuration, 16);
    // The death timer is now running, so a second killShip is ignored and even the new rank of 100
    // is left as is.
    gGame.rank = 100;
    killShip();
    EXPECT_EQ(gShip.lives, 2) << "a second hit in the same death is ignored";
    EXPECT_EQ(gGame.rank, 100);
  }
}

// Starting at stage frame 7, the 62 frames cover the multiples of 8 from 8 to 64, so 8 sparks are
// expected. Each spark takes three random numbers: rotation r0 % 1024, and x and y offsets of r1 %
// 41 - 20 and r2 % 41 - 20, each in -20..20.
TEST_F(ShipTest, WreckSparksDrawThreeNumbersInOrderEveryEighthFrame) {
  gShip.alive = 0;
  gShip.deathTimer = 1;
  gShip.x = 10.0;
  gShip.y = -30.0;
  gGame.stageFrame = 7;
  seedRandom(1234);
  uint32_t expectState = 1234;
  auto draw = [&expectState] {
    // Replays the generator step: state × 214013 + 2531011, returning bits 16..30. The test
    // predicts every draw with it.
    expectState = expectState * 214013u + 2531011u;
    return static_cast<int32_t>((expectState >> 16) & 0x7FFF);
  };
  int sparks = 0;
  for (int i = 0; i < 62; ++i) {
    const bool due = gGame.stageFrame % 8 == 0;
    int32_t r0 = 0, r1 = 0, r2 = 0;
    if (due) {
      r0 = draw();
      r1 = draw();
      r2 = draw();
    }
    stepDyingSequence();
    // The state must match after every frame, so no frame may draw extra random numbers beyond the
    // spark's three.
    EXPECT_EQ(gRandomState, expectState) << "frame " << i;
    if (due) {
      // The newest spark is the highest used slot of the top layer.
      int slot = -1;
      // The last used slot in the top layer holds the spark that was just spawned.
      for (int s = effectLayerBegin(kEffectLayerTop); s < effectLayerEnd(kEffectLayerTop); ++s)
        if (gEffects[s].state != 0) slot = s;
      ASSERT_GE(slot, 0);
      EXPECT_EQ(gEffects[slot].kind, 2);
      EXPECT_EQ(gEffects[slot].screenFixed, 1);
      EXPECT_EQ(gEffects[slot].rotation, r0 % 1024);
      EXPECT_EQ(gEffects[slot].x, 10.0 + (r1 % 41 - 20));
      EXPECT_EQ(gEffects[slot].y, -30.0 + (r2 % 41 - 20));
      ++sparks;
    }
    gGame.stageFrame += 1;
  }
  EXPECT_EQ(gShip.deathFrames, 62);
  EXPECT_EQ(sparks, 8);
  stepDyingSequence();
  stepDyingSequence();
  EXPECT_EQ(gShip.deathFrames, 64);
  EXPECT_NE(gRandomState, expectState) << "the wreck's last blast draws its own numbers";
}

// An odd invincible timer hides the ship for that frame and an even one shows it. sceneMode 2
// hides the ship whatever the timer is.
TEST_F(ShipTest, HiddenOrBlinkingShipDrawsNothing) {
  for (int i = 0; i < 9; ++i) gImages.ship[i] = 100 + i;
  kit.recordDraws = true;
  gShip.invincibleTimer = 3;
  kit.draws.clear();
  drawShip();
  EXPECT_TRUE(kit.draws.empty());
  gShip.invincibleTimer = 2;
  drawShip();
  EXPECT_FALSE(kit.draws.empty());
  gShip.invincibleTimer = 0;
  gGame.sceneMode = 2;
  kit.draws.clear();
  drawShip();
  EXPECT_TRUE(kit.draws.empty());
}

// The high shadow pass draws the ship's silhouette through the painter that
// stage load installs: hull (and pods that are out) shifted by the shadow
// offset toward -x and +y, at the shadow scale.
TEST_F(ShipTest, TheHighShadowPassDrawsTheShipsSilhouette) {
  for (int i = 0; i < 9; ++i) gImages.ship[i] = 100 + i;
  for (int c = 0; c < 4; ++c) gImages.pod[0][c] = 200 + c;
  gGame.viewY = -320.0;
  gShip.lives = 3;
  // Stage setup must install drawShipShadow as the ship's shadow painter.
  snapshotPlayerForStage();
  ASSERT_EQ(gShadowPainters.ship, &drawShipShadow);
  kit.recordDraws = true;
  struct Case {
    const char* what;
    int16_t invincible, deathFrames, sceneMode, podLevel, offset;
    double scale;
    int draws;
  } cases[] = {
      {"after stage load", 0, 0, 0, 0, -1, 0.0, 1},
      {"with a pod out", 0, 0, 0, 1, -1, 0.0, 2},
      {"a landing ship's shadow closes in", 0, 0, 0, 0, 2, 1.0, 1},
      {"blinking on an odd frame", 3, 0, 0, 0, -1, 0.0, 0},
      {"blinking on an even frame", 2, 0, 0, 0, -1, 0.0, 1},
      {"after the death sequence", 0, 64, 0, 0, -1, 0.0, 0},
      {"hidden ship", 0, 0, 2, 0, -1, 0.0, 0},
  };
  // An offset of -1 in a case stands for the default shadow offset 64 at scale 0.6. The landing
  // case uses offset 2 at scale 1.0.
  for (const Case& c : cases) {
    gShip.invincibleTimer = c.invincible;
    gShip.deathFrames = c.deathFrames;
    gGame.sceneMode = c.sceneMode;
    gShip.weaponLevel[0] = c.podLevel;
    gShip.podX[0] = gShip.x - 8.0;
    gShip.podY[0] = gShip.y - 56.0;
    gShip.shadowOffset = c.offset >= 0 ? c.offset : int16_t{64};
    gShip.shadowScale = c.offset >= 0 ? c.scale : 0.6;
    gShadows.highOn = 1;
    gShadows.highAlpha = 128;
    kit.draws.clear();
    drawShadowPass(kShadowHigh, 380, 380);
    std::vector<DrawCall> rotated;
    for (const DrawCall& d : kit.draws)
      if (d.kind == DrawCall::Rotated) rotated.push_back(d);
    ASSERT_EQ(static_cast<int>(rotated.size()), c.draws) << c.what;
    if (c.draws == 0) continue;
    // The hull is the last rotated draw and a pod, when one is out, comes first. The hull image is
    // 100 + roll / 5, at brightness 0 for a black silhouette.
    const DrawCall& hull = rotated.back();
    const double h = gShip.shadowOffset;
    EXPECT_EQ(hull.image, 100 + gShip.roll / 5) << c.what;
    EXPECT_FLOAT_EQ(hull.x, static_cast<float>(gShip.x - h + 320.0)) << c.what;
    // With the view at -320, the hull lands at x - h + 320 and y + h + 240, the same y shift
    // checked for the pod.
    EXPECT_FLOAT_EQ(hull.y, static_cast<float>(gShip.y + h + 560.0 - 320.0)) << c.what;
    EXPECT_FLOAT_EQ(hull.scale, static_cast<float>(gShip.shadowScale)) << c.what;
    EXPECT_EQ(hull.brightness, 0) << c.what;
    if (c.podLevel > 0) {
      EXPECT_FLOAT_EQ(rotated[0].y, static_cast<float>(gShip.podY[0] + h + 240.0)) << c.what;
    }
  }
  // The shadow painters are global, so they are reset for other tests.
  gShadowPainters = ShadowPainters{};
}

// --- the death through the real loop ----------------------------------------

// Stage 2 of the fixture's empty maps: stage 1 opens on the launch platform,
// which holds the ship until the map's first loop, and these maps have none.
class ShipDeathRunTest : public GameFixture {};
// Shared by the loop tests so each run starts on the same plain stage.
constexpr RunStart kPlainStage{1, 0, 2, 0};

// A -1 marks a field not yet recorded. The fields are filled on the first frame after the hit
// where the death timer is back at 0 or an end reason is set.
struct DeathOutcome {
  int killAt = -1, endAt = -1;
  int16_t lives = -1, bombs = -1;
  int32_t stageFrame = -1, endReason = kEndNone;
  double x = 0.0, y = 0.0;
  uint8_t alive = 0;
};

// Called once per frame by the main loop: on frame 60 it sets the lives, clears the bombs and hits
// the ship. When the outcome is recorded, or after 1000 frames, it closes the window so
// runSingleRun returns.
DeathOutcome dieOnce(HeadlessPlatform& kit, int16_t livesAtHit) {
  DeathOutcome out;
  int frames = 0;
  setFrameObserver([&] {
    ++frames;
    if (frames == 60) {
      EXPECT_TRUE(shipControllable()) << "the hit must land";
      gShip.lives = livesAtHit;
      gShip.bombs = 0;
      gShip.y = 100.0;
      killShip();
      out.killAt = frames;
    }
    if (out.killAt > 0 && out.endAt < 0 && (gShip.deathTimer == 0 || gGame.endReason != kEndNone)) {
      out.endAt = frames;
      out.lives = gShip.lives;
      out.bombs = gShip.bombs;
      out.stageFrame = gGame.stageFrame;
      out.endReason = gGame.endReason;
      out.x = gShip.x;
      out.y = gShip.y;
      out.alive = gShip.alive;
    }
    if (out.endAt > 0 || frames > 1000) kit.windowClosed = true;
  });
  runSingleRun(kPlainStage);
  // The observer captures locals by reference, so it is removed before they go out of scope.
  setFrameObserver(nullptr);
  return out;
}

// With two lives before the hit, one is left. The ship comes back alive at (-160, 0) with its
// bombs back at 3, and the stage frame starts again near 8.
TEST_F(ShipDeathRunTest, WithLivesLeftTheStageRestartsAfterTheDeathSequence) {
  const DeathOutcome o = dieOnce(kit, 2);
  ASSERT_GT(o.endAt, 0);
  EXPECT_EQ(o.endAt - o.killAt, 192) << "193 frames counting the frame of the hit";
  EXPECT_EQ(o.endReason, kEndNone);
  EXPECT_EQ(o.lives, 1);
  EXPECT_EQ(o.bombs, 3);
  EXPECT_EQ(o.alive, 1);
  EXPECT_EQ(o.x, -160.0);
  EXPECT_EQ(o.y, 0.0);
  // The restart frame sets 8 and the main loop counts the frame itself.
  EXPECT_LE(o.stageFrame, 9);
}

// Up and shot are pressed on frame 40. By frame 60 the ship has moved forward for 20 frames at
// kShipSpeed, and a main shot must appear in one of the first 16 shot slots.
TEST_F(ShipDeathRunTest, InTheRealLoopTheKeysSteerAndFire) {
  int frames = 0;
  double xAtPress = 0.0, xLater = 0.0;
  bool shotSeen = false;
  setFrameObserver([&] {
    ++frames;
    if (frames == 40) {
      xAtPress = gShip.x;
      kit.keys[gKeyConfig.up] = 1;
      kit.keys[gKeyConfig.shot] = 1;
    }
    if (frames > 40)
      for (int s = 0; s < 16; ++s) shotSeen = shotSeen || (gShots.kind[s] == kShotMain && !shotSlotFree(s));
    if (frames == 60) xLater = gShip.x;
    if (frames >= 60) kit.windowClosed = true;
  });
  runSingleRun(kPlainStage);
  setFrameObserver(nullptr);
  EXPECT_DOUBLE_EQ(xLater - xAtPress, 20 * kShipSpeed);
  EXPECT_TRUE(shotSeen);
}

// With the last life the same 192-frame sequence ends in game over with no lives left.
TEST_F(ShipDeathRunTest, WithTheLastLifeTheRunEndsInGameOver) {
  const DeathOutcome o = dieOnce(kit, 1);
  ASSERT_GT(o.endAt, 0);
  EXPECT_EQ(o.endAt - o.killAt, 192);
  EXPECT_EQ(o.endReason, kEndGameOver);
  EXPECT_EQ(o.lives, 0);
}

}  // namespace
}  // namespace qx::testing
