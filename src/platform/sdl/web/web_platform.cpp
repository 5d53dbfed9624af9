#include "platform/sdl/web/web_platform.hpp"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>

// Brings in what SDL's audio needs of emscripten (sdl_helpers.js).
extern "C" void qx_sdl_helpers();

namespace qx {

namespace {

// A browser timer never fires sooner than this after another one.
constexpr int kShortestYieldMs = 4;

// The page's console says how long the game's own work of a frame took
// (from the end of the frame pacing's wait to the next present), as the
// median of this many frames.
constexpr int kWorkSamples = 600;
double gWorkMs[kWorkSamples];
double gSorted[kWorkSamples];
int gWorkCount = 0;
double gIdleEnd = 0.0;
bool gFirstFrameShown = false;

void noteFrameWork(double now) {
  if (!gFirstFrameShown) {
    gFirstFrameShown = true;
    std::printf("quillex: first frame after %.0f ms\n", now);
    return;
  }
  gWorkMs[gWorkCount++] = now - gIdleEnd;
  if (gWorkCount < kWorkSamples) return;
  std::copy(gWorkMs, gWorkMs + kWorkSamples, gSorted);
  std::nth_element(gSorted, gSorted + kWorkSamples / 2, gSorted + kWorkSamples);
  std::printf("quillex: frame work median %.2f ms over %d frames\n", gSorted[kWorkSamples / 2], kWorkSamples);
  gWorkCount = 0;
}

}  // namespace

EM_ASYNC_JS(void, qxAwaitAnimationFrame, (), {
  await new Promise(resolve => requestAnimationFrame(resolve));
});

int WebPlatform::start() {
  qx_sdl_helpers();
  return SdlPlatform::start();
}

void WebPlatform::swapBuffers() {
  SdlPlatform::swapBuffers();
  noteFrameWork(emscripten_get_now());
  qxAwaitAnimationFrame();
  gIdleEnd = emscripten_get_now();
}

void WebPlatform::sleepMs(int ms) {
  if (ms >= kShortestYieldMs) emscripten_sleep(static_cast<unsigned>(ms));
  gIdleEnd = emscripten_get_now();
}

}  // namespace qx
