// Far backgrounds, the three chip layers and the shadow passes.
#pragma once

#include <cstdint>

namespace qx {

enum FarLayerId : int { kFarA = 0, kFarB = 1 };
enum MapLayerId : int { kMapBack = 0, kMapShadow = 1, kMapTerrain = 2 };
enum ShadowPassId : int { kShadowGround = 0, kShadowHigh = 1 };

// Switches set by particular stage kinds and cleared at every stage load and
// restart point.
struct DrawOrder {
  uint8_t backLayerFirst = 0;
  uint8_t topEnemiesOverPlayer = 0;
};
extern DrawOrder gDrawOrder;

void drawFarLayer(int layer);
void drawMapLayer(int layer);
void drawShadowPass(int which, int first, int end);
void unloadChipSheets();
void unloadFarImages();

}  // namespace qx
