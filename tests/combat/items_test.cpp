// Items: the colour cycle of weapon items, what each kind gives and when it
// pays points instead, the recover item, the carrier's choice, pick-up
// rules and the item ranges.
#include <gtest/gtest.h>

#include "core/angles.hpp"
#include "combat/items.hpp"
#include "combat/player_ship.hpp"
#include "combat/popups.hpp"
#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "media/asset_tables.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "world/scroll.hpp"

namespace qx {
namespace {

// Fixture for the item tests: each test starts with empty item and popup pools, a ship with no
// weapons and default options, audio and scroll, with the headless platform installed.
class ItemsTest : public ::testing::Test {
 protected:
  // The trig tables are built before anything that turns or aims. Stage 1, stage frame 500 and a
  // view at -320 give every test the same stage position.
  void SetUp() override {
    buildTrigTables();
    setPlatform(&kit);
    gGame = GameState{};
    gGame.stage = 1;
    gGame.stageFrame = 500;
    gGame.viewY = -320.0;
    gShip = PlayerShip{};
    gOptions = Options{};
    gAudio = AudioState{};
    gScroll = Scroll{};
    resetItems();
    resetPopups();
  }
  // Uninstalls the platform before the member kit is destroyed with the fixture, so no pointer to
  // it stays behind.
  void TearDown() override { setPlatform(nullptr); }

  // An air item of the kind right on the ship, taken on its first update.
  void take(int16_t kind) {
    // The item is placed on the ship's centre, so the first air-group update both moves it and
    // finds it inside the pick-up radii.
    spawnItem(kind, false, shipCentreX(), shipCentreY());
    updateItemGroup(1);
  }
  // Air items live after the ground range, so air item i is slot kGroundItemSlots + i.
  ItemRecord& air(int i) { return gItems.slot[kGroundItemSlots + i]; }

  HeadlessPlatform kit;
};

// Each row is a counter value and the colour kind expected there: it stays for 239 counts, changes
// at 240, and after three colours (720) is back at the first.
TEST_F(ItemsTest, WeaponItemsCycleTheirColourEvery240Frames) {
  gShip.deathTimer = 1;  // keeps the ship from taking it
  spawnItem(kItemLeftRed, false, 0.0, 0.0);
  struct Step {
    int32_t counter;
    int32_t kind;
  } steps[] = {{239, 0}, {240, 1}, {479, 1}, {480, 2}, {720, 0}, {960, 1}};
  for (const Step& s : steps) {
    while (air(0).state != 2 || air(0).counter < s.counter) updateItemGroup(1);
    EXPECT_EQ(air(0).kind, s.kind) << "counter " << s.counter;
  }
  // A right-hand item cycles within 3..5.
  resetItems();
  // Kind 5 is the last right-hand colour; at counter 240 it wraps to 3, not to 0.
  spawnItem(5, false, 0.0, 0.0);
  while (air(0).state != 2 || air(0).counter < 240) updateItemGroup(1);
  EXPECT_EQ(air(0).kind, 3);
}

// Taking a left RED on a side holding kind 1 level 2 switches it to kind 0 and raises it to level
// 3. Rank goes from 100 to 145, a gain of 45. The beam charge goes from 128 to 127, the laser
// charge stays, and the right side is untouched.
TEST_F(ItemsTest, AWeaponItemRaisesTheLevelAndTheRank) {
  gShip.weaponKind[0] = 1;
  gShip.weaponLevel[0] = 2;
  gShip.beamCharge[0] = 128;
  gShip.laserCharge[0] = 40;
  gGame.rank = 100;
  take(kItemLeftRed);
  EXPECT_EQ(gShip.weaponKind[0], 0);
  EXPECT_EQ(gShip.weaponLevel[0], 3);
  EXPECT_EQ(gShip.podFlash[0], 255);
  EXPECT_EQ(gGame.rank, 145);
  EXPECT_EQ(gShip.beamCharge[0], 127);
  EXPECT_EQ(gShip.laserCharge[0], 40);
  EXPECT_EQ(gPopups[0].state, 1);
  // The popup kind is one below the new level: level 3 shows kind 2.
  EXPECT_EQ(gPopups[0].kind, 2);  // the picture of level 3
  EXPECT_EQ(air(0).state, 0);
  EXPECT_EQ(gShip.weaponLevel[1], 0);
}

// At level 5 the colour still changes (kind 0 to 2), but the level stays, the rank gains nothing
// and 5000 points are paid instead.
TEST_F(ItemsTest, LevelFivePaysFiveThousandAndKeepsTheLevel) {
  gShip.weaponKind[1] = 0;
  gShip.weaponLevel[1] = 5;
  take(kItemRightRed + 2);  // right BLUE
  EXPECT_EQ(gShip.weaponKind[1], 2);
  EXPECT_EQ(gShip.weaponLevel[1], 5);
  EXPECT_EQ(gGame.score, 5000);
  EXPECT_EQ(gGame.rank, 0);
  EXPECT_EQ(gPopups[0].kind, kPopupPts5000);
}

// The stock goes from 9 to 10 without points. A bomb taken at 10 leaves the stock at 10 and pays
// 100 points with the matching popup.
TEST_F(ItemsTest, TheBombStockStopsAtTen) {
  gShip.bombs = 9;
  take(kItemBomb);
  EXPECT_EQ(gShip.bombs, 10);
  EXPECT_EQ(gGame.score, 0);
  take(kItemBomb);
  EXPECT_EQ(gShip.bombs, 10);
  EXPECT_EQ(gGame.score, 100);
  EXPECT_EQ(gPopups[0].kind, kPopupPts100);
}

TEST_F(ItemsTest, BonusItemsAreCountedForTheTally) {
  take(kItemBonusSmall);
  take(kItemBonusLarge);
  take(kItemBonusLarge);
  EXPECT_EQ(gShip.bonusSmallCount, 1);
  EXPECT_EQ(gShip.bonusLargeCount, 2);
}

// Each case gives the saved kinds and levels from the last death, the current levels, and the
// kinds and levels expected after the recover item. Saved level 0 on both sides means nothing was
// saved, and then the saved kinds are ignored. A current level above the saved one (4 over 2) is
// kept while the kind still comes from the save.
TEST_F(ItemsTest, TheRecoverItemRestoresTheWeaponsOfTheLastDeath) {
  struct Case {
    const char* what;
    int16_t savedKind[2], savedLevel[2], level[2];
    int16_t kindAfter[2], levelAfter[2];
  } cases[] = {
      {"exactly the saved weapons", {0, 2}, {3, 4}, {0, 0}, {0, 2}, {3, 4}},
      {"nothing saved gives RED 1 on both sides", {1, 2}, {0, 0}, {0, 0}, {0, 0}, {1, 1}},
      {"a higher current level stays", {2, 1}, {2, 1}, {4, 0}, {2, 1}, {4, 1}},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh ship and pool, so the previous case's weapons and item cannot
    // carry over.
    gShip = PlayerShip{};
    resetItems();
    for (int i = 0; i < 2; ++i) {
      gShip.savedWeaponKind[i] = c.savedKind[i];
      gShip.savedWeaponLevel[i] = c.savedLevel[i];
      gShip.weaponLevel[i] = c.level[i];
    }
    take(kItemRecover);
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(gShip.weaponKind[i], c.kindAfter[i]) << c.what << " side " << i;
      EXPECT_EQ(gShip.weaponLevel[i], c.levelAfter[i]) << c.what << " side " << i;
    }
  }
}

// With a death timer running the bomb stays in the pool (state 2) and the stock is unchanged.
TEST_F(ItemsTest, NothingIsTakenWhileTheShipIsDying) {
  gShip.deathTimer = 3;
  gShip.bombs = 1;
  take(kItemBomb);
  EXPECT_EQ(gShip.bombs, 1);
  EXPECT_EQ(air(0).state, 2);
}

// At exactly the sum of the two radii there is no pick-up, so the check is a strict less-than.
TEST_F(ItemsTest, PickUpIsStrictlyInsideBothRadii) {
  gShip.bombs = 0;
  spawnItem(kItemBomb, false, shipCentreX() + 44.0, shipCentreY());  // 12 + 32 away
  updateItemGroup(1);
  EXPECT_EQ(gShip.bombs, 0);
}

// Weapon drops (argument 0) alternate left and right kinds: 0, 3, 1, 4, 2, 5, then 0 again.
// Arguments 8, 10 and 11 give a bomb and 9 gives the recover item.
TEST_F(ItemsTest, TheCarrierChoosesRecoverBombOrTheNextWeapon) {
  const int16_t rotation[7] = {0, 3, 1, 4, 2, 5, 0};
  for (int16_t expected : rotation) EXPECT_EQ(carrierItemKind(0), expected);
  // Seven weapon drops on a six-step rotation leave the cycle at 7 mod 6 = 1.
  EXPECT_EQ(gShip.itemCycle, 1);
  EXPECT_EQ(carrierItemKind(9), kItemRecover);
  for (int32_t bombValue : {8, 10, 11}) EXPECT_EQ(carrierItemKind(bombValue), kItemBomb);
  EXPECT_EQ(gShip.itemCycle, 1);  // only weapon drops advance it
  gShip.recoverOwed = 1;
  gShip.alive = 0;
  // The owed recover item is only handed out, and recoverOwed cleared, once the ship is alive
  // again.
  EXPECT_EQ(carrierItemKind(8), kItemBomb);  // a dying ship is not owed it yet
  gShip.alive = 1;
  EXPECT_EQ(carrierItemKind(8), kItemRecover);
  EXPECT_EQ(gShip.recoverOwed, 0);
}

// A ground bonus and an air weapon item both start in state 1 at x -360, while kind 12 takes no
// slot. The high-water marks show one slot used in each range.
TEST_F(ItemsTest, RangesAndLeavingTheField) {
  spawnItem(kItemBonusSmall, true, -360.0, 0.0);
  spawnItem(kItemLeftRed, false, -360.0, 0.0);
  spawnItem(12, false, 0.0, 0.0);  // no such kind
  EXPECT_EQ(gItems.slot[0].state, 1);
  EXPECT_EQ(air(0).state, 1);
  EXPECT_EQ(air(1).state, 0);
  EXPECT_EQ(gItems.lowHighWater, 1);
  EXPECT_EQ(gItems.highHighWater, kGroundItemSlots + 1);
  // The death timer keeps the ship from taking either item during the updates.
  gShip.deathTimer = 1;
  updateItemGroup(0);
  updateItemGroup(1);
  // A bonus item outside the field is gone; a weapon item circles back in.
  EXPECT_EQ(gItems.slot[0].state, 0);
  EXPECT_EQ(air(0).state, 2);
  // Sixteen more ground spawns push the ground high-water mark to the end of its range, yet the
  // second air slot stays free.
  for (int i = 0; i < 16; ++i) spawnItem(kItemBonusLarge, true, 0.0, 0.0);
  EXPECT_EQ(gItems.lowHighWater, kGroundItemSlots);
  EXPECT_EQ(air(1).state, 0);  // the ground range never spills over
}

// With the scroll at -2 per update, two ground updates move the bonus from x 100 to 96 and leave y
// alone.
TEST_F(ItemsTest, BonusItemsRideTheScroll) {
  gShip.deathTimer = 1;
  gScroll.speed = -2.0;
  spawnItem(kItemBonusSmall, true, 100.0, 50.0);
  updateItemGroup(0);
  updateItemGroup(0);
  EXPECT_DOUBLE_EQ(gItems.slot[0].x, 96.0);
  EXPECT_DOUBLE_EQ(gItems.slot[0].y, 50.0);
}

TEST_F(ItemsTest, AFadingItemIsDrawnDarkerNotSeeThrough) {
  gShip.deathTimer = 1;  // keeps the ship from taking it
  // gImages is not reset by SetUp, so the test gives the item image handles here and sets them
  // back to 0 at the end.
  for (Handle& h : gImages.item[kItemLeftRed]) h = 5;
  spawnItem(kItemLeftRed, false, 0.0, 0.0);
  // Forcing state 2 skips the entry phase and draws the item in its normal state.
  air(0).state = 2;
  // Full brightness last: it shows the darker draws put white back.
  const int16_t alphas[] = {128, 0, 255};
  kit.recordDraws = true;
  for (int16_t alpha : alphas) {
    air(0).alpha = alpha;
    kit.draws.clear();
    // drawItem takes the slot index, so air item 0 is slot kGroundItemSlots.
    drawItem(kGroundItemSlots);
    ASSERT_EQ(kit.draws.size(), 1u) << alpha;
    EXPECT_EQ(kit.draws[0].brightness, alpha);
    EXPECT_EQ(kit.draws[0].blend, Blend::None) << alpha;
  }
  for (Handle& h : gImages.item[kItemLeftRed]) h = 0;
}

}  // namespace
}  // namespace qx
