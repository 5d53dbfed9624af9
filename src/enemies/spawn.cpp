#include "enemies/spawn.hpp"

#include "world/scroll.hpp"

namespace qx {

// Places no enemy yet; keeps the sweep's one piece of state right.
void spawnSweep() { gScroll.initialSweep = 0; }

}  // namespace qx
