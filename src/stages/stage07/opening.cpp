// The opening of stage 7 (kind 33): the ship rides above a cloud deck
// streaming past while the map stands still; the launch vehicle's spent
// stage falls away over it, the cloud cover thins out, and the orbit and
// the battle already under way in it are revealed.
//
// | frame     | what happens                                                        |
// |-----------|---------------------------------------------------------------------|
// | 0         | autopilot (scene mode 1), high shadows on, the ship's flame at 5    |
// | 108       | the launch vehicle (code 242) appears and falls away over the ship, |
// |           | drawn above it while it is there; the screen shakes                 |
// | 850       | the cover starts to fade (2 a frame); the opening fleet is placed   |
// | faded out | the ship is the player's again and its flame follows the scroll     |
#include "core/game_state.hpp"
#include "combat/player_ship.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/stage07/stage07.hpp"
#include "stages/stage_shared.hpp"
#include "world/scroll.hpp"

namespace qx::stage07 {

namespace {

constexpr int32_t kLaunchFrame = 108;
constexpr int32_t kFadeAfter = 849;
constexpr int16_t kFadeStep = 2;
constexpr int16_t kOpaque = 255;
constexpr int16_t kJetLevel = 5;
constexpr double kLaunchX = 560.0;  // beyond the top edge; it falls toward the bottom
constexpr int16_t kLaunchVehicleCell = 6;
// The speed the cloud deck streams past the still map.
constexpr double kCloudRush = -16.0;
constexpr double kSheetWrap = 1280.0, kSheetWrapAt = -640.0;
constexpr int16_t kCloudSheetKind = 34;
constexpr double kSheetMargin = 400.0;

// The ten sheets of the cover: value (picture), place. The centre sheet
// lies beneath, the overlay on top; the banks stream past.
struct Sheet {
  int32_t value;
  double x, y;
};
constexpr Sheet kSheets[] = {
    {0, 0, 0},
    {1, 160, -144}, {1, 160, 144}, {1, -160, -144}, {1, -160, 144}, {1, 480, -144}, {1, 480, 144},
    {2, 320, 0}, {2, -320, 0},
    {3, 0, 0},
};

// The opening fleet: the planet and the cloud layers beneath (kind 34,
// cells 0-5) and the ships of the battle (kind 25): the big ships of the
// line near the top, formations crossing further off.
struct FleetPlace {
  int32_t code;
  int16_t cell;
  double x, y;
  int32_t angle;
};
constexpr FleetPlace kOpeningFleet[] = {
    {kOrbitLayerCode, 0, 60, 40, 512},     // the planet
    {kOrbitLayerCode, 1, 240, -260, 512},  // its cloud layers, nearer and nearer
    {kOrbitLayerCode, 2, -60, 220, 512},
    {kOrbitLayerCode, 3, 300, 180, 512},
    {kOrbitLayerCode, 4, 40, -240, 512},
    {kOrbitLayerCode, 5, -240, 60, 512},
    {kFleetShipCode, 3, 330, -300, 512},   // ships of the line, drifting apart
    {kFleetShipCode, 4, 300, -160, 512},
    {kFleetShipCode, 5, 350, -40, 512},
    {kFleetShipCode, 6, 310, 90, 512},
    {kFleetShipCode, 7, 340, 210, 512},
    {kFleetShipCode, 8, 300, 320, 512},
    {kFleetShipCode, 3, 250, -360, 512},
    {kFleetShipCode, 9, 260, 360, 512},
    {kFleetShipCode, 4, 200, -250, 512},
    {kFleetShipCode, 6, 210, 260, 512},
    {kFleetShipCode, 0, 120, -330, 448},   // near formation crossing downward
    {kFleetShipCode, 0, 80, -300, 448},
    {kFleetShipCode, 0, 40, -350, 448},
    {kFleetShipCode, 1, 220, 330, 576},    // mid formation crossing upward
    {kFleetShipCode, 1, 180, 360, 576},
    {kFleetShipCode, 1, 140, 320, 576},
    {kFleetShipCode, 1, 100, 350, 576},
    {kFleetShipCode, 2, -40, -320, 480},   // far formation
    {kFleetShipCode, 2, -80, -290, 480},
    {kFleetShipCode, 2, -120, -330, 480},
    {kFleetShipCode, 2, -160, -300, 480},
    {kFleetShipCode, 0, -200, 300, 544},   // a near pair low down
    {kFleetShipCode, 0, -240, 330, 544},
    {kFleetShipCode, 2, 140, 40, 500},     // far off, right ahead
};

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitNone;
  e.drawMargin = -1;
  e.cullMargin = -1;
  e.shadowOffset = -1;
  e.cell = -1;
  e.angle = 0;  // the sheets' places are the field's own axes
  e.aux16a = kOpaque;
  gGame.sceneMode = 1;
  gShadows.highOn = 1;
  gShip.jetOverride = kJetLevel;
  int16_t index = 0;
  for (const Sheet& s : kSheets) {
    if (attachUpperPart(index++, kCloudSheetKind, 0, &e, nullptr, kCloudSheetFirst + s.value, s.x, s.y) < 0) return;
  }
}

void placeOpeningFleet() {
  for (const FleetPlace& f : kOpeningFleet)
    spawnEnemy(f.code, f.cell, f.x, f.y, f.angle, 0, 0, 0, 0, 0, nullptr);
}

bool launchVehiclePresent() { return countEnemies(4, kEnemyLayerStart[5], 34, 0, 0, 0.0) > 0; }

void run(EnemyRecord& e) {
  const int32_t t = e.age;
  if (t == kLaunchFrame) {
    spawnEnemy(kLaunchVehicleCode, kLaunchVehicleCell, kLaunchX, gShip.y, 512, 0, 0, 0, 0, 0, nullptr);
    gDrawOrder.topEnemiesOverPlayer = 1;
  } else if (t > kLaunchFrame && gDrawOrder.topEnemiesOverPlayer && !launchVehiclePresent()) {
    gDrawOrder.topEnemiesOverPlayer = 0;
  }
  if (t <= kFadeAfter) return;
  if (t == kFadeAfter + 1) placeOpeningFleet();
  e.aux16a = static_cast<int16_t>(e.aux16a > kFadeStep ? e.aux16a - kFadeStep : 0);
  if (e.aux16a > 0) return;
  // Nothing else hands the ship back: the opening does, once it is over.
  gGame.sceneMode = 0;
  gShip.jetOverride = -1;
  e.state = kEnemyFree;
}

}  // namespace

void setUpFirstFrame(int) { gStageShared.real[0] = kCloudRush; }

void updateOpeningScript(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    start(e);
    return;
  }
  if (e.state == kEnemyActive) run(e);
}

// A cloud sheet of the cover: drawn with the cover's alpha, the banks
// streaming past at the shared rush speed.
void updateCloudSheet(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kSheetMargin;
    p.blendMode = 2;
    p.shadowOffset = -1;
    p.hitMode = kHitNone;
    p.auxF[0] = p.offsetX;
  }
  if (p.state != 2 || !p.parent) {
    p.state = 0;
    return;
  }
  const int32_t value = p.cell - kCloudSheetFirst;
  if (value == 1 || value == 2) {
    p.auxF[0] += gStageShared.real[0];
    if (p.auxF[0] < kSheetWrapAt) p.auxF[0] += kSheetWrap;
    p.offsetX = p.auxF[0];
  }
  followParent(p);
  p.blendAlpha = p.parent->aux16a;
}

}  // namespace qx::stage07
