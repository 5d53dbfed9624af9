// Far backgrounds, the three chip layers and the shadow passes.
#pragma once

#include <cstdint>

#include "platform/platform.hpp"

#include "world/scroll.hpp"

namespace qx {

enum FarLayerId : int { kFarA = 0, kFarB = 1 };
enum MapLayerId : int { kMapBack = 0, kMapShadow = 1, kMapTerrain = 2 };
enum ShadowPassId : int { kShadowGround = 0, kShadowHigh = 1 };

// Chip sheets of the loaded chip set: back (haikei) and terrain (chikei).
struct ChipSheets {
  Handle back[512] = {};
  Handle terrain[512] = {};
  uint8_t loaded = 0;
};
// Far pattern sheets of the loaded far set: layer A and layer B.
struct FarSheets {
  Handle a[256] = {};
  Handle b[256] = {};
  int16_t bCount = 0;
  uint8_t loaded = 0;
};
extern ChipSheets gChipSheets;
extern FarSheets gFarSheets;

void drawFarLayer(int layer);
void drawMapLayer(int layer);
// which: kShadowGround or kShadowHigh; enemy slots first..end-1.
void drawShadowPass(int which, int first, int end);

// Loads both sheets of chip set n (no-op below 1).
void loadChipSheets(int set);
void unloadChipSheets();
// Loads the far images of set 6 or 7 unless one is loaded or set < 1.
void loadFarImages(int set);
void unloadFarImages();

// Silhouettes inside the shadow passes come from the pools that own the
// objects; their code installs these. When they are called the brightness
// is black and the shadow level is kShadowStrength.
constexpr int kShadowStrength = 128;
// Sets how dark the next silhouettes of a pass are, 0..kShadowStrength (the
// darkness a lone silhouette leaves on the screen, out of 255).
void setShadowLevel(int strength);
struct ShadowPainters {
  // The ship and its pods at shadow scale and offset; nothing while it
  // blinks on odd frames or after its death sequence.
  void (*ship)() = nullptr;
  // The shadow of one enemy slot and its parts, culled by its own margin.
  // A high flyer uses the level Shadows.highAlpha instead of kShadowStrength
  // (and is skipped while that is below 1), then puts kShadowStrength back.
  void (*enemy)(int slot, int pass) = nullptr;
};
extern ShadowPainters gShadowPainters;

}  // namespace qx
