// Stage 8's boss, the rock crusher, on the headless backend: its three
// builds, the shedding and rebuilding between them (a new machine each
// time), its armoured hull, the heart that ends it, its retreat and death.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "stages/stage08/boss.hpp"
#include "stages/stage08/stage08.hpp"
#include "stages/stage_fixture.hpp"

namespace qx {
namespace rock_crusher_test {

using namespace qx::stage08;

constexpr int32_t kCrusherCode = 88;  // layer 2, kind 24

class RockCrusherTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    playStage(8);
    gScroll.speed = 0.0;
    gGame.bossesLeft = 1;
  }
  EnemyRecord& place() {
    EnemyRecord& e = spawn(kCrusherCode, 0, 400, 0, 512);
    updateEnemy(e);
    return e;
  }
  EnemyRecord& fighting() {
    EnemyRecord& e = place();
    for (int f = 0; f < 2000 && e.aux32[kCrusherPhaseSlot] == kCrusherEntering; ++f) updateEnemy(e);
    EXPECT_EQ(e.aux32[kCrusherPhaseSlot], kCrusherRam);
    return e;
  }
  // The kinds and cells of the running build's parts (upper places 0..11).
  static std::multiset<int32_t> buildOf(const EnemyRecord& e) {
    std::multiset<int32_t> s;
    for (int16_t i = 0; i < kCrusherBuildParts; ++i)
      if (const EnemyPartRecord* p = upperPiece(e, i)) s.insert(p->kind * 100 + p->aux32[1]);
    return s;
  }
  static void shootAwayTheBuild(EnemyRecord& e) {
    for (int16_t i = 0; i < kCrusherBuildParts; ++i)
      if (EnemyPartRecord* p = upperPiece(e, i); p && p->state == 2 && p->kind != 24) p->state = 3;
  }
};

// Each build is its own machine: the ram, then the drill, then the reactor;
// shooting away a build's parts sheds what is left, halts the crusher while
// the next build grows out of the deck (out of reach until grown), and the
// dropped plates stay behind on the ground.
TEST_F(RockCrusherTest, FreesAndRebuildsItsPartsBetweenPhases) {
  EnemyRecord& e = fighting();
  EXPECT_EQ(e.isBoss, 1);
  EXPECT_EQ(e.lowerPartCount, 4) << "its tracks";
  const auto ram = buildOf(e);
  EXPECT_EQ(ram.size(), 8u);
  EXPECT_EQ(crusherTargetsLeft(e), 8);
  EnemyPartRecord& plate = upper(e, kCrusherPlateFirst);
  struct Step {
    int32_t phase;
    size_t parts;
  };
  std::multiset<int32_t> previous = ram;
  for (const Step s : {Step{kCrusherDrill, 8}, Step{kCrusherReactor, 5}}) {
    shootAwayTheBuild(e);
    updateEnemy(e);
    updateEnemy(e);
    ASSERT_EQ(e.aux32[kCrusherPhaseSlot], s.phase);
    EXPECT_GT(e.aux32[kCrusherRebuildSlot], 0) << "rebuilding";
    const auto now = buildOf(e);
    EXPECT_EQ(now.size(), s.parts);
    EXPECT_NE(now, previous) << "a new machine";
    // Every listed part is listed once: no place of the old build still
    // names a slot the new build took.
    std::set<int16_t> slots;
    for (int i = 0; i < e.upperPartCount; ++i)
      if (e.upperParts[i] >= 0 && partAt(e.upperParts[i]).state != 0) {
        EXPECT_TRUE(slots.insert(e.upperParts[i]).second) << "slot " << e.upperParts[i] << " listed twice";
      }
    previous = now;
    updateEnemy(e);
    const EnemyPartRecord& first = *upperPiece(e, 1);
    EXPECT_LT(first.scale, 100.0) << "growing out of the deck";
    EXPECT_EQ(first.hitMode, kHitNone) << "out of reach while it grows";
    while (e.aux32[kCrusherRebuildSlot] > 0) updateEnemy(e);
    updateEnemy(e);
    EXPECT_EQ(first.scale, 100.0);
    EXPECT_NE(first.hitMode, kHitNone);
    if (s.phase == kCrusherDrill) {
      EXPECT_EQ(plate.state, 2);
      EXPECT_NE(plate.burst, 0) << "the plough plate was dropped";
    }
  }
}

TEST_F(RockCrusherTest, TheHullIsArmourAndTheHeartEndsIt) {
  EnemyRecord& e = fighting();
  // Half of a hit on the hull passes to the first standing part of the
  // build.
  EnemyPartRecord& first = upper(e, 0);
  const int32_t before = first.hp;
  e.hp = e.maxHp - 300;
  updateEnemy(e);
  EXPECT_EQ(e.hp, e.maxHp) << "the hull is whole again";
  EXPECT_EQ(first.hp, before - 150);
  for (int i = 0; i < 2; ++i) {
    shootAwayTheBuild(e);
    updateEnemy(e);
    updateEnemy(e);
    while (e.aux32[kCrusherRebuildSlot] > 0) updateEnemy(e);
  }
  ASSERT_EQ(e.aux32[kCrusherPhaseSlot], kCrusherReactor);
  EnemyPartRecord& heart = upper(e, kCrusherHeart);
  EXPECT_EQ(heart.maxHp, enemyHitPoints(22000, static_cast<int16_t>(heart.rankAtSpawn)));
  // The heart glows before every burst.
  int glow = 0;
  bool fired = false;
  for (int f = 0; f < 400 && !fired; ++f) {
    const int before = liveBullets(13);
    updateEnemy(e);
    if (heart.cell == 5) ++glow;
    if (liveBullets(13) > before) {
      fired = true;
      EXPECT_GE(glow, 25);
    }
  }
  EXPECT_TRUE(fired);
  heart.state = 3;
  updateEnemy(e);
  EXPECT_EQ(e.state, kEnemyDestroyed);
  updateEnemy(e);
  EXPECT_EQ(e.state, kEnemyLeaving);
  EXPECT_EQ(e.cell, 1);
}

// The beam emitters of the drill announce each beam with a warning line.
TEST_F(RockCrusherTest, BeamsAreAnnounced) {
  EnemyRecord& e = fighting();
  shootAwayTheBuild(e);
  updateEnemy(e);
  while (e.aux32[kCrusherRebuildSlot] > 0) updateEnemy(e);
  int warnedAt = -1, firedAt = -1;
  for (int f = 0; f < 600 && firedAt < 0; ++f) {
    updateEnemy(e);
    updateBullets();
    for (const BulletRecord& b : gBullets) {
      if (b.state == kBulletFree || b.kind != 9) continue;
      if (b.a == 0 && warnedAt < 0) warnedAt = f;
      if (b.a == 1 && firedAt < 0) firedAt = f;
    }
  }
  ASSERT_GE(warnedAt, 0);
  ASSERT_GE(firedAt, 0);
  EXPECT_GE(firedAt - warnedAt, 40);
}

TEST_F(RockCrusherTest, RetreatsWhenItsTimeIsUp) {
  EnemyRecord& e = fighting();
  e.aux32b = 1;
  updateEnemy(e);
  updateEnemy(e);
  EXPECT_EQ(e.aux16a, kCrusherLeaving);
  int f = 0;
  while (gGame.bossesLeft > 0 && f++ < 3000) updateEnemy(e);
  EXPECT_EQ(gGame.bossesLeft, 0);
  EXPECT_GT(f, 60);
}

}  // namespace rock_crusher_test
}  // namespace qx
