// What is drawn over the play field: status line, staff roll, stage-clear
// tally, fade overlay, pause menu.
#pragma once

#include <cstdint>

namespace qx {

constexpr int kRollLines = 64;
constexpr int kRollLineLength = 64;

struct HudState {
  // Tally payments, -1 until the first tally frame of a stage computes them.
  int32_t smallBonusValue = -1;
  int32_t largeBonusValue = -1;
  // The staff roll: lines scroll up from the bottom edge while any remain.
  char rollLines[kRollLines][kRollLineLength + 1] = {};
  int16_t rollLineCount = 0;
  int16_t rollPosition = 0;
};

extern HudState gHud;

void drawHud(int pauseConfirm);
// Fills the canvas black with the fade overlay's alpha.
void drawFadeOverlay();
// Forgets the tally values so the next tally computes them afresh.
void resetStageTally();
// No roll: a stage left while the ending's roll was climbing (a quit, a
// restart, a load) must not carry it into the next.
void resetStaffRoll();

}  // namespace qx
