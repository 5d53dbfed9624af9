// A started SDL backend on the dummy drivers, with helpers to write small
// picture files and to read back what was drawn.
#pragma once

#include <gtest/gtest.h>
#include <SDL.h>
#include <SDL_image.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/sdl/sdl_platform.hpp"

namespace qx::test {

struct Cell {
  int x, y, w, h;
  uint32_t rgb;
};

class SdlBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(kit.start(), 0) << SDL_GetError();
    kit.setTransparentColour(255, 0, 255);
    ASSERT_TRUE(kit.setGraphicsMode(640, 480, 32, 60));
    dir = ::testing::TempDir() + "qx_sdl_" +
          ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_";
  }
  void TearDown() override { kit.end(); }

  // Writes a 24-bit BMP (or a 32-bit PNG when alpha matters) of the given
  // size filled from rectangles.
  std::string writeBmp(const std::string& name, int w, int h, const std::vector<Cell>& cells) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_BGR24);
    for (const Cell& c : cells) {
      SDL_Rect r{c.x, c.y, c.w, c.h};
      SDL_FillRect(s, &r, SDL_MapRGB(s->format, c.rgb >> 16, (c.rgb >> 8) & 255, c.rgb & 255));
    }
    const std::string path = dir + name;
    SDL_SaveBMP(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
  }
  std::string writePng(const std::string& name, int w, int h,
                       const std::vector<std::pair<Cell, uint8_t>>& cells) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    for (const auto& [c, a] : cells) {
      SDL_Rect r{c.x, c.y, c.w, c.h};
      SDL_FillRect(s, &r, (uint32_t{a} << 24) | c.rgb);
    }
    const std::string path = dir + name;
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return path;
  }

  // Saves the whole current target through saveBmp and keeps its pixels.
  void snapshot(int w = 640, int h = 480) {
    const std::string path = dir + "snap.bmp";
    // saveBmp never writes over a file, so each snapshot clears its name.
    std::remove(path.c_str());
    ASSERT_TRUE(kit.saveBmp(0, 0, w, h, path));
    SDL_Surface* raw = SDL_LoadBMP(path.c_str());
    ASSERT_NE(raw, nullptr);
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGB888, 0);
    SDL_FreeSurface(raw);
    snapW = s->w;
    snapH = s->h;
    pixels.assign(static_cast<size_t>(s->w) * s->h, 0);
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x)
        pixels[y * s->w + x] =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] &
            0xFFFFFF;
    SDL_FreeSurface(s);
  }
  uint32_t at(int x, int y) const { return pixels[y * snapW + x]; }

  SdlPlatform kit;
  std::string dir;
  std::vector<uint32_t> pixels;
  int snapW = 0, snapH = 0;
};

// Channel-wise closeness, for blends whose rounding differs by renderer.
inline bool near(uint32_t got, uint32_t want, int tol = 2) {
  for (int shift = 0; shift < 24; shift += 8) {
    const int a = (got >> shift) & 255, b = (want >> shift) & 255;
    if (a - b > tol || b - a > tol) return false;
  }
  return true;
}

}  // namespace qx::test
