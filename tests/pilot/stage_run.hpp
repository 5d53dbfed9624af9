// The real stage and frame loops over a stage of the built content pack,
// with a script of input bytes and a hook after every played frame, as the
// headless runner drives them.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "persist/options.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/paths.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "shell/main_loop.hpp"
#include "shell/presentation.hpp"
#include "shell/state_digest.hpp"

namespace qx::testing {

constexpr int16_t kProvingGround = 99;

class StageRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* pack = std::getenv("QX_CONTENT_DIR");
    std::error_code ec;
    if (pack == nullptr || !std::filesystem::exists(std::filesystem::path(pack) / "data_noenc/map/stage99/map.fmf", ec))
      GTEST_SKIP() << "no built content pack";
    char tmpl[] = "/tmp/quillex-pilot-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    user_ = tmpl;
    setContentDir(pack);
    setUserDir(user_.string());
  }

  void TearDown() override {
    setFrameObserver(nullptr);
    setPlatform(nullptr);
    std::error_code ec;
    if (!user_.empty()) std::filesystem::remove_all(user_, ec);
  }

  // Presses the keys behind one input byte for the next frame.
  void press(uint8_t b) {
    const KeyConfig keys;
    std::memset(kit.keys, 0, sizeof kit.keys);
    kit.keys[keys.left] = (b & kInLeft) != 0;
    kit.keys[keys.up] = (b & kInUp) != 0;
    kit.keys[keys.right] = (b & kInRight) != 0;
    kit.keys[keys.down] = (b & kInDown) != 0;
    kit.keys[keys.shot] = (b & kInShot) != 0;
    kit.keys[keys.bomb] = (b & kInBomb) != 0;
  }

  // Plays up to `frames` frames from a fresh program state. After each
  // played frame `after(frame)` runs (it may move the frame counter back)
  // and then `input(frame)` gives the next frame's byte. Returns the digest
  // after every played frame, in play order.
  std::vector<uint64_t> play(const RunStart& start, int frames, const std::function<uint8_t(int)>& input,
                             const std::function<void(int&)>& after = nullptr) {
    kit = HeadlessPlatform{};
    setPlatform(&kit);
    gGame = GameState{};
    gShip = PlayerShip{};
    gOptions = Options{};
    gPresent = Presentation{};
    clearHeldCounters();
    seedRandom(1);
    std::vector<uint64_t> digests;
    int frame = 0;
    press(input(0));
    setFrameObserver([&]() {
      if (kit.windowClosed) return;  // the frame that finds the window gone
      ++frame;
      digests.push_back(digestSimulation());
      if (after) after(frame);
      if (frame >= frames || gGame.endReason == kEndGameOver || gGame.endReason == kEndRunComplete) {
        kit.windowClosed = true;
        return;
      }
      press(input(frame));
    });
    runSingleRun(start);
    setFrameObserver(nullptr);
    return digests;
  }

  HeadlessPlatform kit;
  std::filesystem::path user_;
};

}  // namespace qx::testing
