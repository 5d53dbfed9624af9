// A fingerprint of the whole simulation, so two runs can be compared frame
// by frame. Presentation and clock values are left out: they may differ
// between runs without the game differing.
#pragma once

#include <cstdint>

#include "core/digest.hpp"

namespace qx {

uint64_t digestSimulation();

}  // namespace qx
