/*
 * Keeps one flag, whether the stages are unlocked, in memory and in a one-line file under Option.
 * loadStageUnlock sets it from the file at start; noteRunCompleted and relockStages change it and
 * write the file through writeUnlock.
 */
#include "persist/stage_unlock.hpp"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "platform/paths.hpp"

namespace qx {

bool gStagesUnlocked = false;

namespace {

constexpr size_t kMaxUnlockFile = 64;

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

void writeUnlock(bool unlocked) {
  std::error_code ec;
  // Without the Option folder, nothing is written and nothing reported.
  if (!std::filesystem::is_directory(userPath("Option"), ec)) return;
  std::string why;
  if (!writeFileAtomic(userPath(kStageUnlockFile), unlocked ? "1\n" : "0\n", &why))
    reportFileProblem("cannot write", userPath(kStageUnlockFile), why);
}

}  // namespace

bool parseStageUnlock(const char* bytes, size_t size) {
  if (size > kMaxUnlockFile) return false;
  size_t i = 0;
  while (i < size && isBlank(bytes[i])) ++i;
  // " 1\n" reads as unlocked; "10", "1 1" and an empty file read as locked.
  if (i >= size || bytes[i] != '1') return false;
  for (++i; i < size; ++i)
    if (!isBlank(bytes[i])) return false;
  return true;
}

void loadStageUnlock() {
  // Cleared first, so every path that fails leaves the stages locked.
  gStagesUnlocked = false;
  std::string text;
  switch (readRegularFile(userPath(kStageUnlockFile), kMaxUnlockFile, &text)) {
    case ReadStatus::Read: gStagesUnlocked = parseStageUnlock(text.data(), text.size()); return;
    case ReadStatus::Missing:
    case ReadStatus::TooLong: return;
    case ReadStatus::NotRegular:
      reportFileProblem("ignoring", userPath(kStageUnlockFile), "not a regular file");
      return;
    // Only a failed read leaves the switch, to report errno's reason.
    case ReadStatus::Failed: break;
  }
  const int err = errno;
  reportFileProblem("cannot read", userPath(kStageUnlockFile), std::strerror(err));
}

void noteRunCompleted() {
  if (gStagesUnlocked) return;
  gStagesUnlocked = true;
  writeUnlock(true);
}

void relockStages() {
  gStagesUnlocked = false;
  writeUnlock(false);
}

}  // namespace qx
