// Road vehicles: the ring-gun carrier (6), the heavy carrier (7, two
// layouts) that ride with the scroll until they reach their driving line,
// and the small road vehicle (13) in three sizes.
#include <cmath>
#include <cstdint>

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "enemies/kinds_common.hpp"
#include "world/effects.hpp"

namespace qx {

namespace {

// --- kinds 6 and 7 -------------------------------------------------------------
struct CarrierTable {
  // Passed to setToughness with the rank at spawn.
  int32_t size;
  int16_t drawMargin, cullMargin, shadowOffset;
  // entryMargin goes to placeAtEdge; driveFromX is the x below which the carrier starts driving.
  double entryMargin, driveFromX;
};
// kCarrier serves kind 6 and kHeavyCarrier both layouts of kind 7; the gun carrier drives from x
// below 220, the heavy one from below 260.
constexpr CarrierTable kCarrier{480, 64, 128, 2, 64, 220};
constexpr CarrierTable kHeavyCarrier{2000, 96, 192, 6, 96, 260};
constexpr HitCircle kCarrierCircles[] = {{54, 0, 0}, {14, -44, -40}, {14, -44, 40}, {14, 44, -40}, {14, 44, 40}};
constexpr HitCircle kHeavyCarrierCircles[] = {{61, -26, 0}, {52, 32, 0}, {20, 67, -33}, {20, 67, 33}};
// Cruise at 0.8 when the heading is within 4 of the recorded start heading, 0.2 otherwise,
// changing speed in steps of 0.05.
constexpr double kCarrierCruise = 0.8, kCarrierTurning = 0.2, kCarrierStep = 0.05, kCarrierAligned = 4;

// Part layouts: list (0 lower, 1 upper), index, part kind, cell, offset.
struct PartPlace {
  // upper non-zero puts the part on the upper list, zero on the lower list.
  int16_t upper, index;
  int32_t kind, cell;
  double forward, side;
};
constexpr PartPlace kCarrierParts[] = {{1, 0, 4, 4, 0, 0}, {1, 1, 4, 0, 0, 0}};
constexpr PartPlace kHeavyCarrierParts[] = {{1, 0, 5, 4, -56, -40}, {1, 1, 5, 4, -56, 40}, {1, 2, 5, 0, -16, 0}};
// The second heavy layout puts two parts on the lower list and one on the upper.
constexpr PartPlace kHeavyCarrierSecondParts[] = {{0, 0, 5, 0, -54, -32}, {0, 1, 5, 0, -54, 32}, {1, 0, 5, 1, 0, 0}};

// aux32[2]: 1 once the vehicle drives.
constexpr int32_t kDriving = 1;

// --- kind 13 -----------------------------------------------------------------
struct VehicleVariant {
  int32_t size;
  HitCircle circles[2];
  int16_t drawMargin, cullMargin;
  double entryMargin;
  double speed;  // negative: keep the common 0.9
  double turretForward;
  int32_t lowerParam;
  double lowerForward;
  bool smoky;
};
// Indexed straight by cell 0 to 2; only cell 2 has its own speed of 0.6, the others keep 0.9.
constexpr VehicleVariant kVehicles[3] = {
    {80, {{15, -14, 0}, {15, 14, 0}}, 32, 64, 32, -1, 6, 16, -26, false},
    {120, {{23, -20, 0}, {23, 17, 0}}, 48, 96, 48, -1, 6, 28, -40, false},
    {240, {{31, -28, 0}, {32, 24, 0}}, 64, 128, 64, 0.6, -11, 40, -57, true},
};
constexpr double kVehicleSpeed = 0.9;
constexpr int16_t kVehicleShadow = 2;
constexpr int32_t kVehicleTurretKind = 8, kVehicleLowerKind = 31;
// The lower part always goes into slot 8 of the lower list.
constexpr int16_t kVehicleLowerIndex = 8;
constexpr double kVehicleCruise = 1.12, kVehicleTurning = 0.4, kVehicleStep = 0.05, kVehicleTurn = 4;

// Stops at the first part after which e.state is 0 and returns false; both callers here ignore the
// result.
bool attachParts(EnemyRecord& e, const PartPlace* parts, int count) {
  for (int i = 0; i < count; ++i) {
    const PartPlace& p = parts[i];
    if (p.upper) {
      attachUpperPart(p.index, p.kind, e.angle, &e, nullptr, p.cell, p.forward, p.side);
    } else {
      attachLowerPart(p.index, p.kind, e.angle, &e, nullptr, p.cell, p.forward, p.side);
    }
    if (e.state == 0) return false;
  }
  return true;
}

void startCarrier(EnemyRecord& e, const CarrierTable& k) {
  e.state = kEnemyActive;
  e.hitMode = kHitShotsOnly;
  setToughness(e, k.size, e.rankAtSpawn);
  e.drawMargin = k.drawMargin;
  e.cullMargin = k.cullMargin;
  e.shadowOffset = k.shadowOffset;
  placeAtEdge(e, k.entryMargin);
  // Speed starts at 0; until driveCarrier switches to driving, moveOnGround with RoadMode::None
  // moves it.
  e.speed = 0;
}

// Rides with the scroll until its line, then follows the road, braking to
// a stop where the road ends.
void driveCarrier(EnemyRecord& e, const CarrierTable& k) {
  // Runs once: auxF[0] keeps the wrapped heading from the moment driving starts as the reference
  // for the alignment test.
  if (e.aux32[2] != kDriving && e.x < k.driveFromX) {
    e.aux32[2] = kDriving;
    e.auxF[0] = wrapAngle(static_cast<int32_t>(e.heading));
  }
  if (e.aux32[2] != kDriving) {
    moveOnGround(e, RoadMode::None);
    return;
  }
  moveOnGround(e, RoadMode::Steer);
  e.angle = toAngle(e.heading);
  double target = 0.0;
  // A negative auxF[0] keeps the target at 0, so the carrier brakes to a stop.
  if (e.auxF[0] >= 0.0)
    target = std::fabs(angleDeltaF(e.auxF[0], e.heading)) > kCarrierAligned ? kCarrierTurning : kCarrierCruise;
  e.speed = approachF(e.speed, kCarrierStep, target);
}

void carrierDeath(EnemyRecord& e) {
  spawnExplosionMedium(e.x, e.y, kEffectLayerLow, true, true);
  // Carriers leave ground mark 1, while the tank and the gun emplacement leave mark 0.
  spawnGroundMark(1, e.x, e.y);
  e.state = kEnemyFree;
}

void updateHeavyCarrierWith(EnemyRecord& e, const PartPlace* parts, int count) {
  if (e.state == kEnemyNew) {
    startCarrier(e, kHeavyCarrier);
    setHitCircles(e, kHeavyCarrierCircles, 4);
    attachParts(e, parts, count);
    return;
  }
  if (e.state == kEnemyDestroyed) {
    carrierDeath(e);
    return;
  }
  if (e.state == kEnemyActive) driveCarrier(e, kHeavyCarrier);
}

}  // namespace

void updateGunCarrier(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    startCarrier(e, kCarrier);
    setHitCircles(e, kCarrierCircles, 5);
    attachParts(e, kCarrierParts, 2);
    return;
  }
  if (e.state == kEnemyDestroyed) {
    carrierDeath(e);
    return;
  }
  if (e.state != kEnemyActive) return;
  // The two guns time each other through these copies.
  if (e.upperParts[0] >= 0) e.aux32[0] = partAt(e.upperParts[0]).burst;
  // A negative index means the part is gone; the copy is skipped and the last value stays.
  if (e.upperParts[1] >= 0) e.aux16a = partAt(e.upperParts[1]).burst;
  driveCarrier(e, kCarrier);
}

void updateHeavyCarrier(EnemyRecord& e) { updateHeavyCarrierWith(e, kHeavyCarrierParts, 3); }

void updateHeavyCarrierSecond(EnemyRecord& e) { updateHeavyCarrierWith(e, kHeavyCarrierSecondParts, 3); }

void updateRoadVehicle(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    e.state = kEnemyActive;
    e.hitMode = kHitShotsOnly;
    e.drawMargin = 32;
    e.shadowOffset = kVehicleShadow;
    e.speed = kVehicleSpeed;
    // A cell outside 0 to 2 stays active with these defaults but gets no toughness, circles or
    // parts.
    if (e.cell < 0 || e.cell > 2) return;
    const VehicleVariant& v = kVehicles[e.cell];
    setToughness(e, v.size, e.rankAtSpawn);
    setHitCircles(e, v.circles, 2);
    e.drawMargin = v.drawMargin;
    e.cullMargin = v.cullMargin;
    placeAtEdge(e, v.entryMargin);
    if (v.speed >= 0) e.speed = v.speed;
    // The turret's cell is the vehicle's own cell, so each size gets a matching turret.
    attachUpperPart(0, kVehicleTurretKind, e.angle, &e, nullptr, e.cell, v.turretForward, 0);
    if (e.state == 0) return;
    attachLowerPart(kVehicleLowerIndex, kVehicleLowerKind, e.angle, &e, nullptr, v.lowerParam, v.lowerForward, 0);
    return;
  }
  if (e.state == kEnemyDestroyed) {
    // Matches the smoky flag of the third row, but is tested on the cell directly.
    if (e.cell == 2) {
      spawnExplosionSmoky(e.x, e.y, kEffectLayerLow, true);
    } else {
      spawnExplosionSmall(e.x, e.y, kEffectLayerLow, true, true);
    }
    e.state = kEnemyFree;
    return;
  }
  if (e.state != kEnemyActive) return;

  bool standing = false;
  // A negative aux16a counts up to zero while the vehicle stands at speed 0.
  if (e.aux16a < 0) {
    e.speed = 0;
    e.aux16a += 1;
    standing = true;
  }
  moveOnGround(e, RoadMode::Copy);
  if (standing) return;
  e.angle = toAngle(turnToward(e.heading, e.angle, kVehicleTurn));
  double target = 0.0;
  if (e.auxF[0] >= 0.0)
    target = std::fabs(angleDeltaF(e.heading, e.angle)) <= kVehicleTurn ? kVehicleCruise : kVehicleTurning;
  e.speed = approachF(e.speed, kVehicleStep, target);
}

}  // namespace qx
