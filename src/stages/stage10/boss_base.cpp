// The boss base (kind 24): base, body and core.
//
// Phases (aux32[1] of the core); every attack is announced before it fires:
//
// | phase | enters when                       | what fights                   | attacks (announced by)                          |
// |-------|-----------------------------------|-------------------------------|-------------------------------------------------|
// | 0     | the ground has carried the base   | nothing; the body rises out   | none                                            |
// |       | into the view: the advance stops  | of the ground                 |                                                 |
// |       | and the ground shakes             |                               |                                                 |
// | 1     | the body has risen                | four turrets, two launchers;  | light turrets: aimed threes (lamp lit);         |
// |       |                                   | the core is shut              | heavy turrets: fans that stop and re-aim (lamp);|
// |       |                                   |                               | launchers: re-aiming rings, fans (hatch opens)  |
// | 2     | every turret and launcher is shot | the core, open                | rings of braking bursters (the core glows);     |
// |       | away, or kBaseShutFrames passed   |                               | a stop-and-re-aim fan between rings             |
//
// The core's end, shot out or after kBaseOpenFrames open: it tears loose
// (the flight effect, kind 31) and comes back as the flying core; the base
// is left a wreck and the body blows apart. The gaps: a light turret's
// three leave room between them, the rings of re-aimers all leave at once,
// the bursters burst where they stop, so a player who keeps moving
// sideways is never boxed in.
#include <cstdint>

#include "combat/bullets.hpp"
#include "core/angles.hpp"
#include "core/game_state.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage10/boss.hpp"
#include "stages/stage10/stage10.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"
#include "world/shake.hpp"

namespace qx::stage10 {

namespace {

constexpr int32_t kSize = 10800;
constexpr int16_t kDrawMargin = 240, kCullMargin = 720, kShadow = 2;
constexpr int32_t kRiseFrames = 150;
constexpr double kRiseFromScale = 40.0;
constexpr int32_t kBaseShutFrames = 40 * 60;
constexpr int32_t kBaseOpenFrames = 50 * 60;
constexpr HitCircle kCoreCircle[] = {{34, 0, 0}};
constexpr int16_t kCoreDrawMargin = 96;
enum CoreCell : int16_t { kCoreShut = 3, kCoreOpenCell = 4, kCoreGlow = 5 };
// Slots of the base's companions (aux32 of the base).
constexpr int kBodySlot = 0, kCoreSlot = 3, kRisenSlot = 1;
// Where the base stops the advance: far enough in that its body and core
// stand inside the view.
constexpr double kRiseAtX = 170;

// The core's attacks while open.
constexpr int32_t kRingPeriod = 170, kRingGlow = 40;
constexpr int32_t kBurster = 16, kPausing = 18;
constexpr int kRingCount = 10;
constexpr double kBursterSpeed = 3.2;
constexpr int32_t kFanAt = 95, kFanGlow = 24, kFanShots = 5, kFanSpread = 56;
constexpr double kFanSpeed = 2.0;

// The body's turrets (part 24: light 0.., heavy 3..) and launchers (25).
constexpr int32_t kTurretKind = 24, kLauncherKind = 25;
constexpr int32_t kLightCell = 0, kHeavyCell = 3;
constexpr PartPlacement kBodyParts[] = {
    {1, 0, kTurretKind, -1, 90, -110, 512, kLightCell},
    {1, 1, kTurretKind, -1, 90, 110, 512, kLightCell},
    {1, 2, kTurretKind, -1, -40, -150, 512, kHeavyCell},
    {1, 3, kTurretKind, -1, -40, 150, 512, kHeavyCell},
    {1, 4, kLauncherKind, -1, 10, -70, 512, 0},
    {1, 5, kLauncherKind, -1, 10, 70, 512, 0},
};
constexpr int16_t kBodyPartCount = 6;

// Turret and launcher figures.
constexpr int32_t kLightSize = 560, kHeavySize = 600, kLauncherSize = 800;
constexpr double kTurretMargin = 40, kTurretTurn = 3.0, kTurretMuzzle = 20;
constexpr int16_t kLightPeriod = 96, kHeavyPeriod = 150, kLauncherPeriod = 180;
constexpr int32_t kLightWarn = 18, kHeavyWarn = 24, kLauncherWarn = 30;
constexpr int32_t kTurretLevel = 60;
constexpr int32_t kAimedRound = 4, kRetarget = 11, kFanRound = 13;
constexpr double kAimedSpeed = 2.4, kRetargetSpeed = 2.6, kLauncherFanSpeed = 2.2;
constexpr int kRetargetRing = 8;

EnemyRecord* companion(const EnemyRecord& base, int slotField) {
  const int32_t s = base.aux32[slotField];
  if (s < 0 || s >= kEnemySlots) return nullptr;
  EnemyRecord& r = enemyAt(s);
  if (r.state == kEnemyFree || r.parent != &base) return nullptr;
  return &r;
}

// --- the base ----------------------------------------------------------------------

void startBase(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitNone;
  setToughness(e, kSize, e.rankAtSpawn);
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  e.shadowOffset = kShadow;
  e.ignoreTerrain = 1;
  e.aux32[kBodySlot] = -1;
  e.aux32[kCoreSlot] = -1;
  e.aux32[kRisenSlot] = 0;
}

// Once the ground has carried it well into the view, the advance stops
// there and the ground shakes as the body comes up.
void rise(EnemyRecord& e) {
  e.aux32[kRisenSlot] = 1;
  gScroll.targetSpeed = 0.0;
  startShake(kRiseFrames);
  requestSound(kSoundAssemble);
  if (EnemyRecord* body = spawnEnemy(kCodeBody, kBaseBody, e.x, e.y, 512, 0, 0, 0, 0, 0, &e))
    e.aux32[kBodySlot] = body->slot;
  if (EnemyRecord* core = spawnEnemy(kCodeCore, kBaseCore, e.x, e.y, 512, 0, 0, 0, 0, 0, &e))
    e.aux32[kCoreSlot] = core->slot;
}

void baseStep(EnemyRecord& e) {
  e.x += gScroll.speed;
  if (e.aux32[kRisenSlot] == 0) {
    if (e.x <= kRiseAtX) rise(e);
    return;
  }
  if (e.cell == kBaseWhole && companion(e, kCoreSlot) == nullptr) e.cell = kBaseWreck;
}

// --- the body ----------------------------------------------------------------------

void startBody(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitNone;
  e.drawMargin = kDrawMargin;
  e.cullMargin = -1;
  e.ignoreTerrain = 1;
  e.scale = kRiseFromScale;
  attachPartTable(e, kBodyParts);
}

void bodyStep(EnemyRecord& e) {
  if (!e.parent || e.parent->state == kEnemyFree) {
    e.state = kEnemyFree;
    return;
  }
  e.x = e.parent->x;
  e.y = e.parent->y;
  e.scale = approachF(e.scale, (100.0 - kRiseFromScale) / kRiseFrames, 100.0);
  // Its core gone, the body blows apart.
  if (companion(*e.parent, kCoreSlot) == nullptr) {
    spawnExplosionLarge(e.x, e.y, kEffectLayerTop, true, true);
    for (int16_t i = 0; i < kBodyPartCount; ++i)
      if (EnemyPartRecord* p = upperPiece(e, i)) spawnExplosionSmall(p->x, p->y, kEffectLayerTop, true, false);
    e.state = kEnemyFree;
  }
}

int bodyWeaponsLeft(const EnemyRecord& body) {
  int n = 0;
  for (int16_t i = 0; i < kBodyPartCount; ++i) {
    const EnemyPartRecord* p = upperPiece(body, i);
    if (p && p->state == 2) ++n;
  }
  return n;
}

// --- the core ----------------------------------------------------------------------

void startCore(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitNone;  // shut while the body fights
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCoreCircle, 1);
  e.drawMargin = kCoreDrawMargin;
  e.cullMargin = -1;
  e.cell = kCoreShut;
  e.aux32[kBasePhaseSlot] = kBaseRising;
  e.aux32[kBasePhaseFrameSlot] = 0;
}

void setPhase(EnemyRecord& e, int32_t phase) {
  e.aux32[kBasePhaseSlot] = phase;
  e.aux32[kBasePhaseFrameSlot] = 0;
}

// The core tears loose: the flight effect takes over from here.
void breakLoose(EnemyRecord& e, bool shot) {
  spawnExplosionLarge(e.x, e.y, kEffectLayerTop, true, true);
  startShake(60);
  requestSound(kSoundCoreFlight);
  if (EnemyRecord* f = spawnEnemy(kCodeFlightEffect, 0, 0.0, 0.0, 0, 0, 0, 0, 0, 0, nullptr)) f->auxF[0] = e.x;
  if (!shot) e.score = 0;
  e.state = kEnemyFree;
}

void coreAttacks(EnemyRecord& e, int32_t t) {
  const int32_t r = t % kRingPeriod;
  const bool ringComing = r >= kRingPeriod - kRingGlow;
  const bool fanComing = r >= kFanAt - kFanGlow && r < kFanAt;
  e.cell = ringComing || fanComing ? kCoreGlow : kCoreOpenCell;
  if (r == 0 && t > 0) {
    const int32_t gap = aimAtShip(e.x, e.y);
    for (int i = 0; i < kRingCount; ++i)
      fireBullet(kBurster, e.x, e.y, kBursterSpeed, wrapAngle(gap + 512 / kRingCount + i * 1024 / kRingCount));
  }
  if (r == kFanAt) {
    const int32_t aim = aimAtShip(e.x, e.y);
    for (int i = 0; i < kFanShots; ++i)
      fireBullet(kPausing, e.x, e.y, kFanSpeed, wrapAngle(aim + (2 * i - (kFanShots - 1)) * kFanSpread / 2));
  }
}

void coreStep(EnemyRecord& e) {
  if (!e.parent || e.parent->state == kEnemyFree) {
    e.state = kEnemyFree;
    return;
  }
  e.x = e.parent->x;
  e.y = e.parent->y;
  const int32_t t = e.aux32[kBasePhaseFrameSlot]++;
  const EnemyRecord* body = companion(*e.parent, kBodySlot);
  switch (e.aux32[kBasePhaseSlot]) {
    case kBaseRising:
      if (t >= kRiseFrames) setPhase(e, kBaseTurrets);
      return;
    case kBaseTurrets:
      e.cell = kCoreShut;
      if (body == nullptr || bodyWeaponsLeft(*body) == 0 || t >= kBaseShutFrames) {
        setPhase(e, kBaseCoreOpen);
        e.hitMode = kHitShotsOnly;
        requestSound(kSoundAssemble);
      }
      return;
    default:
      coreAttacks(e, t);
      if (t >= kBaseOpenFrames) breakLoose(e, false);
      return;
  }
}

bool bodyFighting(const EnemyPartRecord& p) {
  const EnemyRecord* body = p.parent;
  if (!body || body->state != kEnemyActive || !body->parent) return false;
  const EnemyRecord* core = companion(*body->parent, kCoreSlot);
  return core && core->aux32[kBasePhaseSlot] == kBaseTurrets;
}

void setCircle(EnemyPartRecord& p, int16_t r) {
  p.hitRadius[0] = r;
  p.hitOffsetX[0] = 0;
  p.hitOffsetY[0] = 0;
  p.ownDamage = 1;
}

}  // namespace

void updateBossBase(EnemyRecord& e) {
  if (e.state == kEnemyNew) {
    switch (e.cell) {
      case kBaseBody: startBody(e); return;
      case kBaseCore: startCore(e); return;
      default: startBase(e); return;
    }
  }
  if (e.state == kEnemyDestroyed) {
    if (e.cell >= kBaseCore) {
      breakLoose(e, true);
    } else {
      e.state = kEnemyActive;  // the base and body are never shot down
    }
    return;
  }
  if (e.state != kEnemyActive) return;
  if (e.cell >= kBaseCore)
    coreStep(e);
  else if (e.cell == kBaseBody)
    bodyStep(e);
  else
    baseStep(e);
}

// Light turrets (cells 0 idle, 1 lit, 2 wreck) fire aimed threes; heavy
// ones (3, 4, 5) fans of rounds that stop and re-aim.
void updateBaseTurret(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kTurretMargin;
    p.aux32[1] = p.cell;
    const bool heavy = p.cell == kHeavyCell;
    setPartToughness(p, heavy ? kHeavySize : kLightSize, p.rankAtSpawn);
    setCircle(p, heavy ? 20 : 16);
    p.hitMode = kHitShotsOnly;
    p.baseAngle = 512;
    return;
  }
  const int32_t base = p.aux32[1];
  if (!bossPartActs(p, base + 2)) return;
  p.scale = p.parent->scale;
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kTurretTurn);
  p.angle = p.baseAngle;
  if (!bodyFighting(p)) {
    p.burst = 0;
    p.cell = base;
    return;
  }
  const bool heavy = base == kHeavyCell;
  if (p.burst == 0) {
    p.cell = base;
    const int16_t period = heavy ? kHeavyPeriod : kLightPeriod;
    const int16_t at = static_cast<int16_t>(p.tag * 29 % period);
    if (partFireTimer(p, period, at, kTurretLevel, p.rankAtSpawn) && !isOffScreen(8, p.x, p.y)) p.burst = 1;
    return;
  }
  p.cell = base + 1;
  if (++p.burst < (heavy ? kHeavyWarn : kLightWarn)) return;
  p.burst = 0;
  p.cell = base;
  const double a = p.baseAngle;
  const double mx = muzzleX(p, kTurretMuzzle, 0, a), my = muzzleY(p, kTurretMuzzle, 0, a);
  if (heavy) {
    for (int i = -2; i <= 2; ++i) fireBullet(kPausing, mx, my, 2.0, wrapAngle(static_cast<int32_t>(a) + i * 40));
  } else {
    for (int i = -1; i <= 1; ++i) fireBullet(kAimedRound, mx, my, kAimedSpeed, wrapAngle(static_cast<int32_t>(a) + i * 36));
  }
}

// Launchers (cells 0 shut, 1 open, 2 wreck): a ring of re-aiming rounds,
// then on the next opening a fan; the hatch stands open first.
void updateBaseLauncher(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kTurretMargin;
    setPartToughness(p, kLauncherSize, p.rankAtSpawn);
    setCircle(p, 20);
    p.hitMode = kHitShotsOnly;
    return;
  }
  if (!bossPartActs(p, 2)) return;
  p.scale = p.parent->scale;
  if (!bodyFighting(p)) {
    p.burst = 0;
    p.cell = 0;
    return;
  }
  if (p.burst == 0) {
    p.cell = 0;
    const int16_t at = static_cast<int16_t>(p.tag * 61 % kLauncherPeriod);
    if (partFireTimer(p, kLauncherPeriod, at, kTurretLevel, p.rankAtSpawn) && !isOffScreen(8, p.x, p.y)) p.burst = 1;
    return;
  }
  p.cell = 1;
  if (++p.burst < kLauncherWarn) return;
  p.burst = 0;
  p.cell = 0;
  p.aux32[2] ^= 1;
  const int32_t aim = aimAtShip(p.x, p.y);
  if (p.aux32[2] == 1) {
    for (int i = 0; i < kRetargetRing; ++i)
      fireBullet(kRetarget, p.x, p.y, kRetargetSpeed, wrapAngle(aim + i * 1024 / kRetargetRing));
  } else {
    for (int i = -3; i <= 3; ++i) fireBullet(kFanRound, p.x, p.y, kLauncherFanSpeed, wrapAngle(aim + i * 28));
  }
}

}  // namespace qx::stage10
