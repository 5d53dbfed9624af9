#include "pilot/pilot.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "combat/player_ship.hpp"
#include "enemies/spawn.hpp"
#include "pilot/judge.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"
#include "world/scroll.hpp"

namespace qx {

namespace {

// Frames a choice is kept before the next look ahead, and how far ahead a
// look reaches at most.
constexpr int16_t kDecideEvery = 4;
constexpr int16_t kHorizon = 24;
constexpr int16_t kLongStep = 10;

// The nine ways to move: still, the four directions and the four diagonals.
constexpr uint8_t kMoves[] = {
    0,       kInUp,           kInDown,           kInLeft,           kInRight,
    kInUp | kInLeft, kInUp | kInRight, kInDown | kInLeft, kInDown | kInRight,
};

// Each move is tried held for three lengths.
constexpr int kTrialsByMove = 9 * 3;

// A death inside the look outweighs anything else; a later one is better
// than an earlier one.
constexpr double kDeath = -1.0e12;
constexpr double kPerFrameLived = 1.0e9;
// Keeping the current course avoids jitter when two moves are as good.
constexpr double kKeepCourse = 50.0;

bool controllable() { return gGame.sceneMode == 0 && gShip.deathTimer == 0; }

// The settings the headless runner knows by name.
struct NamedSkill {
  const char* name;
  PilotSkill skill;
};
const NamedSkill kNamedSkills[] = {
    {"perfect", PilotSkill{}},
    {"middling", PilotSkill{14, 20, 8, true, 4, true, 1}},
    {"novice", PilotSkill{10, 16, 15, false, 2, true, 1}},
};

}  // namespace

bool pilotSkillByName(const char* name, PilotSkill* out) {
  for (const NamedSkill& n : kNamedSkills)
    if (std::strcmp(n.name, name) == 0) {
      *out = n.skill;
      return true;
    }
  // Or spelled out: reaction,horizon,late-percent,foresight[,panic].
  int reaction = 0, horizon = 0, late = 0, foresight = 0, panic = 0;
  char tail = 0;
  const int got = std::sscanf(name, "%d,%d,%d,%d,%d%c", &reaction, &horizon, &late, &foresight, &panic, &tail);
  if (got != 4 && got != 5) return false;
  // A look that ends before the choice reaches the ship could not tell one
  // choice from another.
  if (reaction < 0 || reaction + kDecideEvery > horizon || horizon > kHorizon || late < 0 || late > 100 ||
      (foresight != 0 && foresight != 1) || panic < 0 || panic > kTrialsByMove)
    return false;
  *out = PilotSkill{static_cast<int16_t>(reaction), static_cast<int16_t>(horizon), static_cast<int16_t>(late),
                    foresight == 1, static_cast<int16_t>(panic), true, out->seed};
  return true;
}

Pilot::Pilot(PlatformLayer& real, const PilotSkill& skill) : ahead_(real), skill_(skill) {
  skill_.horizon = std::clamp<int16_t>(skill_.horizon, kDecideEvery, kHorizon);
  skill_.reactionFrames = std::clamp<int16_t>(skill_.reactionFrames, 0, skill_.horizon - kDecideEvery);
  dice_ = skill_.seed != 0 ? skill_.seed : 1;
}

// The pilot's own dice: never the game's generator, whose draws are part of
// the run.
bool Pilot::rollLate() {
  if (skill_.lateDodgePercent <= 0) return false;
  dice_ = dice_ * 1664525u + 1013904223u;
  return static_cast<int>((dice_ >> 16) % 100u) < skill_.lateDodgePercent;
}

void Pilot::queue(uint8_t move, bool bomb) {
  if (pendingCount_ == kPendingMax) {
    std::copy(pending_ + 1, pending_ + kPendingMax, pending_);
    --pendingCount_;
  }
  pending_[pendingCount_++] = Pending{frame_ + skill_.reactionFrames, move, bomb};
}

// What the hands already do for the next frames: a choice made a reaction
// time ago is on its way and cannot be taken back, and a person knows it.
uint8_t Pilot::committedMove(int16_t framesAhead) const {
  uint8_t move = planned_;
  for (int i = 0; i < pendingCount_ && pending_[i].due <= frame_ + 1 + framesAhead; ++i) move = pending_[i].move;
  return move;
}

double Pilot::tryOut(const Trial& trial, double holdingsBefore) {
  ahead_.rewind();
  // The new choice only reaches the ship once the reaction time has passed;
  // until then the look plays what is already on its way.
  const int16_t late = skill_.reactionFrames;
  for (int16_t f = 0; f < skill_.horizon; ++f) {
    const int16_t own = static_cast<int16_t>(f - late);
    uint8_t bits = kInShot;
    if (own < 0)
      bits |= committedMove(f);
    else if (own < trial.firstFrames)
      bits |= trial.first;
    if (own == 0 && trial.bomb) bits |= kInBomb;
    ahead_.step(bits);
    ++counts_.trialFrames;
    if (gShip.deathTimer != 0) return kDeath + f * kPerFrameLived;
    if (gGame.leaveStage) break;
  }
  double value = holdingsValue() - holdingsBefore + placementValue(skill_.readsWarnings);
  if (trial.first == planned_) value += kKeepCourse;
  return value;
}

void Pilot::decide() {
  ++counts_.decisions;
  const double before = holdingsValue();
  ahead_.begin();
  gMapSpawnsHidden = !skill_.foresight;
  double best = 0.0;
  Trial chosen{0, kDecideEvery, false};
  bool any = false;
  int survivors = 0;
  auto consider = [&](const Trial& t) {
    const double v = tryOut(t, before);
    if (v > kDeath / 2) ++survivors;
    if (!any || v > best) {
      best = v;
      chosen = t;
      any = true;
    }
  };
  // How long a move is held inside the look before the ship stops: a short
  // sidestep, a longer one, and the whole look.
  const int16_t lengths[] = {kDecideEvery, std::min(kLongStep, skill_.horizon), skill_.horizon};
  for (uint8_t move : kMoves)
    for (int16_t length : lengths) consider(Trial{move, length, false});
  // No way out by moving alone, or (for a person) only a narrow one: a
  // bomb, if one can go off now. A person in a tight spot takes the bomb
  // over a thread-the-needle dodge.
  const bool bombReady = gShip.bombs > 0 && (last_ & kInBomb) == 0 && !bombQueued();
  if (bombReady && survivors <= skill_.panicSurvivors) {
    const bool narrow = survivors > 0;
    for (uint8_t move : kMoves) {
      const Trial t{move, skill_.horizon, true};
      const double v = tryOut(t, before);
      if (v > best || (narrow && v > kDeath / 2 && !chosen.bomb)) {
        best = v;
        chosen = t;
      }
    }
  }
  gMapSpawnsHidden = false;
  ahead_.end();

  planLeft_ = kDecideEvery;
  if (skill_.reactionFrames == 0) {
    planned_ = chosen.first;
    bombNext_ = chosen.bomb;
  } else {
    queue(chosen.first, chosen.bomb);
  }
}

bool Pilot::bombQueued() const {
  if (bombNext_) return true;
  for (int i = 0; i < pendingCount_; ++i)
    if (pending_[i].bomb) return true;
  return false;
}

uint8_t Pilot::nextInput() {
  ++frame_;
  const int stageSlot = std::clamp<int>(gGame.stage, 0, PilotCounts::kStageSlots - 1);
  const bool dying = gShip.deathTimer != 0;
  if (dying && !wasDying_) {
    ++counts_.livesLost;
    ++counts_.livesLostInStage[stageSlot];
    if (counts_.deathsKept < PilotCounts::kDeathsKept) {
      const Killer k = nearestKiller();
      counts_.deaths[counts_.deathsKept++] = PilotCounts::Death{
          gGame.stage, gScroll.checkpoint, static_cast<int32_t>(-gScroll.x), k.name(), k.kind};
    }
  }
  wasDying_ = dying;
  if (!controllable()) {
    planLeft_ = 0;
    pendingCount_ = 0;
    last_ = kInShot;
    return last_;
  }
  if (planLeft_ <= 0) {
    if (rollLate())
      planLeft_ = kDecideEvery;  // this look is missed: the old course holds
    else
      decide();
  }
  // Choices made a reaction time ago take over now.
  int taken = 0;
  while (taken < pendingCount_ && pending_[taken].due <= frame_) {
    planned_ = pending_[taken].move;
    bombNext_ = bombNext_ || pending_[taken].bomb;
    ++taken;
  }
  if (taken > 0) {
    std::copy(pending_ + taken, pending_ + pendingCount_, pending_);
    pendingCount_ -= taken;
  }
  --planLeft_;
  uint8_t bits = kInShot | planned_;
  if (bombNext_) {
    bits |= kInBomb;
    bombNext_ = false;
    ++counts_.bombs;
    ++counts_.bombsInStage[stageSlot];
  }
  last_ = bits;
  return bits;
}

}  // namespace qx
