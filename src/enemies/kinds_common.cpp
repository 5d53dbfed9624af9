// Motion and set-up steps shared by the generic kinds.
#include "enemies/kinds_common.hpp"

#include <cmath>

#include "combat/ship.hpp"
#include "core/angles.hpp"
#include "combat/bullets.hpp"
#include "combat/player_ship.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {
constexpr int32_t kJetKind = 22;
constexpr int16_t kBulletMargin = 64;
constexpr double kSteerRate = 4.0;
}  // namespace

// At most kEnemyCircles circles are copied, and any extra ones are ignored. Slots past the count
// keep whatever they held before.
void setHitCircles(EnemyRecord& e, const HitCircle* circles, int count) {
  for (int i = 0; i < count && i < kEnemyCircles; ++i) {
    e.hitRadius[i] = circles[i].radius;
    e.hitOffsetX[i] = circles[i].forward;
    e.hitOffsetY[i] = circles[i].side;
  }
}

// The heading is truncated to a table index before the lookup. The velocity is stored on the
// record as well as applied.
void moveByHeading(EnemyRecord& e) {
  const int16_t h = angleIndexOf(e.heading);
  e.vx = CosineTable[h] * e.speed;
  e.vy = SineTable[h] * e.speed;
  e.x += e.vx;
  e.y += e.vy;
}

bool moveOnGround(EnemyRecord& e, RoadMode road) {
  const int16_t push = normaliseAngle(e.aux16b);
  // The record moves by last frame's velocity plus a push of size auxFb along angle aux16b. The
  // velocity is only recomputed afterwards, so a change of speed or heading shows on screen one
  // frame later.
  e.x += e.auxFb * CosineTable[push] + e.vx;
  e.y += e.auxFb * SineTable[push] + e.vy;
  const int16_t h = angleIndexOf(e.heading);
  e.vx = CosineTable[h] * e.speed;
  e.vy = SineTable[h] * e.speed;
  bool changed = false;
  // A negative auxF[0] means the vehicle has left the road. From then on the road is no longer
  // read, and the heading stays as it is.
  if (road == RoadMode::Copy && e.auxF[0] >= 0.0) {
    const double before = e.auxF[0];
    e.auxF[0] = roadDirection(e.x, e.y, e.prevX, e.prevY, e.heading);
    // roadDirection can return a negative value. The heading is then left untouched, and the
    // negative value ends all further road reads.
    if (e.auxF[0] >= 0.0) e.heading = e.auxF[0];
    // Leaving the road also counts as a change, because the stored value goes from a direction to
    // a negative number.
    changed = e.auxF[0] != before;
  } else if (road == RoadMode::Steer && e.auxF[0] >= 0.0) {
    const double before = e.auxF[0];
    e.auxF[0] = roadDirection(e.x, e.y, e.prevX, e.prevY, e.auxF[0]);
    if (e.auxF[0] >= 0.0) e.heading = turnToward(e.auxF[0], e.heading, kSteerRate);
    changed = e.auxF[0] != before;
  }
  // The scroll is added last and outside the velocity, so ground records ride with the ground
  // whatever their own speed.
  e.x += gScroll.speed;
  return changed;
}

bool attachJetPair(EnemyRecord& e, int16_t first, double forward, double side, int32_t scale) {
  // Both flames are attached at angle 512, in lower-list slots first and first + 1, with the left
  // one first.
  attachLowerPart(first, kJetKind, 512, &e, nullptr, scale, forward, -side);
  if (e.state == 0) return false;
  attachLowerPart(static_cast<int16_t>(first + 1), kJetKind, 512, &e, nullptr, scale, forward, side);
  return e.state != 0;
}

int16_t toAngle(double a) { return angleIndexOf(a); }

// The % operator keeps the sign of a, so negative results are lifted by one full turn. For
// example, −100 gives 924 and 2050 gives 2.
int32_t wrapAngle(int32_t a) {
  a %= 1024;
  if (a < 0) a += 1024;
  return a;
}

double distanceToShip(double x, double y) {
  const double dx = shipCentreX() - x;
  const double dy = shipCentreY() - y;
  return std::sqrt(dx * dx + dy * dy);
}

int16_t aimAtShip(double x, double y) { return directionTo(x, y, shipCentreX(), shipCentreY()); }

double muzzleX(const EnemyPartRecord& p, double forward, double side, double angle) {
  return polarX(p.x, forward, side, angle);
}
double muzzleY(const EnemyPartRecord& p, double forward, double side, double angle) {
  return polarY(p.y, forward, side, angle);
}

bool gunGate(double aim, double baseAngle, double mx, double my, bool withTerrain) {
  // The negated form also rejects a NaN difference, which fails every comparison.
  if (!(std::fabs(angleDeltaF(aim, baseAngle)) < 64.0)) return false;
  if (isFireBlocked(mx, my)) return false;
  if (isOffScreen(8, mx, my)) return false;
  if (withTerrain && isInTerrain(mx, my)) return false;
  return true;
}

void fireBullet(int32_t kind, double x, double y, double speed, double angle) {
  spawnBullet(kind, kBulletMargin, x, y, speed, angle);
}

}  // namespace qx
