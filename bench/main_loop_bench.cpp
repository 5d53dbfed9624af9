// The headless main loop over an empty stage: how many in-game frames a
// second the shell itself costs.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/headless/headless_platform.hpp"
#include "platform/paths.hpp"
#include "shell/main_loop.hpp"
#include "world/fmf_map.hpp"
#include "world/fmf_writer.hpp"

namespace {

// Builds a throwaway content tree holding one stage-01 map, so the run loads a stage without the
// content pack; the destructor deletes the whole tree.
struct TempTree {
  std::filesystem::path root;
  TempTree() {
    char tmpl[] = "/tmp/quillex-bench-XXXXXX";
    root = mkdtemp(tmpl);
    std::filesystem::create_directories(root / "content/data_noenc/map/stage01");
    qx::FmfImage img;
    // Every cell is set to kFmfNoChip, so the stage has nothing on it and only the shell's own
    // cost is measured.
    img.reset(60, 35, 6, qx::kFmfNoChip);
    std::vector<uint8_t> bytes;
    qx::encodeFmf(img, &bytes);
    std::ofstream(root / "content/data_noenc/map/stage01/map.fmf", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  ~TempTree() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(root, ec);
  }
};

void BM_HeadlessEmptyStageFrames(benchmark::State& state) {
  TempTree tree;
  qx::setContentDir((tree.root / "content").string());
  qx::setUserDir((tree.root / "user").string());
  const int64_t frames = state.range(0);
  for (auto _ : state) {
    // A fresh platform each iteration: the previous run left windowClosed set.
    qx::HeadlessPlatform kit;
    qx::setPlatform(&kit);
    int64_t n = 0;
    qx::setFrameObserver([&]() {
      // Closing the window after the requested frame count is what makes runSingleRun return.
      if (++n == frames) kit.windowClosed = true;
    });
    qx::runSingleRun(qx::RunStart{});
    qx::setFrameObserver(nullptr);
    benchmark::DoNotOptimize(n);
  }
  // Counting every frame as an item makes the report show frames per second.
  state.SetItemsProcessed(state.iterations() * frames);
}
BENCHMARK(BM_HeadlessEmptyStageFrames)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
