// The effect pool: explosions, sparks, smoke and debris in four layers, and
// the ready-made explosion recipes enemies, weapons and the ship use.
//
// Effects are only pictures, but they draw from the shared random generator,
// so the number and order of their draws are part of every replay.
#pragma once

#include <cstdint>

namespace qx {

class Digest;

constexpr int kEffectLayers = 4;
constexpr int kEffectSlots = 600;
constexpr int kEffectKinds = 33;
// Added to a kind to ask for the decelerating variant.
constexpr int kDeceleratingKind = 100;

// Layer ids as spawners pass them (any value <= 0 means layer 0).
enum EffectLayer : int { kEffectLayerLow = 0, kEffectLayerMid = 1, kEffectLayerTop = 2, kEffectLayerGround = 3 };

enum EffectState : int32_t { kEffectFree = 0, kEffectSpawned = 1, kEffectRunning = 2 };

struct EffectRecord {
  int32_t state;
  int32_t age;
  int32_t kind;
  int16_t frame;
  int16_t phase;
  int16_t screenFixed;
  int16_t rotation;
  int16_t direction;
  double x, y;
  double speed;
  double vx, vy;
  int16_t blend;  // 0 normal, 1 additive, 2 alpha-blended
  int16_t alpha;
  double scale;
  double aux;
  double decel;
  uint8_t decelerating;
  int16_t margin;  // negative: never culled
};

extern EffectRecord gEffects[kEffectSlots];

// First slot and one past the last slot of each layer.
int effectLayerBegin(int layer);
int effectLayerEnd(int layer);

// kind 0..32, or 100 + kind for the decelerating variant. Returns the slot,
// or -1 when the layer is full or does not exist.
int spawnEffect(int32_t kind, double x, double y, int32_t direction, double speed, int32_t layer,
                double scale, int32_t rotation);
// As spawnEffect at scale 1, not carried by the map scroll.
int spawnScreenEffect(int32_t kind, double x, double y, int32_t direction, double speed,
                      int32_t layer, int32_t rotation);

// One layer per frame at its depth: draw, age and step every live effect.
void updateEffectLayer(int layer);
// The paused picture: draw only.
void drawEffectLayer(int layer);
void drawEffect(int slot);
void resetEffects();

// Every live slot, field by field.
void digestEffects(Digest& d);

// --- explosion recipes ------------------------------------------------------
// Rings of decelerating puffs, a centre flash, optional fragments and debris,
// then the sound. layer is the effect layer of the puffs (and fragments).
void spawnExplosionLarge(double x, double y, int32_t layer, bool withFragments, bool withDebris);
void spawnExplosionMedium(double x, double y, int32_t layer, bool withFragments, bool withDebris);
void spawnExplosionSmoky(double x, double y, int32_t layer, bool withDebris);
void spawnExplosionSmall(double x, double y, int32_t layer, bool withFragments, bool withDebris);
void spawnExplosionTiny(double x, double y, int32_t layer);
void spawnShipExplosion(double x, double y);
void spawnBlastLarge(double x, double y);
void spawnBlastMedium(double x, double y);
void spawnBlastSmall(double x, double y);

}  // namespace qx
