/*
 * Checks how much area a quadrilateral or an axis-aligned rectangle keeps inside a clip rectangle,
 * against areas worked out by hand. Each table row names its case, and SCOPED_TRACE attaches that
 * name to any failure, so one loop covers every case.
 */
#include <gtest/gtest.h>

#include "platform/sdl/sdl_coverage.hpp"

namespace qx {
namespace sdl_coverage_test {

// CoverRect holds two corners, not an origin and a size: in the rectangle table, CoverRect{100,
// 50, 200, 150} clips a full-screen rectangle to 100 x 100 = 10000, not 200 x 150.
constexpr CoverRect kScreen{0, 0, 640, 480};

struct QuadCase {
  const char* name;
  float xs[4], ys[4];
  double area;
};

// Corners go in order round the quad, and both windings must give the same positive area.
// 14.1421356 is half the diagonal of a side-20 square, 10 times the square root of 2, so each
// turned square's corners sit on the axes through its centre.
const QuadCase kQuads[] = {
    {"inside", {10, 42, 42, 10}, {20, 20, 36, 36}, 32.0 * 16},
    {"the other winding", {10, 10, 42, 42}, {20, 36, 36, 20}, 32.0 * 16},
    {"half over the left edge", {-16, 16, 16, -16}, {100, 100, 132, 132}, 16.0 * 32},
    {"over a corner", {-10, 10, 10, -10}, {-10, -10, 10, 10}, 100},
    {"beyond the right edge", {700, 800, 800, 700}, {0, 0, 50, 50}, 0},
    {"larger than the screen", {-100, 1000, 1000, -100}, {-100, -100, 900, 900}, 640.0 * 480},
    // A square of side 20 turned 45 degrees about (320, 240): whole...
    {"turned, inside", {320, 334.1421356f, 320, 305.8578644f}, {225.8578644f, 240, 254.1421356f, 240}, 400},
    // ...and about (0, 240), where the left edge takes exactly half of it.
    {"turned, cut in half", {0, 14.1421356f, 0, -14.1421356f}, {225.8578644f, 240, 254.1421356f, 240}, 200},
    // About the corner (0, 0): a quarter is left.
    {"turned, a quarter left", {0, 14.1421356f, 0, -14.1421356f}, {-14.1421356f, 0, 14.1421356f, 0}, 100},
};

TEST(SdlCoverageTest, QuadAreaInsideTheClip) {
  for (const QuadCase& c : kQuads) {
    SCOPED_TRACE(c.name);
    // The 0.01 tolerance absorbs the float corners of the turned squares.
    EXPECT_NEAR(quadAreaInside(c.xs, c.ys, kScreen), c.area, 0.01);
  }
}

struct RectCase {
  const char* name;
  double x1, y1, x2, y2;
  CoverRect clip;
  double area;
};

const RectCase kRects[] = {
    {"inside", 10, 10, 30, 20, kScreen, 200},
    {"corners given backwards", 30, 20, 10, 10, kScreen, 200},
    {"cut by a clip", 0, 0, 640, 480, CoverRect{100, 50, 200, 150}, 100.0 * 100},
    {"outside the clip", 0, 0, 50, 50, CoverRect{100, 50, 200, 150}, 0},
    {"empty", 10, 10, 10, 30, kScreen, 0},
};

TEST(SdlCoverageTest, RectAreaInsideTheClip) {
  for (const RectCase& c : kRects) {
    SCOPED_TRACE(c.name);
    // Whole-number corners must give exact areas here: corners given in reverse order count the
    // same, and a zero-width rectangle gives 0.
    EXPECT_DOUBLE_EQ(rectAreaInside(c.x1, c.y1, c.x2, c.y2, c.clip), c.area);
  }
}

}  // namespace sdl_coverage_test
}  // namespace qx
