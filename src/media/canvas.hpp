// The offscreen pictures a frame is drawn into, and the size of the screen
// they are presented on: drawn into by the world's passes, presented by the
// shell.
#pragma once

#include <cstdint>

#include "platform/platform.hpp"

namespace qx {

struct Presentation {
  Handle gameCanvas = 0;
  Handle uprightCanvas = 0;
  // The shadow passes' transparent image, kept from frame to frame.
  Handle shadowCanvas = 0;
  int screenW = 640, screenH = 480;
  uint8_t screenshotsBlocked = 0;
  // The upright layout's side panels are in the back buffer, which the
  // backend keeps from frame to frame: drawn for the picture between left
  // and right, when the screen's loss count stood at keptLosses.
  bool panelsKept = false;
  int keptLeft = 0, keptRight = 0;
  uint32_t keptLosses = 0;
};

extern Presentation gPresent;

}  // namespace qx
