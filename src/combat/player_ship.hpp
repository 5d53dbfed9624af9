// The player's ship record. Movement, death and drawing live beside it in
// the ship's own files; this header is the record every other file reads.
#pragma once

#include <cstdint>

namespace qx {

// Field bounds: the ship's centre never leaves x -304..304, y -384..384
// with the start half extents.
constexpr double kFieldHalfWidth = 320.0;
constexpr double kFieldHalfHeight = 400.0;

// The ten firing cooldowns, five pairs in a row. The first of pair k is the
// one tested before weapon kind k fires.
constexpr int kCooldownCount = 10;

struct PlayerShip {
  double x = 0.0, y = 0.0;
  int16_t centreOffsetX = 0, centreOffsetY = 0;
  int16_t boundHalfWidth = 16, boundHalfHeight = 16;
  int16_t hitRadius = 12;
  uint8_t alive = 1;
  int16_t invincibleTimer = 0;
  int16_t roll = 22;
  int16_t deathFrames = 0;
  int16_t jetFrame = 0, jetMin = 0, jetMax = 2, jetStep = 1;
  int16_t jetAlpha = 255;
  int16_t jetOverride = -1;
  int32_t deathTimer = 0;
  int16_t lives = 3;
  int16_t bombs = 3;
  int16_t displayedLives = 3;
  int16_t weaponKind[2] = {0, 0};
  int16_t weaponLevel[2] = {0, 0};
  int16_t savedWeaponKind[2] = {0, 0};
  int16_t savedWeaponLevel[2] = {0, 0};
  int32_t itemCycle = 0;
  int16_t recoverCredits = 0;
  int16_t recoverOwed = 0;
  int16_t bonusSmallCount = 0, bonusLargeCount = 0;
  double podX[2] = {0.0, 0.0}, podY[2] = {0.0, 0.0};
  int16_t podFlash[2] = {0, 0};
  // The ship's silhouette in the high shadow pass: drawn this far toward -x
  // and +y, at this scale. Stage load sets 64 and 0.6; scripted scenes move
  // it (a landing ship's shadow closes in).
  int16_t shadowOffset = 64;
  double shadowScale = 0.6;

  // Firing state of the weapons.
  int16_t shotHold = 0;
  // Pairs: (main, missile), (beam, spare), (spare, spare), (spare, spare),
  // (bomb, spare). The spares are lowered like the others and never set.
  int16_t mainCooldown = 0, missileCooldown = 0;
  int16_t beamCooldown = 0, spareCooldown3 = 0;
  int16_t spareCooldown4 = 0, spareCooldown5 = 0;
  int16_t spareCooldown6 = 0, spareCooldown7 = 0;
  int16_t bombCooldown = 0, spareCooldown9 = 0;
  int16_t beamCharge[2] = {0, 0};
  int16_t laserCharge[2] = {0, 0};

  // Cooldown i of the ten, in pair order.
  int16_t& cooldown(int i) {
    int16_t* const all[kCooldownCount] = {&mainCooldown,   &missileCooldown, &beamCooldown,
                                          &spareCooldown3, &spareCooldown4,  &spareCooldown5,
                                          &spareCooldown6, &spareCooldown7,  &bombCooldown,
                                          &spareCooldown9};
    return *all[i];
  }
  int16_t cooldown(int i) const { return const_cast<PlayerShip*>(this)->cooldown(i); }
};

extern PlayerShip gShip;

// The hit centre every hit test uses.
inline double shipCentreX() { return gShip.x + gShip.centreOffsetX; }
inline double shipCentreY() { return gShip.y + gShip.centreOffsetY; }

}  // namespace qx
