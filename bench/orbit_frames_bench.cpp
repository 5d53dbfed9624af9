// Stage 7 draws more than any other stage: the planet and its cloud layers,
// fleets and their fire at depth, battleships, the flagship. This plays the
// golden clear of stage 7 on the headless backend and reports the cost of
// its frames: the median, the 99th percentile and the dearest frame (with
// its number). Needs the built content pack.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/game_state.hpp"
#include "persist/replays.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/paths.hpp"
#include "shell/input.hpp"
#include "shell/main_loop.hpp"

#ifndef QX_SOURCE_DIR
#define QX_SOURCE_DIR "."
#endif

namespace {

// The run is closed when the stage is cleared (the clear sets the end
// counter to 100000), or at the latest after this many frames.
constexpr size_t kMostFrames = 20000;
constexpr int32_t kClearedCounter = 100000;

double cpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return t.tv_sec * 1000.0 + t.tv_nsec / 1.0e6;
}

void BM_OrbitClearFrames(benchmark::State& state) {
  const std::string replay = std::string(QX_SOURCE_DIR) + "/tests/replays/stage07_clear.rpy";
  char tmpl[] = "/tmp/quillex-bench-XXXXXX";
  const std::string user = mkdtemp(tmpl);
  qx::setUserDir(user);
  std::vector<double> costs;
  costs.reserve(20000);
  int dearestFrame = 0;
  double dearest = 0.0;
  for (auto _ : state) {
    qx::HeadlessPlatform kit;
    qx::setPlatform(&kit);
    if (!qx::loadReplayFile(replay.c_str())) {
      state.SkipWithError("no stage07_clear.rpy");
      break;
    }
    qx::RunStart start;
    start.stage = 7;
    start.playMode = qx::kPlayReplay;
    start.difficulty = static_cast<int16_t>(qx::gReplayStream[0]);
    double last = cpuMs();
    qx::setFrameObserver([&]() {
      const double now = cpuMs();
      costs.push_back(now - last);
      if (now - last > dearest && qx::gGame.stageFrame > 1) {
        dearest = now - last;
        dearestFrame = qx::gGame.stageFrame;
      }
      last = now;
      if (costs.size() >= kMostFrames || qx::gGame.stageEndCounter >= kClearedCounter) kit.windowClosed = true;
    });
    qx::runSingleRun(start);
    qx::setFrameObserver(nullptr);
    qx::setPlatform(nullptr);
  }
  std::error_code ec;
  std::filesystem::remove_all(user, ec);
  if (costs.empty()) return;
  std::sort(costs.begin(), costs.end());
  state.counters["frames"] = static_cast<double>(costs.size());
  state.counters["median_us"] = costs[costs.size() / 2] * 1000.0;
  state.counters["p99_us"] = costs[costs.size() * 99 / 100] * 1000.0;
  state.counters["dearest_us"] = dearest * 1000.0;
  state.counters["dearest_at"] = dearestFrame;
}
BENCHMARK(BM_OrbitClearFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
