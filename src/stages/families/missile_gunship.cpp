// The missile gunship (kind 28 of stages 3 and 6) and its missile tubes
// (part kind 30 of the same stages). It comes down the field along heading
// 512, and once it has come as far as its spawn cell says it banks in
// toward the ship's line (heading 576 from below it, 448 from above) and
// slows to a crawl while its four wing pods empty.
//
// The sixteen tubes sit in four banks of four, one bank at each of the
// pods' places (-16, -73), (-16, -21), (-16, 21), (-16, 73). A bank's four
// tubes share its place; each tube's picture shows only its own quarter of
// the pod, so a pod shows its tubes opening and emptying one by one.
#include <cstdint>

#include "combat/missiles.hpp"
#include "combat/player_ship.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/families/missile_gunship.hpp"
#include "world/effects.hpp"

namespace qx {

namespace {

constexpr int32_t kSize = 1800;
// From the picture: nose and cabin, the tail boom, the wing roots and the
// pods out on the wings.
constexpr HitCircle kCircles[] = {{40, 16, 0},   {30, -44, 0},  {24, -12, -46},
                                  {24, -12, 46}, {20, -16, -78}, {20, -16, 78}};
constexpr int kCircleCount = sizeof kCircles / sizeof kCircles[0];
constexpr double kEdgeMargin = 96;
constexpr int16_t kDrawMargin = 96, kCullMargin = 192;
constexpr int16_t kShadow = 64;
constexpr double kShadowScale = 0.6;

constexpr double kCruiseHeading = 512, kCruiseSpeed = 3.2;
constexpr double kVeerBelow = 576, kVeerAbove = 448, kVeerTurn = 8;
constexpr double kSlowSpeed = 1.2, kSlowStep = 0.05;
// It veers once x < (kVeerCells - spawn cell) * kVeerStep.
constexpr int32_t kVeerCells = 5;
constexpr double kVeerStep = 64;

// The tubes.
constexpr int32_t kTubeKind = 30;
constexpr int kBanks = 4, kTubesPerBank = 4;
constexpr double kBankAt[kBanks][2] = {{-16, -73}, {-16, -21}, {-16, 21}, {-16, 73}};
// Banks fire outer pair first, then the inner pair, alternating sides.
constexpr int kBankOrder[kBanks] = {0, 3, 1, 2};
// A volley opens one bank; the body's timer sets the pace.
constexpr int16_t kVolleyPeriod = 70, kVolleyPhase = 30;
constexpr int32_t kVolleyLevel = 50;
// Cells: 3 per tube (shut, open, empty), tube t at 3t.
enum TubeState : int32_t { kTubeShut = 0, kTubeOpen = 1, kTubeEmpty = 2 };
constexpr int32_t kTubeCells = 3;
// After its bank is called: open, hold open (the warning), then launch;
// each tube of a bank a little after the one before.
constexpr int16_t kTubeOpensAt = 1, kTubeLaunchAt = 18, kTubeStagger = 7;
constexpr double kTubeMargin = 32;
// The tube mouths within a pod, forward and sideways from its centre.
constexpr double kMouth[kTubesPerBank][2] = {{5, -5}, {5, 5}, {-5, -5}, {-5, 5}};
constexpr int32_t kMissileKind = 0;
constexpr double kMissileAngle = 512;

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircles, kCircleCount);
  placeAtEdge(e, kEdgeMargin);
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  e.shadowOffset = kShadow;
  e.shadowScale = kShadowScale;
  e.heading = kCruiseHeading;
  e.angle = static_cast<int16_t>(kCruiseHeading);
  e.speed = kCruiseSpeed;
  e.aux32[0] = (kVeerCells - e.cell) * static_cast<int32_t>(kVeerStep);
  e.aux16a = 0;  // 0 cruising, then the heading it veers toward
  e.aux32[1] = 0;  // volleys fired
  e.cell = 0;
  for (int bank = 0; bank < kBanks; ++bank) {
    for (int t = 0; t < kTubesPerBank; ++t) {
      const int16_t tag = static_cast<int16_t>(bank * kTubesPerBank + t);
      attachUpperPart(tag, kTubeKind, 512, &e, nullptr, kTubeCells * t, kBankAt[bank][0], kBankAt[bank][1]);
      if (e.state == kEnemyFree) return;
    }
  }
}

void fly(EnemyRecord& e) {
  if (e.aux16a == 0 && e.x < e.aux32[0])
    e.aux16a = static_cast<int16_t>(e.y > gShip.y ? kVeerBelow : kVeerAbove);
  if (e.aux16a != 0) {
    e.heading = turnToward(e.aux16a, e.heading, kVeerTurn);
    e.speed = approachF(e.speed, kSlowStep, kSlowSpeed);
  }
  e.angle = toAngle(e.heading);
  moveByHeading(e);
}

void callVolley(EnemyRecord& e) {
  if (e.aux32[1] >= kBanks) return;
  if (!fireTimer(e, kVolleyPeriod, kVolleyPhase, kVolleyLevel, e.rankAtSpawn)) return;
  if (isOffScreen(0, e.x, e.y)) return;
  const int bank = kBankOrder[e.aux32[1]];
  for (int t = 0; t < kTubesPerBank; ++t) {
    const int16_t slot = e.upperParts[bank * kTubesPerBank + t];
    if (slot >= 0 && partBelongsTo(partAt(slot), e)) partAt(slot).burst = 1;
  }
  e.aux32[1] += 1;
}

}  // namespace

void updateMissileGunship(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); break;
    case kEnemyActive:
      fly(e);
      callVolley(e);
      break;
    case kEnemyDestroyed:
      spawnExplosionMedium(e.x, e.y, kEffectLayerTop, true, true);
      e.state = kEnemyFree;
      break;
    default: break;
  }
}

// A tube's own count runs once its bank is called: open, launch, empty.
void updateMissileGunshipTube(EnemyPartRecord& p) {
  if (!partIsActive(p, kTubeMargin, noPartSetUp, freePart)) return;
  followParent(p);
  if (p.parent) p.angle = p.parent->angle;
  if (p.burst == 0) return;
  const int t = p.tag % kTubesPerBank;
  const int32_t base = kTubeCells * t;
  if (p.cell == base + kTubeEmpty) return;
  p.burst += 1;
  const int16_t launchAt = static_cast<int16_t>(kTubeLaunchAt + kTubeStagger * t);
  if (p.burst >= kTubeOpensAt) p.cell = base + kTubeOpen;
  if (p.burst < launchAt) return;
  const double angle = p.parent ? p.parent->angle : kMissileAngle;
  const double mx = polarX(p.x, kMouth[t][0], kMouth[t][1], angle);
  const double my = polarY(p.y, kMouth[t][0], kMouth[t][1], angle);
  if (!isOffScreen(8, mx, my)) spawnMissile(kMissileKind, mx, my, kMissileAngle);
  p.cell = base + kTubeEmpty;
  p.burst = 0;
}

}  // namespace qx
