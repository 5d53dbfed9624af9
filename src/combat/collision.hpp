// Shots against enemies, enemies against the ship.
#pragma once

namespace qx {

void testCollisions();

}  // namespace qx
