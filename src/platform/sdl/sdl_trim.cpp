#include "platform/sdl/sdl_trim.hpp"

#include <algorithm>
#include <climits>

namespace qx {

namespace {

constexpr uint32_t kAlphaMask = 0xFF000000u, kColourMask = 0x00FFFFFFu;

struct Rect {
  int x0, y0, x1, y1;  // texels x0..x1-1, y0..y1-1
  bool empty() const { return x1 <= x0 || y1 <= y0; }
};

// Bounding box of the texels of r with any bit of mask set.
Rect boundsOf(const uint32_t* page, int pitch, const Rect& r, uint32_t mask) {
  Rect b{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
  for (int y = r.y0; y < r.y1; ++y) {
    const uint32_t* row = page + static_cast<long>(y) * pitch;
    for (int x = r.x0; x < r.x1; ++x) {
      if (!(row[x] & mask)) continue;
      b.x0 = std::min(b.x0, x);
      b.y0 = std::min(b.y0, y);
      b.x1 = std::max(b.x1, x + 1);
      b.y1 = std::max(b.y1, y + 1);
    }
  }
  return b.x0 == INT_MAX ? Rect{0, 0, 0, 0} : b;
}

Trim trimOf(const Rect& box, const Rect& picture) {
  Trim t;
  if (box.empty()) return t;
  t.x = box.x0 - picture.x0;
  t.y = box.y0 - picture.y0;
  t.w = box.x1 - box.x0;
  t.h = box.y1 - box.y0;
  return t;
}

}  // namespace

PictureTrims measureTrims(const uint32_t* page, int pagePitch, int pageW, int pageH, int px, int py,
                          int pw, int ph) {
  PictureTrims out;
  const Rect picture{px, py, px + pw, py + ph};
  out.opaque = true;
  for (int y = picture.y0; y < picture.y1 && out.opaque; ++y) {
    const uint32_t* row = page + static_cast<long>(y) * pagePitch;
    for (int x = picture.x0; x < picture.x1; ++x)
      if ((row[x] & kAlphaMask) != kAlphaMask) {
        out.opaque = false;
        break;
      }
  }

  // Pixels with alpha show; the box itself is exact (no filtering margin),
  // as the blended draws have always had it.
  const Rect alphaBox = boundsOf(page, pagePitch, picture, kAlphaMask);
  out.blended = trimOf(alphaBox, picture);
  if (alphaBox.empty()) return out;

  // A sample point reads texels up to one away; outside the coloured
  // texels' box grown by one (their neighbours outside the picture
  // counted) it reads only black ones, which add nothing.
  const Rect around{std::max(0, px - 1), std::max(0, py - 1), std::min(pageW, picture.x1 + 1),
                    std::min(pageH, picture.y1 + 1)};
  const Rect coloured = boundsOf(page, pagePitch, around, kColourMask);
  const Rect addBox{std::max(alphaBox.x0, coloured.x0 - 1), std::max(alphaBox.y0, coloured.y0 - 1),
                    std::min(alphaBox.x1, coloured.x1 + 1), std::min(alphaBox.y1, coloured.y1 + 1)};
  if (!coloured.empty()) out.added = trimOf(addBox, picture);
  return out;
}

}  // namespace qx
