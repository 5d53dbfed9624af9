// The stage-9 boss's body: one of the twin flagships.
//
// Phases (aux32[1]); the body's fire timer calls each volley, and every
// volley is announced before it leaves:
//
// | phase | enters when                       | moves                             | attacks (announced by)                          |
// |-------|-----------------------------------|-----------------------------------|-------------------------------------------------|
// | 0     | it is placed                      | flies in from ahead to its        | none                                            |
// |       |                                   | station over its half of the field|                                                 |
// | 1     | at its station with              | sways 50 either side of its       | rota: turrets, cannons, turrets, cannons.       |
// |       | GameState.bossesLeft 2 or more    | station                           | turrets: aimed triples (lamp lit);              |
// |       |                                   |                                   | cannons: two bursters that bend after the ship  |
// |       |                                   |                                   | and burst into blasts (muzzle glows)            |
// | 2     | bossesLeft 1 or less (the other   | takes the middle, sways 150 either| rota: streams, cannons, hatches, cannons.       |
// |       | is down); its hatches open first  | side, closer in                   | turrets: sweeping streams (lamp lit);           |
// |       | (kFlagshipChangeFrames, no fire)  |                                   | cannons: fans of five (glow); hatches: a        |
// |       |                                   |                                   | burster between two needles (hatch glows)       |
//
// The gaps: a pair sways out of step, so the lane between them opens and
// closes; a burster turns only 10 a frame, so a late sidestep leaves it
// behind, and its blast starts at rest. Turrets, cannons and open hatches
// can be shot off one by one, and each silences its share of the rota.
// The hull is armoured while any turret or cannon stands: it keeps only
// half of what hits it, so shooting the guns away first shortens the fight.
//
// Retreat: after kFlagshipRetreatFrames in play it flies off ahead. Death:
// state 3 -> 5 with the burnt hull, drifting off with the ground.
#include "stages/stage09/boss.hpp"

#include "core/angles.hpp"
#include "core/game_state.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage09/stage09.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage09 {

namespace {

constexpr int32_t kSize = 20000;
constexpr int16_t kShadow = 64;
constexpr double kShadowScale = 0.7;
constexpr double kEntryX = 470;
constexpr int16_t kDrawMargin = 160;
constexpr int16_t kNeverCulled = -1;
constexpr int16_t kFacing = 512;
constexpr int16_t kCellWhole = 0, kCellBurnt = 1;
// Stations by phase: x, the half-field y, and the sway either side.
// Far enough in that the whole hull shows; the pair apart enough that
// their plates barely touch at the closest point of their sway.
constexpr double kStationX[3] = {170, 170, 150};
constexpr double kStationY = 160;
constexpr double kSwayY[3] = {0, 50, 150};
constexpr double kSwaySpeed[3] = {0, 0.6, 0.9};
constexpr double kEntrySpeed = 1.2, kStationStep = 1.0, kSwayStep = 0.02, kLeaveSpeed = 2.0, kRollStep = 0.04;
// From the picture: the hull, its bow and stern, the wing roots.
constexpr HitCircle kCircles[] = {{50, 0, 0}, {34, 64, 0}, {34, -64, 0}, {28, 0, -62}, {28, 0, 62}};
constexpr int kCircleCount = sizeof kCircles / sizeof kCircles[0];
constexpr int32_t kJetEvery = 240;
constexpr int32_t kArmourKeeps = 2;  // half a hit gets through while the guns stand

// The volleys: one fire timer; each time it runs out the rota moves on.
constexpr int16_t kVolleyPeriod = 70, kVolleyPhase = 30;
constexpr int32_t kVolleyLevel = 60;
enum Volley : int8_t { kTurretVolley, kCannonVolley, kHatchVolley };
constexpr Volley kPairRota[] = {kTurretVolley, kCannonVolley, kTurretVolley, kCannonVolley};
constexpr Volley kAloneRota[] = {kTurretVolley, kCannonVolley, kHatchVolley, kCannonVolley};
constexpr int kRotaLength = 4;
// Turrets of one volley begin one after the other.
constexpr int16_t kTurretStagger = 6;

constexpr int32_t kJet = 20, kGun = 24, kArmour = 25;
// Gun cells (part kind 24): turret from 0, cannon from 3. Armour cells
// (part kind 25): plate from 0, hatch from 2.
constexpr int32_t kTurretBase = 0, kCannonBase = 3, kPlateBase = 0, kHatchBase = 2;

constexpr PartPlacement kParts[] = {
    {0, 0, kJet, -1, -112, -34, 512, 160},
    {0, 1, kJet, -1, -112, 34, 512, 160},
    {1, kFlagshipTurretFirst + 0, kGun, -1, 50, -70, kFacing, kTurretBase},
    {1, kFlagshipTurretFirst + 1, kGun, -1, 50, 70, kFacing, kTurretBase},
    {1, kFlagshipTurretFirst + 2, kGun, -1, -30, -82, kFacing, kTurretBase},
    {1, kFlagshipTurretFirst + 3, kGun, -1, -30, 82, kFacing, kTurretBase},
    {1, kFlagshipCannonFirst + 0, kGun, -1, 84, -24, kFacing, kCannonBase},
    {1, kFlagshipCannonFirst + 1, kGun, -1, 84, 24, kFacing, kCannonBase},
    {1, kFlagshipHatchFirst + 0, kArmour, -1, 14, -38, kFacing, kHatchBase},
    {1, kFlagshipHatchFirst + 1, kArmour, -1, 14, 38, kFacing, kHatchBase},
    {1, kFlagshipHatchFirst + 2, kArmour, -1, -50, -38, kFacing, kHatchBase},
    {1, kFlagshipHatchFirst + 3, kArmour, -1, -50, 38, kFacing, kHatchBase},
    {1, kFlagshipPlateFirst + 0, kArmour, -1, 62, -100, kFacing, kPlateBase},
    {1, kFlagshipPlateFirst + 1, kArmour, -1, 62, 100, kFacing, kPlateBase},
    {1, kFlagshipPlateFirst + 2, kArmour, -1, 4, -106, kFacing, kPlateBase},
    {1, kFlagshipPlateFirst + 3, kArmour, -1, 4, 106, kFacing, kPlateBase},
    {1, kFlagshipPlateFirst + 4, kArmour, -1, -56, -102, kFacing, kPlateBase},
    {1, kFlagshipPlateFirst + 5, kArmour, -1, -56, 102, kFacing, kPlateBase},
    {1, kFlagshipPlateFirst + 6, kArmour, -1, -92, -44, kFacing, kPlateBase + 1},
    {1, kFlagshipPlateFirst + 7, kArmour, -1, -92, 44, kFacing, kPlateBase + 1},
};

double& swayDirection(EnemyRecord& e) { return e.auxF[0]; }
double& stationY(EnemyRecord& e) { return e.auxF[1]; }
int32_t& rotaStep(EnemyRecord& e) { return e.aux32[0]; }
int32_t& changeLeft(EnemyRecord& e) { return e.aux32[3]; }
// The hull's hit points at the end of its last frame: what the shots took
// since is measured against it.
double& hullBefore(EnemyRecord& e) { return e.auxFb; }

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitShotsOnly;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircles, kCircleCount);
  e.cell = kCellWhole;
  e.shadowOffset = kShadow;
  e.shadowScale = kShadowScale;
  e.x = kEntryX;
  e.drawMargin = kDrawMargin;
  e.cullMargin = kNeverCulled;
  e.isBoss = 1;
  e.angle = kFacing;
  e.heading = kFacing;
  e.speed = kEntrySpeed;
  e.aux16a = kFlagshipFighting;
  swayDirection(e) = e.y < 0.0 ? 1.0 : -1.0;  // toward the middle first: out of step
  stationY(e) = e.y < 0.0 ? -kStationY : kStationY;
  e.y = stationY(e);
  rotaStep(e) = 0;
  changeLeft(e) = 0;
  e.aux32[kFlagshipPhaseSlot] = kFlagshipEntering;
  e.aux32[kFlagshipPhaseFrameSlot] = 0;
  e.aux32b = kFlagshipRetreatFrames;
  hullBefore(e) = e.hp;
  if (!attachPartTable(e, kParts)) return;
  requestSound(kSoundJetStart);
}

void enterPhase(EnemyRecord& e, int32_t phase) {
  e.aux32[kFlagshipPhaseSlot] = phase;
  e.aux32[kFlagshipPhaseFrameSlot] = 0;
  rotaStep(e) = 0;
  if (phase == kFlagshipAlone) {
    changeLeft(e) = kFlagshipChangeFrames;
    requestSound(kSoundJetStart);
  }
}

void advancePhase(EnemyRecord& e) {
  const int32_t phase = e.aux32[kFlagshipPhaseSlot];
  const int32_t wanted = flagshipAttackFor(gGame.bossesLeft);
  if (phase == kFlagshipEntering) {
    if (e.x <= kStationX[kFlagshipPair]) enterPhase(e, wanted);
    return;
  }
  if (phase == kFlagshipPair && wanted == kFlagshipAlone) enterPhase(e, kFlagshipAlone);
}

void fly(EnemyRecord& e) {
  const int32_t phase = e.aux32[kFlagshipPhaseSlot];
  if (phase == kFlagshipEntering) {
    e.x -= kEntrySpeed;
    return;
  }
  e.x = approachF(e.x, kStationStep * 0.5, kStationX[phase]);
  if (phase == kFlagshipAlone) stationY(e) = approachF(stationY(e), kStationStep, 0.0);
  if (e.y > stationY(e) + kSwayY[phase]) swayDirection(e) = -1.0;
  if (e.y < stationY(e) - kSwayY[phase]) swayDirection(e) = 1.0;
  e.vy = approachF(e.vy, kSwayStep, swayDirection(e) * kSwaySpeed[phase]);
  e.y += e.vy;
}

void signal(EnemyRecord& e, int16_t first, int16_t count, int16_t stagger) {
  for (int16_t i = 0; i < count; ++i) {
    EnemyPartRecord* p = upperPiece(e, static_cast<int16_t>(first + i));
    if (p && p->state == 2 && p->burst == 0) p->burst = static_cast<int16_t>(1 - i * stagger);
  }
}

void callVolley(EnemyRecord& e) {
  const int32_t phase = e.aux32[kFlagshipPhaseSlot];
  if (phase == kFlagshipEntering || changeLeft(e) > 0) return;
  if (!fireTimer(e, kVolleyPeriod, kVolleyPhase, kVolleyLevel, e.rankAtSpawn)) return;
  const Volley* rota = phase == kFlagshipPair ? kPairRota : kAloneRota;
  const Volley v = rota[rotaStep(e) % kRotaLength];
  rotaStep(e) += 1;
  switch (v) {
    case kTurretVolley: signal(e, kFlagshipTurretFirst, kFlagshipTurrets, kTurretStagger); break;
    case kCannonVolley: signal(e, kFlagshipCannonFirst, kFlagshipCannons, 0); break;
    case kHatchVolley: signal(e, kFlagshipHatchFirst, kFlagshipHatches, kTurretStagger); break;
  }
}

bool gunsStanding(const EnemyRecord& e) {
  for (int16_t i = kFlagshipTurretFirst; i < kFlagshipCannonFirst + kFlagshipCannons; ++i) {
    const EnemyPartRecord* p = upperPiece(e, i);
    if (p && p->state == 2) return true;
  }
  return false;
}

void armour(EnemyRecord& e) {
  const int32_t before = static_cast<int32_t>(hullBefore(e));
  const int32_t taken = before - e.hp;
  if (taken > 0 && gunsStanding(e)) e.hp = before - taken / kArmourKeeps;
  hullBefore(e) = e.hp;
}

bool retreat(EnemyRecord& e) {
  if (e.aux32b != 0) return false;
  e.aux16a = kFlagshipLeaving;
  e.speed = approachF(e.speed, kRollStep, kLeaveSpeed);
  e.x += e.speed;
  return leaveWhenOutside(e);
}

void fight(EnemyRecord& e) {
  armour(e);
  if (retreat(e)) return;
  if (e.aux16a == kFlagshipFighting) {
    advancePhase(e);
    fly(e);
    callVolley(e);
  }
  if (changeLeft(e) > 0) changeLeft(e) -= 1;
  e.aux32[kFlagshipPhaseFrameSlot] += 1;
  if (e.age % kJetEvery == 0) requestSound(kSoundJet);
  if (e.aux32b > 0) e.aux32b -= 1;
}

}  // namespace

int32_t flagshipAttackFor(int32_t bossesLeft) { return bossesLeft <= 1 ? kFlagshipAlone : kFlagshipPair; }

int32_t flagshipPhaseOf(const EnemyPartRecord& p) { return p.parent ? p.parent->aux32[kFlagshipPhaseSlot] : 0; }

int32_t flagshipPhaseFrame(const EnemyPartRecord& p) {
  return p.parent ? p.parent->aux32[kFlagshipPhaseFrameSlot] : 0;
}

bool flagshipFighting(const EnemyPartRecord& p) {
  return p.parent && p.parent->state == kEnemyActive && p.parent->aux16a == kFlagshipFighting &&
         p.parent->aux32[kFlagshipPhaseSlot] != kFlagshipEntering && p.parent->aux32[3] == 0;
}

void updateFlagship(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyActive: fight(e); return;
    case kEnemyDestroyed:
      burnOutBoss(e, {0, 1, 2, 3, kFlagshipCannonFirst, kFlagshipCannonFirst + 1}, kCellBurnt);
      return;
    case kEnemyLeaving:
      e.x += gScroll.speed;
      leaveWhenOutside(e);
      return;
    default: return;
  }
}

}  // namespace qx::stage09
