/*
 * Loads, draws and frees the background art: two far pattern layers tiled in 64-pixel chips, three
 * 32-pixel chip layers read from the stage map, and the ground and high shadow passes. Sheets for
 * one set are cut into handle arrays that the draw functions index by cell value; loaded flags and
 * gStageSets record which set is in, and the draws return early until one is. A shadow pass paints
 * black silhouettes (the map's shadow layer or the ship, then enemy slots through installed
 * painters) into an offscreen image and lays that image over the screen once; setShadowLevel reads
 * whether that image is in use.
 */
#include "world/backgrounds.hpp"

#include <cstdio>
#include <string>

#include "enemies/enemy_pool.hpp"
#include "platform/pass_note.hpp"
#include "platform/paths.hpp"
#include "media/asset_tables.hpp"
#include "core/game_state.hpp"
#include "media/canvas.hpp"
#include "world/render.hpp"
#include "world/stage_map.hpp"

namespace qx {

ChipSheets gChipSheets;
FarSheets gFarSheets;
// Both painters stay null until the owning pools install them; each pass checks before calling.
ShadowPainters gShadowPainters;

namespace {

// 16 columns by 32 rows, as loadChipSheets cuts each chip sheet.
constexpr int kChipCells = 512;
// A shadow cell value at or above this gives no image.
constexpr int kShadowCells = 256;
constexpr int kFarSheetCells = 256;
constexpr int kSmokeCells = 96;
// 21 columns of 32 pixels (672) cover the 640-pixel width plus a partly shown chip.
constexpr int kMapColumnsDrawn = 21;
// 16 rows of 32 pixels (512) cover the 480-pixel height plus a partly shown chip.
constexpr int kMapRowsDrawn = 16;
constexpr int kFarChip = 64;
constexpr int kMapChip = 32;

// Far sheets: layer A is always "mapb.bmp"; layer B by far set.
struct FarSheetRow {
  // Only sets listed in kFarSheetRows load far images; loadFarImages skips any other set.
  int16_t set;
  const char* bFile;
  int16_t bCount, bRows;
};
// The smoke sheet holds 96 cells in 6 rows of 16; mapb2 holds 256 in 16 rows.
constexpr FarSheetRow kFarSheetRows[] = {
    {6, "smoke.png", kSmokeCells, 6},
    {7, "mapb2.bmp", kFarSheetCells, 16},
};

// Enemy slot ranges walked by the high pass: layers 4, 5 and 6.
constexpr int kHighLayers[] = {4, 5, 6};
// First enemy slot of each layer; layer n runs from kLayerStart[n] to kLayerStart[n + 1] - 1, so
// layer 4 is 380..479, and entry 7 (600) also caps the ground pass.
constexpr int kLayerStart[8] = {0, 90, 180, 280, 380, 480, 580, 600};
// The high shadow level eases toward 128 (or 0 when off) by 4 per pass, so going from 0 to full
// takes 32 passes.
constexpr int kHighShadowTarget = 128;
constexpr int kHighShadowStep = 4;

// True while a shadow pass draws into its own image.
bool gShadowImageInUse = false;

// For set 6 and "mapb.bmp" the relative path is data/map/stage06/mapb.bmp, which contentPath then
// resolves.
std::string stagePath(const char* file, int set) {
  char rel[64];
  std::snprintf(rel, sizeof rel, "data/map/stage%02d/%s", set, file);
  return contentPath(rel);
}

// Every handle is set back to 0, empty ones included, so later lookups find no image.
void deleteAll(Handle* handles, int count) {
  PlatformLayer& kit = platform();
  for (int i = 0; i < count; ++i) {
    if (handles[i] != 0) kit.deleteImage(handles[i]);
    handles[i] = 0;
  }
}

// Four frames 4 sheet columns apart, one per period of stage frames.
int32_t animatedChip(int32_t v, int32_t from, int32_t period) {
  // Below `from` or without a period the value stays as is. Bits 2 and 3 of v are replaced by the
  // frame number: v 37, period 8, stageFrame 20 gives 1 + 32 + 4 * 2 = 41.
  if (v < from || period <= 0) return v;
  return (v % 4) + 16 * (v / 16) + 4 * ((gGame.stageFrame / period) % 4);
}

// Back and shadow are picked by id; any other layer reads terrain.
int32_t mapChip(int layer, int32_t index) {
  const StageMap& m = gStageMap;
  if (layer == kMapBack) return m.backLayer[index];
  if (layer == kMapShadow) return m.shadowLayer[index];
  return m.terrainLayer[index];
}

// Animation can push a value past the sheet; such values and shadow cells past 256 give handle 0,
// which drawMapLayer skips. Shadow chips are not animated and come from the shared shadow sheet.
Handle mapChipImage(int layer, int32_t v) {
  if (layer == kMapBack) {
    v = animatedChip(v, gChipAnim.backFrom, gChipAnim.backPeriod);
    return v < kChipCells ? gChipSheets.back[v] : 0;
  }
  if (layer == kMapTerrain) {
    v = animatedChip(v, gChipAnim.terrainFrom, gChipAnim.terrainPeriod);
    return v < kChipCells ? gChipSheets.terrain[v] : 0;
  }
  return v < kShadowCells ? gImages.shadowSheet[v] : 0;
}

// The ground pass sweeps slots first..end-1 in one run, capped at slot 600; the high pass visits
// only layers 4, 5 and 6.
void paintEnemyShadows(int which, int first, int end) {
  if (!gShadowPainters.enemy) return;
  if (which == kShadowGround) {
    for (int slot = first; slot < end && slot < kLayerStart[7]; ++slot)
      gShadowPainters.enemy(slot, which);
    return;
  }
  // The high pass skips the empty tail of each layer.
  for (int layer : kHighLayers) {
    // Each layer's walk ends at its live top, clipped to the layer's end and to `end`, and starts
    // at the later of the layer start and `first`: layer 5 with top 500 and range 0..600 walks
    // 480..499.
    int top = enemyLayerTop(layer);
    if (top > kLayerStart[layer + 1]) top = kLayerStart[layer + 1];
    if (top > end) top = end;
    for (int slot = kLayerStart[layer] > first ? kLayerStart[layer] : first; slot < top; ++slot)
      gShadowPainters.enemy(slot, which);
  }
}

}  // namespace

void drawFarLayer(int layer) {
  const StageMap& m = gStageMap;
  // Needs a loaded far set, gFar.visible and a layer of 0 or 1.
  if (gStageSets.loadedFarSet < 1 || !gFar.visible || layer < 0 || layer > 1) return;
  if (m.farWidth <= 0 || m.farHeight <= 0) return;
  const double ox = gFar.x[layer], oy = gFar.y[layer];
  const int32_t* cells = layer == kFarA ? m.farLayerA : m.farLayerB;
  const Handle* sheet = layer == kFarA ? gFarSheets.a : gFarSheets.b;
  const int32_t count = layer == kFarA ? kFarSheetCells : gFarSheets.bCount;
  // Offset -100 gives columns 1 to 11: truncInt(100 / 64) is 1 and truncInt(740 / 64) is 11.
  const int32_t j0 = truncInt(-ox / kFarChip), j1 = truncInt((640.0 - ox) / kFarChip);
  const int32_t i0 = truncInt(-oy / kFarChip), i1 = truncInt((480.0 - oy) / kFarChip);
  const int32_t baseX = truncInt(gGame.shakeX + ox), baseY = truncInt(gGame.shakeY + oy);
  PlatformLayer& kit = platform();
  // Offsets stay within a pattern's width of the screen, so the ranges are
  // a screenful; the caps only guard against stray values.
  for (int32_t i = i0 < 0 ? 0 : i0; i <= i1 && i < i0 + 64; ++i) {
    for (int32_t j = j0 < 0 ? 0 : j0; j <= j1 && j < j0 + 64; ++j) {
      const int64_t x = static_cast<int64_t>(baseX) + kFarChip * j;
      // Keeps columns whose x lies in -64..640, within a chip's width of either screen edge.
      if (x + 32 < -32 || x + 32 > 672) continue;
      // The pattern repeats by wrapping i over the far height and j over the far width; rows sit
      // kFarStride apart in the cell array.
      const int32_t chip = cells[(i % m.farHeight) * kFarStride + (j % m.farWidth)];
      // Negative cells are empty; layer B may hold only 96 cells, so values past the loaded count
      // are skipped.
      if (chip < 0 || chip >= count) continue;
      kit.drawImage(static_cast<double>(x), static_cast<double>(baseY) + kFarChip * i, sheet[chip],
                    true);
    }
  }
}

void drawMapLayer(int layer) {
  const StageMap& m = gStageMap;
  if (!gChipSheets.loaded || m.height <= 0 || layer < kMapBack || layer > kMapTerrain) return;
  // First map column and row under the screen's top-left corner; the column goes through
  // loopColumn.
  const int32_t c0 = loopColumn(truncInt(-gScroll.x) / kMapChip);
  const int32_t r0 = truncInt(-gGame.viewY) / kMapChip;
  const int64_t baseX = truncInt(gGame.shakeX + gScroll.x);
  const int64_t baseY = truncInt(gGame.shakeY + gGame.viewY);
  PlatformLayer& kit = platform();
  for (int32_t c = c0; c < c0 + kMapColumnsDrawn; ++c) {
    const int64_t x = baseX + int64_t{kMapChip} * c;
    // Keeps columns whose x lies in -32..640.
    if (x + 16 < -16 || x + 16 > 656) continue;
    // c keeps counting for the screen position while the map column read goes through loopColumn.
    const int32_t column = loopColumn(c);
    for (int32_t r = r0; r < r0 + kMapRowsDrawn; ++r) {
      // Rows wrap by map height, and y is computed from the wrapped row.
      const int32_t row = r % m.height;
      const int32_t index = mapIndex(row, column);
      // A negative index is skipped.
      if (index < 0) continue;
      const int32_t v = mapChip(layer, index);
      // Negative chip values mark empty cells.
      if (v < 0) continue;
      const int64_t y = baseY + int64_t{kMapChip} * row;
      // Keeps rows whose y lies in -32..480.
      if (y + 16 < -16 || y + 16 > 496) continue;
      const Handle h = mapChipImage(layer, v);
      if (h != 0) kit.drawImage(static_cast<double>(x), static_cast<double>(y), h, true);
    }
  }
}

void setShadowLevel(int strength) {
  // Inside the pass's own image a silhouette is as opaque as its share of
  // the pass's strength; the image then goes over the screen at that
  // strength, so overlapping silhouettes darken the ground once.
  const int level = gShadowImageInUse ? strength * 255 / kShadowStrength : strength;
  platform().setBlend(Blend::Alpha, level);
}

// The silhouettes are gathered in their own transparent image and laid over
// the screen in one draw. Without that image (no graphics yet) they go
// straight onto the screen at the pass's strength.
void drawShadowPass(int which, int first, int end) {
  // Its three steps, as a render benchmark names them.
  static constexpr const char* kSteps[2][3] = {
      {"ground shadow: clear", "ground shadow: shapes", "ground shadow: composite"},
      {"high shadow: clear", "high shadow: shapes", "high shadow: composite"},
  };
  // kShadowGround picks row 0; any other value picks row 1.
  const char* const* steps = kSteps[which == kShadowGround ? 0 : 1];
  notePass(steps[0]);
  // The high level moves one step per pass even when nothing is drawn; 126 with highOn clamps to
  // 128. At 0 the pass returns after only its clear label, with no target or blend changed.
  if (which == kShadowHigh) {
    const int16_t target = gShadows.highOn ? kHighShadowTarget : 0;
    int16_t& a = gShadows.highAlpha;
    if (a < target)
      a = static_cast<int16_t>(a + kHighShadowStep > target ? target : a + kHighShadowStep);
    else if (a > target)
      a = static_cast<int16_t>(a - kHighShadowStep < target ? target : a - kHighShadowStep);
    if (a <= 0) return;
  }
  PlatformLayer& kit = platform();
  const Handle image = gPresent.shadowCanvas;
  // With no image (handle 0) silhouettes go straight onto the current target.
  gShadowImageInUse = image != 0;
  if (gShadowImageInUse) {
    kit.setDrawTarget(image);
    kit.clearTargetTransparent();
  }
  notePass(steps[1]);
  // Black brightness makes every silhouette a flat shape; it returns to white after the painters
  // so later drawing is not darkened.
  kit.setBrightness(0, 0, 0);
  setShadowLevel(kShadowStrength);
  if (which == kShadowGround)
    drawMapLayer(kMapShadow);
  else if (gShadowPainters.ship)
    gShadowPainters.ship();
  paintEnemyShadows(which, first, end);
  kit.setBrightness(255, 255, 255);
  notePass(steps[2]);
  if (gShadowImageInUse) {
    // Drawing returns to the game canvas or the back buffer, whichever drawingToCanvas selects.
    kit.setDrawTarget(gGame.drawingToCanvas ? gPresent.gameCanvas : kBackBuffer);
    kit.setClip(0, 0, 640, 480);
    // The whole image goes on at kShadowStrength, so overlapping silhouettes inside it darken the
    // ground only once.
    kit.setBlend(Blend::Alpha, kShadowStrength);
    kit.drawImage(0, 0, image, true);
    // Cleared so later setShadowLevel calls pass the strength through unscaled.
    gShadowImageInUse = false;
  }
  // Every path that drew ends with blending off at full alpha.
  kit.setBlend(Blend::None, 255);
}

// Loads over whatever is there without unloading; each sheet is cut into 16 by 32 cells of 32
// pixels.
void loadChipSheets(int set) {
  if (set < 1) return;
  PlatformLayer& kit = platform();
  kit.loadImageCells(stagePath("haikei.bmp", set), kChipCells, 16, 32, kMapChip, kMapChip,
                     gChipSheets.back);
  kit.loadImageCells(stagePath("chikei.bmp", set), kChipCells, 16, 32, kMapChip, kMapChip,
                     gChipSheets.terrain);
  // drawMapLayer draws nothing until this is set.
  gChipSheets.loaded = 1;
  gStageSets.loadedChipSet = static_cast<int16_t>(set);
}

void unloadChipSheets() {
  deleteAll(gChipSheets.back, kChipCells);
  deleteAll(gChipSheets.terrain, kChipCells);
  gChipSheets.loaded = 0;
  gStageSets.loadedChipSet = -1;
}

void loadFarImages(int set) {
  // Returns if any far set is already loaded, so unloadFarImages must come before switching sets;
  // sets other than 6 and 7 load nothing and leave loaded at 0.
  if (gFarSheets.loaded || set < 1) return;
  for (const FarSheetRow& row : kFarSheetRows) {
    if (row.set != set) continue;
    PlatformLayer& kit = platform();
    kit.loadImageCells(stagePath("mapb.bmp", set), kFarSheetCells, 16, 16, kFarChip, kFarChip,
                       gFarSheets.a);
    kit.loadImageCells(stagePath(row.bFile, set), row.bCount, 16, row.bRows, kFarChip, kFarChip,
                       gFarSheets.b);
    // drawFarLayer skips layer B cells at or past this count.
    gFarSheets.bCount = row.bCount;
    gFarSheets.loaded = 1;
    gStageSets.loadedFarSet = static_cast<int16_t>(set);
  }
}

void unloadFarImages() {
  deleteAll(gFarSheets.a, kFarSheetCells);
  // All 256 B handles are walked even when fewer were loaded; unused ones are 0 and skipped.
  deleteAll(gFarSheets.b, kFarSheetCells);
  gFarSheets.bCount = 0;
  gFarSheets.loaded = 0;
  // -1 makes drawFarLayer return early, since it needs a set of at least 1.
  gStageSets.loadedFarSet = -1;
}

}  // namespace qx
