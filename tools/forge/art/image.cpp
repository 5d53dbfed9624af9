/*
 * Turns a finished cairo surface into straight RGBA pixels, following each Finish's rule for
 * transparency. Any kept pixel whose colour would equal the magenta key gets red 254, so only
 * pixels set on purpose read as key. Keyed pixels are made fully solid or fully clear, and partly
 * covered edges are blended over a dark colour.
 */
#include "art/image.hpp"

namespace forge::art {

namespace {

// Edge pixels of keyed sprites are composited on this instead of magenta, so
// no pink fringe survives the colour key.
constexpr int kEdge[3] = {22, 20, 26};
// Keyed pixels with alpha 128 or more become solid, and the rest become key.
constexpr int kKeyThreshold = 128;

void avoidKey(uint8_t* p) {
  if (p[0] == 255 && p[1] == 0 && p[2] == 255) p[0] = 254;
}

}  // namespace

Image finishSurface(cairo_surface_t* surface, Finish finish) {
  // Pending drawing must be flushed before the memory is read directly.
  cairo_surface_flush(surface);
  int w = cairo_image_surface_get_width(surface);
  int h = cairo_image_surface_get_height(surface);
  int stride = cairo_image_surface_get_stride(surface);
  const uint8_t* data = cairo_image_surface_get_data(surface);
  Image out(w, h);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * size_t(stride));
    for (int x = 0; x < w; ++x) {
      uint32_t v = row[x];
      int a = int(v >> 24), r = int((v >> 16) & 255), g = int((v >> 8) & 255), b = int(v & 255);
      uint8_t* o = out.at(x, y);
      switch (finish) {
        case Finish::Keyed:
          if (a >= kKeyThreshold) {
            // Premultiplied colour plus the uncovered share of kEdge is the same as compositing
            // over the dark edge colour. For example, a 200 and r 150 give 150 + 55*22/255 = 154.
            o[0] = uint8_t(r + (255 - a) * kEdge[0] / 255);
            o[1] = uint8_t(g + (255 - a) * kEdge[1] / 255);
            o[2] = uint8_t(b + (255 - a) * kEdge[2] / 255);
            o[3] = 255;
            avoidKey(o);
          } else {
            o[0] = 255, o[1] = 0, o[2] = 255, o[3] = 0;
          }
          break;
        case Finish::Additive:
        case Finish::Opaque:
          o[0] = uint8_t(r), o[1] = uint8_t(g), o[2] = uint8_t(b), o[3] = 255;
          avoidKey(o);
          break;
        case Finish::Alpha:
          if (a == 0) {
            o[0] = 255, o[1] = 0, o[2] = 255, o[3] = 0;
          } else {
            // Dividing by alpha undoes cairo's premultiplication. The a == 0 branch keeps this
            // from dividing by zero.
            o[0] = uint8_t(r * 255 / a), o[1] = uint8_t(g * 255 / a), o[2] = uint8_t(b * 255 / a);
            o[3] = uint8_t(a);
            avoidKey(o);
          }
          break;
      }
    }
  }
  return out;
}

}  // namespace forge::art
