/*
 * Runs one in-game frame and redraws a paused one in the same back-to-front order. stepGameFrame
 * first ticks the ship's timers, then calls each pool's update in layer order, each tagged with
 * notePass, and finishes with ship movement, collisions while the ship is controllable, and the
 * scroll step. redrawPausedFrame repeats that order with draw-only calls, then adds the letterbox
 * and the HUD. Two gDrawOrder flags move the back map layer and enemy layer 5 within the order in
 * both paths.
 */
#include "shell/frame_sequence.hpp"

#include "combat/bullets.hpp"
#include "combat/collision.hpp"
#include "combat/items.hpp"
#include "combat/missiles.hpp"
#include "combat/popups.hpp"
#include "combat/ship.hpp"
#include "combat/shots.hpp"
#include "enemies/enemy_pool.hpp"
#include "enemies/ground_marks.hpp"
#include "persist/options.hpp"
#include "platform/pass_note.hpp"
#include "platform/platform.hpp"
#include "media/asset_tables.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"
#include "shell/hud.hpp"
#include "shell/stage_load.hpp"
#include "world/backgrounds.hpp"
#include "world/effects.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {

// Effect layers by slot range: 0-192, 193-385, 386-578, 579-599.
enum EffectLayerId : int { kFxLow = 0, kFxMid = 1, kFxHigh = 2, kFxBack = 3 };

constexpr int kLaserLoopSound = 11;
// The respawn or game over comes on the tick that lifts a nonzero deathTimer past 192.
constexpr int kDeathFrames = 192;

// The frame's passes as a render benchmark names them.
constexpr const char* kEnemyLayerPass[kEnemyLayers] = {
    "enemy layer 0", "enemy layer 1", "enemy layer 2", "enemy layer 3",
    "enemy layer 4", "enemy layer 5", "enemy layer 6",
};
constexpr const char* kEffectLayerPass[4] = {"effects low", "effects mid", "effects high",
                                             "effects back"};

// layer indexes the pass-name table, so it must lie in 0..kEnemyLayers-1.
void enemyLayer(int layer) {
  notePass(kEnemyLayerPass[layer]);
  updateEnemyLayer(layer);
}

// layer is an EffectLayerId, 0..3, matching the four pass names.
void effectLayer(int layer) {
  notePass(kEffectLayerPass[layer]);
  updateEffectLayer(layer);
}

void backChips() {
  notePass("back chips");
  drawMapLayer(kMapBack);
}

// updateShots reports whether a laser is alive; the loop sound is stopped only if it has a handle,
// effects are audible, and the platform says it is playing.
void stopLaserLoopIfIdle(bool laserAlive) {
  if (laserAlive) return;
  const Handle h = gAudio.soundEffects[kLaserLoopSound];
  if (h != 0 && gOptions.seVolume != 0 && platform().soundPlaying(h)) platform().stopSound(h);
}

}  // namespace

// A deathTimer of 0 means no death is running; once it passes kDeathFrames, a ship with lives left
// is restored at the checkpoint with 3 bombs, and otherwise the stage is left with the game-over
// reason.
void tickShipTimers() {
  if (gShip.invincibleTimer > 0) gShip.invincibleTimer -= 1;
  if (gShip.deathTimer == 0) return;
  gShip.deathTimer += 1;
  if (gShip.deathTimer <= kDeathFrames) return;
  if (gShip.lives > 0) {
    gShip.deathTimer = 0;
    gShip.bombs = 3;
    gGame.sceneMode = 0;
    startAtCheckpoint();
    // moveFade in the HUD lowers the fade only from stageFrame 9 on, so 8 holds the picture dark
    // for this respawn frame.
    gGame.stageFrame = 8;
  } else {
    gGame.leaveStage = 1;
    gGame.endReason = kEndGameOver;
  }
}

void stepGameFrame() {
  tickShipTimers();

  notePass("far layers");
  drawFarLayer(kFarA);
  drawFarLayer(kFarB);
  // The back map layer goes either under enemy layers 0 and 1 or over them, depending on
  // backLayerFirst.
  if (gDrawOrder.backLayerFirst) backChips();
  enemyLayer(0);
  enemyLayer(1);
  if (!gDrawOrder.backLayerFirst) backChips();
  notePass("ground marks");
  updateGroundMarks();
  notePass("items under");
  updateItemGroup(0);
  effectLayer(kFxBack);
  drawShadowPass(kShadowGround, 180, enemyLayerTop(2));
  enemyLayer(2);
  notePass("terrain chips");
  drawMapLayer(kMapTerrain);
  enemyLayer(3);
  drawShadowPass(kShadowHigh, 380, enemyLayerTop(6));
  effectLayer(kFxLow);
  enemyLayer(6);
  enemyLayer(4);
  effectLayer(kFxMid);
  // Enemy layer 5 is drawn here, under items, shots and the ship, unless topEnemiesOverPlayer
  // moves it above the ship.
  if (!gDrawOrder.topEnemiesOverPlayer) enemyLayer(5);
  notePass("items over");
  updateItemGroup(1);
  notePass("shots");
  stopLaserLoopIfIdle(updateShots());
  effectLayer(kFxHigh);
  notePass("ship");
  if (gShip.deathTimer == 0) drawShip();
  if (gDrawOrder.topEnemiesOverPlayer) enemyLayer(5);
  notePass("missiles");
  updateMissiles();
  notePass("bullets");
  updateBullets();
  notePass("popups");
  updatePopups();
  notePass("ship, collisions, scroll");
  updateShip();
  // Hits are tested only while shipControllable allows it, after all pools have moved this frame.
  if (shipControllable()) testCollisions();
  scrollStep();
  animateShip();
}

// No update call is made here, so the paused world keeps its timers and positions; pauseConfirm
// only reaches drawHud for the pause menu.
void redrawPausedFrame(int pauseConfirm) {
  platform().setClip(0, 0, 640, 480);
  drawFarLayer(kFarA);
  drawFarLayer(kFarB);
  if (gDrawOrder.backLayerFirst) drawMapLayer(kMapBack);
  drawEnemyLayer(0);
  drawEnemyLayer(1);
  if (!gDrawOrder.backLayerFirst) drawMapLayer(kMapBack);
  drawGroundMarks();
  drawItemGroup(0);
  drawEffectLayer(kFxBack);
  drawShadowPass(kShadowGround, 180, enemyLayerTop(2));
  drawEnemyLayer(2);
  drawMapLayer(kMapTerrain);
  drawEnemyLayer(3);
  drawShadowPass(kShadowHigh, 380, enemyLayerTop(6));
  drawEffectLayer(kFxLow);
  drawEnemyLayer(6);
  drawEnemyLayer(4);
  drawEffectLayer(kFxMid);
  if (!gDrawOrder.topEnemiesOverPlayer) drawEnemyLayer(5);
  drawItemGroup(1);
  drawShots();
  // A dying ship shows under the explosions that cover it.
  if (gShip.deathTimer > 0) drawShip();
  drawEffectLayer(kFxHigh);
  if (gShip.deathTimer == 0) drawShip();
  if (gDrawOrder.topEnemiesOverPlayer) drawEnemyLayer(5);
  drawMissiles();
  drawBullets();
  drawPopups();
  // The letterbox goes before the HUD, so shake strips never cover the status line or the pause
  // menu.
  drawLetterbox();
  drawHud(pauseConfirm);
}

// Blackens the edge uncovered by the shake offset: for example, shakeX 3 fills the strip from x 0
// across 3 pixels, and shakeX -3 fills from x 637 to the right edge.
void drawLetterbox() {
  PlatformLayer& kit = platform();
  constexpr uint32_t kBlack = 0x000000;
  const int sx = gGame.shakeX, sy = gGame.shakeY;
  if (sx > 0) kit.fillRect(0, 0, sx, 480, kBlack);
  if (sx < 0) kit.fillRect(640 + sx, 0, 640, 480, kBlack);
  if (sy > 0) kit.fillRect(0, 0, 640, sy, kBlack);
  if (sy < 0) kit.fillRect(0, 480 + sy, 640, 480, kBlack);
}

}  // namespace qx
