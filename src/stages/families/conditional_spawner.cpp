/*
 * A marker enemy that spawns at most one enemy, chosen by a table row keyed on the current stage
 * and the marker's aux16a cell. Once active, it rides the scroll each frame and waits out the
 * row's delay. It then applies the row's distance rule against stageDistance and checks that each
 * listed enemy kind is absent. It spawns only if all of these hold, and then frees itself.
 * Coordinates and angles given as sentinels in the row are taken from the marker.
 */
#include "stages/families/conditional_spawner.hpp"

#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_pool.hpp"
#include "core/game_state.hpp"
#include "stages/families/stage_rules.hpp"

namespace qx {

namespace {

constexpr int16_t kLayer2 = 180, kLayer4 = 380, kLayer6 = 580;
constexpr double kAtMarker = 1e9;   // a coordinate taken from the marker
constexpr int32_t kMarkerAngle = -1;

// "None of kind K" in a layer: no record of the kind in states 2..maxState,
// anywhere (tolerance < 0) or within tolerance of y (kAtMarker: the
// marker's own y).
struct Absence {
  int16_t layerStart;
  int32_t kind;
  int16_t maxState;
  int16_t tolerance;
  double y;
};
constexpr int16_t kAnywhere = -1;
constexpr int16_t kNear = 32;

// Distance rules checked once the delay has run out.
enum class DistanceRule : uint8_t {
  None,
  WaitWhileAbove,  // keeps waiting while D > limit
  FreeIfAbove,     // freed without spawning if D > limit
  FreeUnlessBelow, // freed without spawning unless D < limit
  NeedAtLeast,     // the condition also needs D >= limit
};

constexpr int32_t kDelayByDifficulty = -1;
// Indexed by difficulty; a difficulty outside 0..3 uses index 1, 480 frames.
constexpr int32_t kDifficultyDelay[4] = {560, 480, 240, 160};

struct SpawnerRow {
  int16_t stage, cell;
  Absence need[4];
  int needCount;
  int32_t delay;  // frames, 0 none, kDelayByDifficulty
  DistanceRule distanceRule;
  int32_t distanceLimit;
  int32_t code;
  int16_t spawnCell;
  double x, dx, y;  // x kAtMarker: the marker's x + dx
  int32_t angle;
};

constexpr int32_t kHeavyBomber = 165, kHeavyCarrier = 71, kTank = 65, kCrawler = 74, kRoadVehicle = 77;
constexpr Absence kNoMidBoss = {kLayer4, 30, kEnemyWreck, kAnywhere, 0};
// The mid-boss's wreck is spawned into layer 6; it is looked for there.
constexpr Absence kNoMidBossWreck = {kLayer6, 31, kEnemyWreck, kAnywhere, 0};

// Looked up by (stage, marker cell), and the first match wins. Example: stage 4, cell 1 spawns a
// kRoadVehicle of cell 1 at (368, the marker's y) with the marker's angle. It does so once layer 4
// holds no kind 28 in state 2 and the stage distance is at least 2976.
constexpr SpawnerRow kSpawnerRows[] = {
    // stage 1
    {1, 0, {{kLayer4, 5, 2, kAnywhere, 0}, {kLayer4, 3, 2, kAnywhere, 0}, kNoMidBoss, kNoMidBossWreck}, 4, 0,
     DistanceRule::None, 0, kHeavyBomber, 0, 400, 0, kAtMarker, 512},
    {1, 1, {{kLayer2, 7, 2, kAnywhere, 0}}, 1, 0, DistanceRule::None, 0, kHeavyCarrier, 0, 416, 0,
     kAtMarker, 0},
    // stage 2
    {2, 0, {{kLayer4, 5, 2, kNear, kAtMarker}, {kLayer4, 3, 2, kAnywhere, 0}}, 2, 0,
     DistanceRule::None, 0, kHeavyBomber, 0, 400, 0, kAtMarker, 512},
    {2, 1, {{kLayer2, 7, 2, kNear, kAtMarker}}, 1, 0, DistanceRule::None, 0, kHeavyCarrier, 0, 416, 0,
     kAtMarker, 0},
    {2, 2, {}, 0, 160, DistanceRule::WaitWhileAbove, 5631, 185, 0, 0, 0, -528, 0},
    {2, 3, {}, 0, 160, DistanceRule::WaitWhileAbove, 5631, 185, 0, -256, 0, 528, 0},
    {2, 4, {{kLayer2, 10, 2, 200, -200}}, 1, 0, DistanceRule::None, 0, kTank, 0, 352, 0, kAtMarker, 512},
    {2, 5, {{kLayer2, 10, 2, 200, 200}, {kLayer2, 11, 2, 200, 200}}, 2, 0, DistanceRule::None, 0, kTank,
     0, 352, 0, kAtMarker, 512},
    {2, 6, {{kLayer2, 10, 2, 200, 200}, {kLayer2, 11, 2, 200, 200}}, 2, 0, DistanceRule::None, 0,
     kCrawler, 0, 512, 0, kAtMarker, 512},
    // stage 3
    {3, 0, {{kLayer4, 5, 2, kNear, kAtMarker}, {kLayer4, 3, 2, kAnywhere, 0}}, 2, 0,
     DistanceRule::None, 0, kHeavyBomber, 0, 400, 0, kAtMarker, 512},
    {3, 1, {{kLayer2, 7, 2, kNear, kAtMarker}}, 1, 0, DistanceRule::None, 0, kHeavyCarrier, 0, 416, 0,
     kAtMarker, 0},
    {3, 4, {{kLayer2, 10, 2, 200, -200}}, 1, 0, DistanceRule::None, 0, kTank, 3, kAtMarker, 16, -448,
     256},
    {3, 5, {{kLayer2, 10, 2, 200, 200}}, 1, 0, DistanceRule::None, 0, kTank, 3, kAtMarker, 16, 448, 678},
    // stage 4: a road vehicle of the marker's cell once the gunships have
    // gone. The row gives "(352, 368 or 384 by cell, y)": x is read as
    // 352, 368 or 384 for cells 0, 1 and 2.
    {4, 0, {{kLayer4, 28, 2, kAnywhere, 0}}, 1, 0, DistanceRule::NeedAtLeast, 2976, kRoadVehicle, 0, 352,
     0, kAtMarker, kMarkerAngle},
    {4, 1, {{kLayer4, 28, 2, kAnywhere, 0}}, 1, 0, DistanceRule::NeedAtLeast, 2976, kRoadVehicle, 1, 368,
     0, kAtMarker, kMarkerAngle},
    {4, 2, {{kLayer4, 28, 2, kAnywhere, 0}}, 1, 0, DistanceRule::NeedAtLeast, 2976, kRoadVehicle, 2, 384,
     0, kAtMarker, kMarkerAngle},
    // stage 5
    {5, 0, {{kLayer2, 11, 2, kAnywhere, 0}}, 1, 0, DistanceRule::None, 0, kHeavyBomber, 0, 400, 0,
     kAtMarker, 512},
    // stage 6
    {6, 0, {{kLayer2, 10, 2, kAnywhere, 0}}, 1, 0, DistanceRule::None, 0, kHeavyBomber, 0, 400, 0,
     kAtMarker, 512},
    // stage 7
    {7, 0, {{kLayer2, 7, 2, kNear, kAtMarker}, {kLayer4, 5, 2, kNear, kAtMarker}}, 2, 0,
     DistanceRule::None, 0, kHeavyBomber, 0, 400, 0, kAtMarker, 512},
    // stage 8
    {8, 0, {{kLayer4, 5, 2, kNear, kAtMarker}}, 1, 0, DistanceRule::None, 0, kHeavyBomber, 0, 400, 0,
     kAtMarker, 512},
    {8, 1, {}, 0, kDelayByDifficulty, DistanceRule::FreeIfAbove, 8511, 189, 0, 0, 0, -560, 0},
    {8, 2, {}, 0, kDelayByDifficulty, DistanceRule::FreeIfAbove, 8511, 189, 0, 0, 0, 560, 0},
    // stage 9
    {9, 1, {{kLayer4, 5, 2, kAnywhere, 0}, {kLayer2, 11, 2, kAnywhere, 0}}, 2, 0, DistanceRule::None, 0,
     kHeavyBomber, 0, 400, 0, kAtMarker, 512},
    {9, 2, {}, 0, 160, DistanceRule::FreeUnlessBelow, 3776, 188, 0, 0, 0, 528, 0},
    {9, 3, {}, 0, 160, DistanceRule::FreeUnlessBelow, 8512, 188, 1, 0, 0, -528, 0},
    {9, 4, {}, 0, 160, DistanceRule::FreeUnlessBelow, 8512, 188, 2, 0, 0, 528, 0},
};

// Linear scan; returns null when the stage has no row for the cell.
const SpawnerRow* findRow(int16_t stage, int16_t cell) {
  for (const SpawnerRow& r : kSpawnerRows)
    if (r.stage == stage && r.cell == cell) return &r;
  return nullptr;
}

// Passes 0 and 0 to countEnemies for an anywhere check, and 1 with the tolerance and y otherwise.
// The kind counts as absent when the count is 0.
bool absent(const Absence& a, const EnemyRecord& e) {
  const bool anywhere = a.tolerance < 0;
  const double y = a.y == kAtMarker ? e.y : a.y;
  return countEnemies(a.maxState, a.layerStart, a.kind, anywhere ? 0 : 1, anywhere ? 0 : a.tolerance,
                      y) == 0;
}

bool conditionHolds(const SpawnerRow& r, const EnemyRecord& e) {
  for (int i = 0; i < r.needCount; ++i)
    if (!absent(r.need[i], e)) return false;
  // NeedAtLeast is the only distance rule checked here; the others are applied earlier in
  // updateConditionalSpawner.
  if (r.distanceRule == DistanceRule::NeedAtLeast && stageDistance() < r.distanceLimit) return false;
  return true;
}

int32_t delayOf(const SpawnerRow& r) {
  if (r.delay != kDelayByDifficulty) return r.delay;
  const int d = gGame.difficulty;
  return kDifficultyDelay[d >= 0 && d < 4 ? d : 1];
}

// Example: stage 3 cell 4 has x kAtMarker, dx 16, y -448 and angle 256, so a marker at x 100
// spawns a kTank of cell 3 at (116, -448) with angle 256.
void spawnFor(const SpawnerRow& r, const EnemyRecord& e) {
  const double x = r.x == kAtMarker ? e.x + r.dx : r.x;
  const double y = r.y == kAtMarker ? e.y : r.y;
  const int32_t angle = r.angle == kMarkerAngle ? e.angle : r.angle;
  spawnEnemy(r.code, r.spawnCell, x, y, angle, 0, 0, 0, 0, 0, nullptr);
}

}  // namespace

void updateConditionalSpawner(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    startMarker(e);
    return;
  }
  if (e.state != kEnemyActive) return;
  rideWithScroll(e);
  const SpawnerRow* r = findRow(gGame.stage, e.aux16a);
  // Without a row the marker stays active, riding the scroll, and is never freed here.
  if (!r) return;
  // aux32[0] counts the frames waited.
  if (e.aux32[0] < delayOf(*r)) {
    e.aux32[0] += 1;
    return;
  }
  const int32_t d = stageDistance();
  switch (r->distanceRule) {
    // WaitWhileAbove keeps the marker alive and retries next frame, while the Free rules drop it
    // without spawning. Stage 9 cell 2, with limit 3776, frees itself at distance 3776 or more.
    case DistanceRule::WaitWhileAbove:
      if (d > r->distanceLimit) return;
      break;
    case DistanceRule::FreeIfAbove:
      if (d > r->distanceLimit) {
        e.state = kEnemyFree;
        return;
      }
      break;
    case DistanceRule::FreeUnlessBelow:
      if (!(d < r->distanceLimit)) {
        e.state = kEnemyFree;
        return;
      }
      break;
    default:
      break;
  }
  // Only one attempt is made: the marker is freed whether or not the conditions held, so a spawn
  // blocked at this moment is never retried.
  if (conditionHolds(*r, e)) spawnFor(*r, e);
  e.state = kEnemyFree;
}

}  // namespace qx
