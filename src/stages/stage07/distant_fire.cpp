// The background battle's fire, all at depth and harmless: the shots of
// the ships of the line (kind 24 with cell 2), the distant explosions
// (kind 31) and kind 32, which is a distant explosion further off (cells up
// to 7) or a distant shot (cells 10 to 12) at one of three depths.
#include "core/angles.hpp"
#include "core/random.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/pseudo_depth.hpp"
#include "stages/stage07/stage07.hpp"

namespace qx::stage07 {

namespace {

constexpr int32_t kBlastFrameEvery = 4;
constexpr int16_t kBlastMargin = 16, kBlastCull = 24;
constexpr double kNearBlastDepth = 1.7, kFarBlastDepth = 3.7, kFarthestBlastDepth = 5.4;
constexpr int16_t kFarBlastFirst = 8;  // kind 31: cells 8-15 are the far set
constexpr int32_t kDriftMin = 16, kDriftRange = 8;  // tenths: 1.6 .. 2.3

constexpr int16_t kShotMargin = 8, kShotCull = 16;
constexpr double kShotSpeed = 28.0;
constexpr int16_t kShotShownWith = 8;
struct ShotDepth {
  int16_t cell;
  double depth, scale;
};
constexpr ShotDepth kShotDepths[] = {{10, 1.7, 100}, {11, 3.7, 88}, {12, 5.4, 66}};

// Far fire is light on the dark, faint enough never to pass for a bullet
// coming at the ship.
constexpr int16_t kShotGlow = 120, kBlastGlow = 190;

// The line's shots: slower, heavier bolts at the line's depth.
constexpr double kLineShotDepth = 3.7, kLineShotSpeed = 14.0;

void moveInWorld(EnemyRecord& e, double speed) {
  const int16_t h = normaliseAngle(static_cast<int16_t>(e.heading));
  e.auxF[0] += CosineTable[h] * speed;
  e.auxF[1] += SineTable[h] * speed;
}

void startBlast(EnemyRecord& e, double depth) {
  e.state = kEnemyActive;
  e.drawMargin = kBlastMargin;
  e.cullMargin = kBlastCull;
  e.shadowOffset = -1;
  e.blendMode = 1;
  e.blendAlpha = kBlastGlow;
  e.aux32[0] = e.cell;  // first cell
  e.angle = static_cast<int16_t>(nextRandom() % 1024);
  // Spawned with a heading (aux16b), a blast drifts on along it.
  e.speed = e.aux16b ? (kDriftMin + nextRandom() % kDriftRange) / 10.0 : 0.0;
  startAtDepth(e, depth, true);
}

void runBlast(EnemyRecord& e) {
  moveInWorld(e, e.speed);
  rideAtDepth(e);
  const int32_t step = e.age / kBlastFrameEvery;
  if (step > 7) {
    e.state = kEnemyFree;
    return;
  }
  e.cell = static_cast<int16_t>(e.aux32[0] + step);
}

void startShot(EnemyRecord& e, double depth, double scale, double speed) {
  e.state = kEnemyActive;
  e.drawMargin = kShotMargin;
  e.cullMargin = kShotCull;
  e.shadowOffset = -1;
  e.blendMode = 1;
  e.blendAlpha = kShotGlow;
  e.scale = scale;
  e.heading = e.angle;
  e.speed = speed;
  startAtDepth(e, depth, true);
}

}  // namespace

void updateDistantShot(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    startShot(e, kLineShotDepth, 100, kLineShotSpeed);
    return;
  }
  if (e.state != kEnemyActive) return;
  moveInWorld(e, e.speed);
  rideAtDepth(e);
}

void updateDistantBlast(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    if (e.cell != 0 && e.cell != kFarBlastFirst) e.cell = 0;
    startBlast(e, e.cell == 0 ? kNearBlastDepth : kFarBlastDepth);
    return;
  }
  if (e.state == kEnemyActive) runBlast(e);
}

void updateDistantFire(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    if (e.cell <= 7) {
      e.cell = e.cell < 0 ? 0 : e.cell;
      startBlast(e, kFarthestBlastDepth);
      e.aux32[0] = 0;
      return;
    }
    for (const ShotDepth& s : kShotDepths) {
      if (s.cell != e.cell) continue;
      startShot(e, s.depth, s.scale, kShotSpeed);
      e.cell = kShotShownWith;
      e.aux32[1] = 1;  // a shot
      return;
    }
    e.state = kEnemyFree;  // no such thing far off
    return;
  }
  if (e.state != kEnemyActive) return;
  if (e.aux32[1] == 1) {
    moveInWorld(e, e.speed);
    rideAtDepth(e);
  } else {
    runBlast(e);
  }
}

void placeDistantBlast(double x, double y, int16_t cell) {
  const int32_t code = cell == 0 || cell == kFarBlastFirst ? kDistantBlastCode : kDistantFireCode;
  spawnEnemy(code, code == kDistantFireCode ? 0 : cell, x, y, 0, 0, 0, 0, 0, 0, nullptr);
}

void placeDistantShot(double x, double y, int16_t cell, int32_t angle) {
  spawnEnemy(kDistantFireCode, cell, x, y, angle, 0, 0, 0, 0, 0, nullptr);
}

}  // namespace qx::stage07
