// quillex-forge dump: any FMF file as text. Small layers print as a grid;
// wide ones as runs per row, leaving out the layer's most common value.
#include <cstdio>
#include <map>
#include <string>

#include "forge.hpp"
#include "world/fmf_map.hpp"

namespace forge {

namespace {

constexpr uint32_t kGridMaxWidth = 40;

// Negative values (cells past the data) print as dashes. A 16-bit map prints four hex digits and
// shows FFFF as dots; an 8-bit map prints two digits.
std::string cellText(int32_t v, bool wide) {
  char buf[16];
  if (v < 0) return wide ? "----" : "--";
  if (wide && v == 0xFFFF) return "....";
  std::snprintf(buf, sizeof buf, wide ? "%04X" : "%02X", static_cast<unsigned>(v));
  return buf;
}

// The first pass counts each value. The most common one is taken only on a strictly larger count,
// so on a tie the smaller value wins, since std::map iterates in ascending order. Maps up to 40
// columns wide print every cell. Wider ones print runs and skip runs of the common value, so a row
// made only of that value prints nothing.
void dumpLayer(const qx::FmfMap& map, uint32_t layer, bool wide) {
  std::map<int32_t, uint64_t> counts;
  for (uint32_t y = 0; y < map.height(); ++y)
    for (uint32_t x = 0; x < map.width(); ++x) ++counts[map.cell(layer, x, y)];
  int32_t common = -1;
  uint64_t best = 0;
  for (const auto& [v, n] : counts)
    if (n > best) best = n, common = v;
  std::printf("layer %u: %zu distinct values, most common %s (%llu cells)\n", layer, counts.size(),
              cellText(common, wide).c_str(), static_cast<unsigned long long>(best));
  for (uint32_t y = 0; y < map.height(); ++y) {
    std::string line;
    if (map.width() <= kGridMaxWidth) {
      for (uint32_t x = 0; x < map.width(); ++x) line += " " + cellText(map.cell(layer, x, y), wide);
    } else {
      // Example: a row 3 3 3 0 7 whose common value is 0 prints " 0-2=03 4=07".
      for (uint32_t x = 0; x < map.width();) {
        int32_t v = map.cell(layer, x, y);
        uint32_t end = x;
        while (end + 1 < map.width() && map.cell(layer, end + 1, y) == v) ++end;
        if (v != common) {
          line += " " + std::to_string(x);
          if (end > x) line += "-" + std::to_string(end);
          line += "=" + cellText(v, wide);
        }
        x = end + 1;
      }
    }
    if (!line.empty()) std::printf("  row %2u:%s\n", y, line.c_str());
  }
}

}  // namespace

// Returns 1 when the file cannot be loaded, otherwise 0. Every layer the header declares is
// dumped.
int dumpMap(const std::string& fmfPath) {
  qx::FmfMap map;
  if (!map.load(fmfPath.c_str())) {
    std::fprintf(stderr, "%s: not a readable FMF file\n", fmfPath.c_str());
    return 1;
  }
  const qx::FmfHeader& h = map.header();
  bool wide = map.bitsPerCell() != 8;
  std::printf("%s\n", fmfPath.c_str());
  std::printf("magic FMF_  dataSize %u  width %u  height %u  chip %ux%u  layers %u  bitsPerCell %u\n",
              h.dataSize, h.width, h.height, h.chipWidth, h.chipHeight, h.layerCount, h.bitsPerCell);
  // A size mismatch only prints a note, and the dump goes on.
  uint64_t expected = static_cast<uint64_t>(h.width) * h.height * h.layerCount * (wide ? 2 : 1);
  if (expected != h.dataSize)
    std::printf("note: the layers declared need %llu bytes; cells past the data read as --\n",
                static_cast<unsigned long long>(expected));
  std::printf("cells in hex (16-bit: high byte = sheet row, low byte = sheet column when below 10;"
              " .... = FFFF, no chip)\n");
  for (uint32_t k = 0; k < h.layerCount; ++k) dumpLayer(map, k, wide);
  return 0;
}

}  // namespace forge
