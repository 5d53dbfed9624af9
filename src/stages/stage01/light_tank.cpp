// Stage 1's light tank (kind 32) and its turret (part kind 34): a small or
// large tank on tracks that drives along its heading (and the roads), or
// stands; the turret only rides on it.
#include <cstdint>

#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/families/stage_rules.hpp"
#include "stages/stage01/stage01.hpp"
#include "world/effects.hpp"

namespace qx::stage01 {

namespace {

constexpr int16_t kShadowOffset = 2;
constexpr double kSpeed = 0.9;
constexpr double kPlaceX = 348, kShiftX = 28;

// One row per tank cell; a spawn whose cell is not listed gets placed but no toughness, circles,
// margins or parts.
struct LightTankCell {
  int16_t cell;
  int32_t size;
  int16_t radius;
  int16_t drawMargin;  // -1: keep the spawn's
  int16_t cullMargin;
  double trackSide;
  int32_t trackValue;
  bool stands;
};
// Cells 0 and 2 are the small tank (size 80, radius 19), cell 2 standing still; cell 1 is the
// large one (size 200, radius 30) with its own draw margin.
constexpr LightTankCell kCells[] = {
    {0, 80, 19, -1, 64, 15, 6000, false},
    {2, 80, 19, -1, 64, 15, 6000, true},
    {1, 200, 30, 48, 96, 24, 9000, false},
};
// Each tank gets two equal circles, 6 behind and 6 ahead of its centre.
constexpr int16_t kCircleForward = 6;
constexpr int32_t kTrackKind = 23, kTurretKind = 34;
// Chosen from the picture: the turret ring sits on the hull's centre.
constexpr double kTurretOffset[2] = {0, 0};

constexpr double kTurretMargin = 34;

const LightTankCell* cellRow(int16_t cell) {
  for (const LightTankCell& c : kCells)
    if (c.cell == cell) return &c;
  return nullptr;
}

void startLightTank(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitShotsOnly;
  e.shadowOffset = kShadowOffset;
  e.speed = kSpeed;
  placeOrShift(e, kPlaceX, kShiftX);
  const LightTankCell* c = cellRow(e.cell);
  if (!c) return;
  setToughness(e, c->size, e.rankAtSpawn);
  const HitCircle circles[2] = {{c->radius, static_cast<int16_t>(-kCircleForward), 0},
                                {c->radius, kCircleForward, 0}};
  setHitCircles(e, circles, 2);
  if (c->drawMargin >= 0) e.drawMargin = c->drawMargin;
  e.cullMargin = c->cullMargin;
  if (c->stands) e.speed = 0;
  // Tracks go on the lower list trackSide to either side, each given the row's trackValue;
  // attaching stops once the tank's state reads free.
  attachLowerPart(0, kTrackKind, e.angle, &e, nullptr, c->trackValue, 0, -c->trackSide);
  if (e.state == kEnemyFree) return;
  attachLowerPart(1, kTrackKind, e.angle, &e, nullptr, c->trackValue, 0, c->trackSide);
  if (e.state == kEnemyFree) return;
  attachUpperPart(0, kTurretKind, e.angle, &e, nullptr, 0, kTurretOffset[0], kTurretOffset[1]);
}

}  // namespace

void updateLightTank(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    startLightTank(e);
    return;
  }
  // Only the large cell 1 blows up smoky; the tank leaves ground mark 0 and is freed on the frame
  // it is found destroyed.
  if (e.state == kEnemyDestroyed) {
    if (e.cell == 1)
      spawnExplosionSmoky(e.x, e.y, kEffectLayerLow, true);
    else
      spawnExplosionSmall(e.x, e.y, kEffectLayerLow, true, true);
    spawnGroundMark(0, e.x, e.y);
    e.state = kEnemyFree;
    return;
  }
  if (e.state != kEnemyActive) return;
  moveOnGround(e, RoadMode::Copy);
  // The picture angle is rederived from the heading after each move.
  e.angle = toAngle(e.heading);
}

void updateLightTankTurret(EnemyPartRecord& p) {
  // A new turret starts and follows its tank on the same frame; from state 3 on it is freed.
  if (p.state == 1) {
    p.state = 2;
    p.margin = kTurretMargin;
  }
  if (p.state >= 3) {
    p.state = 0;
    return;
  }
  followParent(p);
}

}  // namespace qx::stage01
