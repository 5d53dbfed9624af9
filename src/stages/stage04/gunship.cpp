// The stage-4 gunship (kind 28) and its guns (part kind 24). The formation
// director sends them out one slot at a time; each drops in over the middle
// of the field and flies to its slot's station (StageShared), holds there
// while its guns work, and then pulls away over the player to make room
// for the next.
// When the director turns the stations, the gunships on them slide across
// to their new places.
//
// Two paint schemes by the spawn cell (3 x variant + slot): the grey
// variant 0 fans kind-5 shots from its wing guns, the blue variant 1 throws
// aimed kind-12 pairs. Both carry a generic chin gun (part 2) that streams
// kind 13 at the ship. A gun glows before it fires.
#include <cmath>
#include <cstdint>

#include "combat/balance.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/families/formation_director.hpp"
#include "stages/stage04/stage04.hpp"
#include "world/effects.hpp"

namespace qx::stage04 {

namespace {

constexpr int32_t kSize = 3600;
// From the picture: fuselage, cockpit, engine pods and the wing roots.
constexpr HitCircle kCircles[] = {{34, 0, 0}, {22, 44, 0}, {20, -64, -70}, {20, -64, 70}, {18, -20, -40},
                                  {18, -20, 40}};
constexpr int kCircleCount = sizeof kCircles / sizeof kCircles[0];
constexpr double kEdgeMargin = 112;
constexpr int16_t kDrawMargin = 112, kCullMargin = 224;
constexpr int16_t kShadow = 64;
constexpr double kSpeed = 4;
constexpr double kFacing = 512;  // nose toward the player

// Phases (aux16a).
enum GunshipPhase : int16_t { kArriving = 0, kHolding = 1, kLeaving = 2 };
constexpr double kArriveWithin = 6;
// The director puts it at the middle of the field: it drops in from high
// above, growing from a small picture to full size, and can neither be hit
// nor fire until it is down at fighting height.
constexpr double kHighScale = 40, kFullScale = 100, kDescent = 1.2;
constexpr double kHoldFollow = 0.04;  // share of the way to its station closed per frame while holding
constexpr int32_t kHoldFrames = 270;
constexpr double kLeaveHeading = 512, kLeaveSpeed = 2.6, kLeaveAccel = 0.04;

// Flames (part 20, scaled by their value) and guns.
constexpr int32_t kJetKind = 20;
struct Flame {
  double forward, side;
  int32_t value;
};
constexpr Flame kFlames[] = {{-75, -71, 100}, {-75, 71, 100}, {-56, 0, 200}};
constexpr int16_t kFirstGun = 0;
constexpr int32_t kGunKind = 24, kNoseGunKind = 2;
// Wing guns (part 24, cells: 2 x gun + lit) and the generic chin gun
// (part 2, cell 1: a short-barrelled gun that streams kind 13).
constexpr PartPlacement kGuns[] = {
    {1, 0, kGunKind, -1, 4, -54, 512, 0},
    {1, 1, kGunKind, -1, 4, 54, 512, 0},
    {1, 2, kGunKind, -1, -30, 0, 512, 2},
    {1, 3, kNoseGunKind, -1, 52, 0, 512, 1},
};

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircles, kCircleCount);
  const int32_t cell = e.cell;
  e.aux32[0] = cell;                   // the spawn cell: slot and variant
  e.cell = static_cast<int16_t>(cell / 3 > 0 ? 1 : 0);  // the paint scheme
  placeAtEdge(e, kEdgeMargin);
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  e.shadowOffset = kShadow;
  e.angle = static_cast<int16_t>(kFacing);
  e.heading = kFacing;
  e.speed = kSpeed;
  e.aux16a = kArriving;
  e.aux32[1] = 0;  // frames held
  e.scale = kHighScale;
  e.hitMode = kHitNone;
  for (int i = 0; i < 3; ++i) {
    const Flame& f = kFlames[i];
    attachLowerPart(static_cast<int16_t>(i), kJetKind, 512, &e, nullptr, f.value, f.forward, f.side);
    if (e.state == kEnemyFree) return;
  }
  attachPartTable(e, kGuns);
}

void fly(EnemyRecord& e) {
  if (e.scale < kFullScale) {
    e.scale = approachF(e.scale, kDescent, kFullScale);
    if (e.scale >= kFullScale) e.hitMode = kHitBoth;
  }
  double sx = 0, sy = 0;
  // The spawn cell names the slot as cell % 3.
  const bool station = e.aux32[0] >= 0 && directorStation(e.aux32[0] % 3, sx, sy);
  if (e.aux16a == kArriving) {
    if (!station) {
      e.aux16a = kLeaving;
      return;
    }
    const double dx = sx - e.x, dy = sy - e.y;
    const double d = std::sqrt(dx * dx + dy * dy);
    if (d <= kArriveWithin && e.scale >= kFullScale) {
      e.aux16a = kHolding;
      e.speed = 0;
      return;
    }
    const double step = d < kSpeed ? d : kSpeed;
    e.x += dx / d * step;
    e.y += dy / d * step;
    return;
  }
  if (e.aux16a == kHolding) {
    if (station) {
      e.x += (sx - e.x) * kHoldFollow;
      e.y += (sy - e.y) * kHoldFollow;
    }
    e.aux32[1] += 1;
    if (e.aux32[1] >= kHoldFrames || !station) e.aux16a = kLeaving;
    return;
  }
  e.heading = kLeaveHeading;
  e.speed = approachF(e.speed, kLeaveAccel, kLeaveSpeed);
  moveByHeading(e);
}

}  // namespace

void updateGunship(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); break;
    case kEnemyActive: fly(e); break;
    case kEnemyDestroyed:
      spawnExplosionMedium(e.x, e.y, kEffectLayerTop, true, true);
      e.state = kEnemyFree;
      break;
    default: break;
  }
}

// --- part kind 24: the gunship's guns --------------------------------------------
namespace {
// The period follows the difficulty and the rank like every gun's (about
// 180 frames on NORMAL at rank 0, 105 at the hardest); the three guns keep
// their places in it, each well before the next one's warning.
constexpr int32_t kGunBase = 60, kGunLevel = 60;
constexpr int16_t kGunWarn = 22;
constexpr int32_t kGunPhasePercent[3] = {0, 50, 22};
constexpr int16_t kVariantFan = 0;

int16_t gunPeriod(const EnemyPartRecord& p) {
  return static_cast<int16_t>(fireInterval(kGunBase, static_cast<int16_t>(kGunLevel), static_cast<int16_t>(p.rankAtSpawn)));
}
}  // namespace

void updateGunshipGun(EnemyPartRecord& p) {
  if (!partIsActive(p, 32, [](EnemyPartRecord& part) { part.aux32[1] = part.cell / 2; }, freePart)) return;
  if (p.parent == nullptr || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  followParent(p);
  const EnemyRecord& e = *p.parent;
  // The blue scheme's wing guns have their own picture (cells 4, 5).
  const int32_t gun = p.aux32[1] == 0 && e.cell == 1 ? 2 : p.aux32[1];
  p.cell = 2 * gun;
  // It only fires while its ship holds a station.
  if (e.aux16a != kHolding || isOffScreen(8, p.x, p.y)) {
    p.angle = e.angle;
    return;
  }
  const int16_t aim = aimAtShip(p.x, p.y);
  p.angle = turnToward(aim, p.angle, 6.0);
  // Counted from the start of its hold, so each gun is lit before its
  // first shot.
  const int32_t period = gunPeriod(p);
  const int32_t phase = kGunPhasePercent[p.tag % 3] * period / 100;
  const int32_t c = (e.aux32[1] + phase + 1) % period;
  if (c >= period - kGunWarn) p.cell = 2 * gun + 1;
  if (c != 0) return;
  const double mx = muzzleX(p, 12, 0, p.angle), my = muzzleY(p, 12, 0, p.angle);
  if (e.cell == kVariantFan) {
    for (int i = -1; i <= 1; ++i) fireBullet(5, mx, my, 2.6, p.angle + 40.0 * i);
  } else {
    fireBullet(12, mx, my, 3.2, p.angle - 10);
    fireBullet(12, mx, my, 3.2, p.angle + 10);
  }
}

}  // namespace qx::stage04
