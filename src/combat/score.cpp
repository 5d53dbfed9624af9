#include "combat/score.hpp"

#include "combat/player_ship.hpp"
#include "shell/audio.hpp"
#include "shell/game_state.hpp"

namespace qx {

namespace {

constexpr int kExtendSound = 3;

int32_t difficultySlot() {
  const int32_t d = gGame.difficulty;
  return d < 0 ? 0 : (d > 3 ? 3 : d);
}

}  // namespace

void addScore(int32_t points, bool allowExtend) {
  GameState& g = gGame;
  g.extendCounter += points;
  if (g.extendCounter >= kExtendEvery) {
    g.extendCounter -= kExtendEvery;
    if (allowExtend) {
      gShip.lives += 1;
      gShip.displayedLives = gShip.lives;
      requestSound(kExtendSound);
    }
  }
  const int64_t sum = static_cast<int64_t>(g.score) + points;
  g.score = sum > kScoreCap ? kScoreCap : static_cast<int32_t>(sum);
}

int32_t shownHiScore() {
  const int32_t best = gRecords.hiScore[difficultySlot()];
  return gGame.score > best ? gGame.score : best;
}

}  // namespace qx
