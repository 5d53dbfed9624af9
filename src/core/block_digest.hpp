// A large block of state that seldom changes, fed into a Digest for the
// price of one compare instead of a hash step per byte.
//
// Why the shortcut gives the very value the byte loop gives: one step
// h' = (h ^ b) * P touches only the low byte of h before multiplying, so
// h ^ b = h + d, with d fixed by b and the low byte of h; and the low byte
// after the step depends only on the low byte before it. Over the block's
// n bytes, then, h_n = h_0 * P^n + F[h_0 & 0xFF], where the table F depends
// on the bytes alone. Its entries are filled as their low bytes come up and
// are all forgotten when the block no longer matches the copy they were
// made from, whoever wrote it (the loader, the stage, a restored snapshot).
#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/digest.hpp"

namespace qx {

template <size_t N>
class BlockDigest {
 public:
  BlockDigest() {
    uint64_t square = Digest::kPrime;
    for (size_t n = N; n != 0; n >>= 1, square *= square)
      if (n & 1) power_ *= square;
  }

  // Feeds the N bytes at `data` into `d`, exactly as d.bytes(data, N) would.
  void feed(Digest& d, const void* data) {
    if (!primed_ || std::memcmp(copy_, data, N) != 0) {
      std::memcpy(copy_, data, N);
      known_.reset();
      primed_ = true;
    }
    const uint64_t h = d.result();
    const uint8_t low = static_cast<uint8_t>(h);
    if (!known_[low]) {
      Digest from(low);
      from.bytes(copy_, N);
      offset_[low] = from.result() - uint64_t{low} * power_;
      known_[low] = true;
    }
    d = Digest(h * power_ + offset_[low]);
  }

 private:
  uint8_t copy_[N];
  uint64_t power_ = 1;  // P^N
  uint64_t offset_[256];
  std::bitset<256> known_;
  bool primed_ = false;
};

}  // namespace qx
