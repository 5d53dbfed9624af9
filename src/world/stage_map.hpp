// The stage map grids every part of the game reads while a stage runs, and
// how the loader fills them from the map files.
#pragma once

#include <cstdint>

namespace qx {

class Digest;
class FmfMap;

constexpr int32_t kMapRows = 35;
constexpr int32_t kMapStride = 1000;  // grid columns; index = row * 1000 + column
constexpr int32_t kMapCells = kMapRows * kMapStride;
constexpr int32_t kMapCodeRowSpeed = 0;    // speed codes 64..79 live here
constexpr int32_t kMapCodeRowScenery = 34;  // scenery switches 45 and 46 live here
constexpr int32_t kFarRows = 28;
constexpr int32_t kFarStride = 32;
constexpr int32_t kFarCells = kFarRows * kFarStride;
constexpr int32_t kCheckpoints = 9;
constexpr int16_t kSpawnDefault = 8;

struct StageMap {
  int16_t width = 0;
  int16_t height = 0;
  int32_t backLayer[kMapCells];
  int32_t shadowLayer[kMapCells];
  int32_t terrainLayer[kMapCells];
  int32_t enemyLayer[kMapCells];
  int16_t codeLayer[kMapCells];
  int16_t paramLayer[kMapCells];
  uint8_t presetLayer[kMapCells];
  int16_t spawnLayer[kMapCells];
  double checkpointX[kCheckpoints];
  double goalX = -1.0;
  int16_t loopStart[2] = {-1, -1};
  int16_t loopEnd[2] = {-1, -1};
  int16_t loopState[2] = {0, 0};
  int16_t activeLoop = -1;
  int16_t code81Count = 0;
  int16_t farWidth = 0;
  int16_t farHeight = 0;
  int32_t farLayerA[kFarCells];
  int32_t farLayerB[kFarCells];
};
extern StageMap gStageMap;

// Which picture and music sets the stage uses, and which are loaded.
struct StageSets {
  int16_t farSet = -1;         // 6 or 7; -1 when the stage has none
  int16_t chipSet = -1;        // 1, 5 or 7
  int16_t musicSet = -1;       // the stage number for 1..11
  int16_t loadedChipSet = -1;  // -1 none
  int16_t loadedFarSet = -1;   // -1 none
};
extern StageSets gStageSets;

// Grid index of (row, column), or -1 when the cell lies outside the grids.
inline int32_t mapIndex(int32_t row, int32_t column) {
  if (row < 0 || row >= kMapRows || column < 0 || column >= kMapStride) return -1;
  return row * kMapStride + column;
}

// Every grid and scalar back to its value before a map is decoded.
void resetStageMap();
// Far layers to -1 and the far size from the file; then the two layers.
void decodeFarMap(const FmfMap& map);
// Every cell of the stage map, row by row, six layers per cell. The map
// must fit the grids (fitsStageMap).
void decodeStageMap(const FmfMap& map);
// One layer-4 result into the grids.
void placeCode(int32_t column, int32_t row, int32_t code);
// A column through the active loop section, if one wraps.
int32_t loopColumn(int32_t column);
// True when loop i has a start and a length of at least one column.
bool loopUsable(int i);
// Chip set of the stage (1, 5, 7; the stage itself outside 1..11) and its
// chip animation and high-shadow start values.
int32_t selectChipSet(int32_t stage);

// codeLayer cell at (row, column through loopColumn); 0 outside the grids.
int16_t codeAt(int32_t row, int32_t column);

void digestStageMap(Digest& d);

}  // namespace qx
