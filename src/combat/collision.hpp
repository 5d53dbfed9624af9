// Contact by circles and segments: enemy bullets against the ship and the
// bomb, player shots against what they can hit, enemies against the ship,
// and what a hit does. Every object tests itself during its own update.
#pragma once

#include <cmath>
#include <cstdint>

#include "core/angles.hpp"
#include "combat/player_ship.hpp"
#include "combat/score.hpp"
#include "combat/shots.hpp"
#include "combat/weapons.hpp"
#include "world/effects.hpp"

namespace qx {

struct BulletRecord;

constexpr int32_t kNoContact = -99;
constexpr int32_t kImmuneContact = -1;
constexpr int32_t kRamDamage = 64;
constexpr int kHitSound = 13;
constexpr int32_t kSparkKind = 29;
constexpr int32_t kImmuneSparkKind = 28;
constexpr int16_t kDamageFlash = 128;

// An object's hit circles as the tests see them: offsets forward and
// sideways in the frame of its angle. The list ends at count or at the
// first radius below 0 (circle tests) or below 1 (beam tests).
struct HitShape {
  double x = 0.0, y = 0.0;
  double angle = 0.0;
  int32_t hp = 0;  // what a contact reports
  const int16_t* radius = nullptr;
  const int16_t* forward = nullptr;
  const int16_t* side = nullptr;
  int count = 0;
};

// The circle that was touched.
struct CircleContact {
  double x = 0.0, y = 0.0;
  int16_t radius = 0;
};

// Enemy bullet (state 2 only) against a circle; fast moves are swept so a
// bullet cannot jump over what it passes.
bool bulletHits(int16_t r, const BulletRecord& b, double cx, double cy);
// The object's hp at the first circle within r of (cx, cy) (strictly
// closer; only circles on screen count), else kNoContact.
int32_t circleHitsObject(int16_t r, const HitShape& obj, double cx, double cy,
                         CircleContact* contact = nullptr);
// Beam from tip to origin with half-width w. On contact (distance not
// above radius + w) the tip moves to the point of contact and the hp is
// returned. lockedHere lets an off-screen circle count for a laser locked
// on this object.
int32_t beamHitsObject(int16_t w, const HitShape& obj, double* tipX, double* tipY, double originX,
                       double originY, bool lockedHere);
// Segment A-B against a circle; on contact A moves to the closest point.
// A segment of zero length never hits.
bool segmentHitsCircle(double* ax, double* ay, double bx, double by, double cx, double cy,
                       double r);

// Hit points of an enemy, a part or a missile: immune when negative.
// Returns true when the damage destroyed it (hp now 0 or below); the
// caller then sets its state 3 and, for enemies and parts, pays its score.
bool applyDamage(int32_t* hp, int32_t damage);
// Enemy or part damage: nothing when immune or damage <= 0; otherwise the
// hit sound, then state 3 and the score (with extends) when the hit points
// run out, else the damage flash. Works on any record with hp, state,
// score and flash.
template <typename Record>
void damageEnemy(Record& e, int32_t damage);

// ---------------------------------------------------------------------------
// Player shots against one object: the one walk that enemies, their parts
// and enemy missiles all run. A stopping shot (one that vanishes on hits)
// leaves a hit spark by the target's rule:
enum class SparkRule : uint8_t {
  EveryStoppingHit,  // whatever the hit did to the target (enemies, missiles)
  WhenTargetSurvives,  // only when the target survives or is immune (parts)
};
// Target is a small adapter that tells the walk about the thing being hit:
//   int shapeCount() const                        hit shapes, tested in order
//   bool shape(int i, HitShape* out, int16_t* lockType, int16_t* lockIndex) const
//                                                 false: shape i takes no part now
//   bool offerPoint(double* x, double* y) const   on screen with hp left
//   void takeDamage(int32_t damage)
// The first contact over the shapes counts; its hp decides the outcome.
template <typename Target>
void shotsAgainst(Target& target, SparkRule spark);

// The ship's hit circle against an object; true (and the ship lost) on
// contact with a living ship. The caller applies the ram damage or its own
// consequence.
bool shipTouches(const HitShape& obj);

// Kept for the frame sequence: contact is tested by each object during its
// own update, so there is nothing left to do here.
void testCollisions();

// --- inline bodies ----------------------------------------------------------

void requestHitSound();
void spawnHitSpark(int shotSlot, bool immune);

template <typename Record>
void damageEnemy(Record& e, int32_t damage) {
  if (e.hp < 0 || damage <= 0) return;
  e.hp -= damage;
  requestHitSound();
  if (e.hp <= 0) {
    e.state = 3;
    addScore(e.score, true);
  } else {
    e.flash = kDamageFlash;
  }
}

// The first shape the test touches, in the target's order; kNoContact
// when none. The lock pair of that shape comes back with it.
template <typename Target, typename Test>
int32_t firstContact(const Target& target, Test&& test, int16_t* lockType, int16_t* lockIndex) {
  const int shapes = target.shapeCount();
  for (int i = 0; i < shapes; ++i) {
    HitShape shape;
    int16_t type = -1, index = -1;
    if (!target.shape(i, &shape, &type, &index)) continue;
    const int32_t r = test(shape, type, index);
    if (r == kNoContact) continue;
    *lockType = type;
    *lockIndex = index;
    return r;
  }
  return kNoContact;
}

// One beam shot against the target: a kill lets the beam run on, anything
// else cuts it.
template <typename Target>
void beamAgainst(Target& target, int s) {
  PlayerShotPool& p = gShots;
  double tx = p.tipX[s], ty = p.tipY[s];
  int16_t hitType = -1, hitIndex = -1;
  const int32_t r = firstContact(
      target,
      [&](const HitShape& shape, int16_t type, int16_t index) {
        const bool locked = p.kind[s] == kShotLaser && p.lockType[s] == type && p.lockIndex[s] == index;
        return beamHitsObject(p.circleRadius[s][0], shape, &tx, &ty, p.x[s], p.y[s], locked);
      },
      &hitType, &hitIndex);
  if (r < kImmuneContact || p.testCircles[s] != 1) return;
  const int32_t damage = p.damage[s];
  target.takeDamage(damage);
  if (r == kImmuneContact || damage < r) {
    p.tipX[s] = tx;
    p.tipY[s] = ty;
    const double dx = tx - p.x[s], dy = ty - p.y[s];
    p.length[s] = std::sqrt(dx * dx + dy * dy);
    if (p.kind[s] == kShotLaser) {
      p.lockType[s] = hitType;
      p.lockIndex[s] = hitIndex;
    }
  }
}

template <typename Target>
void circlesAgainst(Target& target, int s, SparkRule spark) {
  PlayerShotPool& p = gShots;
  const bool stopping = p.removeOffscreen[s] == 1;
  int32_t r = kNoContact;
  bool touched = false;
  for (int j = 0; j < kShotCircles; ++j) {
    const int16_t radius = p.circleRadius[s][j];
    if (radius == 0) break;
    double cx = 0.0, cy = 0.0;
    shotCircleCentre(s, j, &cx, &cy);
    int16_t type = -1, index = -1;
    const int32_t hit = firstContact(
        target, [&](const HitShape& shape, int16_t, int16_t) { return circleHitsObject(radius, shape, cx, cy); },
        &type, &index);
    if (hit != kNoContact && !touched) {
      touched = true;
      r = hit;
    }
    if (hit != kNoContact && stopping) break;
    double ox = 0.0, oy = 0.0;
    if (target.offerPoint(&ox, &oy)) offerTarget(s, ox, oy);
  }
  if (!touched) return;
  const int32_t damage = p.damage[s];
  if (stopping) {
    const bool stops = r == kImmuneContact || damage < r;
    if (stops) p.state[s] = kShotEnding;
    if (stops || spark == SparkRule::EveryStoppingHit) spawnHitSpark(s, r < 0);
  }
  target.takeDamage(damage);
}

template <typename Target>
void shotsAgainst(Target& target, SparkRule spark) {
  PlayerShotPool& p = gShots;
  for (int s = 0; s < kShotSlots; ++s) {
    if (p.state[s] != kShotActive) continue;
    if (p.isBeam[s] == 1) {
      beamAgainst(target, s);
    } else if (p.testCircles[s] == 1) {
      circlesAgainst(target, s, spark);
    }
  }
}

}  // namespace qx
