// The player ship: movement, pods, death, view pan and drawing.
#pragma once

#include "combat/player_ship.hpp"

namespace qx {

// 5.2 / 1.41: the speed on each axis of a diagonal move.
constexpr double kShipSpeed = 5.2;
constexpr double kShipDiagonalSpeed = kShipSpeed / 1.41;
// Stage frame from which the ship may move and fire after a (re)start.
constexpr int32_t kShipControlFrame = 30;
// Where the ship starts at every restart point.
constexpr double kShipHomeX = -160.0, kShipHomeY = 0.0;

// Pods, engine flame and ship.
void drawShip();
// The ship's and pods' silhouette for the high shadow pass, at the ship's
// shadow offset and scale; the pass sets black and the blend.
void drawShipShadow();
// Pods, movement, dying sequence, view pan, then the weapons.
void updateShip();
// Roll, engine flame and flame strength (after the stage step).
void animateShip();
bool shipControllable();
// The ship's values at a restart point (first start of a stage, respawn).
void placeShipAtRestartPoint();
// Enemies hold their fire this close to the ship, or this far behind the
// line its pods' levels push forward.
bool isFireBlocked(double x, double y);
// The stock and body a new run starts with.
void resetShipForRun();
// The one way the ship is lost; ignored while it cannot be hit.
void killShip();

// Pieces of updateShip, in its order.
void stepPods();
void stepShipMovement();
void stepDyingSequence();
void stepViewPan();

}  // namespace qx
