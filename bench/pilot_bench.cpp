// What the pilot costs: one save and one restore of the whole simulation in
// the crowded stretch of the proving ground, and whole pilot frames (a look
// ahead every few frames) per second. Needs the built content pack.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "combat/player_ship.hpp"
#include "pilot/pilot.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/paths.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "shell/main_loop.hpp"
#include "shell/snapshot.hpp"

namespace {

constexpr int kProvingGround = 99;
constexpr int kWarmUpFrames = 900;
constexpr int kPilotFrames = 1200;

// Plays the proving ground headless; `each` runs after every frame and
// returns the next frame's input byte. False when the stage did not load.
template <typename Each>
bool playProvingGround(qx::HeadlessPlatform& kit, int frames, Each each) {
  char tmpl[] = "/tmp/quillex-bench-XXXXXX";
  const std::string user = mkdtemp(tmpl);
  qx::setUserDir(user);
  qx::setPlatform(&kit);
  const qx::KeyConfig keys;
  int played = 0;
  qx::setFrameObserver([&]() {
    if (++played >= frames || qx::gGame.endReason != qx::kEndNone) {
      kit.windowClosed = true;
      return;
    }
    const uint8_t b = each();
    std::memset(kit.keys, 0, sizeof kit.keys);
    kit.keys[keys.left] = (b & qx::kInLeft) != 0;
    kit.keys[keys.up] = (b & qx::kInUp) != 0;
    kit.keys[keys.right] = (b & qx::kInRight) != 0;
    kit.keys[keys.down] = (b & qx::kInDown) != 0;
    kit.keys[keys.shot] = (b & qx::kInShot) != 0;
    kit.keys[keys.bomb] = (b & qx::kInBomb) != 0;
  });
  qx::RunStart start;
  start.stage = kProvingGround;
  qx::runSingleRun(start);
  qx::setFrameObserver(nullptr);
  std::error_code ec;
  std::filesystem::remove_all(user, ec);
  return played >= frames;
}

// Saves or restores inside the crowded stretch, from within the loop.
void snapshotBench(benchmark::State& state, bool restore) {
  qx::HeadlessPlatform kit;
  qx::SimulationSnapshot snapshot;
  int frame = 0;
  bool measured = false;
  const bool loaded = playProvingGround(kit, kWarmUpFrames + 1, [&]() -> uint8_t {
    if (++frame == kWarmUpFrames) {
      qx::gShip.invincibleTimer = 100;
      snapshot.save();
      for (auto _ : state) {
        if (restore)
          snapshot.restore();
        else
          snapshot.save();
        benchmark::ClobberMemory();
      }
      snapshot.restore();
      measured = true;
    }
    return qx::kInShot;
  });
  if (!loaded || !measured) {
    state.SkipWithError("the proving ground did not load: build the content pack first");
    return;
  }
  state.counters["bytes"] = static_cast<double>(qx::SimulationSnapshot::size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(qx::SimulationSnapshot::size()));
}

void BM_SnapshotSave(benchmark::State& state) { snapshotBench(state, false); }
void BM_SnapshotRestore(benchmark::State& state) { snapshotBench(state, true); }
BENCHMARK(BM_SnapshotSave)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SnapshotRestore)->Unit(benchmark::kMicrosecond);

void BM_PilotFrames(benchmark::State& state) {
  int64_t frames = 0, trials = 0;
  for (auto _ : state) {
    qx::HeadlessPlatform kit;
    qx::Pilot pilot(kit);
    int played = 0;
    if (!playProvingGround(kit, kPilotFrames, [&]() {
          ++played;
          return pilot.nextInput();
        })) {
      state.SkipWithError("the proving ground did not load: build the content pack first");
      return;
    }
    frames += played;
    trials += pilot.counts().trialFrames;
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["trial_frames_per_frame"] = static_cast<double>(trials) / static_cast<double>(frames);
}
BENCHMARK(BM_PilotFrames)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
