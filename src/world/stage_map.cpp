/*
 * Fills gStageMap from map files and answers grid lookups during play. resetStageMap sets every
 * grid to its default first, since decodeCell writes a layer only when its chip decodes. Layer-4
 * chips pass through decodeCodeChip and placeCode, which also set the goal, restart points and
 * loop bounds; loopColumn wraps columns through the active loop for placeCode and codeAt.
 */
#include "world/stage_map.hpp"

#include "core/block_digest.hpp"
#include "core/digest.hpp"
#include "world/fmf_map.hpp"
#include "world/scroll.hpp"

namespace qx {

StageMap gStageMap;
StageSets gStageSets;

namespace {

// Marker chips of layer 4: the neighbour they preset and what they leave.
struct MarkerChip {
  int32_t chip, dRow, dColumn, becomes;
};
// A marker presets the cell dRow, dColumn away and is then decoded as its becomes value, 18 or 0.
constexpr MarkerChip kMarkerChips[] = {
    {8, 1, 0, 18},  {11, 1, 0, 0},  {23, 0, 1, 18},  {26, 0, 1, 0},  {24, 0, 0, 18},
    {27, 0, 0, 0},  {25, 0, -1, 18}, {28, 0, -1, 0}, {40, -1, 0, 18}, {43, -1, 0, 0},
};

// Shape codes of chips 112..255 by chip / 16 (rows 7..15).
constexpr int32_t kShapeByRow[16] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 17, 18, 19, 33, 34, 35};

// Per-stage chip set, animation thresholds and high shadows at start.
struct ChipSetRow {
  int16_t chipSet, backFrom, terrainFrom;
  uint8_t highShadows;
};
// Indexed by stage number; row 0 is filler, and selectChipSet reads only 1..11.
constexpr ChipSetRow kChipSets[12] = {
    {0, 512, 512, 0},                                                  // unused
    {1, 448, 384, 1}, {1, 448, 384, 1}, {1, 448, 384, 1}, {1, 448, 384, 1},  // 1-4
    {5, 448, 448, 1}, {5, 448, 448, 1},                                // 5, 6
    {7, 512, 512, 0}, {7, 512, 512, 0}, {7, 512, 512, 0},              // 7-9
    {7, 512, 512, 0}, {7, 512, 512, 0},                                // 10, 11
};
constexpr int16_t kChipAnimPeriod = 16;
constexpr int16_t kHighShadowAlpha = 128;

// The code grid is 70 000 bytes that change at a few moments of a stage;
// the digest hashes them afresh only after they did.
BlockDigest<sizeof StageMap::codeLayer> gCodeLayerDigest;

template <typename T, int32_t N>
void fill(T (&grid)[N], T value) {
  for (T& v : grid) v = value;
}

void markPreset(int32_t row, int32_t column) {
  // A neighbour outside the map has no cell; the flat grids would
  // otherwise wrap it onto another row.
  if (row < 0 || row >= gStageMap.height || column < 0 || column >= gStageMap.width) return;
  const int32_t i = mapIndex(row, column);
  if (i >= 0) gStageMap.presetLayer[i] = 1;
}

void scalarEffects(int32_t column, int32_t code) {
  StageMap& m = gStageMap;
  // Columns are 32 pixels wide: a code in column 10 sets x 320. Codes 84..91 fill restart points
  // 1..8, and loop ends are stored one past the section's last column.
  const double px = column * 32.0;
  if (code == 80) m.goalX = px;
  if (code == 83) m.checkpointX[0] = px;
  if (code >= 84 && code <= 91) m.checkpointX[code - 83] = px;
  if (code == 92) m.loopStart[0] = static_cast<int16_t>(column);
  if (code == 93) m.loopEnd[0] = static_cast<int16_t>(column + 1);
  if (code == 94) m.loopStart[1] = static_cast<int16_t>(column);
  if (code == 95) m.loopEnd[1] = static_cast<int16_t>(column + 1);
}

void decodeCodeChip(int32_t column, int32_t row, int32_t k) {
  for (const MarkerChip& mk : kMarkerChips) {
    if (mk.chip != k) continue;
    markPreset(row + mk.dRow, column + mk.dColumn);
    k = mk.becomes;
    break;
  }
  // These chips carry a parameter in the low nibble and a shape by row: chip 150 gives 96 + 6 =
  // 102 and kShapeByRow[9] = 3, and sets no goal, restart point or loop.
  if (k >= 112 && k <= 255) {
    placeCode(column, row, 96 + k % 16);
    placeCode(column, row, kShapeByRow[k / 16]);
    return;
  }
  placeCode(column, row, k);
  scalarEffects(column, k);
}

void decodeCell(const FmfMap& map, int32_t column, int32_t row) {
  StageMap& m = gStageMap;
  const int32_t i = mapIndex(row, column);
  if (i < 0) return;
  int32_t chip = 0;
  if (decodeFmfChip(map.cell(0, column, row), &chip)) m.backLayer[i] = chip;
  if (decodeFmfChip(map.cell(1, column, row), &chip)) m.shadowLayer[i] = chip;
  if (decodeFmfChip(map.cell(2, column, row), &chip)) m.terrainLayer[i] = chip;
  if (decodeFmfChip(map.cell(3, column, row), &chip)) m.enemyLayer[i] = chip - 1;
  if (decodeFmfChip(map.cell(4, column, row), &chip)) decodeCodeChip(column, row, chip);
  if (decodeFmfChip(map.cell(5, column, row), &chip)) {
    // Spawn chips of 208 or more fold down by 208, so 300 becomes 92; anything still outside
    // 0..207 leaves the cell as it was.
    if (chip >= 208) chip -= 208;
    if (chip >= 0 && chip <= 207) m.spawnLayer[i] = static_cast<int16_t>(chip);
  }
}

}  // namespace

void resetStageMap() {
  StageMap& m = gStageMap;
  m.checkpointX[0] = 0.0;
  // Restart point 0 is the map start; -1 marks a point the map does not place.
  for (int i = 1; i < kCheckpoints; ++i) m.checkpointX[i] = -1.0;
  m.goalX = -1.0;
  for (int i = 0; i < 2; ++i) {
    m.loopStart[i] = -1;
    m.loopEnd[i] = -1;
    m.loopState[i] = 0;
  }
  m.activeLoop = -1;
  m.code81Count = 0;
  fill(m.backLayer, -1);
  fill(m.shadowLayer, -1);
  fill(m.terrainLayer, -1);
  fill(m.enemyLayer, -1);
  fill(m.codeLayer, int16_t{0});
  fill(m.paramLayer, int16_t{0});
  fill(m.presetLayer, uint8_t{0});
  fill(m.spawnLayer, kSpawnDefault);
}

void decodeFarMap(const FmfMap& map) {
  StageMap& m = gStageMap;
  m.farWidth = static_cast<int16_t>(map.width());
  m.farHeight = static_cast<int16_t>(map.height());
  fill(m.farLayerA, -1);
  fill(m.farLayerB, -1);
  // Cells past the 28x32 far grids are dropped, though farWidth and farHeight keep the file's
  // size.
  for (int32_t r = 0; r < m.farHeight && r < kFarRows; ++r)
    for (int32_t c = 0; c < m.farWidth && c < kFarStride; ++c) {
      m.farLayerA[r * kFarStride + c] = map.cell(0, c, r);
      m.farLayerB[r * kFarStride + c] = map.cell(1, c, r);
    }
}

void decodeStageMap(const FmfMap& map) {
  for (int32_t r = 0; r < gStageMap.height; ++r)
    for (int32_t c = 0; c < gStageMap.width; ++c) decodeCell(map, c, r);
}

void placeCode(int32_t column, int32_t row, int32_t code) {
  StageMap& m = gStageMap;
  const int32_t c = loopColumn(column);
  // Parameter codes 96..111 land only in paramLayer, since the check below returns for every code
  // from 82 up.
  if (code >= 96 && code <= 111) {
    const int32_t i = mapIndex(row, c);
    if (i >= 0) m.paramLayer[i] = static_cast<int16_t>(code);
  }
  if (code == 80 || code >= 82) return;
  // Code 81 is only counted, never stored.
  if (code == 81) {
    m.code81Count += 1;
    return;
  }
  int32_t target = row;
  if (code != 0) {
    // These ranges are never stored; speed codes 64..79 move to row 0 and scenery switches 45 and
    // 46 to row 34, and code 0 clears the cell at its own row.
    if ((code >= 4 && code <= 16) || (code >= 20 && code <= 32) || (code >= 36 && code <= 44))
      return;
    if (code >= 64)
      target = kMapCodeRowSpeed;
    else if (code == 45 || code == 46)
      target = kMapCodeRowScenery;
  }
  const int32_t i = mapIndex(target, c);
  if (i >= 0) m.codeLayer[i] = static_cast<int16_t>(code);
}

bool loopUsable(int i) {
  const StageMap& m = gStageMap;
  return i >= 0 && i < 2 && m.loopStart[i] >= 0 && m.loopEnd[i] > m.loopStart[i];
}

int32_t loopColumn(int32_t column) {
  const StageMap& m = gStageMap;
  const int a = m.activeLoop;
  // A loop whose end comes before its start has no length to wrap by.
  if (!loopUsable(a) || m.loopState[a] >= 2 || column < m.loopEnd[a]) return column;
  // With start 100 and end 110 the section is 10 columns, so column 125 maps to 100 + 15 % 10 =
  // 105; loopState 2 or more stops the wrap.
  return m.loopStart[a] + (column - m.loopEnd[a]) % (m.loopEnd[a] - m.loopStart[a]);
}

int32_t selectChipSet(int32_t stage) {
  // Outside 1..11 the chip animation returns to its defaults, gShadows stays as it was and the
  // stage number is returned as the set.
  if (stage < 1 || stage > 11) {
    gChipAnim = ChipAnim{};
    return stage;
  }
  const ChipSetRow& row = kChipSets[stage];
  gChipAnim.backFrom = row.backFrom;
  gChipAnim.backPeriod = kChipAnimPeriod;
  gChipAnim.terrainFrom = row.terrainFrom;
  gChipAnim.terrainPeriod = kChipAnimPeriod;
  gShadows.highOn = row.highShadows;
  gShadows.highAlpha = row.highShadows ? kHighShadowAlpha : 0;
  return row.chipSet;
}

int16_t codeAt(int32_t row, int32_t column) {
  const int32_t i = mapIndex(row, loopColumn(column));
  return i < 0 ? 0 : gStageMap.codeLayer[i];
}

// Only the scalars and the code grid are hashed; the other grids are left out.
void digestStageMap(Digest& d) {
  const StageMap& m = gStageMap;
  d.value(m.width);
  d.value(m.height);
  for (double v : m.checkpointX) d.value(v);
  d.value(m.goalX);
  for (int i = 0; i < 2; ++i) {
    d.value(m.loopStart[i]);
    d.value(m.loopEnd[i]);
    d.value(m.loopState[i]);
  }
  d.value(m.activeLoop);
  d.value(m.code81Count);
  // The code grid changes in play (the stage-1 hangar makes its block solid
  // and clears it again), so it belongs to the simulated state.
  gCodeLayerDigest.feed(d, m.codeLayer);
}

}  // namespace qx
