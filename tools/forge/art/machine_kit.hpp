// Surface details that make a flat shape read as a machine at game scale:
// bevelled edges lit from the one light, panel seams, grilles, hatches,
// exhausts, hazard stripes, battle damage and a grain over the finished sheet.
#pragma once

#include <cairo.h>

#include "art/catalogue.hpp"
#include "art/palette.hpp"
#include "art/rng.hpp"

namespace forge::art {

// Strokes the inside of the current path: a light rim on the edges that
// face the light (+x/-y), a dark one on the others. Consumes the path.
void bevel(cairo_t* cr, double extent, double width, double strength = 1.0);
// A recessed seam: dark groove with a lit lip beside it.
void seamLine(cairo_t* cr, double x0, double y0, double x1, double y1, Col c);
// Slatted vent of n slats across a w x h box centred at (x, y).
void grille(cairo_t* cr, double x, double y, double w, double h, int slats, Col c, bool alongX = false);
// Round hatch with its hinge toward -x.
void roundHatch(cairo_t* cr, double x, double y, double r, Col c);
// Exhaust pipe mouth seen from above, with soot blown toward -x.
void exhaustPort(cairo_t* cr, double x, double y, double r, bool soot = true);
// Yellow and black warning stripes filling a box.
void hazardStripes(cairo_t* cr, double x, double y, double w, double h, double pitch);
// Scorch, cracks and embers scattered inside an ellipse; hot adds glowing
// cracks and embers.
void burnDamage(cairo_t* cr, Rng& rng, double cx, double cy, double rx, double ry, int marks, bool hot);
// Ring of bolts.
void boltRing(cairo_t* cr, double x, double y, double r, int bolts, double boltR, Col c);

// Armoured dome of radius r whose six petals fold back (open 0..1) to show
// a three-barrelled rotary gun along +x.
void irisGun(cairo_t* cr, double r, double open, Col shell, Col gun);

// Fine noise over every drawn pixel, so flat fills read as painted metal.
SheetPass grainPass(double amount, uint32_t seed);
// As addSheet/addSingle, with the grain pass set.
void addGrainedSheet(Catalogue& c, std::string path, int count, int cols, int rows, int cellW, int cellH,
                     CellPainter p, double grain = 0.12);
void addGrainedSingle(Catalogue& c, std::string path, int w, int h, CellPainter p, double grain = 0.12);

}  // namespace forge::art
