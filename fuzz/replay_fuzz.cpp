// Replay files of any length and content: the reader must keep the stream
// inside its buffer and leave a difficulty the game can index with; a name
// from the folder listing must never lead out of the replay folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "persist/replays.hpp"
#include "core/game_state.hpp"
#include "shell/input.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  qx::loadReplayBytes(data, size);
  if (qx::gGame.difficulty < 0 || qx::gGame.difficulty > 3) std::abort();
  if (qx::gReplayStream[0] != qx::gGame.difficulty) std::abort();
  if (qx::gGame.replayPos != 1) std::abort();

  static std::string name;
  name.assign(reinterpret_cast<const char*>(data), size < 64 ? size : 64);
  if (qx::isReplayName(name.c_str())) {
    const char* n = name.c_str();
    if (std::strchr(n, '/') != nullptr || std::strstr(n, "..") != nullptr) std::abort();
  }
  return 0;
}
