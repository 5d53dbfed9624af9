/*
 * Drives drawEnemy and drawEnemyShadow against a headless platform that records every draw call.
 * The tests then check the order of images, their screen positions, the blend modes and the
 * onScreen flags written back. SetUp installs the recording platform and clears the game state,
 * pools and layer tops. It also binds fixed handles to enemy 16 cell 0 and part 9 cells 0 to 2, so
 * each recorded draw can be identified by its image; TearDown unbinds them and removes the
 * platform. body() and part() build an active enemy and an active, visible part at the same spot
 * through the pools' own allocation calls.
 */
#include <gtest/gtest.h>

#include "core/angles.hpp"
#include "enemies/enemy_draw.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "platform/headless/headless_platform.hpp"
#include "media/asset_tables.hpp"
#include "core/game_state.hpp"

namespace qx {
namespace {

// The values matter only in that images() can tell them apart.
constexpr Handle kBody = 7, kLower = 8, kUpper = 9, kOverlay = 10;

class EnemyDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setPlatform(&kit_);
    kit_.recordDraws = true;
    buildTrigTables();
    gGame = GameState{};
    gGame.viewY = -320.0;  // field y -240..240 in view
    resetEnemyPools();
    resetEnemyLayerTops();
    gImages.enemy[16][0] = kBody;
    gImages.part[9][0] = kLower;
    gImages.part[9][1] = kUpper;
    gImages.part[9][2] = kOverlay;
  }
  void TearDown() override {
    gImages.enemy[16][0] = 0;
    gImages.part[9][0] = gImages.part[9][1] = gImages.part[9][2] = 0;
    setPlatform(nullptr);
  }

  static EnemyRecord& body(double x = 0.0, double y = 0.0) {
    // Code 64 + 16 goes with gImages.enemy[16], whose cell 0 is bound to kBody. kind is set to the
    // same code the pool was given.
    int32_t code = 64 + 16;
    EnemyRecord* e = allocEnemy(code, 0);
    e->kind = code;
    e->state = kEnemyActive;
    e->x = x;
    e->y = y;
    e->drawMargin = 32;
    e->cell = 0;
    return *e;
  }
  static EnemyPartRecord& part(EnemyRecord& e, bool upper, int32_t cell) {
    // Part kind 9 draws from gImages.part[9], and the cell picks kLower, kUpper or kOverlay. State
    // 2 and visible are set by hand because attaching leaves a part in state 1.
    const int32_t slot = upper ? attachUpperPart(0, 9, 0, &e, nullptr, cell, 0.0, 0.0)
                               : attachLowerPart(0, 9, 0, &e, nullptr, cell, 0.0, 0.0);
    EnemyPartRecord& p = partAt(slot);
    p.state = 2;
    p.visible = 1;
    p.x = e.x;
    p.y = e.y;
    return p;
  }
  std::vector<Handle> images() const {
    std::vector<Handle> out;
    for (const DrawCall& c : kit_.draws) out.push_back(c.image);
    return out;
  }

  HeadlessPlatform kit_;
};

TEST_F(EnemyDrawTest, LowerPartsBodyThenUpperParts) {
  EnemyRecord& e = body();
  part(e, true, 1);
  part(e, false, 0);
  drawEnemy(e);
  EXPECT_EQ(images(), (std::vector<Handle>{kLower, kBody, kUpper}));
  EXPECT_EQ(e.onScreen, 1);
  // With viewY -320, the field origin is drawn at screen (320, 240), the middle of the 640 by 480
  // view.
  EXPECT_EQ(kit_.draws[1].x, 320.0f);
  EXPECT_EQ(kit_.draws[1].y, 240.0f);
}

// A new enemy and one at scale 0 draw nothing. A half-scale enemy and a destroyed one both still
// draw the body and the part, two calls each.
TEST_F(EnemyDrawTest, NothingBeforeActiveOrAtZeroScale) {
  struct Case {
    int16_t state;
    double scale;
    size_t draws;
  };
  const Case cases[] = {{kEnemyNew, 100.0, 0}, {kEnemyActive, 0.0, 0}, {kEnemyActive, 50.0, 2},
                        {kEnemyDestroyed, 100.0, 2}};
  for (const Case& c : cases) {
    resetEnemyPools();
    kit_.draws.clear();
    EnemyRecord& e = body();
    part(e, false, 0);
    e.state = c.state;
    e.scale = c.scale;
    drawEnemy(e);
    EXPECT_EQ(kit_.draws.size(), c.draws) << c.state << " " << c.scale;
  }
}

// A negative margin marks the enemy on screen even 140 below the bottom edge at 240. With margin
// 0, y 241 is one past that edge, so the enemy is off screen and undrawn, which leaves only far's
// single draw.
TEST_F(EnemyDrawTest, DrawMarginDecidesVisibility) {
  EnemyRecord& far = body(0.0, 380.0);  // below the view
  far.drawMargin = -1;
  drawEnemy(far);
  EXPECT_EQ(far.onScreen, 1);
  EnemyRecord& edge = body(0.0, 241.0);
  edge.drawMargin = 0;
  drawEnemy(edge);
  EXPECT_EQ(edge.onScreen, 0);
  EXPECT_EQ(kit_.draws.size(), 1u);
}

// Flash 128 draws the body a second time additively and drops flash to 112. A flash of 10 is
// cleared to 0 with no extra pass: the count goes from 2 to 3.
TEST_F(EnemyDrawTest, FlashDrawsAgainAdditivelyAndFades) {
  EnemyRecord& e = body();
  e.hp = 50;
  e.maxHp = 100;
  e.flash = 128;
  drawEnemy(e);
  ASSERT_EQ(kit_.draws.size(), 2u);
  EXPECT_EQ(kit_.draws[1].blend, Blend::Add);
  EXPECT_EQ(e.flash, 112);
  e.flash = 10;
  drawEnemy(e);
  EXPECT_EQ(e.flash, 0);
  EXPECT_EQ(kit_.draws.size(), 3u);
}

// A body with its own blend mode is drawn once, additively here, and the flash pass is skipped.
TEST_F(EnemyDrawTest, NoFlashOverABlendedBody) {
  EnemyRecord& e = body();
  e.flash = 128;
  e.blendMode = 1;
  e.blendAlpha = 200;
  drawEnemy(e);
  ASSERT_EQ(kit_.draws.size(), 1u);
  EXPECT_EQ(kit_.draws[0].blend, Blend::Add);
}

// A part is drawn only by the enemy its parent pointer names, so a slot copied into another
// enemy's list is skipped. A part with visible 0 is skipped even by its owner.
TEST_F(EnemyDrawTest, PartsOfAnotherEnemyAndHiddenPartsAreNotDrawn) {
  EnemyRecord& owner = body();
  EnemyRecord& other = body();
  EnemyPartRecord& p = part(owner, false, 0);
  other.lowerParts[0] = p.slot;
  other.lowerPartCount = 1;
  drawEnemy(other);
  EXPECT_EQ(images(), (std::vector<Handle>{kBody}));
  kit_.draws.clear();
  p.visible = 0;
  drawEnemy(owner);
  EXPECT_EQ(images(), (std::vector<Handle>{kBody}));
}

// Cell -1 draws no body and leaves the enemy's onScreen at 0. The part's overlay cell is drawn
// just before the part itself.
TEST_F(EnemyDrawTest, OverlayComesBeforeThePart) {
  EnemyRecord& e = body();
  e.cell = -1;
  EnemyPartRecord& p = part(e, true, 1);
  p.overlayCell = 2;
  drawEnemy(e);
  EXPECT_EQ(images(), (std::vector<Handle>{kOverlay, kUpper}));
  EXPECT_EQ(e.onScreen, 0);
  EXPECT_EQ(p.onScreen, 1);
}

// A zero shadowOffset draws nothing. An offset of 16 draws one shadow 16 left of the body's screen
// spot and 16 below it.
TEST_F(EnemyDrawTest, ShadowPainterSkipsRecordsWithoutAShadow) {
  EnemyRecord& e = body();
  drawEnemyShadow(e.slot, 0);
  EXPECT_TRUE(kit_.draws.empty());
  e.shadowOffset = 16;
  drawEnemyShadow(e.slot, 0);
  ASSERT_EQ(kit_.draws.size(), 1u);
  EXPECT_EQ(kit_.draws[0].x, 320.0f - 16.0f);
  EXPECT_EQ(kit_.draws[0].y, 240.0f + 16.0f);
}

}  // namespace
}  // namespace qx
