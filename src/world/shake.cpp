/*
 * startShake arms a countdown; each updateShake then raises the amplitude by 2 a frame while it is
 * below 8 and draws new offsets until the countdown ends, after which the amplitude decays by 1 a
 * frame.
 */
#include "world/shake.hpp"

#include <cmath>

#include "core/game_state.hpp"
#include "core/random.hpp"

namespace qx {

void updateShake() {
  if (gGame.shakeActive != 1) {
    if (gGame.shakeAmplitude > 0) gGame.shakeAmplitude -= 1;
    return;
  }
  if (gGame.shakeAmplitude < 8) gGame.shakeAmplitude += 2;
  const double a = gGame.shakeAmplitude;
  auto offset = [a]() {
    const double r = static_cast<double>(nextRandom() % 10000);
    // At amplitude 8, r * 16 / 10000 - 8 spans -8..7.998; truncating and halving gives offsets
    // -4..3.
    return static_cast<int32_t>(std::trunc(r * (2.0 * a) / 10000.0 - a)) / 2;
  };
  gGame.shakeX = offset();
  gGame.shakeY = offset();
  gGame.shakeFrames += 1;
  if (gGame.shakeFrames > gGame.shakeDuration) {
    gGame.shakeActive = 0;
    gGame.shakeX = 0;
    gGame.shakeY = 0;
  }
}

void startShake(int32_t frames) {
  gGame.shakeActive = 1;
  gGame.shakeFrames = 0;
  gGame.shakeDuration = frames;
}

}  // namespace qx
