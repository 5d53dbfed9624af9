// The held-frame counters every module reads, the per-frame input byte's
// bits and the key and pad assignments behind them. Sampling the devices is
// the shell's job; this is what the simulation may look at.
#pragma once

#include <cstdint>

namespace qx {

constexpr int32_t kHeldMax = 9999;

// InputBits
constexpr uint8_t kInLeft = 0x01, kInUp = 0x02, kInRight = 0x04, kInDown = 0x08;
constexpr uint8_t kInShot = 0x10, kInBomb = 0x20;

// Logical directions as passed to logicalHeld.
enum LogicalDir : int { kDirDown = 0, kDirLeft = 1, kDirRight = 2, kDirUp = 3 };

struct KeyConfig {
  int32_t left = 30, up = 17, right = 32, down = 31;
  int32_t shot = 44, bomb = 45, screenshot = 25, reset = 19, pause = 29;
};

struct PadConfig {
  int32_t left = 1, up = 3, right = 2, down = 0;
  int32_t shot = 4, bomb = 5, screenshot = 10, pause = 7;
};

extern uint32_t KeyHeld[256];
extern int32_t PadHeld[16];
extern KeyConfig gKeyConfig;
extern PadConfig gPadConfig;

int32_t logicalHeld(int direction);
int32_t padHeld(int index);
// The pad counter index behind a logical direction under the control mode.
int logicalPadIndex(int direction);

}  // namespace qx
