// Shared pieces of ground machines: hulls, wheels, tracks, turrets, legs.
#pragma once

#include <cairo.h>

#include "art/palette.hpp"
#include "art/rng.hpp"

namespace forge::art {

// Armoured hull of length x width centred at the origin, facing +x.
void armourHull(cairo_t* cr, double len, double wid, Col c, Rng& rng, bool burnt = false);
void wheelRow(cairo_t* cr, double x0, double x1, double y, int wheels, double r);
// Caterpillar track along x; phase in [0,1) rolls the treads.
void trackStrip(cairo_t* cr, double len, double wid, double phase);
// Gun turret with barrels; kind picks one of a few looks.
void gunTurret(cairo_t* cr, double r, int barrels, double barrelLen, Col c, double recoil = 0);
// Box launcher whose hatch opens with open in [0,1].
void launcher(cairo_t* cr, double len, double wid, double open, Col c);
// A leg segment from -len/2 to +len/2 with joints at both ends.
void legSegment(cairo_t* cr, double len, double wid, Col c);
void footPad(cairo_t* cr, double r, Col c);
// Soft dark silhouette for shadow pictures.
void shadowBlob(cairo_t* cr, double rx, double ry, double a);

}  // namespace forge::art
