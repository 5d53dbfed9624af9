/*
 * Owns the single player-shot pool and runs it each frame. updateShots visits every occupied slot
 * in index order: it draws the slot, runs the step for its kind, then advances its frame counter
 * and applies the shared offscreen, scale and age rules. drawShots only draws. Shots find their
 * gun through shotSourceX and shotSourceY, and digestPlayer folds the live slots into a Digest.
 */
#include "combat/shots.hpp"

#include <cstring>

#include "core/angles.hpp"
#include "combat/player_ship.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"

namespace qx {

PlayerShotPool gShots;

namespace {

void stepKind(int s) {
  switch (gShots.kind[s]) {
    case kShotMain:
    case kShotFan:
      stepBulletShot(s);
      break;
    case kShotBomb:
      stepBombShot(s);
      break;
    case kShotBeam:
    case kShotLaser:
      stepBeamHead(s);
      break;
    case kShotBeamBody:
    case kShotLaserBody:
      stepBeamBody(s);
      break;
    case kShotSmoke:
      stepSmokeShot(s);
      break;
    case kShotMissile:
      stepMissileShot(s);
      break;
    default:
      // Kinds no weapon fires have no behaviour.
      freeShot(s);
      break;
  }
}

// Bullets and missiles leave with the screen; everything without a beam
// grows into its drawing scale and ages.
void stepCommon(int s) {
  PlayerShotPool& p = gShots;
  // Shots with a beam width, which are the heads, handle the screen edge in their own step and
  // skip these rules.
  if (p.beamWidth[s] >= 1) return;
  if (p.removeOffscreen[s] == 1 && p.margin[s] >= 0.0 &&
      isOutside(p.x[s], p.y[s], p.margin[s], p.margin[s])) {
    p.state[s] = kShotEnding;
    // A shot leaving the screen is ended. One whose age is above 3 frees at once; a younger one
    // goes through its kind's ending step on the next frames.
    if (p.age[s] > 3) {
      freeShot(s);
      return;
    }
  }
  // From frame 3 on, the scale moves toward scaleTarget with a step as large as the target itself.
  if (p.scaleTarget[s] > 0.0 && p.frame[s] > 2)
    p.scale[s] = approachF(p.scale[s], p.scaleTarget[s], p.scaleTarget[s]);
  if (p.frame[s] % 2 == 0) p.age[s] += 1;
}

}  // namespace

void freeShot(int slot) {
  if (slot < 0 || slot >= kShotSlots) return;
  // Only the state is cleared; the other fields stay until the next spawn.
  gShots.state[slot] = kShotFree;
}

void resetShots() { std::memset(&gShots, 0, sizeof gShots); }

bool updateShots() {
  PlayerShotPool& p = gShots;
  bool laserSeen = false;
  for (int s = 0; s < kShotSlots; ++s) {
    if (p.state[s] == kShotFree) continue;
    // Noted before the step, so a laser head that frees this frame still counts.
    if (p.kind[s] == kShotLaser) laserSeen = true;
    drawShot(s);
    stepKind(s);
    // A slot freed by its own step gets no frame advance and no common rules.
    if (p.state[s] == kShotFree) continue;
    p.frame[s] = (p.frame[s] + 1) % kFrameWrap;
    stepCommon(s);
  }
  return laserSeen;
}

void drawShots() {
  for (int s = 0; s < kShotSlots; ++s)
    if (gShots.state[s] != kShotFree) drawShot(s);
}

double shotSourceX(int slot) {
  const int src = gShots.source[slot];
  if (src == kSourceShip) return gShip.x;
  // Any source other than the ship or the right pod reads the left pod.
  return gShip.podX[src == kSourceRightPod ? 1 : 0];
}

double shotSourceY(int slot) {
  const int src = gShots.source[slot];
  if (src == kSourceShip) return gShip.y;
  return gShip.podY[src == kSourceRightPod ? 1 : 0];
}

void shotCircleCentre(int s, int j, double* x, double* y) {
  const PlayerShotPool& p = gShots;
  *x = polarX(p.x[s], p.circleForward[s][j], p.circleSide[s][j], p.heading[s]);
  *y = polarY(p.y[s], p.circleForward[s][j], p.circleSide[s][j], p.heading[s]);
}

void digestPlayer(Digest& d) {
  for (int s = 0; s < kShotSlots; ++s) {
    // Every slot's state is hashed, but the full field list only for live slots.
    d.value(gShots.state[s]);
    // A free slot's leftovers never matter: the next spawn clears them.
    if (gShots.state[s] == kShotFree) continue;
    forEachShotField(gShots, s, [&d](const auto& field) { d.bytes(&field, sizeof field); });
  }
}

}  // namespace qx
