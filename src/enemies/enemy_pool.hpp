// The enemy pool in its seven layers: the record every enemy, boss, wreck,
// prop and invisible stage controller lives in, how records are handed out,
// and the per-frame step of one record.
//
// Who does what around this header:
//  - updateEnemy runs the record's whole frame, including the contact with
//    the ship and the player's shots against the record and against the
//    parts that are hit areas of it (parts with ownDamage < 1); parts with
//    their own damage test the shots in updatePart. Both are built on the
//    primitives of combat/collision.hpp (HitShape, circleHitsObject,
//    beamHitsObject, shipTouches, damageEnemy). The collision pass of the
//    frame need not walk enemies.
//  - The behaviour of each kind is reached through updateEnemyKind
//    (enemies/enemy_kinds.hpp), whose switch lives in kind_dispatch.cpp.
#pragma once

#include <cstdint>

namespace qx {

class Digest;
struct EnemyPartRecord;
struct HitShape;

constexpr int kEnemyLayers = 7;
constexpr int kEnemySlots = 600;
constexpr int kEnemyCircles = 16;
constexpr int kLowerPartSlots = 36;
constexpr int kUpperPartSlots = 40;

// First slot of each layer; the layer ends where the next begins (600 last).
constexpr int16_t kEnemyLayerStart[kEnemyLayers + 1] = {0, 90, 180, 280, 380, 480, 580, 600};

enum EnemyState : int16_t {
  kEnemyFree = 0,
  kEnemyNew = 1,
  kEnemyActive = 2,
  kEnemyDestroyed = 3,
  kEnemyWreck = 4,
  kEnemyLeaving = 5,
};

// Collision classes shared by enemies and parts.
enum HitMode : int16_t {
  kHitNone = 0,
  kHitShipOnly = 1,
  kHitBoth = 2,
  kHitShotsOnly = 3,
  kHitHidden = 4,
};

// The kind numbers the pool itself refers to.
constexpr int32_t kKindWreck = 22;
constexpr int32_t kKindMusicCue = 23;
constexpr int32_t kFirstStageKind = 24;
constexpr int32_t kEnemyKinds = 35;

struct EnemyRecord {
  EnemyRecord* parent = nullptr;
  EnemyRecord* child = nullptr;
  uint8_t isChild = 0;
  uint8_t hasChild = 0;
  double depth = 1.0;
  double prevX = 0.0, prevY = 0.0;
  double x = 0.0, y = 0.0;
  double vx = 0.0, vy = 0.0;
  int32_t spawnParam1 = 0, spawnParam2 = 0;
  int16_t delayClass = 0;
  uint8_t fromMap = 0;
  int16_t hitRadius[kEnemyCircles] = {-1, -1, -1, -1, -1, -1, -1, -1,
                                      -1, -1, -1, -1, -1, -1, -1, -1};
  int16_t hitOffsetX[kEnemyCircles] = {};
  int16_t hitOffsetY[kEnemyCircles] = {};
  int16_t state = kEnemyFree;
  int32_t age = 0;
  int32_t rankAtSpawn = 0;  // resetEnemy copies GameState.rank
  int32_t phaseTimer = 0;
  int16_t wait = 0;
  int32_t hp = 0;
  int32_t maxHp = 0;
  int32_t score = 0;
  int32_t kind = 0;
  double heading = 0.0;
  int16_t angle = 0;
  int16_t cell = 0;
  int16_t shadowOffset = -1;
  double shadowScale = 1.0;
  uint8_t airShadow = 0;
  int32_t brightness = 255;
  double speed = 0.0;
  int16_t aux16a = 0;
  int32_t aux32[4] = {};
  double auxF[4] = {};
  uint8_t ignoreTerrain = 0;
  uint8_t onScreen = 0;
  int16_t hitMode = kHitBoth;
  int16_t drawMargin = 0;
  int16_t cullMargin = 0;
  int16_t flash = 0;
  int16_t blendMode = 0;
  int16_t blendAlpha = 255;
  double scale = 100.0;
  uint8_t isBoss = 0;
  int32_t aux32b = 0;
  double auxFb = 0.0;
  int16_t aux16b = 0;
  int16_t lowerPartCount = 0;
  int16_t upperPartCount = 0;
  int16_t lowerParts[kLowerPartSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                         -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                         -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int16_t upperParts[kUpperPartSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                         -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                         -1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                         -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
  int16_t slot = 0;  // own index; written at allocation, kept by resets
};

struct EnemyPool {
  EnemyRecord records[kEnemySlots];
  int16_t layerTop[kEnemyLayers] = {0, 90, 180, 280, 380, 480, 580};
};
extern EnemyPool gEnemies;

inline EnemyRecord& enemyAt(int slot) { return gEnemies.records[slot]; }

// Layer of a slot (0..6); slots outside the pool give -1.
int enemyLayerOf(int slot);

// A SpawnCode split into its layer and kind.
struct SpawnCode {
  int layer = 0;
  int32_t kind = 0;
};
SpawnCode decodeSpawnCode(int32_t code);

// Decodes code (the kind is written back into it) and takes the first free
// slot of its layer from layer start + startOffset; null when none is free
// there, even if earlier slots of the layer are. The caller stores the
// kind in the record and sets the rest.
EnemyRecord* allocEnemy(int32_t& code, int16_t startOffset);
// allocEnemy plus the common spawn fields; parent may be null.
EnemyRecord* spawnEnemy(int32_t code, int16_t cell, double x, double y, int32_t angle,
                        int32_t param1, int32_t param2, int16_t delay, uint8_t fromMap,
                        int16_t startOffset, EnemyRecord* parent);
// Every default except the slot index.
void resetEnemy(EnemyRecord& e);
// All 600 slots to their defaults (state 0); the layer tops stay, so a
// restart walks as far as the stage has used.
void resetEnemyPool();
// What resetPools empties at a stage start or restart: the enemy pool and
// the part pool.
void resetEnemyPools();
// Layer tops back to their layer starts: the stage load does this.
void resetEnemyLayerTops();

// One record's frame: draw, behaviour, cull, parts, timers, terrain, ship
// contact, shots, boss count.
void updateEnemy(EnemyRecord& e);
// The paused picture of one record: the draw alone.
void drawEnemyPaused(EnemyRecord& e);

// Every slot of a layer up to its top, in slot order.
void updateEnemyLayer(int layer);
void drawEnemyLayer(int layer);
// One past the highest slot used in the layer since the stage started.
int enemyLayerTop(int layer);

// Records that touch the ship or are shot: the two collision steps of
// updateEnemy, callable alone for tests and for kinds that need them.
bool enemyShipContact(EnemyRecord& e);
void enemyShotContact(EnemyRecord& e);
// The record's own circles as the collision tests see them.
void enemyHitShape(const EnemyRecord& e, HitShape& out);

// Every live slot, field by field, and the layer tops.
void digestEnemies(Digest& d);

}  // namespace qx
