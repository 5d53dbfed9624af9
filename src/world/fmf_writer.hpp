// Builds FMF files: the forge writes every stage map through this.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx {

// A whole map in memory: layerCount layers of width x height cells, layer
// after layer, each row by row.
struct FmfImage {
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t chipWidth = 32;
  uint8_t chipHeight = 32;
  uint8_t layerCount = 0;
  uint8_t bitsPerCell = 16;  // 8 or 16
  std::vector<uint16_t> cells;

  void reset(uint32_t w, uint32_t h, uint8_t layers, uint16_t fill);
  uint16_t& at(uint32_t layer, uint32_t x, uint32_t y) {
    return cells[(static_cast<size_t>(layer) * height + y) * width + x];
  }
  uint16_t at(uint32_t layer, uint32_t x, uint32_t y) const {
    return cells[(static_cast<size_t>(layer) * height + y) * width + x];
  }
};

// The file bytes; false when the image is inconsistent (cell count, an
// 8-bit cell above 255, a data block beyond 4 GiB).
bool encodeFmf(const FmfImage& image, std::vector<uint8_t>* bytes);

// Writes the whole file or nothing: a temporary file beside it, then a
// rename over the old one.
bool writeFileWhole(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace qx
