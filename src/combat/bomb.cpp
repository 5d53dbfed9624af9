/*
 * Releases the player's bomb into a fixed shot slot and steps its blast. tryReleaseBomb checks the
 * cooldown, the held button, the stock and two free slots, then spawns the shot and charges one
 * bomb. stepBombShot sets the blast up on its first step, then advances its stage every second
 * step. It deals damage on odd frames, resizes the collision circle from the stage, spawns early
 * thunder effects and shakes the screen, until stage 12 frees the slot.
 */
#include "combat/bomb.hpp"

#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "combat/shots.hpp"
#include "combat/weapons.hpp"
#include "media/audio.hpp"
#include "core/input_state.hpp"
#include "world/effects.hpp"
#include "world/shake.hpp"

namespace qx {

namespace {

constexpr int kReleaseSound = 12;
constexpr int kBlastSound = 24;
constexpr int32_t kBlastDamage = 1400;
constexpr int32_t kLastStage = 12;
// The blast pulses between stages 3 and 7 until this many frames.
constexpr int16_t kPulseUntil = 80;
constexpr int16_t kThunderUntil = 56;
constexpr int kThunderKind = 27;
constexpr int kThunderLayer = kEffectLayerTop;
constexpr int32_t kBlastShake = 8;
constexpr int16_t kRadiusByStage[5] = {40, 90, 140, 192, 224};

// The blast starts with no damage and a single collision circle at the smallest radius. It gets a
// random heading out of 1024.
void setUpBlast(int s) {
  PlayerShotPool& p = gShots;
  p.damage[s] = 0;
  p.margin[s] = -1.0;
  p.state[s] = kShotActive;
  p.frame[s] = 0;
  p.scale[s] = 100.0;
  p.removeOffscreen[s] = 0;
  p.testCircles[s] = 1;
  p.anim[s] = 0;
  p.circleRadius[s][0] = kRadiusByStage[0];
  p.circleForward[s][0] = 0.0;
  p.circleSide[s][0] = 0;
  p.drawSize[s] = 256.0;
  p.age[s] = 100;
  p.heading[s] = static_cast<int16_t>(nextRandom() % 1024);
  requestSound(kBlastSound);
  p.phaseStep[s] = 1;
}

}  // namespace

int16_t bombRadiusFor(int32_t anim) {
  if (anim < 0) anim = 0;
  return kRadiusByStage[anim > 4 ? 4 : anim];
}

bool tryReleaseBomb() {
  PlayerShip& ship = gShip;
  // The button index is masked to 0..15, and only a held value of exactly 1 counts.
  if (ship.bombCooldown != 0 || PadHeld[gPadConfig.bomb & 15] != 1 || ship.bombs <= 0) return false;
  // Both slots must be free even though only kBombSlot is spawned here.
  if (!shotSlotFree(kBombSlot) || !shotSlotFree(kBombPartnerSlot)) return false;
  spawnShot(kBombSlot, kShotBomb, 0, ship.x, ship.y, 0, 0, 0.0);
  gShots.offsetX[kBombSlot] = 0.0;
  gShots.offsetY[kBombSlot] = 0.0;
  gShots.source[kBombSlot] = kSourceShip;
  gShots.sourceAngle[kBombSlot] = 0;
  requestSound(kReleaseSound);
  ship.bombs -= 1;
  ship.bombCooldown = kBombCooldownFrames;
  return true;
}

void stepBombShot(int s) {
  PlayerShotPool& p = gShots;
  if (p.state[s] == kShotSpawned) setUpBlast(s);
  if (p.state[s] != kShotActive) {
    freeShot(s);
    return;
  }
  p.counter[s] += 1;
  p.damage[s] = p.frame[s] % 2 == 1 ? kBlastDamage : 0;
  // Stage 7 sends the step to -1 before counter 80, so the stage walks back down until stage 3
  // resets it to +1. That makes the blast swing between 3 and 7.
  if (p.counter[s] % 2 == 0 && p.anim[s] < kLastStage) p.anim[s] += p.phaseStep[s];

  const int32_t stage = p.anim[s];
  if (stage <= 3) {
    p.phaseStep[s] = 1;
  } else if (stage == 7) {
    p.phaseStep[s] = p.counter[s] < kPulseUntil ? -1 : 1;
  } else if (stage == 10) {
    // The late stages weaken the odd-frame damage: half at stage 10 and a quarter at stage 11.
    p.damage[s] /= 2;
  } else if (stage == 11) {
    p.damage[s] /= 4;
  } else if (stage >= kLastStage) {
    freeShot(s);
    return;
  }

  // A thunder effect appears on every sixth frame while the counter is below 56, with a random
  // turn.
  if (p.frame[s] % 6 == 0 && p.counter[s] < kThunderUntil) {
    const int32_t turn = nextRandom() % 1024;
    spawnEffect(kThunderKind, p.x[s], p.y[s], turn, 0.0, kThunderLayer, 1.0, turn);
  }
  p.circleRadius[s][0] = bombRadiusFor(stage);
  startShake(kBlastShake);
}

}  // namespace qx
