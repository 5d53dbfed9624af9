// The part of a picture a blended draw has to cover. A software renderer
// pays for every pixel a draw covers, even where the picture adds nothing,
// so blended draws cover only the box around the pixels that can show.
//
// An additive draw adds colour times alpha: black pixels add nothing even
// where opaque, so its box can be smaller still, grown by a texel so that
// what filtered scaling reads around the coloured pixels (the neighbouring
// cell of a sheet included) stays inside it.
#pragma once

#include <cstdint>

namespace qx {

// A box relative to the picture; w 0 when nothing shows.
struct Trim {
  int x = 0, y = 0, w = 0, h = 0;
};

struct PictureTrims {
  // Alpha-blended and normal transparent draws: pixels with any alpha.
  Trim blended;
  // Additive draws: never larger than the blended box.
  Trim added;
  bool opaque = false;  // every pixel fully opaque
};

// The trims of the picture (px, py, pw, ph) of a page of ARGB pixels with
// rows of pagePitch pixels.
PictureTrims measureTrims(const uint32_t* page, int pagePitch, int pageW, int pageH, int px, int py,
                          int pw, int ph);

}  // namespace qx
