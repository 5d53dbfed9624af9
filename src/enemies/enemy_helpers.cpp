/*
 * Shared enemy routines: toughness and score from the balance formulas, fire timing from a
 * record's phase timer and wait, entry at the field's edges, homing, and terrain and road lookups.
 * The lookups convert field points to map pixels and then to 32-pixel cells. Leaving the field and
 * destruction free the record by setting its state to kEnemyFree. Destruction may first take a
 * slot in layer 6 for a wreck that copies the dying record's position, motion and shadow. The boss
 * helpers make bodies and parts harmless burnt or wreck pieces, and bossPartActs chains the part
 * helpers of enemy_parts into one frame.
 */
#include "enemies/enemy_helpers.hpp"

#include <cmath>

#include "core/angles.hpp"
#include "combat/balance.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "world/effects.hpp"
#include "world/render.hpp"
#include "world/scroll.hpp"
#include "world/stage_map.hpp"

namespace qx {

namespace {

// Score multiplier per whole square root of the size passed to setToughness.
constexpr int32_t kScorePerRoot = 200;
// Map y is scaled by 280/400 into the view's rows, so y 200 becomes the view centre plus 140.
constexpr double kViewHalfRows = 280.0;  // the map's rows squeezed around the view
constexpr double kMapHalfRows = 400.0;

// Solid terrain: the shape codes and how their solid part trims the cell
// (left, right, top and bottom edges move by these).
struct TerrainShape {
  int16_t code;
  int16_t left, right, top, bottom;
};
// For each shape the solid box is the 32-pixel cell with its edges moved by these amounts. Code 1
// gives left l+16 and top t+16, the bottom-right quarter; code 2 gives the bottom half.
constexpr TerrainShape kTerrainShapes[] = {
    {1, 16, 0, 16, 0},  {2, 0, 0, 16, 0},  {3, 0, -16, 16, 0},
    {17, 16, 0, 0, 0},  {18, 0, 0, 0, 0},  {19, 0, -16, 0, 0},
    {33, 16, 0, 0, -16}, {34, 0, 0, 0, -16}, {35, 0, -16, 0, -16},
};
// The fully solid code is answered before the shape table is searched.
constexpr int16_t kSolidCode = 18;

// Road codes 48 to 63 give headings (code - 48) x 64, sixteen directions of the 1024-unit turn;
// code 47 marks a road's end.
constexpr int16_t kRoadEnd = 47;
constexpr int16_t kRoadFirst = 48;
constexpr int16_t kRoadLast = 63;

// Kind of the falling wreck record and the sound played when one is spawned.
constexpr int32_t kWreckCode = 1022;
constexpr int kWreckSound = 16;

// Map pixel of a field point.
double mapPixelX(double x) { return x + 320.0 - gScroll.x; }
// Field y from -400 to 400 maps to map pixels 160 to 960; x is shifted by the horizontal scroll.
double mapPixelY(double y) { return y + 560.0; }

// The field is 640 by 800 around the origin, grown by m on every side.
bool insideField(double x, double y, double m) {
  return -320.0 - m <= x && x <= 320.0 + m && -400.0 - m <= y && y <= 400.0 + m;
}

bool alive(int16_t state) { return state == 1 || state == 2; }

// When no layer from 1 on starts at start, layer 0 is used.
int layerStartingAt(int16_t start) {
  for (int l = 1; l < kEnemyLayers; ++l)
    if (kEnemyLayerStart[l] == start) return l;
  return 0;
}

// A part keeps its parent record in play while it is in use, attached, has a cell, is visible and
// lies inside the field by its own margin, a negative margin counting as 0.
bool partKeepsRecord(int16_t slot) {
  if (slot < 0 || slot >= kPartSlots) return false;
  const EnemyPartRecord& p = partAt(slot);
  if (!p.parent || p.state == 0 || p.cell < 0 || p.visible == 0) return false;
  return insideField(p.x, p.y, p.margin < 0.0 ? 0.0 : p.margin);
}

// The wreck's cell holds the dying record's kind. When allocation fails, no wreck appears and
// nothing else changes.
void spawnWreck(const EnemyRecord& e) {
  int32_t code = kWreckCode;
  EnemyRecord* w = allocEnemy(code, 1);
  if (!w) return;
  w->kind = code;
  w->delayClass = 0;
  w->fromMap = 0;
  w->parent = nullptr;
  w->x = e.x;
  w->y = e.y;
  w->spawnParam1 = 0;
  w->spawnParam2 = 0;
  w->cell = static_cast<int16_t>(e.kind);
  w->speed = e.speed;
  w->heading = e.heading;
  w->angle = e.angle;
  w->drawMargin = e.drawMargin;
  w->cullMargin = e.cullMargin;
  w->shadowOffset = e.shadowOffset;
  w->shadowScale = e.shadowScale;
}

// Whether the wreck layer has a free slot from its second slot on.
bool wreckSlotFree() {
  // The search starts one slot past the start of layer 6, so the first slot of that layer is never
  // used for wrecks.
  for (int i = kEnemyLayerStart[6] + 1; i < kEnemyLayerStart[7]; ++i)
    if (gEnemies.records[i].state == kEnemyFree) return true;
  return false;
}

}  // namespace

// Size 10 gives root 3 and score 600; sizes 0 and 1 give 200. A negative size leaves the score as
// it was and never reaches sqrt.
void setToughness(EnemyRecord& e, int32_t size, int32_t rank) {
  e.hp = e.maxHp = enemyHitPoints(size, static_cast<int16_t>(rank));
  if (size >= 0) {
    const int32_t root = static_cast<int32_t>(std::sqrt(static_cast<double>(size)));
    e.score = kScorePerRoot * (root > 1 ? root : 1);
  }
}

// Period and phase are scaled first. A scaled period of 2 with phase 2 could never match
// phaseTimer % 2, so the phase becomes 1. Firing sets wait to period - 1, which holds off refires
// until the wait has run down.
bool fireTimer(EnemyRecord& e, int16_t period, int16_t phase, int32_t level, int32_t rank) {
  const int16_t lv = static_cast<int16_t>(level), rk = static_cast<int16_t>(rank);
  const int32_t p = fireInterval(period, lv, rk);
  int32_t o = fireInterval(phase, lv, rk);
  if (p == 2 && o == p) o = 1;
  if (e.wait > 0) return false;
  if (p <= 0 || e.phaseTimer % p != o) return false;
  e.wait = static_cast<int16_t>(p - 1);
  return true;
}

// fromMap is cleared, so the shift runs once. Delay class -1 enters at the right edge and 1 at the
// left; both return before the y snap. Class 0 moves 16 right. A y beyond ±400 is then put just
// outside that edge by m.
void placeAtEdge(EnemyRecord& e, double m) {
  if (e.fromMap == 1) {
    e.fromMap = 0;
    if (e.delayClass == -1) {
      e.x = 320.0 + m;
      e.delayClass = 0;
      return;
    }
    if (e.delayClass == 1) {
      e.x = -320.0 - m;
      e.delayClass = 0;
      return;
    }
    if (e.delayClass == 0) e.x += 16.0;
  }
  if (e.y > 400.0)
    e.y = 400.0 + m;
  else if (e.y < -400.0)
    e.y = -400.0 - m;
}

// The flags are restored after placeAtEdge so the view pass below sees them again. Side entries
// have their y squeezed around the view centre. An out-of-range y goes 280 rows plus m above or
// below that centre.
void placeAtEdgeView(EnemyRecord& e, double m) {
  const uint8_t fromMap = e.fromMap;
  const int16_t delayClass = e.delayClass;
  placeAtEdge(e, m);
  e.fromMap = fromMap;
  e.delayClass = delayClass;
  const double c = viewCentreY();
  if (e.fromMap == 1) {
    e.fromMap = 0;
    if (e.delayClass == -1 || e.delayClass == 1) {
      e.x = e.delayClass == -1 ? 320.0 + m : -320.0 - m;
      e.delayClass = 0;
      e.y = e.y * kViewHalfRows / kMapHalfRows + c;
      return;
    }
    if (e.delayClass == 0) e.x += 16.0;
  }
  if (e.y > 400.0)
    e.y = c + kViewHalfRows + m;
  else if (e.y < -400.0)
    e.y = c - kViewHalfRows - m;
}

// Integer average of two truncated values. With viewY 1000: (520 + 1000) / 2 = 760, giving -1320.
int32_t viewCentreY() {
  const double v = gGame.viewY;
  return -560 - (truncInt(v - 480.0) + truncInt(v)) / 2;
}

// The direction to the ship is returned even when the ship is dead; the heading then stays as it
// was and the record keeps flying straight.
int16_t homeAndMove(EnemyRecord& e, double turnStep) {
  const int16_t t = directionTo(e.x, e.y, shipCentreX(), shipCentreY());
  if (gShip.alive == 1) e.heading = turnToward(t, e.heading, turnStep);
  const int16_t h = angleIndexOf(e.heading);
  e.vx = CosineTable[h] * e.speed;
  e.vy = SineTable[h] * e.speed;
  e.x += e.vx;
  e.y += e.vy;
  return t;
}

// Only the column is looped, before the bounds check; an out-of-range row gives code 0.
int16_t codeAtPoint(double mx, double my, int32_t& column, int32_t& row) {
  column = loopColumn(truncInt(mx) / 32);
  row = truncInt(my) / 32;
  const StageMap& m = gStageMap;
  if (column < 0 || column >= m.width || row < 0 || row >= m.height) return 0;
  return codeAt(row, column);
}

// The first table row with this code decides. Codes not in the table, including 0 outside the map,
// are never solid.
bool isInTerrain(double x, double y) {
  const double mx = mapPixelX(x), my = mapPixelY(y);
  int32_t column = 0, row = 0;
  const int16_t code = codeAtPoint(mx, my, column, row);
  if (code == kSolidCode) return true;
  for (const TerrainShape& s : kTerrainShapes) {
    if (s.code != code) continue;
    const double l = 32.0 * column, t = 32.0 * row;
    const double left = l + s.left, right = l + 32.0 + s.right;
    const double top = t + s.top, bottom = t + 32.0 + s.bottom;
    return left <= mx && mx <= right && top <= my && my <= bottom;
  }
  return false;
}

// The heading is re-read only when a 16-pixel line is crossed inside the same 32-pixel cell, that
// is, the cell's centre line. For example, x 15 to 17 in cell 0 triggers a re-read, while 31 to 33
// crosses a cell border and keeps the current heading.
double roadDirection(double x, double y, double prevX, double prevY, double current) {
  const int32_t mx = truncInt(mapPixelX(x)), my = truncInt(mapPixelY(y));
  const int32_t px = truncInt(mapPixelX(prevX)), py = truncInt(mapPixelY(prevY));
  const bool halfX = mx / 16 != px / 16, halfY = my / 16 != py / 16;
  if (!halfX && !halfY) return current;
  const bool centreX = halfX && mx / 32 == px / 32;
  const bool centreY = halfY && my / 32 == py / 32;
  if (!centreX && !centreY) return current;
  int32_t column = 0, row = 0;
  const int16_t code = codeAtPoint(mapPixelX(x), mapPixelY(y), column, row);
  if (code == kRoadEnd) return -1.0;
  if (code >= kRoadFirst && code <= kRoadLast) return (code - kRoadFirst) * 64.0;
  return current;
}

// Slots are bounded by the layer's top and by the next layer's start. States 0 and 1 are never
// counted.
int16_t countEnemies(int16_t maxState, int16_t layerStart, int32_t kind, uint8_t mode,
                     int16_t tolerance, double y) {
  if (mode > 1) return 0;
  const int layer = layerStartingAt(layerStart);
  int16_t n = 0;
  for (int i = kEnemyLayerStart[layer]; i < gEnemies.layerTop[layer] && i < kEnemyLayerStart[layer + 1]; ++i) {
    const EnemyRecord& e = gEnemies.records[i];
    if (e.state < 2 || e.state > maxState || e.kind != kind) continue;
    if (mode == 1 && std::fabs(e.y - y) > tolerance) continue;
    ++n;
  }
  return n;
}

void checkLinks(EnemyRecord& e) {
  if (e.isChild == 1 && (!e.parent || !alive(e.parent->state))) e.isChild = 0;
  if (e.hasChild == 1 && (!e.child || !alive(e.child->state))) e.hasChild = 0;
}

// A negative draw margin counts as 0. Any attached upper or lower part that still keeps the record
// stops it from being freed.
bool leaveWhenOutside(EnemyRecord& e) {
  const double m = e.drawMargin > 0 ? e.drawMargin : 0;
  if (insideField(e.x, e.y, m)) return false;
  for (int i = 0; i < e.lowerPartCount && i < kLowerPartSlots; ++i)
    if (partKeepsRecord(e.lowerParts[i])) return false;
  for (int i = 0; i < e.upperPartCount && i < kUpperPartSlots; ++i)
    if (partKeepsRecord(e.upperParts[i])) return false;
  e.state = kEnemyFree;
  return true;
}

// One roll in three (r == 1) makes a wreck, but only while gFar is not visible and a wreck slot is
// free. The wreck gets the effect at a random rotation and a sound. Otherwise the effect picks the
// explosion size, with a random mirror.
void destroyEnemy(EnemyRecord& e, int16_t effect, int32_t layer) {
  const int32_t r = nextRandom() % 3;
  if (r == 1 && !gFar.visible && wreckSlotFree()) {
    spawnWreck(e);
    const int32_t rotation = nextRandom() % 1024;
    spawnEffect(effect, e.x, e.y, 0, 0.0, layer, 1.0, rotation);
    e.state = kEnemyFree;
    requestSound(kWreckSound);
    return;
  }
  const bool mirror = nextRandom() % 2 == 0;
  if (effect == 0)
    spawnExplosionLarge(e.x, e.y, layer, true, mirror);
  else if (effect == 1)
    spawnExplosionMedium(e.x, e.y, layer, true, mirror);
  else
    spawnExplosionSmall(e.x, e.y, layer, true, mirror);
  e.state = kEnemyFree;
}

// Pieces that upperPiece cannot find (already freed or out of range) get no blast.
void burnOutBoss(EnemyRecord& e, std::initializer_list<int16_t> pieces, int32_t burntCell) {
  spawnExplosionLarge(e.x, e.y, kEffectLayerTop, true, true);
  for (int16_t i : pieces) {
    const EnemyPartRecord* p = upperPiece(e, i);
    if (p) spawnExplosionMedium(p->x, p->y, kEffectLayerTop, true, true);
  }
  e.state = kEnemyLeaving;
  e.cell = burntCell;
  e.hitMode = kHitNone;
  e.speed = 0.0;
}

// State 4 is the wreck state that bossPartActs keeps following along with the body.
void wreckBossPart(EnemyPartRecord& p, int32_t wreckCell) {
  spawnExplosionSmall(p.x, p.y, kEffectLayerTop, true, true);
  p.state = 4;
  p.cell = wreckCell;
  p.hitMode = kHitNone;
  p.burst = 0;
}

// A part with no parent is freed at once.
bool bodyGoneFrees(EnemyPartRecord& p) {
  if (p.parent && p.parent->state == kEnemyActive) return false;
  p.state = 0;
  return true;
}

// A state 3 part becomes a wreck this frame and returns false. Wreck parts (state 4) still follow
// and recoil but return false; only state 2 returns true.
bool bossPartActs(EnemyPartRecord& p, int32_t wreckCell) {
  if (p.state == 3) {
    wreckBossPart(p, wreckCell);
    return false;
  }
  if ((p.state != 2 && p.state != 4) || bodyGoneFrees(p)) return false;
  followParent(p);
  applyRecoil(p);
  return p.state == 2;
}

}  // namespace qx
