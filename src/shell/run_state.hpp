// The resets that span every module, called by the loops in the order a
// graphics start, a new run and a stage start need them.
#pragma once

namespace qx {

// Resets everything that does not outlive a graphics start.
void initGameState();
// The values a new run starts with.
void resetRunState();
// Empties every pool at a stage start or a respawn.
void resetPools();

}  // namespace qx
