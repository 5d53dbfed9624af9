// What a stage that compiles can still get wrong: a stage that cannot end,
// a goal the scroll never reaches in order, ground units buried in terrain,
// codes that have no behaviour in the stage. Stage 1 also needs the opening
// the game builds its first frame around.
#pragma once

#include "maps/stage_model.hpp"
#include "maps/stage_source.hpp"

namespace forge {

// Adds warnings (never errors) for the source, except the stage-1 opening
// rules, which are errors; false when an error was added.
bool checkStage(const StageSource& src, const StageModel& model, Diagnostics* diag);

}  // namespace forge
