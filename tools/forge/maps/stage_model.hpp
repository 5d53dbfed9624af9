// The stage as a grid of cells: what lies on the ground, what stands on it,
// and which way a road or lane runs. Built from the source's statements in
// order (later statements paint over earlier ones).
#pragma once

#include <cstdint>
#include <vector>

#include "maps/stage_source.hpp"

namespace forge {

// Connection bits of a cell towards its four neighbours, in map terms:
// north = row - 1, east = column + 1 (the way the stage advances).
inline constexpr uint8_t kNorth = 1;
inline constexpr uint8_t kEast = 2;
inline constexpr uint8_t kSouth = 4;
inline constexpr uint8_t kWest = 8;

struct StageModel {
  int width = 0;
  int height = 0;
  std::vector<Ground> ground;
  std::vector<Solid> solid;
  std::vector<int16_t> wayCode;      // 47..63 road/lane direction, 0 none or a crossing
  std::vector<uint8_t> roadLinks;    // drawn road connections (kNorth...)
  std::vector<uint8_t> roadDrawn;    // 1 = a road is drawn in this cell
  std::vector<int> wayOwner;         // index of the path that coded the cell, -1
  std::vector<uint8_t> wayEnds;      // 1 = the cell is its owner path's last cell

  size_t index(int col, int row) const { return static_cast<size_t>(row) * width + col; }
  bool inside(int col, int row) const { return col >= 0 && col < width && row >= 0 && row < height; }
};

// Paints the shapes and lays the paths; a path through solid terrain is an
// error of that path's line.
bool buildStageModel(const StageSource& src, StageModel* model, Diagnostics* diag);

}  // namespace forge
