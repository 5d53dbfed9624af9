/*
 * Geometry for every contact test: squared-distance circle checks, the closest point of a segment
 * for beams, and a swept walk for fast enemy bullets. Callers pass an object's circles as a
 * HitShape. Circle tests stop at the first radius below 0 and beam tests at the first below 1, and
 * both report the object's hp at the first touching circle in list order. The ship tests read
 * gShip and end it through killShip. applyDamage only subtracts and plays the hit sound; state and
 * score are left to the caller.
 */
#include "combat/collision.hpp"

#include <cmath>

#include "combat/bullets.hpp"
#include "combat/ship.hpp"
#include "media/audio.hpp"

namespace qx {

namespace {

bool circleOnScreen(double x, double y, int16_t radius) { return !isOutside(x, y, radius, radius); }

// Strictly closer than reach, compared squared to avoid a root: reach 5 with dx 3 and dy 4 gives
// 25 < 25, false, so circles that just touch miss.
bool within(double cx, double cy, double x, double y, double reach) {
  const double dx = cx - x, dy = cy - y;
  return dx * dx + dy * dy < reach * reach;
}

// Closest point of segment A-B to C; false for a zero-length segment (the
// projection has no answer there and the original test then fails).
bool closestOnSegment(double ax, double ay, double bx, double by, double cx, double cy, double* px,
                      double* py) {
  const double dx = bx - ax, dy = by - ay;
  const double dd = dx * dx + dy * dy;
  if (dd == 0.0) return false;
  // t is C's projection along A-B as a fraction of its length, clamped to the segment. For A
  // (0,0), B (10,0) and C (15,3), t is 1.5, clamped to 1, so the closest point is B.
  double t = -((ax - cx) * dx + (ay - cy) * dy) / dd;
  if (t < 0.0) t = 0.0;
  if (t > 1.0) t = 1.0;
  *px = ax + t * dx;
  *py = ay + t * dy;
  return true;
}

}  // namespace

void requestHitSound() { requestSound(kHitSound); }

// An immune hit picks the immune spark kind; the spark appears at the shot's own position on the
// top effect layer.
void spawnHitSpark(int s, bool immune) {
  spawnEffect(immune ? kImmuneSparkKind : kSparkKind, gShots.x[s], gShots.y[s], 0, 0.0,
              kEffectLayerTop, 1.0, 0);
}

bool bulletHits(int16_t r, const BulletRecord& b, double cx, double cy) {
  if (b.state != kBulletActive) return false;
  // d is this frame's travel, measured from the position updateBullets saved before the kind step.
  const double mx = b.x - b.prevX, my = b.y - b.prevY;
  const double d = std::sqrt(mx * mx + my * my);
  for (int i = 0; i < kBulletCircles; ++i) {
    if (b.radius[i] < 0) break;
    const double reach = static_cast<double>(b.radius[i]) + r;
    if (reach <= 0.0) continue;  // nothing is strictly closer than 0
    // A move no longer than reach cannot skip over the target, so one test at the current position
    // is enough; the circle's offsets turn with drawHeading.
    if (d <= reach) {
      const double x = polarX(b.x, b.forward[i], b.side[i], b.drawHeading);
      const double y = polarY(b.y, b.forward[i], b.side[i], b.drawHeading);
      if (within(cx, cy, x, y, reach)) return true;
      continue;
    }
    // Swept: n points from the current position back toward the previous
    // one, the previous position itself left out.
    const int32_t n = static_cast<int32_t>(d / reach);
    // Here d > reach > 0, so n is at least 1. With d 20 and reach 6, n is 3 and the points lie 0,
    // 6.67 and 13.33 back along the move.
    const double stepX = mx / n, stepY = my / n;
    double px = b.x, py = b.y;
    for (int32_t k = 0; k < n; ++k) {
      const double x = polarX(px, b.forward[i], b.side[i], b.drawHeading);
      const double y = polarY(py, b.forward[i], b.side[i], b.drawHeading);
      if (within(cx, cy, x, y, reach)) return true;
      px -= stepX;
      py -= stepY;
    }
  }
  return false;
}

int32_t circleHitsObject(int16_t r, const HitShape& obj, double cx, double cy,
                         CircleContact* contact) {
  for (int i = 0; i < obj.count; ++i) {
    const int16_t radius = obj.radius[i];
    if (radius < 0) break;
    const double x = polarX(obj.x, obj.forward[i], obj.side[i], obj.angle);
    const double y = polarY(obj.y, obj.forward[i], obj.side[i], obj.angle);
    // Off-screen circles are skipped. The first touching circle in list order decides, not the
    // nearest, and contact receives its centre and radius.
    if (!circleOnScreen(x, y, radius)) continue;
    if (within(cx, cy, x, y, static_cast<double>(r) + radius)) {
      if (contact != nullptr) *contact = CircleContact{x, y, radius};
      return obj.hp;
    }
  }
  return kNoContact;
}

int32_t beamHitsObject(int16_t w, const HitShape& obj, double* tipX, double* tipY, double originX,
                       double originY, bool lockedHere) {
  for (int i = 0; i < obj.count; ++i) {
    const int16_t radius = obj.radius[i];
    if (radius < 1) break;
    const double x = polarX(obj.x, obj.forward[i], obj.side[i], obj.angle);
    const double y = polarY(obj.y, obj.forward[i], obj.side[i], obj.angle);
    // Off-screen circles count only for a laser locked on this object. The first circle within
    // radius + w, inclusive, moves the tip to the segment's closest point, which shortens the
    // beam.
    if (!lockedHere && !circleOnScreen(x, y, radius)) continue;
    double px = 0.0, py = 0.0;
    if (!closestOnSegment(*tipX, *tipY, originX, originY, x, y, &px, &py)) continue;
    const double dx = x - px, dy = y - py;
    if (std::sqrt(dx * dx + dy * dy) <= static_cast<double>(radius) + w) {
      *tipX = px;
      *tipY = py;
      return obj.hp;
    }
  }
  return kNoContact;
}

bool segmentHitsCircle(double* ax, double* ay, double bx, double by, double cx, double cy,
                       double r) {
  double px = 0.0, py = 0.0;
  if (!closestOnSegment(*ax, *ay, bx, by, cx, cy, &px, &py)) return false;
  const double dx = cx - px, dy = cy - py;
  // Here a circle that only touches counts: r equal to the distance is a hit, unlike the strict
  // circle tests.
  if (r < std::sqrt(dx * dx + dy * dy)) return false;
  *ax = px;
  *ay = py;
  return true;
}

bool applyDamage(int32_t* hp, int32_t damage) {
  *hp -= damage;
  requestHitSound();
  return *hp <= 0;
}

bool shipTouches(const HitShape& obj) {
  // A dying ship is skipped. The contact test runs before the alive check, and only a ship with
  // alive 1 is killed.
  if (gShip.deathTimer != 0) return false;
  if (circleHitsObject(gShip.hitRadius, obj, shipCentreX(), shipCentreY()) == kNoContact) return false;
  if (gShip.alive != 1) return false;
  killShip();
  return true;
}

void testCollisions() {}

}  // namespace qx
