// The parametric aircraft shared by the standard set and the stage casts.
#pragma once

#include <cairo.h>

#include "art/palette.hpp"
#include "art/rng.hpp"

namespace forge::art {

struct PlaneSpec {
  double noseX, tailEndX, bodyW, span;  // fuselage ends, half body width, half wingspan
  double wingRootX, wingTipX;           // leading edge at root and tip
  double rootChord, tipChord;
  double tailRootX, tailSpan, tailChord;  // tail plane
  Col body, accent;
  int engines;
};

void drawPlane(cairo_t* cr, const PlaneSpec& p, bool wreck, Rng* rng);
// The player's ship, level, facing +x (for pictures beyond its own sheet).
void drawPlayerShip(cairo_t* cr, double scale);

}  // namespace forge::art
