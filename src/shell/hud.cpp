#include "shell/hud.hpp"

#include <algorithm>
#include <cstdio>

#include "combat/player_ship.hpp"
#include "combat/score.hpp"
#include "platform/platform.hpp"
#include "media/asset_tables.hpp"
#include "core/game_state.hpp"
#include "shell/key_hints.hpp"
#include "shell/text.hpp"
#include "stages/stage_table.hpp"
#include "world/scroll.hpp"

namespace qx {

HudState gHud;

namespace {

constexpr int kMaxIcons = 30;
constexpr const char* kPauseItems[5] = {"RESUME", "RESTART", "SAVE", "LOAD", "QUIT"};

// Tally timing (stage-end counter) and payments.
constexpr int32_t kSmallShownAfter = 79, kSmallPaidAt = 120;
constexpr int32_t kLargeShownAfter = 159, kLargePaidAt = 200;
constexpr int32_t kSmallBonusPoints = 5000, kLargeBonusPoints = 50000;
constexpr int32_t kFadeOutCounter = 400;
constexpr int kSmallBonusItem = 7, kLargeBonusItem = 8;
// Eleven-digit tally fields, all right-aligned on one column with the last
// digit at upright x 308, so every line lies inside the stage-clear panel
// (upright x 120..360, centred on the picture). The totals' rows are the tops
// of their digits; the bonuses' are centred on upright y 200 and 270.
constexpr int kTallyFieldX = 140, kTallyDigits = 10;
constexpr int kSmallBonusY = 190, kLargeBonusY = 260, kScoreY = 282, kHiScoreY = 328;

// The roll's lines are 30 apart and drawn while within the picture.
constexpr int kRollSpacing = 30, kRollTop = -9, kRollBottom = 649, kRollGone = -10;

void drawStatusLine() {
  PlatformLayer& kit = platform();
  const int lifeIcons = std::min<int>(gShip.displayedLives - 1, kMaxIcons);
  for (int i = 0; i < lifeIcons; ++i) kit.drawImage(596, 16 * i + 4, gImages.livesIcon, true);
  const int bombIcons = std::min<int>(gShip.bombs, kMaxIcons);
  for (int i = 0; i < bombIcons; ++i) kit.drawImage(4, 16 * i + 4, gImages.bombIcon, true);

  drawSmallText(3, 2, "SCORE");
  drawSmallNumber(3, 2, gGame.score, 13);
  drawSmallText(200, 2, "HI-SCORE");
  drawSmallNumber(200, 2, shownHiScore(), 16);
  if (gGame.framePeriodMs <= 17) {
    drawSmallText(400, 2, "FPS+");
    drawSmallNumber(400, 2, gGame.fps + 1, 6);
  }
}

void drawStaffRoll() {
  if (gHud.rollLineCount <= 0) return;
  const int count = std::min<int>(gHud.rollLineCount, kRollLines);
  for (int i = 0; i < count; ++i) {
    const int y = kRollSpacing * i - gHud.rollPosition + 640;
    if (y >= kRollTop && y <= kRollBottom) drawText(32, y, gHud.rollLines[i], true);
  }
  if (kRollSpacing * (count - 1) - gHud.rollPosition + 640 <= kRollGone) gHud.rollLineCount = 0;
  if (gHud.rollLineCount > 0) gHud.rollPosition = static_cast<int16_t>(gHud.rollPosition + 1);
}

// The run's two stages pay their bonus items at the stage-clear panel; the
// run that goes all the way pays them the same way on every stage up to the
// ending, which closes with the staff roll instead.
bool tallyShown() {
  const bool paysBonus = gGame.stage <= kLastRunStage || (gGame.longRun && gGame.stage < kStageCount);
  return gGame.sceneMode != 0 && gGame.stageEndSeq != 0 && gShip.alive && paysBonus;
}

void drawTally() {
  PlatformLayer& kit = platform();
  const int32_t t = gGame.stageEndCounter;
  if (gHud.smallBonusValue == -1 || gHud.largeBonusValue == -1) {
    gHud.smallBonusValue = gShip.bonusSmallCount * kSmallBonusPoints;
    gHud.largeBonusValue = gShip.bonusLargeCount * kLargeBonusPoints;
  }
  // The paused redraw shows the same counter again; payments belong to the
  // frames that advance it.
  const bool live = !gGame.paused;
  char line[32];

  if (gGame.resultImageLoaded) {
    kit.drawImage(240, 120, gResultImage, true);
    std::snprintf(line, sizeof line, "stage%2d", gGame.stage);
    drawText(184, 100, line, false);
  }
  if (t > kSmallShownAfter) {
    kit.drawImage(440, 160, gImages.item[kSmallBonusItem][0], true);
    std::snprintf(line, sizeof line, " * %d", gShip.bonusSmallCount);
    drawText(200, 160, line, false);
  }
  if (t >= kSmallPaidAt) {
    drawNumber(kTallyFieldX, kSmallBonusY, gHud.smallBonusValue, kTallyDigits, true);
    if (t == kSmallPaidAt && live) addScore(gHud.smallBonusValue, true);
  }
  if (t > kLargeShownAfter) {
    kit.drawImage(370, 160, gImages.item[kLargeBonusItem][0], true);
    std::snprintf(line, sizeof line, " * %d", gShip.bonusLargeCount);
    drawText(200, 230, line, false);
  }
  if (t >= kLargePaidAt) {
    drawNumber(kTallyFieldX, kLargeBonusY, gHud.largeBonusValue, kTallyDigits, true);
    if (t == kLargePaidAt && live) addScore(gHud.largeBonusValue, true);
  }
  drawNumber(kTallyFieldX, kScoreY, gGame.score, kTallyDigits, true);
  drawNumber(kTallyFieldX, kHiScoreY, shownHiScore(), kTallyDigits, true);
}

void moveFade(bool tally) {
  const bool fadingOut = gGame.stageEndCounter >= kFadeOutCounter || (!tally && gShip.deathTimer >= 96);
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
  drawKeyHints(HintSet::Pause);
}

// Without a caption the demonstration looks like a game that started by
// itself; a replay says how to speed it up or leave it.
void drawPlaybackCaption() {
  if (gGame.playMode == kPlayDemo) {
    drawText(240 - 2 * 16, 562, "DEMO", true);
    drawKeyHints(HintSet::Demo);
  } else if (gGame.playMode == kPlayReplay) {
    drawKeyHints(HintSet::Replay);
  }
}

}  // namespace

void resetStageTally() {
  gHud.smallBonusValue = -1;
  gHud.largeBonusValue = -1;
}

void resetStaffRoll() {
  gHud.rollLineCount = 0;
  gHud.rollPosition = 0;
}

void drawFadeOverlay() {
  if (gGame.fadeLevel <= 0) return;
  PlatformLayer& kit = platform();
  kit.setBlend(Blend::Alpha, std::min<int>(gGame.fadeLevel, 255));
  kit.fillRect(0, 0, 640, 480, 0x000000);
  kit.setBlend(Blend::None, 0);
}

void drawHud(int pauseConfirm) {
  if (gGame.sceneMode == 0 || (gGame.stageEndSeq != 0 && gShip.alive)) drawStatusLine();
  drawStaffRoll();
  // Every stage plays with the end sequence at 0 until its last boss falls,
  // so the tally of each stage starts from fresh values.
  if (gGame.stageEndSeq == 0) resetStageTally();
  const bool tally = tallyShown();
  if (tally) drawTally();
  moveFade(tally);
  drawFadeOverlay();
  drawPlaybackCaption();
  if (gGame.paused) drawPauseMenu(pauseConfirm);
}

}  // namespace qx
