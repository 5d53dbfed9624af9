// The player-shot pool: 218 slots reserved by position for the main gun,
// the two side weapons and the bomb, one array per field.
#pragma once

#include <cstdint>

namespace qx {

class Digest;

constexpr int kShotSlots = 218;
constexpr int kShotCircles = 8;

// Slot ranges. The right side uses the left side's slots shifted by 100.
constexpr int kMainGunFirst = 0;      // four volleys of four
constexpr int kSideBase = 16;         // RED fan groups, beam head, laser heads
constexpr int kSideShift = 100;
constexpr int kSideLast = 115;        // last slot of the left side's range
constexpr int kMissileFirst = 36;     // two groups of three
constexpr int kBombSlot = 216;
constexpr int kBombPartnerSlot = 217;

enum ShotState : int32_t { kShotFree = 0, kShotSpawned = 1, kShotActive = 2, kShotEnding = 3 };

enum ShotKind : int32_t {
  kShotMain = 0,
  kShotFan = 1,
  kShotBomb = 2,
  kShotBeam = 5,
  kShotBeamBody = 6,
  kShotLaser = 8,
  kShotLaserBody = 9,
  kShotSmoke = 10,
  kShotMissile = 11,
};

enum ShotSource : int16_t { kSourceLeftPod = 0, kSourceRightPod = 1, kSourceShip = 2 };

struct PlayerShotPool {
  int32_t state[kShotSlots];
  int32_t kind[kShotSlots];
  int16_t variant[kShotSlots];
  double x[kShotSlots], y[kShotSlots];
  int16_t spawnHeading[kShotSlots], heading[kShotSlots];
  int32_t damage[kShotSlots];
  double speed[kShotSlots], vx[kShotSlots], vy[kShotSlots];
  int16_t circleRadius[kShotSlots][kShotCircles];
  double circleForward[kShotSlots][kShotCircles];
  int16_t circleSide[kShotSlots][kShotCircles];
  double margin[kShotSlots];
  double drawSize[kShotSlots];
  int32_t frame[kShotSlots];
  int32_t anim[kShotSlots];
  int16_t blendMode[kShotSlots], blendAlpha[kShotSlots];
  double scale[kShotSlots], scaleTarget[kShotSlots];
  int16_t counter[kShotSlots];
  int16_t phaseStep[kShotSlots];
  double turnRate[kShotSlots], turnDecay[kShotSlots], sizeTarget[kShotSlots], sizeStep[kShotSlots];
  uint8_t removeOffscreen[kShotSlots];
  uint8_t testCircles[kShotSlots];
  double offsetX[kShotSlots], offsetY[kShotSlots];
  int16_t sourceAngle[kShotSlots];
  int16_t age[kShotSlots];
  uint8_t vanishing[kShotSlots];
  int16_t isLaser[kShotSlots];
  int16_t beamWidth[kShotSlots];
  uint8_t isBeam[kShotSlots];
  double length[kShotSlots];
  double tipX[kShotSlots], tipY[kShotSlots];
  int16_t parent[kShotSlots];
  int16_t lockType[kShotSlots], lockIndex[kShotSlots];
  int16_t homing[kShotSlots];
  double homeX[kShotSlots], homeY[kShotSlots];
  int16_t source[kShotSlots];
};

extern PlayerShotPool gShots;

// Calls fn(field) for every field of one slot, in declaration order; fn
// receives a reference to a scalar or to a fixed array.
template <typename Fn>
void forEachShotField(PlayerShotPool& p, int s, Fn&& fn) {
  fn(p.state[s]), fn(p.kind[s]), fn(p.variant[s]), fn(p.x[s]), fn(p.y[s]);
  fn(p.spawnHeading[s]), fn(p.heading[s]), fn(p.damage[s]), fn(p.speed[s]), fn(p.vx[s]);
  fn(p.vy[s]), fn(p.circleRadius[s]), fn(p.circleForward[s]), fn(p.circleSide[s]);
  fn(p.margin[s]), fn(p.drawSize[s]), fn(p.frame[s]), fn(p.anim[s]), fn(p.blendMode[s]);
  fn(p.blendAlpha[s]), fn(p.scale[s]), fn(p.scaleTarget[s]), fn(p.counter[s]);
  fn(p.phaseStep[s]), fn(p.turnRate[s]), fn(p.turnDecay[s]), fn(p.sizeTarget[s]);
  fn(p.sizeStep[s]), fn(p.removeOffscreen[s]), fn(p.testCircles[s]), fn(p.offsetX[s]);
  fn(p.offsetY[s]), fn(p.sourceAngle[s]), fn(p.age[s]), fn(p.vanishing[s]), fn(p.isLaser[s]);
  fn(p.beamWidth[s]), fn(p.isBeam[s]), fn(p.length[s]), fn(p.tipX[s]), fn(p.tipY[s]);
  fn(p.parent[s]), fn(p.lockType[s]), fn(p.lockIndex[s]), fn(p.homing[s]), fn(p.homeX[s]);
  fn(p.homeY[s]), fn(p.source[s]);
}

inline bool shotSlotFree(int s) { return gShots.state[s] == kShotFree; }
// Slots above the left side's range belong to the right side (and the bomb).
inline int shotSide(int s) { return s > kSideLast ? 1 : 0; }

// Where hit circle j of shot s stands, turned with the shot's heading.
void shotCircleCentre(int s, int j, double* x, double* y);

// Draws then moves every live shot; true when a BLUE laser head (kind 8)
// was among them, so the frame knows whether its looping sound may go on.
bool updateShots();
// One shot's picture (also the paused frame's).
void drawShot(int slot);
void drawShots();
void resetShots();
void freeShot(int slot);

// Where the gun of a shot sits: the ship, or the pod of its side.
double shotSourceX(int slot);
double shotSourceY(int slot);

// The per-kind steps, run by updateShots after the draw.
void stepBulletShot(int slot);
void stepMissileShot(int slot);
void stepSmokeShot(int slot);
void stepBeamHead(int slot);
void stepBeamBody(int slot);
void stepBombShot(int slot);

// The target a BLUE laser is locked on, while the lock may hold (active,
// hittable, on screen); false drops the lock. lockType 0 enemy, 1 enemy
// part, 2 enemy missile.
bool lockedTargetPosition(int lockType, int lockIndex, double* x, double* y);

// The shot pool field by field (the bomb is slot 216).
void digestPlayer(Digest& d);

}  // namespace qx
