// Turning the stage map's enemy cells into enemies as their columns come due.
#pragma once

namespace qx {

// Called by the stage step only on frames where the right-edge column moved
// or an initial sweep is asked for (Scroll.initialSweep); the right column
// is Scroll.spawnColumn - 2. Clears Scroll.initialSweep.
void spawnSweep();

}  // namespace qx
