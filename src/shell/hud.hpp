// What is drawn over the play field: status line, fade overlay, pause menu.
#pragma once

namespace qx {

void drawHud(int pauseConfirm);
// Fills the canvas black with the fade overlay's alpha.
void drawFadeOverlay();

}  // namespace qx
