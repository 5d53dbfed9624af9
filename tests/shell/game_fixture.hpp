// A whole game on the headless backend over a throw-away content pack and
// player folder, with every global put back to its start values.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "combat/player_ship.hpp"
#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/paths.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "shell/main_loop.hpp"
#include "shell/presentation.hpp"
#include "world/fmf_map.hpp"
#include "world/fmf_writer.hpp"

namespace qx::testing {

// The frame a driven start skips the logo on, and the gap a cursor step
// needs before the next key.
inline constexpr int kLogoSkipAt = 3;
inline constexpr int kMoveGap = 4;

inline void writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// An empty stage: nothing to spawn, no goal, and only restart point 1 at
// the start, where a stage begun from its start restarts after a death.
inline std::string emptyStageMap(uint32_t width = 60, uint32_t height = 35) {
  constexpr uint32_t kCodeLayer = 4;
  constexpr int32_t kRestartPointOne = 84;
  FmfImage img;
  img.reset(width, height, 6, kFmfNoChip);
  img.at(kCodeLayer, 0, 5) = encodeFmfChip(kRestartPointOne);
  std::vector<uint8_t> bytes;
  encodeFmf(img, &bytes);
  return std::string(bytes.begin(), bytes.end());
}

inline bool fileExists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(path, ec);
}

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/quillex-test-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    content_ = root_ / "content";
    user_ = root_ / "user";
    // Files the screens open; a stage needs only its map to exist.
    for (const char* rel : {"data/demo/logo.bmp", "data/titleback.bmp", "data/titlelogo.png"})
      writeFile(content_ / rel, "fixture");
    for (const char* rel : {"data_noenc/map/stage01/map.fmf", "data_noenc/map/stage02/map.fmf"})
      writeFile(content_ / rel, emptyStageMap());
    setContentDir(content_.string());
    setUserDir(user_.string());
    setPlatform(&kit);

    gGame = GameState{};
    gRecords = Records{};
    gShip = PlayerShip{};
    gOptions = Options{};
    gKeyConfig = KeyConfig{};
    gPadConfig = PadConfig{};
    gPresent = Presentation{};
    clearHeldCounters();
    setFrameObserver(nullptr);
  }

  void TearDown() override {
    setFrameObserver(nullptr);
    setPlatform(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  // Sets a key for exactly the next sampled frame (pressed, then released).
  void tapKey(int code) { tapped_.push_back(code); }

  // Installs a per-present script: fn(presentIndex) may change kit state.
  template <typename Fn>
  void everyPresent(Fn fn) {
    kit.onSwap = [this, fn](HeadlessPlatform& k) {
      for (int code : releasing_) k.keys[code] = 0;
      releasing_.clear();
      fn(k.swaps);
      for (int code : tapped_) {
        k.keys[code] = 1;
        releasing_.push_back(code);
      }
      tapped_.clear();
    };
  }

  int countLoads(const std::string& suffix) const {
    int n = 0;
    for (const std::string& path : kit.loadedImages)
      if (path.size() >= suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0)
        ++n;
    return n;
  }

  HeadlessPlatform kit;
  std::filesystem::path root_, content_, user_;

 private:
  std::vector<int> tapped_, releasing_;
};

}  // namespace qx::testing
