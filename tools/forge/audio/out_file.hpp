// Writing one finished file of the content pack.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace forge::audio {

using Bytes = std::vector<uint8_t>;

// Creates the parent folders, writes a temporary file beside the target and
// renames it over the target, so a failed run never leaves half a file.
// Prints the reason on stderr and returns false on failure.
bool writeWholeFile(const std::string& path, const Bytes& bytes);

}  // namespace forge::audio
