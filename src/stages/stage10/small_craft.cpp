// Stage 10's small craft: the little attackers that swarm the approach, the
// attackers that drop off missile carriers, the carriers themselves, and
// the invisible ground clearer that wipes the tank columns off the road
// before the boss base rises.
#include <cstdint>

#include "combat/missiles.hpp"
#include "combat/player_ship.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage10/stage10.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage10 {

namespace {

constexpr int32_t kFlameKind = 22;
constexpr int32_t kTankKind = 1;

// Kind 25: small attacker. It comes in from its edge, slows, flashes its
// cell row's lit frame and fires one pausing round, then turns away.
constexpr int32_t kSmallSize = 480;
constexpr HitCircle kSmallCircle[] = {{14, 0, 0}};
constexpr int16_t kSmallDrawMargin = 16, kSmallCullMargin = 192;
constexpr double kSmallEdge = 32, kSmallSpeed = 3.4, kSmallSlow = 1.2, kSmallBrake = 0.06;
constexpr int32_t kSmallFireAt = 70, kSmallWarn = 16, kSmallLeaveAt = 110;
constexpr double kSmallTurn = 6, kSmallRoundSpeed = 2.2;
constexpr int32_t kPausingRound = 18;
constexpr int16_t kSmallCells = 4;  // 0..3 flying, 4..7 the same lit

// Kind 28: attacker that drops off a missile carrier.
constexpr int32_t kLayerSize = 144;
constexpr HitCircle kLayerCircle[] = {{18, 0, 0}};
constexpr int16_t kLayerDrawMargin = 64, kLayerCullMargin = 128;
constexpr double kLayerEdge = 48, kLayerSpeed = 3.0, kLayerTurn = 3.0;
constexpr int32_t kLayerDropAt = 50;
constexpr int32_t kLayerFlameValue = 60;

// Kind 29: missile carrier.
constexpr int32_t kCarrierSize = 288;
constexpr HitCircle kCarrierCircle[] = {{14, 0, 0}};
constexpr int16_t kCarrierDrawMargin = 32, kCarrierCullMargin = 64;
constexpr double kCarrierEdge = 32, kCarrierSpeed = 1.2, kCarrierLeaveSpeed = 2.6;
constexpr int32_t kCarrierWarn = 30, kCarrierFireAt = 60;
constexpr int32_t kMissileKind = 1;  // the homing missile
constexpr int32_t kCarrierFlameValue = 40;
enum CarrierCell : int16_t { kCarrierShut = 0, kCarrierOpen = 1 };

void smallStart(EnemyRecord& e) {
  e.state = kEnemyActive;
  setToughness(e, kSmallSize, e.rankAtSpawn);
  setHitCircles(e, kSmallCircle, 1);
  placeAtEdge(e, kSmallEdge);
  e.drawMargin = kSmallDrawMargin;
  e.cullMargin = kSmallCullMargin;
  e.speed = kSmallSpeed;
  e.heading = e.angle;
  e.aux16a = static_cast<int16_t>(e.cell % kSmallCells);
}

void smallFly(EnemyRecord& e) {
  const int32_t t = e.aux32[0]++;
  const int16_t base = e.aux16a;
  if (t < kSmallFireAt) {
    e.speed = approachF(e.speed, kSmallBrake, kSmallSlow);
    if (gShip.alive == 1) e.heading = turnToward(aimAtShip(e.x, e.y), e.heading, kSmallTurn);
  } else if (t >= kSmallLeaveAt) {
    e.speed = approachF(e.speed, kSmallBrake, kSmallSpeed);
  }
  const bool lit = t >= kSmallFireAt - kSmallWarn && t < kSmallFireAt;
  e.cell = static_cast<int16_t>(lit ? base + kSmallCells : base);
  if (t == kSmallFireAt && !isOffScreen(0, e.x, e.y))
    fireBullet(kPausingRound, e.x, e.y, kSmallRoundSpeed, aimAtShip(e.x, e.y));
  e.angle = toAngle(e.heading);
  moveByHeading(e);
}

// The layer and its carrier come in from the edge of the view the same way,
// each trailing its engine flame.
struct EdgeCraft {
  int32_t size;
  const HitCircle* circle;
  double edge;
  int16_t drawMargin, cullMargin;
  double speed;
  int32_t flameValue;
  int flameOffset;
};
constexpr EdgeCraft kLayer = {kLayerSize,       kLayerCircle, kLayerEdge,       kLayerDrawMargin,
                              kLayerCullMargin, kLayerSpeed,  kLayerFlameValue, -20};
constexpr EdgeCraft kCarrier = {kCarrierSize,       kCarrierCircle, kCarrierEdge,       kCarrierDrawMargin,
                                kCarrierCullMargin, kCarrierSpeed,  kCarrierFlameValue, -12};

void startFromViewEdge(EnemyRecord& e, const EdgeCraft& c) {
  e.state = kEnemyActive;
  setToughness(e, c.size, e.rankAtSpawn);
  setHitCircles(e, c.circle, 1);
  placeAtEdgeView(e, c.edge);
  e.drawMargin = c.drawMargin;
  e.cullMargin = c.cullMargin;
  e.speed = c.speed;
  e.heading = e.angle;
  attachLowerPart(0, kFlameKind, 512, &e, nullptr, c.flameValue, c.flameOffset, 0);
}

void layerStart(EnemyRecord& e) { startFromViewEdge(e, kLayer); }

void layerFly(EnemyRecord& e) {
  const int32_t t = e.aux32[0]++;
  homeAndMove(e, kLayerTurn);
  e.angle = toAngle(e.heading);
  // It lays its carrier once, well inside the view.
  if (t == kLayerDropAt && !isOffScreen(-32, e.x, e.y))
    spawnEnemy(kCodeCarrier, 0, e.x, e.y, e.angle, 0, 0, 0, 0, 0, nullptr);
}

void carrierStart(EnemyRecord& e) { startFromViewEdge(e, kCarrier); }

// It drifts on, opens its hatch (the warning), fires its one missile at
// the ship and speeds away.
void carrierFly(EnemyRecord& e) {
  const int32_t t = e.aux32[0]++;
  e.cell = t >= kCarrierFireAt - kCarrierWarn && t < kCarrierFireAt + 10 ? kCarrierOpen : kCarrierShut;
  if (t == kCarrierFireAt) spawnMissile(kMissileKind, e.x, e.y, aimAtShip(e.x, e.y));
  if (t > kCarrierFireAt) e.speed = approachF(e.speed, 0.05, kCarrierLeaveSpeed);
  moveByHeading(e);
}

void explode(EnemyRecord& e) {
  spawnExplosionSmall(e.x, e.y, kEffectLayerTop, true, true);
  e.state = kEnemyFree;
}

}  // namespace

void updateSmallAttacker(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: smallStart(e); return;
    case kEnemyActive: smallFly(e); return;
    case kEnemyDestroyed: explode(e); return;
    default: return;
  }
}

void updateGroundClearer(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    e.state = kEnemyActive;
    e.hitMode = kHitNone;
    e.cell = -1;
    e.drawMargin = 96;
    e.cullMargin = 32;
  }
  if (e.state != kEnemyActive) return;
  e.x += gScroll.speed;
  for (int i = kEnemyLayerStart[2]; i < enemyLayerTop(2); ++i) {
    EnemyRecord& t = enemyAt(i);
    if (t.kind == kTankKind && t.state == kEnemyActive) t.state = kEnemyDestroyed;
  }
}

void updateCarrierLayer(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: layerStart(e); return;
    case kEnemyActive: layerFly(e); return;
    case kEnemyDestroyed: explode(e); return;
    default: return;
  }
}

void updateMissileCarrier(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: carrierStart(e); return;
    case kEnemyActive: carrierFly(e); return;
    case kEnemyDestroyed: explode(e); return;
    default: return;
  }
}

}  // namespace qx::stage10
