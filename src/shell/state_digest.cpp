/*
 * Builds one 64-bit fingerprint of the simulation by feeding values into a Digest. Run-wide game
 * state, the player ship and the shell's random and music state are added here, then each
 * subsystem's own digest function adds its part. Every helper adds its values in a fixed order, so
 * two runs in the same state feed the same sequence and can be compared frame by frame through the
 * result.
 */
#include "shell/state_digest.hpp"

#include "combat/balance.hpp"
#include "combat/bullets.hpp"
#include "combat/player_ship.hpp"
#include "core/random.hpp"
#include "combat/shots.hpp"
#include "enemies/enemy_pool.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "stages/stage_shared.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {

// Run flags, stage progress, score, extend counter and rank, the view position and every
// screen-shake value.
void addGame(Digest& d) {
  const GameState& g = gGame;
  d.value(g.leaveStage);
  d.value(g.endReason);
  d.value(g.paused);
  d.value(g.stage);
  d.value(g.difficulty);
  d.value(g.practice);
  d.value(g.lastClearedStage);
  d.value(g.score);
  d.value(g.extendCounter);
  d.value(g.rank);
  d.value(g.stageFrame);
  d.value(g.stageEndSeq);
  d.value(g.stageEndCounter);
  d.value(g.bossesLeft);
  d.value(g.sceneMode);
  d.value(g.replayPos);
  d.value(g.viewY);
  d.value(g.shakeActive);
  d.value(g.shakeFrames);
  d.value(g.shakeDuration);
  d.value(g.shakeAmplitude);
  d.value(g.shakeX);
  d.value(g.shakeY);
  // fadeLevel is left out: the screen fade goes on moving in the pause
  // menu, which a replay never shows, and nothing in play reads it.
}

void addShip(Digest& d) {
  const PlayerShip& s = gShip;
  d.value(s.x);
  d.value(s.y);
  d.value(s.centreOffsetX);
  d.value(s.centreOffsetY);
  d.value(s.boundHalfWidth);
  d.value(s.boundHalfHeight);
  d.value(s.hitRadius);
  d.value(s.alive);
  d.value(s.invincibleTimer);
  d.value(s.roll);
  d.value(s.deathFrames);
  d.value(s.jetFrame);
  d.value(s.jetMin);
  d.value(s.jetMax);
  d.value(s.jetStep);
  d.value(s.jetAlpha);
  d.value(s.jetOverride);
  d.value(s.deathTimer);
  d.value(s.lives);
  d.value(s.bombs);
  d.value(s.displayedLives);
  // Both weapon slots with their saved copies, pods and charges, one slot at a time.
  for (int i = 0; i < 2; ++i) {
    d.value(s.weaponKind[i]);
    d.value(s.weaponLevel[i]);
    d.value(s.savedWeaponKind[i]);
    d.value(s.savedWeaponLevel[i]);
    d.value(s.podX[i]);
    d.value(s.podY[i]);
    d.value(s.podFlash[i]);
    d.value(s.beamCharge[i]);
    d.value(s.laserCharge[i]);
  }
  d.value(s.itemCycle);
  d.value(s.recoverCredits);
  d.value(s.recoverOwed);
  d.value(s.bonusSmallCount);
  d.value(s.bonusLargeCount);
  d.value(s.shotHold);
  // Each cooldown is read through its accessor, for all kCooldownCount slots.
  for (int i = 0; i < kCooldownCount; ++i) d.value(s.cooldown(i));
  d.value(s.shadowOffset);
  d.value(s.shadowScale);
}

void addShell(Digest& d) {
  // The random generator's state goes in so that a difference in how many draws were taken shows
  // up even while positions still agree.
  d.value(gRandomState);
  d.value(gAudio.currentMusicSet);
  d.value(gAudio.currentTrack);
  for (int16_t level : gAudio.trackLevel) d.value(level);
  d.value(gAudio.fadingTrack);
}

}  // namespace

uint64_t digestSimulation() {
  Digest d;
  addGame(d);
  addShip(d);
  addShell(d);
  digestWorld(d);
  digestPlayer(d);
  digestEffects(d);
  digestBullets(d);
  digestEnemies(d);  // with their parts and ground marks
  digestCombat(d);
  digestStageShared(d);
  return d.result();
}

}  // namespace qx
