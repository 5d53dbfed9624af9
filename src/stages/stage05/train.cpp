// The stage-5 train: an engine (kind 28) that runs the road codes and a
// chain of cars (kind 29, code 93), each the child of the one before. The
// cars are coupled a car length apart behind the engine, on the line it
// came in on, and run at its speed over the same cells, so the chain takes
// every turn where the engine took it. Each car carries two guns (part
// kind 28); the tender's rear gun is a beam gun.
//
// Train.bmp's cells: engine, burnt engine, car, burnt car, and the tender
// (the first car behind the engine).
//
// An engine placed by the formation director (not by the map) takes the
// row of its slot's station and runs in from beyond the right edge.
#include <cmath>
#include <cstdint>

#include "combat/bullets.hpp"
#include "core/angles.hpp"
#include "enemies/enemy_helpers.hpp"
#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/kinds_common.hpp"
#include "media/audio.hpp"
#include "stages/families/formation_director.hpp"
#include "stages/stage05/stage05.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx::stage05 {

namespace {

constexpr int32_t kSize = 400;
constexpr int16_t kDrawMargin = 80, kCullMargin = 960;
constexpr int16_t kCarShadow = 4;
constexpr double kSpeedOverScroll = 1.6;
// A car is 160 long in the picture; the couplings close it to 144.
constexpr double kCarLength = 144;
// Four cars behind a map-placed engine (the engine and its four fill a
// screen and a half); the director's second pass (cells 3 to 5) sends
// short trains of two.
constexpr int kChainLength = 4, kShortChain = 2;
constexpr int16_t kShortFromCell = 3;
constexpr int32_t kCarCode = 93;  // layer 2, kind 29
constexpr HitCircle kCircles[] = {{28, 44, 0}, {28, -44, 0}};
constexpr int kCircleCount = sizeof kCircles / sizeof kCircles[0];
enum TrainCell : int16_t { kEngine = 0, kEngineBurnt = 1, kCar = 2, kCarBurnt = 3, kTender = 4 };
constexpr double kBrake = 0.05;
// Where a director's engine comes in.
constexpr double kDirectorEntryX = 400;

// Part kind 28: the car guns. Cells: shut, lit, wreck.
constexpr int32_t kGunKind = 28;
constexpr double kGunAt = 40;
constexpr double kGunMargin = 32;
enum GunCell : int32_t { kGunShut = 0, kGunLit = 1, kGunWreck = 2 };
constexpr double kGunTurn = 4.0, kGunMuzzle = 16;
constexpr int16_t kGunPeriod = 110, kGunWarn = 16;
constexpr int32_t kGunLevel = 60;
// The row also names 8, which is no bullet that a gun may fire (it is the
// beam's body); kind 2, the medium tailed round, takes its place on the
// rear guns, kind 13 on the front ones.
constexpr int32_t kFrontBullet = 13, kRearBullet = 2;
constexpr double kFrontSpeed = 3.0, kRearSpeed = 3.6;
// The tender's rear gun stops turning, shows its warning line, then holds
// a beam down it.
constexpr int32_t kBeamBullet = 9;
constexpr int16_t kWarningWidth = 0, kBeamWidth = 8;
constexpr double kBeamSpeed = 15;
constexpr int16_t kBeamWarn = 36, kBeamLife = 30;
constexpr int kBeamFiredSlot = 3;  // aux32[3]: the warning line goes once set
constexpr int kSoundCharge = 25, kSoundBeam = 28;

double runSpeed() { return std::fabs(gScroll.speed) + kSpeedOverScroll; }

void startCommon(EnemyRecord& e) {
  e.state = kEnemyActive;
  e.hitMode = kHitShotsOnly;
  setToughness(e, kSize, e.rankAtSpawn);
  setHitCircles(e, kCircles, kCircleCount);
  e.drawMargin = kDrawMargin;
  e.cullMargin = kCullMargin;
  e.heading = e.angle;
}

void addGuns(EnemyRecord& e) {
  attachUpperPart(0, kGunKind, e.angle, &e, nullptr, kGunShut, kGunAt, 0);
  if (e.state == kEnemyFree) return;
  attachUpperPart(1, kGunKind, e.angle, &e, nullptr, kGunShut, -kGunAt, 0);
}

// Runs along the road; a halted train (its engine gone) brakes to a stop
// and rides with the ground.
void run(EnemyRecord& e, bool halted) {
  e.speed = halted ? approachF(e.speed, kBrake, 0.0) : runSpeed();
  moveOnGround(e, RoadMode::Copy);
  e.angle = toAngle(e.heading);
}

bool isWreck(const EnemyRecord* e) { return e && (e->kind == 28 || e->kind == 29) && e->state == kEnemyWreck; }

void wreck(EnemyRecord& e, int16_t cell) {
  spawnExplosionMedium(e.x, e.y, kEffectLayerLow, true, true);
  e.state = kEnemyWreck;
  e.cell = cell;
  e.hitMode = kHitNone;
}

void rideWreck(EnemyRecord& e) {
  e.speed = approachF(e.speed, kBrake, 0.0);
  moveOnGround(e, RoadMode::None);
}

void startEngine(EnemyRecord& e) {
  startCommon(e);
  int chain = kChainLength;
  if (!e.fromMap) {
    // From the director: its cell names the slot (cell % 3) and the pass.
    double stationX = 0.0, stationY = 0.0;
    directorStation(e.cell % 3, stationX, stationY);
    e.y = stationY;
    e.x = kDirectorEntryX;
    e.angle = 512;
    e.heading = 512;
    if (e.cell >= kShortFromCell) chain = kShortChain;
  }
  e.cell = kEngine;
  e.speed = runSpeed();
  requestSound(kSoundTrain);
  EnemyRecord* before = &e;
  for (int i = 1; i <= chain; ++i) {
    const double x = polarX(e.x, -i * kCarLength, 0, e.heading), y = polarY(e.y, -i * kCarLength, 0, e.heading);
    EnemyRecord* car = spawnEnemy(kCarCode, i == 1 ? kTender : kCar, x, y, e.angle, 0, 0, 0, 0, 0, before);
    if (!car) break;
    before = car;
  }
}

}  // namespace

void updateTrainEngine(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew: startEngine(e); return;
    case kEnemyActive: run(e, false); return;
    case kEnemyDestroyed: wreck(e, kEngineBurnt); return;
    case kEnemyWreck: rideWreck(e); return;
    default: return;
  }
}

// aux16a: 0 running, 1 halted behind a wreck (the halt passes down the
// chain).
void updateTrainCar(EnemyRecord& e) {
  switch (e.state) {
    case kEnemyNew:
      startCommon(e);
      e.shadowOffset = kCarShadow;
      e.aux16a = 0;
      e.speed = runSpeed();
      addGuns(e);
      return;
    case kEnemyDestroyed: wreck(e, kCarBurnt); return;
    case kEnemyWreck: rideWreck(e); return;
    case kEnemyActive: break;
    default: return;
  }
  const EnemyRecord* before = e.parent;
  const bool linked = before && before->child == &e;
  if (linked && (isWreck(before) || (before->kind == 29 && before->aux16a == 1))) e.aux16a = 1;
  run(e, e.aux16a == 1);
}

namespace {

bool isBeamGun(const EnemyPartRecord& p, const EnemyRecord& car) { return p.tag == 1 && car.cell == kTender; }

void beam(EnemyPartRecord& p, int16_t width) {
  BulletRecord* b = spawnBullet(kBeamBullet, -1, p.x, p.y, kBeamSpeed, p.baseAngle);
  attachBeam(b, &p, kGunMuzzle, 0, width);
}

// burst counts down from the warning plus the beam's life: above the life
// the warning line shows while the gun holds its aim; then the beam holds
// and fades with burst.
void runBeamGun(EnemyPartRecord& p) {
  p.cell = kGunLit;
  p.burst -= 1;
  if (p.burst != kBeamLife) return;
  p.aux32[kBeamFiredSlot] = 1;
  requestSound(kSoundBeam);
  beam(p, kBeamWidth);
}

}  // namespace

void updateTrainGun(EnemyPartRecord& p) {
  if (p.state == 1) {
    p.state = 2;
    p.margin = kGunMargin;
    p.baseAngle = p.angle;
    return;
  }
  if (p.state != 2 && p.state != 4) return;
  EnemyRecord* car = p.parent;
  if (!car || (car->state != kEnemyActive && car->state != kEnemyWreck)) {
    p.state = 0;
    return;
  }
  followParent(p);
  if (car->state == kEnemyWreck) {
    p.cell = kGunWreck;
    p.state = 4;
    return;
  }
  const bool beamGun = isBeamGun(p, *car);
  if (beamGun && p.burst != 0) {
    runBeamGun(p);
    return;
  }
  p.baseAngle = turnToward(aimAtShip(p.x, p.y), p.baseAngle, kGunTurn);
  p.angle = p.baseAngle;
  if (p.burst == 0) {
    p.cell = kGunShut;
    const int16_t at = static_cast<int16_t>(p.tag * kGunPeriod / 2);
    if (partFireTimer(p, kGunPeriod, at, kGunLevel, p.rankAtSpawn) && !isOffScreen(8, p.x, p.y)) {
      p.burst = 1;
      if (beamGun) {
        p.burst = kBeamWarn + kBeamLife;
        p.aux32[kBeamFiredSlot] = 0;
        requestSound(kSoundCharge);
        beam(p, kWarningWidth);
      }
    }
    return;
  }
  p.cell = kGunLit;
  if (++p.burst < kGunWarn) return;
  p.burst = 0;
  p.cell = kGunShut;
  const bool front = p.tag == 0;
  fireBullet(front ? kFrontBullet : kRearBullet, muzzleX(p, kGunMuzzle, 0, p.angle), muzzleY(p, kGunMuzzle, 0, p.angle),
             front ? kFrontSpeed : kRearSpeed, p.angle);
}

}  // namespace qx::stage05
