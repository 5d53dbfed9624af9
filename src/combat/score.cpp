#include "combat/score.hpp"

#include <cstdint>

#include "combat/player_ship.hpp"
#include "media/audio.hpp"
#include "core/game_state.hpp"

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
  // Held in 64 bits while it is summed: a counter read from outside can sit
  // anywhere in its width.
  const int64_t counter = static_cast<int64_t>(g.extendCounter) + points;
  g.extendCounter = counter > INT32_MAX ? INT32_MAX : (counter < INT32_MIN ? INT32_MIN : static_cast<int32_t>(counter));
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
  const int32_t best = runHiScore(difficultySlot());
  return gGame.score > best ? gGame.score : best;
}

}  // namespace qx
