// PRACTICE set-up: stage, rank, both weapons and the bomb stock.
#include <algorithm>
#include <cstdio>

#include "combat/player_ship.hpp"
#include "core/game_state.hpp"
#include "persist/stage_unlock.hpp"
#include "shell/stage_access.hpp"
#include "shell/input.hpp"
#include "shell/screens.hpp"
#include "shell/text.hpp"

namespace qx {

namespace {

// Rows in screen order; the cursor and rowY use these values, and drawPractice relies on each
// level row directly following its kind row.
enum PracticeRow { kStage, kRank, kLeftKind, kLeftLevel, kRightKind, kRightLevel, kBombs, kStart, kReturn };
// Must equal the number of PracticeRow values, so the cursor reaches RETURN and no further.
constexpr int kRows = 9;

constexpr const char* kLeftKindLabels[3] = {"LEFT WEAPON KIND    RED", "LEFT WEAPON KIND  GREEN",
                                            "LEFT WEAPON KIND   BRUE"};
constexpr const char* kRightKindLabels[3] = {"RIGHT WEAPON KIND   RED", "RIGHT WEAPON KIND GREEN",
                                             "RIGHT WEAPON KIND  BRUE"};
constexpr const char* kLevelFormats[2] = {"LEFT WEAPON     LEVEL %d", "RIGHT WEAPON    LEVEL %d"};
constexpr const char* kDisabledLabels[2] = {"LEFT WEAPON     DISABLE", "RIGHT WEAPON    DISABLE"};

// Inclusive upper bounds for stepWrapped: rank 0 to 99, kind 0 to 2, level 0 to 5, bombs 0 to 10.
constexpr int kMaxRank = 99, kMaxKind = 2, kMaxLevel = 5, kMaxBombs = 10;

// A start record read from a damaged file offers no more than the run's two
// stages; the stages beyond come only with a completed run.
PracticeStages offeredStages() {
  // The difficulty is masked to 0 to 3 before it indexes the start records.
  return practiceStages(gRecords.startStage[gGame.difficulty & 3], gStagesUnlocked);
}

// Row 0 at y 250, row 8 (RETURN) at 538.
int rowY(int row) { return 250 + 36 * row; }

// Wraps instead of clamping: stepping down from 0 gives maxValue, and up from maxValue gives 0,
// e.g. bombs 10 + 1 becomes 0.
void stepWrapped(int16_t& value, int step, int maxValue) {
  int v = value + step;
  if (v < 0) v = maxValue;
  if (v > maxValue) v = 0;
  value = static_cast<int16_t>(v);
}

void changeValue(int row, int step) {
  GameState& g = gGame;
  switch (row) {
    case kStage: {
      const PracticeStages offered = offeredStages();
      // With no start record and nothing unlocked the choice stays put.
      if (offered.count > 1 || gRecords.startStage[g.difficulty & 3] > 0)
        stepWrapped(g.practiceStageIndex, step, offered.count - 1);
      break;
    }
    case kRank: stepWrapped(g.practiceRank, step, kMaxRank); break;
    case kLeftKind: stepWrapped(g.practiceWeaponKind[0], step, kMaxKind); break;
    case kLeftLevel: stepWrapped(g.practiceWeaponLevel[0], step, kMaxLevel); break;
    case kRightKind: stepWrapped(g.practiceWeaponKind[1], step, kMaxKind); break;
    case kRightLevel: stepWrapped(g.practiceWeaponLevel[1], step, kMaxLevel); break;
    case kBombs: stepWrapped(g.practiceBombStock, step, kMaxBombs); break;
    default: break;
  }
}

void startPractice(TitleMenu& m) {
  GameState& g = gGame;
  // The stored index is turned back into a stage through the list offered now, the same list
  // drawPractice shows.
  g.stage = practiceStageAt(offeredStages(), g.practiceStageIndex);
  // The menu's rank 0 to 99 is stored ten times larger, e.g. 37 becomes 370.
  g.rank = static_cast<int16_t>(g.practiceRank * 10);
  for (int side = 0; side < 2; ++side) {
    gShip.weaponKind[side] = g.practiceWeaponKind[side];
    gShip.weaponLevel[side] = g.practiceWeaponLevel[side];
  }
  gShip.bombs = g.practiceBombStock;
  m.started = true;
}

const char* kindLabel(int side) {
  // Clamped so a kind outside 0 to 2 still picks a label.
  const int kind = std::clamp<int>(gGame.practiceWeaponKind[side], 0, kMaxKind);
  return side == 0 ? kLeftKindLabels[kind] : kRightKindLabels[kind];
}

void drawPractice(const TitleMenu& m) {
  const GameState& g = gGame;
  char line[40];
  std::snprintf(line, sizeof line, "STAGE                %2d", practiceStageAt(offeredStages(), g.practiceStageIndex));
  drawText(64, rowY(kStage), line, itemLit(m, kStage));
  std::snprintf(line, sizeof line, "RANK                 %2d", g.practiceRank);
  drawText(64, rowY(kRank), line, itemLit(m, kRank));
  for (int side = 0; side < 2; ++side) {
    const int kindRow = side == 0 ? kLeftKind : kRightKind;
    drawText(64, rowY(kindRow), kindLabel(side), itemLit(m, kindRow));
    const int level = g.practiceWeaponLevel[side];
    // Level 0 reads as the weapon switched off.
    if (level == 0)
      std::snprintf(line, sizeof line, "%s", kDisabledLabels[side]);
    else
      std::snprintf(line, sizeof line, kLevelFormats[side], level);
    drawText(64, rowY(kindRow + 1), line, itemLit(m, kindRow + 1));
  }
  std::snprintf(line, sizeof line, "BOMB STOCK           %2d", g.practiceBombStock);
  drawText(64, rowY(kBombs), line, itemLit(m, kBombs));
  drawText(64, rowY(kStart), "START", itemLit(m, kStart));
  drawText(64, rowY(kReturn), "RETURN", itemLit(m, kReturn));
}

}  // namespace

void runPracticeScreen(TitleMenu& m) {
  // Cursor and value changes happen only while no confirm is under way.
  if (m.confirm == 0) {
    m.cursor = static_cast<int16_t>(menuCursor(m.cursor, kRows, 0));
    if (const int step = sideStep(true)) changeValue(m.cursor, step);
  }
  // Only START and RETURN take a confirm; RETURN goes back to the difficulty screen on the last
  // difficulty, and that frame draws no rows.
  if (confirmStep(m, m.cursor == kStart || m.cursor == kReturn)) {
    if (m.cursor == kStart)
      startPractice(m);
    else
      changeScreen(m, kScreenDifficulty, gGame.lastDifficulty);
    return;
  }
  drawPractice(m);
}

}  // namespace qx
