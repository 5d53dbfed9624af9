// How good a moment of play is for the pilot: what it has (score, stock),
// how close the danger is, how well it lines up with what it shoots and how
// near the nearest item lies. Higher is better; only differences matter.
#pragma once

#include <cstdint>

namespace qx {

// The ship's worth that a trial can change: score and stock.
double holdingsValue();
// Where the ship stands: danger, aim, items and room to move. A pilot that
// reads warnings also keeps off the path of every beam and announced beam.
double placementValue(bool readsWarnings);

// What most likely just killed the ship: the nearest bullet that hurts it
// (beams measured along their length), missile or ramming enemy.
struct Killer {
  enum What : int8_t { kNothing, kBullet, kMissile, kEnemy };
  What what = kNothing;
  int32_t kind = -1;
  const char* name() const {
    static const char* const kNames[] = {"nothing", "bullet", "missile", "enemy"};
    return kNames[what];
  }
};
Killer nearestKiller();

}  // namespace qx
