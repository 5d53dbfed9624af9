// Scrolling the stage: restart points, loop sections, speed codes and the
// stage-end approach.
#pragma once

namespace qx {

// Places the scroll and the ship at the current restart point and empties
// every pool.
void startAtCheckpoint();
// The stage step of every unpaused frame: scroll, spawns, stage end.
void scrollStep();

}  // namespace qx
