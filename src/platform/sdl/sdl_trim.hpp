// The part of a picture a blended draw has to cover. A software renderer
// pays for every pixel a draw covers, even where the picture adds nothing,
// so blended draws cover only a box around the pixels that can show, with
// its corners cut off where they hold nothing but empty pixels (an
// explosion's round cloud leaves about a sixth of its box in the corners).
//
// Everything left out is left out for every sampling the draws use: a
// pixel outside the trimmed shape reads, even through filtered scaling
// (which reaches one texel around the sample point, into the neighbouring
// cell of a sheet as well), only texels that add nothing.
#pragma once

#include <cstdint>

namespace qx {

// Corners in the picture's own orientation.
enum Corner { kTopLeft, kTopRight, kBottomRight, kBottomLeft };

struct Trim {
  // The box, relative to the picture; w 0 when nothing shows.
  int x = 0, y = 0, w = 0, h = 0;
  // Legs of the right isosceles triangle cut off each corner of the box,
  // in texels; never more than half the box's shorter side.
  int cut[4] = {0, 0, 0, 0};
};

// The trims of one picture of a page of ARGB pixels (rows of pagePitch
// pixels): the picture is the rectangle (px, py, pw, ph) of the page.
struct PictureTrims {
  // Alpha-blended and normal transparent draws: pixels with any alpha show.
  Trim blended;
  // Additive draws add colour times alpha: a pixel shows only with both.
  // Never larger than the blended trim.
  Trim added;
  bool opaque = false;  // every pixel fully opaque
};

PictureTrims measureTrims(const uint32_t* page, int pagePitch, int pageW, int pageH, int px, int py,
                          int pw, int ph);

}  // namespace qx
