#include "forge.hpp"

namespace forge {
bool buildSounds(const std::string&) { return true; }
bool buildMusic(const std::string&) { return true; }
bool buildTexts(const std::string&) { return true; }
}  // namespace forge
