/*
 * Turns a decoded map into the list of preview marks. Restart points and the goal come from pixel
 * positions divided by 32 to get a column. Speed and scenery-switch codes are read from two fixed
 * rows of each column. Loops and boss cells are copied over. Finally every enemy cell becomes one
 * mark, with its spawn options unpacked and added to its label.
 */
#include "maps/preview_marks.hpp"

#include <cstdio>

#include "maps/kind_names.hpp"

namespace forge {

namespace {

constexpr int kSpeedRow = 0;
constexpr int kSwitchRow = 34;

// The code counts half steps above 64: code 69 gives 5 halves and prints "2.5", while code 68
// prints "2".
std::string speedText(int code) {
  int halves = code - 64;
  char buf[16];
  std::snprintf(buf, sizeof buf, "%d%s", halves / 2, halves % 2 ? ".5" : "");
  return buf;
}

PreviewMark columnMark(PreviewMark::Type type, int col, int row, std::string label) {
  PreviewMark m;
  m.type = type;
  m.col = col;
  m.row = row;
  m.label = std::move(label);
  return m;
}

}  // namespace

std::vector<PreviewMark> previewMarks(const DecodedMap& map, int stage) {
  std::vector<PreviewMark> marks;
  using T = PreviewMark::Type;
  for (int k = 0; k < 9; ++k) {
    // Negative checkpoints are absent. Restart 0 is also skipped when it sits at x 0.
    if (map.checkpointX[k] < 0 || (k == 0 && map.checkpointX[0] == 0.0)) continue;
    // Pixels to column: a checkpoint at x 640 marks column 20.
    marks.push_back(columnMark(T::Restart, static_cast<int>(map.checkpointX[k]) / 32, 0, "R" + std::to_string(k)));
  }
  for (int c = 0; c < map.width; ++c) {
    int speed = map.code[map.at(c, kSpeedRow)];
    if (speed >= 64 && speed <= 79) marks.push_back(columnMark(T::Speed, c, kSpeedRow, speedText(speed)));
    // Maps shorter than 35 rows have no switch row, so it is not read.
    if (map.height > kSwitchRow) {
      int sw = map.code[map.at(c, kSwitchRow)];
      if (sw == 45) marks.push_back(columnMark(T::Switch, c, kSwitchRow, "high shadows on"));
      if (sw == 46) marks.push_back(columnMark(T::Switch, c, kSwitchRow, "far on"));
    }
  }
  for (int i = 0; i < 2; ++i) {
    if (map.loopStart[i] < 0) continue;
    PreviewMark m = columnMark(T::Loop, map.loopStart[i], 0, "loop " + std::to_string(i));
    // The end column is carried so the picture can span the whole loop, not just its start.
    m.endCol = map.loopEnd[i];
    marks.push_back(m);
  }
  for (const DecodedMap::Cell& b : map.bossCells) marks.push_back(columnMark(T::Boss, b.col, b.row, "boss"));
  if (map.goalX >= 0) marks.push_back(columnMark(T::Goal, static_cast<int>(map.goalX) / 32, 0, "goal"));

  for (int c = 0; c < map.width; ++c) {
    for (int r = 0; r < map.height; ++r) {
      int code = map.enemy[map.at(c, r)];
      if (code < 0) continue;
      PreviewMark m;
      m.type = T::Enemy;
      m.col = c;
      m.row = r;
      m.code = code;
      int kind;
      decodeSpawnCode(code, &m.layer, &kind);
      int f = map.spawn[map.at(c, r)];
      // The spawn value packs direction in the low four bits and delay above them: 37 gives
      // direction 5 and delay 2.
      m.dir = f % 16;
      m.delay = f / 16;
      m.param = map.paramAt(c, r);
      m.preset = map.preset[map.at(c, r)] != 0;
      m.ground = codeIsGround(stage, code);
      m.label = kindLabel(stage, code);
      // Options become suffixes, so an enemy with delay 2, param 3 and preset reads "name +2 p3
      // *".
      if (m.delay > 0) m.label += " +" + std::to_string(m.delay);
      if (m.param > 0) m.label += " p" + std::to_string(m.param);
      if (m.preset) m.label += " *";
      marks.push_back(m);
    }
  }
  return marks;
}

}  // namespace forge
