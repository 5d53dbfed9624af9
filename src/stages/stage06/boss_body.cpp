// The stage-6 boss's body: a sky fortress brought up by the lift.
//
// Phases (aux32[1]); each attack is announced before it fires:
//
// | phase | enters when              | the body and the scroll              | attacks (announced by)                          |
// |-------|--------------------------|--------------------------------------|-------------------------------------------------|
// | 0     | the lift station places  | hidden in the shaft, riding with the | none                                            |
// |       | it                       | ground; halts the scroll at its line |                                                 |
// | 1     | the scroll has halted    | elevator sound, the doors part, the  | none                                            |
// |       |                          | lift brings it up, the clamps let go |                                                 |
// | 2     | it lifts off             | holds ahead, sways slowly; the       | turrets: aimed singles (muzzle light); pods:    |
// |       |                          | ground moves on slowly (-0.5)        | fans (lids open); fast fighters from the        |
// |       |                          |                                      | hatches (the hatch opens first)                 |
// | 3     | 2/3 of its hit points    | places two cloud banks that roll     | wing cannons: long beams straight ahead (a      |
// |       |                          | over the field and climbs into them, | warning line first); pods: aimed short beams    |
// |       |                          | out of reach but for its cannons and | (warning line); turrets slow                    |
// |       |                          | pods; comes back down; ground -1     |                                                 |
// | 4     | 1/3 of its hit points    | closes in, sways wider; its armour   | the core unfolds (its sound) and fires heavy    |
// |       |                          | opens only while the core stands     | rounds after it glows, then folds away a while; |
// |       |                          | open; the ground races (-2)          | pods: rings with a gap; turrets: 3-way fans     |
//
// The gaps: the wing beams cover two lanes beside its middle, never the
// middle itself; a pod's beam is aimed where the ship was when the warning
// line appeared, so a sidestep clears it; a ring leaves the arc toward the
// ship open.
//
// Shooting out the open core brings it down at once. Retreat: after
// kSkyRetreatFrames of fighting it climbs away off the right edge. Death:
// state 3 -> 5 with the burnt hull, which sinks into the clouds.
#include "stages/stage06/boss.hpp"

#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/stage06/stage06.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage06 {

namespace {

constexpr SkyPhaseRow kPhases[] = {
    // hp/3 line  sway spd  scroll turret pod  hatch beam core climb armour
    {3, 0, 0, 0.0, 0.0, 0, 0, 0, 0, 0, 0, true},               // 0 riding
    {3, 0, 0, 0.0, 0.0, 0, 0, 0, 0, 0, 0, true},               // 1 rising
    {3, 180, 90, 0.5, -0.5, 110, 170, 300, 0, 0, 0, false},    // 2 deck guns
    {2, 170, 110, 0.6, -1.0, 140, 200, 0, 260, 0, 720, false}, // 3 cloud banks and beams
    {1, 140, 150, 0.9, -2.0, 120, 190, 420, 0, 130, 0, true},  // 4 core open
};
constexpr int32_t kLastPhase = kSkyCoreOpen;

constexpr int32_t kSize = 43000;
constexpr int16_t kShadow = 48;
constexpr double kShadowScale = 0.7;
constexpr int16_t kDrawMargin = 200;
constexpr int16_t kNeverCulled = -1;
constexpr double kFacing = 512;  // its guns toward the player
constexpr int16_t kCellWhole = 0, kCellBurnt = 1;
constexpr double kMoveStep = 0.04, kSwayStep = 0.03, kHoldSpeed = 0.8;
constexpr double kLeaveSpeed = 2.4;
constexpr double kSinkScale = 45, kSinkStep = 0.2;
constexpr double kClimbStep = 0.1;
constexpr int32_t kClimbBrightness = 200;
// From the picture: the hull, its nose and the two wing roots.
constexpr HitCircle kCircles[] = {{70, 0, 0}, {44, 84, 0}, {40, -90, 0}, {34, -10, -110}, {34, -10, 110}};
constexpr int kCircleCount = sizeof kCircles / sizeof kCircles[0];
constexpr int32_t kEngineEvery = 180;

// The two cloud banks it draws over the field when the beams start.
constexpr int32_t kCloudCoverCode = 193;  // layer 4, kind 33
constexpr double kCloudAt[2][2] = {{900, -170}, {1500, 170}};

// Part kinds.
constexpr int32_t kJetKind = 24, kBeamKind = 24, kHatchKind = 25, kCoreKind = 26, kTurretKind = 27,
                  kPodKind = 28;
constexpr int32_t kJetCell = 4;
// The parts in the order they are made. Lists: 0 lower, 1 upper. Offsets
// forward (toward the player) and sideways, chosen from the picture.
constexpr PartPlacement kParts[] = {
    {0, 0, kJetKind, -1, -118, -62, 0, kJetCell},  // jets under the stern, pointing back
    {0, 1, kJetKind, -1, -118, 62, 0, kJetCell},
    {0, 2, kJetKind, -1, -128, 0, 0, kJetCell},
    {1, kSkyCore, kCoreKind, -1, 30, 0, 512, 0},
    {1, kSkyBeamLeft, kBeamKind, -1, 10, -118, 512, 0},
    {1, kSkyBeamRight, kBeamKind, -1, 10, 118, 512, 0},
    {1, kSkyHatchLeft, kHatchKind, -1, -64, -58, 512, 0},
    {1, kSkyHatchRight, kHatchKind, -1, -64, 58, 512, 0},
    {1, 5, kTurretKind, -1, 78, -36, 512, 0},  // deck turrets, bow to stern
    {1, 6, kTurretKind, -1, 78, 36, 512, 0},
    {1, 7, kTurretKind, -1, 20, -62, 512, 0},
    {1, 8, kTurretKind, -1, 20, 62, 512, 0},
    {1, 9, kTurretKind, -1, -20, -30, 512, 0},
    {1, 10, kTurretKind, -1, -20, 30, 512, 0},
    {1, 11, kTurretKind, -1, -100, -24, 512, 0},
    {1, 12, kTurretKind, -1, -100, 24, 512, 0},
    {1, 13, kPodKind, -1, 40, -150, 512, 0},  // gun pods out on the wings
    {1, 14, kPodKind, -1, 40, 150, 512, 0},
    {1, 15, kPodKind, -1, -14, -160, 512, 0},
    {1, 16, kPodKind, -1, -14, 160, 512, 0},
    {1, 17, kPodKind, -1, -60, -132, 512, 0},
    {1, 18, kPodKind, -1, -60, 132, 512, 0},
    {1, 19, kPodKind, -1, 56, -96, 512, 0},
    {1, 20, kPodKind, -1, 56, 96, 512, 0},
};

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitNone;  // out of reach in its shaft
  e.ignoreTerrain = 1;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircles, kCircleCount);
  e.cell = kCellWhole;
  e.shadowOffset = kShadow;
  e.shadowScale = kShadowScale;
  e.drawMargin = kDrawMargin;
  e.cullMargin = kNeverCulled;
  e.scale = 0.0;  // hidden beneath the doors
  e.brightness = kRiseLowBrightness;
  // Counted before the parts: a fortress that cannot be built vanishes and
  // must still let the stage end.
  e.isBoss = 1;
  if (!attachPartTable(e, kParts)) return;
  e.angle = static_cast<int16_t>(kFacing);
  e.heading = kFacing;
  e.speed = 0.0;
  e.aux16a = kSkyFighting;
  e.auxF[0] = 1.0;  // sway direction
  e.auxF[1] = e.y;  // the line it sways about
  e.aux32[kSkyPhaseSlot] = kSkyRiding;
  e.aux32[kSkyPhaseFrameSlot] = 0;
  e.aux32b = kSkyRetreatFrames;
}

void enterPhase(EnemyRecord& e, int32_t phase) {
  e.aux32[kSkyPhaseSlot] = phase;
  e.aux32[kSkyPhaseFrameSlot] = 0;
  if (phase >= kSkyDeckGuns) gScroll.targetSpeed = kPhases[phase].scrollTarget;
  if (phase == kSkyRising) requestSound(kSoundElevator);
  if (phase == kSkyDeckGuns) {
    e.hitMode = kHitShotsOnly;
    e.scale = 100.0;
    e.brightness = 255;
    requestSound(kSoundJetStart);
  }
  if (phase == kSkyCloudBeams) {
    for (const auto& at : kCloudAt) spawnEnemy(kCloudCoverCode, 0, at[0], at[1], 0, 0, 0, 0, 0, 0, nullptr);
  }
  // Each fighting phase after the first shakes something loose.
  if (phase > kSkyDeckGuns) spawnExplosionMedium(e.x + 40, e.y, kEffectLayerTop, true, true);
}

// In the shaft: ride with the ground, hidden, and halt the scroll at the
// line; the rise starts once the ground stands still.
void ride(EnemyRecord& e) {
  e.x += gScroll.speed;
  if (e.x > kSkyHaltX) return;
  gScroll.targetSpeed = 0.0;
  if (gScroll.speed == 0.0) enterPhase(e, kSkyRising);
}

void rise(EnemyRecord& e) {
  const int32_t t = e.aux32[kSkyPhaseFrameSlot];
  if (t >= kRiseLiftOff) {
    e.auxF[1] = e.y;
    enterPhase(e, kSkyDeckGuns);
    return;
  }
  if (t < kRiseDoorsOpen) return;
  const int32_t climb = t < kRiseClimbEnd ? t - kRiseDoorsOpen : kRiseClimbEnd - kRiseDoorsOpen;
  const double f = static_cast<double>(climb) / (kRiseClimbEnd - kRiseDoorsOpen);
  e.scale = kRiseLowScale + (100.0 - kRiseLowScale) * f;
  e.brightness = kRiseLowBrightness + static_cast<int32_t>((255 - kRiseLowBrightness) * f);
}

void advancePhase(EnemyRecord& e) {
  const int32_t phase = e.aux32[kSkyPhaseSlot];
  if (phase >= kLastPhase) return;
  const int64_t hp = e.hp, max = e.maxHp;
  if (hp * 3 <= max * kPhases[phase + 1].enterAtHpThirds) enterPhase(e, phase + 1);
}

// Holds ahead of the ship on its line and sways about its middle; speeds
// are its own, the ground moves beneath it.
void drive(EnemyRecord& e) {
  const SkyPhaseRow& row = kPhases[e.aux32[kSkyPhaseSlot]];
  const double dx = e.x - row.lineX;
  const double vx = dx > 1.0 ? -kHoldSpeed : dx < -1.0 ? kHoldSpeed : 0.0;
  e.speed = approachF(e.speed, kMoveStep, vx);
  e.x += e.speed;
  if (row.swayY > 0.0) {
    if (e.y > e.auxF[1] + row.swayY) e.auxF[0] = -1.0;
    if (e.y < e.auxF[1] - row.swayY) e.auxF[0] = 1.0;
  }
  e.vy = approachF(e.vy, kSwayStep, e.auxF[0] * row.swaySpeed);
  e.y += e.vy;
}

// Out of reach while it climbs into the clouds or its armour is closed;
// the climb shows as the fortress growing smaller and dimmer.
void climbAndArmour(EnemyRecord& e) {
  const SkyPhaseRow& row = kPhases[e.aux32[kSkyPhaseSlot]];
  const bool climbing = e.aux32[kSkyPhaseFrameSlot] < row.climbFrames;
  e.scale = approachF(e.scale, kClimbStep, climbing ? kSkyClimbScale : 100.0);
  e.brightness = climbing ? kClimbBrightness : 255;
  // Its parts see this frame as the next one of the core's cycle.
  const bool shut = row.armourClosed && !skyCoreOpenAt(e.aux32[kSkyPhaseFrameSlot] % kCoreCycle);
  e.hitMode = climbing || shut ? kHitNone : kHitShotsOnly;
}

// True once it has left the field.
bool retreat(EnemyRecord& e) {
  if (e.aux32b != 0) return false;
  e.aux16a = kSkyLeaving;
  e.speed = approachF(e.speed, kMoveStep, kLeaveSpeed);
  e.x += e.speed;
  return leaveWhenOutside(e);
}

// The open core shot out brings the whole fortress down.
bool coreLost(const EnemyRecord& e) {
  if (e.aux32[kSkyPhaseSlot] != kSkyCoreOpen) return false;
  const EnemyPartRecord* core = upperPiece(e, kSkyCore);
  return core == nullptr || core->state != 2;
}

void fight(EnemyRecord& e) {
  const int32_t phase = e.aux32[kSkyPhaseSlot];
  if (phase == kSkyRiding) {
    ride(e);
  } else if (phase == kSkyRising) {
    rise(e);
  } else {
    if (retreat(e)) return;
    if (coreLost(e)) {
      e.state = kEnemyDestroyed;
      return;
    }
    if (e.aux16a == kSkyFighting) {
      advancePhase(e);
      drive(e);
      climbAndArmour(e);
    }
    if (e.aux32b > 0) e.aux32b -= 1;
    if (e.age % kEngineEvery == 0) requestSound(kSoundJet);
  }
  e.aux32[kSkyPhaseFrameSlot] += 1;
}

void blowUp(EnemyRecord& e) {
  burnOutBoss(e, {kSkyCore, kSkyBeamLeft, kSkyBeamRight, kSkyHatchLeft, kSkyHatchRight}, kCellBurnt);
}

// The burnt hull sinks into the clouds while the ground carries it off.
void sink(EnemyRecord& e) {
  e.x += gScroll.speed;
  e.scale = approachF(e.scale, kSinkStep, kSinkScale);
  if (e.brightness > 90) e.brightness -= 1;
  leaveWhenOutside(e);
}

}  // namespace

const SkyPhaseRow& skyPhaseRow(int32_t phase) {
  if (phase < 0) phase = 0;
  if (phase > kLastPhase) phase = kLastPhase;
  return kPhases[phase];
}

int32_t skyPhaseOf(const EnemyPartRecord& p) { return p.parent ? p.parent->aux32[kSkyPhaseSlot] : 0; }

bool skyFighting(const EnemyPartRecord& p) {
  return p.parent && p.parent->state == kEnemyActive && p.parent->aux16a == kSkyFighting &&
         p.parent->aux32[kSkyPhaseSlot] >= kSkyDeckGuns;
}

void updateSkyFortress(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyActive: fight(e); return;
    case kEnemyDestroyed: blowUp(e); return;
    case kEnemyLeaving: sink(e); return;
    default: return;
  }
}

}  // namespace qx::stage06
