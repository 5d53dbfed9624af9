// The forge's own seeded randomness, so texture noise is the same every run.
#pragma once

#include <cstdint>
#include <string_view>

namespace forge::art {

inline uint32_t hashName(std::string_view s) {
  uint32_t h = 2166136261u;
  for (char c : s) h = (h ^ uint8_t(c)) * 16777619u;
  return h;
}

inline uint32_t mix32(uint32_t x) {
  x ^= x >> 16, x *= 0x7feb352du, x ^= x >> 15, x *= 0x846ca68bu, x ^= x >> 16;
  return x;
}

class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed ? seed : 0x9e3779b9u) {}
  uint32_t next() {
    s_ ^= s_ << 13, s_ ^= s_ >> 17, s_ ^= s_ << 5;
    return s_;
  }
  double unit() { return double(next() >> 8) / double(1u << 24); }          // [0, 1)
  double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
  int below(int n) { return n > 0 ? int(next() % uint32_t(n)) : 0; }

 private:
  uint32_t s_;
};

// Smooth value noise in [0, 1] on an integer lattice of the given period.
inline double latticeValue(int x, int y, uint32_t seed) {
  return double(mix32(uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ seed) & 0xffff) / 65535.0;
}

inline double valueNoise(double x, double y, uint32_t seed, int period) {
  auto wrap = [period](int v) { return period > 0 ? ((v % period) + period) % period : v; };
  int x0 = int(x >= 0 ? x : x - 1), y0 = int(y >= 0 ? y : y - 1);
  double fx = x - x0, fy = y - y0;
  fx = fx * fx * (3 - 2 * fx), fy = fy * fy * (3 - 2 * fy);
  double a = latticeValue(wrap(x0), wrap(y0), seed), b = latticeValue(wrap(x0 + 1), wrap(y0), seed);
  double c = latticeValue(wrap(x0), wrap(y0 + 1), seed), d = latticeValue(wrap(x0 + 1), wrap(y0 + 1), seed);
  return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

// A few octaves of value noise; tiles with the given base period.
inline double fractalNoise(double x, double y, uint32_t seed, int period, int octaves) {
  double sum = 0, amp = 0.5, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * valueNoise(x, y, seed + uint32_t(o) * 101u, period);
    norm += amp;
    x *= 2, y *= 2, period *= 2, amp *= 0.5;
  }
  return sum / norm;
}

}  // namespace forge::art
