// The balance table as a hand-edited file: any bytes, any length.
#include <cstddef>
#include <cstdint>

#include "combat/balance.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::applyBalanceText(reinterpret_cast<const char*>(data), size);
  return 0;
}
