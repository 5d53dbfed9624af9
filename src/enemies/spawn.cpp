/*
 * Places enemies from the stage map as the scroll reaches their columns, and places the fixed
 * script objects of a stage's first frame. spawnSweep walks the map columns from two right of the
 * right column t down to 22 left of it. For each cell that holds an enemy code it hands the cell
 * to placeFromCell. An initial sweep places only preset cells, in every column in reach. A normal
 * sweep places only cells whose column equals t minus the due offset of their own spawn attribute
 * F. spawnDueOffset and spawnDelayClass derive that offset and the delay class from F. The sweep
 * reads gStageMap and gScroll and writes enemies into the pool, while spawnFirstFrameObjects reads
 * gGame and also changes scroll speed and the checkpoint.
 */
#include "enemies/spawn.hpp"

#include "enemies/enemy_pool.hpp"
#include "core/game_state.hpp"
#include "world/scroll.hpp"
#include "world/stage_map.hpp"

namespace qx {

// Called with the stage number only when a first-frame object has stopsScroll set; while null,
// that call is skipped and the scroll still stops.
void (*gStageScriptSetup)(int stage) = nullptr;

namespace {

// The sweep visits columns t - 22 through t + 2, where t is the right column.
constexpr int32_t kSweepReachLeft = 22;  // columns left of the right column
constexpr int32_t kSweepReachRight = 2;
// Caps the due offset. For example F = 255 gives 2 x 15 - 2 = 28, which becomes 20, and any F
// below 16 gives -2, which becomes 0.
constexpr int32_t kMaxDueOffset = 20;
// paramLayer values 96 to 111 become cell parameters 0 to 15, and any other value becomes 0.
constexpr int16_t kParamBase = 96;
constexpr int16_t kParamCount = 16;

// The script objects of a stage's first frame.
struct FirstFrameObject {
  int16_t stage;
  int32_t code;
  // Used as the enemy's position without adding the scroll, unlike map cells.
  double x, y;
  // When set, scroll speed and target speed are zeroed and gStageScriptSetup runs before the
  // object is allocated, so both happen even if the pool is full.
  bool stopsScroll;
};
constexpr FirstFrameObject kFirstFrameObjects[] = {
    {1, 185, -160.0, 0.0, false},
    {7, 97, 0.0, 0.0, true},
    {11, 88, -160.0, 0.0, false},
};

// u is the unwrapped column used for x, and c is the looped column kept in spawnParam1. For
// example, u = 12 gives x = 384 - 320 = 64 plus the scroll x, and row 0 gives y = 16 - 560 = -544.
void placeFromCell(int32_t code, int32_t u, int32_t c, int32_t r, int32_t f, int16_t delayClass,
                   int16_t param) {
  EnemyRecord* e = allocEnemy(code, 0);
  // A full pool drops this cell without a retry in this sweep.
  if (!e) return;
  e->kind = code;
  e->spawnParam1 = c;
  e->spawnParam2 = r;
  e->parent = nullptr;
  e->delayClass = delayClass;
  e->fromMap = 1;
  e->x = 32.0 * u - 320.0 + gScroll.x;
  e->y = 32.0 * r + 16.0 - 560.0;
  // The low four bits of F pick an angle from 0 to 960 in steps of 64; for example F = 35 gives 3
  // x 64 = 192.
  const int32_t a = ((f % 16) * 64) % 1024;
  e->angle = static_cast<int16_t>(a);
  e->heading = static_cast<double>(a);
  e->drawMargin = 32;
  e->cell = param;
}

}  // namespace

int32_t spawnDueOffset(int32_t f) {
  const int32_t n = 2 * (f / 16) - 2;
  return n < 0 ? 0 : (n > kMaxDueOffset ? kMaxDueOffset : n);
}

int16_t spawnDelayClass(int32_t f) {
  if (f < 16) return -1;
  if (f >= 192) return 1;
  return 0;
}

bool gMapSpawnsHidden = false;

void spawnSweep() {
  // The pending initial sweep is cleared rather than deferred, so hiding spawns also drops it.
  if (gMapSpawnsHidden) {
    gScroll.initialSweep = 0;
    return;
  }
  const StageMap& m = gStageMap;
  const bool initial = gScroll.initialSweep == 1;
  const int32_t t = gScroll.spawnColumn - 2;
  const int32_t step = initial ? 1 : 2;
  for (int32_t u = t + kSweepReachRight; u >= t - kSweepReachLeft; u -= step) {
    // Columns before the map start are skipped, which happens only while t is below 22.
    if (u < 0) continue;
    const int32_t c = loopColumn(u);
    for (int32_t r = 0; r < kMapRows; ++r) {
      const int32_t i = mapIndex(r, c);
      if (i < 0) continue;
      const int32_t f = m.spawnLayer[i];
      // Due offsets are always even, so stepping by 2 from t + 2 visits every due column t, t - 2,
      // …, t - 20. For example, F = 48 gives offset 4, so the cell is placed in the sweep where c
      // equals loopColumn(t - 4).
      if (!initial && c != loopColumn(t - spawnDueOffset(f))) continue;
      const int32_t code = m.enemyLayer[i];
      // A negative code marks a cell with no enemy.
      if (code < 0) continue;
      // The initial sweep ignores due offsets and places only cells whose preset mark is 1, all
      // with delay class 0.
      if (initial && m.presetLayer[i] != 1) continue;
      const int32_t p = m.paramLayer[i] - kParamBase;
      const int16_t param = static_cast<int16_t>(p >= 0 && p < kParamCount ? p : 0);
      placeFromCell(code, u, c, r, f, initial ? 0 : spawnDelayClass(f), param);
    }
  }
  // Cleared after every sweep, so an initial sweep runs once per request.
  gScroll.initialSweep = 0;
}

void spawnFirstFrameObjects() {
  // Runs only on stage frame 1 of a start from the beginning; afterwards the checkpoint is 1 on
  // the stages listed in the table, which blocks a second placement.
  if (gGame.stageFrame != 1 || gScroll.checkpoint != 0) return;
  for (const FirstFrameObject& o : kFirstFrameObjects) {
    if (o.stage != gGame.stage) continue;
    if (o.stopsScroll) {
      gScroll.speed = 0.0;
      gScroll.targetSpeed = 0.0;
      if (gStageScriptSetup) gStageScriptSetup(o.stage);
    }
    int32_t code = o.code;
    if (EnemyRecord* e = allocEnemy(code, 0)) {
      e->kind = code;
      e->parent = nullptr;
      e->spawnParam1 = 0;
      e->spawnParam2 = 0;
      e->delayClass = 0;
      e->fromMap = 0;
      e->x = o.x;
      e->y = o.y;
      // Script objects always start at angle 512, instead of the cell-derived angle that map
      // enemies get.
      e->angle = 512;
      e->heading = 512.0;
      e->drawMargin = 32;
      e->cell = 0;
    }
    // Set even when allocation failed, so a full pool loses the object for this stage start.
    gScroll.checkpoint = 1;
  }
}

}  // namespace qx
