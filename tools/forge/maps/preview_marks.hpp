// What the preview marks on a compiled map, as data: every enemy with its
// name and spawn options, restart points, speed changes, loops, boss cells,
// the goal and the scenery switches. The picture draws exactly these.
#pragma once

#include <string>
#include <vector>

#include "maps/map_decode.hpp"

namespace forge {

struct PreviewMark {
  enum class Type { Enemy, Restart, Speed, Loop, Boss, Goal, Switch };
  Type type = Type::Enemy;
  int col = 0, row = 0;
  int endCol = 0;  // loops: one past the last column
  std::string label;
  // Enemies only.
  int code = -1;
  int layer = 0;
  int dir = 8;  // sixteenths of a turn, 8 = toward the player
  int delay = 0;
  int param = 0;
  bool preset = false;
  bool ground = false;
};

// In map order: column codes first (left to right), then enemies column by
// column, top to bottom.
std::vector<PreviewMark> previewMarks(const DecodedMap& map, int stage);

}  // namespace forge
