#include "platform/sdl/sdl_platform.hpp"
