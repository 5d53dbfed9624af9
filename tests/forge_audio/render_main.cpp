// forge_audio_render OUT_ROOT: builds only the sounds, music and texts of the
// pack into OUT_ROOT and prints how long each part took.
#include <chrono>
#include <cstdio>
#include <string>

#include "forge.hpp"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: forge_audio_render OUT_ROOT\n");
    return 2;
  }
  std::string out = argv[1];
  using Clock = std::chrono::steady_clock;
  auto timed = [](const char* what, auto&& fn) {
    auto t0 = Clock::now();
    bool ok = fn();
    double s = std::chrono::duration<double>(Clock::now() - t0).count();
    std::printf("%-7s %s %.2f s\n", what, ok ? "ok" : "FAILED", s);
    return ok;
  };
  bool ok = timed("sounds", [&] { return forge::buildSounds(out); }) &&
            timed("music", [&] { return forge::buildMusic(out); }) &&
            timed("texts", [&] { return forge::buildTexts(out); });
  return ok ? 0 : 1;
}
