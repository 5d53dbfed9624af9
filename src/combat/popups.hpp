// The information popups: level and score plates.
#pragma once

namespace qx {

void updatePopups();
void drawPopups();
void resetPopups();

}  // namespace qx
