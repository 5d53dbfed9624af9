#include "pilot/judge.hpp"

#include <algorithm>
#include <cmath>

#include "combat/bullet_kinds.hpp"
#include "combat/bullets.hpp"
#include "combat/items.hpp"
#include "combat/missiles.hpp"
#include "combat/player_ship.hpp"
#include "enemies/enemy_pool.hpp"
#include "core/angles.hpp"
#include "core/game_state.hpp"

namespace qx {

namespace {

// Worth of the stock in points of score.
constexpr double kLifeWorth = 40000.0;
constexpr double kBombWorth = 6000.0;
constexpr double kWeaponLevelWorth = 5000.0;

// Danger: anything that hurts within this reach of the ship pushes it away,
// the nearer the harder.
constexpr double kDangerReach = 72.0;
constexpr double kDangerWeight = 4.0;
constexpr double kBodyReachExtra = 24.0;

// Aim: the ship shoots along +x, so it wants the nearest target ahead on its
// own line; a target behind it or far off counts less.
constexpr double kAimWeight = 6.0;
constexpr double kAimAheadMargin = 24.0;

// Items draw the ship toward them.
constexpr double kItemWeight = 10.0;

// Room: the rear third of the field leaves time to see what comes; the
// side edges leave no way out.
constexpr double kHomeX = -170.0;
constexpr double kHomeWeight = 0.02;
constexpr double kEdgeY = 300.0;
constexpr double kEdgeWeight = 0.5;

double distance(double ax, double ay, double bx, double by) {
  return std::sqrt((ax - bx) * (ax - bx) + (ay - by) * (ay - by));
}

double distanceToSegment(double px, double py, double ax, double ay, double bx, double by) {
  const double dx = bx - ax, dy = by - ay;
  const double len2 = dx * dx + dy * dy;
  double t = len2 > 0.0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0;
  t = std::clamp(t, 0.0, 1.0);
  return distance(px, py, ax + t * dx, ay + t * dy);
}

double dangerNear(double d) {
  if (d >= kDangerReach) return 0.0;
  const double in = kDangerReach - d;
  return in * in * kDangerWeight;
}

// A beam, or the line that announces one, threatens its whole path to the
// edge of the field, not only its muzzle.
constexpr double kBeamPathReach = 640.0;

double beamPathDanger(const BulletRecord& b, const PlayerShip& s) {
  const int16_t h = normaliseAngle(b.drawHeading);
  const double ex = b.x + CosineTable[h] * kBeamPathReach, ey = b.y + SineTable[h] * kBeamPathReach;
  return dangerNear(distanceToSegment(s.x, s.y, b.x, b.y, ex, ey) - b.beamWidth / 2.0);
}

double bulletDanger(const PlayerShip& s, bool readsWarnings) {
  double danger = 0.0;
  for (const BulletRecord& b : gBullets) {
    if (b.state == kBulletFree || !b.hitsShip) continue;
    danger += dangerNear(distance(b.x, b.y, s.x, s.y));
    if (readsWarnings && b.kind == kBulletBeam && b.state == kBulletActive) danger += beamPathDanger(b, s);
  }
  for (const MissileRecord& m : gMissiles) {
    if (m.state == kMissileFree) continue;
    danger += dangerNear(distance(m.x, m.y, s.x, s.y));
  }
  return danger;
}

bool isLive(const EnemyRecord& e) { return e.state == kEnemyActive && e.hp > 0 && e.onScreen; }
bool rams(const EnemyRecord& e) { return e.hitMode == kHitBoth || e.hitMode == kHitShipOnly; }
bool shootable(const EnemyRecord& e) { return e.hitMode == kHitBoth || e.hitMode == kHitShotsOnly; }

double enemyValue(const PlayerShip& s) {
  double danger = 0.0;
  double bestAim = -1.0;
  for (const EnemyRecord& e : gEnemies.records) {
    if (!isLive(e)) continue;
    if (rams(e)) danger += dangerNear(distance(e.x, e.y, s.x, s.y) - kBodyReachExtra);
    if (!shootable(e) || e.x < s.x + kAimAheadMargin) continue;
    const double off = std::abs(e.y - s.y);
    if (bestAim < 0.0 || off < bestAim) bestAim = off;
  }
  const double aim = bestAim < 0.0 ? 0.0 : std::min(bestAim, 240.0) * kAimWeight;
  return -danger - aim;
}

double itemValue(const PlayerShip& s) {
  double nearest = -1.0;
  for (const ItemRecord& it : gItems.slot) {
    if (it.state == 0) continue;
    const double d = distance(it.x, it.y, s.x, s.y);
    if (nearest < 0.0 || d < nearest) nearest = d;
  }
  return nearest < 0.0 ? 0.0 : -std::min(nearest, 400.0) * kItemWeight;
}

double roomValue(const PlayerShip& s) {
  const double back = s.x - kHomeX;
  double v = -back * back * kHomeWeight;
  const double edge = std::abs(s.y) - kEdgeY;
  if (edge > 0.0) v -= edge * edge * kEdgeWeight;
  return v;
}

}  // namespace

Killer nearestKiller() {
  const double sx = shipCentreX(), sy = shipCentreY();
  Killer k;
  double best = 1.0e9;
  for (const BulletRecord& b : gBullets) {
    // Smoke-trailing debris has no hit circle and hurts nothing.
    if ((b.state != kBulletActive && b.state != kBulletEnding) || b.hitsShip != 1 || b.radius[0] < 0) continue;
    const double d = b.length > 0.0 ? distanceToSegment(sx, sy, b.x, b.y, b.tipX, b.tipY) : distance(b.x, b.y, sx, sy);
    if (d < best) {
      best = d;
      k = Killer{Killer::kBullet, b.kind};
    }
  }
  for (const MissileRecord& m : gMissiles) {
    if (m.state == kMissileFree) continue;
    const double d = distance(m.x, m.y, sx, sy);
    if (d < best) {
      best = d;
      k = Killer{Killer::kMissile, m.kind};
    }
  }
  for (const EnemyRecord& e : gEnemies.records) {
    if (e.state != kEnemyActive || !rams(e)) continue;
    const double d = distance(e.x, e.y, sx, sy);
    if (d < best) {
      best = d;
      k = Killer{Killer::kEnemy, e.kind};
    }
  }
  return k;
}

double holdingsValue() {
  const PlayerShip& s = gShip;
  return gGame.score + s.lives * kLifeWorth + s.bombs * kBombWorth +
         (s.weaponLevel[0] + s.weaponLevel[1]) * kWeaponLevelWorth;
}

double placementValue(bool readsWarnings) {
  const PlayerShip& s = gShip;
  return -bulletDanger(s, readsWarnings) + enemyValue(s) + itemValue(s) + roomValue(s);
}

}  // namespace qx
