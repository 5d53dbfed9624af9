// The enemy bullet pool: plain bullets, tailed bullets, rails, beams and the
// harmless flying debris of explosions, 256 slots walked once per frame.
#pragma once

#include <cstdint>

namespace qx {

class Digest;
struct EnemyPartRecord;

constexpr int kBulletSlots = 256;
constexpr int kBulletCircles = 8;
constexpr double kNoBeamTip = -10000.0;

enum BulletState : int16_t { kBulletFree = 0, kBulletSpawned = 1, kBulletActive = 2, kBulletEnding = 3 };

struct BulletRecord {
  int16_t slotIndex;
  EnemyPartRecord* parent;  // the gun part that owns it, or null
  int16_t parentId;         // copies of the parent's slot and kind; -1 without a parent
  int32_t parentSerial;
  BulletRecord* follow;  // a beam body segment's head
  double prevX, prevY;
  double x, y;
  double vx, vy;
  int16_t radius[kBulletCircles];  // -1 ends the list
  int16_t forward[kBulletCircles];
  int16_t side[kBulletCircles];
  int16_t state;
  int32_t frame;
  int32_t rankAtSpawn;
  int32_t kind;
  int16_t heading, drawHeading;
  int32_t anim;  // -1: nothing drawn
  double speed, initialSpeed;
  int32_t a, b, c;
  double accel, targetSpeed;
  double length;
  int16_t blendMode, blendAlpha;
  double scale;  // percent
  uint8_t hitsShip;
  int16_t margin;    // negative: never leaves for being off screen
  int16_t drawSize;  // drawn only inside the screen widened by this
  uint8_t attached;
  double muzzleForward, muzzleSide;
  double tipX, tipY;
  int16_t beamImage, beamWidth;
  double originX, originY;
  int16_t originHeading;
  double tailX, tailY;
  double tailLength;
  int16_t tailShown;
  int16_t tailAlpha;
  int16_t tailAnim;
  int16_t tailWidth;
  int16_t tailAdditive;
  int16_t tailRow;
  uint8_t fresh;
  int16_t age;
};

extern BulletRecord gBullets[kBulletSlots];

// Null when margin >= 0 and the point lies outside the screen widened by
// margin, or when every slot is busy. Callers check before setting fields.
BulletRecord* spawnBullet(int32_t kind, int16_t margin, double x, double y, double speed,
                          double angle);
// A slot's free values; rankAtSpawn takes the current rank.
void resetBulletSlot(BulletRecord& b);

void updateBullets();
void drawBullets();
void resetBullets();

// Every live slot, field by field (links as slot numbers).
void digestBullets(Digest& d);

}  // namespace qx
