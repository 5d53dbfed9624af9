#include "stages/families/convoy_marker.hpp"

#include <cstdint>

#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_pool.hpp"
#include "core/game_state.hpp"
#include "stages/families/stage_rules.hpp"

namespace qx {

namespace {

// What a marker does with its cell.
enum class ConvoyAction : uint8_t {
  Timed,          // while x < 320 one unit every period frames
  WhileNoMidBoss, // as Timed, but only while the stage-1 mid-boss and its wreck are away
  AfterMidBoss,   // once, when the mid-boss and its wreck are gone and x < 320
  Relay,          // one unit as the marker's child; the next 80 frames after it is gone
  OnceIfNoCrawler,// once x < 320: one unit if no crawler is near clearY, then freed either way
};

// The cell the unit gets.
enum class UnitCell : uint8_t {
  Fixed,            // unitCell
  MarkerMinusOne,   // aux16a - 1
  TwiceMarkerLess1, // 2 x aux16a - 1
  ByHalf,           // 1 when the marker lies in the upper half (y <= 0), else 0
};

constexpr int32_t kTankCode = 65;  // layer 2, the generic tank
constexpr double kNever = -1e9;    // no "freed when x below" rule
// unitDy of the vehicle relays: 48 below the marker when it faces 768,
// else 48 above.
constexpr double kBySide = 1e9;
constexpr double kSideOffset = 48;
constexpr int32_t kSideFacing = 768;
constexpr int32_t kTrackedVehicleCode = 96;  // layer 2, kind 32

struct ConvoyRow {
  int16_t stage, cell;
  ConvoyAction action;
  int32_t code;
  UnitCell cellRule;
  int16_t unitCell;
  double unitDx, unitDy;
  int32_t period;     // Timed rows
  int32_t lastUnit;   // freed after this many units (0: no limit)
  double freeBelowX;  // freed once x drops below this
  double startDx, startDy;  // first-update move
  double clearY = 0.0;      // OnceIfNoCrawler rows
};

// Stages 4 and 5 also use the marker as a formation director and a shadow
// sheet; those stages have no cast in a run.
constexpr ConvoyRow kConvoyRows[] = {
    {1, 0, ConvoyAction::Timed, kTankCode, UnitCell::Fixed, 0, 16, 0, 60, 4, kNever, 0, 0},
    {1, 3, ConvoyAction::WhileNoMidBoss, kTankCode, UnitCell::Fixed, 0, 16, 0, 120, 0, -80, 0, 0},
    {1, 1, ConvoyAction::AfterMidBoss, kTankCode, UnitCell::MarkerMinusOne, 0, 16, 0, 0, 1, 0, 0, 0},
    {1, 2, ConvoyAction::AfterMidBoss, kTankCode, UnitCell::MarkerMinusOne, 0, 16, 0, 0, 1, 0, 0, 0},
    {2, 0, ConvoyAction::Timed, kTankCode, UnitCell::Fixed, 0, 16, 0, 120, 4, kNever, 0, 0},
    {3, 0, ConvoyAction::Timed, kTankCode, UnitCell::Fixed, 4, 0, 0, 48, 5, kNever, 32, -16},
    {4, 0, ConvoyAction::Timed, kTankCode, UnitCell::Fixed, 0, 16, 0, 120, 8, kNever, 0, 0},
    {5, 0, ConvoyAction::Timed, kTankCode, UnitCell::Fixed, 0, 16, 0, 120, 8, kNever, 0, 0},
    {6, 0, ConvoyAction::Timed, kTankCode, UnitCell::Fixed, 0, 16, 0, 120, 8, -80, 32, 16},
    {6, 1, ConvoyAction::Relay, kTankCode, UnitCell::TwiceMarkerLess1, 0, 0, 0, 0, 0, kNever, 32, 16},
    {6, 2, ConvoyAction::Relay, kTankCode, UnitCell::TwiceMarkerLess1, 0, 0, 0, 0, 0, kNever, 32, 16},
    {6, 3, ConvoyAction::Relay, kTankCode, UnitCell::TwiceMarkerLess1, 0, 0, 0, 0, 0, kNever, 32, 16},
    {6, 4, ConvoyAction::Relay, kTrackedVehicleCode, UnitCell::Fixed, 7, 0, kBySide, 0, 0, kNever, 32, 16},
    {7, 0, ConvoyAction::Relay, 141, UnitCell::ByHalf, 0, 80, 0, 0, 0, -80, 0, 0},
    {7, 1, ConvoyAction::Relay, 142, UnitCell::ByHalf, 0, 128, 0, 0, 0, -80, 0, 0},
    {7, 2, ConvoyAction::Timed, kTankCode, UnitCell::Fixed, 0, 16, 0, 120, 0, -80, 0, 0},
    {8, 0, ConvoyAction::Timed, kTankCode, UnitCell::Fixed, 0, 16, 0, 120, 8, -80, 0, 0},
    {8, 1, ConvoyAction::Relay, kTankCode, UnitCell::TwiceMarkerLess1, 0, 0, 0, 0, 0, kNever, 32, 16},
    {8, 2, ConvoyAction::Relay, kTankCode, UnitCell::TwiceMarkerLess1, 0, 0, 0, 0, 0, kNever, 32, 16},
    {8, 3, ConvoyAction::Relay, kTankCode, UnitCell::TwiceMarkerLess1, 0, 0, 0, 0, 0, kNever, 32, 16},
    {8, 4, ConvoyAction::Relay, kTrackedVehicleCode, UnitCell::Fixed, 7, 0, kBySide, 0, 0, kNever, 32, 16},
    {9, 0, ConvoyAction::Timed, kTankCode, UnitCell::Fixed, 0, 16, 0, 120, 8, -80, 0, 0},
    {9, 5, ConvoyAction::OnceIfNoCrawler, kTankCode, UnitCell::Fixed, 0, 16, 0, 0, 1, kNever, 0, 0, -200},
    {9, 6, ConvoyAction::OnceIfNoCrawler, kTankCode, UnitCell::Fixed, 0, 16, 0, 0, 1, kNever, 0, 0, 200},
};

constexpr double kSendBeforeX = 320.0;
constexpr int32_t kRelayGap = 80;

// The stage-1 mid-boss lives in layer 4, its wreck in layer 6.
constexpr int16_t kMidBossLayer = 380, kMidBossWreckLayer = 580;
constexpr int32_t kMidBossKind = 30, kMidBossWreckKind = 31;
// The crawlers (generic kind 10) a stage-9 marker keeps clear of, in layer 2.
constexpr int16_t kCrawlerLayer = 180;
constexpr int32_t kCrawlerKind = 10;
constexpr int16_t kCrawlerReach = 200;

const ConvoyRow* findRow(int16_t stage, int16_t cell) {
  for (const ConvoyRow& r : kConvoyRows)
    if (r.stage == stage && r.cell == cell) return &r;
  return nullptr;
}

bool midBossAround() {
  return anyPresent(kMidBossLayer, kMidBossKind) || anyPresent(kMidBossWreckLayer, kMidBossWreckKind);
}

int16_t unitCell(const ConvoyRow& r, const EnemyRecord& e) {
  switch (r.cellRule) {
    case UnitCell::MarkerMinusOne: return static_cast<int16_t>(e.aux16a - 1);
    case UnitCell::TwiceMarkerLess1: return static_cast<int16_t>(2 * e.aux16a - 1);
    case UnitCell::ByHalf: return e.y <= 0.0 ? 1 : 0;
    case UnitCell::Fixed: break;
  }
  return r.unitCell;
}

double unitDy(const ConvoyRow& r, const EnemyRecord& e) {
  if (r.unitDy != kBySide) return r.unitDy;
  return e.angle == kSideFacing ? kSideOffset : -kSideOffset;
}

EnemyRecord* sendUnit(const ConvoyRow& r, EnemyRecord& e, EnemyRecord* parent) {
  return spawnEnemy(r.code, unitCell(r, e), e.x + r.unitDx, e.y + unitDy(r, e), e.angle, 0, 0, 0, 0, 0,
                    parent);
}

// aux32[0] counts frames, aux32[1] the units sent.
void sendOnTimer(const ConvoyRow& r, EnemyRecord& e) {
  if (e.aux32[0] % r.period == 0) {
    sendUnit(r, e, nullptr);
    e.aux32[1] += 1;
  }
  e.aux32[0] += 1;
  if (r.lastUnit > 0 && e.aux32[1] >= r.lastUnit) e.state = kEnemyFree;
}

bool childOut(const EnemyRecord& e) {
  const EnemyRecord* c = e.child;
  return c == nullptr || c->parent != &e || (c->state != kEnemyNew && c->state != kEnemyActive);
}

// The first unit goes at once; each later one after the last has been out
// of play (destroyed, freed or culled) for 80 frames, counted in aux32[0].
void relay(const ConvoyRow& r, EnemyRecord& e) {
  if (e.aux32[1] == 0) {
    sendUnit(r, e, &e);
    e.aux32[1] = 1;
    return;
  }
  if (!childOut(e)) {
    e.aux32[0] = 0;
    return;
  }
  e.aux32[0] += 1;
  if (e.aux32[0] < kRelayGap) return;
  e.aux32[0] = 0;
  sendUnit(r, e, &e);
  e.aux32[1] += 1;
}

}  // namespace

void updateConvoyMarker(EnemyRecord& e) {
  const ConvoyRow* r = findRow(gGame.stage, e.state == kEnemyNew ? e.cell : e.aux16a);
  if (e.state == kEnemyNew) {
    startMarker(e);
    if (r) {
      e.x += r->startDx;
      e.y += r->startDy;
    }
    return;
  }
  if (e.state != kEnemyActive) return;
  rideWithScroll(e);
  if (!r) return;
  switch (r->action) {
    case ConvoyAction::Timed:
      if (e.x < kSendBeforeX) sendOnTimer(*r, e);
      break;
    case ConvoyAction::WhileNoMidBoss:
      if (!midBossAround() && e.x < kSendBeforeX) sendOnTimer(*r, e);
      break;
    case ConvoyAction::AfterMidBoss:
      if (!midBossAround() && e.x < kSendBeforeX) {
        sendUnit(*r, e, nullptr);
        e.state = kEnemyFree;
        return;
      }
      break;
    case ConvoyAction::Relay:
      relay(*r, e);
      break;
    case ConvoyAction::OnceIfNoCrawler:
      if (e.x < kSendBeforeX) {
        if (countEnemies(kEnemyActive, kCrawlerLayer, kCrawlerKind, 1, kCrawlerReach, r->clearY) == 0)
          sendUnit(*r, e, nullptr);
        e.state = kEnemyFree;
        return;
      }
      break;
  }
  if (e.state == kEnemyActive && e.x < r->freeBelowX) e.state = kEnemyFree;
}

}  // namespace qx
