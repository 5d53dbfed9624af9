// The hash every module feeds its own records into, so two runs can be
// compared frame by frame.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx {

class Digest {
 public:
  static constexpr uint64_t kStart = 14695981039346656037ull;
  static constexpr uint64_t kPrime = 1099511628211ull;

  Digest() = default;
  // Goes on from a value another hash reached.
  explicit Digest(uint64_t value) : h_(value) {}

  void bytes(const void* data, size_t size) {
    const auto* p = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i) {
      h_ ^= p[i];
      h_ *= kPrime;
    }
  }
  template <typename T>
  void value(T v) {
    bytes(&v, sizeof v);
  }
  uint64_t result() const { return h_; }

 private:
  uint64_t h_ = kStart;
};

}  // namespace qx
