// Enemy, code and spawn layers (FMF layers 3, 4 and 5): the enemy cells,
// their parameters and preset markers, and the column codes, each given a
// cell whose own code it does not disturb when the game decodes the map.
#pragma once

#include <vector>

#include "maps/autotile.hpp"
#include "maps/stage_source.hpp"

namespace forge {

struct CodeLayers {
  std::vector<int> enemy;  // chip = SpawnCode + 1, kNoChip none
  std::vector<int> code;   // layer-4 chip, kNoChip none
  std::vector<int> spawn;  // delay * 16 + direction, kNoChip none
};

bool placeCodes(const StageSource& src, const TiledLayers& tiles, CodeLayers* out, Diagnostics* diag);

}  // namespace forge
