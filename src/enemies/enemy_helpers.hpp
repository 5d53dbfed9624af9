// What the enemy kinds share: toughness and score, fire timing, entry at the
// field's edges, homing, terrain and road queries, counting, links, leaving
// the field and destruction. Their constants and truncations set the game's
// balance, so they live in one place.
//
// enemyHitPoints, fireInterval and scaledRate are the balance formulas of
// combat/balance.hpp; the kinds call them from there.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace qx {

struct EnemyRecord;
struct EnemyPartRecord;

// hp = maxHp = enemyHitPoints(size, rank); a size >= 0 also sets the score
// to 200 x max(1, trunc(sqrt(size))).
void setToughness(EnemyRecord& e, int32_t size, int32_t rank);
// True once per scaled period, at the scaled phase within it (the period
// must be positive); firing sets wait to the period - 1.
bool fireTimer(EnemyRecord& e, int16_t period, int16_t phase, int32_t level, int32_t rank);
// Inside a burst, a shot falls on the frames whose burst count, taken
// modulo the spacing, equals the offset. A spacing of 0 (a zero base in the
// balance table) fires nothing rather than dividing by it.
inline bool burstShotDue(int32_t burst, int32_t every, int32_t at) { return every > 0 && burst % every == at; }

// Map-placed records move to the field edge their delay class asks for.
void placeAtEdge(EnemyRecord& e, double margin);
// The same for small fighters, squeezed into the rows around the view.
void placeAtEdgeView(EnemyRecord& e, double margin);
// Field y at the middle of the view.
int32_t viewCentreY();
// Turns toward the ship (while it is alive) and moves along the heading;
// returns the direction to the ship.
int16_t homeAndMove(EnemyRecord& e, double turnStep);

// Code of the map cell under map pixel (mx, my), its looped column and row
// written out; 0 outside the map.
int16_t codeAtPoint(double mx, double my, int32_t& column, int32_t& row);
// Solid terrain under field point (x, y).
bool isInTerrain(double x, double y);
// A road follower's heading: re-read when a cell's centre line is crossed;
// -1.0 at a road's end.
double roadDirection(double x, double y, double prevX, double prevY, double current);

// Records of one layer (named by its first slot) with 2 <= state <= maxState
// and the kind; mode 1 also within tolerance of y, mode 0 all, others none.
int16_t countEnemies(int16_t maxState, int16_t layerStart, int32_t kind, uint8_t mode,
                     int16_t tolerance, double y);
// Drops child and parent flags whose record is no longer alive.
void checkLinks(EnemyRecord& e);
// Frees a record outside the field (by its draw margin) unless one of its
// parts is still in view; true when it was freed.
bool leaveWhenOutside(EnemyRecord& e);
// The record's end: sometimes a falling wreck, otherwise an explosion by
// size (0 large, 1 medium, other small) on an effect layer. Frees it.
void destroyEnemy(EnemyRecord& e, int16_t effect, int32_t layer);
// A many-part boss's end: a large blast on the body and a medium one on
// each named upper piece still standing, then the body lies burnt (its
// burnt cell), harmless and still, while it leaves.
void burnOutBoss(EnemyRecord& e, std::initializer_list<int16_t> pieces, int32_t burntCell);

// A boss part shot off: a small blast, then it stays on the body as a
// wreck of that cell, harmless.
void wreckBossPart(EnemyPartRecord& p, int32_t wreckCell);
// A part goes with a body that has left play: true (and the part freed)
// once its body is no longer active.
bool bodyGoneFrees(EnemyPartRecord& p);
// A boss part's common frame: shot off (state 3) it blasts and stays on the
// body as a wreck of that cell; it goes with a body that has left play;
// otherwise it follows the body and springs back from its recoil. True for a
// part in play that may act now.
bool bossPartActs(EnemyPartRecord& p, int32_t wreckCell);

}  // namespace qx
