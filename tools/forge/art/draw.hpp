// Small cairo helpers shared by every picture family. All shapes are drawn
// facing +x around the cell centre; light comes from the upper right.
#pragma once

#include <cairo.h>

#include <cstdint>

#include <initializer_list>
#include <vector>

#include "art/palette.hpp"
#include "art/rng.hpp"

namespace forge::art {

struct Pt {
  double x, y;
};

constexpr double kPi = 3.14159265358979323846;

void setCol(cairo_t* cr, Col c, double a = 1.0);
void circlePath(cairo_t* cr, double x, double y, double r);
void ellipsePath(cairo_t* cr, double x, double y, double rx, double ry);
void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r);
void polyPath(cairo_t* cr, const std::vector<Pt>& pts);
// Half outline from nose to tail on the -y side; mirrored to close the shape.
void symPath(cairo_t* cr, const std::vector<Pt>& half);

// Fills the current path with base lit from the upper right across the
// given extent, keeps the path, and strokes a dark outline when width > 0.
void litFill(cairo_t* cr, Col base, double extent, double outline = 1.5);
void flatFill(cairo_t* cr, Col c, double outline = 0);
// Soft radial light; additive-friendly (transparent at the rim).
void glow(cairo_t* cr, double x, double y, double r, Col c, double a = 1.0);
// A hot blob: white core, coloured middle, fading rim.
void hotBlob(cairo_t* cr, double x, double y, double r, Col c, double a = 1.0);
void line(cairo_t* cr, double x0, double y0, double x1, double y1, double w, Col c, double a = 1.0);
// Panel seams and rivets for mechanical surfaces (clipped to the current path).
void seams(cairo_t* cr, Col c, const std::vector<Pt>& segments, double w = 1.0);
void rivet(cairo_t* cr, double x, double y, double r, Col c);
// Glass canopy with a highlight.
void canopy(cairo_t* cr, double x, double y, double rx, double ry, Col c);
// Round turret with barrels along +x.
void turret(cairo_t* cr, double r, double barrelLen, double barrelW, int barrels, Col c, double spread = 0);
// Jet flame along -x of the given length; t in [0,1) animates the flicker.
void flame(cairo_t* cr, double len, double width, double t, Col core, Col outer);
// Fireball at life stage t in [0,1]: grows, brightens, then smokes out.
void fireball(cairo_t* cr, double r, double t, Rng& rng, bool withSmoke);
void smokePuff(cairo_t* cr, double r, double t, Rng& rng, Col tint);
// A billow of dust seen growing over a sheet's cells (t from 0 to 1): dense
// and low at first, then spreading and thinning. The seed keeps the lobes
// of one cloud in the same places from cell to cell.
struct DustBillow {
  Col colour;
  uint32_t seed;
  int lobes;
  double lobeMin, lobeMax, lobeGrowth;  // lobe radius range and its growth with t
  double spreadBase, spreadGrowth;      // how far the lobes lie from the centre
  double opacity, highlight, shadow;    // start opacity, white mixed in, shade of the rim
};
void dustBillow(cairo_t* cr, double t, const DustBillow& d);
// Star-shaped spark burst.
void sparkStar(cairo_t* cr, double r, int rays, double rot, Col c, double a = 1.0);

}  // namespace forge::art
