// The rocks (kind 25): boulders that tumble down the field along their
// angle. A large one shot apart breaks into two middling ones, a middling
// one into two small ones, each time with a blast and a spray of grit.
#include <cstdint>

#include "combat/bullets.hpp"
#include "core/angles.hpp"
#include "core/random.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/stage08/stage08.hpp"
#include "world/effects.hpp"

namespace qx::stage08 {

namespace {

struct RockRow {
  int32_t size;
  int16_t radius, drawMargin;
  double speed;
  int32_t pieceSpread;  // the two pieces fly off this far either side
};
// Large: S 400 (its circle from the picture), middling S 200, small S 100.
constexpr RockRow kRocks[3] = {
    {400, 26, 32, 3.6, 96},
    {200, 19, 24, 3.8, 128},
    {100, 14, 16, 4.0, 0},
};
constexpr int16_t kCullMargin = 64;
constexpr int32_t kPieceCode = 185;  // layer 4, kind 25
// Pictures: large, middling, then three small ones.
constexpr int32_t kSmallPictures = 3, kSmallFirstPicture = 2;
constexpr int32_t kSpin = 6;  // angle steps per frame, either way
// Grit thrown out when a rock breaks (harmless debris).
constexpr int32_t kGrit = 15;
constexpr int kGritCount = 4;
constexpr double kGritSpeed = 2.4;

int32_t sizeOf(const EnemyRecord& e) { return e.aux32[0]; }

void start(EnemyRecord& e) {
  const int32_t size = e.cell < kRockLarge || e.cell > kRockSmall ? static_cast<int32_t>(kRockLarge) : e.cell;
  const RockRow& r = kRocks[size];
  e.state = kEnemyActive;
  e.aux32[0] = size;
  setToughness(e, r.size, e.rankAtSpawn);
  const HitCircle c{r.radius, 0, 0};
  setHitCircles(e, &c, 1);
  e.drawMargin = r.drawMargin;
  e.cullMargin = kCullMargin;
  e.shadowOffset = -1;
  e.heading = e.angle;
  e.speed = r.speed;
  // The picture: small rocks take one of three by their slot.
  e.cell = size == kRockSmall ? kSmallFirstPicture + e.slot % kSmallPictures : size;
  e.aux32[1] = e.slot % 2 == 0 ? kSpin : -kSpin;
}

void breakUp(EnemyRecord& e) {
  const int32_t size = sizeOf(e);
  if (size == kRockLarge)
    spawnExplosionMedium(e.x, e.y, kEffectLayerTop, true, true);
  else
    spawnExplosionSmall(e.x, e.y, kEffectLayerTop, true, true);
  for (int i = 0; i < kGritCount; ++i)
    spawnBullet(kGrit, -1, e.x, e.y, kGritSpeed, wrapAngle(static_cast<int32_t>(e.heading) + i * 256 + 128));
  if (size < kRockSmall) {
    const int32_t spread = kRocks[size].pieceSpread;
    for (int s = -1; s <= 1; s += 2)
      spawnEnemy(kPieceCode, static_cast<int16_t>(size + 1), e.x, e.y,
                 wrapAngle(static_cast<int32_t>(e.heading) + s * spread), 0, 0, 0, 0, 0, nullptr);
  }
  e.state = kEnemyFree;
}

}  // namespace

void updateRock(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyActive:
      moveByHeading(e);
      e.angle = static_cast<int16_t>(wrapAngle(e.angle + e.aux32[1]));
      return;
    case kEnemyDestroyed: breakUp(e); return;
    default: return;
  }
}

}  // namespace qx::stage08
