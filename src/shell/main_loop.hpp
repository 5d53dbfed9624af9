// The program's spine: start-up, graphics start, the title, stage and frame
// loops, the paused pass and shutdown.
#pragma once

#include <cstdint>
#include <functional>

namespace qx {

// Runs the whole program on the current platform; returns the exit code
// (0, or -1 when the kit does not start).
int runGame();

// One run from stage 1 without the logo and the title, for the headless
// runner and the tests: the real stage and frame loops, then shutdown.
struct RunStart {
  int16_t difficulty = 1;
  int16_t playMode = 0;  // Normal, or Replay with the stream already loaded
  // Another stage than 1 is recorded from its own start (and a replay of it
  // played back there).
  int16_t stage = 1;
  // Above 0: start at this restart point of the stage, Unrecorded, the way
  // a CONTINUE resumes (the opening objects of the stage are not placed).
  int16_t restartPoint = 0;
};
int runSingleRun(const RunStart& start);

// Called after every unpaused in-game frame has been presented.
void setFrameObserver(std::function<void()> observer);

}  // namespace qx
