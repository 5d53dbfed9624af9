// The flying core (kind 26): the boss's true form, escaped from its base
// and come back armoured with weapon pods (part kind 27).
//
// Phases (aux32[1]); every attack is announced before it fires:
//
// | phase | enters when                       | what fights                      | attacks (announced by)                     |
// |-------|-----------------------------------|----------------------------------|--------------------------------------------|
// | 0     | the flight places it, ahead       | nothing: it backs into its line  | none                                       |
// | 1     | it is on its line                 | eight wing pods, four swing      | pods: aimed pairs of tailed rounds (lamp); |
// |       |                                   | launchers; two armour plates     | launchers: swinging pairs (hatch opens)    |
// | 2     | pods and launchers are shot away, | plates fall; four burster tubes, | tubes: braking bursters (tube glows);      |
// |       | or kCoreWingFrames passed         | two ion emitters                 | emitters: ion spirals (emitter flashes)    |
//
// It sheds its shell (the final boss takes its place) when the hull is shot
// out, when every weapon of phase 2 is gone, or after kCoreTubeFrames of
// phase 2: the fight goes on either way, as the naked core.
#include <cstdint>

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

namespace qx::stage10 {

namespace {

constexpr int32_t kSize = 42000;
constexpr int16_t kShadow = 1, kDrawMargin = 200;
constexpr HitCircle kHull[] = {{40, 0, 0}, {24, -44, 0}};
constexpr double kLineX = 180, kArriveSpeed = 2.2, kSwayY = 120, kSwaySpeed = 0.8, kSwayStep = 0.03;
constexpr int32_t kCoreWingFrames = 50 * 60, kCoreTubeFrames = 50 * 60;
constexpr int32_t kDriveEvery = 240;

constexpr int32_t kJet = 20, kWeapon = 27;
// Part row 27: 0 the shell, pods 1..3 (idle, lit, wreck), launchers 4..6,
// tubes 7..9, emitters 10..12, plates 13 and 14, the crown 15.
enum WeaponBase : int32_t { kPod = 1, kLauncher = 4, kTube = 7, kEmitter = 10, kPlate = 13, kCrown = 15 };

constexpr PartPlacement kBuild[] = {
    {0, 0, kJet, -1, -70, -30, 512, 100},
    {0, 1, kJet, -1, -70, 30, 512, 100},
    {0, 2, kJet, -1, -60, -80, 512, 70},
    {0, 3, kJet, -1, -60, 80, 512, 70},
    {1, 0, kWeapon, -1, 20, -96, 512, kPod},
    {1, 1, kWeapon, -1, 20, 96, 512, kPod},
    {1, 2, kWeapon, -1, -8, -126, 512, kPod},
    {1, 3, kWeapon, -1, -8, 126, 512, kPod},
    {1, 4, kWeapon, -1, -36, -150, 512, kPod},
    {1, 5, kWeapon, -1, -36, 150, 512, kPod},
    {1, 6, kWeapon, -1, 44, -60, 512, kPod},
    {1, 7, kWeapon, -1, 44, 60, 512, kPod},
    {1, 8, kWeapon, -1, -20, -62, 512, kLauncher},
    {1, 9, kWeapon, -1, -20, 62, 512, kLauncher},
    {1, 10, kWeapon, -1, 62, -30, 512, kLauncher},
    {1, 11, kWeapon, -1, 62, 30, 512, kLauncher},
    {1, 12, kWeapon, -1, 10, -40, 512, kTube},
    {1, 13, kWeapon, -1, 10, 40, 512, kTube},
    {1, 14, kWeapon, -1, -30, -100, 512, kTube},
    {1, 15, kWeapon, -1, -30, 100, 512, kTube},
    {1, 16, kWeapon, -1, 50, -90, 512, kEmitter},
    {1, 17, kWeapon, -1, 50, 90, 512, kEmitter},
    {1, 18, kWeapon, -1, 36, -24, 512, kPlate},
    {1, 19, kWeapon, -1, 36, 24, 512, kPlate + 1},
    {1, 20, kWeapon, -1, -40, 0, 512, kCrown},
};
constexpr int16_t kWingFirst = 0, kWingLast = 11, kTubeFirst = 12, kTubeLast = 17, kPlateFirst = 18;

// Weapon figures.
constexpr int32_t kWeaponSize = 3100;
constexpr double kWeaponMargin = 48;
constexpr int32_t kPodPeriod = 240, kPodWarn = 24;
constexpr int32_t kLauncherPeriod = 240, kLauncherWarn = 30;
constexpr int32_t kTubePeriod = 220, kTubeWarn = 36;
constexpr int32_t kEmitterPeriod = 210, kEmitterWarn = 24, kEmitterShots = 12, kEmitterEvery = 3;
constexpr int32_t kPodStraddle = 14;
constexpr int32_t kTailedRound = 1, kBurster = 16, kSwinger = 19, kIon = 20;
constexpr double kPodSpeed = 1.4, kSwingSpeed = 1.4, kBursterSpeed = 3.0, kIonSpeed = 1.9;
constexpr double kPlateFallSpeed = 1.5;

int weaponsLeft(const EnemyRecord& e, int16_t first, int16_t last) {
  int n = 0;
  for (int16_t i = first; i <= last; ++i) {
    const EnemyPartRecord* p = upperPiece(e, i);
    if (p && p->state == 2) ++n;
  }
  return n;
}

void setPhase(EnemyRecord& e, int32_t phase) {
  e.aux32[kCorePhaseSlot] = phase;
  e.aux32[kCorePhaseFrameSlot] = 0;
}

void start(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitShotsOnly;
  e.ignoreTerrain = 1;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kHull, 2);
  e.shadowOffset = kShadow;
  e.drawMargin = kDrawMargin;
  e.cullMargin = -1;
  e.heading = 512;
  e.angle = 512;
  e.speed = kArriveSpeed;
  e.auxF[0] = 1.0;
  setPhase(e, kCoreArriving);
  attachPartTable(e, kBuild);
}

// Sheds its shell: the final boss takes its place.
void shed(EnemyRecord& e) {
  spawnExplosionLarge(e.x, e.y, kEffectLayerTop, true, true);
  for (int16_t i = 0; i <= kPlateFirst + 2; ++i)
    if (EnemyPartRecord* p = upperPiece(e, i)) spawnExplosionSmall(p->x, p->y, kEffectLayerTop, true, false);
  spawnEnemy(kCodeFinalBoss, 0, e.x, e.y, 512, 0, 0, 0, 0, 0, nullptr);
  requestSound(kSoundAssemble);
  e.state = kEnemyFree;
}

void fly(EnemyRecord& e) {
  const int32_t t = e.aux32[kCorePhaseFrameSlot]++;
  const int32_t phase = e.aux32[kCorePhaseSlot];
  if (phase == kCoreArriving) {
    e.x -= e.speed;
    e.y = approachF(e.y, 1.0, viewCentreY());
    if (e.x <= kLineX) {
      e.speed = 0.0;
      setPhase(e, kCoreWings);
    }
    return;
  }
  // It sways across the view on its line.
  const double centre = viewCentreY();
  if (e.y > centre + kSwayY) e.auxF[0] = -1.0;
  if (e.y < centre - kSwayY) e.auxF[0] = 1.0;
  e.vy = approachF(e.vy, kSwayStep, e.auxF[0] * kSwaySpeed * (phase == kCoreTubes ? 1.4 : 1.0));
  e.y += e.vy;
  if (e.age % kDriveEvery == 0) requestSound(kSoundDrive);
  if (phase == kCoreWings && (weaponsLeft(e, kWingFirst, kWingLast) == 0 || t >= kCoreWingFrames)) {
    setPhase(e, kCoreTubes);
    requestSound(kSoundAssemble);
    for (int16_t i = kPlateFirst; i < kPlateFirst + 2; ++i)
      if (EnemyPartRecord* p = upperPiece(e, i)) p->burst = 1;  // the plates fall away
  } else if (phase == kCoreTubes && (weaponsLeft(e, kTubeFirst, kTubeLast) == 0 || t >= kCoreTubeFrames)) {
    shed(e);
  }
}

bool coreFighting(const EnemyPartRecord& p, int32_t phase) {
  return p.parent && p.parent->state == kEnemyActive && p.parent->kind == 26 &&
         p.parent->aux32[kCorePhaseSlot] == phase;
}

int32_t phaseFrame(const EnemyPartRecord& p) { return p.parent ? p.parent->aux32[kCorePhaseFrameSlot] : 0; }

// A weapon's turn: lit (cell + 1) for warn frames before it fires.
bool due(EnemyPartRecord& p, int32_t base, int32_t period, int32_t warn) {
  const int32_t t = (phaseFrame(p) + p.tag * 23) % period;
  p.cell = t >= period - warn ? base + 1 : base;
  return t == 0 && phaseFrame(p) > 0 && !isOffScreen(8, p.x, p.y);
}

void pod(EnemyPartRecord& p) {
  p.angle = aimAtShip(p.x, p.y);
  if (!coreFighting(p, kCoreWings)) {
    p.cell = kPod;
    return;
  }
  if (!due(p, kPod, kPodPeriod, kPodWarn)) return;
  const int32_t a = aimAtShip(p.x, p.y);
  // The pair straddles the ship: holding still is safe, drifting is not.
  fireBullet(kTailedRound, p.x, p.y, kPodSpeed, wrapAngle(a - kPodStraddle));
  fireBullet(kTailedRound, p.x, p.y, kPodSpeed, wrapAngle(a + kPodStraddle));
}

void launcher(EnemyPartRecord& p) {
  if (!coreFighting(p, kCoreWings)) {
    p.cell = kLauncher;
    return;
  }
  if (!due(p, kLauncher, kLauncherPeriod, kLauncherWarn)) return;
  // Thrown out sideways, they swing round behind and come at the ship.
  const int32_t out = p.offsetY < 0 ? 700 : 324;
  fireBullet(kSwinger, p.x, p.y, kSwingSpeed, out);
  fireBullet(kSwinger, p.x, p.y, kSwingSpeed, wrapAngle(out + (p.offsetY < 0 ? 60 : -60)));
}

void tube(EnemyPartRecord& p) {
  if (!coreFighting(p, kCoreTubes)) {
    p.cell = kTube;
    return;
  }
  if (!due(p, kTube, kTubePeriod, kTubeWarn)) return;
  const int32_t a = aimAtShip(p.x, p.y);
  for (int i = -1; i <= 1; i += 2) fireBullet(kBurster, p.x, p.y, kBursterSpeed, wrapAngle(a + i * 110));
}

void emitter(EnemyPartRecord& p) {
  if (!coreFighting(p, kCoreTubes)) {
    p.cell = kEmitter;
    p.burst = 0;
    return;
  }
  if (p.burst > 0) {
    // The spiral: one ion every few frames, turning.
    p.cell = kEmitter + 1;
    if (p.burst % kEmitterEvery == 0)
      fireBullet(kIon, p.x, p.y, kIonSpeed, wrapAngle(p.aux32[2] + p.burst * (p.offsetY < 0 ? 26 : -26)));
    if (++p.burst > kEmitterShots * kEmitterEvery) p.burst = 0;
    return;
  }
  if (due(p, kEmitter, kEmitterPeriod, kEmitterWarn)) {
    p.burst = 1;
    p.aux32[2] = aimAtShip(p.x, p.y);
  }
}

void plate(EnemyPartRecord& p) {
  if (p.burst == 0) {
    followParent(p);
    return;
  }
  // Fallen away: it tumbles back off the view.
  p.x -= kPlateFallSpeed * p.burst / 8.0;
  p.burst = static_cast<int16_t>(p.burst < 64 ? p.burst + 1 : p.burst);
  p.angle += 3;
  if (p.x < -460) p.state = 0;
}

}  // namespace

void updateFlyingCore(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: start(e); return;
    case kEnemyActive: fly(e); return;
    case kEnemyDestroyed: shed(e); return;
    default: return;
  }
}

void updateCoreWeapon(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kWeaponMargin;
    p.aux32[1] = p.cell;
    const int32_t base = p.cell;
    if (base == kPlate || base == kPlate + 1 || base == kCrown) {
      p.hitMode = kHitNone;
      p.hp = -1;
    } else {
      setPartToughness(p, kWeaponSize, p.rankAtSpawn);
      p.hitRadius[0] = 18;
      p.ownDamage = 1;
      p.hitMode = kHitShotsOnly;
    }
    return;
  }
  const int32_t base = p.aux32[1];
  if (base == kPlate || base == kPlate + 1) {
    if (p.state != 2 || !p.parent || p.parent->state != kEnemyActive) {
      p.state = 0;
      return;
    }
    plate(p);
    return;
  }
  if (!bossPartActs(p, base == kCrown ? kCrown : base + 2)) return;
  switch (base) {
    case kPod: pod(p); return;
    case kLauncher: launcher(p); return;
    case kTube: tube(p); return;
    case kEmitter: emitter(p); return;
    default: return;
  }
}

}  // namespace qx::stage10
