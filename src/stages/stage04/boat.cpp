// The stage-4 large boat (kind 30): a gun barge that sails the harbour's
// water lanes, following the lane codes of the map like a vehicle follows
// a road, with its wake (part 31) under it and twelve guns (part 25) in two
// rows along its deck. The hull itself takes no hits; once all its guns
// are gone it burns and drifts on, harmless.
#include <cstdint>

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/stage04/stage04.hpp"
#include "stages/stage04/turret.hpp"
#include "world/effects.hpp"

namespace qx::stage04 {

namespace {

constexpr int16_t kDrawMargin = 240, kCullMargin = 260;
constexpr int16_t kShadow = 10;
// It enters further right when it sails along the field than across it.
constexpr double kShiftAcross = 64, kShiftAlong = 240;
constexpr int16_t kAcross = 256;
constexpr double kSpeed = 1.0;
constexpr int kGuns = 12;
constexpr int32_t kBurntBrightness = 120;

constexpr PartPlacement kParts[] = {
    {0, 0, 31, -1, 0, 0, 0, 0},  // the wake
    // Guns in two rows along the deck, the heavy pair amidships.
    {1, 0, 25, -1, 190, -40, 0, kBoatGunLight},  {1, 1, 25, -1, 190, 40, 0, kBoatGunLight},
    {1, 2, 25, -1, 115, -44, 0, kBoatGunTwin},   {1, 3, 25, -1, 115, 44, 0, kBoatGunTwin},
    {1, 4, 25, -1, 40, -46, 0, kBoatGunHeavy},   {1, 5, 25, -1, 40, 46, 0, kBoatGunHeavy},
    {1, 6, 25, -1, -40, -46, 0, kBoatGunHeavy},  {1, 7, 25, -1, -40, 46, 0, kBoatGunHeavy},
    {1, 8, 25, -1, -115, -44, 0, kBoatGunTwin},  {1, 9, 25, -1, -115, 44, 0, kBoatGunTwin},
    {1, 10, 25, -1, -190, -40, 0, kBoatGunLight}, {1, 11, 25, -1, -190, 40, 0, kBoatGunLight},
};

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitNone;
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  e.shadowOffset = kShadow;
  e.ignoreTerrain = 1;
  e.x += e.angle == kAcross ? kShiftAcross : kShiftAlong;
  e.heading = e.angle;
  e.auxF[0] = e.angle;  // the lane it follows
  e.auxFb = 0;
  e.speed = kSpeed;
  e.cell = 0;
  e.aux16a = 0;  // 1 once disarmed
  attachPartTable(e, kParts);
}

bool armed(const EnemyRecord& e) {
  for (int16_t i = 0; i < kGuns; ++i)
    if (upperPiece(e, i) != nullptr) return true;
  return false;
}

}  // namespace

void updateBoat(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    start(e);
    return;
  }
  if (e.state != kEnemyActive) return;
  moveOnGround(e, RoadMode::Steer);
  e.angle = toAngle(e.heading);
  if (e.aux16a == 0 && e.age > 1 && !armed(e)) {
    e.aux16a = 1;
    e.brightness = kBurntBrightness;
    spawnExplosionMedium(polarX(e.x, 150, 0, e.angle), polarY(e.y, 150, 0, e.angle), kEffectLayerLow, true, true);
    spawnExplosionMedium(polarX(e.x, -150, 0, e.angle), polarY(e.y, -150, 0, e.angle), kEffectLayerLow, true, true);
  }
}

}  // namespace qx::stage04
