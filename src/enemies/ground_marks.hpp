// Craters and burn marks left by destroyed ground enemies.
#pragma once

namespace qx {

void updateGroundMarks();
void drawGroundMarks();
void resetGroundMarks();

}  // namespace qx
