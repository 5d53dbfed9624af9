// The program's screens outside play: logo, title menu and end screens.
// Each is a frame loop of its own and returns whether the program goes on.
#pragma once

#include <cstdint>

#include "platform/platform.hpp"

namespace qx {

bool showLogo();
// On true it has set the stage (>= 1), play mode, difficulty and practice.
bool titleMenu();
// finished: the run was completed (GAME END) rather than lost (GAME OVER).
bool endScreen(bool finished);
// Tells the player in two short lines why something cannot go on; returns
// whether the program goes on (false when the window was closed).
bool showProblemScreen(const char* line1, const char* line2);
// Releases the stage-clear picture once a stage is left.
void releaseResultImage();

// --- the title menu's screens, shared by its files ---------------------------

enum TitleScreen : int {
  kScreenTop = 0,
  kScreenDifficulty = 1,
  kScreenPractice = 2,
  kScreenConfig = 3,
  kScreenKeyConfig = 4,
  kScreenSound = 5,
  kScreenDisplay = 6,
  kScreenPadConfig = 7,
  kScreenDataReset = 8,
  kScreenRunKind = 9,
};

struct TitleMenu {
  int screen = kScreenTop;
  int16_t cursor = 0;
  int confirm = 0;      // 0 idle, 2..24 while the chosen item blinks
  int32_t idleFrames = 0;
  bool screenChanged = false;
  bool started = false;  // a run is to start
  bool closed = false;   // the program is to close (a sub-menu lost the window)
  int capturedKey = 0;   // first key of the capture order down now
  int capturedPad = 0;   // lowest joypad button 1..8 down now (index 4..11)
  uint8_t windowedAtEntry = 0, resolutionAtEntry = 0;
  Handle dialog = 0;
  int16_t runFor = 0;    // the top item (NEW GAME, CONTINUE, REPLAY) the run choice is for
};

// Moves to another screen; the screen's age and blink restart.
void changeScreen(TitleMenu& m, int screen, int cursor);
// The shared confirm: on a press (when the cursor's item takes one) it
// starts the blink; returns true on the frame the chosen item acts.
bool confirmStep(TitleMenu& m, bool takesConfirm);
// The item under the cursor is lit, blinking while a choice is confirmed.
bool itemLit(const TitleMenu& m, int item);
// Logical LEFT (-1) or RIGHT (+1) pressed this frame, optionally repeating
// after 16 held frames; 0 otherwise.
int sideStep(bool repeat);

void runPracticeScreen(TitleMenu& m);
void runConfigScreen(TitleMenu& m);
void runKeyConfigScreen(TitleMenu& m);
void runPadConfigScreen(TitleMenu& m);
void runSoundScreen(TitleMenu& m);
void runDisplayScreen(TitleMenu& m);
void runDataResetScreen(TitleMenu& m);

}  // namespace qx
