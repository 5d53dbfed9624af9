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

// The largest corner cuts of box such that a sample point inside a cut
// reads, through filtering, no texel with a bit of mask set. A sample point
// at (x, y) from a corner reads texels i <= x + 1/2 and j <= y + 1/2 from
// it, so i + j <= x + y + 1: a cut of c leaves out what reads only texels
// with i + j < c + 1. The texels one around the box (the page's, clamped
// to it) are read too.
void cutsOf(const uint32_t* page, int pitch, int pageW, int pageH, const Rect& box, uint32_t mask,
            int cut[4]) {
  int nearest[4] = {INT_MAX, INT_MAX, INT_MAX, INT_MAX};
  const int w = box.x1 - box.x0, h = box.y1 - box.y0;
  for (int y = std::max(0, box.y0 - 1); y < std::min(pageH, box.y1 + 1); ++y) {
    const uint32_t* row = page + static_cast<long>(y) * pitch;
    for (int x = std::max(0, box.x0 - 1); x < std::min(pageW, box.x1 + 1); ++x) {
      if (!(row[x] & mask)) continue;
      const int i = x - box.x0, j = y - box.y0;
      const int fromLeft = i, fromRight = w - 1 - i, fromTop = j, fromBottom = h - 1 - j;
      nearest[kTopLeft] = std::min(nearest[kTopLeft], fromLeft + fromTop);
      nearest[kTopRight] = std::min(nearest[kTopRight], fromRight + fromTop);
      nearest[kBottomRight] = std::min(nearest[kBottomRight], fromRight + fromBottom);
      nearest[kBottomLeft] = std::min(nearest[kBottomLeft], fromLeft + fromBottom);
    }
  }
  // Two cuts on one side can then never meet.
  const int most = std::min(w, h) / 2;
  for (int k = 0; k < 4; ++k)
    cut[k] = nearest[k] == INT_MAX ? most : std::clamp(nearest[k] - 1, 0, most);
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
  cutsOf(page, pagePitch, pageW, pageH, alphaBox, kAlphaMask, out.blended.cut);

  // An added pixel reads nothing where every texel it reads is black, or
  // every one clear: outside the coloured texels' box grown by a texel for
  // filtering (their neighbours outside the picture included), or in a
  // corner one of the two masks leaves out.
  const Rect around{std::max(0, px - 1), std::max(0, py - 1), std::min(pageW, picture.x1 + 1),
                    std::min(pageH, picture.y1 + 1)};
  const Rect coloured = boundsOf(page, pagePitch, around, kColourMask);
  Rect addBox{std::max(alphaBox.x0, coloured.x0 - 1), std::max(alphaBox.y0, coloured.y0 - 1),
              std::min(alphaBox.x1, coloured.x1 + 1), std::min(alphaBox.y1, coloured.y1 + 1)};
  if (coloured.empty() || addBox.empty()) return out;  // adds nothing: w stays 0
  out.added = trimOf(addBox, picture);
  int byAlpha[4], byColour[4];
  cutsOf(page, pagePitch, pageW, pageH, addBox, kAlphaMask, byAlpha);
  cutsOf(page, pagePitch, pageW, pageH, addBox, kColourMask, byColour);
  for (int k = 0; k < 4; ++k) out.added.cut[k] = std::max(byAlpha[k], byColour[k]);
  return out;
}

}  // namespace qx
