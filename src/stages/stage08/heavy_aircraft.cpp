// The heavy aircraft (kind 29): a broad-winged gunship of the swaying
// family. It comes in from its side, sways across the middle of the field
// firing from eight wing guns (part kind 29), leaves once the stage has
// come far enough, and when shot down places a re-entry marker so another
// follows after the difficulty's delay.
#include <cstdint>

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/families/swaying_aircraft.hpp"
#include "stages/stage08/stage08.hpp"
#include "world/effects.hpp"

namespace qx::stage08 {

namespace {

constexpr int32_t kSize = 9600;
// From the picture: the fuselage, the wing roots and the outer wings.
constexpr HitCircle kCircles[] = {{40, 0, 0}, {30, -30, -60}, {30, -30, 60}, {24, -36, -104}, {24, -36, 104}};
constexpr int kCircleCount = sizeof kCircles / sizeof kCircles[0];
constexpr double kEdgeMargin = 160;
constexpr int16_t kDrawMargin = 160, kCullMargin = 320, kShadow = 64;
constexpr double kShadowScale = 0.6;
constexpr double kStartX = 100;
constexpr SwayingAircraft kSway{{{-64, 64}, {-64, 64}}, 8831, false, false};

constexpr int32_t kJetKind = 20, kGunKind = 29;
constexpr PartPlacement kParts[] = {
    {0, 0, kJetKind, -1, -50, 0, 512, 150},
    {0, 1, kJetKind, -1, -47, -107, 512, 100},
    {0, 2, kJetKind, -1, -47, 107, 512, 100},
    {1, 0, kGunKind, -1, -28, -88, 512, 0},
    {1, 1, kGunKind, -1, -28, 88, 512, 0},
    {1, 2, kGunKind, -1, -32, -70, 512, 0},
    {1, 3, kGunKind, -1, -32, 70, 512, 0},
    {1, 4, kGunKind, -1, -35, -50, 512, 0},
    {1, 5, kGunKind, -1, -35, 50, 512, 0},
    {1, 6, kGunKind, -1, -3, -25, 768, 0},
    {1, 7, kGunKind, -1, -3, 25, 256, 0},
};
constexpr int kGuns = 8;

// The body calls a volley; the guns light up, then fire in turn.
constexpr int16_t kVolleyPeriod = 90, kVolleyPhase = 40;
constexpr int32_t kVolleyLevel = 60;
constexpr double kGunMargin = 24, kGunMuzzle = 10;
enum GunCell : int32_t { kGunIdle = 0, kGunLit = 1 };
constexpr int16_t kGunWarn = 16, kGunStagger = 3;
// The wing guns fire small aimed rounds; the two side guns short bursts
// straight out to the flanks. (Their row names 8, which is the beam's body;
// the small round, kind 1, takes its place.)
constexpr int32_t kWingBullet = 1, kSideBullet = 4;
constexpr double kWingSpeed = 3.0, kSideSpeed = 2.4;

constexpr int16_t kReentryCell[2] = {1, 2};

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircles, kCircleCount);
  placeAtEdge(e, kEdgeMargin);
  e.x = kStartX;
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  e.shadowOffset = kShadow;
  e.shadowScale = kShadowScale;
  if (!attachPartTable(e, kParts)) return;
  startSwaying(e, kSway);
}

void callVolley(EnemyRecord& e) {
  if (e.aux16a >= kSwayLeaving || isOffScreen(0, e.x, e.y)) return;
  if (!fireTimer(e, kVolleyPeriod, kVolleyPhase, kVolleyLevel, e.rankAtSpawn)) return;
  for (int16_t i = 0; i < kGuns; ++i)
    if (EnemyPartRecord* g = upperPiece(e, i)) g->burst = static_cast<int16_t>(1 - i * kGunStagger);
}

void shotDown(EnemyRecord& e) {
  spawnExplosionLarge(e.x, e.y, kEffectLayerTop, true, true);
  for (int s = -1; s <= 1; s += 2) spawnExplosionMedium(e.x - 30, e.y + s * 80, kEffectLayerTop, true, true);
  placeReentryMarker(e, kReentryCell);
  e.state = kEnemyFree;
}

}  // namespace

void updateHeavyAircraft(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyActive:
      stepSwaying(e, kSway);
      e.angle = 512;
      callVolley(e);
      return;
    case kEnemyDestroyed: shotDown(e); return;
    default: return;
  }
}

// burst below 1 counts up to 1 (the stagger), then the gun is lit for
// kGunWarn frames and fires once.
void updateHeavyAircraftGun(EnemyPartRecord& p) {
  if (!partIsActive(p, kGunMargin, noPartSetUp, freePart)) return;
  if (!p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  followParent(p);
  if (p.burst == 0) {
    p.cell = kGunIdle;
    return;
  }
  if (p.burst < 1) {
    p.burst += 1;
    return;
  }
  p.cell = kGunLit;
  if (++p.burst < kGunWarn) return;
  p.burst = 0;
  p.cell = kGunIdle;
  const bool side = p.tag >= 6;
  const double a = side ? p.baseAngle : aimAtShip(p.x, p.y);
  const double mx = muzzleX(p, kGunMuzzle, 0, a), my = muzzleY(p, kGunMuzzle, 0, a);
  if (isOffScreen(0, mx, my)) return;
  if (side) {
    for (int i = 0; i < 3; ++i) fireBullet(kSideBullet, mx, my, kSideSpeed + 0.3 * i, a);
  } else {
    fireBullet(kWingBullet, mx, my, kWingSpeed, a);
  }
}

}  // namespace qx::stage08
