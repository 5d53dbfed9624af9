// Scrolling the stage: restart points, loop sections, speed codes, scenery
// switches and the stage-end approach.
#pragma once

#include <cstdint>

#include "platform/platform.hpp"

namespace qx {

class Digest;

struct Scroll {
  double x = 0.0;             // 0 at the map's start, falls as the stage advances
  double speed = -1.0;        // added to x each frame; negative is forward
  double targetSpeed = -1.0;  // what speed eases toward
  double speedStep = 0.1;     // easing per frame
  int16_t checkpoint = 0;     // last restart point passed, 0..8
  int16_t spawnColumn = 0;    // right-edge column + 2, for the spawn sweep
  uint8_t initialSweep = 0;   // the next step places the preset enemies
  uint8_t inLoop = 0;         // the last step ran inside a looping section
};
extern Scroll gScroll;

// The two far pattern layers (A = 0, B = 1) and their parallax.
struct FarBackground {
  double x[2] = {0.0, 0.0};
  double y[2] = {0.0, 0.0};
  int16_t divisor[2] = {8, 6};
  uint8_t visible = 0;
};
extern FarBackground gFar;

// The high shadow pass fades toward 128 while highOn, toward 0 otherwise.
struct Shadows {
  uint8_t highOn = 1;
  int16_t highAlpha = 128;
};
extern Shadows gShadows;

// Chips at or above "from" animate over four frames, one per period.
struct ChipAnim {
  int16_t backFrom = 512, backPeriod = 16;
  int16_t terrainFrom = 512, terrainPeriod = 16;
};
extern ChipAnim gChipAnim;

// Switches set by particular stage kinds and cleared at every stage load and
// restart point.
struct DrawOrder {
  uint8_t backLayerFirst = 0;        // back chips under enemy layers 0 and 1
  uint8_t topEnemiesOverPlayer = 0;  // enemy layer 5 above the ship
};
extern DrawOrder gDrawOrder;

// The stage-clear picture, loaded once at the clear jingle.
extern Handle gResultImage;

// The map x of the current restart point, or a negative value when the map
// has none there.
double checkpointMapX();
// The scroll, the loops, the speed and the view at restart point x p; then,
// once the ship is placed, the far layers, the first spawn sweep and the
// music levels.
void placeScrollAtCheckpoint(double p);
void placeBackgroundsAtCheckpoint(double p);
// The stage step of every unpaused frame: scroll, spawns, stage end.
void scrollStep();
// True while the scroll was inside a looping section on the last step.
bool scrollInLoop();

// Scroll, restart point, loops, scenery switches, draw order and the code
// grid (the other grids change only at load).
void digestWorld(Digest& d);

}  // namespace qx
