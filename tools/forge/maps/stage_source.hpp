// A stage source as read from content/stages/stageNN/stage.txt (and its
// includes): shapes, paths, placements and column codes, each remembering
// the line it came from so that every later complaint can point at it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace forge {

struct SourcePos {
  std::string file;
  int line = 0;
};

// "file:line: what" lines, in the order found. Errors stop the compile;
// warnings point at a stage that compiles but will not play as meant.
struct Diagnostics {
  std::vector<std::string> errors;
  std::vector<std::string> warnings;
  void add(const SourcePos& pos, const std::string& what) {
    errors.push_back(pos.file + ":" + std::to_string(pos.line) + ": " + what);
  }
  void warn(const SourcePos& pos, const std::string& what) {
    warnings.push_back(pos.file + ":" + std::to_string(pos.line) + ": warning: " + what);
  }
  bool empty() const { return errors.empty(); }
};

enum class Ground : uint8_t { Grass, Dirt, Sand, Pavement, Water };
enum class Solid : uint8_t { None, Hill, Building, Wall };

struct Shape {
  enum class Kind : uint8_t { All, Rect, Ellipse, Line };
  Kind kind = Kind::All;
  int a = 0, b = 0, c = 0, d = 0;  // rect/line: c0 r0 c1 r1; ellipse: cc cr rc rr
};

struct GroundOp {
  SourcePos pos;
  Ground material = Ground::Grass;
  Shape shape;
};

struct SolidOp {
  SourcePos pos;
  Solid family = Solid::None;
  Shape shape;
};

struct Cell {
  int col = 0;
  int row = 0;
};

// A road is drawn and coded; a lane (boats on water) is only coded.
struct PathDef {
  SourcePos pos;
  bool drawn = true;
  bool open = false;  // the last cell keeps its direction: the way goes on off the map
  std::vector<Cell> points;
};

struct EnemyDef {
  SourcePos pos;
  int code = 0;   // SpawnCode, stored as chip code + 1
  Cell at;
  int dir = 8;    // 64 AngleIndex units per step; 8 faces the ship
  int delay = 0;  // columns; 0 enters at the right edge
  int param = 0;  // 0..15
  bool preset = false;
};

// One layer-4 code tied to a column rather than a cell: speed, switch,
// goal, boss, restart, loop bounds.
struct ColumnCode {
  SourcePos pos;
  int column = 0;
  int code = 0;
};

struct FarPattern {
  SourcePos pos;
  int width = 0;
  int height = 0;
  std::vector<int> layerA;  // width x height raw values, -1 none
  std::vector<int> layerB;
};

struct StageSource {
  std::string dir;
  int stage = 0;  // from the folder name stageNN; 0 for any other folder
  int width = 0;
  int height = 0;
  std::vector<GroundOp> grounds;
  std::vector<SolidOp> solids;
  std::vector<PathDef> paths;
  std::vector<EnemyDef> enemies;
  std::vector<ColumnCode> columnCodes;
  bool hasFar = false;
  FarPattern far;
  std::vector<std::string> allowed;  // warnings the source switches off
};

// Names of the warnings a source may switch off with "allow NAME".
bool isWarningName(const std::string& name);
std::string warningNameList();

// Reads dir/stage.txt and what it includes. False with diagnostics on any
// error; the source is then incomplete and must not be compiled.
bool parseStageSource(const std::string& dir, StageSource* out, Diagnostics* diag);

}  // namespace forge
