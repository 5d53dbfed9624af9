// Turning the 640 x 480 canvas into what the monitor shows, pacing frames,
// screenshots and the screen shake.
#pragma once

#include <cstdint>

#include "media/canvas.hpp"
#include "platform/platform.hpp"

namespace qx {

// Where the turned canvas lands on the screen in VERTICAL mode.
struct UprightRect {
  int left, right, height;
};
// Where the canvas lands in SIDE mode.
struct SideRect {
  int left, right, height;
};

UprightRect uprightRect(int resolution, int aspect);
SideRect sideRect(int resolution, int aspect);
// The aspect narrowing of an upright draw from left edge L to right edge R.
void narrowForAspect(int aspect, int centre, int* left, int* right);

// Called at graphics start, after the mode is set.
void createCanvases(int screenW, int screenH);
void deleteCanvases();
// Picks where the next frame is drawn (the canvas or the back buffer).
void chooseDrawTarget();

bool presentFrame();

}  // namespace qx
