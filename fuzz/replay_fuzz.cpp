// Replay files of any length and content: the reader must keep the stream
// inside its buffer and leave a difficulty the game can index with; a name
// from the folder listing must never lead out of the replay folder. When a
// content pack is at hand (QX_CONTENT_DIR, or the one beside the program),
// the stream is then played through the real stage and frame loops on the
// headless backend for as many frames as it holds, up to a few hundred.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "persist/replays.hpp"
#include "platform/headless/headless_platform.hpp"
#include "platform/paths.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "shell/main_loop.hpp"

namespace {

// Enough for the opening wave of enemies and their fire to meet the input.
constexpr int64_t kMostFramesPlayed = 300;

// The player folder of the played runs: in memory, kept for the whole run
// and removed at exit.
char gUserRoot[128];

void removeUserRoot() {
  std::error_code ec;
  std::filesystem::remove_all(gUserRoot, ec);
}

bool contentAtHand() {
  static const bool found = [] {
    const char* pack = std::getenv("QX_CONTENT_DIR");
    if (pack != nullptr && pack[0] != 0) qx::setContentDir(pack);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(qx::contentPath("data_noenc/map/stage01/map.fmf"), ec)) {
      std::fprintf(stderr, "replay_fuzz: no content pack under %s; the reader only\n",
                   qx::contentDir().c_str());
      return false;
    }
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::snprintf(gUserRoot, sizeof gUserRoot, "%s/quillex-replay-fuzz-%d", base, static_cast<int>(getpid()));
    qx::setUserDir(gUserRoot);
    std::atexit(removeUserRoot);
    return true;
  }();
  return found;
}

uint8_t gLoaded[qx::kReplayStreamSize];

void playLoadedStream(int64_t frames) {
  qx::HeadlessPlatform kit;
  qx::setPlatform(&kit);
  // Every present counts, so the end screens (which wait for a player)
  // close too.
  kit.onSwap = [frames](qx::HeadlessPlatform& k) {
    if (k.swaps >= frames) k.windowClosed = true;
  };
  int64_t played = 0;
  qx::setFrameObserver([&played] {
    // One stream element per played frame, never more or fewer.
    if (qx::gGame.replayPos - 1 != ++played) std::abort();
  });
  qx::RunStart start;
  start.playMode = qx::kPlayReplay;
  start.difficulty = qx::gReplayStream[0];
  if (qx::runSingleRun(start) != 0) std::abort();
  qx::setFrameObserver(nullptr);
  qx::setPlatform(nullptr);
  // Playback only reads the stream.
  if (std::memcmp(gLoaded, qx::gReplayStream, sizeof gLoaded) != 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::loadReplayBytes(data, size);
  if (qx::gGame.difficulty < 0 || qx::gGame.difficulty > 3) std::abort();
  if (qx::gReplayStream[0] != qx::gGame.difficulty) std::abort();
  if (qx::gGame.replayPos != 1) std::abort();

  static std::string name;
  name.assign(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
  if (qx::isReplayName(name.c_str())) {
    const char* n = name.c_str();
    if (std::strchr(n, '/') != nullptr || std::strstr(n, "..") != nullptr) std::abort();
  }

  if (size > 1 && contentAtHand()) {
    std::memcpy(gLoaded, qx::gReplayStream, sizeof gLoaded);
    const int64_t frames = static_cast<int64_t>(size - 1);
    playLoadedStream(frames < kMostFramesPlayed ? frames : kMostFramesPlayed);
  }
  return 0;
}
