// Line parser of the stage source. One statement per line, '#' starts a
// comment; the grammar is described in content/stages/README.md.
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "maps/kind_names.hpp"
#include "maps/stage_source.hpp"

namespace forge {

namespace {

constexpr int kMaxWidth = 1000;  // the game's map grids
constexpr int kMaxHeight = 35;
// Depth counts nested includes, with stage.txt at depth 0, so files may nest eight levels below
// it; parseFile rejects depth 9 before opening anything.
constexpr int kMaxIncludeDepth = 8;
constexpr int kMaxSpawnCode = 4094;  // chip code + 1 must fit a 16-bit cell
// Bounds of the far background pattern, checked by farStatement.
constexpr int kFarMaxWidth = 32;
constexpr int kFarMaxHeight = 28;
constexpr int kShapeLimit = 10000;

struct GroundName {
  const char* name;
  Ground value;
};
// Searched by exact, case-sensitive match of the statement's second word; the order matters only
// for the error text.
constexpr GroundName kGroundNames[] = {
    {"grass", Ground::Grass}, {"dirt", Ground::Dirt},   {"sand", Ground::Sand},
    {"pavement", Ground::Pavement}, {"water", Ground::Water},
};

struct SolidName {
  const char* name;
  Solid value;
};
constexpr SolidName kSolidNames[] = {
    {"none", Solid::None}, {"hill", Solid::Hill}, {"building", Solid::Building}, {"wall", Solid::Wall},
};

// Codes of the column statements.
constexpr int kCodeSpeedBase = 64;
// Column codes fit between the ranges: speed takes 64..79 (64 plus half steps 0..15), goal and
// boss take 80 and 81, restart takes 83..91 (83 plus index 0..8), and the loops take 92..95.
constexpr int kCodeSwitchShadows = 45;
constexpr int kCodeSwitchFar = 46;
constexpr int kCodeGoal = 80;
constexpr int kCodeBoss = 81;
constexpr int kCodeRestartBase = 83;
// Indexed by the loop index 0 or 1, so loop 0 writes 92 and 93 and loop 1 writes 94 and 95.
constexpr int kCodeLoopStart[2] = {92, 94};
constexpr int kCodeLoopEnd[2] = {93, 95};

// Splits on any whitespace, tabs included; a blank line yields no words.
std::vector<std::string> splitWords(const std::string& line) {
  std::vector<std::string> words;
  std::istringstream in(line);
  std::string w;
  while (in >> w) words.push_back(w);
  return words;
}

// The whole string must be the number: "12a" fails because p stops short of end, and an empty
// string, a leading '+', a space or an out-of-range value all fail through ec.
bool toInt(const std::string& s, int* v) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, *v);
  return ec == std::errc() && p == end;
}

// Include names stay inside the stage folder: no separators, no dot files.
bool safeIncludeName(const std::string& name) {
  // A leading dot rules out "." and "..", and the character list has no '/' or '\', so the path
  // built in parseFile is always the stage folder plus one plain name.
  if (name.empty() || name[0] == '.' || name.size() > 64) return false;
  for (char ch : name) {
    bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
              ch == '_' || ch == '-' || ch == '.';
    if (!ok) return false;
  }
  return true;
}

// Reads files recursively through parseFile and statement, appending to out_ in source order;
// chain_ holds the names of the files open at the moment, outermost first.
class Parser {
 public:
  Parser(StageSource* out, Diagnostics* diag) : out_(out), diag_(diag) {}

  // from is null only for the top-level stage.txt, which is at depth 0 and is never in chain_, so
  // the two checks below can safely dereference it.
  void parseFile(const std::string& name, const SourcePos* from, int depth) {
    std::string path = out_->dir + "/" + name;
    if (depth > kMaxIncludeDepth) {
      diag_->add(*from, "includes nested too deeply");
      return;
    }
    // Cycles are found by name alone, which is enough because every include resolves in the same
    // folder; a file included twice in sequence (not nested) is read twice.
    for (const std::string& open : chain_) {
      if (open == name) {
        diag_->add(*from, "\"" + name + "\" includes itself");
        return;
      }
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      if (from != nullptr) {
        diag_->add(*from, "cannot read \"" + name + "\"");
      } else {
        // The top-level file has no including line to point at, so its error carries the path
        // only.
        diag_->errors.push_back(path + ": cannot read");
      }
      return;
    }
    // Pushed only after a successful open, so the pop after the loop always matches it.
    chain_.push_back(name);
    std::string line;
    SourcePos pos{path, 0};
    while (std::getline(in, line)) {
      ++pos.line;
      // Files are opened in binary mode, so a CRLF line ending leaves a '\r' that would otherwise
      // stick to the last word.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      // '#' ends the statement wherever it appears, even inside a word; there is no escape for it.
      size_t hash = line.find('#');
      if (hash != std::string::npos) line.resize(hash);
      statement(pos, line, depth);
    }
    chain_.pop_back();
  }

 private:
  void statement(const SourcePos& pos, const std::string& line, int depth) {
    std::vector<std::string> w = splitWords(line);
    // Blank and comment-only lines are skipped.
    if (w.empty()) return;
    const std::string& key = w[0];
    if (key == "include") {
      if (w.size() != 2 || !safeIncludeName(w[1])) {
        diag_->add(pos, "include takes one file name of this folder (letters, digits, _ - .)");
        return;
      }
      // Passes this include line's position so that a file that cannot be read, nests too deeply
      // or includes itself is reported where it is named.
      parseFile(w[1], &pos, depth + 1);
      return;
    }
    if (key == "size") {
      sizeStatement(pos, w);
      return;
    }
    // width stays 0 until a valid size statement, so every statement except include and size is
    // rejected before it; size may still come from an included file.
    if (out_->width == 0) {
      diag_->add(pos, "\"" + key + "\" before \"size\"");
      return;
    }
    if (key == "ground") groundStatement(pos, w);
    else if (key == "terrain") terrainStatement(pos, w);
    else if (key == "wall") wallStatement(pos, w);
    else if (key == "road" || key == "lane") pathStatement(pos, line, key == "road");
    else if (key == "enemy") enemyStatement(pos, w);
    else if (key == "speed") speedStatement(pos, w);
    else if (key == "restart") restartStatement(pos, w);
    else if (key == "loop") loopStatement(pos, w);
    else if (key == "goal") singleColumn(pos, w, kCodeGoal);
    else if (key == "boss") singleColumn(pos, w, kCodeBoss);
    else if (key == "switch") switchStatement(pos, w);
    else if (key == "far") farStatement(pos, w);
    else if (key == "farA" || key == "farB") farRowStatement(pos, w, key == "farA");
    else if (key == "allow") allowStatement(pos, w);
    else diag_->add(pos, "unknown statement \"" + key + "\"");
  }

  // Checks only that enough words exist; surplus words are left to the caller, which uses
  // exactWords where the count is fixed. On failure some of v may already be written.
  bool ints(const SourcePos& pos, const std::vector<std::string>& w, size_t from, size_t count,
            int* v) {
    if (w.size() < from + count) {
      diag_->add(pos, "\"" + w[0] + "\" needs " + std::to_string(count) + " numbers");
      return false;
    }
    for (size_t i = 0; i < count; ++i) {
      if (!toInt(w[from + i], &v[i])) {
        diag_->add(pos, "\"" + w[from + i] + "\" is not a whole number");
        return false;
      }
    }
    return true;
  }

  bool inMap(const SourcePos& pos, int col, int row) {
    if (col < 0 || col >= out_->width || row < 0 || row >= out_->height) {
      diag_->add(pos, "cell " + std::to_string(col) + " " + std::to_string(row) +
                          " is outside the map (" + std::to_string(out_->width) + " x " +
                          std::to_string(out_->height) + ")");
      return false;
    }
    return true;
  }

  // Only the column is checked, for statements tied to a column rather than a cell.
  bool column(const SourcePos& pos, int col) {
    if (col < 0 || col >= out_->width) {
      diag_->add(pos, "column " + std::to_string(col) + " is outside the map (0.." +
                          std::to_string(out_->width - 1) + ")");
      return false;
    }
    return true;
  }

  bool exactWords(const SourcePos& pos, const std::vector<std::string>& w, size_t n,
                  const char* usage) {
    if (w.size() != n) {
      diag_->add(pos, std::string("expected: ") + usage);
      return false;
    }
    return true;
  }

  void sizeStatement(const SourcePos& pos, const std::vector<std::string>& w) {
    int v[2];
    if (!exactWords(pos, w, 3, "size COLUMNS ROWS") || !ints(pos, w, 1, 2, v)) return;
    // The second size is rejected even if it repeats the first.
    if (out_->width != 0) {
      diag_->add(pos, "size given twice");
      return;
    }
    if (v[0] < 1 || v[0] > kMaxWidth || v[1] < 1 || v[1] > kMaxHeight) {
      diag_->add(pos, "size must be 1..1000 columns and 1..35 rows");
      return;
    }
    out_->width = v[0];
    out_->height = v[1];
  }

  // SHAPE words from index i: nothing (whole map), rect, ellipse or line.
  bool shape(const SourcePos& pos, const std::vector<std::string>& w, size_t i, Shape* s) {
    // No words after the material or family means the whole map.
    if (w.size() == i) {
      s->kind = Shape::Kind::All;
      return true;
    }
    const std::string& k = w[i];
    if (k == "rect") s->kind = Shape::Kind::Rect;
    else if (k == "ellipse") s->kind = Shape::Kind::Ellipse;
    else if (k == "line") s->kind = Shape::Kind::Line;
    else {
      diag_->add(pos, "unknown shape \"" + k + "\" (rect, ellipse or line)");
      return false;
    }
    // Exactly four numbers must follow the shape keyword, with nothing after them.
    if (w.size() != i + 5) {
      diag_->add(pos, "\"" + k + "\" takes four numbers");
      return false;
    }
    int v[4];
    if (!ints(pos, w, i + 1, 4, v)) return false;
    s->a = v[0];
    s->b = v[1];
    s->c = v[2];
    s->d = v[3];
    if (s->kind == Shape::Kind::Ellipse && (v[2] < 1 || v[3] < 1)) {
      diag_->add(pos, "ellipse radii must be at least 1");
      return false;
    }
    if (s->kind == Shape::Kind::Line) {
      int dc = std::abs(v[2] - v[0]), dr = std::abs(v[3] - v[1]);
      // Accepts horizontal, vertical or exact diagonal lines: from 2 3 to 6 7 gives dc 4, dr 4 and
      // passes; from 2 3 to 6 5 gives 4 and 2 and fails.
      if (dc != 0 && dr != 0 && dc != dr) {
        diag_->add(pos, "a line must be straight or at 45 degrees");
        return false;
      }
    }
    // Keeps the ellipse test's products well inside 64 bits.
    if (std::abs(v[0]) > kShapeLimit || std::abs(v[1]) > kShapeLimit || std::abs(v[2]) > kShapeLimit ||
        std::abs(v[3]) > kShapeLimit) {
      diag_->add(pos, "shape numbers must lie within -10000..10000");
      return false;
    }
    return true;
  }

  void groundStatement(const SourcePos& pos, const std::vector<std::string>& w) {
    if (w.size() < 2) {
      diag_->add(pos, "expected: ground MATERIAL [SHAPE ...]");
      return;
    }
    // The default material is replaced by the table lookup below, and an unknown name returns
    // before use.
    GroundOp op{pos, Ground::Grass, {}};
    bool known = false;
    for (const GroundName& g : kGroundNames) {
      if (w[1] == g.name) {
        op.material = g.value;
        known = true;
      }
    }
    if (!known) {
      diag_->add(pos, "unknown ground \"" + w[1] + "\" (grass, dirt, sand, pavement, water)");
      return;
    }
    // Ops are kept in source order, which is the order they are painted.
    if (shape(pos, w, 2, &op.shape)) out_->grounds.push_back(op);
  }

  void terrainStatement(const SourcePos& pos, const std::vector<std::string>& w) {
    if (w.size() < 2) {
      diag_->add(pos, "expected: terrain FAMILY [SHAPE ...]");
      return;
    }
    SolidOp op{pos, Solid::None, {}};
    bool known = false;
    for (const SolidName& s : kSolidNames) {
      if (w[1] == s.name) {
        op.family = s.value;
        known = true;
      }
    }
    if (!known) {
      diag_->add(pos, "unknown terrain \"" + w[1] + "\" (hill, building, wall, none)");
      return;
    }
    if (shape(pos, w, 2, &op.shape)) out_->solids.push_back(op);
  }

  void wallStatement(const SourcePos& pos, const std::vector<std::string>& w) {
    // Rewrites "wall C0 R0 C1 R1" into "terrain wall line C0 R0 C1 R1" so that it gets the line
    // and range checks of a shape.
    std::vector<std::string> asTerrain = {"terrain", "wall", "line"};
    asTerrain.insert(asTerrain.end(), w.begin() + 1, w.end());
    if (w.size() != 5) {
      diag_->add(pos, "expected: wall C0 R0 C1 R1");
      return;
    }
    terrainStatement(pos, asTerrain);
  }

  // road C R, C R, ... [open]
  void pathStatement(const SourcePos& pos, const std::string& line, bool drawn) {
    PathDef path;
    path.pos = pos;
    path.drawn = drawn;
    // Works on the raw line because commas separate waypoints; the first occurrence of the keyword
    // is the keyword itself, since it is the first word, and the 4 skips it.
    std::string body = line.substr(line.find(drawn ? "road" : "lane") + 4);
    std::vector<std::string> points;
    std::string part;
    std::istringstream in(body);
    while (std::getline(in, part, ',')) points.push_back(part);
    for (size_t i = 0; i < points.size(); ++i) {
      std::vector<std::string> w = splitWords(points[i]);
      // "open" is accepted only after the last waypoint; anywhere else it makes that waypoint
      // fail.
      if (i + 1 == points.size() && w.size() == 3 && w[2] == "open") {
        path.open = true;
        w.pop_back();
      }
      int v[2];
      if (w.size() != 2 || !toInt(w[0], &v[0]) || !toInt(w[1], &v[1])) {
        diag_->add(pos, "waypoint " + std::to_string(i + 1) +
                            " must be two whole numbers: COLUMN ROW (waypoints separated by commas)");
        return;
      }
      if (!inMap(pos, v[0], v[1])) return;
      path.points.push_back({v[0], v[1]});
    }
    if (path.points.size() < 2) {
      diag_->add(pos, "a path needs at least two waypoints");
      return;
    }
    // Segment i joins waypoints i and i+1 in one-based terms; roads must be axis-aligned, while
    // lanes may also run at exactly 45 degrees.
    for (size_t i = 1; i < path.points.size(); ++i) {
      int dc = std::abs(path.points[i].col - path.points[i - 1].col);
      int dr = std::abs(path.points[i].row - path.points[i - 1].row);
      if (dc == 0 && dr == 0) {
        diag_->add(pos, "waypoint " + std::to_string(i + 1) + " repeats the one before it");
        return;
      }
      bool straight = dc == 0 || dr == 0;
      if (drawn && !straight) {
        diag_->add(pos, "road segment " + std::to_string(i) + " must be horizontal or vertical");
        return;
      }
      if (!straight && dc != dr) {
        diag_->add(pos, "lane segment " + std::to_string(i) + " must be straight or at 45 degrees");
        return;
      }
    }
    out_->paths.push_back(path);
  }

  // enemy CODE|NAME C R [dir D] [delay D] [param P] [preset]
  void enemyStatement(const SourcePos& pos, const std::vector<std::string>& w) {
    EnemyDef e;
    e.pos = pos;
    int v[3];
    // A first word that starts with neither a digit nor '-' is an enemy name of this stage;
    // otherwise three numbers CODE C R are expected.
    if (w.size() >= 2 && !w[1].empty() && (w[1][0] < '0' || w[1][0] > '9') && w[1][0] != '-') {
      const KindName* named = findKindName(out_->stage, w[1]);
      if (named == nullptr) {
        diag_->add(pos, "no enemy is named \"" + w[1] + "\" in this stage (" + kindNameList(out_->stage) + ")");
        return;
      }
      // The name replaces the code, so column and row go to v[1] and v[2]; both forms leave
      // options starting at word 4.
      if (!ints(pos, w, 2, 2, v + 1)) return;
      v[0] = named->code;
    } else if (!ints(pos, w, 1, 3, v)) {
      return;
    }
    e.code = v[0];
    e.at = {v[1], v[2]};
    if (e.code < 0 || e.code > kMaxSpawnCode) {
      diag_->add(pos, "enemy code must be 0..4094");
      return;
    }
    if (!inMap(pos, e.at.col, e.at.row)) return;
    for (size_t i = 4; i < w.size(); ++i) {
      const std::string& k = w[i];
      if (k == "preset") {
        e.preset = true;
        continue;
      }
      // A repeated option keeps its last value.
      int* target = k == "dir" ? &e.dir : k == "delay" ? &e.delay : k == "param" ? &e.param : nullptr;
      int limit = k == "delay" ? 12 : 15;
      if (target == nullptr) {
        diag_->add(pos, "unknown enemy option \"" + k + "\" (dir, delay, param, preset)");
        return;
      }
      // The value is written before its range is checked, but on failure the enemy is dropped, so
      // no out-of-range value is kept.
      if (i + 1 >= w.size() || !toInt(w[i + 1], target) || *target < 0 || *target > limit) {
        diag_->add(pos, "\"" + k + "\" takes a number 0.." + std::to_string(limit));
        return;
      }
      // Skips the option's value word.
      ++i;
    }
    out_->enemies.push_back(e);
  }

  // speed C PIXELS, PIXELS in half steps 0..7.5
  void speedStatement(const SourcePos& pos, const std::vector<std::string>& w) {
    int c;
    if (!exactWords(pos, w, 3, "speed COLUMN PIXELS_PER_FRAME") || !ints(pos, w, 1, 1, &c)) return;
    std::string s = w[2];
    int halves = -1;
    int whole;
    size_t dot = s.find('.');
    std::string intPart = s.substr(0, dot);
    std::string frac = dot == std::string::npos ? "" : s.substr(dot + 1);
    // "2.5" gives whole 2 and fraction "5", so halves 5 and code 69; "7.5" gives 15 and code 79.
    // "3.50" and ".5" are rejected because the fraction must be exactly "0" or "5" and the whole
    // part must be present.
    if (toInt(intPart, &whole) && whole >= 0 && whole <= 7) {
      if (frac.empty() || frac == "0") halves = whole * 2;
      else if (frac == "5") halves = whole * 2 + 1;
    }
    if (halves < 0) {
      diag_->add(pos, "speed must be 0 to 7.5 in steps of 0.5");
      return;
    }
    if (column(pos, c)) out_->columnCodes.push_back({pos, c, kCodeSpeedBase + halves});
  }

  void restartStatement(const SourcePos& pos, const std::vector<std::string>& w) {
    int v[2];
    if (!exactWords(pos, w, 3, "restart INDEX COLUMN") || !ints(pos, w, 1, 2, v)) return;
    if (v[0] < 0 || v[0] > 8) {
      diag_->add(pos, "restart index must be 0..8");
      return;
    }
    // Index 0 gives code 83 and index 8 gives 91.
    if (column(pos, v[1])) out_->columnCodes.push_back({pos, v[1], kCodeRestartBase + v[0]});
  }

  void loopStatement(const SourcePos& pos, const std::vector<std::string>& w) {
    int v[3];
    if (!exactWords(pos, w, 4, "loop INDEX FIRST_COLUMN END_COLUMN") || !ints(pos, w, 1, 3, v)) return;
    if (v[0] < 0 || v[0] > 1) {
      diag_->add(pos, "loop index must be 0 or 1");
      return;
    }
    // The end column is exclusive: "loop 0 10 20" puts code 92 on column 10 and code 93 on column
    // 19.
    if (!column(pos, v[1]) || !column(pos, v[2] - 1)) return;
    out_->columnCodes.push_back({pos, v[1], kCodeLoopStart[v[0]]});
    out_->columnCodes.push_back({pos, v[2] - 1, kCodeLoopEnd[v[0]]});
  }

  void singleColumn(const SourcePos& pos, const std::vector<std::string>& w, int code) {
    int c;
    // code picks only the usage text; goal and boss parse the same way.
    if (!exactWords(pos, w, 2, code == kCodeGoal ? "goal COLUMN" : "boss COLUMN") ||
        !ints(pos, w, 1, 1, &c))
      return;
    if (column(pos, c)) out_->columnCodes.push_back({pos, c, code});
  }

  void switchStatement(const SourcePos& pos, const std::vector<std::string>& w) {
    int c;
    if (!exactWords(pos, w, 3, "switch shadows|far COLUMN")) return;
    // 0 marks no match, as neither switch code is 0.
    int code = w[1] == "shadows" ? kCodeSwitchShadows : w[1] == "far" ? kCodeSwitchFar : 0;
    if (code == 0) {
      diag_->add(pos, "switch takes \"shadows\" (high shadows on, far background off) or \"far\"");
      return;
    }
    if (ints(pos, w, 2, 1, &c) && column(pos, c)) out_->columnCodes.push_back({pos, c, code});
  }

  // allow WARNING: the designer knows; the compiler stays quiet about it.
  void allowStatement(const SourcePos& pos, const std::vector<std::string>& w) {
    if (w.size() != 2 || !isWarningName(w[1])) {
      diag_->add(pos, "expected: allow " + warningNameList());
      return;
    }
    // Repeats are kept as given.
    out_->allowed.push_back(w[1]);
  }

  void farStatement(const SourcePos& pos, const std::vector<std::string>& w) {
    int v[2];
    if (!exactWords(pos, w, 3, "far COLUMNS ROWS") || !ints(pos, w, 1, 2, v)) return;
    if (out_->hasFar) {
      diag_->add(pos, "far pattern given twice");
      return;
    }
    if (v[0] < 1 || v[0] > kFarMaxWidth || v[1] < 1 || v[1] > kFarMaxHeight) {
      diag_->add(pos, "far pattern must be 1..32 columns and 1..28 rows");
      return;
    }
    out_->hasFar = true;
    out_->far.pos = pos;
    out_->far.width = v[0];
    out_->far.height = v[1];
    // Both layers are filled with -1, so far rows never given stay empty; far 32 28 makes 896
    // entries in each.
    out_->far.layerA.assign(static_cast<size_t>(v[0]) * v[1], -1);
    out_->far.layerB.assign(static_cast<size_t>(v[0]) * v[1], -1);
  }

  // farA ROW v v v ... (one value per far column; -1 none)
  void farRowStatement(const SourcePos& pos, const std::vector<std::string>& w, bool layerA) {
    if (!out_->hasFar) {
      diag_->add(pos, "\"" + w[0] + "\" before \"far\"");
      return;
    }
    FarPattern& f = out_->far;
    int row;
    // The row number plus exactly one value per far column.
    if (w.size() != static_cast<size_t>(f.width) + 2) {
      diag_->add(pos, "expected: " + w[0] + " ROW and " + std::to_string(f.width) + " chips");
      return;
    }
    if (!ints(pos, w, 1, 1, &row)) return;
    if (row < 0 || row >= f.height) {
      diag_->add(pos, "far row must be 0.." + std::to_string(f.height - 1));
      return;
    }
    std::vector<int>& layer = layerA ? f.layerA : f.layerB;
    for (int c = 0; c < f.width; ++c) {
      int v;
      if (!ints(pos, w, 2 + c, 1, &v)) return;
      if (v < -1 || v > 65534) {
        diag_->add(pos, "far chip must be -1..65534");
        return;
      }
      // A row given again overwrites the earlier values.
      layer[static_cast<size_t>(row) * f.width + c] = v;
    }
  }

  StageSource* out_;
  Diagnostics* diag_;
  std::vector<std::string> chain_;
};

}  // namespace

bool parseStageSource(const std::string& dir, StageSource* out, Diagnostics* diag) {
  *out = StageSource{};
  out->dir = dir;
  out->stage = stageNumberOfDir(dir);
  // Success is judged by errors added during this call, so errors already in diag from elsewhere
  // do not make it fail.
  size_t before = diag->errors.size();
  Parser parser(out, diag);
  parser.parseFile("stage.txt", nullptr, 0);
  // A missing size is reported only when nothing else failed, since an earlier error may explain
  // it.
  if (diag->errors.size() == before && out->width == 0) {
    diag->errors.push_back(dir + "/stage.txt:1: no \"size\" statement");
  }
  return diag->errors.size() == before;
}

}  // namespace forge
