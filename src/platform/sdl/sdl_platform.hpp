#pragma once

#include "platform/platform.hpp"

namespace qx {
// Placeholder until the SDL backend lands.
class SdlPlatform;
}
