// The SDL backend as the browser build runs it: the game's nested loops
// stay as they are, and each frame hands control back to the browser.
#pragma once

#include "platform/sdl/sdl_platform.hpp"

namespace qx {

class WebPlatform : public SdlPlatform {
 public:
  int start() override;
  // After the present the page gets its turn (events, sound, the
  // compositor) until its next animation frame.
  void swapBuffers() override;
  // The frame pacing's sleep: long waits yield to the browser, the last few
  // milliseconds are spun so the 17 ms period stays exact.
  void sleepMs(int ms) override;
};

}  // namespace qx
