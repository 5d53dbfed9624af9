/*
 * Steps the player's ship each frame. updateShip moves the pods, records y, moves the ship by
 * input or toward home, runs the death sequence, pans the view and, while the ship is alive, steps
 * the weapons. animateShip later turns the y change since that record into roll and sets the
 * engine flame range. gYBeforeMove is the state the two share, and placeShipAtRestartPoint resets
 * it along with the ship.
 */
#include "combat/ship.hpp"

#include <cmath>

#include "core/angles.hpp"
#include "combat/weapons.hpp"
#include "core/game_state.hpp"
#include "core/input_state.hpp"
#include "world/scroll.hpp"

namespace qx {

PlayerShip gShip;

namespace {

constexpr double kPodRestOffsetX = -8.0;
constexpr double kPodSpreadY = 56.0;
constexpr double kPodFollow = 0.25;
constexpr int32_t kRollLeft = 0, kRollLevel = 22, kRollRight = 44;
constexpr int16_t kFlameTopLevel = 5;
constexpr int16_t kStageWithoutRoll = 11;

// The roll step compares the ship's y across the movement step, which runs
// in updateShip, with the roll itself after the stage step.
double gYBeforeMove = 0.0;

bool held(int direction) { return logicalHeld(direction) > 0; }

void keepInsideField() {
  PlayerShip& s = gShip;
  // Clamps the ship to the field minus its bound half extents: with half width 16, x stays in
  // -304..304.
  const double minX = s.boundHalfWidth - kFieldHalfWidth, maxX = kFieldHalfWidth - s.boundHalfWidth;
  if (s.x <= minX)
    s.x = minX;
  else if (s.x >= maxX)
    s.x = maxX;
  const double minY = s.boundHalfHeight - kFieldHalfHeight, maxY = kFieldHalfHeight - s.boundHalfHeight;
  if (s.y <= minY)
    s.y = minY;
  else if (s.y >= maxY)
    s.y = maxY;
}

void steerByInput() {
  double vx = 0.0, vy = 0.0;
  // Down and up move along x, left and right along y. A diagonal is divided by 1.41 so its speed
  // stays near kShipSpeed.
  if (held(kDirDown))
    vx = -kShipSpeed;
  else if (held(kDirUp))
    vx = kShipSpeed;
  if (held(kDirLeft))
    vy = -kShipSpeed;
  else if (held(kDirRight))
    vy = kShipSpeed;
  if (vx != 0.0 && vy != 0.0) {
    vx /= 1.41;
    vy /= 1.41;
  }
  gShip.x += vx;
  gShip.y += vy;
  keepInsideField();
}

void flyHome() {
  if (gGame.stageEndSeq <= 0) return;
  PlayerShip& s = gShip;
  // Already level with home on one axis, the ship moves at full speed; otherwise it uses the
  // diagonal speed.
  const double speed = (s.x == kShipHomeX || s.y == kShipHomeY) ? kShipSpeed : kShipDiagonalSpeed;
  s.x = approachF(s.x, speed, kShipHomeX);
  s.y = approachF(s.y, speed, kShipHomeY);
}

void stepRoll() {
  PlayerShip& s = gShip;
  // Roll runs from 0 to 44 with 22 as level, moving one step per frame toward the side the ship
  // moved in y. Stage 11 keeps its roll while the ship is still.
  if (s.y < gYBeforeMove)
    s.roll = static_cast<int16_t>(approachInt(s.roll, 1, kRollLeft));
  else if (s.y > gYBeforeMove)
    s.roll = static_cast<int16_t>(approachInt(s.roll, 1, kRollRight));
  else if (gGame.stage != kStageWithoutRoll)
    s.roll = static_cast<int16_t>(approachInt(s.roll, 1, kRollLevel));
}

void stepEngineFlame() {
  PlayerShip& s = gShip;
  // Every second stage frame, jetFrame bounces between jetMin and jetMax.
  if (s.jetMin >= 0 && gGame.stageFrame % 2 == 0) {
    s.jetFrame = static_cast<int16_t>(s.jetFrame + s.jetStep);
    if (s.jetFrame <= s.jetMin) {
      s.jetFrame = s.jetMin;
      s.jetStep = 1;
    } else if (s.jetFrame >= s.jetMax) {
      s.jetFrame = s.jetMax;
      s.jetStep = -1;
    }
  }
  if (gScroll.speed == 0.0) {
    // Standing still: idle flicker, or the forced full burn of a scene.
    s.jetMin = s.jetOverride >= 0 ? 5 : 0;
    s.jetMax = s.jetOverride >= 0 ? 7 : 1;
    return;
  }
  // The flame level is |scroll speed| - 1 clamped to 0..5, so speed 3.5 gives frames 2..4.
  // jetOverride replaces the computed level.
  int32_t level = s.jetOverride >= 0 ? s.jetOverride
                                     : static_cast<int32_t>(std::fabs(gScroll.speed)) - 1;
  if (level < 0) level = 0;
  if (level > kFlameTopLevel) level = kFlameTopLevel;
  s.jetMin = static_cast<int16_t>(level);
  s.jetMax = static_cast<int16_t>(level + 2);
}

}  // namespace

void stepPods() {
  PlayerShip& s = gShip;
  const double cx = shipCentreX(), cy = shipCentreY();
  for (int i = 0; i < 2; ++i) {
    // A pod with weapon level 0 snaps to its rest point, 8 toward -x. Other pods close a quarter
    // of the gap each frame and spread 56 either side in y only in scene mode 0.
    if (s.weaponLevel[i] == 0) {
      s.podX[i] = cx + kPodRestOffsetX;
      s.podY[i] = cy;
      continue;
    }
    s.podX[i] = (cx + kPodRestOffsetX - s.podX[i]) * kPodFollow + s.podX[i];
    double targetY = cy;
    if (gGame.sceneMode == 0) targetY = i == 0 ? cy - kPodSpreadY : cy + kPodSpreadY;
    s.podY[i] = (targetY - s.podY[i]) * kPodFollow + s.podY[i];
  }
}

void stepShipMovement() {
  if (gShip.alive != 1 || gGame.stageFrame < kShipControlFrame) return;
  if (gGame.sceneMode == 0)
    steerByInput();
  else if (gGame.sceneMode == 1)
    flyHome();
}

void stepViewPan() {
  if (gGame.sceneMode == 2) return;
  const PlayerShip& s = gShip;
  // y at the top bound 384 gives k -160 and viewY -480; y 0 gives viewY -320.
  int32_t k = static_cast<int32_t>(-(s.y / (kFieldHalfHeight - s.boundHalfHeight)) * 160.0);
  if (k < -160) k = -160;
  if (k > 160) k = 160;
  gGame.viewY = k - 320;
}

void updateShip() {
  // The pods follow the centre from before this frame's move.
  stepPods();
  gYBeforeMove = gShip.y;
  stepShipMovement();
  stepDyingSequence();
  stepViewPan();
  if (gShip.alive == 1) updateWeapons();
}

void animateShip() {
  stepRoll();
  stepEngineFlame();
  if (gGame.stage != kStageWithoutRoll)
    gShip.jetAlpha = static_cast<int16_t>(approachInt(gShip.jetAlpha, 8, 255));
}

bool shipControllable() { return gShip.alive && gShip.deathTimer == 0 && gGame.sceneMode == 0; }

void placeShipAtRestartPoint() {
  PlayerShip& s = gShip;
  s.x = kShipHomeX;
  s.y = kShipHomeY;
  s.alive = 1;
  s.invincibleTimer = 0;
  s.roll = kRollLevel;
  s.jetFrame = 0;
  s.jetMin = 0;
  s.jetMax = 2;
  s.jetStep = 1;
  s.jetAlpha = 255;
  s.jetOverride = -1;
  s.deathTimer = 0;
  s.displayedLives = s.lives;
  for (int i = 0; i < 2; ++i) {
    s.podX[i] = shipCentreX() + kPodRestOffsetX;
    s.podY[i] = shipCentreY();
    s.podFlash[i] = 0;
  }
  // Resetting this keeps the first roll step from seeing any movement.
  gYBeforeMove = s.y;
}

void resetShipForRun() {
  PlayerShip& s = gShip;
  s.lives = 3;
  s.displayedLives = 3;
  s.bombs = 3;
  for (int i = 0; i < 2; ++i) {
    s.weaponKind[i] = s.weaponLevel[i] = 0;
    s.savedWeaponKind[i] = s.savedWeaponLevel[i] = 0;
    s.beamCharge[i] = s.laserCharge[i] = 0;
  }
  s.recoverCredits = 0;
  s.recoverOwed = 0;
  s.itemCycle = 0;
  s.bonusSmallCount = 0;
  s.bonusLargeCount = 0;
  s.centreOffsetX = 0;
  s.centreOffsetY = 0;
  s.invincibleTimer = 0;
  s.roll = 22;
  s.boundHalfWidth = 16;
  s.boundHalfHeight = 16;
  s.hitRadius = 12;
  s.alive = 1;
  s.shotHold = 0;
}

bool isFireBlocked(double x, double y) {
  const double cx = gShip.x + gShip.centreOffsetX;
  const double cy = gShip.y + gShip.centreOffsetY;
  const double dx = x - cx;
  const double dy = y - cy;
  // Returns true within 64 of the hit centre, or for x below -20 per total weapon level; levels 3
  // and 2 give true for any x below -100.
  if (std::sqrt(dx * dx + dy * dy) < 64.0) return true;
  const double reach = -20.0 * (gShip.weaponLevel[0] + gShip.weaponLevel[1]);
  return x < reach;
}

}  // namespace qx
