#include "world/backgrounds.hpp"

namespace qx {

ChipSheets gChipSheets;
FarSheets gFarSheets;

void drawFarLayer(int) {}
void drawMapLayer(int) {}
void drawShadowPass(int, int, int) {}
void loadChipSheets(int) {}
void unloadChipSheets() {}
void loadFarImages(int) {}
void unloadFarImages() {}
void releaseShadowSurface() {}

}  // namespace qx
