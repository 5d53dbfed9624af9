// Pixel buffers and the three ways a drawn sheet becomes file pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <cairo.h>

namespace forge::art {

// Straight (not premultiplied) RGBA, rows top to bottom.
struct Image {
  int w = 0, h = 0;
  std::vector<uint8_t> px;
  Image() = default;
  Image(int width, int height) : w(width), h(height), px(std::size_t(width) * std::size_t(height) * 4, 0) {}
  uint8_t* at(int x, int y) { return &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4]; }
  const uint8_t* at(int x, int y) const { return &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4]; }
};

enum class Finish {
  Keyed,     // hard-edged sprite on magenta, for the game's colour key
  Additive,  // light on black, drawn with additive blending
  Alpha,     // 32-bit with real alpha; fully clear pixels keep the magenta key
  Opaque,    // whole-picture backgrounds, no transparency at all
};

// Turns a premultiplied cairo ARGB32 surface into file pixels.
Image finishSurface(cairo_surface_t* surface, Finish finish);

}  // namespace forge::art
