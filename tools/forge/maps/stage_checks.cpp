#include "maps/stage_checks.hpp"

#include <algorithm>
#include <string>

#include "maps/kind_names.hpp"

namespace forge {

namespace {

constexpr int kCodeGoal = 80;
constexpr int kCodeBoss = 81;
constexpr int kCodeRestart1 = 84;
constexpr int kCodeSpeedFirst = 64;
constexpr int kCodeSpeedLast = 79;
constexpr int kCodeLoopStart[2] = {92, 94};
constexpr int kCodeLoopEnd[2] = {93, 95};

// The warnings a source may switch off, with "allow NAME".
constexpr const char* kWarningNames[] = {
    "no-boss", "boss-count", "goal-before-boss", "goal-before-loop", "goal-beyond-loop", "enemy-on-solid",
    "unknown-kind", "speed-after-restart",
};

// The kind that counts toward the stage's boss count, by stage (Part of the
// stage-clear rule: kind 25 in stage 4, 30 in stage 10, 24 elsewhere).
int bossKindOfStage(int stage) {
  if (stage == 4) return 25;
  if (stage == 10) return 30;
  if (stage == 11 || stage < 1 || stage > 11) return -1;
  return 24;
}

// The kind a map places for each boss marker: the boss itself, except on
// stage 10, whose final boss comes out of the boss base (kind 24).
int bossMapKindOfStage(int stage) { return stage == 10 ? 24 : bossKindOfStage(stage); }

constexpr int kViewColumns = 20;

// Only the launch platform of stage 1 lets a loop go (loop 0); every other
// loop runs until the stage ends.
bool loopReleased(int stage, int loop) { return stage == 1 && loop == 0; }

class Checker {
 public:
  Checker(const StageSource& src, const StageModel& model, Diagnostics* diag)
      : src_(src), model_(model), diag_(diag), stagePos_{src.dir + "/stage.txt", 1} {}

  bool run() {
    collect();
    checkBosses();
    checkGoal();
    checkEnemies();
    checkSpeedsAfterRestarts();
    if (src_.stage == 1) checkOpening();
    return ok_;
  }

 private:
  bool loopReleased(int loop) const { return forge::loopReleased(src_.stage, loop); }

  bool allowed(const char* name) const {
    return std::find(src_.allowed.begin(), src_.allowed.end(), name) != src_.allowed.end();
  }

  void warn(const char* name, const SourcePos& pos, const std::string& what) {
    if (!allowed(name)) diag_->warn(pos, what + " [" + name + "]");
  }

  void collect() {
    for (const ColumnCode& cc : src_.columnCodes) {
      if (cc.code == kCodeBoss) bossMarkers_.push_back(&cc);
      if (cc.code == kCodeGoal) goal_ = &cc;
      if (cc.code == kCodeRestart1) restart1_ = &cc;
      for (int i = 0; i < 2; ++i) {
        if (cc.code == kCodeLoopStart[i]) loopStart_[i] = &cc;
        if (cc.code == kCodeLoopEnd[i]) loopEnd_[i] = &cc;
      }
    }
    int bossKind = bossMapKindOfStage(src_.stage);
    for (const EnemyDef& e : src_.enemies) {
      int layer, kind;
      decodeSpawnCode(e.code, &layer, &kind);
      if (kind == bossKind) bosses_.push_back(&e);
    }
  }

  void checkBosses() {
    if (bossMarkers_.empty()) {
      warn("no-boss", stagePos_, "the stage has no boss: nothing can end it");
      return;
    }
    if (bossKindOfStage(src_.stage) >= 0 && bosses_.size() != bossMarkers_.size())
      warn("boss-count", bossMarkers_.front()->pos,
           std::to_string(bossMarkers_.size()) + " boss markers count " + std::to_string(bosses_.size()) +
               " boss enemies: the stage " +
               (bosses_.size() < bossMarkers_.size() ? "can never end" : "ends with a boss still alive"));
  }

  void checkGoal() {
    if (goal_ == nullptr) return;
    int lastBoss = -1;
    for (const ColumnCode* b : bossMarkers_) lastBoss = std::max(lastBoss, b->column);
    for (const EnemyDef* e : bosses_) lastBoss = std::max(lastBoss, e->at.col);
    if (lastBoss > goal_->column)
      warn("goal-before-boss", goal_->pos,
           "the goal (column " + std::to_string(goal_->column) + ") lies before the boss (column " +
               std::to_string(lastBoss) + ")");
    for (int i = 0; i < 2; ++i) {
      if (loopEnd_[i] == nullptr) continue;
      int end = loopEnd_[i]->column + 1;
      if (goal_->column < end) {
        warn("goal-before-loop", goal_->pos,
             "the goal (column " + std::to_string(goal_->column) + ") does not lie beyond loop " +
                 std::to_string(i) + " (ending at column " + std::to_string(end) + ")");
      } else if (!loopReleased(i) && goal_->column >= end + kViewColumns) {
        // While it loops, the view's right edge never gets past the end of
        // the loop's repeated first screen.
        warn("goal-beyond-loop", goal_->pos,
             "the goal (column " + std::to_string(goal_->column) + ") lies beyond the reach of loop " +
                 std::to_string(i) + ", which nothing in this stage lets go: put it in columns " +
                 std::to_string(end) + ".." + std::to_string(end + kViewColumns - 1));
      }
    }
  }

  void checkEnemies() {
    for (const EnemyDef& e : src_.enemies) {
      if (!codeHasBehaviour(src_.stage, e.code)) {
        int layer, kind;
        decodeSpawnCode(e.code, &layer, &kind);
        warn("unknown-kind", e.pos,
             "code " + std::to_string(e.code) + " names kind " + std::to_string(kind) +
                 ", which does nothing in stage " + std::to_string(src_.stage));
        continue;
      }
      if (codeIsGround(src_.stage, e.code) &&
          model_.solid[model_.index(e.at.col, e.at.row)] != Solid::None)
        warn("enemy-on-solid", e.pos,
             kindLabel(src_.stage, e.code) + " in cell " + std::to_string(e.at.col) + " " +
                 std::to_string(e.at.row) + " stands on solid terrain: it is hidden and cannot be hit");
    }
  }

  // A restart shows the 20 columns after its point at once: a speed code
  // among them is never read after that restart, so the stage then runs at
  // the restart's own speed where it meant another.
  void checkSpeedsAfterRestarts() {
    std::vector<const ColumnCode*> restarts, speeds;
    for (const ColumnCode& cc : src_.columnCodes) {
      if (cc.code >= kCodeRestart1 && cc.code <= kCodeRestart1 + 7) restarts.push_back(&cc);
      if (cc.code >= kCodeSpeedFirst && cc.code <= kCodeSpeedLast) speeds.push_back(&cc);
    }
    for (const ColumnCode* s : speeds)
      for (const ColumnCode* r : restarts)
        if (s->column > r->column && s->column <= r->column + kViewColumns)
          warn("speed-after-restart", s->pos,
               "the speed code in column " + std::to_string(s->column) + " lies in view of restart point " +
                   std::to_string(r->code - kCodeRestart1 + 1) + " (column " + std::to_string(r->column) +
                   "): after a restart there it is skipped; move it to column " +
                   std::to_string(r->column + kViewColumns + 1) + " or later");
  }

  // The launch platform of the first frame flies the ship through loop 0 and
  // releases it, and the first frame moves the stage on to restart point 1:
  // a death before restart point 2 restarts there, without the platform, so
  // restart point 1 must lie where loop 0 is already behind.
  void checkOpening() {
    if (loopStart_[0] == nullptr) {
      diag_->add(stagePos_, "stage 1 needs loop 0: the launch platform flies the ship through it");
      ok_ = false;
    }
    if (restart1_ == nullptr) {
      diag_->add(stagePos_, "stage 1 needs restart point 1: the first frame moves the stage on to it");
      ok_ = false;
    }
    if (loopEnd_[0] != nullptr && restart1_ != nullptr && restart1_->column < loopEnd_[0]->column + 1) {
      diag_->add(restart1_->pos, "restart point 1 of stage 1 must lie at or beyond the end of loop 0 (column " +
                                     std::to_string(loopEnd_[0]->column + 1) +
                                     "): nothing releases the loop after a restart");
      ok_ = false;
    }
  }

  const StageSource& src_;
  const StageModel& model_;
  Diagnostics* diag_;
  SourcePos stagePos_;
  std::vector<const ColumnCode*> bossMarkers_;
  std::vector<const EnemyDef*> bosses_;
  const ColumnCode* goal_ = nullptr;
  const ColumnCode* restart1_ = nullptr;
  const ColumnCode* loopStart_[2] = {nullptr, nullptr};
  const ColumnCode* loopEnd_[2] = {nullptr, nullptr};
  bool ok_ = true;
};

}  // namespace

bool isWarningName(const std::string& name) {
  for (const char* w : kWarningNames)
    if (name == w) return true;
  return false;
}

std::string warningNameList() {
  std::string s;
  for (const char* w : kWarningNames) s += std::string(s.empty() ? "" : "|") + w;
  return s;
}

bool checkStage(const StageSource& src, const StageModel& model, Diagnostics* diag) {
  Checker checker(src, model, diag);
  return checker.run();
}

}  // namespace forge
