#include "platform/sdl/sdl_draw.hpp"

#include <string>

#include "platform/paths.hpp"

#include <cmath>
#include <cstdio>
#include <utility>

namespace qx {

namespace {

constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;

uint8_t clampByte(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

}  // namespace

SDL_Texture* SdlDraw::targetTexture() {
  if (target_ == kBackBuffer) return nullptr;
  SdlImage* img = images_->get(target_);
  return img ? img->tex : nullptr;
}

void SdlDraw::restore() {
  if (!renderer_) return;
  SDL_SetRenderTarget(renderer_, targetTexture());
  SDL_RenderSetClipRect(renderer_, clipOn_ ? &clip_ : nullptr);
}

void SdlDraw::setTarget(Handle target) {
  if (target != kBackBuffer) {
    SdlImage* img = images_->get(target);
    if (!img || !img->surface) return;
  }
  target_ = target;
  clipOn_ = false;
  clipEmpty_ = false;
  restore();
}

void SdlDraw::clearSurface(Handle surface) {
  SdlImage* img = images_->get(surface);
  if (!renderer_ || !img) return;
  SDL_SetRenderTarget(renderer_, img->tex);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  restore();
}

void SdlDraw::setClip(int x1, int y1, int x2, int y2) {
  // SDL reads an empty clip rectangle as "no clipping", so an empty one is
  // kept here and simply draws nothing.
  clipEmpty_ = x2 <= x1 || y2 <= y1;
  clipOn_ = !clipEmpty_;
  clip_ = SDL_Rect{x1, y1, x2 - x1, y2 - y1};
  if (renderer_) SDL_RenderSetClipRect(renderer_, clipOn_ ? &clip_ : nullptr);
}

void SdlDraw::clear() {
  if (!renderer_) return;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void SdlDraw::setBlend(Blend mode, int level) {
  blend_ = mode;
  level_ = clampByte(level);
}

void SdlDraw::setBrightness(int r, int g, int b) {
  bright_[0] = clampByte(r);
  bright_[1] = clampByte(g);
  bright_[2] = clampByte(b);
}

void SdlDraw::fill(int x1, int y1, int x2, int y2, uint32_t rgb) {
  if (!renderer_ || clipEmpty_ || x2 <= x1 || y2 <= y1) return;
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  uint8_t alpha = 255;
  if (blend_ == Blend::Alpha) {
    mode = SDL_BLENDMODE_BLEND;
    alpha = level_;
  } else if (blend_ == Blend::Add) {
    mode = SDL_BLENDMODE_ADD;
    alpha = level_;
  }
  const uint8_t r = static_cast<uint8_t>(((rgb >> 16) & 255) * bright_[0] / 255);
  const uint8_t g = static_cast<uint8_t>(((rgb >> 8) & 255) * bright_[1] / 255);
  const uint8_t b = static_cast<uint8_t>((rgb & 255) * bright_[2] / 255);
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_SetRenderDrawColor(renderer_, r, g, b, alpha);
  const SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
  SDL_RenderFillRect(renderer_, &rect);
}

SdlImage* SdlDraw::prepare(Handle h, bool transparent, bool vertexColours) {
  if (!renderer_ || clipEmpty_) return nullptr;
  SdlImage* img = images_->get(h);
  if (!img) return nullptr;
  SDL_BlendMode mode = transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
  uint8_t alpha = 255;
  if (blend_ == Blend::Alpha) {
    mode = SDL_BLENDMODE_BLEND;
    alpha = level_;
  } else if (blend_ == Blend::Add) {
    mode = SDL_BLENDMODE_ADD;
    alpha = level_;
  }
  SDL_SetTextureBlendMode(img->tex, mode);
  // Four-corner draws carry brightness and level in their vertex colours.
  if (vertexColours) {
    SDL_SetTextureColorMod(img->tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(img->tex, 255);
  } else {
    SDL_SetTextureColorMod(img->tex, bright_[0], bright_[1], bright_[2]);
    SDL_SetTextureAlphaMod(img->tex, alpha);
  }
  const SDL_ScaleMode scale = filtered_ ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  if (img->scale != scale) {
    SDL_SetTextureScaleMode(img->tex, scale);
    img->scale = scale;
  }
  return img;
}

void SdlDraw::image(double x, double y, Handle h, bool transparent) {
  SdlImage* img = prepare(h, transparent, false);
  if (!img) return;
  const SDL_Rect dst{static_cast<int>(x), static_cast<int>(y), img->w, img->h};
  SDL_RenderCopy(renderer_, img->tex, nullptr, &dst);
}

void SdlDraw::rotated(double cx, double cy, double scale, double angle, Handle h,
                      bool transparent, bool flipX) {
  if (!(scale > 0.0)) return;
  SdlImage* img = prepare(h, transparent, false);
  if (!img) return;
  const double w = img->w * scale, hgt = img->h * scale;
  const SDL_FRect dst{static_cast<float>(cx - w / 2), static_cast<float>(cy - hgt / 2),
                      static_cast<float>(w), static_cast<float>(hgt)};
  SDL_RenderCopyExF(renderer_, img->tex, nullptr, &dst, angle * kRadToDeg, nullptr,
                    flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlDraw::stretched(double x1, double y1, double x2, double y2, Handle h, bool transparent) {
  SdlImage* img = prepare(h, transparent, false);
  if (!img) return;
  // Reversed corners mirror the picture.
  int flip = SDL_FLIP_NONE;
  if (x2 < x1) {
    std::swap(x1, x2);
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (y2 < y1) {
    std::swap(y1, y2);
    flip |= SDL_FLIP_VERTICAL;
  }
  if (x2 == x1 || y2 == y1) return;
  const SDL_FRect dst{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1),
                      static_cast<float>(y2 - y1)};
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, img->tex, nullptr, &dst);
  } else {
    SDL_RenderCopyExF(renderer_, img->tex, nullptr, &dst, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

void SdlDraw::quad(const double xs[4], const double ys[4], Handle h, bool transparent) {
  SdlImage* img = prepare(h, transparent, true);
  if (!img) return;
  const uint8_t alpha = blend_ == Blend::None ? 255 : level_;
  const SDL_Color c{bright_[0], bright_[1], bright_[2], alpha};
  static constexpr float kU[4] = {0.f, 1.f, 1.f, 0.f};
  static constexpr float kV[4] = {0.f, 0.f, 1.f, 1.f};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i)
    v[i] = SDL_Vertex{{static_cast<float>(xs[i]), static_cast<float>(ys[i])}, c, {kU[i], kV[i]}};
  // One triangle per call: the software renderer turns a pair of triangles
  // forming an axis-aligned rectangle into a plain copy, which loses a
  // rotated or mirrored mapping.
  const SDL_Vertex first[3] = {v[0], v[1], v[2]};
  const SDL_Vertex second[3] = {v[0], v[2], v[3]};
  SDL_RenderGeometry(renderer_, img->tex, first, 3, nullptr, 0);
  SDL_RenderGeometry(renderer_, img->tex, second, 3, nullptr, 0);
}

// The rectangle in the renderer's output pixels: the back buffer of a full
// screen larger than the mode is scaled and letterboxed by SDL.
SDL_Rect SdlDraw::outputRect(const SDL_Rect& r) {
  float sx = 1.f, sy = 1.f;
  if (target_ != kBackBuffer) return r;
  SDL_RenderGetScale(renderer_, &sx, &sy);
  int logicalW = 0, logicalH = 0, outW = 0, outH = 0;
  SDL_RenderGetLogicalSize(renderer_, &logicalW, &logicalH);
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  if (logicalW <= 0 || (sx == 1.f && sy == 1.f && outW == logicalW && outH == logicalH)) return r;
  const int offX = (outW - static_cast<int>(std::floor(logicalW * sx))) / 2;
  const int offY = (outH - static_cast<int>(std::floor(logicalH * sy))) / 2;
  return SDL_Rect{offX + static_cast<int>(std::lround(r.x * sx)),
                  offY + static_cast<int>(std::lround(r.y * sy)),
                  static_cast<int>(std::lround(r.w * sx)), static_cast<int>(std::lround(r.h * sy))};
}

bool SdlDraw::saveBmp(int x1, int y1, int x2, int y2, const std::string& path) {
  if (!renderer_ || x2 <= x1 || y2 <= y1) return false;
  const SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
  const SDL_Rect out = outputRect(rect);
  if (out.w <= 0 || out.h <= 0) return false;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* read = s;
  if (s && (out.w != rect.w || out.h != rect.h))
    read = SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, 32, SDL_PIXELFORMAT_RGB888);
  bool ok = s && read;
  if (ok) {
    SDL_FillRect(read, nullptr, 0);
    ok = SDL_RenderReadPixels(renderer_, &out, SDL_PIXELFORMAT_RGB888, read->pixels, read->pitch) == 0;
  }
  // A scaled screen is brought back to the mode's pixels.
  if (ok && read != s) ok = SDL_BlitScaled(read, nullptr, s, nullptr) == 0;
  // Encoded in memory and written as a new file: a shot never replaces a
  // file already there, and a failed write leaves nothing behind.
  std::string bytes;
  if (ok) {
    bytes.resize(static_cast<size_t>(rect.w) * rect.h * 4 + 1024);
    SDL_RWops* mem = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    ok = mem != nullptr && SDL_SaveBMP_RW(s, mem, 0) == 0;
    if (ok) bytes.resize(static_cast<size_t>(SDL_RWtell(mem)));
    if (mem) SDL_RWclose(mem);
  }
  if (read != s) SDL_FreeSurface(read);
  if (s) SDL_FreeSurface(s);
  std::string why;
  if (ok && !writeNewFile(path, bytes, &why)) {
    ok = false;
    reportFileProblem("cannot save screenshot", path, why);
  }
  return ok;
}

}  // namespace qx
