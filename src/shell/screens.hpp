// The program's screens outside play: logo, title menu and end screens.
// Each is a frame loop of its own and returns whether the program goes on.
#pragma once

namespace qx {

bool showLogo();
// On true it has set the stage (>= 1), play mode, difficulty and practice.
bool titleMenu();
// finished: the run was completed (GAME END) rather than lost (GAME OVER).
bool endScreen(bool finished);
// Releases the stage-clear picture once a stage is left.
void releaseResultImage();

}  // namespace qx
