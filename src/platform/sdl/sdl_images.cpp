#include "platform/sdl/sdl_images.hpp"

#include <SDL_image.h>

namespace qx {

SDL_Surface* loadKeyedSurface(const std::string& path, uint32_t keyRgb) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return nullptr;
  // Matched on exact colour after conversion, so a palette without the key
  // colour never has a near colour keyed out.
  const uint32_t opaqueKey = 0xFF000000u | (keyRgb & 0xFFFFFFu);
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (row[x] == opaqueKey) row[x] &= 0x00FFFFFFu;
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return s;
}

Handle SdlImages::add(const SdlImage& img) {
  if (images_.empty()) images_.emplace_back();  // handle 0 is nothing
  images_.push_back(img);
  return static_cast<Handle>(images_.size() - 1);
}

SdlImage* SdlImages::get(Handle h) {
  if (h <= 0 || h >= static_cast<Handle>(images_.size()) || !images_[h].tex) return nullptr;
  return &images_[h];
}

SDL_Texture* SdlImages::textureFrom(const SDL_Surface* s, int x, int y, int w, int h) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  if (SDL_UpdateTexture(t, nullptr, p, s->pitch) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  return t;
}

Handle SdlImages::load(const std::string& path) {
  if (!renderer_) return 0;
  SDL_Surface* s = loadKeyedSurface(path, key_);
  if (!s) return 0;
  SdlImage img;
  img.w = s->w;
  img.h = s->h;
  img.tex = textureFrom(s, 0, 0, s->w, s->h);
  SDL_FreeSurface(s);
  return img.tex ? add(img) : 0;
}

bool SdlImages::loadCells(const std::string& path, int count, int cols, int rows, int cellW,
                          int cellH, Handle* out) {
  for (int i = 0; i < count; ++i) out[i] = 0;
  if (!renderer_ || count <= 0 || cols <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 ||
      static_cast<int64_t>(count) > static_cast<int64_t>(cols) * rows)
    return false;
  SDL_Surface* s = loadKeyedSurface(path, key_);
  if (!s) return false;
  // A grid larger than the picture is a broken file: nothing is cut from it.
  bool ok = static_cast<int64_t>(cols) * cellW <= s->w &&
            static_cast<int64_t>(rows) * cellH <= s->h;
  for (int i = 0; ok && i < count; ++i) {
    SdlImage img;
    img.w = cellW;
    img.h = cellH;
    img.tex = textureFrom(s, (i % cols) * cellW, (i / cols) * cellH, cellW, cellH);
    if (img.tex) {
      out[i] = add(img);
    } else {
      ok = false;
    }
  }
  SDL_FreeSurface(s);
  if (!ok) {
    for (int i = 0; i < count; ++i) {
      remove(out[i]);
      out[i] = 0;
    }
  }
  return ok;
}

Handle SdlImages::createSurface(int w, int h) {
  if (!renderer_ || w <= 0 || h <= 0) return 0;
  SdlImage img;
  img.w = w;
  img.h = h;
  img.surface = true;
  img.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  return img.tex ? add(img) : 0;
}

void SdlImages::remove(Handle h) {
  SdlImage* img = get(h);
  if (!img) return;
  SDL_DestroyTexture(img->tex);
  *img = SdlImage{};
}

void SdlImages::clear() {
  for (SdlImage& img : images_) {
    if (img.tex) SDL_DestroyTexture(img.tex);
    img = SdlImage{};
  }
}

}  // namespace qx
