// The game in a web browser: the SDL backend under the shared main routine,
// the content pack packed beside the page, the player's folder kept in the
// browser's storage. The page (packaging/web/quillex.html) passes the
// arguments: a replay it was given to watch, and for the browser check the
// state digests to print while a replay or the demonstration plays.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "combat/player_ship.hpp"
#include "core/game_state.hpp"
#include "persist/replays.hpp"
#include "platform/paths.hpp"
#include "platform/sdl/web/web_platform.hpp"
#include "platform/sdl/web/web_storage.hpp"
#include "shell/main_loop.hpp"
#include "shell/stage_access.hpp"
#include "shell/state_digest.hpp"

namespace {

// Where the page's packed files and the player's folder appear in the
// browser's file system.
constexpr const char* kContentDir = "/content";
constexpr const char* kUserDir = "/quillex";

struct WebArgs {
  std::string replayPath;
  long long digestEvery = 0;
  long long soundEvery = 0;
};

WebArgs parseArgs(int argc, char** argv) {
  WebArgs a;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string opt = argv[i];
    if (opt == "--replay") {
      a.replayPath = argv[i + 1];
    } else if (opt == "--digest-every") {
      a.digestEvery = std::strtoll(argv[i + 1], nullptr, 10);
    } else if (opt == "--sound-every") {
      a.soundEvery = std::strtoll(argv[i + 1], nullptr, 10);
    } else {
      std::fprintf(stderr, "quillex: unknown option '%s'\n", opt.c_str());
    }
  }
  return a;
}

// The lines quillex-sim prints for the same frames of the same replay, so
// the browser check compares them as text.
std::function<void()> digestPrinter(long long every) {
  return [every]() {
    const qx::GameState& g = qx::gGame;
    if (g.playMode != qx::kPlayReplay && g.playMode != qx::kPlayDemo) return;
    const long long frame = g.replayPos - 1;
    if (frame % every == 0)
      std::printf("frame %lld digest %016llx\n", frame,
                  static_cast<unsigned long long>(qx::digestSimulation()));
    const bool clearing = (g.stageEndSeq >= 1000 && qx::gShip.deathTimer == 0 && g.stageEndCounter + 1 >= 100000) ||
                          g.stageEndCounter >= 100000;
    const bool runOver = (g.leaveStage && g.endReason == qx::kEndGameOver) ||
                         (clearing && qx::nextStageOfRun(g.stage) == 0);
    if (runOver)
      std::printf("end frame %lld score %d digest %016llx\n", frame, g.score,
                  static_cast<unsigned long long>(qx::digestSimulation()));
  };
}

// What reached the browser's audio output: a headless browser has no one to
// listen, so the browser check reads how much was mixed and how loud.
struct SoundMeter {
  long long samples = 0;
  int peak = 0;
};
SoundMeter gSoundMeter;

void measureMix(void*, Uint8* stream, int len) {
  const int count = len / 2;
  for (int i = 0; i < count; ++i) {
    Sint16 v;
    std::memcpy(&v, stream + 2 * i, 2);
    const int a = v < 0 ? -static_cast<int>(v) : v;
    if (a > gSoundMeter.peak) gSoundMeter.peak = a;
  }
  gSoundMeter.samples += count;
}

std::function<void()> soundReporter(long long every) {
  return [every, hooked = false, frames = 0LL]() mutable {
    if (!hooked) {
      int rate = 0, channels = 0;
      Uint16 format = 0;
      // The meter reads signed 16-bit samples, the mixer's own format here.
      if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS) return;
      Mix_SetPostMix(measureMix, nullptr);
      hooked = true;
    }
    if (++frames % every != 0) return;
    std::printf("quillex-sound frame %lld mixed %lld peak %d\n", frames, gSoundMeter.samples, gSoundMeter.peak);
    gSoundMeter.peak = 0;
  };
}

// What an earlier visit left in the player's folder, for the console (and
// the browser check, which reloads the page to see the folder survive).
int countPlayerFiles() {
  std::error_code ec;
  int count = 0;
  for (std::filesystem::recursive_directory_iterator it(kUserDir, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file(ec)) ++count;
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  const WebArgs args = parseArgs(argc, argv);
  qx::setContentDir(kContentDir);
  qx::setUserDir(kUserDir);
  if (qx::mountWebStorage(kUserDir))
    std::printf("quillex: the player's folder holds %d files\n", countPlayerFiles());
  else
    std::fprintf(stderr, "quillex: the player's files last only until the page is closed\n");
  qx::persistWebStorageAfterWrites();

  qx::GameStart start;
  // The page is the window: the stored full-screen setting waits for a
  // native start.
  start.windowed = 1;
  if (!args.replayPath.empty()) {
    if (qx::loadReplayFile(args.replayPath.c_str()))
      start.replayPath = args.replayPath;
    else
      std::fprintf(stderr, "quillex: cannot read the replay %s\n", args.replayPath.c_str());
  }
  std::vector<std::function<void()>> observers;
  if (args.digestEvery > 0) observers.push_back(digestPrinter(args.digestEvery));
  if (args.soundEvery > 0) observers.push_back(soundReporter(args.soundEvery));
  if (!observers.empty())
    qx::setFrameObserver([observers]() mutable {
      for (auto& o : observers) o();
    });

  qx::WebPlatform web;
  qx::setPlatform(&web);
  const int status = qx::runGame(start);
  std::printf("quillex: the game has ended (%d)\n", status);
  return status;
}
