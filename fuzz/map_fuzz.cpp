// Stage maps as a hostile file would hold them: the reader, then every cell
// query over the declared size and beyond it.
#include <cstddef>
#include <cstdint>

#include "world/fmf_map.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::FmfMap map;
  if (!map.loadFromMemory(data, size)) return 0;
  const int32_t w = static_cast<int32_t>(map.width()), h = static_cast<int32_t>(map.height());
  const int32_t layers = static_cast<int32_t>(map.layerCount());
  int64_t sum = 0;
  for (int32_t l = -1; l <= layers && l < 8; ++l)
    for (int32_t y = -1; y <= h && y < 64; ++y)
      for (int32_t x = -1; x <= w && x < 1100; ++x) sum += map.cell(l, x, y);
  volatile int64_t sink = sum;  // keeps the queries from being optimised away
  (void)sink;
  return 0;
}
