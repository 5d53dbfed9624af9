// Heap allocations made by the whole process so far.
#pragma once

#include <cstdint>

namespace qx::bench {

struct AllocTotals {
  uint64_t count = 0;
  uint64_t bytes = 0;
};

AllocTotals allocTotals();

}  // namespace qx::bench
