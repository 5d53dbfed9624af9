#include "forge.hpp"

namespace forge {
bool buildMaps(const std::string&, const std::string&) { return true; }
int dumpMap(const std::string&) { return 1; }
int compileStage(const std::string&, const std::string&) { return 1; }
}  // namespace forge
