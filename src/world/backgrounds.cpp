#include "world/backgrounds.hpp"

namespace qx {

DrawOrder gDrawOrder;

// The map layers arrive with the stage world.
void drawFarLayer(int) {}
void drawMapLayer(int) {}
void drawShadowPass(int, int, int) {}
void unloadChipSheets() {}
void unloadFarImages() {}

}  // namespace qx
