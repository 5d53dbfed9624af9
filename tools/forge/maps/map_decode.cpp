/*
 * Reads a compiled FMF image back into a DecodedMap, following the game's own layer-4 rules, so
 * the preview shows what the game will see. run sizes every per-cell vector with its "none" value,
 * then visits the cells row by row. For each cell, cell reads layers 0 to 5 through chipOf and
 * hands layer 4 to codeCell. codeCell strips preset markers, splits parameter chips into a
 * parameter and a terrain shape, and records the goal, restart and loop columns. placeCode then
 * stores what remains, moving speed codes to row 0 and switch codes to row 34, so a cell decoded
 * later can overwrite a code stored there earlier.
 */
#include "maps/map_decode.hpp"

#include "world/fmf_map.hpp"

namespace forge {

namespace {

// Terrain shape by the high half of a parameter chip 112..255.
constexpr int kShapeOfBand[16] = {0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 17, 18, 19, 33, 34, 35};

class Decoder {
 public:
  Decoder(const qx::FmfImage& img, DecodedMap* out) : img_(img), m_(*out) {}

  void run() {
    m_.width = static_cast<int>(img_.width);
    m_.height = static_cast<int>(img_.height);
    size_t n = static_cast<size_t>(m_.width) * m_.height;
    m_.back.assign(n, -1);
    m_.shadow.assign(n, -1);
    m_.terrain.assign(n, -1);
    m_.enemy.assign(n, -1);
    m_.code.assign(n, 0);
    m_.param.assign(n, 0);
    m_.preset.assign(n, 0);
    // Where layer 5 holds no chip, the spawn attribute stays at 8.
    m_.spawn.assign(n, 8);
    for (int r = 0; r < m_.height; ++r)
      for (int c = 0; c < m_.width; ++c) cell(c, r);
  }

 private:
  // Returns false when the image has fewer layers than asked or when decodeFmfChip yields no chip.
  // In both cases the caller keeps the default.
  bool chipOf(int layer, int c, int r, int* chip) const {
    if (layer >= img_.layerCount) return false;
    return qx::decodeFmfChip(img_.at(static_cast<uint32_t>(layer), static_cast<uint32_t>(c),
                                     static_cast<uint32_t>(r)),
                             chip);
  }

  // Marks that fall off the map are dropped, for example a marker at row 0 that points at the cell
  // above.
  void mark(int c, int r) {
    if (c >= 0 && c < m_.width && r >= 0 && r < m_.height) m_.preset[m_.at(c, r)] = 1;
  }

  // A parameter 96..111 sets only the param layer, because being at least 82 it returns before
  // reaching code. Code 80 and codes from 82 up never reach the code layer. 81 is only listed as a
  // boss cell, 0 clears the cell's code, and the three dropped ranges are never stored.
  void placeCode(int c, int r, int k) {
    if (k >= 96 && k <= 111) m_.param[m_.at(c, r)] = k;
    if (k == 80 || k >= 82) return;
    if (k == 81) {
      m_.bossCells.push_back({c, r});
      return;
    }
    if (k == 0) {
      m_.code[m_.at(c, r)] = 0;
      return;
    }
    if ((k >= 4 && k <= 16) || (k >= 20 && k <= 32) || (k >= 36 && k <= 44)) return;
    // Example: speed code 70 found at row 12 of column 5 lands in cell (5, 0). Switch 45 lands in
    // row 34 of its column and is dropped when the map has fewer than 35 rows.
    int row = k >= 64 ? 0 : (k == 45 || k == 46) ? 34 : r;
    if (row < m_.height) m_.code[m_.at(c, row)] = k;
  }

  void cell(int c, int r) {
    int chip;
    size_t i = m_.at(c, r);
    if (chipOf(0, c, r, &chip)) m_.back[i] = chip;
    if (chipOf(1, c, r, &chip)) m_.shadow[i] = chip;
    if (chipOf(2, c, r, &chip)) m_.terrain[i] = chip;
    if (chipOf(3, c, r, &chip)) m_.enemy[i] = chip - 1;
    if (chipOf(4, c, r, &chip)) codeCell(c, r, chip);
    if (chipOf(5, c, r, &chip)) {
      // Example: chip 215 folds to 7. A value that stays outside 0..207 keeps the default 8.
      int n = chip >= 208 ? chip - 208 : chip;
      if (n >= 0 && n <= 207) m_.spawn[i] = n;
    }
  }

  void codeCell(int c, int r, int k) {
    switch (k) {
      // Each marker marks its target and then becomes 18 or 0, so the cell's own code is still
      // decoded below.
      case 8: case 11: mark(c, r + 1); k = k == 8 ? 18 : 0; break;
      case 23: case 26: mark(c + 1, r); k = k == 23 ? 18 : 0; break;
      case 24: case 27: mark(c, r); k = k == 24 ? 18 : 0; break;
      case 25: case 28: mark(c - 1, r); k = k == 25 ? 18 : 0; break;
      case 40: case 43: mark(c, r - 1); k = k == 40 ? 18 : 0; break;
      default: break;
    }
    // Example: chip 153 lies in band 9. It gives parameter 96 + 9 = 105 first and then shape
    // kShapeOfBand[9] = 3 as the cell's code.
    if (k >= 112 && k <= 255) {
      placeCode(c, r, 96 + k % 16);
      placeCode(c, r, kShapeOfBand[k / 16]);
      return;
    }
    placeCode(c, r, k);
    // Goal and restart positions are kept as x, 32 per column; restart 84 in column 10 gives
    // checkpointX[1] = 320. Loop ends are one past their last column.
    if (k == 80) m_.goalX = c * 32.0;
    if (k >= 83 && k <= 91) m_.checkpointX[k - 83] = c * 32.0;
    if (k == 92) m_.loopStart[0] = c;
    if (k == 93) m_.loopEnd[0] = c + 1;
    if (k == 94) m_.loopStart[1] = c;
    if (k == 95) m_.loopEnd[1] = c + 1;
  }

  const qx::FmfImage& img_;
  DecodedMap& m_;
};

}  // namespace

DecodedMap decodeMap(const qx::FmfImage& map) {
  DecodedMap m;
  Decoder(map, &m).run();
  return m;
}

}  // namespace forge
