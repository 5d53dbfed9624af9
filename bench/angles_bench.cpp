// The motion helpers every pool calls each frame.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/angles.hpp"

namespace qx {
namespace {

// A fixed spread of inputs, so every call sees a different quadrant.
constexpr int kInputs = 256;

// Filled once from a fixed seed, so every run and every benchmark sees the same values: x spans
// -320 to 320, y spans -400 to 400 and heading spans 0 to 1024.
struct Inputs {
  double x[kInputs], y[kInputs], heading[kInputs];
  Inputs() {
    uint32_t s = 12345;
    auto next = [&s] {
      // A linear congruential step on 32-bit unsigned state; the overflow wraps modulo 2^32, which
      // the sequence relies on.
      s = s * 214013u + 2531011u;
      // Keeps 15 bits of the state, so each draw lies in 0..32767 and dividing by 32767.0 maps it
      // onto 0..1.
      return static_cast<double>((s >> 16) & 0x7FFF);
    };
    for (int i = 0; i < kInputs; ++i) {
      x[i] = next() / 32767.0 * 640.0 - 320.0;
      y[i] = next() / 32767.0 * 800.0 - 400.0;
      heading[i] = next() / 32767.0 * 1024.0;
    }
  }
};

// The function-local static builds the inputs on the first call only, so generating them stays out
// of every timed loop.
const Inputs& inputs() {
  static const Inputs in;
  return in;
}

void BM_DirectionTo(benchmark::State& state) {
  const Inputs& in = inputs();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(directionTo(in.x[i], in.y[i], in.y[i] * 0.5, in.x[i] * 0.5));
    // The mask wraps the index only because kInputs is a power of two: 255 + 1 = 256, and 256 &
    // 255 = 0.
    i = (i + 1) & (kInputs - 1);
  }
}
BENCHMARK(BM_DirectionTo);

void BM_TableVelocity(benchmark::State& state) {
  // The loop reads CosineTable and SineTable directly, so they must be filled before timing
  // starts.
  buildTrigTables();
  const Inputs& in = inputs();
  int i = 0;
  for (auto _ : state) {
    const int16_t a = angleIndexOf(in.heading[i]);
    benchmark::DoNotOptimize(CosineTable[a] * 3.5);
    benchmark::DoNotOptimize(SineTable[a] * 3.5);
    i = (i + 1) & (kInputs - 1);
  }
}
BENCHMARK(BM_TableVelocity);

void BM_PolarPair(benchmark::State& state) {
  buildTrigTables();
  const Inputs& in = inputs();
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(polarX(in.x[i], 24.0, -8.0, in.heading[i]));
    benchmark::DoNotOptimize(polarY(in.y[i], 24.0, -8.0, in.heading[i]));
    i = (i + 1) & (kInputs - 1);
  }
}
BENCHMARK(BM_PolarPair);

void BM_TurnToward(benchmark::State& state) {
  const Inputs& in = inputs();
  int i = 0;
  for (auto _ : state) {
    // The target heading is seven entries ahead, wrapping the same way, so current and target come
    // from different draws.
    benchmark::DoNotOptimize(turnToward(in.heading[i], in.heading[(i + 7) & (kInputs - 1)], 4.0));
    i = (i + 1) & (kInputs - 1);
  }
}
BENCHMARK(BM_TurnToward);

void BM_BuildTrigTables(benchmark::State& state) {
  for (auto _ : state) {
    buildTrigTables();
    // Reading an entry gives the rebuild's stores a use, so the call is not dropped.
    benchmark::DoNotOptimize(SineTable[1023]);
  }
}
BENCHMARK(BM_BuildTrigTables);

}  // namespace
}  // namespace qx
