// Image and surface handles: textures loaded from files (with the
// transparent colour turned into alpha), cut into cells, or made as
// offscreen draw targets.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.hpp"

namespace qx {

struct SdlImage {
  SDL_Texture* tex = nullptr;
  int w = 0, h = 0;
  bool surface = false;
  SDL_ScaleMode scale = SDL_ScaleModeNearest;
};

// Loads any file SDL_image decodes as 32-bit ARGB; opaque pixels of the key
// colour (0xRRGGBB) become fully transparent, alpha already in the file is
// kept. Null when the file is missing or unreadable.
SDL_Surface* loadKeyedSurface(const std::string& path, uint32_t keyRgb);

class SdlImages {
 public:
  void attach(SDL_Renderer* r) { renderer_ = r; }
  void setKey(uint32_t rgb) { key_ = rgb; }

  Handle load(const std::string& path);
  bool loadCells(const std::string& path, int count, int cols, int rows, int cellW, int cellH,
                 Handle* out);
  Handle createSurface(int w, int h);
  void remove(Handle h);
  // Null for 0, deleted or unknown handles.
  SdlImage* get(Handle h);
  // Destroys every texture; earlier handles become nothing.
  void clear();

 private:
  Handle add(const SdlImage& img);
  SDL_Texture* textureFrom(const SDL_Surface* s, int x, int y, int w, int h);

  SDL_Renderer* renderer_ = nullptr;
  uint32_t key_ = 0xFF00FF;
  std::vector<SdlImage> images_;
};

}  // namespace qx
