/*
 * Holds the 600 enemy records and hands them out by layer: a spawn code is decoded into a layer
 * and a kind, allocEnemy takes a free slot of that layer, resets it, marks it new and raises the
 * layer's top so the layer walks reach it. updateEnemy runs one record's frame in a fixed order:
 * draw, kind behaviour, cull, listed parts, timers, terrain, ship contact, shot contact, and the
 * boss count, which can start the stage-clear cue. Both contact tests look at the record's own
 * circles and then at its listed parts. digestEnemies feeds the layer tops, every live record, the
 * parts and the ground marks to a digest.
 */
#include "enemies/enemy_pool.hpp"

#include <cmath>

#include "combat/collision.hpp"
#include "combat/player_ship.hpp"
#include "combat/shots.hpp"
#include "combat/weapons.hpp"
#include "enemies/enemy_draw.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_kinds.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/ground_marks.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "world/backgrounds.hpp"
#include "world/render.hpp"

namespace qx {

EnemyPool gEnemies;

namespace {

// SpawnCode bands, tested from the top: lowest code of the band, layer, and
// what is added to the code to give the kind.
struct CodeBand {
  int32_t from;
  int layer;
  int32_t kindOffset;
};
// The first band whose lowest code the spawn code reaches wins. For example, 170 gives layer 4,
// kind 10; 40 gives layer 1, kind 32; 1005 gives layer 6, kind 5; and 5 falls through to layer 0,
// kind 29.
constexpr CodeBand kCodeBands[] = {
    {1000, 6, -1000}, {208, 5, -208}, {160, 4, -160}, {112, 3, -112}, {64, 2, -64}, {32, 1, -8},
};
constexpr int32_t kBelowBandsOffset = 24;  // codes under 32: the stage kinds of layer 0

constexpr int32_t kStageClearCueCode = 87;
constexpr int16_t kStageClearCueCell = 5;  // outside the track range: the music stops
constexpr double kLayer6Scale = 99.0;
constexpr int32_t kRamDamageToEnemy = 64;

// Layers 0, 1 and 6 get no collision at all. Layer 6 also runs at scale 99, and the contact tests
// skip any record whose scale is not 100.
void applyLayerSettings(EnemyRecord& e, int layer) {
  switch (layer) {
    case 0:
    case 1:
      e.hitMode = kHitNone;
      break;
    case 3:
      e.shadowOffset = -1;
      break;
    case 4:
    case 5:
      e.airShadow = 1;
      break;
    case 6:
      e.hitMode = kHitNone;
      e.airShadow = 1;
      e.scale = kLayer6Scale;
      break;
    default:
      break;
  }
}

// Steps a frame counter by one and wraps it at kFrameWrap.
int32_t wrapCounter(int32_t v) { return (v + 1) % kFrameWrap; }

bool validPartSlot(int16_t s) { return s >= 0 && s < kPartSlots; }

// A listed part that takes part in its parent's contact this frame.
bool partInContact(const EnemyPartRecord& p, const EnemyRecord& e) {
  // The part must be active (state 2) and visible, and its parent must still be this enemy.
  return p.state == 2 && p.visible == 1 && partBelongsTo(p, e);
}

// Walks the lower list and then the upper list, bounded by both the count and the array size,
// skipping entries that are not part slots. fn returns false to end the whole walk at once.
template <typename Fn>
void forEachListedPart(EnemyRecord& e, Fn&& fn) {
  for (int i = 0; i < e.lowerPartCount && i < kLowerPartSlots; ++i)
    if (validPartSlot(e.lowerParts[i]) && !fn(partAt(e.lowerParts[i]))) return;
  for (int i = 0; i < e.upperPartCount && i < kUpperPartSlots; ++i)
    if (validPartSlot(e.upperParts[i]) && !fn(partAt(e.upperParts[i]))) return;
}

bool shootableClass(int16_t mode) { return mode == kHitBoth || mode == kHitShotsOnly; }
bool touchingClass(int16_t mode) { return mode == kHitShipOnly || mode == kHitBoth; }

// Parts that are hit areas of the parent: shots against them count for it.
bool hitArea(const EnemyPartRecord& p, const EnemyRecord& e) {
  return partInContact(p, e) && p.ownDamage < 1 && shootableClass(p.hitMode);
}

// Shots against an enemy: its own circles while it is on screen, then the
// listed parts that are hit areas of it, all reporting its hit points.
struct EnemyTarget {
  // Shape 0 is the enemy's own circles, and shapes 1 onwards are its listed entries. Entries that
  // are not hit areas still count in shapeCount but give no shape. The lock type is 0 with an
  // enemy slot or 1 with a part slot.
  EnemyRecord& e;
  int shapeCount() const { return 1 + e.lowerPartCount + e.upperPartCount; }
  bool shape(int i, HitShape* out, int16_t* lockType, int16_t* lockIndex) const {
    if (i == 0) {
      if (e.onScreen != 1) return false;
      enemyHitShape(e, *out);
      *lockType = 0;
      *lockIndex = e.slot;
      return true;
    }
    const int16_t slot = listedPartSlot(i - 1);
    if (!validPartSlot(slot)) return false;
    const EnemyPartRecord& p = partAt(slot);
    if (!hitArea(p, e)) return false;
    partHitShape(p, e.hp, *out);
    *lockType = 1;
    *lockIndex = p.slot;
    return true;
  }
  // Entry n of the lower list, then of the upper list; -1 past either's end.
  int16_t listedPartSlot(int n) const {
    // With 3 lower and 2 upper entries, n = 4 gives upperParts[1] and n = 5 gives -1.
    if (n < e.lowerPartCount) return n < kLowerPartSlots ? e.lowerParts[n] : int16_t{-1};
    n -= e.lowerPartCount;
    return n < e.upperPartCount && n < kUpperPartSlots ? e.upperParts[n] : int16_t{-1};
  }
  bool offerPoint(double* x, double* y) const {
    // No aim point once the enemy is off screen or out of hit points.
    if (!onScreen(e.x, e.y, e.drawMargin) || e.hp <= 0) return false;
    *x = e.x;
    *y = e.y;
    return true;
  }
  // Damage always goes to the enemy, even when the shot struck one of its hit-area parts.
  void takeDamage(int32_t damage) { damageEnemy(e, damage); }
};

// stageEndSeq is set before the allocation, so the boss check never starts this twice, even when
// layer 2 has no free slot and no cue is made. Code 87 decodes to layer 2, kind 23
// (kKindMusicCue).
void startStageClear() {
  gGame.stageEndSeq = 1;
  int32_t code = kStageClearCueCode;
  EnemyRecord* cue = allocEnemy(code, 0);
  if (!cue) return;
  cue->kind = code;
  cue->delayClass = 0;
  cue->fromMap = 0;
  cue->angle = 512;
  cue->heading = 512.0;
  cue->x = 0.0;
  cue->y = 0.0;
  cue->drawMargin = 32;
  cue->parent = nullptr;
  cue->spawnParam1 = 0;
  cue->spawnParam2 = 0;
  cue->cell = kStageClearCueCell;
}

}  // namespace

// Searches from the top layer down; slot 300 gives layer 3, whose first slot is 280.
int enemyLayerOf(int slot) {
  if (slot < 0 || slot >= kEnemySlots) return -1;
  for (int l = kEnemyLayers - 1; l >= 0; --l)
    if (slot >= kEnemyLayerStart[l]) return l;
  return -1;
}

SpawnCode decodeSpawnCode(int32_t code) {
  for (const CodeBand& b : kCodeBands)
    if (code >= b.from) return SpawnCode{b.layer, code + b.kindOffset};
  return SpawnCode{0, code + kBelowBandsOffset};
}

// Keeps the slot index through the reset and records the rank at this moment.
void resetEnemy(EnemyRecord& e) {
  const int16_t slot = e.slot;
  e = EnemyRecord{};
  e.slot = slot;
  e.rankAtSpawn = gGame.rank;
}

// A negative startOffset counts as 0. The slot is written before resetEnemy so that the reset
// keeps it.
EnemyRecord* allocEnemy(int32_t& code, int16_t startOffset) {
  const SpawnCode sc = decodeSpawnCode(code);
  code = sc.kind;
  const int begin = kEnemyLayerStart[sc.layer] + (startOffset > 0 ? startOffset : 0);
  const int end = kEnemyLayerStart[sc.layer + 1];
  for (int i = begin; i < end; ++i) {
    EnemyRecord& e = gEnemies.records[i];
    if (e.state != kEnemyFree) continue;
    e.slot = static_cast<int16_t>(i);
    resetEnemy(e);
    e.state = kEnemyNew;
    // The top only grows, so updateEnemyLayer and drawEnemyLayer reach the new slot.
    if (gEnemies.layerTop[sc.layer] < i + 1) gEnemies.layerTop[sc.layer] = static_cast<int16_t>(i + 1);
    applyLayerSettings(e, sc.layer);
    return &e;
  }
  return nullptr;
}

EnemyRecord* spawnEnemy(int32_t code, int16_t cell, double x, double y, int32_t angle,
                        int32_t param1, int32_t param2, int16_t delay, uint8_t fromMap,
                        int16_t startOffset, EnemyRecord* parent) {
  EnemyRecord* e = allocEnemy(code, startOffset);
  if (!e) return nullptr;
  // A parent keeps one child link, so a second child spawned from it replaces the first in that
  // link.
  e->parent = parent;
  if (parent) {
    e->isChild = 1;
    parent->child = e;
    parent->hasChild = 1;
  }
  e->kind = code;
  e->spawnParam1 = param1;
  e->spawnParam2 = param2;
  e->delayClass = delay;
  e->fromMap = fromMap;
  e->x = x;
  e->y = y;
  // C++ keeps the sign of the remainder, so a negative angle stays negative (-10 stays -10).
  const int32_t a = angle % 1024;
  e->angle = static_cast<int16_t>(a);
  e->heading = static_cast<double>(a);
  e->drawMargin = 32;
  e->cell = cell;
  return e;
}

void resetEnemyPool() {
  // Writing the index before the reset makes every slot hold its own index afterwards.
  for (int i = 0; i < kEnemySlots; ++i) {
    gEnemies.records[i].slot = static_cast<int16_t>(i);
    resetEnemy(gEnemies.records[i]);
  }
}

void resetEnemyLayerTops() {
  for (int l = 0; l < kEnemyLayers; ++l) gEnemies.layerTop[l] = kEnemyLayerStart[l];
}

void resetEnemyPools() {
  resetEnemyPool();
  resetPartPool();
  // Also hooks the enemy shadow drawing into the shadow pass.
  gShadowPainters.enemy = &drawEnemyShadow;
}

void enemyHitShape(const EnemyRecord& e, HitShape& out) {
  out.x = e.x;
  out.y = e.y;
  out.angle = e.angle;
  out.hp = e.hp;
  out.radius = e.hitRadius;
  out.forward = e.hitOffsetX;
  out.side = e.hitOffsetY;
  out.count = kEnemyCircles;
}

// Only an active record at full scale, and only while the ship is not dying. The own circles count
// only on screen and in a touching class. After that the parts are tried until one touches, each
// reporting its own hp if it takes its own damage, otherwise the enemy's. Any touch costs the
// enemy 64 hit points and returns true.
bool enemyShipContact(EnemyRecord& e) {
  if (e.state != kEnemyActive || e.scale != 100.0 || gShip.deathTimer != 0) return false;
  bool touched = false;
  HitShape shape;
  if (e.onScreen == 1 && touchingClass(e.hitMode)) {
    enemyHitShape(e, shape);
    touched = shipTouches(shape);
  }
  if (!touched) {
    forEachListedPart(e, [&](EnemyPartRecord& p) {
      if (!partInContact(p, e) || !touchingClass(p.hitMode)) return true;
      partHitShape(p, p.ownDamage >= 1 ? p.hp : e.hp, shape);
      touched = shipTouches(shape);
      return !touched;
    });
  }
  if (touched) damageEnemy(e, kRamDamageToEnemy);
  return touched;
}

void enemyShotContact(EnemyRecord& e) {
  if (e.state != kEnemyActive || e.scale != 100.0 || !shootableClass(e.hitMode)) return;
  EnemyTarget target{e};
  shotsAgainst(target, SparkRule::EveryStoppingHit);
}

void updateEnemy(EnemyRecord& e) {
  // A free record is reset on every pass and does nothing else.
  if (e.state == kEnemyFree) {
    resetEnemy(e);
    return;
  }
  // The draw comes before the behaviour, so the picture shows the state left by the last frame.
  // prevX and prevY are saved before the kind moves the record.
  drawEnemy(e);
  e.prevX = e.x;
  e.prevY = e.y;

  updateEnemyKind(e);

  // A negative cullMargin turns culling off. With margin 32, x below -352 frees the record. It is
  // only marked free here: its parts and the rest of this frame still run, and the reset comes on
  // its next update.
  if (e.cullMargin >= 0) {
    const double m = e.cullMargin;
    if (e.x < -320.0 - m || e.x > 320.0 + m || e.y < -400.0 - m || e.y > 400.0 + m)
      e.state = kEnemyFree;
  }

  forEachListedPart(e, [&](EnemyPartRecord& p) {
    // A part whose parent is now another record is skipped, not updated.
    if (partBelongsTo(p, e)) updatePart(p);
    return true;
  });

  e.age = wrapCounter(e.age);
  e.phaseTimer = wrapCounter(e.phaseTimer);
  if (e.wait > 0) e.wait -= 1;

  // Records that are shots-only or hidden, and not told to ignore terrain, switch between the two
  // each frame depending on isInTerrain. While hidden, the record can neither be shot nor touched,
  // its phase timer is held at 0, and wait stays at 48.
  if (e.hitMode >= kHitShotsOnly && e.ignoreTerrain == 0)
    e.hitMode = isInTerrain(e.x, e.y) ? kHitHidden : kHitShotsOnly;
  if (e.hitMode == kHitHidden) {
    e.phaseTimer = 0;
    e.wait = 48;
  }

  enemyShipContact(e);
  enemyShotContact(e);

  // Clearing isBoss makes each boss count down bossesLeft once, whether it is freed or leaving
  // (state 5 and up).
  if (e.isBoss == 1 && (e.state == kEnemyFree || e.state >= kEnemyLeaving)) {
    e.isBoss = 0;
    gGame.bossesLeft -= 1;
    if (gGame.bossesLeft <= 0 && gGame.stageEndSeq == 0) startStageClear();
  }
}

void drawEnemyPaused(EnemyRecord& e) { drawEnemy(e); }

int enemyLayerTop(int layer) {
  if (layer < 0 || layer >= kEnemyLayers) return 0;
  return gEnemies.layerTop[layer];
}

void updateEnemyLayer(int layer) {
  if (layer < 0 || layer >= kEnemyLayers) return;
  const int end = kEnemyLayerStart[layer + 1];
  // The top is read afresh each step: a record spawned further up the layer
  // during this walk gets its first update in the same frame.
  for (int i = kEnemyLayerStart[layer]; i < gEnemies.layerTop[layer] && i < end; ++i)
    updateEnemy(gEnemies.records[i]);
}

void drawEnemyLayer(int layer) {
  if (layer < 0 || layer >= kEnemyLayers) return;
  const int end = kEnemyLayerStart[layer + 1];
  for (int i = kEnemyLayerStart[layer]; i < gEnemies.layerTop[layer] && i < end; ++i)
    drawEnemyPaused(gEnemies.records[i]);
}

namespace {

// Hashes the array's raw bytes in one call.
template <typename T, size_t N>
void digestArray(Digest& d, const T (&a)[N]) {
  d.bytes(a, sizeof a);
}

}  // namespace

void digestEnemies(Digest& d) {
  for (int l = 0; l < kEnemyLayers; ++l) d.value(gEnemies.layerTop[l]);
  for (int i = 0; i < kEnemySlots; ++i) {
    const EnemyRecord& e = gEnemies.records[i];
    if (e.state == kEnemyFree) continue;
    d.value(i);
    // Links are written as slot numbers, -1 for null, so the digest does not depend on addresses.
    d.value(static_cast<int16_t>(e.parent ? e.parent->slot : -1));
    d.value(static_cast<int16_t>(e.child ? e.child->slot : -1));
    d.value(e.isChild), d.value(e.hasChild), d.value(e.depth);
    d.value(e.prevX), d.value(e.prevY), d.value(e.x), d.value(e.y), d.value(e.vx), d.value(e.vy);
    d.value(e.spawnParam1), d.value(e.spawnParam2), d.value(e.delayClass), d.value(e.fromMap);
    digestArray(d, e.hitRadius), digestArray(d, e.hitOffsetX), digestArray(d, e.hitOffsetY);
    d.value(e.state), d.value(e.age), d.value(e.rankAtSpawn), d.value(e.phaseTimer);
    d.value(e.wait), d.value(e.hp), d.value(e.maxHp), d.value(e.score), d.value(e.kind);
    d.value(e.heading), d.value(e.angle), d.value(e.cell), d.value(e.shadowOffset);
    d.value(e.shadowScale), d.value(e.airShadow), d.value(e.brightness), d.value(e.speed);
    d.value(e.aux16a), digestArray(d, e.aux32), digestArray(d, e.auxF);
    d.value(e.ignoreTerrain), d.value(e.onScreen), d.value(e.hitMode), d.value(e.drawMargin);
    d.value(e.cullMargin), d.value(e.flash), d.value(e.blendMode), d.value(e.blendAlpha);
    d.value(e.scale), d.value(e.isBoss), d.value(e.aux32b), d.value(e.auxFb), d.value(e.aux16b);
    d.value(e.lowerPartCount), d.value(e.upperPartCount);
    digestArray(d, e.lowerParts), digestArray(d, e.upperParts), d.value(e.slot);
  }
  digestParts(d);
  digestGroundMarks(d);
}

}  // namespace qx
