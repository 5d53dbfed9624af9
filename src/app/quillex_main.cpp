// The game: the SDL backend under the shared main routine.
#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/paths.hpp"
#include "platform/sdl/sdl_platform.hpp"
#include "shell/main_loop.hpp"

namespace {

// Without its pictures and sounds the game would open a black window and
// play nothing; better to say where it looked and stop.
bool contentPackThere() {
  std::error_code ec;
  const std::string data = qx::contentPath("data");
  if (std::filesystem::is_directory(data, ec)) return true;
  qx::reportFileProblem("cannot find the game's data in", qx::contentDir(), "no data folder there");
  const std::string text = "The game's data was not found in\n" + qx::contentDir() +
                           "\n\nReinstall the game or build its content pack.";
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "QUILLEX", text.c_str(), nullptr);
  return false;
}

}  // namespace

int main() {
  if (!contentPackThere()) return 1;
  qx::SdlPlatform sdl;
  qx::setPlatform(&sdl);
  const int status = qx::runGame();
  if (status == -1) std::fprintf(stderr, "quillex: could not start the graphics: %s\n", SDL_GetError());
  return status;
}
