// The stage-3 ground fortress (kind 29, a ground structure) and its pieces
// (part kind 31): a core and six turrets round it. While it is in view the
// scroll slows to a crawl, so the player has to deal with it; its turrets
// throw the stage's spiral bullets, and the fortress itself sets how hard
// they curl (StageShared.real[0]) just before each volley.
#include <cstdint>

#include "combat/bullets.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/families/ground_structure.hpp"
#include "stages/families/stage_rules.hpp"
#include "stages/stage03/stage03.hpp"
#include "stages/stage_shared.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage03 {

namespace {

// --- kind 29 -----------------------------------------------------------------
constexpr double kPlaceX = 512, kShiftX = 192;
constexpr int16_t kDrawMargin = 192, kCullMargin = 196;
constexpr int16_t kShadow = 6;

// The scroll: slow while the fortress is in view, back to normal once it
// is well behind the ship (and whenever it lies wrecked).
constexpr double kInViewFrom = 0, kInViewTo = 320;
constexpr double kSlowScroll = -0.5;
constexpr double kReleasedBelow = -160;
constexpr double kNormalScroll = -1;

constexpr int32_t kPieceKind = 31;
constexpr int16_t kCoreIndex = 0;
constexpr int kTurrets = 6;
// Front three face ahead, rear three (turned 512) face the player.
struct TurretPlace {
  double forward, side;
  int32_t angle;
};
constexpr TurretPlace kTurretPlaces[kTurrets] = {
    {32, -27, 0}, {32, 0, 0}, {32, 27, 0}, {-32, -27, 512}, {-32, 0, 512}, {-32, 27, 512},
};
constexpr GroundStructure kStructure{StructureFalls::WhenCoreFalls, kCoreIndex, 0, 0};

// The volleys of one cycle: on frame `at` of the cycle every live turret of
// the group fires one spiral, curling by `turn` (the shared turn rate).
// Each group's turrets glow for kWarnFrames before its first volley.
// The front turrets fire away from the player; their bullets curl round and
// come back in loops, alternately left and right. The rear turrets fire at
// the player with only a slight curl.
enum Group : int8_t { kFront = 0, kRear = 1 };
struct Volley {
  int16_t at;
  Group group;
  double turn;
};
constexpr int16_t kCycle = 240;
constexpr int16_t kWarnFrames = 30;
constexpr Volley kVolleys[] = {
    {30, kFront, 3.0},  {42, kFront, -3.0}, {54, kFront, 3.0},  {66, kFront, -3.0},
    {150, kRear, 1.2},  {160, kRear, -1.2}, {170, kRear, 1.2},
};
constexpr int16_t kGroupStarts[2] = {30, 150};

// --- part kind 31 ----------------------------------------------------------------
enum PieceCell : int32_t { kTurretIdle = 0, kTurretLit = 1, kCoreWhole = 2, kCoreCracked = 3 };
constexpr double kPieceMargin = 48;
// The core carries the fortress's whole toughness; the turrets are light
// enough to be picked off one by one.
constexpr int32_t kCoreSize = 4000;
constexpr int32_t kTurretSize = 400;
constexpr HitCircle kCoreCircle{26, 0, 0};
constexpr HitCircle kTurretCircle{12, 0, 0};
constexpr double kTurretArc = 128, kTurretTurn = 2.0;
constexpr int32_t kSpiral = 16;
constexpr int16_t kSpiralMargin = 32;
constexpr double kSpiralSpeed = 1.8, kMuzzle = 14;

EnemyPartRecord* piece(const EnemyRecord& e, int index) {
  if (index < 0 || index >= e.upperPartCount) return nullptr;
  const int16_t slot = e.upperParts[index];
  if (slot < 0 || slot >= kPartSlots) return nullptr;
  EnemyPartRecord& p = partAt(slot);
  return p.state != 0 && partBelongsTo(p, e) ? &p : nullptr;
}

Group groupOf(int index) { return index <= 3 ? kFront : kRear; }  // upper 1..3 front, 4..6 rear

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitNone;
  placeOrShift(e, kPlaceX, kShiftX);
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  e.shadowOffset = kShadow;
  e.ignoreTerrain = 1;
  e.angle = 0;
  e.cell = 0;
  e.aux32[1] = 0;
  const int32_t core = attachUpperPart(kCoreIndex, kPieceKind, 0, &e, nullptr, kCoreWhole, 0, 0);
  if (core < 0) return;
  for (int i = 0; i < kTurrets && e.state != kEnemyFree; ++i) {
    const TurretPlace& t = kTurretPlaces[i];
    attachUpperPart(static_cast<int16_t>(1 + i), kPieceKind, t.angle, &e, &partAt(core), kTurretIdle, t.forward,
                    t.side);
  }
}

void steerScroll(const EnemyRecord& e) {
  if (e.state == kEnemyWreck) {
    gScroll.targetSpeed = kNormalScroll;
    return;
  }
  if (e.x > kInViewFrom && e.x < kInViewTo)
    gScroll.targetSpeed = kSlowScroll;
  else if (e.x < kReleasedBelow)
    gScroll.targetSpeed = kNormalScroll;
}

// Runs the cycle while the fortress is in view: lights the group that is
// about to fire, then on a volley frame sets the shared turn rate and
// tells that group's turrets to fire (their burst).
void runVolleys(EnemyRecord& e) {
  if (!(e.x > kInViewFrom && e.x < kInViewTo)) return;
  const int16_t c = static_cast<int16_t>(e.aux32[1] % kCycle);
  e.aux32[1] += 1;
  for (int i = 1; i <= kTurrets; ++i) {
    EnemyPartRecord* t = piece(e, i);
    if (t == nullptr || t->state != 2) continue;
    const int16_t first = kGroupStarts[groupOf(i)];
    t->aux32[0] = c >= first - kWarnFrames && c < first ? 1 : 0;  // lit
  }
  for (const Volley& v : kVolleys) {
    if (v.at != c) continue;
    gStageShared.real[0] = v.turn;
    for (int i = 1; i <= kTurrets; ++i) {
      EnemyPartRecord* t = piece(e, i);
      if (t && t->state == 2 && groupOf(i) == v.group) t->burst = 1;
    }
  }
}

void setUpPiece(EnemyPartRecord& p) {
  const bool core = p.cell == kCoreWhole;
  const HitCircle& c = core ? kCoreCircle : kTurretCircle;
  setPartToughness(p, core ? kCoreSize : kTurretSize, p.rankAtSpawn);
  p.hitRadius[0] = c.radius;
  p.hitOffsetX[0] = c.forward;
  p.hitOffsetY[0] = c.side;
  p.hitMode = kHitShotsOnly;
  p.ownDamage = 1;
}

void runTurret(EnemyPartRecord& p) {
  followAnchor(p);
  // It follows the ship, but only within its arc either side of the way it
  // faces.
  const double base = groupOf(p.tag) == kFront ? 0.0 : 512.0;
  const double target = turnToward(aimAtShip(p.x, p.y), base, kTurretArc);
  p.angle = turnToward(target, p.angle, kTurretTurn);
  p.cell = p.aux32[0] ? kTurretLit : kTurretIdle;
  if (p.burst == 0) return;
  p.burst = 0;
  const double mx = muzzleX(p, kMuzzle, 0, p.angle);
  const double my = muzzleY(p, kMuzzle, 0, p.angle);
  if (!isOffScreen(8, mx, my)) spawnBullet(kSpiral, kSpiralMargin, mx, my, kSpiralSpeed, p.angle);
}

}  // namespace

void updateFortress(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    start(e);
    return;
  }
  if (e.state == kEnemyActive) {
    if (stepGroundStructure(e, kStructure)) {
      spawnExplosionMedium(e.x, e.y - 40, kEffectLayerLow, true, true);
      spawnExplosionMedium(e.x, e.y + 40, kEffectLayerLow, true, true);
    } else {
      runVolleys(e);
    }
  } else if (e.state == kEnemyWreck) {
    stepGroundStructure(e, kStructure);
  }
  steerScroll(e);
}

void updateFortressPiece(EnemyPartRecord& p) {
  // A turret that falls is gone; the fallen core stays a wreck (state 4)
  // so the fortress can see it has fallen.
  if (!partIsActive(p, kPieceMargin, setUpPiece, [](EnemyPartRecord& part) {
        spawnExplosionSmall(part.x, part.y, kEffectLayerLow, true, true);
        part.state = part.tag == kCoreIndex ? 4 : 0;
        part.cell = -1;
      }))
    return;
  // A fallen fortress keeps nothing standing on it.
  if (p.parent == nullptr || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  if (p.tag == kCoreIndex) {
    followParent(p);
    p.cell = p.hp * 2 < p.maxHp ? kCoreCracked : kCoreWhole;
    return;
  }
  runTurret(p);
}

}  // namespace qx::stage03
