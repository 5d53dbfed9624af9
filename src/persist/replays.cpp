#include "persist/replays.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "persist/replay_check.hpp"
#include "platform/paths.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"

namespace qx {

ReplayList gReplayList;

namespace {

const char* const kDifficultyNames[4] = {"EASY", "NORMAL", "HARD", "INSANE"};
constexpr char kExtension[] = ".rpy";
constexpr size_t kExtensionLength = sizeof kExtension - 1;

bool hasExtension(const char* name, size_t length) {
  return length >= kExtensionLength &&
         std::memcmp(name + length - kExtensionLength, kExtension, kExtensionLength) == 0;
}

// Only a regular file itself: a link could lead out of the folder.
bool isRegularFile(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::regular;
}

// Where a replay comes from decides how its first byte is read.
enum class Header {
  Ordinary,  // the ordinary run's folder and the demonstration: a difficulty
  Marked,    // the long run's folder and a path given from outside: the mark counts
};

// Reads up to the stream's size; missing bytes stay 0. The difficulty byte
// is masked to 0..3 so it always names a difficulty, and the stream keeps
// the masked value so the run and its stream agree. Where the mark counts,
// it is kept and names the kind of run.
void settleStream(Header header) {
  const bool longRun = header == Header::Marked && (gReplayStream[0] & kLongRunMark) != 0;
  gReplayStream[0] = static_cast<uint8_t>((gReplayStream[0] & 3) | (longRun ? kLongRunMark : 0));
  gGame.difficulty = gReplayStream[0] & 3;
  gGame.longRun = longRun ? 1 : 0;
}

std::string replayFolder() { return gGame.longRun ? "replay/long/" : "replay/"; }

// Bytes beyond the stream are ignored; a file that is not a regular one
// loads as no file at all.
bool loadStreamFrom(const std::string& path, Header header) {
  std::memset(gReplayStream, 0, sizeof gReplayStream);
  gGame.replayPos = 1;
  std::string bytes;
  const ReadStatus status = path.empty() ? ReadStatus::Missing : readRegularFile(path, kReplayStreamSize, &bytes);
  const bool opened = status == ReadStatus::Read || status == ReadStatus::TooLong;
  if (opened && !bytes.empty()) std::memcpy(gReplayStream, bytes.data(), bytes.size());
  settleStream(header);
  return opened;
}

ReplaySave writeReplay(bool replace) {
  char name[48];
  if (!replayFileName(name, sizeof name)) return ReplaySave::Failed;
  const std::string bytes(reinterpret_cast<const char*>(gReplayStream), sizeof gReplayStream);
  const std::string path = userPath(replayFolder() + name);
  std::string why;
  const bool written = replace ? writeFileAtomic(path, bytes, &why) : writeNewFile(path, bytes, &why);
  if (!written) {
    if (!replace && errno == EEXIST) return ReplaySave::NameTaken;
    reportFileProblem("cannot save replay", path, why);
    return ReplaySave::Failed;
  }
  // Replays are saved from the end screens, when the run has just ended.
  // The check file is a help for the developer only: the game never needs
  // it, so failing to write it is no failure of the save.
  gReplayCheck.endFrame = gGame.replayPos - 1;
  writeReplayCheck(replayCheckPath(path), gReplayCheck);
  return ReplaySave::Saved;
}

}  // namespace

bool replayFileName(char* out, int size) {
  if (size <= 0) return false;
  const int n = std::snprintf(out, static_cast<size_t>(size), "%s-%09dpts.rpy",
                              kDifficultyNames[gGame.difficulty & 3], gGame.score);
  return n > 0 && n < size;
}

bool saveReplay() { return writeReplay(true) == ReplaySave::Saved; }

ReplaySave saveNewReplay() { return writeReplay(false); }

bool isReplayName(const char* name) {
  if (name == nullptr) return false;
  const size_t length = std::strlen(name);
  if (length < static_cast<size_t>(kReplayNameMin) || length > static_cast<size_t>(kReplayNameMax))
    return false;
  if (!hasExtension(name, length)) return false;
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) return false;
  for (size_t i = 0; i < length; ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c == '/' || c == '\\' || c == ':' || c < 0x20) return false;
  }
  return std::strstr(name, "..") == nullptr;
}

void loadReplay(const char* name) {
  const Header header = gGame.longRun ? Header::Marked : Header::Ordinary;
  if (!isReplayName(name)) {
    loadStreamFrom({}, header);
    return;
  }
  loadStreamFrom(userPath(replayFolder() + name), header);
}

void loadReplayBytes(const uint8_t* data, size_t size) {
  std::memset(gReplayStream, 0, sizeof gReplayStream);
  gGame.replayPos = 1;
  const size_t n = size < static_cast<size_t>(kReplayStreamSize) ? size : static_cast<size_t>(kReplayStreamSize);
  if (n > 0) std::memcpy(gReplayStream, data, n);
  settleStream(Header::Ordinary);
}

void loadDemoReplay() { loadStreamFrom(contentPath("data_noenc/mihon.rpy"), Header::Ordinary); }

bool loadReplayFile(const char* path) {
  return loadStreamFrom(path == nullptr ? std::string() : path, Header::Marked);
}

int listReplays() {
  gReplayList.count = 0;
  std::error_code ec;
  std::filesystem::directory_iterator it(userPath(replayFolder()), ec);
  if (ec) return 0;
  // The error-code forms only: a folder changing under the walk ends it
  // instead of throwing.
  for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
    if (gReplayList.count >= kMaxReplays) break;
    const std::string name = it->path().filename().string();
    if (!isReplayName(name.c_str())) continue;
    if (!isRegularFile(it->path())) continue;
    char* slot = gReplayList.names[gReplayList.count];
    std::memcpy(slot, name.c_str(), name.size() + 1);
    gReplayList.count += 1;
  }
  return gReplayList.count;
}

}  // namespace qx
