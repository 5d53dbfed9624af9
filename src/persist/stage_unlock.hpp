// Whether this player has completed a run (GAME END after stage 2, on any
// difficulty): it opens the stages beyond the run to PRACTICE. Kept in a
// file of its own, apart from the high scores and start records.
#pragma once

#include <cstddef>

namespace qx {

constexpr const char* kStageUnlockFile = "Option/unlock.dat";

// Set by loadStageUnlock and noteRunCompleted; a fresh start is locked.
extern bool gStagesUnlocked;

// The file's whole text is the number 1, blanks around it allowed. Anything
// else (another number, trailing text, a damaged or oversized file, a link,
// a folder) reads as locked.
bool parseStageUnlock(const char* bytes, size_t size);
void loadStageUnlock();
// A run has been completed: unlocks and writes the file (atomically) the
// first time.
void noteRunCompleted();
// DATA RESET: locked again, and the file says so.
void relockStages();

}  // namespace qx
