#include "world/effects.hpp"

namespace qx {

EffectRecord gEffects[kEffectSlots];

// The behaviour of the kinds and the recipes follow; until then the pool
// accepts nothing.
int effectLayerBegin(int) { return 0; }
int effectLayerEnd(int) { return 0; }
int spawnEffect(int32_t, double, double, int32_t, double, int32_t, double, int32_t) { return -1; }
int spawnScreenEffect(int32_t, double, double, int32_t, double, int32_t, int32_t) { return -1; }
void updateEffectLayer(int) {}
void drawEffectLayer(int) {}
void drawEffect(int) {}
void resetEffects() {}
void digestEffects(Digest&) {}
void spawnExplosionLarge(double, double, int32_t, bool, bool) {}
void spawnExplosionMedium(double, double, int32_t, bool, bool) {}
void spawnExplosionSmoky(double, double, int32_t, bool) {}
void spawnExplosionSmall(double, double, int32_t, bool, bool) {}
void spawnExplosionTiny(double, double, int32_t) {}
void spawnShipExplosion(double, double) {}
void spawnBlastLarge(double, double) {}
void spawnBlastMedium(double, double) {}
void spawnBlastSmall(double, double) {}

}  // namespace qx
