// The program's spine: start-up, graphics start, the title, stage and frame
// loops, the paused pass and shutdown.
#pragma once

namespace qx {

// Runs the whole program on the current platform; returns the exit code
// (0, or -1 when the kit does not start).
int runGame();

}  // namespace qx
