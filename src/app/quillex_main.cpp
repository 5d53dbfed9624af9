// The game: the SDL backend under the shared main routine.
#include <SDL.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "persist/replays.hpp"
#include "platform/paths.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "shell/main_loop.hpp"

#ifndef QX_VERSION_TEXT
// Builds that do not define the version text still compile, and then `--version` prints "quillex
// unknown".
#define QX_VERSION_TEXT "unknown"
#endif

namespace {

constexpr const char* kUsage =
    "usage: quillex [OPTION]...\n"
    "Play QUILLEX, a vertical scrolling shoot-'em-up.\n"
    "\n"
    "  --windowed       play in a window this time\n"
    "  --fullscreen     play full screen this time\n"
    "  --replay FILE    watch the replay FILE at once, then go on to the title\n"
    "  --help           show this help and exit\n"
    "  --version        show the version and exit\n"
    "\n"
    "Settings, records, saves, replays and screenshots are kept under\n"
    "$XDG_DATA_HOME/quillex (normally ~/.local/share/quillex).\n";

// `Exit` means help or the version was already printed and `main` returns 0; `Error` means a
// message went to stderr and `main` returns 2.
enum class Parsed { Run, Exit, Error };

// Options are read left to right, and `--help` or `--version` stops at once, so later bad options
// go unreported. A later `--windowed`/`--fullscreen` overrides an earlier one, and the last
// `--replay` wins.
Parsed parseArgs(int argc, char** argv, qx::GameStart* start) {
  for (int i = 1; i < argc; ++i) {
    const std::string opt = argv[i];
    if (opt == "--help" || opt == "-h") {
      std::fputs(kUsage, stdout);
      return Parsed::Exit;
    }
    if (opt == "--version") {
      std::printf("quillex %s\n", QX_VERSION_TEXT);
      return Parsed::Exit;
    }
    if (opt == "--windowed" || opt == "--fullscreen") {
      start->windowed = opt == "--windowed" ? 1 : 0;
    } else if (opt == "--replay" || opt.rfind("--replay=", 0) == 0) {
      // The separate form takes the next argument as the file, whatever it looks like, and skips
      // it in the loop.
      if (opt == "--replay") {
        if (i + 1 >= argc) {
          std::fprintf(stderr, "quillex: --replay needs a file\n");
          return Parsed::Error;
        }
        start->replayPath = argv[++i];
      } else {
        // For "--replay=a.rpy" this keeps "a.rpy"; a bare "--replay=" leaves the path empty, so
        // `main` loads no replay.
        start->replayPath = opt.substr(std::strlen("--replay="));
      }
    } else {
      std::fprintf(stderr, "quillex: unknown option '%s'\nTry 'quillex --help'.\n", opt.c_str());
      return Parsed::Error;
    }
  }
  return Parsed::Run;
}

// Without a display the game would run on with nobody to see it; the
// off-screen drivers count only when asked for by name.
bool displayThere() {
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  const bool named = asked != nullptr && *asked != '\0';
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "quillex: no display to open a window on (%s)\n", SDL_GetError());
    return false;
  }
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool offscreen =
      driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  const bool screens = SDL_GetNumVideoDisplays() > 0;
  // The probe shuts SDL down again, so nothing it opened is left for the platform to meet.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_Quit();
  // With SDL_VIDEODRIVER unset, SDL falling back to "dummy" is refused; with
  // SDL_VIDEODRIVER=offscreen set, the same driver is accepted.
  if (!screens || (offscreen && !named)) {
    std::fprintf(stderr, "quillex: no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)\n");
    return false;
  }
  return true;
}

// Without its pictures and sounds the game would open a black window and
// play nothing; better to say where it looked and stop.
bool contentPackThere() {
  std::error_code ec;
  const std::string data = qx::contentPath("data");
  // Only the presence of a `data` folder under the content directory is tested, not what it holds.
  if (std::filesystem::is_directory(data, ec)) return true;
  qx::reportFileProblem("cannot find the game's data in", qx::contentDir(), "no data folder there");
  const std::string text = "The game's data was not found in\n" + qx::contentDir() +
                           "\n\nReinstall the game or build its content pack.";
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "QUILLEX", text.c_str(), nullptr);
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  qx::GameStart start;
  switch (parseArgs(argc, argv, &start)) {
    case Parsed::Exit: return 0;
    case Parsed::Error: return 2;
    case Parsed::Run: break;
  }
  // The replay is read before any display check, so a bad path fails even on a machine without a
  // screen.
  if (!start.replayPath.empty() && !qx::loadReplayFile(start.replayPath.c_str())) {
    std::fprintf(stderr, "quillex: cannot read the replay %s\n", start.replayPath.c_str());
    return 1;
  }
  // Checked before anything is written to the player's folder.
  if (!displayThere()) return 1;
  if (!contentPackThere()) return 1;
  qx::SdlPlatform sdl;
  qx::setPlatform(&sdl);
  // The status of `runGame` becomes the exit code; -1 means the graphics could not start.
  const int status = qx::runGame(start);
  if (status == -1) std::fprintf(stderr, "quillex: could not start the graphics: %s\n", SDL_GetError());
  return status;
}
