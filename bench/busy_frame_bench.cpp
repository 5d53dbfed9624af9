// One in-game frame with a crowded screen: the proving ground's enemies
// with their parts, their bullets, the ship firing, a hundred effects and
// both shadow passes, on the headless backend. Needs the built content pack.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "combat/bullets.hpp"
#include "combat/player_ship.hpp"
#include "combat/shots.hpp"
#include "core/digest.hpp"
#include "enemies/enemy_pool.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/paths.hpp"
#include "shell/frame_sequence.hpp"
#include "core/game_state.hpp"
#include "shell/hud.hpp"
#include "shell/input.hpp"
#include "shell/main_loop.hpp"
#include "shell/state_digest.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace {

constexpr int kProvingGround = 99;
constexpr int kWarmUpFrames = 900;
constexpr int kWantedEffects = 100;

// Keeps the ship alive and firing so the screen stays full.
void keepShipInTheFight() {
  qx::gShip.invincibleTimer = 100;
  qx::PadHeld[qx::gPadConfig.shot] = 2;
}

int liveEffects() {
  int n = 0;
  for (const qx::EffectRecord& e : qx::gEffects) n += e.state > 0;
  return n;
}

int liveEnemies() {
  int n = 0;
  for (const qx::EnemyRecord& e : qx::gEnemies.records) n += e.state != qx::kEnemyFree;
  return n;
}

int liveBullets() {
  int n = 0;
  for (const qx::BulletRecord& b : qx::gBullets) n += b.state > 0;
  return n;
}

void topUpEffects() {
  for (int i = liveEffects(); i < kWantedEffects; ++i)
    qx::spawnEffect(i % 4, -200.0 + i * 4.0, -150.0 + (i % 10) * 30.0, i * 40, 1.0, i % 4, 1.0, 0);
}

int liveShots() {
  int n = 0;
  for (int s = 0; s < qx::kShotSlots; ++s) n += !qx::shotSlotFree(s);
  return n;
}

// Plays the proving ground until its screen is crowded; false (with the
// bench marked as failed) when the stage cannot load.
bool enterBusyScene(benchmark::State& state, qx::HeadlessPlatform& kit) {
  qx::setPlatform(&kit);
  int frames = 0;
  qx::setFrameObserver([&]() {
    keepShipInTheFight();
    if (++frames == kWarmUpFrames) kit.windowClosed = true;
  });
  qx::RunStart start;
  start.stage = kProvingGround;
  qx::runSingleRun(start);
  qx::setFrameObserver(nullptr);
  if (frames < kWarmUpFrames) {
    state.SkipWithError("the proving ground did not load: build the content pack first");
    return false;
  }
  state.counters["enemies"] = liveEnemies();
  state.counters["bullets"] = liveBullets();
  topUpEffects();
  state.counters["effects"] = liveEffects();
  state.counters["shots"] = liveShots();
  return true;
}

struct TempUser {
  std::string path;
  TempUser() {
    char tmpl[] = "/tmp/quillex-bench-XXXXXX";
    path = mkdtemp(tmpl);
    qx::setUserDir(path);
  }
  ~TempUser() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};

void BM_BusyInGameFrame(benchmark::State& state) {
  TempUser user;
  qx::HeadlessPlatform kit;
  if (!enterBusyScene(state, kit)) return;
  for (auto _ : state) {
    keepShipInTheFight();
    topUpEffects();
    qx::gGame.stageFrame += 1;
    qx::stepGameFrame();
    qx::drawHud(0);
  }
}
// A fixed count keeps the measured frames in the crowded stretch of the map.
BENCHMARK(BM_BusyInGameFrame)->Iterations(300)->Unit(benchmark::kMicrosecond);

// The whole-state digest of that crowded screen, as the runner and the
// replay checks take it.
void BM_BusyStateDigest(benchmark::State& state) {
  TempUser user;
  qx::HeadlessPlatform kit;
  if (!enterBusyScene(state, kit)) return;
  for (auto _ : state) benchmark::DoNotOptimize(qx::digestSimulation());
}
BENCHMARK(BM_BusyStateDigest)->Unit(benchmark::kMicrosecond);

// Its parts, one by one, over the same screen.
template <void (*Part)(qx::Digest&)>
void BM_BusyDigestPart(benchmark::State& state) {
  TempUser user;
  qx::HeadlessPlatform kit;
  if (!enterBusyScene(state, kit)) return;
  for (auto _ : state) {
    qx::Digest d;
    Part(d);
    benchmark::DoNotOptimize(d.result());
  }
}
BENCHMARK(BM_BusyDigestPart<qx::digestWorld>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyDigestPart<qx::digestPlayer>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyDigestPart<qx::digestEnemies>)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyDigestPart<qx::digestBullets>)->Unit(benchmark::kMicrosecond);

}  // namespace
