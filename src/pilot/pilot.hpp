// The pilot: a deterministic player for the headless runner. Every few
// frames it tries each way to move (and, when none of them lives, each way
// with a bomb) for a short while ahead on a copy of the game, and keeps the
// one that ends best. It always holds the shot button.
#pragma once

#include <cstdint>

#include "pilot/lookahead.hpp"

namespace qx {

// How well the pilot plays. The default is the perfect pilot the recorded
// runs come from; the others play like a person: they act a little late,
// look less far ahead, now and then dodge one look too late, and do not see
// what the map is about to send in.
struct PilotSkill {
  int16_t reactionFrames = 0;    // a choice is acted on this many frames after it is made
  int16_t horizon = 24;          // frames looked ahead, 4..24
  int16_t lateDodgePercent = 0;  // chance that a look changes nothing
  bool foresight = true;         // the looks see the map's coming enemies
  int16_t panicSurvivors = 0;    // a bomb is weighed when no more than this many looks live
  bool readsWarnings = false;    // keeps off announced beam paths before the look can see them fire
  uint32_t seed = 1;             // the pilot's own dice, apart from the game's generator
};

// Named settings for the headless runner ("perfect", "middling", "novice"),
// or one spelled out as "reaction,horizon,late-percent,foresight(0/1)"
// with an optional ",panic-survivors".
bool pilotSkillByName(const char* name, PilotSkill* out);

struct PilotCounts {
  int64_t decisions = 0;
  int64_t trialFrames = 0;
  int64_t bombs = 0;
  int64_t livesLost = 0;
  // The same by the stage they happened in (index = stage number).
  static constexpr int kStageSlots = 12;
  int32_t bombsInStage[kStageSlots] = {};
  int32_t livesLostInStage[kStageSlots] = {};
  // Where the first lives were lost: the stage, how far into its map and
  // the restart point last passed, so a section that kills most runs can be
  // found.
  static constexpr int kDeathsKept = 16;
  struct Death {
    int16_t stage;
    int16_t restartPoint;
    int32_t mapDistance;
    const char* killer;  // what, as a word
    int32_t killerKind;
  };
  Death deaths[kDeathsKept] = {};
  int deathsKept = 0;
};

class Pilot {
 public:
  explicit Pilot(PlatformLayer& real, const PilotSkill& skill = {});

  // The input byte for the next frame. Called where the real loop hands a
  // frame over (after it has been presented and counted).
  uint8_t nextInput();

  const PilotCounts& counts() const { return counts_; }

 private:
  struct Trial {
    uint8_t first;     // held for firstFrames
    int16_t firstFrames;
    bool bomb;         // on the first frame only
  };
  double tryOut(const Trial& trial, double holdingsBefore);
  uint8_t committedMove(int16_t framesAhead) const;
  void decide();

  struct Pending {
    int64_t due;
    uint8_t move;
    bool bomb;
  };
  static constexpr int kPendingMax = 16;
  bool rollLate();
  bool bombQueued() const;
  void queue(uint8_t move, bool bomb);

  Lookahead ahead_;
  PilotSkill skill_;
  uint32_t dice_ = 1;
  int64_t frame_ = 0;
  Pending pending_[kPendingMax] = {};
  int pendingCount_ = 0;
  uint8_t planned_ = 0;
  int16_t planLeft_ = 0;
  bool bombNext_ = false;
  uint8_t last_ = 0;
  bool wasDying_ = false;
  PilotCounts counts_;
};

}  // namespace qx
