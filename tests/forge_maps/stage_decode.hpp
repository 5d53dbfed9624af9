// What the game's stage loader makes of a compiled map: the layer decode
// of stage loading, written out here so the tests judge the compiler's
// output by its meaning in the game rather than by raw chips.
#pragma once

#include <vector>

#include "world/fmf_map.hpp"

namespace forge::test {

// Cell (c, r) lives at r * 1000 + c in every grid, whatever the map's width; a cell whose chip
// fails to decode keeps its layer's default (-1, 0 or 8).
struct DecodedStage {
  static constexpr int kStride = 1000;
  static constexpr int kRows = 35;
  int width = 0, height = 0;
  std::vector<int> back = std::vector<int>(kStride * kRows, -1);
  std::vector<int> shadow = std::vector<int>(kStride * kRows, -1);
  std::vector<int> terrain = std::vector<int>(kStride * kRows, -1);
  std::vector<int> enemy = std::vector<int>(kStride * kRows, -1);
  std::vector<int> code = std::vector<int>(kStride * kRows, 0);
  std::vector<int> param = std::vector<int>(kStride * kRows, 0);
  std::vector<int> preset = std::vector<int>(kStride * kRows, 0);
  std::vector<int> spawn = std::vector<int>(kStride * kRows, 8);
  double checkpointX[9] = {0.0, -1, -1, -1, -1, -1, -1, -1, -1};
  double goalX = -1.0;
  int loopStart[2] = {-1, -1};
  int loopEnd[2] = {-1, -1};
  int code81Count = 0;
  bool markOutside = false;  // a marker pointed off the grid

  static int at(int col, int row) { return row * kStride + col; }

  // 96 to 111 set param and stop, as do 80 and all from 82 up; 81 is only counted, 0 clears code
  // and the three bands below are dropped. Of the rest, 64 to 79 land in row 0 and 45 or 46 in row
  // 34, so 70 at (5, 10) writes code[at(5, 0)].
  void placeCode(int c, int r, int k) {
    if (k >= 96 && k <= 111) param[at(c, r)] = k;
    if (k == 80 || k >= 82) return;
    if (k == 81) {
      ++code81Count;
      return;
    }
    if (k == 0) {
      code[at(c, r)] = 0;
      return;
    }
    if ((k >= 4 && k <= 16) || (k >= 20 && k <= 32) || (k >= 36 && k <= 44)) return;
    int row = k >= 64 ? 0 : (k == 45 || k == 46) ? 34 : r;
    code[at(c, row)] = k;
  }

  // Bounds follow the map's size, not the grid's; an off-map target only sets markOutside.
  void mark(int c, int r) {
    if (c < 0 || c >= width || r < 0 || r >= height) {
      markOutside = true;
      return;
    }
    preset[at(c, r)] = 1;
  }

  explicit DecodedStage(const qx::FmfMap& map) {
    static const int kShapes[16] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 17, 18, 19, 33, 34, 35};
    width = static_cast<int>(map.width());
    height = static_cast<int>(map.height());
    for (int r = 0; r < height; ++r) {
      for (int c = 0; c < width; ++c) {
        int chip;
        if (qx::decodeFmfChip(map.cell(0, c, r), &chip)) back[at(c, r)] = chip;
        if (qx::decodeFmfChip(map.cell(1, c, r), &chip)) shadow[at(c, r)] = chip;
        if (qx::decodeFmfChip(map.cell(2, c, r), &chip)) terrain[at(c, r)] = chip;
        // Stored one lower, so a decoded 0 reads as -1, like an empty cell.
        if (qx::decodeFmfChip(map.cell(3, c, r), &chip)) enemy[at(c, r)] = chip - 1;
        if (qx::decodeFmfChip(map.cell(4, c, r), &chip)) {
          int k = chip;
          switch (k) {
            // Each pair marks the cell below, to the right, itself, to the left or above, then its
            // first code becomes 18 and its second 0.
            case 8: case 11: mark(c, r + 1); k = k == 8 ? 18 : 0; break;
            case 23: case 26: mark(c + 1, r); k = k == 23 ? 18 : 0; break;
            case 24: case 27: mark(c, r); k = k == 24 ? 18 : 0; break;
            case 25: case 28: mark(c - 1, r); k = k == 25 ? 18 : 0; break;
            case 40: case 43: mark(c, r - 1); k = k == 40 ? 18 : 0; break;
            default: break;
          }
          // k = 130 gives param 96 + 130 % 16 = 98 and code kShapes[8] = 2.
          if (k >= 112 && k <= 255) {
            placeCode(c, r, 96 + k % 16);
            placeCode(c, r, kShapes[k / 16]);
          } else {
            placeCode(c, r, k);
            if (k == 80) goalX = c * 32.0;
            // 83 to 91 fill slots 0 to 8 at 32 per column: 85 in column 10 sets checkpointX[2] =
            // 320.
            if (k >= 83 && k <= 91) checkpointX[(k - 83) % 9] = c * 32.0;
            if (k == 92) loopStart[0] = c;
            if (k == 93) loopEnd[0] = c + 1;
            if (k == 94) loopStart[1] = c;
            if (k == 95) loopEnd[1] = c + 1;
          }
        }
        if (qx::decodeFmfChip(map.cell(5, c, r), &chip)) {
          // 210 folds to 2; anything left outside 0 to 207 keeps the default 8.
          int n = chip >= 208 ? chip - 208 : chip;
          if (n >= 0 && n <= 207) spawn[at(c, r)] = n;
        }
      }
    }
  }
};

}  // namespace forge::test
