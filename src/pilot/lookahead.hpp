// Trial frames run ahead of the real game and then taken back. A trial
// starts where the real loop hands the frame over (after a frame has been
// presented and counted) and runs whole frames with chosen input bytes, on a
// kit that carries out nothing; rewinding puts the simulation back exactly.
#pragma once

#include <cstdint>

#include "pilot/quiet_platform.hpp"
#include "shell/snapshot.hpp"

namespace qx {

class Lookahead {
 public:
  explicit Lookahead(PlatformLayer& real) : real_(real), quiet_(real) {}

  // Saves the simulation and switches to the quiet kit.
  void begin();
  // One frame with this input byte: the end of the frame before (the
  // stage-clear count), then the frame itself as the real loop plays it.
  void step(uint8_t bits);
  // Back to the state begin() saved, ready for another trial.
  void rewind();
  // Back to the saved state and the real kit.
  void end();

 private:
  PlatformLayer& real_;
  QuietPlatform quiet_;
  SimulationSnapshot saved_;
};

}  // namespace qx
