// Kind 24 of the ending: the staff roll. It holds the whole stage's script:
// it hands the ship to the autopilot, lays a black sheet over the view that
// darkens while the roll climbs, sets out the fleet far below, calls in the
// carrier and the planet, and ends the run when the last line has gone.
//
// The roll itself is drawn by the HUD from its lines; this record fills
// them and keeps them waiting at the bottom edge until the carrier has left
// with the ship.
#include <cstdio>
#include <cstring>
#include <string>

#include "combat/player_ship.hpp"
#include "core/game_state.hpp"
#include "core/random.hpp"
#include "enemies/enemy_pool.hpp"
#include "platform/paths.hpp"
#include "shell/hud.hpp"
#include "stages/stage11/stage11.hpp"
#include "world/scroll.hpp"

namespace qx::stage11 {

namespace {

constexpr const char* kStaffPath = "data/end/staff.txt";
constexpr int16_t kRollWaiting = -10;  // its first line just below the bottom edge
constexpr int32_t kDarkenEvery = 6;
constexpr int16_t kDarkest = 255;
constexpr double kSheetScale = 2000.0;  // the 64-pixel black picture over the whole view
constexpr int16_t kShipShadowOffset = 20;
constexpr double kShipShadowScale = 1.0;
constexpr double kDrift = -1.0;
constexpr int32_t kRunComplete = 100000;

// Where the planet comes into sight, up and to the left of the ship.
constexpr double kPlanetX = 640.0, kPlanetY = -240.0;

// The home fleet far below at its fixed places (world x, y; cell = how
// near: 1 farthest).
struct FleetPlace {
  int16_t cell;
  double x, y;
};
constexpr FleetPlace kFleet[] = {
    {1, 120, -200}, {1, 300, 150},  {1, 520, -60},  {1, 700, 210},  {1, 900, -150},
    {2, 180, 90},   {2, 400, -180}, {2, 620, 40},   {2, 860, 170},
    {3, 160, -120}, {3, 340, 200},  {3, 560, -210}, {3, 780, 100},
    {4, 220, 160},  {4, 480, -100}, {4, 900, 60},
    {5, 240, -170}, {5, 380, 130},  {5, 520, -30},
};

// Record fields.
constexpr int kLastCount = 0;   // aux32: the roll's line count last frame
constexpr int kCarrierCalled = 1;
constexpr int kLinesRead = 2;

void placeFleet() {
  for (const FleetPlace& f : kFleet)
    spawnEnemy(kSceneryCode, f.cell, f.x, f.y, 0, 0, 0, 0, 0, 0, nullptr);
}

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  gGame.sceneMode = 1;
  gShadows.highOn = 0;
  gShadows.highAlpha = 0;
  const int16_t lines = readStaffRoll(kStaffPath);
  gHud.rollLineCount = lines;
  gHud.rollPosition = kRollWaiting;
  e.aux32[kLastCount] = lines;
  e.aux32[kLinesRead] = lines;
  gShip.shadowOffset = kShipShadowOffset;
  gShip.shadowScale = kShipShadowScale;
  gScroll.speed = kDrift;
  gScroll.targetSpeed = kDrift;
  e.hitMode = kHitNone;
  e.blendMode = 2;
  e.blendAlpha = 0;
  e.scale = kSheetScale;
  e.drawMargin = -1;
  e.cullMargin = -1;
  e.shadowOffset = -1;
  placeFleet();
}

void callCarrier(EnemyRecord& e) {
  e.aux32[kCarrierCalled] = 1;
  spawnEnemy(kCarrierCode, 0, 0.0, 0.0, 0, 0, 0, 0, 0, 0, nullptr);
  spawnEnemy(kPlanetCode, 0, kPlanetX, kPlanetY, 0, 0, 0, 0, 0, 0, nullptr);
  seedRandom(1);
}

}  // namespace

int16_t readStaffRoll(const char* path) {
  std::memset(gHud.rollLines, 0, sizeof gHud.rollLines);
  std::FILE* f = std::fopen(contentPath(path).c_str(), "rb");
  if (!f) return 0;
  int16_t lines = 0;
  int length = 0;
  bool open = false;  // a line has begun and is not yet counted
  for (int c = std::fgetc(f); c != EOF && lines < kRollLines; c = std::fgetc(f)) {
    if (c == '\n') {
      ++lines;
      length = 0;
      open = false;
      continue;
    }
    open = true;
    if (c == '\r' || length >= kRollLineLength) continue;  // a longer line is cut at 64
    gHud.rollLines[lines][length++] = static_cast<char>(c);
  }
  if (open && lines < kRollLines) ++lines;  // a last line without its newline
  std::fclose(f);
  return lines;
}

void updateStaffRoll(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    start(e);
    return;
  }
  if (e.state != kEnemyActive) return;
  if (e.age < kCarrierFrame || carrierPresent()) gHud.rollPosition = kRollWaiting;
  if (e.age == kCarrierFrame && !e.aux32[kCarrierCalled]) callCarrier(e);

  const int32_t count = gHud.rollLineCount;
  if (count > 0 && e.age % kDarkenEvery == 0 && e.blendAlpha < kDarkest) e.blendAlpha += 1;
  const bool rollEnded = e.aux32[kLastCount] > 0 && count == 0;
  // Without a roll to read (its file missing or empty) the ending closes
  // once the carrier has gone with the ship.
  const bool nothingToRoll = e.aux32[kLinesRead] == 0 && e.aux32[kCarrierCalled] && !carrierPresent();
  if (rollEnded || nothingToRoll) gGame.stageEndCounter = kRunComplete;
  e.aux32[kLastCount] = count;
}

}  // namespace qx::stage11
