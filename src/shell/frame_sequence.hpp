// One in-game frame: every pool walked once, back to front, each object
// moving and drawing itself; and the paused picture drawn in the same order.
#pragma once

namespace qx {

void stepGameFrame();
void redrawPausedFrame(int pauseConfirm);
void drawLetterbox();
// Invulnerability, death and respawn timers: first thing in a frame.
void tickShipTimers();

}  // namespace qx
