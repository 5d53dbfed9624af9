// The program's spine: start-up, graphics start, the title, stage and frame
// loops, the paused pass and shutdown.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace qx {

// What the player asked for on the command line, for this start only.
struct GameStart {
  // -1 keeps the stored window mode; 0 full screen, 1 a window. The stored
  // setting is left as it was unless the player changes it in DISPLAY.
  int8_t windowed = -1;
  // A replay file to watch at once, before the logo and the title; empty for
  // the ordinary start.
  std::string replayPath;
};

// Runs the whole program on the current platform; returns the exit code
// (0, or -1 when the kit does not start).
int runGame(const GameStart& start = {});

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
  // The long run: it goes on past stage 2 to the ending (a replay of one
  // says so in its first byte).
  bool longRun = false;
};
int runSingleRun(const RunStart& start);

// Called after every unpaused in-game frame has been presented.
void setFrameObserver(std::function<void()> observer);

}  // namespace qx
