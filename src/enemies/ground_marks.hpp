// Craters and burn marks left by destroyed ground enemies. They ride with
// the ground and never collide.
#pragma once

#include <cstdint>

namespace qx {

class Digest;

constexpr int kGroundMarkSlots = 64;
constexpr int kGroundMarkTypes = 9;

struct GroundMark {
  double x = 0.0, y = 0.0;
  int16_t state = 0;  // 0 free, 1 new, 2 active
  int16_t alpha = 255;
  int32_t timer = 0;
  int32_t type = 0;
  int16_t angle = 0;
  double margin = 0.0;  // cull margin and drawn size
  int16_t frame = 0;
};

struct GroundMarkPool {
  GroundMark marks[kGroundMarkSlots];
};
extern GroundMarkPool gGroundMarks;

// The first free slot, started; null when all are busy.
GroundMark* spawnGroundMark(int32_t type, double x, double y);
// Draws and moves every slot in order (the frame calls it after enemy
// layers 0 and 1).
void updateGroundMarks();
// The paused picture: draw only.
void drawGroundMarks();
void resetGroundMarks();

void digestGroundMarks(Digest& d);

}  // namespace qx
