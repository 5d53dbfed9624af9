// Destructible enemy missiles: kind 0 flies straight toward -x, kind 1
// homes on the ship with a turn rate that peaks and then dies away.
#pragma once

#include <cstdint>

namespace qx {

class Digest;

constexpr int kMissileSlots = 64;
constexpr int kMissileCircles = 4;

enum MissileState : int16_t {
  kMissileFree = 0,
  kMissileEntering = 1,
  kMissileActive = 2,
  kMissileDestroyed = 3,
  kMissileRemoved = 4,
};

struct MissileRecord {
  double x, y;
  double vx, vy;
  int16_t radius[kMissileCircles];  // -1 ends the list
  int16_t forward[kMissileCircles];
  int16_t side[kMissileCircles];
  int16_t state;
  int32_t frame;
  int32_t rankAtSpawn;
  int32_t hp;
  int32_t kind;
  double heading;
  int16_t angle;
  int32_t anim;
  int32_t brightness;
  double speed;
  int16_t turnPeaked;
  double turnBase;
  uint8_t onScreen;
  int16_t hitMode;
  double margin;
  double fieldMargin;
  int16_t slot;
  int16_t flash;  // set by a non-lethal hit; never shown
};

extern MissileRecord gMissiles[kMissileSlots];

// A negative angle aims at the ship. A full pool launches nothing.
void spawnMissile(int32_t kind, double x, double y, double angle);
// Hit points down; sound; destroyed at 0 or below. No points.
void damageMissile(MissileRecord& m, int32_t damage);
void resetMissileSlot(MissileRecord& m, int16_t slot);

void updateMissiles();
void drawMissiles();
void resetMissiles();
void digestMissiles(Digest& d);

}  // namespace qx
