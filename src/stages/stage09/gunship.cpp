// The gunship (kind 28): a twin-boom aircraft of the swaying family. It
// comes in from its side, sways across its band of the field (the middle,
// or one flank by its cell) firing from four wing guns and two heavy guns
// (part kind 26), leaves once the stage has come far enough, and when shot
// down places a re-entry marker so another follows after the delay.
#include <cstdint>

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/families/swaying_aircraft.hpp"
#include "stages/stage09/stage09.hpp"
#include "world/effects.hpp"

namespace qx::stage09 {

namespace {

constexpr int32_t kSize = 4400;
// From the picture: the fuselage, the booms.
constexpr HitCircle kCircles[] = {{30, 0, 0}, {22, -20, -50}, {22, -20, 50}, {18, 20, 0}};
constexpr int kCircleCount = sizeof kCircles / sizeof kCircles[0];
constexpr double kEdgeMargin = 128;
constexpr int16_t kDrawMargin = 128, kCullMargin = 256, kShadow = 64;
constexpr double kShadowScale = 0.6;
constexpr double kStartX[2] = {50, 130};  // the middle one, a flank one
// Past the fortress line they all turn for home before the flagships come.
constexpr int32_t kLeaveDistance = 11200;
constexpr SwayingAircraft kSway{{{-64, 64}, {-64, 64}}, kLeaveDistance, false, false};
// The flank bands by cell.
constexpr double kUpperBand[2] = {-264, -136}, kLowerBand[2] = {136, 264};

constexpr int32_t kJetKind = 20, kGunKind = 26;
enum GunCell : int32_t { kWingIdle = 0, kWingLit = 1, kHeavyIdle = 2, kHeavyLit = 3 };
constexpr PartPlacement kParts[] = {
    {0, 0, kJetKind, -1, -44, -50, 512, 100},
    {0, 1, kJetKind, -1, -44, 50, 512, 100},
    {1, 0, kGunKind, -1, 6, -72, 512, kWingIdle},
    {1, 1, kGunKind, -1, 6, 72, 512, kWingIdle},
    {1, 2, kGunKind, -1, 2, -34, 512, kWingIdle},
    {1, 3, kGunKind, -1, 2, 34, 512, kWingIdle},
    {1, 4, kGunKind, -1, 30, -12, 512, kHeavyIdle},
    {1, 5, kGunKind, -1, 30, 12, 512, kHeavyIdle},
};
constexpr int kGuns = 6;

// The body calls a volley; the guns light up, then fire in turn.
constexpr int16_t kVolleyPeriod = 100, kVolleyPhase = 50;
constexpr int32_t kVolleyLevel = 60;
constexpr double kGunMargin = 24, kGunMuzzle = 10;
constexpr int16_t kGunWarn = 18, kGunStagger = 4;
// The wing guns fire small aimed rounds with tails; the heavy guns a
// spread of three larger ones.
constexpr int32_t kWingBullet = 1, kHeavyBullet = 5;
constexpr double kWingSpeed = 2.8, kHeavySpeed = 2.0;
constexpr int32_t kHeavySpread = 32;

// Above the middle it sends its replacement in from above, else below.
constexpr int16_t kReentryCell[2] = {3, 2};

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircles, kCircleCount);
  placeAtEdge(e, kEdgeMargin);
  e.x = kStartX[e.cell == kGunshipMiddle ? 0 : 1];
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  e.shadowOffset = kShadow;
  e.shadowScale = kShadowScale;
  if (!attachPartTable(e, kParts)) return;
  startSwaying(e, kSway);
  const double* band = e.cell == kGunshipUpper ? kUpperBand : e.cell == kGunshipLower ? kLowerBand : nullptr;
  if (band) {
    e.auxF[0] = band[0];
    e.auxF[1] = band[1];
  }
  e.cell = 0;  // one picture for every band
}

void callVolley(EnemyRecord& e) {
  if (e.aux16a >= kSwayLeaving || isOffScreen(0, e.x, e.y)) return;
  if (!fireTimer(e, kVolleyPeriod, kVolleyPhase, kVolleyLevel, e.rankAtSpawn)) return;
  for (int16_t i = 0; i < kGuns; ++i)
    if (EnemyPartRecord* g = upperPiece(e, i)) g->burst = static_cast<int16_t>(1 - i * kGunStagger);
}

void shotDown(EnemyRecord& e) {
  spawnExplosionLarge(e.x, e.y, kEffectLayerTop, true, true);
  for (int s = -1; s <= 1; s += 2) spawnExplosionMedium(e.x - 20, e.y + s * 50, kEffectLayerTop, true, true);
  placeReentryMarker(e, kReentryCell);
  e.state = kEnemyFree;
}

}  // namespace

void updateGunship(EnemyRecord& e) {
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
void updateGunshipGun(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.aux32[1] = p.cell;  // its idle cell
  }
  if (!partIsActive(p, kGunMargin, noPartSetUp, freePart)) return;
  if (!p.parent || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  followParent(p);
  const int32_t idle = p.aux32[1];
  const bool heavy = idle == kHeavyIdle;
  p.angle = heavy ? p.parent->angle : aimAtShip(p.x, p.y);
  if (p.burst == 0) {
    p.cell = idle;
    return;
  }
  if (p.burst < 1) {
    p.burst += 1;
    return;
  }
  p.cell = heavy ? kHeavyLit : kWingLit;
  if (++p.burst < kGunWarn) return;
  p.burst = 0;
  p.cell = idle;
  const double a = aimAtShip(p.x, p.y);
  const double mx = muzzleX(p, kGunMuzzle, 0, a), my = muzzleY(p, kGunMuzzle, 0, a);
  if (isOffScreen(0, mx, my)) return;
  if (heavy) {
    for (int i = -1; i <= 1; ++i) fireBullet(kHeavyBullet, mx, my, kHeavySpeed, a + i * kHeavySpread);
  } else {
    fireBullet(kWingBullet, mx, my, kWingSpeed, a);
  }
}

}  // namespace qx::stage09
