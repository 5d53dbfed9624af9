// The hash every module feeds its own records into, so two runs can be
// compared frame by frame.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx {

class Digest {
 public:
  void bytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
      h_ ^= p[i];
      h_ *= 1099511628211ull;
    }
  }
  template <typename T>
  void value(T v) {
    bytes(&v, sizeof v);
  }
  uint64_t result() const { return h_; }

 private:
  uint64_t h_ = 14695981039346656037ull;
};

}  // namespace qx
