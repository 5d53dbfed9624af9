// Kinds 25 and 27 of the ending, all far below and harmless: the planet
// (kind 25, cell 0), the home fleet on its last bombing runs (cells 1 to 5,
// farthest first) and the blasts of their bombs on the ground (kind 27).
//
// These records are placed at world positions: what is shown is the world
// x divided by the depth, so the farthest things drift past slowest.
#include <cmath>

#include "core/random.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/pseudo_depth.hpp"
#include "stages/stage11/stage11.hpp"
#include "core/game_state.hpp"
#include "world/scroll.hpp"

namespace qx::stage11 {

namespace {

// The planet.
constexpr double kPlanetDepth = 5.6;
constexpr double kPlanetScale = 70.0;
constexpr int16_t kPlanetAngle = 384;
constexpr double kPlanetShift = 240.0;  // added to its world x
constexpr int16_t kPlanetMargin = 240;

// The fleet, by cell 1 to 5; cell 0 (the planet) has no row here.
struct FleetDepth {
  double depth, scale;
  int16_t drawMargin;
  int16_t blastScale;  // the size of its bombs' blasts, in percent
};
constexpr FleetDepth kFleetDepths[6] = {
    {}, {5.5, 75, 32, 40}, {4.4, 80, 48, 50}, {3.3, 85, 64, 60}, {2.2, 90, 96, 75}, {1.1, 95, 128, 90},
};
constexpr double kFleetCullOverDraw = 1.5;
// Every 8th frame a ship may drop a stick of bombs: 1 chance in 20.
constexpr int32_t kBombEvery = 8, kBombChance = 20;
constexpr int32_t kBombSpread = 81;  // pixels around the ship, either way 40

// The blasts.
constexpr double kBlastDepth = 5.6;
constexpr int16_t kBlastMargin = 64, kBlastCull = 80;
constexpr int32_t kBlastOutside = 64;  // around the screen
constexpr double kBlastSlip = 4.0;  // world x per frame per pixel of scroll
constexpr int32_t kBlastFrameEvery = 8;
constexpr int16_t kBlastLastCell = 7;

// Outside the picture widened by the margin, on the screen as it stands
// (pan and shake included).
bool outsideScreen(double x, double y, int32_t margin) {
  const int32_t sx = static_cast<int32_t>(x + 320 + gGame.shakeX);
  const int32_t sy = static_cast<int32_t>(y + 560 + gGame.viewY + gGame.shakeY);
  return sx < -margin || sx > 640 + margin || sy < -margin || sy > 480 + margin;
}

// World position as given, shown at depth d.
void placeInWorld(EnemyRecord& e, double d, double worldX) {
  startAtDepth(e, d, false);
  e.auxF[0] = worldX;
  showAtDepth(e);
}

void startPlanet(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.scale = kPlanetScale;
  e.angle = kPlanetAngle;
  e.drawMargin = kPlanetMargin;
  e.cullMargin = -1;
  e.shadowOffset = -1;
  placeInWorld(e, kPlanetDepth, e.x + kPlanetShift);
}

void startFleetShip(EnemyRecord& e) {
  const FleetDepth& f = kFleetDepths[e.cell];
  e.state = kEnemyActive;
  e.scale = f.scale;
  e.angle = 0;
  e.drawMargin = f.drawMargin;
  e.cullMargin = static_cast<int16_t>(kFleetCullOverDraw * f.drawMargin);
  e.shadowOffset = -1;
  placeInWorld(e, f.depth, e.x);
}

void dropBombs(const EnemyRecord& e) {
  if (e.age % kBombEvery != 0) return;
  if (nextRandom() % kBombChance != 0) return;
  const double dx = static_cast<double>(nextRandom() % kBombSpread) - 40.0;
  const double dy = static_cast<double>(nextRandom() % kBombSpread) - 40.0;
  spawnEnemy(kBlastCode, kFleetDepths[e.cell].blastScale, e.x + dx, e.y + dy, 0, 0, 0, 0, 0, 0, nullptr);
}

}  // namespace

void updatePlanetOrFleet(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    if (e.cell < 0 || e.cell > 5) {
      e.state = kEnemyFree;  // nothing else lies down there
      return;
    }
    if (e.cell == 0)
      startPlanet(e);
    else
      startFleetShip(e);
    return;
  }
  if (e.state != kEnemyActive) return;
  rideAtDepth(e);
  if (e.cell != 0) dropBombs(e);
}

void updateBombingBlast(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    // A blast under a ship that is not in view is never seen: gone at once.
    if (outsideScreen(e.x, e.y, kBlastOutside)) {
      e.state = kEnemyFree;
      return;
    }
    e.state = kEnemyActive;
    e.scale = e.cell;
    e.cell = 0;
    e.angle = static_cast<int16_t>(nextRandom() % 1024);
    e.drawMargin = kBlastMargin;
    e.cullMargin = kBlastCull;
    e.shadowOffset = -1;
    e.blendMode = 1;
    e.blendAlpha = 255;
    startAtDepth(e, kBlastDepth, true);
    return;
  }
  if (e.state != kEnemyActive) return;
  e.auxF[0] -= kBlastSlip * std::fabs(gScroll.speed);
  showAtDepth(e);
  const int32_t step = e.age / kBlastFrameEvery;
  if (step > kBlastLastCell) {
    e.state = kEnemyFree;
    return;
  }
  e.cell = static_cast<int16_t>(step);
}

}  // namespace qx::stage11
