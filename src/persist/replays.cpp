#include "persist/replays.hpp"

namespace qx {

ReplayList gReplayList;

void saveReplay() {}
bool replayFileName(char* out, int size) {
  if (size > 0) out[0] = 0;
  return false;
}
void loadReplay(const char*) {}
void loadDemoReplay() {}
bool isReplayName(const char*) { return false; }
int listReplays() { return 0; }
bool runReplayMenu(bool* cancelled) {
  *cancelled = true;
  return true;
}

}  // namespace qx
