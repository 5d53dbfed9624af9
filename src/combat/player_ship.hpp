// The player's ship record. Movement, death and drawing live beside it in
// the ship's own files; this header is the record every other file reads.
#pragma once

#include <cstdint>

namespace qx {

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

  // Firing state of the weapons
  int32_t shotHold = 0;
  int32_t beamCharge[2] = {0, 0};
  int32_t laserCharge[2] = {0, 0};
};

extern PlayerShip gShip;

}  // namespace qx
