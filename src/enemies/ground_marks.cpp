#include "enemies/ground_marks.hpp"

namespace qx {

void updateGroundMarks() {}
void drawGroundMarks() {}
void resetGroundMarks() {}

}  // namespace qx
