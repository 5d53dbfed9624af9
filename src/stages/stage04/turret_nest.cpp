// The stage-4 turret nest (kind 29, a ground structure) and part kind 25,
// the pieces of the nests and the boats' guns.
//
// A nest is a concrete pillbox on the quay: four turrets facing the four
// ways round a core, and a radar dish over the core that flashes before
// the turrets fire. Knock out the core and the nest falls; its turrets can
// be picked off one by one. The boats carry the same guns in three sizes.
//
// The rows list bullets 1, 2, 8 and 11 for these pieces; 8 is the beam's
// body (spawned by a beam head only), so the boats' twin guns fire kind 10
// (the twin tailed shot) in its place.
#include "stages/stage04/turret.hpp"

#include <cstdint>

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "stages/families/ground_structure.hpp"
#include "stages/stage04/stage04.hpp"
#include "world/effects.hpp"

namespace qx::stage04 {

namespace {

// --- kind 29 ---------------------------------------------------------------------
constexpr double kShiftX = 112;
constexpr int16_t kDrawMargin = 112, kCullMargin = 116;
constexpr int16_t kShadow = 4;
constexpr int32_t kPieceKind = 25;
constexpr int16_t kCoreIndex = 0, kDishIndex = 1, kFirstTurret = 2;
constexpr double kTurretReach = 36;
constexpr int32_t kTurretAngles[4] = {0, 256, 512, 768};
constexpr GroundStructure kStructure{StructureFalls::WhenCoreFalls, kCoreIndex, 0, 1};

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitNone;
  e.x += kShiftX;
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  e.shadowOffset = kShadow;
  e.ignoreTerrain = 1;
  e.angle = 0;
  e.cell = 0;
  const int32_t core = attachUpperPart(kCoreIndex, kPieceKind, 0, &e, nullptr, kNestCore, 0, 0);
  if (core < 0) return;
  if (attachUpperPart(kDishIndex, kPieceKind, 0, &e, &partAt(core), kNestDish, 0, 0) < 0) return;
  for (int i = 0; i < 4 && e.state != kEnemyFree; ++i) {
    const int32_t a = kTurretAngles[i];
    const double fx = kTurretReach * CosineTable[a], fy = kTurretReach * SineTable[a];
    attachUpperPart(static_cast<int16_t>(kFirstTurret + i), kPieceKind, a, &e, nullptr, kNestTurret, fx, fy);
  }
}

// --- part kind 25 ----------------------------------------------------------------
struct RoleRow {
  int32_t role;
  int32_t toughness;  // 0: no hit points of its own
  int16_t radius;
  int32_t bullet;
  int16_t shots, spread;
  double speed;
  int16_t period;
  int16_t warn;
  double arc;  // how far it may turn from the way it was set
};
constexpr RoleRow kRoles[] = {
    {kNestCore, 880, 20, 0, 0, 0, 0, 0, 0, 0},
    {kNestTurret, 480, 14, 1, 1, 0, 3.2, 120, 24, 160},
    {kNestDish, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    {kBoatGunLight, 80, 10, 2, 1, 0, 3.0, 150, 20, 200},
    {kBoatGunTwin, 160, 12, 10, 1, 0, 3.0, 170, 24, 200},
    {kBoatGunHeavy, 320, 14, 11, 1, 0, 2.6, 200, 30, 200},
};
// Shots from a nest's turrets go in pairs of opposite turrets, so the dish
// flashes before each pair and the player can slip between them.
constexpr int16_t kNestPairOffset = 60;

const RoleRow& roleOf(int32_t role) {
  for (const RoleRow& r : kRoles)
    if (r.role == role) return r;
  return kRoles[0];
}

int32_t idleCell(int32_t role) {
  switch (role) {
    case kNestCore: return kCellCore;
    case kNestTurret: return kCellTurret;
    case kNestDish: return kCellDish;
    default: return role;
  }
}

void setUp(EnemyPartRecord& p) {
  p.aux32[1] = p.cell;  // role
  const RoleRow& r = roleOf(p.cell);
  p.aux32[0] = 0;
  p.baseAngle = p.angle;
  if (r.toughness > 0) {
    setPartToughness(p, r.toughness, p.rankAtSpawn);
    p.hitRadius[0] = r.radius;
    p.hitMode = kHitShotsOnly;
    p.ownDamage = 1;
  } else {
    p.hitMode = kHitNone;
  }
}

void shutDown(EnemyPartRecord& p) {
  spawnExplosionSmall(p.x, p.y, kEffectLayerTop, true, true);
  // A nest's core stays a wreck so the nest can see it has fallen.
  p.state = p.aux32[1] == kNestCore ? 4 : 0;
  p.hitMode = kHitNone;
  p.cell = -1;
}

// The cycle position of a gun: nest turrets fire in opposite pairs, boat
// guns one after another along the hull.
int16_t cyclePos(const EnemyPartRecord& p, const RoleRow& r) {
  int32_t offset = 0;
  if (r.role == kNestTurret) offset = ((p.tag - kFirstTurret) % 2) * kNestPairOffset;
  else offset = p.tag * 23 % (r.period - r.warn);
  // + 1: the first shot never comes on the gun's first frame, unannounced.
  return static_cast<int16_t>((p.aux32[0] + offset + 1) % r.period);
}

void runGun(EnemyPartRecord& p, const RoleRow& r) {
  const int16_t aim = aimAtShip(p.x, p.y);
  const double goal = turnToward(aim, p.baseAngle, r.arc);
  p.angle = turnToward(goal, p.angle, 3.0);
  const bool fighting = p.parent && p.parent->state == kEnemyActive;
  if (!fighting || isOffScreen(0, p.x, p.y)) return;
  const int16_t c = cyclePos(p, r);
  p.aux32[0] += 1;
  if (c >= r.period - r.warn) p.cell = r.role == kNestTurret ? kCellTurretLit : r.role + 1;
  if (c != 0) return;
  const double mx = muzzleX(p, 12, 0, p.angle), my = muzzleY(p, 12, 0, p.angle);
  fireBullet(r.bullet, mx, my, r.speed, p.angle);
  p.recoil = 3;
}

// The dish turns slowly and flashes while a pair of turrets is about to
// fire.
void runDish(EnemyPartRecord& p) {
  followAnchor(p);
  p.angle += 6;
  if (p.angle >= 1024) p.angle -= 1024;
  p.cell = kCellDish;
  const EnemyRecord* e = p.parent;
  if (e == nullptr) return;
  const RoleRow& t = roleOf(kNestTurret);
  for (int i = kFirstTurret; i < kFirstTurret + 4; ++i) {
    const EnemyPartRecord* g = upperPiece(*e, static_cast<int16_t>(i));
    if (g && g->state == 2 && g->cell == kCellTurretLit) {
      p.cell = kCellDishLit;
      return;
    }
  }
  (void)t;
}

}  // namespace

void updateTurretNest(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    start(e);
    return;
  }
  if (e.state == kEnemyActive || e.state == kEnemyWreck) stepGroundStructure(e, kStructure);
}

void updateTurret(EnemyPartRecord& p) {
  if (!partIsActive(p, 32, setUp, shutDown)) return;
  if (p.parent == nullptr || p.parent->state != kEnemyActive) {
    p.state = 0;
    return;
  }
  const int32_t role = p.aux32[1];
  p.cell = idleCell(role);
  if (role == kNestDish) {
    runDish(p);
    return;
  }
  if (p.anchor) followAnchor(p);
  else followParent(p);
  if (role == kNestCore) {
    if (p.hp * 2 < p.maxHp) p.cell = kCellCoreCracked;
    return;
  }
  runGun(p, roleOf(role));
}

}  // namespace qx::stage04
