// Scratch values the kinds of the running stage pass between them: the two
// stage-1 boss tanks agree on their phase through flag[], directors keep their
// stations in real[].
#pragma once

#include <cstdint>

namespace qx {

class Digest;

struct StageShared {
  int16_t flag[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
  int32_t value = -1;
  double real[10] = {};
};

extern StageShared gStageShared;

// A stage load clears everything; a restart inside the stage only the flags.
void resetStageSharedForLoad();
void resetStageSharedFlags();
void digestStageShared(Digest& d);

}  // namespace qx
