// How the game reads layer 4 decides where a code may go:
// - speed codes land in row 0 and the two switches in row 34 of their
//   column whatever row holds them, so they sit in that row when it is free;
// - goal, boss, restart and loop codes are not stored: their cell keeps
//   code 0, so they need a cell of no terrain or road;
// - a preset marker marks itself or a neighbour and leaves its own cell at
//   18 or 0, so it needs a cell that is open ground or fully solid;
// - a parameter rides on the enemy's own cell together with its shape.
// Row 34 is decoded last: any chip there would overwrite a switch stored
// from another row, so a switch column keeps its row-34 cell for itself.
#include "maps/code_place.hpp"

#include <string>

namespace forge {

namespace {

constexpr int kSwitchRow = 34;
constexpr int kSpeedRow = 0;

struct ShapeParam {
  int shape;
  int band;  // chip = band * 16 + parameter
};
constexpr ShapeParam kShapeBands[] = {
    {1, 7}, {2, 8}, {3, 9}, {17, 10}, {18, 11}, {19, 12}, {33, 13}, {34, 14}, {35, 15},
};

// Preset markers: where the marked cell lies from the marker, and the marker
// chip for a marker cell of code 18 and of code 0.
struct Marker {
  int dc, dr;
  int chipSolid, chipOpen;
};
constexpr Marker kMarkers[] = {
    {0, 0, 24, 27},   // marks itself
    {0, 1, 8, 11},    // marks the cell below
    {1, 0, 23, 26},   // marks the next column
    {-1, 0, 25, 28},  // marks the column before
    {0, -1, 40, 43},  // marks the cell above
};

constexpr int kParamBase = 96;

// Way codes of the four axis directions: 48 + direction / 64.
struct WayStep {
  int code, dc, dr;
};
constexpr WayStep kAxisWays[] = {{48, 1, 0}, {52, 0, 1}, {56, -1, 0}, {60, 0, -1}};
constexpr int kCodeSpeedFirst = 64, kCodeSpeedLast = 79;
constexpr int kCodeSwitchShadows = 45, kCodeSwitchFar = 46;
constexpr int kCodeBoss = 81;

std::string cellName(int c, int r) { return "cell " + std::to_string(c) + " " + std::to_string(r); }

std::string codeName(int code) {
  if (code >= kCodeSpeedFirst && code <= kCodeSpeedLast) return "speed";
  if (code == kCodeSwitchShadows || code == kCodeSwitchFar) return "switch";
  if (code == 80) return "goal";
  if (code == kCodeBoss) return "boss";
  if (code >= 83 && code <= 91) return "restart " + std::to_string(code - 83);
  if (code == 92 || code == 93) return "loop 0";
  return "loop 1";
}

class Placer {
 public:
  Placer(const StageSource& src, const TiledLayers& tiles, CodeLayers* out, Diagnostics* diag)
      : src_(src), tiles_(tiles), out_(out), diag_(diag), w_(src.width), h_(src.height) {
    size_t n = static_cast<size_t>(w_) * h_;
    out_->enemy.assign(n, kNoChip);
    out_->spawn.assign(n, kNoChip);
    out_->code.assign(n, kNoChip);
    taken_.assign(n, 0);
    for (size_t i = 0; i < n; ++i)
      if (tiles.code[i] != 0) out_->code[i] = tiles.code[i];
  }

  bool run() {
    checkColumnCodes();
    placeEnemies();
    placeHomeRowCodes();
    placePresets();
    placeLooseCodes();
    return ok_;
  }

 private:
  size_t at(int c, int r) const { return static_cast<size_t>(r) * w_ + c; }
  int own(int c, int r) const { return tiles_.code[at(c, r)]; }

  void fail(const SourcePos& pos, const std::string& what) {
    diag_->add(pos, what);
    ok_ = false;
  }

  void checkColumnCodes() {
    // One of each scalar; consecutive restart points in column order; loops
    // long enough to be left again and apart from each other.
    const ColumnCode* seen[256] = {};
    int speedAt[1000] = {}, switchAt[1000] = {};
    for (const ColumnCode& cc : src_.columnCodes) {
      int code = cc.code;
      bool perColumn = (code >= kCodeSpeedFirst && code <= kCodeSpeedLast) || code == kCodeSwitchShadows ||
                       code == kCodeSwitchFar;
      if (perColumn) {
        int* slot = code <= kCodeSwitchFar ? &switchAt[cc.column] : &speedAt[cc.column];
        if (*slot != 0) fail(cc.pos, "column " + std::to_string(cc.column) + " already has a " + codeName(code) + " code");
        *slot = code;
        continue;
      }
      if (code == kCodeBoss) continue;
      if (seen[code] != nullptr) {
        fail(cc.pos, codeName(code) + " given twice (also at " + seen[code]->pos.file + ":" +
                         std::to_string(seen[code]->pos.line) + ")");
      }
      seen[code] = &cc;
    }
    if (seen[80] != nullptr && seen[80]->column < 1) fail(seen[80]->pos, "the goal must lie beyond column 0");
    int lastColumn = seen[83] != nullptr ? seen[83]->column : 0;
    for (int k = 1; k <= 8; ++k) {
      const ColumnCode* r = seen[83 + k];
      if (r == nullptr) {
        for (int j = k + 1; j <= 8; ++j)
          if (seen[83 + j] != nullptr)
            fail(seen[83 + j]->pos, "restart " + std::to_string(j) + " without restart " + std::to_string(k) +
                                        ": it could never be reached");
        break;
      }
      if (r->column <= lastColumn || r->column < 1)
        fail(r->pos, "restart " + std::to_string(k) + " must lie beyond restart " + std::to_string(k - 1));
      // A restart takes its scroll speed from a speed code in its own
      // column; without one it would keep whatever speed the death left.
      if (speedAt[r->column] == 0)
        fail(r->pos, "restart " + std::to_string(k) + " needs a speed code in its column " +
                         std::to_string(r->column));
      lastColumn = r->column;
    }
    int first[2] = {-1, -1}, end[2] = {-1, -1};
    for (int i = 0; i < 2; ++i) {
      const ColumnCode* s = seen[92 + 2 * i];
      const ColumnCode* e = seen[93 + 2 * i];
      if (s == nullptr) continue;
      first[i] = s->column;
      end[i] = e->column + 1;
      // The view is 20 columns wide: a shorter loop keeps its right edge
      // past the end after every jump back, so it could never be left.
      if (end[i] - first[i] < 20)
        fail(s->pos, "loop " + std::to_string(i) + " must span at least 20 columns");
    }
    if (first[0] >= 0 && first[1] >= 0 && first[0] < end[1] && first[1] < end[0])
      fail(seen[94]->pos, "loop 1 overlaps loop 0");
  }

  void placeEnemies() {
    for (const EnemyDef& e : src_.enemies) {
      size_t i = at(e.at.col, e.at.row);
      if (out_->enemy[i] != kNoChip) {
        fail(e.pos, "two enemies in " + cellName(e.at.col, e.at.row));
        continue;
      }
      out_->enemy[i] = e.code + 1;
      out_->spawn[i] = e.delay * 16 + e.dir;
      if (e.param == 0) continue;
      int shape = own(e.at.col, e.at.row);
      if (shape == 0) {
        out_->code[i] = kParamBase + e.param;
      } else {
        int band = 0;
        for (const ShapeParam& sp : kShapeBands)
          if (sp.shape == shape) band = sp.band;
        if (band != 0) {
          out_->code[i] = band * 16 + e.param;
        } else if (straightWay(e.at.col, e.at.row)) {
          // The parameter takes the place of the way code: the cell then
          // has none, and traffic keeps its heading across it, which on a
          // straight piece is the road's own way.
          out_->code[i] = kParamBase + e.param;
        } else {
          fail(e.pos, "an enemy with a parameter on a road needs a straight piece of it, not a bend, crossing "
                      "or end (" + cellName(e.at.col, e.at.row) + ")");
          continue;
        }
      }
      taken_[i] = 1;
    }
  }

  // A way cell whose neighbours before and after it, along its own way,
  // run the same way.
  bool straightWay(int c, int r) const {
    int code = own(c, r);
    int dc = 0, dr = 0;
    for (const WayStep& w : kAxisWays)
      if (w.code == code) dc = w.dc, dr = w.dr;
    if (dc == 0 && dr == 0) return false;
    int ac = c - dc, ar = r - dr, bc = c + dc, br = r + dr;
    if (ac < 0 || ac >= w_ || ar < 0 || ar >= h_ || bc < 0 || bc >= w_ || br < 0 || br >= h_) return false;
    return own(ac, ar) == code && own(bc, br) == code;
  }

  bool homeRowOf(int code, int* row) const {
    if (code >= kCodeSpeedFirst && code <= kCodeSpeedLast) *row = kSpeedRow;
    else if (code == kCodeSwitchShadows || code == kCodeSwitchFar) *row = kSwitchRow;
    else return false;
    return *row < h_;
  }

  void placeHomeRowCodes() {
    for (const ColumnCode& cc : src_.columnCodes) {
      int row;
      if (!homeRowOf(cc.code, &row)) continue;
      size_t i = at(cc.column, row);
      if (taken_[i]) {
        if (row == kSwitchRow)
          fail(cc.pos, "row 34 of column " + std::to_string(cc.column) +
                           " must carry the switch, but an enemy uses that cell");
        continue;  // another cell of the column will do
      }
      out_->code[i] = cc.code;
      taken_[i] = 1;
      homed_.push_back(&cc);
    }
  }

  void placePresets() {
    for (const EnemyDef& e : src_.enemies) {
      if (!e.preset) continue;
      bool placed = false;
      for (const Marker& mk : kMarkers) {
        // The marker cell lies opposite to where it points.
        int c = e.at.col - mk.dc, r = e.at.row - mk.dr;
        if (c < 0 || c >= w_ || r < 0 || r >= h_) continue;
        size_t i = at(c, r);
        int code = own(c, r);
        if (taken_[i] || (code != 0 && code != 18) || (r == kSwitchRow && switchColumn(c))) continue;
        out_->code[i] = code == 18 ? mk.chipSolid : mk.chipOpen;
        taken_[i] = 1;
        placed = true;
        break;
      }
      if (!placed)
        fail(e.pos, "no free cell for the preset marker of the enemy in " + cellName(e.at.col, e.at.row) +
                        " (it needs itself or a neighbour of open ground or full terrain)");
    }
  }

  bool switchColumn(int c) const {
    for (const ColumnCode& cc : src_.columnCodes)
      if (cc.column == c && (cc.code == kCodeSwitchShadows || cc.code == kCodeSwitchFar)) return true;
    return false;
  }

  void placeLooseCodes() {
    for (const ColumnCode& cc : src_.columnCodes) {
      bool done = false;
      for (const ColumnCode* h : homed_) done = done || h == &cc;
      if (done) continue;
      bool placed = false;
      for (int r = 0; r < h_ && !placed; ++r) {
        size_t i = at(cc.column, r);
        if (taken_[i] || own(cc.column, r) != 0 || (r == kSwitchRow && switchColumn(cc.column))) continue;
        out_->code[i] = cc.code;
        taken_[i] = 1;
        placed = true;
      }
      if (!placed)
        fail(cc.pos, "no free cell in column " + std::to_string(cc.column) + " for the " + codeName(cc.code) +
                         " code (it needs a cell without terrain, road or enemy marks)");
    }
  }

  const StageSource& src_;
  const TiledLayers& tiles_;
  CodeLayers* out_;
  Diagnostics* diag_;
  int w_, h_;
  std::vector<uint8_t> taken_;
  std::vector<const ColumnCode*> homed_;
  bool ok_ = true;
};

}  // namespace

bool placeCodes(const StageSource& src, const TiledLayers& tiles, CodeLayers* out, Diagnostics* diag) {
  Placer placer(src, tiles, out, diag);
  return placer.run();
}

}  // namespace forge
