// The stage-9 ground fortress (kind 29, a ground structure, on stage 3's
// pictures) and its four turrets (part kind 31). The body is never hit; the
// fortress falls when the last of its turrets does. Each turret swings
// after the ship and alternates two weapons: a homing burster, and a beam
// that first shows as a warning line.
//
// The turret's row names bullet 20, which stage 9 does not define; the
// stage's own homing burster (kind 16) takes its place: the heavy shot a
// fortress throws, and it leaves a blast where it ends.
#include <cstdint>

#include "combat/bullet_kinds_stage09.hpp"
#include "combat/bullets.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/families/ground_structure.hpp"
#include "stages/families/stage_rules.hpp"
#include "stages/stage09/stage09.hpp"
#include "world/effects.hpp"

namespace qx::stage09 {

namespace {

// --- kind 29 -----------------------------------------------------------------
constexpr double kPlaceX = 512, kShiftX = 192;
constexpr int16_t kDrawMargin = 192, kCullMargin = 196;
constexpr int16_t kShadow = 6;
constexpr int32_t kTurretKind = 31;
constexpr int kTurrets = 4;
constexpr GroundStructure kStructure{StructureFalls::WhenNoTargetLeft, 0, kTurrets, 0};
// The turrets at the four corners of the deck; the fore pair faces ahead,
// the aft pair the player.
struct TurretPlace {
  double forward, side;
  int32_t angle;
};
constexpr TurretPlace kPlaces[kTurrets] = {{32, -27, 0}, {32, 27, 0}, {-32, -27, 512}, {-32, 27, 512}};

// --- part kind 31 ----------------------------------------------------------------
// Cells: 0 turret idle, 1 lit (stage 3's part29_00.bmp); 2 core whole, 3
// cracked (part29_01.bmp): a turret shows the cracked plate once half gone.
enum TurretCell : int32_t { kIdle = 0, kLit = 1 };
constexpr double kMargin = 48;
constexpr int32_t kSize = 4000;
constexpr HitCircle kCircle{14, 0, 0};
constexpr double kTurn = 2.0, kMuzzle = 14;
// Each turret's own cycle, started at a different point per turret so the
// four never fire together: a burster at kBursterAt (lit for kWarn first),
// a beam at kBeamAt (warning line for kBeamWarn frames).
constexpr int32_t kCycle = 300;
constexpr int32_t kOffset = 75;
constexpr int32_t kBursterAt = 60, kWarn = 24;
constexpr double kBursterSpeed = 1.5;
constexpr int32_t kBeamAt = 200;
constexpr int16_t kBeamBurst = 80, kBeamRealAt = 40, kBeamWidth = 16;
constexpr int32_t kBeamBullet = 9;
constexpr double kBeamSpeed = 15.0, kBeamMuzzle = 20;
constexpr int kSoundCharge = 25, kSoundBeam = 27;
// Only while the fortress is well in view.
constexpr double kActiveFrom = -200, kActiveTo = 300;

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
  for (int i = 0; i < kTurrets && e.state != kEnemyFree; ++i) {
    const TurretPlace& t = kPlaces[i];
    attachUpperPart(static_cast<int16_t>(i), kTurretKind, t.angle, &e, nullptr, kIdle, t.forward, t.side);
  }
}

void setUp(EnemyPartRecord& p) {
  setPartToughness(p, kSize, p.rankAtSpawn);
  p.hitRadius[0] = kCircle.radius;
  p.hitOffsetX[0] = kCircle.forward;
  p.hitOffsetY[0] = kCircle.side;
  p.hitMode = kHitShotsOnly;
  p.ownDamage = 1;
  p.baseAngle = p.angle;
  p.aux32[0] = p.tag * kOffset;  // its place in the cycle
}

void fireBeam(EnemyPartRecord& p, int16_t width) {
  BulletRecord* b = spawnBullet(kBeamBullet, -1, p.x, p.y, kBeamSpeed, p.baseAngle);
  attachBeam(b, &p, kBeamMuzzle, 0, width);
}

// The beam: burst counts down from kBeamBurst; a warning line at once, the
// real beam from kBeamRealAt, fading as the charge runs out. The turret
// holds its aim meanwhile.
void runBeam(EnemyPartRecord& p) {
  if (p.burst == kBeamBurst) {
    requestSound(kSoundCharge);
    fireBeam(p, 0);
  }
  if (p.burst == kBeamRealAt) {
    p.aux32[3] = 1;
    requestSound(kSoundBeam);
    fireBeam(p, kBeamWidth);
  }
  p.cell = p.burst > kBeamRealAt ? kLit : kIdle;
  p.burst -= 1;
  if (p.burst == 0) p.aux32[3] = 0;
}

void runTurret(EnemyPartRecord& p) {
  followParent(p);
  if (p.burst > 0) {
    runBeam(p);
    return;
  }
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kTurn);
  p.angle = p.baseAngle;
  const bool inView = p.parent->x > kActiveFrom && p.parent->x < kActiveTo;
  if (!inView) {
    p.cell = kIdle;
    return;
  }
  const int32_t c = p.aux32[0] % kCycle;
  p.aux32[0] += 1;
  p.cell = c >= kBursterAt - kWarn && c < kBursterAt ? kLit : kIdle;
  if (c == kBursterAt) {
    const double mx = muzzleX(p, kMuzzle, 0, p.angle), my = muzzleY(p, kMuzzle, 0, p.angle);
    if (!isOffScreen(8, mx, my)) fireBullet(kBursterKind, mx, my, kBursterSpeed, p.angle);
  } else if (c == kBeamAt && !isOffScreen(8, p.x, p.y)) {
    p.burst = kBeamBurst;
  }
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
    }
  } else if (e.state == kEnemyWreck) {
    stepGroundStructure(e, kStructure);
  }
}

void updateFortressTurret(EnemyPartRecord& p) {
  if (!partIsActive(p, kMargin, setUp, [](EnemyPartRecord& part) {
        spawnExplosionSmall(part.x, part.y, kEffectLayerLow, true, true);
        part.state = 0;
      }))
    return;
  if (p.parent == nullptr || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  runTurret(p);
}

}  // namespace qx::stage09
