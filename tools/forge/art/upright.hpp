// Pictures the game draws unrotated on its sideways canvas are stored turned:
// upright text and logos go in a quarter turn clockwise.
#pragma once

#include <cairo.h>

#include "art/draw.hpp"

namespace forge::art {

// From here on, +x is the player's "right" and +y the player's "down".
inline void toUpright(cairo_t* cr) { cairo_rotate(cr, kPi / 2); }

}  // namespace forge::art
