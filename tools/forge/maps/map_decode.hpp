// A compiled map read back the way the game's stage loader reads it, for
// the preview: what the game will see, not what the source meant.
#pragma once

#include <vector>

#include "world/fmf_writer.hpp"

namespace forge {

struct DecodedMap {
  int width = 0, height = 0;
  std::vector<int> back, shadow, terrain;  // chip numbers, -1 none
  std::vector<int> enemy;                  // SpawnCode, negative none
  std::vector<int> code;                   // codeLayer, 0 none
  std::vector<int> param;                  // 96 + parameter, else 0
  std::vector<int> preset;                 // 1 = placed by the initial sweep
  std::vector<int> spawn;                  // spawn attributes, 8 by default
  double checkpointX[9] = {0.0, -1, -1, -1, -1, -1, -1, -1, -1};
  double goalX = -1.0;
  int loopStart[2] = {-1, -1};
  int loopEnd[2] = {-1, -1};
  struct Cell {
    int col, row;
  };
  std::vector<Cell> bossCells;  // every code-81 cell, in decode order

  size_t at(int col, int row) const { return static_cast<size_t>(row) * width + col; }
  // The enemy's parameter, 0..15.
  int paramAt(int col, int row) const {
    int p = param[at(col, row)] - 96;
    return p >= 0 && p <= 15 ? p : 0;
  }
};

DecodedMap decodeMap(const qx::FmfImage& map);

}  // namespace forge
