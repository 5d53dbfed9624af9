// Turning the stage map's enemy cells into enemies as their columns come
// due, and the scripted objects of a stage's first frame.
#pragma once

#include <cstdint>

namespace qx {

// Called by the stage step only on frames where the right-edge column moved
// or an initial sweep is asked for (Scroll.initialSweep); the right column
// is Scroll.spawnColumn - 2. Clears Scroll.initialSweep.
void spawnSweep();

// Set only while the pilot tries moves ahead on a copy of the game, for a
// pilot that must not know what the map sends next: the sweep then places
// nothing. The game itself never sets it.
extern bool gMapSpawnsHidden;

// The stage step calls this every frame; on the first frame of a stage
// played from its beginning it places the script object of stages 1, 7
// and 11 and moves the restart point to 1.
void spawnFirstFrameObjects();

// Stage 7's script moves the map itself; its shared record is set up by the
// stage cast, which installs this (null: nothing to set).
extern void (*gStageScriptSetup)(int stage);

// Due offset in columns for spawn attributes F: 2 x (F / 16) - 2 in 0..20.
int32_t spawnDueOffset(int32_t f);
// -1 no delay (F < 16), 1 from behind (F >= 192), else 0.
int16_t spawnDelayClass(int32_t f);

}  // namespace qx
