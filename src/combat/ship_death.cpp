// Losing the ship: the hit itself and the explosions of the wreck.
#include "core/random.hpp"
#include "combat/ship.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "world/effects.hpp"
#include "world/shake.hpp"

namespace qx {

namespace {

constexpr int32_t kDeathShake = 16;
constexpr int16_t kDeathBlink = 32;
constexpr int kDeathSound = 7;
// The wreck burns until this many frames, then goes up in one blast.
constexpr int16_t kWreckFrames = 64;
constexpr int kWreckSpark = 2;
constexpr int kWreckSparkLayer = kEffectLayerTop;

}  // namespace

void killShip() {
  PlayerShip& s = gShip;
  if (s.alive == 0 || s.deathTimer > 0 || s.invincibleTimer > 0 || gGame.sceneMode != 0 ||
      gGame.stageEndCounter > 0)
    return;
  startShake(kDeathShake);
  s.invincibleTimer = kDeathBlink;
  s.alive = 0;
  if (s.recoverCredits > 0) {
    s.recoverOwed = 1;
    s.recoverCredits -= 1;
  }
  s.itemCycle = 0;
  s.bonusLargeCount = 0;
  s.deathTimer = 1;
  gGame.stageEndSeq = 0;
  spawnShipExplosion(s.x, s.y);
  s.lives -= 1;
  for (int i = 0; i < 2; ++i) {
    s.savedWeaponKind[i] = s.weaponKind[i];
    s.savedWeaponLevel[i] = s.weaponLevel[i];
    s.weaponKind[i] = 0;
    s.weaponLevel[i] = 0;
  }
  gGame.rank = static_cast<int16_t>(gGame.rank / 2);
  stopMusic();
  requestSound(kDeathSound);
}

void stepDyingSequence() {
  PlayerShip& s = gShip;
  if (s.deathTimer == 0) {
    s.deathFrames = 0;
    return;
  }
  s.deathFrames += 1;
  if (s.deathFrames == kWreckFrames) {
    spawnShipExplosion(s.x, s.y);
    return;
  }
  if (s.deathFrames > kWreckFrames || gGame.stageFrame % 8 != 0) return;
  const int32_t heading = nextRandom() % 1024;
  const int32_t dx = nextRandom() % 41 - 20;
  const int32_t dy = nextRandom() % 41 - 20;
  // Screen-fixed so the sparks stay on the wreck instead of drifting with the map.
  spawnScreenEffect(kWreckSpark, s.x + dx, s.y + dy, heading, 0.0, kWreckSparkLayer, heading);
}

}  // namespace qx
