// Stage 4's cast frame by frame on the headless backend: the warship's run
// and sounds, the formation director and its gunships, the turret nest, the
// boat on its lane, the large orb, and the skimmer pair's fight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "stages/families/formation_director.hpp"
#include "stages/stage04/boss.hpp"
#include "stages/stage04/stage04.hpp"
#include "stages/stage04/turret.hpp"
#include "stages/stage04/warship.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace stage04_cast_test {

using namespace stage04;

// Map codes handed to spawn. The trailing comments give the layer and kind each one resolves to,
// which is why the tests look gunships up as find(4, 28) and count(4, 28).
constexpr int32_t kWarshipCode = 0;     // layer 0, kind 24
constexpr int32_t kSkimmerCode = 185;   // layer 4, kind 25
constexpr int32_t kConvoyCode = 90;     // layer 2, kind 26
constexpr int32_t kSpawnerCode = 91;    // layer 2, kind 27
constexpr int32_t kGunshipCode = 188;   // layer 4, kind 28
constexpr int32_t kNestCode = 37;       // layer 1, kind 29
constexpr int32_t kBoatCode = 38;       // layer 1, kind 30

// Every test starts from a fresh stage 4 after the base fixture's setup. Tests that loop over
// cases call SetUp() again at the top of each case, so pools, scroll and shared values start from
// scratch each time.
class Stage4Test : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(4);
  }

  // Scans the whole bullet pool and counts the records that are not free and have the given kind.
  // A test can take the count before and after a step to see how many shots that step added.
  static int liveBullets(int32_t kind) {
    int n = 0;
    for (const BulletRecord& b : gBullets)
      if (b.state != kBulletFree && b.kind == kind) ++n;
    return n;
  }
  // Resolves a part's position in the enemy's upperParts list to its record, so tests can read or
  // change a part's state, cell and hp directly.
  static EnemyPartRecord& upper(const EnemyRecord& e, int index) { return partAt(e.upperParts[index]); }
  // The scroll as the stage step moves it, then the kinds.
  static void setDistance(int32_t d) { gScroll.x = 640.0 - d; }
  // mapIndex takes the row first, so the column and row given here are swapped when they are
  // passed on.
  static void setCode(int32_t column, int32_t row, int16_t code) {
    gStageMap.codeLayer[mapIndex(row, column)] = code;
  }
  // The field y of a map row's middle, with 32-pixel rows. Row 17 gives 32*17 + 16 - 560 = 0 and
  // row 12 gives -160.
  static double rowY(int32_t row) { return 32.0 * row + 16 - 560; }
};

// --- the warship -------------------------------------------------------------------

// Real sound handles, each its own, so the warship's is-playing question
// has a true answer.
class WarshipSoundTest : public Stage4Test {
 protected:
  // A one-byte file is loaded into each slot from kSoundJetStart to kSoundPassing. Each slot gets
  // its own handle, so stopping one slot's sound leaves the others playing.
  void SetUp() override {
    Stage4Test::SetUp();
    path_ = std::filesystem::temp_directory_path() / "qx_stage4_sound.wav";
    std::ofstream(path_) << 'x';
    gOptions.seVolume = 50;
    for (int slot = kSoundJetStart; slot <= kSoundPassing; ++slot)
      gAudio.soundEffects[slot] = kit_.loadSound(path_.string(), 1);
  }
  // The error_code overload of remove does not throw if the file is already gone, so teardown
  // always reaches the base fixture.
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove(path_, ec);
    Stage4Test::TearDown();
  }
  bool playing(int slot) { return kit_.soundPlaying(gAudio.soundEffects[slot]); }
  std::filesystem::path path_;
};

// The bow wave first; the churn only once the bow wave has finished, then
// looped for as long as the ship is in play; the horn once it passes out
// behind the player, when the churn stops.
TEST_F(WarshipSoundTest, BowWaveThenTheLoopedChurnThenTheHornAsItPasses) {
  // The first update asks for the bow wave once, with request value 1. The churn's request stays 0
  // for as long as the bow wave's handle plays.
  gScroll.speed = -2.0;
  EnemyRecord& e = spawn(kWarshipCode, 0, 0, 0);
  updateEnemy(e);
  EXPECT_EQ(gAudio.soundRequest[kSoundWaterIn], 1);
  playQueuedSounds();
  ASSERT_TRUE(playing(kSoundWaterIn));
  for (int f = 0; f < 30; ++f) {
    frame();
    EXPECT_EQ(gAudio.soundRequest[kSoundWater], 0) << "not while the bow wave sounds, frame " << f;
    playQueuedSounds();
  }
  EXPECT_FALSE(playing(kSoundWater));
  kit_.stopSound(gAudio.soundEffects[kSoundWaterIn]);  // it has finished
  // Once the bow wave's handle is stopped, the churn's request reads 2 on every frame and its
  // sound keeps playing.
  for (int f = 0; f < 30; ++f) {
    frame();
    EXPECT_EQ(gAudio.soundRequest[kSoundWater], 2) << f;
    playQueuedSounds();
    EXPECT_TRUE(playing(kSoundWater)) << f;
  }
  // The ship sits one pixel on the far side of kWarshipPassedX. Whether a frame counts it as
  // passed depends on the scroll speed: at -0.5 no horn is asked for, and at -2.0 the horn is
  // asked for and aux16b turns to kWarshipPassed.
  e.x = kWarshipPassedX + 1;
  gScroll.speed = -0.5;
  frame();
  EXPECT_EQ(gAudio.soundRequest[kSoundPassing], 0) << "not yet past";
  playQueuedSounds();
  gScroll.speed = -2.0;
  frame();
  EXPECT_EQ(gAudio.soundRequest[kSoundPassing], 1);
  EXPECT_EQ(e.aux16b, kWarshipPassed);
  playQueuedSounds();
  EXPECT_FALSE(playing(kSoundWater)) << "nobody keeps the churn going any more";
  EXPECT_TRUE(playing(kSoundPassing));
  frame();
  EXPECT_EQ(gAudio.soundRequest[kSoundPassing], 0) << "the horn sounds once";
}

// The spawn x of 100 is not kept; the ship enters at 548. At scroll -1 with speed 0 it rides with
// the ground, so after 120 frames it is near 548 - 120 = 428. Its speed then steps to 0.5, and
// finally to 1.0 past kWarshipHoldX, where its pace cancels the scroll.
TEST_F(Stage4Test, WarshipEntersFarRightWithItsPartsAndHoldsItsPlaceOnceIn) {
  gScroll.speed = -1.0;
  EnemyRecord& e = spawn(kWarshipCode, 0, 100, 40);
  updateEnemy(e);
  EXPECT_DOUBLE_EQ(e.x, 548);
  EXPECT_EQ(e.hitMode, kHitNone);
  EXPECT_EQ(e.isBoss, 0) << "not counted as a boss";
  EXPECT_EQ(e.upperPartCount, kWarshipGunLast + 1);
  EXPECT_EQ(e.lowerPartCount, 1);
  frames(120);
  EXPECT_DOUBLE_EQ(e.speed, 0.0) << "rides with the ground for its first frames";
  EXPECT_NEAR(e.x, 428, 1.0);
  frames(200);
  EXPECT_DOUBLE_EQ(e.speed, 0.5) << "half the scroll's pace: it drifts in";
  int f = 0;
  while (e.x > kWarshipHoldX && f++ < 2000) frame();
  frames(100);
  EXPECT_DOUBLE_EQ(e.speed, 1.0);
  const double held = e.x;
  frames(50);
  EXPECT_NEAR(e.x, held, 1e-9) << "the full pace holds it in place";
}

// Each case sets a scroll target that the ship meets when it leaves. A target of -1 ends up -2,
// while -8 and -10 are left as they were.
TEST_F(Stage4Test, WarshipLeavesAfter7200FramesEvenWithItsBridgeIntact) {
  struct Case {
    double target;
    double targetAfter;
  };
  for (const Case c : {Case{-1.0, -2.0}, Case{-8.0, -8.0}, Case{-10.0, -10.0}}) {
    SetUp();
    gScroll.speed = -1.0;
    EnemyRecord& e = spawn(kWarshipCode, 0, 0, 0);
    updateEnemy(e);
    const int16_t core = e.upperParts[kWarshipCore];
    // The initial updateEnemy and these kWarshipStayFrames - 1 frames make kWarshipStayFrames
    // updates in all, and the ship is still steaming. The next frame turns it to leaving. The
    // target is set again every frame so it holds the case's value up to that moment.
    for (int f = 1; f < kWarshipStayFrames; ++f) {
      gScroll.targetSpeed = c.target;
      frame();
    }
    EXPECT_EQ(e.aux16a, kWarshipSteaming);
    frame();
    EXPECT_EQ(e.aux16a, kWarshipLeaving);
    EXPECT_EQ(partAt(core).state, 2) << "its bridge still stands";
    EXPECT_DOUBLE_EQ(gScroll.targetSpeed, c.targetAfter) << c.target;
    int f = 0;
    while (e.state == kEnemyActive && f++ < 3000) frame();
    EXPECT_EQ(e.state, kEnemyFree) << "gone once outside";
  }
}

// Destroying the bridge alone wrecks the whole ship within three frames. It shows cell 1, the
// scroll target goes to -2 and the deck guns stop. At scroll -1 the wreck then loses one pixel of
// x per frame.
TEST_F(Stage4Test, WarshipSinksWhenItsBridgeFalls) {
  gScroll.speed = -1.0;
  gScroll.targetSpeed = -1.0;
  EnemyRecord& e = spawn(kWarshipCode, 0, 0, 0);
  frames(3);
  EnemyPartRecord& bridge = upper(e, kWarshipCore);
  ASSERT_EQ(bridge.state, 2);
  EXPECT_GT(bridge.maxHp, 0);
  damagePart(bridge, bridge.hp + 1);
  frames(3);
  EXPECT_EQ(e.state, kEnemyWreck);
  EXPECT_EQ(e.cell, 1);
  EXPECT_DOUBLE_EQ(gScroll.targetSpeed, -2.0);
  EXPECT_EQ(upper(e, kWarshipGunFirst).state, 0) << "nothing keeps firing from a wreck";
  const double x = e.x;
  frame();
  EXPECT_DOUBLE_EQ(e.x, x - 1.0) << "the wreck rides with the ground";
}

// With the scroll still, the ship is moved to x 0 after two frames. Before each frame the loop
// checks whether any deck gun shows an odd cell, and it stops at the first live bullet of kind 13.
TEST_F(Stage4Test, WarshipDeckGunsLightBeforeTheyFire) {
  gScroll.speed = 0.0;
  EnemyRecord& e = spawn(kWarshipCode, 0, -420, 0);
  frames(2);
  e.x = 0;
  bool litBeforeFirst = false;
  for (int f = 0; f < 400 && liveBullets(13) == 0; ++f) {
    for (int g = kWarshipGunFirst; g <= kWarshipGunLast; ++g)
      if (upper(e, g).cell % 2 == 1) litBeforeFirst = true;
    frame();
  }
  EXPECT_GT(liveBullets(13), 0);
  EXPECT_TRUE(litBeforeFirst);
}

// --- the formation director and its gunships ---------------------------------------

TEST_F(Stage4Test, DirectorSetsTheStationsAndSendsEachSlotInTurn) {
  // The director's first update lays out three stations as x,y pairs in real[0..5]: (80,-250),
  // (240,0) and (80,250). flag[1] and flag[2] hold 280 and 320, the delays before slots 1 and 2
  // first send. flag[3..5] start at 0, 1 and 2.
  gScroll.speed = 0.0;
  setDistance(1000);
  EnemyRecord& d = spawn(kConvoyCode, 1, 200, 100);
  updateEnemy(d);
  const double stations[6] = {80, -250, 240, 0, 80, 250};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(gStageShared.real[i], stations[i]) << i;
  EXPECT_EQ(gStageShared.flag[0], 0);
  EXPECT_EQ(gStageShared.flag[1], 280);
  EXPECT_EQ(gStageShared.flag[2], 320);
  EXPECT_EQ(gStageShared.flag[3], 0);
  EXPECT_EQ(gStageShared.flag[4], 1);
  EXPECT_EQ(gStageShared.flag[5], 2);

  // Which cell comes out on which frame of the director's.
  struct Sent {
    int frame;
    int16_t cell;
  };
  // Traced send times: slot 0 on update 1, then 280 and 320 updates later. Each slot comes round
  // again 301 updates after its previous send, so 1 leads to 302 and 281 to 582. The cell of each
  // gunship sent is checked as listed.
  const Sent expected[] = {{1, 0}, {281, 4}, {302, 3}, {321, 2}, {582, 1}, {603, 0}, {622, 5}};
  int next = 0;
  for (int f = 1; f <= 640 && next < 7; ++f) {
    const int before = count(4, 28);
    updateEnemy(d);
    // The director is held at 0,0 on every update, whatever its spawn position.
    EXPECT_DOUBLE_EQ(d.x, 0.0);
    EXPECT_DOUBLE_EQ(d.y, 0.0);
    if (count(4, 28) == before) continue;
    ASSERT_EQ(f, expected[next].frame) << next;
    EXPECT_EQ(find(4, 28, before)->cell, expected[next].cell) << next;
    ++next;
  }
  EXPECT_EQ(next, 7);
}

// After 641 updates the station pairs have turned one place, so pair 0 now holds what pair 1 held.
// flag[3..5] move from 0,1,2 to 1,2,0 to match.
TEST_F(Stage4Test, DirectorRotatesItsStationsEvery640FramesAndStopsWithDistance) {
  gScroll.speed = 0.0;
  setDistance(1000);
  EnemyRecord& d = spawn(kConvoyCode, 1, 0, 0);
  updateEnemy(d);
  for (int f = 0; f < 640; ++f) updateEnemy(d);
  const double rotated[6] = {240, 0, 80, 250, 80, -250};
  for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(gStageShared.real[i], rotated[i]) << i;
  EXPECT_EQ(gStageShared.flag[3], 1);
  EXPECT_EQ(gStageShared.flag[4], 2);
  EXPECT_EQ(gStageShared.flag[5], 0);

  resetEnemyPools();
  EnemyRecord& late = spawn(kConvoyCode, 1, 0, 0);
  updateEnemy(late);
  // setDistance(2976) puts gScroll.x at 640 - 2976 = -2336. From this distance the director sends
  // nothing. At 3680 it frees itself and resets flag[0] and the shared value to -1 and the station
  // reals to 0.
  setDistance(2976);
  for (int f = 0; f < 400; ++f) updateEnemy(late);
  EXPECT_EQ(count(4, 28), 0) << "nothing sent from D 2976 on";
  setDistance(3680);
  updateEnemy(late);
  EXPECT_EQ(late.state, kEnemyFree);
  EXPECT_EQ(gStageShared.flag[0], -1);
  EXPECT_EQ(gStageShared.value, -1);
  EXPECT_DOUBLE_EQ(gStageShared.real[2], 0.0);
}

TEST_F(Stage4Test, GunshipFliesToItsSlotsStationHoldsAndFollowsARotation) {
  // A director update is needed first, because the gunships read their stations from the shared
  // values it writes.
  updateEnemy(spawn(kConvoyCode, kDirectorCell, 0, 0));  // sets the stations
  struct Case {
    int16_t cell;
    double x, y;
    int16_t paint;
  };
  // Each cell flies to its own station and takes its own paint. It drops in over x 0, below full
  // scale and with hits off. It flies until aux16a leaves 0, and is then at full scale and can be
  // hit.
  for (const Case c : {Case{0, 80, -250, 0}, Case{4, 240, 0, 1}, Case{2, 80, 250, 0}}) {
    resetEnemyPools();
    EnemyRecord& g = spawn(kGunshipCode, c.cell, 0, 0, 0);
    updateEnemy(g);
    EXPECT_EQ(g.cell, c.paint);
    EXPECT_DOUBLE_EQ(g.x, 0.0) << "dropped in over the middle";
    EXPECT_LT(g.scale, 100.0);
    EXPECT_EQ(g.hitMode, kHitNone) << "out of reach while high above";
    int f = 0;
    while (g.aux16a == 0 && f++ < 600) updateEnemy(g);
    EXPECT_NEAR(g.x, c.x, 6.0) << c.cell;
    EXPECT_NEAR(g.y, c.y, 6.0) << c.cell;
    EXPECT_DOUBLE_EQ(g.scale, 100.0);
    EXPECT_EQ(g.hitMode, kHitBoth);
  }
  // The stations turn while it holds: it slides across to its slot's new one.
  EnemyRecord& g = *find(4, 28);
  // The last case's gunship holds at pair 2, so rewriting real[4] and real[5] moves its station.
  // It slides there within 150 updates and leaves (aux16a 2) some 200 updates later.
  gStageShared.real[4] = 240;
  gStageShared.real[5] = 0;
  for (int f = 0; f < 150; ++f) updateEnemy(g);
  EXPECT_NEAR(g.x, 240, 2.0);
  EXPECT_NEAR(g.y, 0, 2.0);
  for (int f = 0; f < 200; ++f) updateEnemy(g);
  EXPECT_EQ(g.aux16a, 2) << "leaves after its hold";
}

TEST_F(Stage4Test, SpawnerSendsARoadVehicleOnlyPastItsDistanceAndWithNoGunshipUp) {
  struct Case {
    int32_t distance;
    bool gunship;
    int16_t cell;
    bool spawns;
    double x;
  };
  // Vehicles appear from distance 2976 on. Their x is 352 + 16 * cell, so cell 1 gives 368 and
  // cell 2 gives 384, whatever the spawner's own x. A gunship already present blocks the send. In
  // every case the spawner frees itself within two updates.
  for (const Case c : {Case{2975, false, 0, false, 0}, Case{2976, false, 0, true, 352},
                       Case{3000, false, 1, true, 368}, Case{3000, false, 2, true, 384},
                       Case{3000, true, 1, false, 0}}) {
    SetUp();
    gScroll.speed = 0.0;
    setDistance(c.distance);
    if (c.gunship) present(kGunshipCode);
    EnemyRecord& m = spawn(kSpawnerCode, c.cell, 100, 64, 256);
    updateEnemy(m);
    updateEnemy(m);
    EXPECT_EQ(m.state, kEnemyFree);
    EnemyRecord* v = find(2, 13);
    ASSERT_EQ(v != nullptr, c.spawns) << c.distance << " " << c.cell;
    if (!v) continue;
    EXPECT_DOUBLE_EQ(v->x, c.x);
    EXPECT_DOUBLE_EQ(v->y, 64);
    EXPECT_EQ(v->cell, c.cell);
    EXPECT_EQ(v->angle, 256);
  }
}

// Cell 4 of the convoy code makes a half-transparent sheet that moves from the spawn x of 100 to
// 132. At scroll -1 it then moves one pixel per update and spawns nothing.
TEST_F(Stage4Test, ShadowSheetKeepsItsPictureBlendsAndRidesWithTheGround) {
  gScroll.speed = -1.0;
  EnemyRecord& s = spawn(kConvoyCode, 4, 100, 0);
  updateEnemy(s);
  EXPECT_EQ(s.cell, 4);
  EXPECT_EQ(s.blendMode, 2);
  EXPECT_EQ(s.blendAlpha, 128);
  EXPECT_EQ(s.drawMargin, 32);
  EXPECT_EQ(s.cullMargin, 48);
  EXPECT_DOUBLE_EQ(s.x, 132);
  updateEnemy(s);
  EXPECT_DOUBLE_EQ(s.x, 131);
  EXPECT_EQ(count(2, 1), 0) << "it sends nothing";
}

// --- turret nest and boat ---------------------------------------------------------------

TEST_F(Stage4Test, TurretNestFallsWithItsCoreAndItsDishWarnsOfEveryPair) {
  // The nest enters at x 112 with hits off and is then placed at x 100. The loop records the first
  // frame the dish shows kCellDishLit and the first frame a kind-1 bullet is added, and the dish
  // must come first.
  gScroll.speed = 0.0;
  EnemyRecord& n = spawn(kNestCode, 0, 0, 0);
  updateEnemy(n);
  EXPECT_DOUBLE_EQ(n.x, 112);
  EXPECT_EQ(n.hitMode, kHitNone);
  n.x = 100;
  frame();
  int dishLit = 0, firstShot = -1, dishLitAt = -1;
  for (int f = 0; f < 300; ++f) {
    const int before = liveBullets(1);
    frame();
    if (upper(n, 1).cell == kCellDishLit && dishLitAt < 0) dishLitAt = f;
    if (upper(n, 1).cell == kCellDishLit) ++dishLit;
    if (liveBullets(1) > before && firstShot < 0) firstShot = f;
  }
  ASSERT_GE(firstShot, 0);
  EXPECT_GE(dishLitAt, 0);
  EXPECT_LT(dishLitAt, firstShot);
  EnemyPartRecord& core = upper(n, 0);
  damagePart(core, core.hp + 1);
  frames(3);
  EXPECT_EQ(n.state, kEnemyWreck);
  EXPECT_EQ(n.cell, 1);
}

TEST_F(Stage4Test, BoatFollowsItsLaneRoundTheBendAndBurnsOnceDisarmed) {
  // Along row 17 toward the player to column 9, then up to row 12.
  auto laneCode = [](int32_t direction) { return static_cast<int16_t>(48 + direction / 64); };
  for (int32_t column = 10; column <= 20; ++column) setCode(column, 17, laneCode(512));
  for (int32_t row = 12; row <= 17; ++row) setCode(9, row, laneCode(768));
  gScroll.speed = 0.0;
  EnemyRecord& b = spawn(kBoatCode, 0, 0, rowY(17), 512);
  updateEnemy(b);
  EXPECT_DOUBLE_EQ(b.x, 240) << "it enters 240 further on when sailing along the field";
  EXPECT_EQ(b.upperPartCount, 12);
  EXPECT_EQ(b.lowerPartCount, 1);
  int f = 0;
  while (b.y > rowY(12) + 40 && f++ < 2000) updateEnemy(b);
  EXPECT_LT(f, 2000) << "it turned up the lane";
  EXPECT_NEAR(b.heading, 768, 4.0);
  EXPECT_NEAR(b.x, 9 * 32 + 16 - 320, 64.0) << "a long hull turns wide";
  const double upX = b.x;
  for (int i = 0; i < 30; ++i) updateEnemy(b);
  EXPECT_NEAR(b.x, upX, 1.0) << "then it keeps to the lane";

  // Setting all twelve upper parts to state 3 disarms the boat. Within two updates aux16a is 1 and
  // it dims, but it stays active.
  for (int i = 0; i < 12; ++i) upper(b, i).state = 3;
  updateEnemy(b);
  updateEnemy(b);
  EXPECT_EQ(b.aux16a, 1);
  EXPECT_LT(b.brightness, 255);
  EXPECT_EQ(b.state, kEnemyActive) << "it drifts on, harmless";

  SetUp();
  gScroll.speed = 0.0;
  // A boat on heading 256 enters at x 64, not 240.
  EnemyRecord& across = spawn(kBoatCode, 0, 0, 0, 256);
  updateEnemy(across);
  EXPECT_DOUBLE_EQ(across.x, 64);
}

// --- the large orb ---------------------------------------------------------------------

TEST_F(Stage4Test, LargeOrbFliesStraightCyclesFourCellsAndShrinksAway) {
  // A kind-16 orb at speed 2 on heading 512. Its first update sets a hit radius of 42, a draw size
  // of 64 and a draw heading of 0.
  BulletRecord* b = spawnBullet(16, 64, 0, 0, 2.0, 512);
  ASSERT_NE(b, nullptr);
  updateBullets();
  EXPECT_EQ(b->radius[0], 42);
  EXPECT_EQ(b->drawSize, 64);
  EXPECT_EQ(b->drawHeading, 0);
  const double y0 = b->y;
  int cells = 0;
  int32_t last = b->anim;
  // Over 16 updates the cell changes 8 times and always stays in 0..3, while y does not change.
  for (int f = 0; f < 16; ++f) {
    updateBullets();
    if (b->anim != last) ++cells;
    last = b->anim;
    EXPECT_GE(b->anim, 0);
    EXPECT_LT(b->anim, 4);
  }
  EXPECT_EQ(cells, 8) << "a new cell every second frame";
  EXPECT_DOUBLE_EQ(b->y, y0) << "straight along its heading";
  // Once set to ending, the orb takes nine updates to shrink to scale 10 and is freed on the
  // tenth.
  b->state = kBulletEnding;
  for (int f = 0; f < 9; ++f) updateBullets();
  EXPECT_NE(b->state, kBulletFree);
  EXPECT_NEAR(b->scale, 10.0, 1e-9);
  updateBullets();
  EXPECT_EQ(b->state, kBulletFree);
}

// --- the skimmers --------------------------------------------------------------------

class SkimmerTest : public Stage4Test {
 protected:
  // Spawns a skimmer and updates it until it leaves kSkimmerEntering, with a cap of 600 updates.
  // It returns the skimmer wherever it has got to by then.
  EnemyRecord& flyIn(double y) {
    EnemyRecord& e = spawn(kSkimmerCode, 0, 0, y);
    updateEnemy(e);
    int f = 0;
    while (e.aux32[kSkimmerPhaseSlot] == kSkimmerEntering && f++ < 600) updateEnemy(e);
    return e;
  }
};

TEST_F(SkimmerTest, PairedEachKeepsItsHalfAloneItTakesTheMiddle) {
  struct Case {
    int16_t bossesLeft;
    double startY;
    double lane;
  };
  // With two bosses left, a skimmer starting at y -100 keeps a lane centred near -130, and one
  // starting at 100 a lane near 130. Left alone, it centres on 0. The lane is taken as the middle
  // of the y range seen after the first 300 updates.
  for (const Case c : {Case{2, -100, -130}, Case{2, 100, 130}, Case{1, -100, 0}}) {
    SetUp();
    gScroll.speed = 0.0;
    gGame.bossesLeft = c.bossesLeft;
    EnemyRecord& e = flyIn(c.startY);
    EXPECT_EQ(e.isBoss, 1);
    EXPECT_EQ(e.aux32[kSkimmerPhaseSlot], kSkimmerGuns);
    double lo = 1e9, hi = -1e9;
    for (int f = 0; f < 900; ++f) {
      updateEnemy(e);
      if (f > 300) {
        lo = std::min(lo, e.y);
        hi = std::max(hi, e.y);
      }
    }
    EXPECT_NEAR((lo + hi) / 2, c.lane, 12.0) << c.bossesLeft << " " << c.startY;
  }
}

// Its hull turns shots away except while a side cannon stands lit.
TEST_F(SkimmerTest, HullOpensToShotsOnlyWhileItsCannonsAreLit) {
  gScroll.speed = 0.0;
  gGame.bossesLeft = 1;
  EnemyRecord& e = flyIn(0);
  int openFrames = 0, litFrames = 0;
  for (int f = 0; f < 300; ++f) {
    // The cannons are read before the update, so the hull opening is checked against the cells the
    // update began with.
    const bool lit = upper(e, kSideCannonFirst).cell == 1 || upper(e, kSideCannonLast).cell == 1;
    updateEnemy(e);
    if (lit) ++litFrames;
    if (e.hitMode == kHitShotsOnly) {
      ++openFrames;
      EXPECT_TRUE(lit) << f;
    }
  }
  EXPECT_GT(openFrames, 0);
  EXPECT_LT(openFrames, 200) << "shut most of the time";
}

TEST_F(SkimmerTest, PhasesFollowItsHitPointsAndThePlatesGoWithTheSecond) {
  gScroll.speed = 0.0;
  gGame.bossesLeft = 1;
  EnemyRecord& e = flyIn(0);
  struct Case {
    double hpShare;
    int32_t phase;
  };
  // Phases follow the share of hp left. 0.7 is still guns, 0.66 and 0.34 are opened, and 0.33 is
  // frenzy, so the changes fall near two thirds and one third. Each share is truncated to a whole
  // number of hp before it is set.
  for (const Case c : {Case{0.7, kSkimmerGuns}, Case{0.66, kSkimmerOpened}, Case{0.34, kSkimmerOpened},
                       Case{0.33, kSkimmerFrenzy}}) {
    e.hp = static_cast<int32_t>(e.maxHp * c.hpShare);
    updateEnemy(e);
    EXPECT_EQ(e.aux32[kSkimmerPhaseSlot], c.phase) << c.hpShare;
  }
  updateEnemy(e);
  EXPECT_EQ(upperPiece(e, kPlateFirst), nullptr);
  EXPECT_EQ(upperPiece(e, kPlateLast), nullptr);
}

TEST_F(SkimmerTest, ShootingOffBothPlatesOpensTheOrbCannonEarly) {
  gScroll.speed = 0.0;
  gGame.bossesLeft = 1;
  EnemyRecord& e = flyIn(0);
  // Both plates are shot away while hp is still above two thirds of its maximum, as the last check
  // confirms. That alone moves the skimmer to the opened phase.
  for (int16_t i = kPlateFirst; i <= kPlateLast; ++i) damagePart(upper(e, i), upper(e, i).hp + 1);
  updateEnemy(e);
  updateEnemy(e);
  EXPECT_EQ(e.aux32[kSkimmerPhaseSlot], kSkimmerOpened);
  EXPECT_GT(e.hp * 3, e.maxHp * 2);
}

// The cannon's glow charges before every volley; alone in its frenzy it
// throws three orbs, paired one.
TEST_F(SkimmerTest, OrbCannonChargesThenFiresByWhetherItIsTheLastBoss) {
  struct Case {
    int16_t bossesLeft;
    int orbs;
  };
  for (const Case c : {Case{2, 1}, Case{1, 3}}) {
    SetUp();
    gScroll.speed = 0.0;
    gGame.bossesLeft = c.bossesLeft;
    EnemyRecord& e = flyIn(0);
    // A quarter of its hp puts the skimmer in its frenzy. The loop stops on the first update that
    // adds kind-16 bullets and counts how many that one update added. A glow burst of 1 at any
    // point beforehand counts as the charge.
    e.hp = e.maxHp / 4;
    bool charged = false;
    int orbs = 0;
    for (int f = 0; f < 600 && orbs == 0; ++f) {
      if (upper(e, kOrbGlow).burst == 1) charged = true;
      const int before = liveBullets(16);
      updateEnemy(e);
      orbs = liveBullets(16) - before;
    }
    EXPECT_TRUE(charged) << c.bossesLeft;
    EXPECT_EQ(orbs, c.orbs) << c.bossesLeft;
  }
}

TEST_F(SkimmerTest, RetreatsAfterItsTimeAndDiesIntoItsBurntHull) {
  gScroll.speed = 0.0;
  gGame.bossesLeft = 2;
  EnemyRecord& e = flyIn(-100);
  // Setting aux32b to 1 is enough to turn the skimmer to kSkimmerLeaving within two updates. It is
  // then freed once it is past the far edge.
  e.aux32b = 1;
  updateEnemy(e);
  updateEnemy(e);
  EXPECT_EQ(e.aux16a, kSkimmerLeaving);
  int f = 0;
  while (e.state == kEnemyActive && f++ < 600) updateEnemy(e);
  EXPECT_EQ(e.state, kEnemyFree) << "left over the far edge";

  SetUp();
  gScroll.speed = -1.0;
  EnemyRecord& d = flyIn(0);
  // A destroyed skimmer goes on in the leaving state with cell 1 and hits off. At scroll -1 it
  // loses one pixel of x per update, like ground.
  d.state = kEnemyDestroyed;
  updateEnemy(d);
  EXPECT_EQ(d.state, kEnemyLeaving);
  EXPECT_EQ(d.cell, 1);
  EXPECT_EQ(d.hitMode, kHitNone);
  const double x = d.x;
  updateEnemy(d);
  EXPECT_DOUBLE_EQ(d.x, x - 1.0);
}

}  // namespace stage04_cast_test
}  // namespace qx
