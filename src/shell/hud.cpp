#include "shell/hud.hpp"

#include <algorithm>

#include "combat/player_ship.hpp"
#include "platform/platform.hpp"
#include "shell/asset_tables.hpp"
#include "shell/game_state.hpp"
#include "shell/text.hpp"

namespace qx {

namespace {

constexpr int kMaxIcons = 30;
constexpr const char* kPauseItems[5] = {"RESUME", "RESTART", "SAVE", "LOAD", "QUIT"};

void drawStatusLine() {
  PlatformLayer& kit = platform();
  const int lifeIcons = std::min<int>(gShip.displayedLives - 1, kMaxIcons);
  for (int i = 0; i < lifeIcons; ++i) kit.drawImage(596, 16 * i + 4, gImages.livesIcon, true);
  const int bombIcons = std::min<int>(gShip.bombs, kMaxIcons);
  for (int i = 0; i < bombIcons; ++i) kit.drawImage(4, 16 * i + 4, gImages.bombIcon, true);

  drawSmallText(3, 2, "SCORE");
  drawSmallNumber(3, 2, gGame.score, 13);
  drawSmallText(200, 2, "HI-SCORE");
  drawSmallNumber(200, 2, std::max(gGame.score, gRecords.hiScore[gGame.difficulty & 3]), 16);
  if (gGame.framePeriodMs <= 17) {
    drawSmallText(400, 2, "FPS+");
    drawSmallNumber(400, 2, gGame.fps + 1, 6);
  }
}

void moveFade() {
  const bool fadingOut = gGame.stageEndCounter >= 400 || gShip.deathTimer >= 96;
  if (fadingOut)
    gGame.fadeLevel = static_cast<int16_t>(std::min(gGame.fadeLevel + 4, 255));
  else if (gGame.stageFrame >= 9)
    gGame.fadeLevel = static_cast<int16_t>(std::max(gGame.fadeLevel - 4, 0));
}

void drawPauseMenu(int pauseConfirm) {
  PlatformLayer& kit = platform();
  kit.setBlend(Blend::Alpha, 128);
  kit.fillRect(0, 0, 640, 480, 0x000000);
  kit.setBlend(Blend::None, 0);
  drawText(160, 160, "PAUSE", true);
  for (int i = 0; i < 5; ++i) {
    const bool lit = i == gGame.pauseCursor && (pauseConfirm / 2) % 2 == 0;
    drawText(160, 240 + 36 * i, kPauseItems[i], lit);
  }
  drawText(160, 480, gGame.difficultyLabelPlain[gGame.difficulty & 3], true);
}

}  // namespace

void drawFadeOverlay() {
  if (gGame.fadeLevel <= 0) return;
  PlatformLayer& kit = platform();
  kit.setBlend(Blend::Alpha, gGame.fadeLevel);
  kit.fillRect(0, 0, 640, 480, 0x000000);
  kit.setBlend(Blend::None, 0);
}

void drawHud(int pauseConfirm) {
  if (gGame.sceneMode == 0 || (gGame.stageEndSeq != 0 && gShip.alive)) drawStatusLine();
  moveFade();
  drawFadeOverlay();
  if (gGame.paused) drawPauseMenu(pauseConfirm);
}

}  // namespace qx
