/*
 * Runs the pilot's trial frames on a saved copy of the simulation: begin() saves it and swaps in
 * the quiet kit, rewind() restores it between trials, and end() restores it and gives the real kit
 * back.
 */
#include "pilot/lookahead.hpp"

#include "combat/player_ship.hpp"
#include "shell/frame_sequence.hpp"
#include "core/game_state.hpp"
#include "shell/hud.hpp"
#include "shell/input.hpp"
#include "shell/presentation.hpp"
#include "world/shake.hpp"

namespace qx {

namespace {

constexpr int16_t kFinalEndPhase = 1000;

}  // namespace

void Lookahead::begin() {
  saved_.save();
  setPlatform(&quiet_);
}

void Lookahead::step(uint8_t bits) {
  // Stands in for the stage-clear count the real loop advances after presenting a frame: only from
  // kFinalEndPhase on, and only while the ship is alive.
  if (gGame.stageEndSeq >= kFinalEndPhase && gShip.deathTimer == 0) gGame.stageEndCounter += 1;
  applyInputBits(bits);
  gGame.stageFrame = (gGame.stageFrame + 1) % kFrameWrap;
  updateShake();
  stepGameFrame();
  // The stage-clear tally pays its bonus from the HUD.
  drawHud(0);
  gGame.replayPos += 1;
}

void Lookahead::rewind() { saved_.restore(); }

void Lookahead::end() {
  saved_.restore();
  setPlatform(&real_);
}

}  // namespace qx
