#include "pilot/pilot.hpp"

#include "combat/player_ship.hpp"
#include "pilot/judge.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"

namespace qx {

namespace {

// Frames a choice is kept before the next look ahead, and how far ahead a
// look reaches.
constexpr int16_t kDecideEvery = 4;
constexpr int16_t kHorizon = 24;

// The nine ways to move: still, the four directions and the four diagonals.
constexpr uint8_t kMoves[] = {
    0,       kInUp,           kInDown,           kInLeft,           kInRight,
    kInUp | kInLeft, kInUp | kInRight, kInDown | kInLeft, kInDown | kInRight,
};

// How long a move is held inside the look before the ship stops: a short
// sidestep, a longer one, and the whole look.
constexpr int16_t kMoveLengths[] = {kDecideEvery, 10, kHorizon};

// A death inside the look outweighs anything else; a later one is better
// than an earlier one.
constexpr double kDeath = -1.0e12;
constexpr double kPerFrameLived = 1.0e9;
// Keeping the current course avoids jitter when two moves are as good.
constexpr double kKeepCourse = 50.0;

bool controllable() { return gGame.sceneMode == 0 && gShip.deathTimer == 0; }

}  // namespace

double Pilot::tryOut(const Trial& trial, double holdingsBefore) {
  ahead_.rewind();
  for (int16_t f = 0; f < kHorizon; ++f) {
    uint8_t bits = kInShot | (f < trial.firstFrames ? trial.first : 0);
    if (f == 0 && trial.bomb) bits |= kInBomb;
    ahead_.step(bits);
    ++counts_.trialFrames;
    if (gShip.deathTimer != 0) return kDeath + f * kPerFrameLived;
    if (gGame.leaveStage) break;
  }
  double value = holdingsValue() - holdingsBefore + placementValue();
  if (trial.first == planned_) value += kKeepCourse;
  return value;
}

void Pilot::decide() {
  ++counts_.decisions;
  const double before = holdingsValue();
  ahead_.begin();
  double best = 0.0;
  Trial chosen{0, kDecideEvery, false};
  bool any = false;
  auto consider = [&](const Trial& t) {
    const double v = tryOut(t, before);
    if (!any || v > best) {
      best = v;
      chosen = t;
      any = true;
    }
  };
  for (uint8_t move : kMoves)
    for (int16_t length : kMoveLengths) consider(Trial{move, length, false});
  // No way out by moving alone: a bomb, if one can go off now.
  const bool bombReady = gShip.bombs > 0 && (last_ & kInBomb) == 0;
  if (best < kDeath / 2 && bombReady)
    for (uint8_t move : kMoves) consider(Trial{move, kHorizon, true});
  ahead_.end();

  planned_ = chosen.first;
  planLeft_ = kDecideEvery;
  bombNext_ = chosen.bomb;
}

uint8_t Pilot::nextInput() {
  if (!controllable()) {
    planLeft_ = 0;
    last_ = kInShot;
    return last_;
  }
  if (planLeft_ <= 0) decide();
  --planLeft_;
  uint8_t bits = kInShot | planned_;
  if (bombNext_) {
    bits |= kInBomb;
    bombNext_ = false;
    ++counts_.bombs;
  }
  last_ = bits;
  return bits;
}

}  // namespace qx
