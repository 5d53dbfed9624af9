// A stage with an empty map on the headless backend: the pools, the scroll
// and the ship in known places, for driving stage kinds frame by frame.
#pragma once

#include <gtest/gtest.h>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/bullet_kinds.hpp"
#include "combat/bullets.hpp"
#include "combat/items.hpp"
#include "combat/missiles.hpp"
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
#include "stages/stage_shared.hpp"
#include "stages/stage_table.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"
#include "world/stage_map.hpp"

namespace qx {

class StageFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    setPlatform(&kit_);
    buildTrigTables();
    resetBalanceDefaults();
    gGame = GameState{};
    gGame.stage = 1;
    useStageCast(gGame.stage);
    gGame.stageFrame = 500;
    gGame.viewY = -320.0;
    gShip = PlayerShip{};
    gShip.x = -200.0;
    gOptions = Options{};
    gAudio = AudioState{};
    gScroll = Scroll{};
    gScroll.speed = 0.0;
    gScroll.targetSpeed = 0.0;
    resetStageMap();
    gStageMap.width = 1000;
    gStageMap.height = 35;
    resetStageSharedForLoad();
    resetEnemyPools();
    resetEnemyLayerTops();
    resetShots();
    resetBullets();
    resetMissiles();
    resetEffects();
    resetGroundMarks();
    resetItems();
    seedRandom(1);
  }
  void TearDown() override { setPlatform(nullptr); }

  // The fixture's empty map as another stage: its cast, and the scroll
  // running at the ordinary speed.
  static void playStage(int16_t stage) {
    gGame.stage = stage;
    useStageCast(gGame.stage);
    gScroll.speed = -1.0;
  }
  // Every sound slot holds something and effects are audible, so the
  // requests a kind makes are all recorded.
  static void hearEverySound() {
    gOptions.seVolume = 50;
    for (auto& h : gAudio.soundEffects) h = 1;
  }

  static EnemyRecord& spawn(int32_t code, int16_t cell, double x, double y, int32_t angle = 512) {
    EnemyRecord* e = spawnEnemy(code, cell, x, y, angle, 0, 0, 0, 0, 0, nullptr);
    EXPECT_NE(e, nullptr);
    return *e;
  }
  // A record that is simply there (state 2), doing nothing.
  static EnemyRecord& present(int32_t code, double y = 0.0, int16_t state = kEnemyActive) {
    EnemyRecord& e = spawn(code, 0, 0.0, y);
    e.state = state;
    return e;
  }

  // Every used slot of every layer once, in the frame's layer order, then the
  // scroll moves the map.
  static void frame() {
    for (int layer = 0; layer < kEnemyLayers; ++layer) updateEnemyLayer(layer);
    gScroll.x += gScroll.speed;
  }
  static void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }

  // Live records of a kind (any state but free) in a layer.
  static int count(int layer, int32_t kind) {
    int n = 0;
    for (int i = kEnemyLayerStart[layer]; i < kEnemyLayerStart[layer + 1]; ++i) {
      const EnemyRecord& e = gEnemies.records[i];
      if (e.state != kEnemyFree && e.kind == kind) ++n;
    }
    return n;
  }
  static EnemyRecord* find(int layer, int32_t kind, int nth = 0) {
    for (int i = kEnemyLayerStart[layer]; i < kEnemyLayerStart[layer + 1]; ++i) {
      EnemyRecord& e = gEnemies.records[i];
      if (e.state != kEnemyFree && e.kind == kind && nth-- == 0) return &e;
    }
    return nullptr;
  }
  // The part at this place of the enemy's upper list.
  static EnemyPartRecord& upper(const EnemyRecord& e, int place) { return partAt(e.upperParts[place]); }
  // Enemy bullets of a kind, in any state but free.
  static int liveBullets(int32_t kind) {
    int n = 0;
    for (const BulletRecord& b : gBullets)
      if (b.state != kBulletFree && b.kind == kind) ++n;
    return n;
  }

  // Enemy beams (kind 9) not yet freed: warning lines, which hit nothing,
  // and beams that fire.
  static int warningLines() { return beams(true); }
  static int firingBeams() { return beams(false); }
  static int beams(bool warning) {
    int n = 0;
    for (const BulletRecord& b : gBullets)
      if (b.state != kBulletFree && b.kind == kBulletBeam && (b.a == 0) == warning) ++n;
    return n;
  }

  HeadlessPlatform kit_;
};

}  // namespace qx
