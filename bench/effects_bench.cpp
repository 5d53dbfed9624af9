// The effect pool under load: a frame's walk of four busy layers, and the
// recipes a boss fight fires many times a second.
#include <benchmark/benchmark.h>

#include "core/angles.hpp"
#include "combat/bullets.hpp"
#include "core/random.hpp"
#include "platform/headless/headless_platform.hpp"
#include "core/game_state.hpp"
#include "world/effects.hpp"

namespace qx {
namespace {

void prepare(HeadlessPlatform& kit) {
  buildTrigTables();
  setPlatform(&kit);
  gGame = GameState{};
  gGame.stage = 1;
  gGame.viewY = -320.0;
  resetEffects();
  resetBullets();
  seedRandom(1);
}

// Keeps every layer nearly full of mixed bursts and smoke, refilled as they
// expire, and times the four layer walks of one frame.
void BM_FourLayerWalk(benchmark::State& state) {
  HeadlessPlatform kit;
  prepare(kit);
  constexpr int32_t kKinds[] = {100, 101, 102, 103, 5, 6, 13, 9, 25, 28};
  int k = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int layer = 0; layer < kEffectLayers; ++layer) {
      while (spawnEffect(kKinds[k], (k * 37) % 600 - 300.0, (k * 53) % 400 - 200.0, k * 97,
                         2.5, layer, 1.0, k * 31) >= 0)
        k = (k + 1) % 10;
    }
    state.ResumeTiming();
    for (int layer : {3, 0, 1, 2}) updateEffectLayer(layer);
  }
}
BENCHMARK(BM_FourLayerWalk);

void BM_LargeExplosionWithEverything(benchmark::State& state) {
  HeadlessPlatform kit;
  prepare(kit);
  for (auto _ : state) {
    spawnExplosionLarge(0, 0, 1, true, true);
    state.PauseTiming();
    resetEffects();
    resetBullets();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LargeExplosionWithEverything);

// Debris flying and trailing smoke: the bullet walk plus the effect walk.
void BM_DebrisFrame(benchmark::State& state) {
  HeadlessPlatform kit;
  prepare(kit);
  for (auto _ : state) {
    state.PauseTiming();
    if (gBullets[0].state == 0) {
      resetEffects();
      for (int i = 0; i < 8; ++i) spawnExplosionMedium(i * 40.0 - 160.0, 0, 1, false, true);
    }
    state.ResumeTiming();
    updateBullets();
    updateEffectLayer(1);
  }
}
BENCHMARK(BM_DebrisFrame);

}  // namespace
}  // namespace qx
