/*
 * Records a digest of the simulation state every kCheckEvery played frames of a recording and
 * keeps it as a text file beside the replay. startReplayCheck clears gReplayCheck at the start of
 * a recording and noteReplayCheck fills it frame by frame; formatReplayCheck turns it into text
 * that writeReplayCheck writes atomically. readReplayCheck and parseReplayCheck read the text
 * back, rejecting anything not in the exact layout the formatter produces.
 */
#include "persist/replay_check.hpp"

#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "platform/paths.hpp"
#include "core/digest.hpp"
#include "core/game_state.hpp"
#include "shell/state_digest.hpp"

namespace qx {

ReplayCheck gReplayCheck;

namespace {

constexpr char kHeader[] = "quillex replay check 1";
constexpr char kReplayExtension[] = ".rpy";
constexpr char kCheckExtension[] = ".chk";
// The header lines and a full file of digest lines, with room to spare; a
// longer file is not one.
constexpr size_t kMaxCheckFileBytes = 256 + static_cast<size_t>(kCheckEntries) * 32;

// Signs are refused because strtoull would accept "-1" and wrap it; trailing characters and more
// than 20 characters are refused too.
bool parseNumber(const std::string& text, int base, uint64_t* out) {
  if (text.empty() || text.size() > 20) return false;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(text.c_str(), &end, base);
  if (*end != '\0' || text[0] == '-' || text[0] == '+') return false;
  *out = v;
  return true;
}

}  // namespace

void startReplayCheck() {
  gReplayCheck.stage = gGame.stage;
  gReplayCheck.count = 0;
  gReplayCheck.endFrame = 0;
}

void noteReplayCheck() {
  // replayPos 301 means 300 frames played, giving n = 1 and filling digest[0].
  const int32_t played = gGame.replayPos - 1;
  if (played <= 0 || played % kCheckEvery != 0) return;
  const int32_t n = played / kCheckEvery;
  // Past the last entry digests are no longer taken, and count stays at kCheckEntries.
  if (n > kCheckEntries) return;
  gReplayCheck.digest[n - 1] = digestSimulation();
  gReplayCheck.count = n;
}

// "a.rpy" becomes "a.chk"; a name without ".rpy" just gets ".chk" appended.
std::string replayCheckPath(const std::string& replayPath) {
  const std::string ext = kReplayExtension;
  if (replayPath.size() >= ext.size() &&
      replayPath.compare(replayPath.size() - ext.size(), ext.size(), ext) == 0)
    return replayPath.substr(0, replayPath.size() - ext.size()) + kCheckExtension;
  return replayPath + kCheckExtension;
}

std::string formatReplayCheck(const ReplayCheck& check) {
  std::string text = kHeader;
  char line[64];
  std::snprintf(line, sizeof line, "\nstage %d\nevery %d\n", check.stage, kCheckEvery);
  text += line;
  for (int32_t i = 0; i < check.count && i < kCheckEntries; ++i) {
    std::snprintf(line, sizeof line, "%d %016" PRIx64 "\n", (i + 1) * kCheckEvery, check.digest[i]);
    text += line;
  }
  if (check.endFrame > 0) {
    std::snprintf(line, sizeof line, "end %d\n", check.endFrame);
    text += line;
  }
  return text;
}

bool writeReplayCheck(const std::string& path, const ReplayCheck& check, std::string* why) {
  return writeFileAtomic(path, formatReplayCheck(check), why);
}

bool readReplayCheck(const std::string& path, ReplayCheck* out) {
  std::string text;
  return readRegularFile(path, kMaxCheckFileBytes, &text) == ReadStatus::Read && parseReplayCheck(text, out);
}

// Needs the header, a stage line in 1..99 and an every line equal to 300, then digest lines
// numbered exactly 300, 600, ... each with 16 hex digits. An optional end line must come last, be
// at least count * 300 and lie below kReplayStreamSize. The result is built in a local and copied
// out only on success.
bool parseReplayCheck(const std::string& text, ReplayCheck* out) {
  std::istringstream in(text);
  std::string line;
  if (!std::getline(in, line) || line != kHeader) return false;
  std::string word, value;
  uint64_t stage = 0, every = 0;
  if (!std::getline(in, line)) return false;
  std::istringstream(line) >> word >> value;
  if (word != "stage" || !parseNumber(value, 10, &stage) || stage < 1 || stage > 99) return false;
  if (!std::getline(in, line)) return false;
  word.clear(), value.clear();
  std::istringstream(line) >> word >> value;
  if (word != "every" || !parseNumber(value, 10, &every) || every != kCheckEvery) return false;
  ReplayCheck check;
  check.stage = static_cast<int16_t>(stage);
  bool ended = false;
  while (std::getline(in, line)) {
    // Any line after the end line makes the whole file invalid.
    if (ended) return false;
    std::string frameText, digestText, rest;
    std::istringstream fields(line);
    fields >> frameText >> digestText >> rest;
    if (frameText == "end") {
      uint64_t end = 0;
      if (!rest.empty() || !parseNumber(digestText, 10, &end) || end == 0 ||
          end < static_cast<uint64_t>(check.count) * kCheckEvery || end >= kReplayStreamSize)
        return false;
      check.endFrame = static_cast<int32_t>(end);
      ended = true;
      continue;
    }
    uint64_t frame = 0, digest = 0;
    if (!rest.empty() || digestText.size() != 16 || !parseNumber(frameText, 10, &frame) ||
        !parseNumber(digestText, 16, &digest))
      return false;
    if (check.count >= kCheckEntries || frame != static_cast<uint64_t>(check.count + 1) * kCheckEvery)
      return false;
    check.digest[check.count++] = digest;
  }
  *out = check;
  return true;
}

}  // namespace qx
