// Auto-tiler. Chip numbering, agreed with the art forge (also in
// content/stages/CHIPS.md). "mask" is a 4-bit set of neighbours:
// 1 north (row - 1), 2 east (column + 1, the way the stage advances),
// 4 south (row + 1), 8 west (column - 1); outside the map counts as "same".
//
// Back sheet, per chip set (16 chips a row):
//   0..3     grass, four plain variants (picked by cell position)
//   4..7     dirt, four variants
//   8..11    sand, four variants
//   12..15   spare
//   16 + m   road, m = the directions the road leads on (5 vertical,
//            10 horizontal, 15 crossing, 3/6/12/9 bends, 7/14/13/11 tees,
//            1/2/4/8 dead ends, 0 a lone patch)
//   32 + m   bridge deck over water, m as for roads
//   48 + m   pavement, m = pavement neighbours (open sides get a kerb)
//   448 + 16*(m/4) + m%4   water, m = water neighbours (open sides show
//            shore); columns 4..15 of rows 28..31 hold animation frames 2..4
// Terrain sheet:
//   0 + m    hill, m = hill neighbours; an open side leaves that half of the
//            cell empty, unless the opposite side is open too
//   16 + m   building roof, m = building neighbours (whole cell solid)
//   32 + m   wall, m = wall neighbours (whole cell solid)
//   384..511 animated rows in chip set 1: not used
// Shadow sheet (common): m = which cells cast onto this one:
//   1 the cell east (right half dark), 2 the cell north (top half dark),
//   4 the cell north-east (top-right quarter dark); chips 1..7.
#include "maps/autotile.hpp"

namespace forge {

namespace {

constexpr int16_t kShapeByRowCol[3][3] = {
    {1, 2, 3},     // open north: lower part solid
    {17, 18, 19},  // middle
    {33, 34, 35},  // open south: upper part solid
};

uint32_t variantOf(int col, int row) {
  uint32_t h = static_cast<uint32_t>(col) * 73856093u ^ static_cast<uint32_t>(row) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h & 3u;
}

template <typename Same>
uint8_t neighbourMask(const StageModel& m, int c, int r, Same same) {
  auto test = [&](int cc, int rr) { return !m.inside(cc, rr) || same(m.index(cc, rr)); };
  uint8_t mask = 0;
  if (test(c, r - 1)) mask |= kNorth;
  if (test(c + 1, r)) mask |= kEast;
  if (test(c, r + 1)) mask |= kSouth;
  if (test(c - 1, r)) mask |= kWest;
  return mask;
}

int backChip(const StageModel& m, int c, int r) {
  size_t i = m.index(c, r);
  Ground g = m.ground[i];
  if (m.roadDrawn[i]) return (g == Ground::Water ? kChipBridge : kChipRoad) + m.roadLinks[i];
  switch (g) {
    case Ground::Grass: return kChipGrass + static_cast<int>(variantOf(c, r));
    case Ground::Dirt: return kChipDirt + static_cast<int>(variantOf(c, r));
    case Ground::Sand: return kChipSand + static_cast<int>(variantOf(c, r));
    case Ground::Pavement:
      return kChipPavement + neighbourMask(m, c, r, [&](size_t j) { return m.ground[j] == Ground::Pavement; });
    case Ground::Water: {
      int mask = neighbourMask(m, c, r, [&](size_t j) { return m.ground[j] == Ground::Water; });
      return kChipWater + 16 * (mask / 4) + mask % 4;
    }
  }
  return kNoChip;
}

}  // namespace

int16_t shapeCode(bool openNorth, bool openEast, bool openSouth, bool openWest) {
  if ((openNorth && openSouth) || (openEast && openWest)) return 18;
  int row = openNorth ? 0 : openSouth ? 2 : 1;
  int col = openWest ? 0 : openEast ? 2 : 1;
  return kShapeByRowCol[row][col];
}

void autotile(const StageModel& m, TiledLayers* out) {
  size_t n = static_cast<size_t>(m.width) * m.height;
  out->back.assign(n, kNoChip);
  out->shadow.assign(n, kNoChip);
  out->terrain.assign(n, kNoChip);
  out->code.assign(n, 0);
  auto solidAt = [&](int c, int r) { return m.inside(c, r) && m.solid[m.index(c, r)] != Solid::None; };
  for (int r = 0; r < m.height; ++r) {
    for (int c = 0; c < m.width; ++c) {
      size_t i = m.index(c, r);
      out->back[i] = backChip(m, c, r);
      Solid s = m.solid[i];
      if (s == Solid::None) {
        int cast = (solidAt(c + 1, r) ? kShadowFromEast : 0) | (solidAt(c, r - 1) ? kShadowFromNorth : 0) |
                   (solidAt(c + 1, r - 1) ? kShadowFromNorthEast : 0);
        if (cast != 0) out->shadow[i] = cast;
        out->code[i] = m.wayCode[i];
        continue;
      }
      uint8_t mask = neighbourMask(m, c, r, [&](size_t j) { return m.solid[j] == s; });
      if (s == Solid::Hill) {
        out->terrain[i] = kChipHill + mask;
        out->code[i] = shapeCode(!(mask & kNorth), !(mask & kEast), !(mask & kSouth), !(mask & kWest));
      } else {
        out->terrain[i] = (s == Solid::Building ? kChipBuilding : kChipWall) + mask;
        out->code[i] = 18;
      }
    }
  }
}

}  // namespace forge
