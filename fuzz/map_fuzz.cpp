// Stage maps as a hostile file would hold them: the reader, then cell
// queries on and just past every edge of the declared size. The edges are
// where a wrong bound reads outside; the inside is covered by the reader's
// own decoding, so the whole grid is not walked for every input.
#include <cstddef>
#include <cstdint>

#include "world/fmf_map.hpp"

namespace {

qx::FmfMap gMap;  // reused: no fresh allocation of the reader per input

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (!gMap.loadFromMemory(data, size)) return 0;
  // A header may claim any width: the probes are worked out in 64 bits and
  // pinned to the query's own range.
  auto pin = [](int64_t v) {
    return static_cast<int32_t>(v < INT32_MIN ? INT32_MIN : (v > INT32_MAX ? INT32_MAX : v));
  };
  const int64_t w = gMap.width(), h = gMap.height();
  const int32_t layers = static_cast<int32_t>(gMap.layerCount());
  const int32_t xs[] = {-1, 0, 1, pin(w / 2), pin(w - 1), pin(w), pin(w + 1), INT32_MIN, INT32_MAX};
  const int32_t ys[] = {-1, 0, 1, pin(h / 2), pin(h - 1), pin(h), pin(h + 1), INT32_MIN, INT32_MAX};
  int64_t sum = 0;
  for (int32_t l = -1; l <= layers && l < 16; ++l)
    for (int32_t y : ys)
      for (int32_t x : xs) sum += gMap.cell(l, x, y);
  volatile int64_t sink = sum;  // keeps the queries from being optimised away
  (void)sink;
  return 0;
}
