// The check file beside a saved replay: the state digest every 300 played
// frames of the recorded run, so a replay that no longer matches the game
// can say at which frame it parts from the run it recorded. The replay file
// itself stays the bare input stream; the game never needs the check file.
#pragma once

#include <cstdint>
#include <string>

#include "shell/input.hpp"

namespace qx {

constexpr int32_t kCheckEvery = 300;
constexpr int32_t kCheckEntries = kReplayStreamSize / kCheckEvery;

struct ReplayCheck {
  int16_t stage = 1;   // where the recorded run began
  int32_t count = 0;   // digests taken: after frames 300, 600, ...
  int32_t endFrame = 0;  // the frame on which the run ended; 0 when it did not
  uint64_t digest[kCheckEntries] = {};
};
extern ReplayCheck gReplayCheck;

// A new recording starts at the current stage with no digests.
void startReplayCheck();
// After each recorded frame: takes the digest when the frames played so far
// are a multiple of 300.
void noteReplayCheck();

// "replay/NAME.rpy" -> "replay/NAME.chk".
std::string replayCheckPath(const std::string& replayPath);
std::string formatReplayCheck(const ReplayCheck& check);
bool writeReplayCheck(const std::string& path, const ReplayCheck& check, std::string* why = nullptr);
// False for a missing file or one that is not a whole check file (anything
// but a regular file counts as damaged); *out is then left alone.
bool readReplayCheck(const std::string& path, ReplayCheck* out);
bool parseReplayCheck(const std::string& text, ReplayCheck* out);

}  // namespace qx
