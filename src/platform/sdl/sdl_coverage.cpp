#include "platform/sdl/sdl_coverage.hpp"

#include <algorithm>
#include <cmath>

namespace qx {

namespace {

// A convex quad cut by four edges has at most eight corners.
constexpr int kMaxCorners = 8;

struct Polygon {
  double x[kMaxCorners], y[kMaxCorners];
  int n = 0;
};

// Keeps the part of p on the side of one edge where inside(x, y) holds;
// cross(x0, y0, x1, y1) gives where the segment crosses the edge.
template <typename Inside, typename Cross>
Polygon keep(const Polygon& p, Inside inside, Cross cross) {
  Polygon out;
  for (int i = 0; i < p.n; ++i) {
    const int j = (i + 1) % p.n;
    const bool a = inside(p.x[i], p.y[i]), b = inside(p.x[j], p.y[j]);
    if (a && out.n < kMaxCorners) out.x[out.n] = p.x[i], out.y[out.n++] = p.y[i];
    if (a != b && out.n < kMaxCorners) {
      cross(p.x[i], p.y[i], p.x[j], p.y[j], &out.x[out.n], &out.y[out.n]);
      ++out.n;
    }
  }
  return out;
}

}  // namespace

double quadAreaInside(const float xs[4], const float ys[4], const CoverRect& r) {
  Polygon p;
  for (int i = 0; i < 4; ++i) p.x[i] = xs[i], p.y[i] = ys[i];
  p.n = 4;
  auto atX = [](double edge) {
    return [edge](double x0, double y0, double x1, double y1, double* x, double* y) {
      *x = edge;
      *y = y0 + (y1 - y0) * (edge - x0) / (x1 - x0);
    };
  };
  auto atY = [](double edge) {
    return [edge](double x0, double y0, double x1, double y1, double* x, double* y) {
      *x = x0 + (x1 - x0) * (edge - y0) / (y1 - y0);
      *y = edge;
    };
  };
  p = keep(p, [&](double x, double) { return x >= r.left; }, atX(r.left));
  p = keep(p, [&](double x, double) { return x <= r.right; }, atX(r.right));
  p = keep(p, [&](double, double y) { return y >= r.top; }, atY(r.top));
  p = keep(p, [&](double, double y) { return y <= r.bottom; }, atY(r.bottom));
  double twice = 0;
  for (int i = 0; i < p.n; ++i) {
    const int j = (i + 1) % p.n;
    twice += p.x[i] * p.y[j] - p.x[j] * p.y[i];
  }
  return std::fabs(twice) / 2;
}

double rectAreaInside(double x1, double y1, double x2, double y2, const CoverRect& r) {
  const double w = std::min(std::max(x1, x2), r.right) - std::max(std::min(x1, x2), r.left);
  const double h = std::min(std::max(y1, y2), r.bottom) - std::max(std::min(y1, y2), r.top);
  return w > 0 && h > 0 ? w * h : 0;
}

}  // namespace qx
