// The walker's six legs (part kind 24): they walk with the leg helper, the
// marked feet sound their steps, and every foot presses a footprint into the
// ground when it first settles and each time it lands.
#include <cstdint>

#include "core/random.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "stages/stage02/walker.hpp"
#include "world/effects.hpp"

namespace qx::stage02 {

namespace {

constexpr double kLegMargin = 96;
constexpr int16_t kGroundShadow = 4;
// Gait: six legs, swing, pace, follow.
constexpr int16_t kSwing = 96;
constexpr double kPace = 12.8, kFollow = 3.2;

constexpr int32_t kFootprintFrame = 6;
constexpr int32_t kFootprintCode = 4;  // layer 0, stage kind 28
constexpr int32_t kFootprintKind = 28;
constexpr int16_t kFootprintDrawMargin = 32;
constexpr int16_t kFootprintAngle = 512;

constexpr int32_t kDebrisEffect = 1;
constexpr int32_t kDebrisLayer = 1;
constexpr int32_t kLegMark = 1;

void placeFootprint(const EnemyPartRecord& foot) {
  int32_t code = kFootprintCode;
  EnemyRecord* f = allocEnemy(code, 0);
  if (!f) return;
  f->kind = kFootprintKind;
  f->x = foot.x;
  f->y = foot.y;
  f->angle = kFootprintAngle;
  f->heading = kFootprintAngle;
  f->drawMargin = kFootprintDrawMargin;
  f->cell = 0;
  f->delayClass = 0;
  f->fromMap = 0;
  f->parent = nullptr;
  f->spawnParam1 = 0;
  f->spawnParam2 = 0;
}

void breakLeg(const EnemyPartRecord& p) {
  if (p.cell == kLegFootCell)
    spawnExplosionMedium(p.x, p.y, kDebrisLayer, false, false);
  else
    spawnEffect(kDebrisEffect, p.x, p.y, 0, 0.0, kDebrisLayer, 1.0, nextRandom() % 1024);
  spawnGroundMark(kLegMark, p.x, p.y);
}

}  // namespace

void updateWalkerLeg(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.margin = kLegMargin;
    p.shadowOffset = kGroundShadow;
  }
  const int16_t shadowBefore = p.shadowOffset;
  walkLeg(p, kWalkerLegs, kSwing, kPace, kFollow);
  if (p.cell == kLegFootCell) {
    const bool landed = shadowBefore > kGroundShadow && p.shadowOffset == kGroundShadow;
    if (p.age == kFootprintFrame || landed) placeFootprint(p);
  }
  if (p.state == 0 && p.cell >= 1) breakLeg(p);
}

}  // namespace qx::stage02
