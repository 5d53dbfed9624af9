// How many target pixels a draw covers: the part of its quad inside the
// clip. Counted for the render benchmark, which sets its passes against
// the pixels they fill.
#pragma once

namespace qx {

struct CoverRect {
  double left, top, right, bottom;
};

// Area of the convex quad (corners in order, either winding) inside r.
double quadAreaInside(const float xs[4], const float ys[4], const CoverRect& r);

// Area of the rectangle [x1, x2) x [y1, y2) inside r.
double rectAreaInside(double x1, double y1, double x2, double y2, const CoverRect& r);

}  // namespace qx
