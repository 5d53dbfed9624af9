// Stage 7's cast besides its boss, frame by frame on the headless backend:
// the first frame and the opening script, pseudo-depth, the planet and
// cloud layers, the background fleets and their distant fire, and the
// battleships of the near line with their relays and beams.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "combat/bullets.hpp"
#include "enemies/spawn.hpp"
#include "stages/families/pseudo_depth.hpp"
#include "stages/stage07/stage07.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace stage07_cast_test {

using namespace qx::stage07;

constexpr int32_t kScriptCode = 97;  // layer 2, kind 33
constexpr int32_t kMarkerCode = 90;  // layer 2, kind 26
constexpr int32_t kSmallShipCode = 140, kMediumShipCode = 141, kLargeShipCode = 142;

class Stage7Test : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(7);
    gScroll.speed = 0.0;
  }
  // Every layer's frame as the game runs it, with the stage frame counting.
  void play(int n) {
    for (int i = 0; i < n; ++i) {
      ++gGame.stageFrame;
      frame();
    }
  }
  static int live(int layer) {
    int n = 0;
    for (int i = kEnemyLayerStart[layer]; i < kEnemyLayerStart[layer + 1]; ++i)
      if (gEnemies.records[i].state != kEnemyFree) ++n;
    return n;
  }
  // Beams in flight: warning lines (mode 0) or the beams themselves.
  static int liveBeams(bool warning) {
    int n = 0;
    for (const BulletRecord& b : gBullets)
      if (b.state == kBulletActive && b.kind == 9 && (b.a == 0) == warning) ++n;
    return n;
  }
  // Records made this frame by a record walked after their layer.
  static int fresh(int layer, int32_t kind) {
    int n = 0;
    for (int i = kEnemyLayerStart[layer]; i < kEnemyLayerStart[layer + 1]; ++i)
      if (gEnemies.records[i].state == kEnemyNew && gEnemies.records[i].kind == kind) ++n;
    return n;
  }
};

// --- the first frame and the opening ---------------------------------------------

TEST_F(Stage7Test, TheFirstFrameStopsTheMapPlacesTheScriptAndMovesToRestartPoint1) {
  gGame.stageFrame = 1;
  gScroll.checkpoint = 0;
  gScroll.speed = -1.0;
  gScroll.targetSpeed = -1.0;
  spawnFirstFrameObjects();
  EXPECT_EQ(gScroll.speed, 0.0);
  EXPECT_EQ(gScroll.targetSpeed, 0.0);
  EXPECT_EQ(gStageShared.real[0], -16.0);
  EXPECT_EQ(gScroll.checkpoint, 1);
  EnemyRecord* script = find(2, 33);
  ASSERT_NE(script, nullptr);
  EXPECT_EQ(script->slot, kEnemyLayerStart[2]) << "code 97: layer 2";
  EXPECT_EQ(script->x, 0.0);
  EXPECT_EQ(script->y, 0.0);
}

TEST_F(Stage7Test, TheFirstFrameDoesNothingWhenTheStageStartsAtARestartPoint) {
  gGame.stageFrame = 1;
  gScroll.checkpoint = 2;
  spawnFirstFrameObjects();
  EXPECT_EQ(count(2, 33), 0);
  EXPECT_EQ(gStageShared.real[0], 0.0);
}

// The opening's decisive frames, one row each: what holds after the script
// has run that many frames.
TEST_F(Stage7Test, TheOpeningScriptFrameByFrame) {
  gStageShared.real[0] = -16.0;
  gShip.y = 40.0;
  EnemyRecord& script = spawn(kScriptCode, 0, 0.0, 0.0);
  play(1);  // its first update: age 0
  EXPECT_EQ(gGame.sceneMode, 1);
  EXPECT_EQ(gShadows.highOn, 1);
  EXPECT_EQ(gShip.jetOverride, 5);
  EXPECT_EQ(script.aux16a, 255);
  EXPECT_EQ(script.upperPartCount, 10) << "ten cloud sheets";
  for (int i = 0; i < 10; ++i) EXPECT_GE(upper(script, i).cell, kCloudSheetFirst) << "sheet " << i;
  struct Row {
    int32_t age;           // the script's frame just run
    bool vehicle;          // the launch vehicle is in layer 5
    uint8_t overPlayer;    // layer 5 drawn over the ship
    int16_t alpha;         // the cover's alpha
    bool fleet;            // the opening fleet has been placed
  };
  const Row rows[] = {
      {107, false, 0, 255, false},
      {108, true, 1, 255, false},
      {300, true, 1, 255, false},
      {849, false, 0, 255, false},
      {850, false, 0, 253, true},
      {851, false, 0, 251, true},
  };
  for (const Row& r : rows) {
    while (script.age <= r.age) play(1);
    SCOPED_TRACE(r.age);
    EXPECT_EQ(count(5, 34) > 0, r.vehicle);
    EXPECT_EQ(gDrawOrder.topEnemiesOverPlayer, r.overPlayer);
    EXPECT_EQ(script.aux16a, r.alpha);
    EXPECT_EQ(count(1, 25) > 0, r.fleet);
    EXPECT_EQ(gGame.sceneMode, 1);
    if (r.age == 108) {
      const EnemyRecord* v = find(5, 34);
      ASSERT_NE(v, nullptr);
      EXPECT_EQ(v->cell, 6);
      EXPECT_EQ(v->upperPartCount, 5) << "five booster and jet pieces";
      EXPECT_EQ(v->speed, -3.2);
      EXPECT_EQ(v->shadowOffset, 64);
      EXPECT_EQ(gGame.shakeActive, 1);
      EXPECT_EQ(upper(script, 0).blendAlpha, 255) << "the sheets wear the cover's alpha";
    }
  }
  // The opening fleet: about 30 records, the planet and five cloud layers
  // among them, at their depths.
  const int fleet = count(0, 34) + count(1, 25);
  EXPECT_GE(fleet, 28);
  EXPECT_LE(fleet, 32);
  EXPECT_EQ(count(0, 34), 6);
  EXPECT_EQ(gScroll.speed, -1.0) << "the layers set the orbit's pace";
  // The cover fades out at 2 a frame; then the ship is the player's again.
  play(130);
  EXPECT_EQ(script.state, kEnemyFree);
  EXPECT_EQ(gGame.sceneMode, 0);
  EXPECT_EQ(gShip.jetOverride, -1);
}

TEST_F(Stage7Test, TheCoversBanksStreamPastAtTheSharedRushSpeed) {
  gStageShared.real[0] = -16.0;
  EnemyRecord& script = spawn(kScriptCode, 0, 0.0, 0.0);
  play(2);
  const EnemyPartRecord& centre = upper(script, 0);
  const EnemyPartRecord& bank = upper(script, 1);
  const double centreX = centre.x, bankX = bank.x;
  play(1);
  EXPECT_EQ(centre.x, centreX) << "the centre sheet lies still";
  EXPECT_EQ(bank.x, bankX - 16.0);
}

// --- pseudo-depth -------------------------------------------------------------------

// A record at depth d keeps (x * d, y) as its world position and is shown
// at x = wx / d, y = wy - (viewY + 320) / (8.96 / d).
TEST_F(Stage7Test, PseudoDepthPositionsAtSeveralViewPositions) {
  struct Case {
    double d, x, y, viewY, shownY;
  };
  const Case cases[] = {
      {5.6, 100, 50, -320, 50},
      {5.6, 100, 50, -160, 50 - 160 / (8.96 / 5.6)},
      {5.6, 100, 50, -480, 50 + 160 / (8.96 / 5.6)},
      {1.2, -40, -200, -160, -200 - 160 / (8.96 / 1.2)},
      {3.7, 300, 0, -400, 80 / (8.96 / 3.7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.d);
    gGame.viewY = -320;
    EnemyRecord e;
    e.x = c.x;
    e.y = c.y;
    startAtDepth(e, c.d, false);
    EXPECT_EQ(e.auxF[0], c.x * c.d);
    EXPECT_EQ(e.auxF[1], c.y);
    EXPECT_EQ(e.hitMode, kHitNone);
    gGame.viewY = c.viewY;
    showAtDepth(e);
    EXPECT_DOUBLE_EQ(e.x, c.x);
    EXPECT_DOUBLE_EQ(e.y, c.shownY);
  }
}

// Further off, slower: one frame of the scroll moves a record by the
// scroll's speed divided by its depth.
TEST_F(Stage7Test, ThePlanetAndCloudLayersLieAtTheirDepths) {
  struct Layer {
    int16_t cell;
    double d;
    int16_t drawMargin, cullMargin;
  };
  const Layer layers[] = {{0, 5.6, 400, 480}, {1, 5.2, 240, 288}, {2, 4.2, 280, 336},
                          {3, 3.2, 320, 384}, {4, 2.2, 360, 432}, {5, 1.2, 400, 480}};
  for (const Layer& l : layers) {
    SetUp();
    SCOPED_TRACE(l.cell);
    gStageShared.flag[3] = 7;
    gStageShared.value = 9;
    EnemyRecord& e = spawn(kOrbitLayerCode, l.cell, 200.0, 30.0);
    play(1);
    EXPECT_EQ(e.depth, l.d);
    EXPECT_EQ(e.drawMargin, l.drawMargin);
    EXPECT_EQ(e.cullMargin, l.cullMargin);
    EXPECT_EQ(gScroll.speed, -1.0);
    EXPECT_EQ(gScroll.targetSpeed, -1.0);
    EXPECT_EQ(gStageShared.flag[3], l.cell == 0 ? -1 : 7) << "the planet resets the shared flags";
    EXPECT_EQ(gStageShared.value, l.cell == 0 ? -1 : 9);
    const double before = e.x;
    play(1);
    EXPECT_NEAR(e.x - before, -1.0 / l.d, 1e-9);
  }
}

// --- the background battle ------------------------------------------------------------

TEST_F(Stage7Test, ShipsOfTheLineFireVolleysAtFrames0_15_30WhileRightOf304) {
  EnemyRecord& ship = spawn(kFleetShipCode, 5, 340.0, -100.0);
  play(1);
  EXPECT_EQ(ship.depth, 3.7);
  EXPECT_EQ(ship.cullMargin, -1);
  EXPECT_EQ(ship.upperPartCount, 1) << "its jet";
  EXPECT_EQ(upper(ship, 0).cell, kJetLast);
  int volleys[60] = {};
  for (int f = 0; f < 120; ++f) {
    const int32_t age = ship.age;
    play(1);
    volleys[age % 60] += fresh(0, 24);
  }
  for (int t = 0; t < 60; ++t) EXPECT_EQ(volleys[t], t == 0 || t == 15 || t == 30 ? 2 : 0) << "frame " << t;
  // Left of 304 it is silent.
  ship.auxF[0] = 300.0 * ship.depth;
  int later = 0;
  for (int f = 0; f < 60; ++f) {
    play(1);
    later += fresh(0, 24);
  }
  EXPECT_EQ(later, 0);
}

TEST_F(Stage7Test, ADistantShotFlies28AFrameInTheWorld) {
  struct Case {
    int16_t cell;
    double d, scale;
  };
  for (const Case c : {Case{10, 1.7, 100}, Case{11, 3.7, 88}, Case{12, 5.4, 66}}) {
    SetUp();
    SCOPED_TRACE(c.cell);
    placeDistantShot(0.0, 0.0, c.cell, 256);
    EnemyRecord* shot = find(1, 32);
    ASSERT_NE(shot, nullptr);
    play(1);
    EXPECT_EQ(shot->cell, 8) << "drawn with the shot picture";
    EXPECT_EQ(shot->depth, c.d);
    EXPECT_EQ(shot->scale, c.scale);
    const double wy = shot->auxF[1];
    play(1);
    EXPECT_NEAR(shot->auxF[1] - wy, 28.0, 1e-9);
  }
}

TEST_F(Stage7Test, DistantBlastsPlayTheirEightCellsAtTheirDepths) {
  struct Case {
    int32_t code;
    int16_t cell;
    double d;
    int16_t firstCell;
  };
  for (const Case c : {Case{kDistantBlastCode, 0, 1.7, 0}, Case{kDistantBlastCode, 8, 3.7, 8},
                       Case{kDistantFireCode, 3, 5.4, 0}}) {
    SetUp();
    EnemyRecord& e = spawn(c.code, c.cell, 100.0, 0.0);
    play(1);
    EXPECT_EQ(e.depth, c.d);
    int frames = 0;
    int16_t lastCell = e.cell;
    while (e.state != kEnemyFree && frames < 100) {
      lastCell = e.cell;
      play(1);
      ++frames;
    }
    EXPECT_EQ(lastCell, c.firstCell + 7) << "code " << c.code;
    EXPECT_LT(frames, 100);
  }
}

// --- the near battle line -------------------------------------------------------------

TEST_F(Stage7Test, BattleshipsOfThreeClasses) {
  struct Case {
    int32_t code, size;
    int16_t drawMargin, cullMargin, parts;
  };
  for (const Case c : {Case{kSmallShipCode, 1000, 160, 192, 8}, Case{kMediumShipCode, 2000, 240, 272, 18},
                       Case{kLargeShipCode, 4000, 384, 416, 12}}) {
    SetUp();
    SCOPED_TRACE(c.code);
    EnemyRecord& e = spawn(c.code, 0, 200.0, 0.0);
    play(1);
    EXPECT_EQ(e.maxHp, enemyHitPoints(c.size, static_cast<int16_t>(e.rankAtSpawn)));
    EXPECT_EQ(e.drawMargin, c.drawMargin);
    EXPECT_EQ(e.cullMargin, c.cullMargin);
    EXPECT_EQ(e.upperPartCount, c.parts);
    // Destroyed, it leaves its burnt hull drifting back.
    e.state = kEnemyDestroyed;
    play(1);
    EXPECT_EQ(e.state, kEnemyWreck);
    EXPECT_EQ(upper(e, 0).kind, 25);
    play(1);
    EXPECT_EQ(upper(e, 0).state, 4);
  }
}

// Convoy markers relay battleships: cruisers (141) 80 ahead of marker
// cell 0, dreadnoughts (142) 128 ahead of cell 1; cell 1 above the middle.
TEST_F(Stage7Test, ConvoyMarkersRelayBattleships) {
  struct Case {
    int16_t markerCell;
    double y;
    int32_t kind;
    double ahead;
    int16_t shipCell;
  };
  for (const Case c : {Case{0, -200, 29, 80, 1}, Case{0, 200, 29, 80, 0}, Case{1, -10, 30, 128, 1},
                       Case{1, 300, 30, 128, 0}}) {
    SetUp();
    SCOPED_TRACE(c.kind);
    EnemyRecord& marker = spawn(kMarkerCode, c.markerCell, 250.0, c.y);
    play(3);
    const EnemyRecord* ship = find(3, c.kind);
    ASSERT_NE(ship, nullptr);
    EXPECT_EQ(ship->cell, c.shipCell);
    EXPECT_NEAR(ship->y, c.y, 1e-9);
    EXPECT_GT(ship->x, marker.x + c.ahead - 8.0);
  }
}

// The broadside: a warning line first, the beam itself 50 frames later,
// toward the far side of the battle.
TEST_F(Stage7Test, ABroadsideBeamDrawsItsWarningLineFirst) {
  EnemyRecord& e = spawn(kSmallShipCode, 1, 100.0, -150.0);
  play(1);
  int warnAt = -1, beamAt = -1;
  for (int f = 0; f < 600 && beamAt < 0; ++f) {
    play(1);
    updateBullets();
    if (warnAt < 0 && liveBeams(true) > 0) warnAt = f;
    if (liveBeams(false) > 0) beamAt = f;
  }
  ASSERT_GE(warnAt, 0);
  ASSERT_GE(beamAt, 0);
  EXPECT_GE(beamAt - warnAt, 45);
  for (const BulletRecord& b : gBullets) {
    if (b.state != kBulletFree && b.kind == 9) {
      EXPECT_EQ(normaliseAngle(b.drawHeading), 256);
    }
  }
  (void)e;
}

}  // namespace stage07_cast_test
}  // namespace qx
