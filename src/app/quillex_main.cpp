// The game: the SDL backend under the shared main routine.
#include "platform/sdl/sdl_platform.hpp"
#include "shell/main_loop.hpp"

int main() {
  qx::SdlPlatform sdl;
  qx::setPlatform(&sdl);
  return qx::runGame();
}
