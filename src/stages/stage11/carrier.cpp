// Kind 26 of the ending: the carrier, slower than the ship's drift, that
// comes back down the field until its deck lies under the ship, matches
// the ship's pace, takes it aboard and carries it off; part kind 24 its two
// engines, which idle until it leaves and then burn full.
#include <cmath>

#include "combat/player_ship.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/stage11/stage11.hpp"
#include "world/scroll.hpp"

namespace qx::stage11 {

namespace {

constexpr double kEntryX = 800.0;
constexpr double kEntrySpeed = -1.6;
constexpr int16_t kDrawMargin = 320;  // half its length
constexpr int16_t kShadowOffset = 32;
constexpr double kShadowScale = 0.9;
constexpr double kScrollEasing = 0.001;
// The deck where the ship comes down lies this far behind the carrier's
// centre; the high shadows come on as the bow reaches the ship.
constexpr double kDeckBehind = 110.0, kDeckReach = 8.0;
constexpr double kBowBehind = 40.0, kShadowsFrom = 280.0;
constexpr double kBoardingScroll = -0.5, kAfterScroll = -0.25;
constexpr double kMatchStep = 0.05;
constexpr int32_t kSettleEvery = 4;
constexpr int16_t kOnDeck = 2;  // the ship's shadow offset resting on the deck
constexpr int32_t kAboardFrames = 128;
constexpr double kLeavingSpeed = 4.8;
constexpr double kGoneX = 800.0;

// Phases (aux32[0]).
enum : int32_t { kComing = 0, kMatching = 1, kAboard = 2, kLeaving = 3 };
constexpr int kPhase = 0, kAboardTimer = 1;
constexpr int kShipDistance = 0;  // auxF: the ship's x less the carrier's, once carried

// The two engines at the stern.
constexpr PartPlacement kEngines[] = {
    {1, 0, 24, -1, -320, -20, 0, 0},
    {1, 1, 24, -1, -320, 20, 0, 0},
};
constexpr int32_t kIdleCells = 2;  // 0-1 idle glow, 2-3 full burn

constexpr int kCarrierLayer = 3;
constexpr int32_t kCarrierKind = 26;

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.x = kEntryX;
  e.y = gShip.y;
  e.vx = kEntrySpeed;
  e.angle = 0;
  e.hitMode = kHitNone;
  e.drawMargin = kDrawMargin;
  e.cullMargin = -1;
  e.shadowOffset = kShadowOffset;
  e.shadowScale = kShadowScale;
  gScroll.speedStep = kScrollEasing;
  attachPartTable(e, kEngines);
}

void signalEngines(EnemyRecord& e) {
  for (int16_t i = 0; i < 2; ++i)
    if (EnemyPartRecord* p = upperPiece(e, i)) p->burst = 1;
}

void leave(EnemyRecord& e) {
  for (int16_t i = 0; i < 2; ++i)
    if (EnemyPartRecord* p = upperPiece(e, i)) p->state = 0;
  e.state = kEnemyFree;
  gScroll.targetSpeed = kAfterScroll;
}

}  // namespace

bool carrierPresent() {
  const int top = enemyLayerTop(kCarrierLayer);
  for (int i = kEnemyLayerStart[kCarrierLayer]; i < top; ++i)
    if (enemyAt(i).kind == kCarrierKind && enemyAt(i).state != kEnemyFree) return true;
  return false;
}

void updateCarrier(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    start(e);
    return;
  }
  if (e.state != kEnemyActive) return;
  const double pace = std::fabs(gScroll.speed);
  if (std::fabs(e.x - kBowBehind - gShip.x) <= kShadowsFrom) gShadows.highOn = 1;

  switch (e.aux32[kPhase]) {
    case kComing:
      if (std::fabs(e.x - kDeckBehind - gShip.x) <= kDeckReach) {
        gScroll.targetSpeed = kBoardingScroll;
        e.aux32[kPhase] = kMatching;
      }
      break;
    case kMatching:
      e.vx = approachF(e.vx, kMatchStep, pace);
      if (e.vx == pace) e.aux32[kPhase] = kAboard;
      break;
    case kAboard:
      e.vx = approachF(e.vx, kMatchStep, pace);
      if (e.age % kSettleEvery == 0)
        gShip.shadowOffset = static_cast<int16_t>(approachInt(gShip.shadowOffset, 1, kOnDeck));
      if (++e.aux32[kAboardTimer] >= kAboardFrames) {
        signalEngines(e);
        e.auxF[kShipDistance] = gShip.x - e.x;
        e.aux32[kPhase] = kLeaving;
      }
      break;
    case kLeaving:
      e.vx = approachF(e.vx, kMatchStep, kLeavingSpeed);
      break;
  }
  e.x += e.vx + gScroll.speed;
  if (e.aux32[kPhase] == kLeaving) {
    gShip.x = e.x + e.auxF[kShipDistance];
    if (e.x > kGoneX) leave(e);
  }
}

void updateCarrierEngine(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = 160;
    p.hitMode = kHitNone;
    p.blendMode = 1;
    p.blendAlpha = 255;
    p.shadowOffset = -1;
    return;
  }
  if (p.state != 2 || !p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  followParent(p);
  const int32_t first = p.burst ? kIdleCells : 0;
  p.cell = first + (p.age / 3) % 2;
}

}  // namespace qx::stage11
