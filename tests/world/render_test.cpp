/*
 * Checks the world drawing helpers against a headless platform that records each draw call. The
 * helpers covered are the canvas transform, angle conversion, the on-screen and field bounds,
 * blend styles, map and far layers, and shadow passes. RenderTest installs the platform, turns on
 * draw recording and sets viewY to -320 before each test. Afterwards it resets every global sheet,
 * set, shadow painter and presentation, so nothing carries into the next test. MapLayerTest adds a
 * 100x35 stage map whose back chips have image handles 10000+i and terrain chips 20000+i, so a
 * recorded image handle names the chip that was drawn.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/headless/headless_platform.hpp"
#include "core/game_state.hpp"
#include "shell/presentation.hpp"
#include "world/backgrounds.hpp"
#include "world/render.hpp"
#include "world/stage_map.hpp"

namespace qx {
namespace {

class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setPlatform(&kit_);
    kit_.recordDraws = true;
    gGame = GameState{};
    // With viewY at -320 the view adds no vertical offset, so point (0,0) lands at canvas
    // (320,240).
    gGame.viewY = -320.0;
  }
  void TearDown() override {
    gChipSheets = ChipSheets{};
    gFarSheets = FarSheets{};
    gStageSets = StageSets{};
    gShadowPainters = ShadowPainters{};
    gPresent = Presentation{};
    setPlatform(nullptr);
  }
  HeadlessPlatform kit_;
};

// The expected values fit x + 320 + shakeX and y + 240 + (viewY + 320) + shakeY: -320+320+3 = 3,
// and 0+240-80-2 = 158.
TEST_F(RenderTest, TransformAddsCentreViewAndShake) {
  gGame.shakeX = 3;
  gGame.shakeY = -2;
  gGame.viewY = -400.0;
  EXPECT_EQ(toCanvasX(-320.0), 3.0);
  EXPECT_EQ(toCanvasY(0.0), 158.0);
}

// Angles are reduced into 0..1023 before scaling, including negative ones: 5000 - 4*1024 = 904, -1
// becomes 1023, and -1025 becomes 1023.
TEST_F(RenderTest, AnglesReduceIntoOneTurnBeforeTurningIntoRadians) {
  const struct {
    int32_t angle, reduced;
  } cases[] = {{0, 0}, {1, 1}, {1023, 1023}, {1024, 0}, {-1, 1023}, {-1024, 0}, {-1025, 1023},
               {5000, 904}};
  for (const auto& k : cases) EXPECT_EQ(drawRadians(k.angle), k.reduced * 0.006135) << k.angle;
}

// The point is truncated toward zero and then checked against the 640x480 screen, widened by the
// margin. So -320.5 becomes -320 and is on screen while -321 is not, and a margin of 32 lets -352
// through. A margin of -1 reports every point as on screen, and a shakeX of 1 moves x 320 to 321,
// just off the edge.
TEST_F(RenderTest, OnScreenTestUsesTruncatedCanvasPointAndMargin) {
  const struct {
    double x, y;
    int32_t margin;
    bool on;
  } cases[] = {
      {0.0, 0.0, 0, true},         {-320.0, 0.0, 0, true},     {-320.5, 0.0, 0, true},
      {-321.0, 0.0, 0, false},     {-352.0, 0.0, 32, true},    {-353.0, 0.0, 32, false},
      {320.9, 0.0, 0, true},       {321.0, 0.0, 0, false},     {0.0, -240.0, 0, true},
      {0.0, -241.0, 0, false},     {0.0, 240.0, 0, true},      {0.0, 241.0, 0, false},
      {5000.0, 5000.0, -1, true},
  };
  for (const auto& k : cases) EXPECT_EQ(onScreen(k.x, k.y, k.margin), k.on) << k.x << "," << k.y;
  gGame.shakeX = 1;
  EXPECT_FALSE(onScreen(320.0, 0.0, 0));
}

// By these cases, x is outside past ±(320 + mx), and y past 400 + my. When my is -1 the vertical
// limit uses mx instead, so it is 432, which puts 430 inside and 433 outside. An mx of -1 reports
// nothing as outside.
TEST_F(RenderTest, FieldTestMarginsAndTheirFallbacks) {
  const struct {
    double x, y, mx, my;
    bool outside;
  } cases[] = {
      {0.0, 0.0, 0.0, 0.0, false},     {321.0, 0.0, 0.0, 0.0, true},   {-321.0, 0.0, 0.0, 0.0, true},
      {350.0, 0.0, 32.0, 0.0, false},  {0.0, 401.0, 0.0, 0.0, true},   {0.0, 430.0, 32.0, -1.0, false},
      {0.0, 433.0, 32.0, -1.0, true},  {0.0, 433.0, 0.0, 40.0, false}, {9999.0, 9999.0, -1.0, 0.0, false},
  };
  for (const auto& k : cases)
    EXPECT_EQ(outsideField(k.x, k.y, k.mx, k.my), k.outside) << k.x << "," << k.y;
}

// endRecordStyle puts the blend back to none, so a draw between two styles is plain. A centred
// draw at (0,0) lands at (320,240). Image handle 0 records no draw.
TEST_F(RenderTest, RecordStyleSetsAndRestoresTheBlend) {
  const RecordStyle add{kRecordAdditive, 100, 255};
  beginRecordStyle(add);
  drawCentred(0.0, 0.0, 7, 1.0, 0);
  endRecordStyle(add);
  drawCentred(0.0, 0.0, 7, 1.0, 0);
  const RecordStyle alpha{kRecordAlpha, 50, 128};
  beginRecordStyle(alpha);
  drawCentredPlain(0.0, 0.0, 7);
  endRecordStyle(alpha);
  ASSERT_EQ(kit_.draws.size(), 3u);
  EXPECT_EQ(kit_.draws[0].blend, Blend::Add);
  EXPECT_EQ(kit_.draws[1].blend, Blend::None);
  EXPECT_EQ(kit_.draws[2].blend, Blend::Alpha);
  EXPECT_EQ(kit_.draws[0].x, 320.0f);
  EXPECT_EQ(kit_.draws[0].y, 240.0f);
  // Handle 0 draws nothing.
  drawCentred(0.0, 0.0, 0, 1.0, 0);
  EXPECT_EQ(kit_.draws.size(), 3u);
}

class MapLayerTest : public RenderTest {
 protected:
  // selectChipSet(1) sets the animation thresholds: back chips from 448 and terrain chips from 384
  // cycle, each with a period of 16 frames.
  void SetUp() override {
    RenderTest::SetUp();
    gStageMap.width = 100;
    gStageMap.height = 35;
    resetStageMap();
    gScroll = Scroll{};
    gScroll.x = 0.0;
    for (int i = 0; i < 512; ++i) gChipSheets.back[i] = 10000 + i;
    for (int i = 0; i < 512; ++i) gChipSheets.terrain[i] = 20000 + i;
    gChipSheets.loaded = 1;
    selectChipSet(1);
  }
};

// Back chip 450 is above the 448 threshold, so it steps forward 4 chips every 16 frames and
// returns after four steps: frame 32 gives 450+8 = 458, and frame 64 gives 450 again. Column 3 and
// row 12 land at 3*32 = 96 and 12*32 - 320 = 64.
TEST_F(MapLayerTest, AnimatedBackChipsCycleFourFramesFourColumnsApart) {
  gStageMap.backLayer[12 * kMapStride + 3] = 450;
  const struct {
    int32_t frame, chip;
  } cases[] = {{0, 450}, {15, 450}, {16, 454}, {32, 458}, {48, 462}, {64, 450}};
  for (const auto& k : cases) {
    kit_.draws.clear();
    gGame.stageFrame = k.frame;
    drawMapLayer(kMapBack);
    ASSERT_EQ(kit_.draws.size(), 1u);
    EXPECT_EQ(kit_.draws[0].image, 10000 + k.chip) << k.frame;
    EXPECT_EQ(kit_.draws[0].x, 96.0f);
    EXPECT_EQ(kit_.draws[0].y, 64.0f);
  }
}

// Terrain chip 383 is one below the 384 threshold, so frame 40 still draws it unchanged. The other
// two cells fall outside the drawn columns and rows and are not drawn.
TEST_F(MapLayerTest, TerrainBelowItsThresholdDoesNotAnimateAndOffScreenCellsAreCulled) {
  gStageMap.terrainLayer[12 * kMapStride + 3] = 383;
  gStageMap.terrainLayer[12 * kMapStride + 30] = 5;  // beyond the 21 columns drawn
  gStageMap.terrainLayer[2 * kMapStride + 3] = 5;    // above the view
  gGame.stageFrame = 40;
  drawMapLayer(kMapTerrain);
  ASSERT_EQ(kit_.draws.size(), 1u);
  EXPECT_EQ(kit_.draws[0].image, 20000 + 383);
}

// With no chip set loaded, the layer draws nothing even where cells hold chips.
TEST_F(MapLayerTest, NothingIsDrawnWithoutAChipSet) {
  gStageMap.backLayer[12 * kMapStride + 3] = 1;
  gChipSheets.loaded = 0;
  drawMapLayer(kMapBack);
  EXPECT_TRUE(kit_.draws.empty());
}

// The scroll enters truncated and the shake is added: column 40 draws at 40*32 - 1000 + 2 = 282.
TEST_F(MapLayerTest, ScrolledColumnsFollowTheScrollAndShake) {
  gStageMap.backLayer[12 * kMapStride + 40] = 2;
  gScroll.x = -1000.5;  // left edge at column 31
  gGame.shakeX = 2;
  drawMapLayer(kMapBack);
  ASSERT_EQ(kit_.draws.size(), 1u);
  EXPECT_EQ(kit_.draws[0].x, static_cast<float>(-998 + 32 * 40));
}

// A 1x1 far pattern is tiled from the layer offset (-10,-5): 11 columns by 8 rows cover the
// 640x480 screen. Hiding the far layer stops all of its draws.
TEST_F(RenderTest, FarPatternRepeatsOverTheScreen) {
  gStageSets.loadedFarSet = 7;
  gFar.visible = 1;
  gStageMap.farWidth = 1;
  gStageMap.farHeight = 1;
  gStageMap.farLayerA[0] = 3;
  gFarSheets.a[3] = 777;
  gFar.x[0] = -10.0;
  gFar.y[0] = -5.0;
  drawFarLayer(kFarA);
  ASSERT_EQ(kit_.draws.size(), 11u * 8u);
  EXPECT_EQ(kit_.draws[0].x, -10.0f);
  EXPECT_EQ(kit_.draws[0].y, -5.0f);
  for (const DrawCall& d : kit_.draws) EXPECT_EQ(d.image, 777);

  kit_.draws.clear();
  gFar.visible = 0;
  drawFarLayer(kFarA);
  EXPECT_TRUE(kit_.draws.empty());
}

// Keeps the first eight slots painted, but keeps counting past eight, so an overrun shows in
// gPaintedCount.
int gPainted[8];
int gPaintedCount = 0;
void recordEnemyShadow(int slot, int) {
  if (gPaintedCount < 8) gPainted[gPaintedCount] = slot;
  ++gPaintedCount;
}

// The ground pass calls the enemy painter for slots 180 through 182, so the end slot 183 is
// exclusive. With highOn at 0, each high pass lowers highAlpha by 4 until it reaches 0. With
// highOn at 1, 40 passes raise it to its cap of 128. Blending is plain again after the pass.
TEST_F(RenderTest, HighShadowsFadeAndTheGroundPassWalksItsSlots) {
  gShadowPainters.enemy = &recordEnemyShadow;
  gPaintedCount = 0;
  drawShadowPass(kShadowGround, 180, 183);
  ASSERT_EQ(gPaintedCount, 3);
  EXPECT_EQ(gPainted[0], 180);
  EXPECT_EQ(gPainted[2], 182);

  gShadows.highOn = 0;
  gShadows.highAlpha = 8;
  drawShadowPass(kShadowHigh, 380, 380);
  EXPECT_EQ(gShadows.highAlpha, 4);
  drawShadowPass(kShadowHigh, 380, 380);
  EXPECT_EQ(gShadows.highAlpha, 0);
  gShadows.highOn = 1;
  for (int i = 0; i < 40; ++i) drawShadowPass(kShadowHigh, 380, 380);
  EXPECT_EQ(gShadows.highAlpha, 128);
  // The pass leaves normal drawing behind.
  drawCentredPlain(0.0, 0.0, 5);
  EXPECT_EQ(kit_.draws.back().blend, Blend::None);
}

// Paints one image-42 silhouette at (5,5) for each slot, so every silhouette can be found in the
// recorded draws.
constexpr Handle kSilhouette = 42;
void paintOneSilhouette(int, int) { platform().drawImage(5, 5, kSilhouette, true); }

// A ground pass over slots 180 and 181 gives six calls in a fixed order. It targets and clears the
// shadow canvas, and draws both silhouettes onto it with alpha blending. It then targets the frame
// again, which is the game canvas when drawingToCanvas is set and the back buffer otherwise. Last,
// it lays the shadow canvas over that frame once at (0,0). A high pass that has faded fully out
// records nothing, not even a change of target.
TEST_F(RenderTest, ShadowPassGathersItsSilhouettesAndLaysThemOverTheFrameOnce) {
  gPresent.gameCanvas = kit_.createSurface(640, 480);
  gPresent.shadowCanvas = kit_.createSurface(640, 480);
  gShadowPainters.enemy = &paintOneSilhouette;
  struct Case {
    const char* what;
    uint8_t drawingToCanvas;
    Handle frame;
  } cases[] = {
      {"drawn through the canvas", 1, gPresent.gameCanvas},
      {"drawn straight to the screen", 0, kBackBuffer},
  };
  for (const Case& c : cases) {
    gGame.drawingToCanvas = c.drawingToCanvas;
    kit_.draws.clear();
    drawShadowPass(kShadowGround, 180, 182);
    ASSERT_EQ(kit_.draws.size(), 6u) << c.what;
    const std::vector<DrawCall>& d = kit_.draws;
    EXPECT_EQ(d[0].kind, DrawCall::Target) << c.what;
    EXPECT_EQ(d[0].image, gPresent.shadowCanvas) << c.what;
    EXPECT_EQ(d[1].kind, DrawCall::ClearTransparent) << c.what;
    for (int i : {2, 3}) {
      EXPECT_EQ(d[i].image, kSilhouette) << c.what;
      EXPECT_EQ(d[i].target, gPresent.shadowCanvas) << c.what;
      EXPECT_EQ(d[i].blend, Blend::Alpha) << c.what;
    }
    EXPECT_EQ(d[4].kind, DrawCall::Target) << c.what;
    EXPECT_EQ(d[4].image, c.frame) << c.what;
    EXPECT_EQ(d[5].kind, DrawCall::Image) << c.what;
    EXPECT_EQ(d[5].image, gPresent.shadowCanvas) << c.what;
    EXPECT_EQ(d[5].target, c.frame) << c.what;
    EXPECT_EQ(d[5].blend, Blend::Alpha) << c.what;
    EXPECT_EQ(d[5].x, 0.f);
    EXPECT_EQ(d[5].y, 0.f);
  }
  // A faded-out high pass touches nothing at all.
  gShadows.highOn = 0;
  gShadows.highAlpha = 0;
  kit_.draws.clear();
  drawShadowPass(kShadowHigh, 380, 390);
  EXPECT_TRUE(kit_.draws.empty());
}

}  // namespace
}  // namespace qx
