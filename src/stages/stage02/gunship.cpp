// The stage-2 gunship (enemy kind 25): a swaying aircraft that crosses the
// field from one side, sways between its bounds firing back at the ship from
// its two guns, and leaves once the stage has come far enough. Shot down, it
// leaves a marker that sends a replacement after a delay.
#include <cstdint>

#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/swaying_aircraft.hpp"
#include "stages/stage02/stage02_kinds.hpp"
#include "world/effects.hpp"

namespace qx::stage02 {

namespace {

constexpr int32_t kSize = 1800;
constexpr HitCircle kCircles[8] = {{56, 30, 0},   {34, 74, 0},  {26, 7, -100}, {26, 7, 100},
                                   {20, 18, -61}, {20, 18, 61}, {28, -41, 0},  {14, -95, 0}};
constexpr double kEdgeMargin = 128;
constexpr int16_t kDrawMargin = 128, kCullMargin = 256;
constexpr int16_t kShadow = 64;
constexpr double kShadowScale = 0.6;

// Jet flames (part kind 20) at the tail, scaled by their spawn value.
constexpr int32_t kJetKind = 20, kJetScale = 200;
constexpr double kJetForward = -8, kJetSide = 40;

// Guns (part kind 29): one under each inner wing, where the picture puts the
// engine pods, facing back at the ship.
constexpr int32_t kGunKind = 29;
constexpr int kGuns = 2;
constexpr double kGunForward = 10, kGunSide = 61;
constexpr int32_t kGunAngle = 512;

constexpr int16_t kFirePeriod = 18, kFirePhase = 6;
constexpr int32_t kFireLevel = 25;

// Where it starts across the field, by side (0 above the middle, 1 below).
constexpr double kStartX[2] = {196, 52};

constexpr SwayingAircraft kSway{{{-340, -108}, {108, 340}}, 5951, false, false};

// The re-entry marker: a conditional spawner whose cell waits out a delay
// and then sends a new gunship in on the same side.
constexpr int16_t kReentryCell[2] = {2, 3};

bool attachParts(EnemyRecord& e) {
  for (int i = 0; i < 2; ++i) {
    const double side = i == 0 ? -kJetSide : kJetSide;
    attachLowerPart(static_cast<int16_t>(i), kJetKind, 0, &e, nullptr, kJetScale, kJetForward, side);
    if (e.state == 0) return false;
  }
  for (int i = 0; i < kGuns; ++i) {
    const double side = i == 0 ? -kGunSide : kGunSide;
    attachUpperPart(static_cast<int16_t>(i), kGunKind, kGunAngle, &e, nullptr, 0, kGunForward, side);
    if (e.state == 0) return false;
  }
  return true;
}

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircles, 8);
  placeAtEdge(e, kEdgeMargin);
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  e.shadowOffset = kShadow;
  e.shadowScale = kShadowScale;
  if (!attachParts(e)) return;
  startSwaying(e, kSway);
  e.x = kStartX[e.aux32[2] == 0 ? 0 : 1];
}


void fire(EnemyRecord& e) {
  if (!fireTimer(e, kFirePeriod, kFirePhase, kFireLevel, e.rankAtSpawn)) return;
  for (int i = 0; i < kGuns && i < e.upperPartCount; ++i) {
    const int16_t slot = e.upperParts[i];
    if (slot >= 0) partAt(slot).burst = 1;
  }
}

}  // namespace

void updateSwayingGunship(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); break;
    case kEnemyActive:
      if (stepSwaying(e, kSway)) return;
      fire(e);
      break;
    case kEnemyDestroyed:
      spawnExplosionMedium(e.x, e.y, kEffectLayerTop, true, true);
      placeReentryMarker(e, kReentryCell);
      e.state = kEnemyFree;
      break;
    default: break;
  }
}

}  // namespace qx::stage02
