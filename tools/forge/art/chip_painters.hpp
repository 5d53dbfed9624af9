// The painters of chip set 1's sheets, registered by addChipArt.
#pragma once

#include "art/catalogue.hpp"

namespace forge::art {

void paintBackChip(Cell& c);
void paintTerrainChip(Cell& c);
void paintShadowChip(Cell& c);

}  // namespace forge::art
