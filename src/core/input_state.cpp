/*
 * Defines the held-frame counters and the key and pad assignments, and maps logical directions to
 * pad counters under the control mode.
 */
#include "core/input_state.hpp"

#include "core/game_state.hpp"

namespace qx {

uint32_t KeyHeld[256];
int32_t PadHeld[16];
KeyConfig gKeyConfig;
PadConfig gPadConfig;

int logicalPadIndex(int direction) {
  // A nonzero control mode reads the pad as assigned; unknown directions give -1.
  if (gOptions.controlMode) {
    switch (direction) {
      case kDirDown: return gPadConfig.down;
      case kDirLeft: return gPadConfig.left;
      case kDirRight: return gPadConfig.right;
      case kDirUp: return gPadConfig.up;
    }
    return -1;
  }
  // The monitor is on its side: the pad is read a quarter turn rotated.
  switch (direction) {
    case kDirUp: return gPadConfig.right;
    case kDirDown: return gPadConfig.left;
    case kDirLeft: return gPadConfig.up;
    case kDirRight: return gPadConfig.down;
  }
  return -1;
}

int32_t padHeld(int index) {
  // Indices outside 0..15, including the -1 from an unknown direction, read as -1.
  if (index < 0 || index > 15) return -1;
  return PadHeld[index];
}

int32_t logicalHeld(int direction) { return padHeld(logicalPadIndex(direction)); }

}  // namespace qx
