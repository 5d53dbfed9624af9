// Input scripts for the headless runner: one line per stretch of frames,
// "<frames> <inputs>", where inputs are letters L U R D (logical
// directions), S (shot), B (bomb), or "-" for nothing. '#' starts a comment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx {

struct InputScript {
  std::vector<uint8_t> frames;  // one InputBits per in-game frame
};

// False with a message naming the line when the text is not a script.
bool parseInputScript(const std::string& text, InputScript* out, std::string* error);

}  // namespace qx
