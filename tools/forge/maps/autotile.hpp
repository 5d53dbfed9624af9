// Chip layers of a stage, chosen from its cell model. The chip numbering is
// shared with the art forge, which draws the sheets; content/stages/CHIPS.md
// holds the same table for it.
#pragma once

#include <cstdint>
#include <vector>

#include "maps/stage_model.hpp"

namespace forge {

inline constexpr int kNoChip = -1;

// Back sheet ("haikei.bmp" of chip set 1, 16 x 32 chips; rows from chip 448
// animate: four frames 4 columns apart).
inline constexpr int kChipGrass = 0;      // 0..3 variants
inline constexpr int kChipDirt = 4;       // 4..7 variants
inline constexpr int kChipSand = 8;       // 8..11 variants
inline constexpr int kChipRoad = 16;      // + link mask
inline constexpr int kChipBridge = 32;    // + link mask
inline constexpr int kChipPavement = 48;  // + mask of pavement neighbours
inline constexpr int kChipWater = 448;    // + 16 * (mask / 4) + mask % 4
// Terrain sheet ("chikei.bmp"; chips from 384 animate in chip set 1, kept free).
inline constexpr int kChipHill = 0;       // + mask of hill neighbours
inline constexpr int kChipBuilding = 16;  // + mask of building neighbours
inline constexpr int kChipWall = 32;      // + mask of wall neighbours
// Shadow sheet ("data/map/shadow.bmp", 16 x 16): + mask of casting cells.
inline constexpr uint8_t kShadowFromEast = 1;
inline constexpr uint8_t kShadowFromNorth = 2;
inline constexpr uint8_t kShadowFromNorthEast = 4;

struct TiledLayers {
  std::vector<int> back;
  std::vector<int> shadow;
  std::vector<int> terrain;
  // Code of each cell before placements: 0, a terrain shape (1..3, 17..19,
  // 33..35) or a road direction (47..63).
  std::vector<int16_t> code;
};

void autotile(const StageModel& model, TiledLayers* out);

// Terrain shape code of a solid cell from which sides are open, the way the
// enemies' terrain test reads it.
int16_t shapeCode(bool openNorth, bool openEast, bool openSouth, bool openWest);

}  // namespace forge
