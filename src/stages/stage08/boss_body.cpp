// The stage-8 boss's body: a tracked rock crusher that rebuilds itself.
//
// Phases (aux32[1]); each build is a new machine, and each attack is
// announced before it fires:
//
// | phase | enters when                  | the build                          | attacks (announced by)                        |
// |-------|------------------------------|------------------------------------|-----------------------------------------------|
// | 0     | it is placed                 | the ram, rolling in                | none                                          |
// | 1     | it reaches its line          | the ram: two plough plates, six    | turrets: heavy aimed rounds (muzzle light);   |
// |       |                              | turrets, two launchers             | launchers: fans (the hatch opens first)       |
// | 2     | the ram's turrets and        | the drill: two drill arms, two     | drills swing at the ship and thrust (they     |
// |       | launchers are shot away      | beam emitters, four fan turrets    | spin up first); beams (warning line); fans    |
// | 3     | the drill's arms and         | the reactor: its heart and four    | launchers: rings with a gap (hatch first);    |
// |       | emitters are shot away       | ring launchers, new armour         | the heart: aimed bursts (it glows first)      |
//
// Between builds it sheds what is left of the old one (the plough plates
// drop and stay on the ground), halts and grows the new build out of its
// deck (kCrusherRebuildFrames) before the new machine fights. The hull is
// armour throughout: half of what it takes passes to the first standing
// part of the build, so the machine is worn down from the middle too.
// Shooting out the heart ends it.
//
// Retreat: after kCrusherRetreatFrames in play it reverses off the right
// edge. Death: state 3 -> 5 with the burnt hull, riding off with the ground.
#include "stages/stage08/boss.hpp"

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage08/stage08.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage08 {

namespace {

constexpr int32_t kSize = 30000;  // armour: it never falls to shots at the hull
constexpr int16_t kShadow = 10;
constexpr double kEntryX = 520;
constexpr int16_t kDrawMargin = 224;
constexpr int16_t kNeverCulled = -1;
constexpr double kFacing = 512;
constexpr int16_t kCellWhole = 0, kCellBurnt = 1;
constexpr double kLineX[4] = {200, 200, 170, 140};
constexpr double kSwayY[4] = {0, 90, 130, 160};
constexpr double kSwaySpeed[4] = {0, 0.5, 0.7, 0.9};
constexpr double kRollStep = 0.04, kSwayStep = 0.03, kLeaveSpeed = 2.0, kEntrySpeed = 1.4;
// From the picture: the hull and its front.
constexpr HitCircle kCircles[] = {{64, 0, 0}, {44, 80, 0}, {44, -80, 0}};
constexpr int kCircleCount = sizeof kCircles / sizeof kCircles[0];
constexpr int32_t kEngineEvery = 200;
constexpr int32_t kHullPassesOn = 2;  // the part takes 1/2 of a hit on the hull

constexpr int32_t kPlate = 24, kTurret = 25, kDrill = 26, kWeapon = 27, kTrack = 28;
// Weapon cells (part kind 27): launcher, beam emitter, the heart.
constexpr int32_t kLauncherCell = 0, kEmitterCell = 2, kHeartCell = 4;
constexpr int32_t kFanTurretCell = 3;

// Tracks, then the three builds. Offsets forward and sideways.
constexpr PartPlacement kTracks[] = {
    {0, 0, kTrack, -1, 60, -104, 0, 0},
    {0, 1, kTrack, -1, 60, 104, 0, 0},
    {0, 2, kTrack, -1, -60, -104, 0, 0},
    {0, 3, kTrack, -1, -60, 104, 0, 0},
};
constexpr PartPlacement kRam[] = {
    {1, kCrusherPlateFirst, kPlate, -1, 112, -46, 512, 0},
    {1, kCrusherPlateFirst + 1, kPlate, -1, 112, 46, 512, 0},
    {1, 0, kTurret, -1, 60, -70, 512, 0},
    {1, 1, kTurret, -1, 60, 70, 512, 0},
    {1, 2, kTurret, -1, 0, -80, 512, 0},
    {1, 3, kTurret, -1, 0, 80, 512, 0},
    {1, 4, kTurret, -1, -60, -70, 512, 0},
    {1, 5, kTurret, -1, -60, 70, 512, 0},
    {1, 6, kWeapon, -1, -90, -30, 512, kLauncherCell},
    {1, 7, kWeapon, -1, -90, 30, 512, kLauncherCell},
};
constexpr PartPlacement kDrillBuild[] = {
    {1, 0, kDrill, -1, 110, -70, 512, 0},
    {1, 1, kDrill, -1, 110, 70, 512, 0},
    {1, 2, kWeapon, -1, 40, -30, 512, kEmitterCell},
    {1, 3, kWeapon, -1, 40, 30, 512, kEmitterCell},
    {1, 4, kTurret, -1, -20, -80, 512, kFanTurretCell},
    {1, 5, kTurret, -1, -20, 80, 512, kFanTurretCell},
    {1, 6, kTurret, -1, -80, -60, 512, kFanTurretCell},
    {1, 7, kTurret, -1, -80, 60, 512, kFanTurretCell},
};
constexpr PartPlacement kReactorBuild[] = {
    {1, kCrusherHeart, kWeapon, -1, 0, 0, 512, kHeartCell},
    {1, 1, kWeapon, -1, 70, -60, 512, kLauncherCell},
    {1, 2, kWeapon, -1, 70, 60, 512, kLauncherCell},
    {1, 3, kWeapon, -1, -70, -60, 512, kLauncherCell},
    {1, 4, kWeapon, -1, -70, 60, 512, kLauncherCell},
    {1, kCrusherPlateLast, kPlate, -1, 100, 0, 512, 2},
};

// The parts a phase's build must lose before the next (all but the plates).
bool holdsPhase(const EnemyPartRecord& p) { return p.kind != kPlate && p.state == 2; }

void build(EnemyRecord& e, int32_t phase) {
  if (phase == kCrusherDrill) {
    attachPartTable(e, kDrillBuild);
  } else if (phase == kCrusherReactor) {
    attachPartTable(e, kReactorBuild);
  } else {
    attachPartTable(e, kRam);
  }
}

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitShotsOnly;
  e.ignoreTerrain = 1;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircles, kCircleCount);
  e.cell = kCellWhole;
  e.shadowOffset = kShadow;
  e.x = kEntryX;
  e.drawMargin = kDrawMargin;
  e.cullMargin = kNeverCulled;
  e.isBoss = 1;
  if (!attachPartTable(e, kTracks)) return;
  e.angle = static_cast<int16_t>(kFacing);
  e.heading = kFacing;
  e.speed = kEntrySpeed;
  e.aux16a = kCrusherFighting;
  e.auxF[0] = 1.0;
  e.auxF[1] = e.y;
  e.aux32[kCrusherPhaseSlot] = kCrusherEntering;
  e.aux32[kCrusherPhaseFrameSlot] = 0;
  e.aux32[kCrusherRebuildSlot] = 0;
  e.aux32b = kCrusherRetreatFrames;
  build(e, kCrusherRam);
  requestSound(kSoundEngineStart);
}

// Frees what is left of the old build: the weapons blow apart, the plates
// drop (they ride with the ground from now on).
void shed(EnemyRecord& e) {
  for (int16_t i = 0; i < kCrusherBuildParts; ++i) {
    EnemyPartRecord* p = upperPiece(e, i);
    if (p) {
      if (p->state == 2) spawnExplosionSmall(p->x, p->y, kEffectLayerTop, true, true);
      p->state = 0;
    }
    // The place is emptied too: its slot may go to a part of the next
    // build, which must not be walked twice.
    e.upperParts[i] = -1;
  }
  for (int16_t i = kCrusherPlateFirst; i <= kCrusherPlateLast; ++i)
    if (EnemyPartRecord* p = upperPiece(e, i)) p->burst = 1;  // dropped
  spawnExplosionMedium(e.x, e.y, kEffectLayerTop, true, true);
}

void startRebuild(EnemyRecord& e, int32_t next) {
  shed(e);
  e.aux32[kCrusherPhaseSlot] = next;
  e.aux32[kCrusherPhaseFrameSlot] = 0;
  e.aux32[kCrusherRebuildSlot] = kCrusherRebuildFrames;
  build(e, next);
  requestSound(kSoundEngineStart);
}

void advancePhase(EnemyRecord& e) {
  const int32_t phase = e.aux32[kCrusherPhaseSlot];
  if (phase == kCrusherEntering) {
    if (e.x <= kLineX[kCrusherRam]) {
      e.aux32[kCrusherPhaseSlot] = kCrusherRam;
      e.aux32[kCrusherPhaseFrameSlot] = 0;
    }
    return;
  }
  if (e.aux32[kCrusherRebuildSlot] > 0 || phase >= kCrusherReactor) return;
  if (crusherTargetsLeft(e) == 0) startRebuild(e, phase + 1);
}

void drive(EnemyRecord& e) {
  const int32_t phase = e.aux32[kCrusherPhaseSlot];
  const double dx = e.x - kLineX[phase];
  double vx = 0.0;
  if (phase == kCrusherEntering)
    vx = -kEntrySpeed;
  else if (e.aux32[kCrusherRebuildSlot] == 0 && dx > 1.0)
    vx = -0.5;
  else if (e.aux32[kCrusherRebuildSlot] == 0 && dx < -1.0)
    vx = 0.5;
  e.speed = approachF(e.speed, kRollStep, -vx);
  e.x -= e.speed;
  const double sway = e.aux32[kCrusherRebuildSlot] > 0 ? 0.0 : kSwaySpeed[phase];
  if (kSwayY[phase] > 0.0) {
    if (e.y > e.auxF[1] + kSwayY[phase]) e.auxF[0] = -1.0;
    if (e.y < e.auxF[1] - kSwayY[phase]) e.auxF[0] = 1.0;
  }
  e.vy = approachF(e.vy, kSwayStep, e.auxF[0] * sway);
  e.y += e.vy;
}

bool retreat(EnemyRecord& e) {
  if (e.aux32b != 0) return false;
  e.aux16a = kCrusherLeaving;
  e.speed = approachF(e.speed, kRollStep, -kLeaveSpeed);
  e.x -= e.speed;
  return leaveWhenOutside(e);
}

// The hull is armour: half of what it takes is passed on to the first
// part of the build still standing (the shocks shake it loose), and the
// hull is whole again. A player who keeps to the middle still wears the
// build down, only slower than one who picks the parts off.
void carryHullHits(EnemyRecord& e) {
  const int32_t taken = (e.maxHp - e.hp) / kHullPassesOn;
  e.hp = e.maxHp;
  if (taken <= 0 || e.aux32[kCrusherRebuildSlot] > 0) return;
  for (int16_t i = 0; i < kCrusherBuildParts; ++i) {
    EnemyPartRecord* p = upperPiece(e, i);
    if (!p || !holdsPhase(*p) || p->maxHp <= 0 || p->hitMode == kHitNone) continue;
    damagePart(*p, taken);
    return;
  }
}

bool heartLost(const EnemyRecord& e) {
  if (e.aux32[kCrusherPhaseSlot] != kCrusherReactor) return false;
  const EnemyPartRecord* h = upperPiece(e, kCrusherHeart);
  return h == nullptr || h->state != 2;
}

void fight(EnemyRecord& e) {
  if (retreat(e)) return;
  if (heartLost(e)) {
    e.state = kEnemyDestroyed;
    return;
  }
  carryHullHits(e);
  if (e.aux16a == kCrusherFighting) {
    advancePhase(e);
    drive(e);
  }
  if (e.aux32[kCrusherRebuildSlot] > 0) e.aux32[kCrusherRebuildSlot] -= 1;
  e.aux32[kCrusherPhaseFrameSlot] += 1;
  if (e.age % kEngineEvery == 0) requestSound(kSoundEngine);
  if (e.aux32b > 0) e.aux32b -= 1;
}

}  // namespace

int crusherTargetsLeft(const EnemyRecord& e) {
  int n = 0;
  for (int16_t i = 0; i < kCrusherBuildParts; ++i) {
    const EnemyPartRecord* p = upperPiece(e, i);
    if (p && holdsPhase(*p)) ++n;
  }
  return n;
}

int32_t crusherPhaseOf(const EnemyPartRecord& p) { return p.parent ? p.parent->aux32[kCrusherPhaseSlot] : 0; }

bool crusherFighting(const EnemyPartRecord& p) {
  return p.parent && p.parent->state == kEnemyActive && p.parent->aux16a == kCrusherFighting &&
         p.parent->aux32[kCrusherPhaseSlot] != kCrusherEntering && p.parent->aux32[kCrusherRebuildSlot] == 0;
}

void updateCrusher(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyActive: fight(e); return;
    case kEnemyDestroyed:
      burnOutBoss(e, {kCrusherHeart, 1, 2, 3, 4}, kCellBurnt);
      return;
    case kEnemyLeaving:
      e.x += gScroll.speed;
      leaveWhenOutside(e);
      return;
    default: return;
  }
}

}  // namespace qx::stage08
