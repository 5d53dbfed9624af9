// Kind 34 of stage 7: the planet and its cloud layers far below (cells 0 to
// 5), each at its own depth, and the launch vehicle's spent stage (cell 6)
// that falls away over the ship at the opening. Part kind 34: the vehicle's
// boosters and jets, the fleet ships' jets, and the cover's cloud sheets.
#include "core/game_state.hpp"
#include "combat/player_ship.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "media/audio.hpp"
#include "stages/families/pseudo_depth.hpp"
#include "stages/stage07/stage07.hpp"
#include "stages/stage_shared.hpp"
#include "world/scroll.hpp"
#include "world/shake.hpp"

namespace qx::stage07 {

namespace {

// Cells 0-5: the planet, then cloud layers ever nearer.
struct OrbitLayer {
  double depth;
  int16_t drawMargin;
};
constexpr OrbitLayer kLayers[] = {
    {5.6, 400}, {5.2, 240}, {4.2, 280}, {3.2, 320}, {2.2, 360}, {1.2, 400},
};
constexpr int16_t kLayerCount = sizeof kLayers / sizeof kLayers[0];
constexpr double kCullOverDraw = 1.2;
constexpr double kOrbitSpeed = -1.0;

// Cell 6: the launch vehicle.
constexpr int16_t kVehicleCell = 6;
constexpr double kVehicleSpeed = -3.2;
constexpr int16_t kVehicleMargin = 400, kVehicleCull = 440;
constexpr int16_t kVehicleShadow = 64;
constexpr double kVehicleShadowScale = 0.6;
constexpr int32_t kVehicleRumble = 150;  // frames the screen shakes as it passes
constexpr int32_t kVehicleRoarEvery = 60;
// Its five pieces (upper list): the core stage between two side boosters,
// their three jets behind them (the jets drawn first, beneath).
constexpr PartPlacement kVehicle[] = {
    {1, 0, 34, -1, -170, 0, 0, kJetFirst},
    {1, 1, 34, -1, -120, -84, 0, kJetFirst + 1},
    {1, 2, 34, -1, -120, 84, 0, kJetFirst + 2},
    {1, 3, 34, -1, 0, 0, 0, kBoosterCore},
    {1, 4, 34, -1, 30, 0, 0, kBoosterSide},
};

void startLayer(EnemyRecord& e) {
  const OrbitLayer& l = kLayers[e.cell];
  e.state = kEnemyActive;
  e.drawMargin = l.drawMargin;
  e.cullMargin = static_cast<int16_t>(kCullOverDraw * l.drawMargin);
  e.shadowOffset = -1;
  e.angle = 0;
  gScroll.speed = kOrbitSpeed;
  gScroll.targetSpeed = kOrbitSpeed;
  if (e.cell == 0) {
    resetStageSharedFlags();
    gStageShared.value = -1;
  }
  startAtDepth(e, l.depth, false);
  startFadeIn(e);
}

void startVehicle(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitNone;
  e.drawMargin = kVehicleMargin;
  e.cullMargin = kVehicleCull;
  e.shadowOffset = kVehicleShadow;
  e.shadowScale = kVehicleShadowScale;
  e.speed = kVehicleSpeed;
  e.angle = 0;
  if (!attachPartTable(e, kVehicle)) return;
  startShake(kVehicleRumble);
  requestSound(kSoundLaunch);
}

}  // namespace

void updateOrbitLayer(EnemyRecord& e) {
  if (e.cell == kVehicleCell) {
    if (e.state == kEnemyNew) {
      startVehicle(e);
    } else if (e.state == kEnemyActive) {
      e.x += e.speed;
      if (e.age % kVehicleRoarEvery == 0) requestSound(kSoundLaunch);
    }
    return;
  }
  if (e.cell < 0 || e.cell >= kLayerCount) return;  // nothing else lies down there
  if (e.state == kEnemyNew) {
    startLayer(e);
    return;
  }
  if (e.state != kEnemyActive) return;
  fadeIn(e);
  rideAtDepth(e);
}

// The vehicle's stages ride on it; a jet flickers through its four cells.
// Fleet ships carry the same jets (value 7).
void updateBoosterOrSheet(EnemyPartRecord& p) {
  if (p.cell >= kCloudSheetFirst) {
    updateCloudSheet(p);
    return;
  }
  if (p.state == 1) {
    p.state = 2;
    p.margin = 160;
    p.hitMode = kHitNone;
    p.aux32[0] = p.cell;  // its first cell
    p.baseAngle = p.angle;
    if (p.cell >= kJetFirst) {
      p.blendMode = 1;
      p.blendAlpha = 255;
      p.shadowOffset = -1;
    }
    return;
  }
  if (p.state != 2 || !p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  followParent(p);
  p.angle = p.parent->angle + p.baseAngle;
  if (p.aux32[0] >= kJetFirst) p.cell = kJetFirst + (p.aux32[0] - kJetFirst + p.age / 2) % 4;
}

}  // namespace qx::stage07
