// Ground units: the tank (1) in its six variants, the gun emplacement (2)
// with its bonus item, and the ground installation (4).
#include <cmath>
#include <cstdint>

#include "core/angles.hpp"
#include "combat/items.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "enemies/kinds_common.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {

// Shadow offset given to every tank as it spawns.
constexpr int16_t kGroundShadow = 2;

// --- kind 1 ------------------------------------------------------------------
struct TankVariant {
  // Matched against the record's cell by tankVariant to pick the row, so the row order in kTanks
  // does not matter.
  int16_t cell;
  // Passed to setToughness together with the rank at spawn.
  int32_t size;
  // Builds two hit circles of this radius, one circleForward ahead of the centre and one the same
  // distance behind it.
  int16_t radius, circleForward;
  // Replace the common kTankDraw once a row is found.
  int16_t drawMargin, cullMargin;
  // Margin handed to placeAtEdge when the tank is placed.
  double entryMargin;
  // The two tracks sit mirrored, the first at -trackSide and the second at +trackSide.
  double trackSide;
  // Cell parameter given to both track parts.
  int32_t trackParam;
  int32_t turretCell;
  double speed;  // negative: keep the common 0.9
  // Picks the smoky explosion over the small one when the tank is destroyed.
  bool smoky;
};
// Six rows keyed by cell 0 to 5; for example cell 3 gets size 280, radius 30, and its own speed of
// 0.6 instead of 0.9.
constexpr TankVariant kTanks[] = {
    {0, 80, 19, 6, 32, 64, 32, 15, 6000, 0, -1, false},
    {2, 80, 19, 6, 32, 64, 32, 15, 6000, 0, 0.0, false},
    {1, 200, 30, 6, 48, 96, 48, 24, 9000, 1, -1, true},
    {3, 280, 30, 6, 48, 96, 48, 24, 9000, 2, 0.6, true},
    {5, 200, 30, 6, 48, 96, 48, 24, 9000, 7, -1, true},
    {4, 48, 15, 3, 32, 64, 32, 12, 4800, 6, 1.0, false},
};
constexpr double kTankSpeed = 0.9;
constexpr int16_t kTankDraw = 32;
constexpr int32_t kTrackKind = 23, kTurretKind = 0;
// kTankTurn caps how far the angle turns toward the heading per update; kTankAligned is the angle
// gap within which the tank counts as facing its heading.
constexpr double kTankTurn = 4, kTankAligned = 4;
// Cell 0 cruises at 1.12 and the other cells at 1.6; any tank cruises at 0.4 while it is still
// turning; speed moves toward its target in steps of 0.05.
constexpr double kTankCruiseSmall = 1.12, kTankCruise = 1.6, kTankTurning = 0.4, kTankStep = 0.05;
// Cell 2 only follows moveOnGround and never steers or changes speed itself; cell 4 also drops out
// once it has driven under cover.
constexpr int16_t kStandsStill = 2, kDrivesIntoCover = 4;

// Linear search; a cell with no row yields nullptr.
const TankVariant* tankVariant(int16_t cell) {
  for (const TankVariant& v : kTanks)
    if (v.cell == cell) return &v;
  return nullptr;
}

// --- kind 2 ------------------------------------------------------------------
constexpr int32_t kEmplacementSize = 64;
// One circle of radius 23 on the centre.
constexpr HitCircle kEmplacementCircle{23, 0, 0};
constexpr int16_t kEmplacementDraw = 32, kEmplacementCull = 64;
// A map spawn with delayClass -1 is placed at x 352; any other map spawn is shifted 32 along x.
constexpr double kEmplacementEdgeX = 352, kEmplacementCellShift = 32;
constexpr int32_t kEmplacementGunKind = 1, kEmplacementGunCell = 0;

// The map direction picks the bonus: sixteenth 10 the large one.
int16_t emplacementItem(int32_t direction) {
  // Integer division by 64; a direction of 640 to 703 gives 10 and the large bonus, 576 to 639
  // gives 9.
  const int32_t d = direction / 64;
  if (d == 9) return kItemBonusSmall;
  if (d == 10) return kItemBonusLarge;
  return kItemBonusSmall;
}

// --- kind 4 ------------------------------------------------------------------
struct InstallationVariant {
  int32_t size;
  int16_t radius, drawMargin, cullMargin;
  int16_t turrets;
};
// Cell 0 uses the small layout with one turret; any other cell uses the large one with two.
constexpr InstallationVariant kInstallationSmall{160, 30, 48, 96, 1};
constexpr InstallationVariant kInstallationLarge{240, 40, 64, 128, 2};
constexpr int32_t kInstallationGunKind = 2, kInstallationGunCell = 0;
// In the large layout the two turrets sit 24 to either side; a map spawn that is not at the edge
// moves down by kInstallationDrop.
constexpr double kInstallationGunSide = 24, kInstallationDrop = 16;

}  // namespace

// Runs once per update: the new branch sets the tank up, the destroyed branch leaves effects and
// frees the record, and the active branch steers and paces it.
void updateTank(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    e.state = kEnemyActive;
    e.hitMode = kHitShotsOnly;
    e.drawMargin = kTankDraw;
    e.speed = kTankSpeed;
    e.shadowOffset = kGroundShadow;
    // The defaults above are already set, so a cell with no row stays active with them but gets no
    // toughness, circles or parts.
    const TankVariant* v = tankVariant(e.cell);
    if (v == nullptr) return;
    setToughness(e, v->size, e.rankAtSpawn);
    const HitCircle circles[2] = {{v->radius, static_cast<int16_t>(-v->circleForward), 0},
                                  {v->radius, v->circleForward, 0}};
    setHitCircles(e, circles, 2);
    e.drawMargin = v->drawMargin;
    e.cullMargin = v->cullMargin;
    placeAtEdge(e, v->entryMargin);
    if (v->speed >= 0) e.speed = v->speed;
    // Attaching may set e.state to 0; the remaining parts are then not attached.
    attachLowerPart(0, kTrackKind, e.angle, &e, nullptr, v->trackParam, 0, -v->trackSide);
    if (e.state == 0) return;
    attachLowerPart(1, kTrackKind, e.angle, &e, nullptr, v->trackParam, 0, v->trackSide);
    if (e.state == 0) return;
    attachUpperPart(0, kTurretKind, e.angle, &e, nullptr, v->turretCell, 0, 0);
    return;
  }
  if (e.state == kEnemyDestroyed) {
    const TankVariant* v = tankVariant(e.cell);
    // A missing row falls back to the small explosion.
    if (v != nullptr && v->smoky) {
      spawnExplosionSmoky(e.x, e.y, kEffectLayerLow, true);
    } else {
      spawnExplosionSmall(e.x, e.y, kEffectLayerLow, true, true);
    }
    e.state = kEnemyFree;
    spawnGroundMark(0, e.x, e.y);
    return;
  }
  if (e.state != kEnemyActive) return;

  bool standing = false;
  // A negative aux16a is a pause counting up to zero; for example -30 holds the tank at speed 0
  // for 30 updates.
  if (e.aux16a < 0) {
    e.speed = 0;
    e.aux16a += 1;
    standing = true;
  }
  // Called even while pausing so the ground movement still runs.
  moveOnGround(e, RoadMode::Copy);
  if (e.cell == kStandsStill || standing) return;
  if (e.cell == kDrivesIntoCover) {
    // aux32[0] keeps last frame's hit mode to see it go under cover.
    if (e.aux32[0] == kHitShotsOnly && e.hitMode == kHitHidden) e.aux32[1] = 1;
    if (e.hitMode != kHitHidden) e.aux32[1] = 0;
    e.aux32[0] = e.hitMode;
    // While latched, auxF[1] adds up the distance driven, and the record is freed once that passes
    // drawMargin.
    if (e.aux32[1] == 1) {
      e.auxF[1] += e.speed;
      if (e.auxF[1] > e.drawMargin) {
        e.state = kEnemyFree;
        return;
      }
    }
  }
  e.angle = toAngle(turnToward(e.heading, e.angle, kTankTurn));
  double target = 0.0;
  // A negative auxF[0] leaves the target at 0, so the tank brakes to a stop.
  if (e.auxF[0] >= 0.0) {
    if (std::fabs(angleDeltaF(e.heading, e.angle)) <= kTankAligned) {
      target = e.cell == 0 ? kTankCruiseSmall : kTankCruise;
    } else {
      target = kTankTurning;
    }
  }
  e.speed = approachF(e.speed, kTankStep, target);
}

void updateGunEmplacement(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    e.state = kEnemyActive;
    e.hitMode = kHitShotsOnly;
    setToughness(e, kEmplacementSize, e.rankAtSpawn);
    setHitCircles(e, &kEmplacementCircle, 1);
    e.drawMargin = kEmplacementDraw;
    e.cullMargin = kEmplacementCull;
    e.aux32[3] = emplacementItem(e.angle);
    if (e.fromMap == 1) {
      e.fromMap = 0;
      if (e.delayClass == -1) {
        e.x = kEmplacementEdgeX;
      } else {
        e.x += kEmplacementCellShift;
      }
      e.delayClass = 0;
    }
    e.angle = 0;
    e.heading = 0;
    attachLowerPart(0, kEmplacementGunKind, 512, &e, nullptr, kEmplacementGunCell, 0, 0);
    return;
  }
  if (e.state == kEnemyDestroyed) {
    spawnExplosionSmall(e.x, e.y, kEffectLayerLow, true, true);
    spawnGroundMark(0, e.x, e.y);
    spawnItem(static_cast<int16_t>(e.aux32[3]), true, e.x, e.y);
    e.state = kEnemyFree;
    return;
  }
  if (e.state == kEnemyActive) e.x += gScroll.speed;
}

void updateInstallation(EnemyRecord& e) {
  const InstallationVariant& v = e.cell != 0 ? kInstallationLarge : kInstallationSmall;
  if (e.state == kEnemyNew) {
    e.state = kEnemyActive;
    e.hitMode = kHitShotsOnly;
    e.ignoreTerrain = 1;
    setToughness(e, v.size, e.rankAtSpawn);
    const HitCircle circle{v.radius, 0, 0};
    setHitCircles(e, &circle, 1);
    e.drawMargin = v.drawMargin;
    e.cullMargin = v.cullMargin;
    if (e.fromMap == 1) {
      e.fromMap = 0;
      if (e.delayClass == -1) {
        e.x = 320 + e.drawMargin;
      } else {
        e.x += e.drawMargin;
        e.y += kInstallationDrop;
      }
      e.delayClass = 0;
    }
    if (v.turrets == 1) {
      attachLowerPart(0, kInstallationGunKind, 512, &e, nullptr, kInstallationGunCell, 0, 0);
    } else {
      attachLowerPart(0, kInstallationGunKind, 512, &e, nullptr, kInstallationGunCell, 0, -kInstallationGunSide);
      if (e.state == 0) return;
      attachLowerPart(1, kInstallationGunKind, 512, &e, nullptr, kInstallationGunCell, 0, kInstallationGunSide);
    }
    return;
  }
  if (e.state == kEnemyDestroyed) {
    spawnExplosionSmall(e.x, e.y, kEffectLayerLow, true, true);
    spawnGroundMark(0, e.x, e.y);
    e.state = kEnemyWreck;
    return;
  }
  if (e.state == kEnemyWreck) {
    e.state = kEnemyFree;
    return;
  }
  if (e.state != kEnemyActive) return;
  e.x += gScroll.speed;
  // The body turns with its (first) turret.
  if (e.lowerParts[0] >= 0) e.angle = toAngle(partAt(e.lowerParts[0]).angle);
}

}  // namespace qx
