/*
 * Builds the cell grid of a stage from its source. Every cell starts as grass, not solid and owned
 * by no way. Ground ops and then solid ops paint their shapes in source order, so later ops
 * overwrite earlier ones. Each path is then laid as a chain of direction codes, recording the
 * owning path, the code and whether the cell ends that path. Drawn paths also set road links
 * between neighbouring cells.
 */
#include "maps/stage_model.hpp"

#include <algorithm>
#include <string>

namespace forge {

namespace {

constexpr int16_t kCodeWayEnd = 47;
constexpr int16_t kCodeWayBase = 48;

// 16-step direction (64 angle units each, 0 along +x, growing toward +y) of
// a unit step between neighbouring cells, indexed [dr + 1][dc + 1].
constexpr int kStepDirection[3][3] = {
    {10, 12, 14},
    {8, -1, 0},
    {6, 4, 2},
};

int sign(int v) { return (v > 0) - (v < 0); }

// Calls fn once per shape cell inside the grid. Rect corners may come in any order, an Ellipse is
// centred on (a,b) with radii (c,d), and a Line moves both axes one step at a time.
template <typename Fn>
void forEachCell(const Shape& s, int width, int height, Fn fn) {
  switch (s.kind) {
    case Shape::Kind::All:
      for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) fn(c, r);
      break;
    case Shape::Kind::Rect: {
      // Corners are ordered and clamped: a=5, c=2 covers columns 2..5.
      int c0 = std::max(0, std::min(s.a, s.c)), c1 = std::min(width - 1, std::max(s.a, s.c));
      int r0 = std::max(0, std::min(s.b, s.d)), r1 = std::min(height - 1, std::max(s.b, s.d));
      for (int r = r0; r <= r1; ++r)
        for (int c = c0; c <= c1; ++c) fn(c, r);
      break;
    }
    case Shape::Kind::Ellipse: {
      // 64-bit values keep the four-factor products of the ellipse test from overflowing int.
      int64_t rc = s.c, rr = s.d;
      for (int r = std::max(0, s.b - s.d); r <= std::min(height - 1, s.b + s.d); ++r) {
        for (int c = std::max(0, s.a - s.c); c <= std::min(width - 1, s.a + s.c); ++c) {
          int64_t dc = c - s.a, dr = r - s.b;
          // This is the ellipse equation with denominators cleared. With rc=2 and rr=1, the cell
          // dc=2, dr=0 gives 4 + 0 <= 4, so it is inside.
          if (dc * dc * rr * rr + dr * dr * rc * rc <= rc * rc * rr * rr) fn(c, r);
        }
      }
      break;
    }
    case Shape::Kind::Line: {
      int sc = sign(s.c - s.a), sr = sign(s.d - s.b);
      // The walk takes as many steps as the longer axis needs, and cells that fall off the grid
      // are skipped.
      int n = std::max(std::abs(s.c - s.a), std::abs(s.d - s.b));
      for (int i = 0; i <= n; ++i) {
        int c = s.a + sc * i, r = s.b + sr * i;
        if (c >= 0 && c < width && r >= 0 && r < height) fn(c, r);
      }
      break;
    }
  }
}

// Horizontal movement wins, so a zero step counts as north.
uint8_t linkToward(int dc, int dr) {
  if (dc > 0) return kEast;
  if (dc < 0) return kWest;
  if (dr > 0) return kSouth;
  return kNorth;
}

bool layPath(const PathDef& path, int pathIndex, StageModel* m, Diagnostics* diag) {
  struct Step {
    Cell at;
    int16_t code;
  };
  std::vector<Step> steps;
  for (size_t i = 0; i + 1 < path.points.size(); ++i) {
    Cell a = path.points[i], b = path.points[i + 1];
    int sc = sign(b.col - a.col), sr = sign(b.row - a.row);
    // The code is 48 plus the step direction: stepping east gives 48 and stepping north-west gives
    // 58.
    int16_t code = static_cast<int16_t>(kCodeWayBase + kStepDirection[sr + 1][sc + 1]);
    int n = std::max(std::abs(b.col - a.col), std::abs(b.row - a.row));
    // Each segment adds its cells up to but not including its end point, so shared points appear
    // once; the final point is added after the loop.
    for (int k = 0; k < n; ++k) steps.push_back({{a.col + sc * k, a.row + sr * k}, code});
  }
  // An open path repeats its last step's code on the final cell, so traffic keeps going; a closed
  // path ends with the way-end code.
  steps.push_back({path.points.back(), path.open ? steps.back().code : kCodeWayEnd});

  // Every cell is checked before any is written, so a path that hits terrain leaves the model
  // unchanged.
  for (const Step& s : steps) {
    size_t i = m->index(s.at.col, s.at.row);
    if (m->solid[i] != Solid::None) {
      diag->add(path.pos, std::string(path.drawn ? "road" : "lane") + " runs into solid terrain at cell " +
                              std::to_string(s.at.col) + " " + std::to_string(s.at.row));
      return false;
    }
  }
  for (size_t k = 0; k < steps.size(); ++k) {
    size_t i = m->index(steps[k].at.col, steps[k].at.row);
    bool last = k + 1 == steps.size();
    // The first path to reach a cell owns it.
    if (m->wayOwner[i] < 0) {
      m->wayOwner[i] = pathIndex;
      m->wayCode[i] = steps[k].code;
      m->wayEnds[i] = last;
    } else if (m->wayOwner[i] != pathIndex && !last) {
      // A path that ends on another hands its vehicles over to it; where
      // two pass through each other the cell keeps no direction, so that
      // traffic on both goes straight on.
      if (m->wayEnds[i]) {
        m->wayOwner[i] = pathIndex;
        m->wayCode[i] = steps[k].code;
        m->wayEnds[i] = 0;
      } else if (m->wayCode[i] != steps[k].code) {
        m->wayCode[i] = 0;
      }
    }
    // Lanes set way codes only; roads also mark the cell drawn and link it.
    if (!path.drawn) continue;
    m->roadDrawn[i] = 1;
    if (k + 1 < steps.size()) {
      int dc = steps[k + 1].at.col - steps[k].at.col, dr = steps[k + 1].at.row - steps[k].at.row;
      m->roadLinks[i] |= linkToward(dc, dr);
      // Links are set in both directions, so each neighbour points back at the other.
      m->roadLinks[m->index(steps[k + 1].at.col, steps[k + 1].at.row)] |= linkToward(-dc, -dr);
    }
  }
  return true;
}

}  // namespace

bool buildStageModel(const StageSource& src, StageModel* m, Diagnostics* diag) {
  m->width = src.width;
  m->height = src.height;
  size_t n = static_cast<size_t>(src.width) * src.height;
  m->ground.assign(n, Ground::Grass);
  m->solid.assign(n, Solid::None);
  m->wayCode.assign(n, 0);
  m->roadLinks.assign(n, 0);
  m->roadDrawn.assign(n, 0);
  m->wayOwner.assign(n, -1);
  m->wayEnds.assign(n, 0);
  // Later ground ops overwrite earlier ones on overlapping cells.
  for (const GroundOp& op : src.grounds)
    forEachCell(op.shape, m->width, m->height, [&](int c, int r) { m->ground[m->index(c, r)] = op.material; });
  for (const SolidOp& op : src.solids)
    forEachCell(op.shape, m->width, m->height, [&](int c, int r) { m->solid[m->index(c, r)] = op.family; });
  bool ok = true;
  // The call comes before && ok so every path is still laid, and its errors reported, after one
  // fails.
  for (size_t p = 0; p < src.paths.size(); ++p) ok = layPath(src.paths[p], static_cast<int>(p), m, diag) && ok;
  return ok;
}

}  // namespace forge
