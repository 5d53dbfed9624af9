// The screen shake: started by blasts and deaths, stepped once a frame. Its
// offsets move every drawing and come from the game's random generator, so
// they are part of the simulation.
#pragma once

#include <cstdint>

namespace qx {

void updateShake();
void startShake(int32_t frames);

}  // namespace qx
