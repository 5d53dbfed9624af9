// The pilot: a deterministic player for the headless runner. Every few
// frames it tries each way to move (and, when none of them lives, each way
// with a bomb) for a short while ahead on a copy of the game, and keeps the
// one that ends best. It always holds the shot button.
#pragma once

#include <cstdint>

#include "pilot/lookahead.hpp"

namespace qx {

struct PilotCounts {
  int64_t decisions = 0;
  int64_t trialFrames = 0;
  int64_t bombs = 0;
};

class Pilot {
 public:
  explicit Pilot(PlatformLayer& real) : ahead_(real) {}

  // The input byte for the next frame. Called where the real loop hands a
  // frame over (after it has been presented and counted).
  uint8_t nextInput();

  const PilotCounts& counts() const { return counts_; }

 private:
  struct Trial {
    uint8_t first;     // held for firstFrames
    int16_t firstFrames;
    bool bomb;         // on the first frame only
  };
  double tryOut(const Trial& trial, double holdingsBefore);
  void decide();

  Lookahead ahead_;
  uint8_t planned_ = 0;
  int16_t planLeft_ = 0;
  bool bombNext_ = false;
  uint8_t last_ = 0;
  PilotCounts counts_;
};

}  // namespace qx
