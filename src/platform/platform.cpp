/*
 * Holds the one backend pointer that platform() hands to every caller.
 */
#include "platform/platform.hpp"

namespace qx {

namespace {
PlatformLayer* gPlatform = nullptr;
}

PlatformLayer& platform() { return *gPlatform; }
void setPlatform(PlatformLayer* layer) { gPlatform = layer; }

}  // namespace qx
