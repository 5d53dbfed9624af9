// Stage 10's cast, frame by frame on the headless backend: the boss base
// stopping the advance and shaking the field, the ground marks fading while
// it stands, the core tearing loose into its flight and coming back as the
// flying core, the final boss picking exactly one weapon set each frame by
// difficulty, and the small craft (the ground clearer, the carrier-layer).
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "stages/stage10/boss.hpp"
#include "stages/stage10/stage10.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace stage10_cast_test {

using namespace qx::stage10;

constexpr int32_t kBaseCode = 88;        // layer 2, kind 24
constexpr int32_t kClearerCode = 91;     // layer 2, kind 27
constexpr int32_t kLayerCode = 188;      // layer 4, kind 28
constexpr int32_t kTankCode = 65;        // layer 2, kind 1

class Stage10Test : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(10);
    gScroll.speed = -1.0;
    gScroll.targetSpeed = -1.0;
    gShip.x = -250.0;
    gShip.y = 300.0;
  }
  // Every enemy layer and then the bullets, as the frame walks them.
  static void fullFrame() {
    frame();
    updateBullets();
  }
  static void shootOutParts(EnemyRecord& e) {
    for (int i = 0; i < kUpperPartSlots; ++i) {
      const int16_t s = e.upperParts[i];
      if (s < 0) continue;
      EnemyPartRecord& p = partAt(s);
      if (p.state == 2 && p.hitMode != kHitNone) p.state = 3;
    }
  }
};

// The base rides in with the ground; well inside the view it stops the
// advance, shakes the field and places its body (layer 3) and its core
// (layer 4); the core stays shut while the body's weapons stand and opens
// once they are shot away.
TEST_F(Stage10Test, TheBaseStopsTheAdvanceAndItsCoreOpensWhenTheBodyIsDisarmed) {
  EnemyRecord& base = spawn(kBaseCode, kBaseWhole, 300, 0);
  frames(100);
  EXPECT_EQ(gScroll.targetSpeed, -1.0) << "not yet: it is still coming in";
  EXPECT_EQ(count(3, 24), 0);
  while (base.x > 170.0) frame();
  frame();
  EXPECT_EQ(gScroll.targetSpeed, 0.0);
  EXPECT_EQ(gGame.shakeActive, 1);
  EXPECT_EQ(base.hitMode, kHitNone);
  EXPECT_EQ(count(3, 24), 1) << "the body";
  EXPECT_EQ(count(4, 24), 1) << "the core";
  EnemyRecord* body = find(3, 24);
  EnemyRecord* core = find(4, 24);
  ASSERT_NE(body, nullptr);
  ASSERT_NE(core, nullptr);
  EXPECT_EQ(core->maxHp, enemyHitPoints(10800, static_cast<int16_t>(core->rankAtSpawn)));
  frames(200);
  EXPECT_EQ(core->aux32[kBasePhaseSlot], kBaseTurrets);
  EXPECT_EQ(core->hitMode, kHitNone) << "shut while the turrets stand";
  shootOutParts(*body);
  frames(2);
  EXPECT_EQ(core->aux32[kBasePhaseSlot], kBaseCoreOpen);
  EXPECT_EQ(core->hitMode, kHitShotsOnly);
}

// While the scroll target is 0 on this stage a ground mark older than 128
// frames fades by 2 a frame and is freed at 0; once the ground runs again
// the marks keep their strength.
TEST_F(Stage10Test, GroundMarksFadeWhileTheAdvanceStands) {
  struct Case {
    double target;
    bool fades;
  };
  for (const Case c : {Case{0.0, true}, Case{-1.0, false}}) {
    SetUp();
    gScroll.speed = 0.0;
    gScroll.targetSpeed = c.target;
    GroundMark* m = spawnGroundMark(3, 0, 0);
    ASSERT_NE(m, nullptr);
    for (int i = 0; i < 129; ++i) updateGroundMarks();
    EXPECT_EQ(m->alpha, 255) << "not before 128 frames";
    for (int i = 0; i < 10; ++i) updateGroundMarks();
    if (c.fades) {
      EXPECT_LT(m->alpha, 255);
      for (int i = 0; i < 200; ++i) updateGroundMarks();
      EXPECT_EQ(m->state, 0) << "freed at 0";
    } else {
      EXPECT_EQ(m->alpha, 255);
    }
  }
}

// Shot out, the core tears loose: the flight (kind 31, three pieces) sets
// the ground running again and, once the escaping core is out of sight,
// sends the flying core back; stripped, the flying core sheds its shell
// and the final boss takes its place.
TEST_F(Stage10Test, TheCoreTearsLooseAndComesBackInItsTwoLastForms) {
  spawn(kBaseCode, kBaseWhole, 150, 0);
  frames(2);
  EnemyRecord* core = find(4, 24);
  ASSERT_NE(core, nullptr);
  core->state = kEnemyDestroyed;
  frame();
  EnemyRecord* flight = find(5, 31);
  ASSERT_NE(flight, nullptr);
  frame();
  int pieces = 0;
  for (int i = 0; i < 3; ++i)
    if (flight->upperParts[i] >= 0 && partAt(flight->upperParts[i]).kind == 26) ++pieces;
  EXPECT_EQ(pieces, 3);
  EXPECT_LT(gScroll.targetSpeed, 0.0) << "the ground runs again";
  EXPECT_EQ(find(2, 24)->cell, kBaseWreck);
  int waited = 0;
  while (count(4, 26) == 0 && waited < 600) {
    frame();
    ++waited;
  }
  ASSERT_EQ(count(4, 26), 1) << "the flying core comes back";
  EnemyRecord* flying = find(4, 26);
  frame();
  EXPECT_EQ(flying->maxHp, enemyHitPoints(42000, static_cast<int16_t>(flying->rankAtSpawn)));
  int parts = 0;
  for (int16_t s : flying->lowerParts) parts += s >= 0 ? 1 : 0;
  for (int16_t s : flying->upperParts) parts += s >= 0 ? 1 : 0;
  EXPECT_GE(parts, 24) << "about 25 parts";
  flying->state = kEnemyDestroyed;
  frame();
  EnemyRecord* last = find(4, 30);
  ASSERT_NE(last, nullptr);
  frame();
  EXPECT_EQ(last->isBoss, 1);
  EXPECT_EQ(last->maxHp, enemyHitPoints(43000, static_cast<int16_t>(last->rankAtSpawn)));
}

// Every frame the final boss runs its common body and then exactly one
// weapon set: the difficulty's (EASY part 28 ... INSANE part 31). It wears
// only that set's pieces, and over both of its phases the banks fire
// kinds 21 and 22 on every difficulty, kind 24 on NORMAL alone and kind 23
// on every other.
TEST_F(Stage10Test, TheFinalBossRunsExactlyOneWeaponSetByDifficulty) {
  struct Case {
    int16_t difficulty;
    int32_t setPart;
    bool fires23, fires24;
  };
  const Case cases[] = {
      {kEasy, kSetPartEasy, true, false},
      {kNormal, kSetPartNormal, false, true},
      {kHard, kSetPartHard, true, false},
      {kInsane, kSetPartInsane, true, false},
  };
  for (const Case& c : cases) {
    SetUp();
    gGame.difficulty = c.difficulty;
    EnemyRecord& boss = spawn(kCodeFinalBoss, 0, 170, 0);
    fullFrame();
    for (int i = 0; i < kUpperPartSlots; ++i) {
      const int16_t s = boss.upperParts[i];
      if (s < 0) continue;
      const int32_t kind = partAt(s).kind;
      if (kind >= kSetPartEasy && kind <= kSetPartInsane) {
        EXPECT_EQ(kind, c.setPart) << "only the difficulty's set is worn";
      }
    }
    std::set<int32_t> seen;
    for (int f = 0; f < 2400; ++f) {
      if (f == 1000) {
        // Into the second phase: half its hit points, as its armour last
        // saw them (aux32[0]), so nothing is soaked back.
        boss.hp = boss.maxHp / 2;
        boss.aux32[0] = boss.hp;
      }
      frame();
      ASSERT_EQ(boss.aux32[kFinalSetSlot], c.setPart) << "frame " << f;
      for (const BulletRecord& b : gBullets)
        if (b.state == kBulletSpawned) seen.insert(b.kind);
      updateBullets();
    }
    EXPECT_EQ(boss.aux32[kFinalPhaseSlot], kFinalSecond);
    EXPECT_TRUE(seen.count(21)) << c.difficulty;
    EXPECT_TRUE(seen.count(22)) << c.difficulty;
    EXPECT_EQ(seen.count(23) == 1, c.fires23) << c.difficulty;
    EXPECT_EQ(seen.count(24) == 1, c.fires24) << c.difficulty;
  }
}

// The set follows the difficulty of the frame, not of the spawn.
// Its weapon set soaks up half of every hit on the core.
TEST_F(Stage10Test, TheFinalBossesArmourSoaksHalfOfEveryHit) {
  EnemyRecord& boss = spawn(kCodeFinalBoss, 0, 170, 0);
  frames(2);
  const int32_t full = boss.hp;
  boss.hp -= 1000;
  frame();
  EXPECT_EQ(boss.hp, full - 500);
  frame();
  EXPECT_EQ(boss.hp, full - 500) << "a hit is soaked once";
}

TEST_F(Stage10Test, TheWeaponSetIsChosenAfreshEveryFrame) {
  EnemyRecord& boss = spawn(kCodeFinalBoss, 0, 170, 0);
  frame();
  for (int16_t d : {kInsane, kEasy, kHard, kNormal, kEasy}) {
    gGame.difficulty = d;
    frame();
    EXPECT_EQ(boss.aux32[kFinalSetSlot], weaponSetPartFor(d));
  }
  EXPECT_EQ(weaponSetPartFor(7), kSetPartNormal) << "an unknown difficulty fights as NORMAL";
}

// The clearer wipes every active tank of layer 2 each frame; the
// carrier-layer drops exactly one missile carrier.
TEST_F(Stage10Test, SmallCraftClearTheGroundAndLayCarriers) {
  EnemyRecord& t1 = spawn(kTankCode, 0, 100, 0);
  EnemyRecord& t2 = spawn(kTankCode, 0, 150, 20);
  frame();
  ASSERT_EQ(t1.state, kEnemyActive);
  spawn(kClearerCode, 0, 300, 0);
  frame();
  EXPECT_NE(t1.state, kEnemyActive);
  EXPECT_NE(t2.state, kEnemyActive);

  SetUp();
  spawn(kLayerCode, 0, 200, -100, 512);
  frames(120);
  EXPECT_EQ(count(4, 29), 1);
  EnemyRecord* carrier = find(4, 29);
  ASSERT_NE(carrier, nullptr);
  EXPECT_EQ(carrier->maxHp, enemyHitPoints(288, static_cast<int16_t>(carrier->rankAtSpawn)));
}

}  // namespace stage10_cast_test
}  // namespace qx

namespace qx {
namespace stage10_cast_test {

bool listHas(const ImageLoadList& list, const char* fragment) {
  for (int i = 0; i < list.count; ++i)
    if (std::string(list.rows[i].entry.path).find(fragment) != std::string::npos) return true;
  return false;
}

// Each difficulty loads its own folder's weapon set and rounds and none of
// the others'; the great orb (row 24) only on NORMAL, where it is fired,
// row 23 on the others; the four-entry atk.bmp table has no user and is
// never loaded.
TEST(Stage10Pictures, EachDifficultyLoadsItsOwnFolderAndWhatItFires) {
  const char* folders[4] = {"/easy/", "/normal/", "/hard/", "/insane/"};
  for (int d = 0; d < 4; ++d) {
    const ImageLoadList& list = stagePictures(10, d);
    for (int other = 0; other < 4; ++other)
      EXPECT_EQ(listHas(list, folders[other]), other == d) << "difficulty " << d << " folder " << folders[other];
    EXPECT_EQ(listHas(list, "b24.png"), d == kNormal) << d;
    EXPECT_EQ(listHas(list, "/b23."), d != kNormal) << d;
    EXPECT_FALSE(listHas(list, "atk.bmp")) << d;
  }
  EXPECT_EQ(stagePictures(10, 9).rows, stagePictures(10, kNormal).rows) << "an unknown difficulty loads NORMAL's";
}

}  // namespace stage10_cast_test
}  // namespace qx
