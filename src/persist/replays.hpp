// Replay files: saving the recorded stream, listing and loading saved runs,
// the REPLAY menu and the demonstration run of the idle title.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx {

constexpr int kMaxReplays = 1000;
// The first byte of a replay holds its difficulty (0..3); a replay of the
// long run adds this mark. The ordinary run's replays never carry it, and
// in the ordinary run's folder it is not read.
constexpr uint8_t kLongRunMark = 0x04;
constexpr int kReplayNameMin = 4;
constexpr int kReplayNameMax = 28;
constexpr int kReplayNameStride = 32;

// Names found in replay/, in listing order.
struct ReplayList {
  int32_t count = 0;
  char names[kMaxReplays][kReplayNameStride] = {};
};
extern ReplayList gReplayList;

// Writes the whole stream to "replay/<DIFFICULTY>-<score>pts.rpy",
// replacing a replay of that name.
bool saveReplay();
enum class ReplaySave { Saved, NameTaken, Failed };
// The same, but a replay already there under that name is never replaced:
// NameTaken, with nothing written, so the player can be asked first.
ReplaySave saveNewReplay();
// "replay/<DIFFICULTY>-%09dpts.rpy" for the current difficulty and score;
// false when the buffer is too small.
bool replayFileName(char* out, int size);
// Loads "replay/<name>" (the long run's: "replay/long/<name>") into the
// stream (an unsafe or unreadable name loads an all-zero stream) and takes
// the difficulty from element 0, and in the long run's folder the kind of
// run as well.
void loadReplay(const char* name);
void loadDemoReplay();
// The same rules for a replay already in memory.
void loadReplayBytes(const uint8_t* data, size_t size);
// The same loader for a path given outside the game (the headless runner):
// false, with an all-zero stream, when it is not a readable regular file.
// The first byte's mark says which kind of run it plays back.
bool loadReplayFile(const char* path);
// True for a plain file name a listing may yield: 4..28 characters, ".rpy",
// no path separators, not "." or "..".
bool isReplayName(const char* name);
// Rebuilds gReplayList; returns the count.
int listReplays();
// The REPLAY list. False when the program is to close; *cancelled tells
// whether a replay was loaded.
bool runReplayMenu(bool* cancelled);

}  // namespace qx
