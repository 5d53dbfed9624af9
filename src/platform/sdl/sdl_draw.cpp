/*
 * Draws for the SDL renderer. Each call works out a blend and tint from the current blend mode,
 * level and brightness, trims blended draws to the picture's box, records the drawn box on a
 * surface target and, when counting, adds the covered pixels to the stats. It then either gathers
 * the quad into a run that flush sends as one geometry call, or, without batching, sends a single
 * renderer copy at once. A run shares one texture, blend and scale mode. Every step that changes
 * renderer state (target, clip, clear, fill, a one-off copy) flushes first, so draws reach the
 * screen in the order they were made. attach must come before any drawing; without a renderer most
 * calls do nothing.
 */
#include "platform/sdl/sdl_draw.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "platform/paths.hpp"

namespace qx {

namespace {

constexpr double kRadToDeg = 180.0 / 3.14159265358979323846;
// Vertices gathered before a run is sent even without a change of state.
constexpr size_t kRunVertices = 4096;

uint8_t clampByte(int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); }

// Scales v by level / 255, rounded to nearest: 255 at level 128 gives (32640 + 127) / 255 = 128.
uint8_t scaleByte(uint8_t v, uint8_t level) { return static_cast<uint8_t>((v * level + 127) / 255); }

// The renderer's blend for premultiplied pictures, or INVALID where the
// renderer takes no custom blend (the software renderer).
SDL_BlendMode premultipliedBlendOf(SDL_Renderer* r) {
  if (!r) return SDL_BLENDMODE_INVALID;
  // The source colour is taken as already multiplied by its alpha: result = src + dst * (1 - src
  // alpha), for the colour and alpha channels alike.
  const SDL_BlendMode mode = SDL_ComposeCustomBlendMode(
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
  // A throwaway one-pixel texture tests whether the renderer accepts the custom mode.
  SDL_Texture* probe =
      SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (!probe) return SDL_BLENDMODE_INVALID;
  const bool taken = SDL_SetTextureBlendMode(probe, mode) == 0;
  SDL_DestroyTexture(probe);
  return taken ? mode : SDL_BLENDMODE_INVALID;
}

}  // namespace

SdlDraw::SdlDraw() {
  // Room for a full run up front: six indices for every four vertices.
  vertices_.reserve(kRunVertices);
  indices_.reserve(kRunVertices / 4 * 6);
}

void SdlDraw::attach(SDL_Renderer* r, SdlImages* images) {
  // A run gathered for the previous renderer is dropped, not sent.
  vertices_.clear();
  indices_.clear();
  runTexture_ = nullptr;
  renderer_ = r;
  images_ = images;
  SDL_RendererInfo info;
  // The software renderer draws copies more cheaply than triangles, and
  // takes a pair of triangles forming a rectangle for a plain copy.
  batching_ = r && SDL_GetRendererInfo(r, &info) == 0 && std::strcmp(info.name, "software") != 0;
  premultipliedBlend_ = premultipliedBlendOf(r);
  // Pictures are stored premultiplied only where the renderer can blend them so.
  if (images) images->setPremultiply(premultipliedBlend_ != SDL_BLENDMODE_INVALID);
}

void SdlDraw::setBatching(bool on) {
  // What was gathered under the old setting is sent before the switch.
  flush();
  batching_ = on;
}

SDL_Texture* SdlDraw::targetTexture() {
  // The back buffer is the renderer's default target, which SDL names with a null texture.
  if (target_ == kBackBuffer) return nullptr;
  SdlImage* img = images_->get(target_);
  return img ? img->tex : nullptr;
}

// The screen size stands whenever the target handle no longer names an image.
void SdlDraw::targetSize(int* w, int* h) {
  *w = screenW_;
  *h = screenH_;
  if (target_ == kBackBuffer) return;
  if (SdlImage* img = images_->get(target_)) {
    *w = img->w;
    *h = img->h;
  }
}

// The area pixel counts are limited to: the target, narrowed by the clip when one is on (the clip
// never widens it).
CoverRect SdlDraw::coverLimit() {
  int tw = 0, th = 0;
  targetSize(&tw, &th);
  CoverRect r{0, 0, double(tw), double(th)};
  if (clipOn_) {
    r.left = std::max(r.left, double(clip_.x));
    r.top = std::max(r.top, double(clip_.y));
    r.right = std::min(r.right, double(clip_.x + clip_.w));
    r.bottom = std::min(r.bottom, double(clip_.y + clip_.h));
  }
  return r;
}

void SdlDraw::countRect(double x1, double y1, double x2, double y2) {
  if (countPixels_) stats_.pixels += rectAreaInside(x1, y1, x2, y2, coverLimit());
}

void SdlDraw::countQuad(const float xs[4], const float ys[4]) {
  if (countPixels_) stats_.pixels += quadAreaInside(xs, ys, coverLimit());
}

// A clear ignores the clip.
void SdlDraw::countWholeTarget() {
  if (!countPixels_) return;
  int tw = 0, th = 0;
  targetSize(&tw, &th);
  stats_.pixels += double(tw) * th;
}

void SdlDraw::flush() {
  // Nothing gathered, or no renderer: the buffers are just emptied.
  if (vertices_.empty() || !renderer_) {
    vertices_.clear();
    indices_.clear();
    return;
  }
  // Each vertex carries the tint, so the texture's own mods are set to white; blend and page scale
  // are set here, at send time, for the run as a whole.
  SDL_SetTextureBlendMode(runTexture_, runBlend_);
  SDL_SetTextureColorMod(runTexture_, 255, 255, 255);
  SDL_SetTextureAlphaMod(runTexture_, 255);
  images_->setPageScale(runPage_, runScale_);
  noteSubmit(runTexture_);
  SDL_RenderGeometry(renderer_, runTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  vertices_.clear();
  indices_.clear();
}

void SdlDraw::gather(SdlImage& img, const DrawMode& m, SDL_ScaleMode scale, const float xs[4],
                     const float ys[4], float u0, float v0, float u1, float v1) {
  const Tint t = tintFor(img, m);
  // A different texture, blend or scale mode, or a full run, ends the current run; e.g. the 1025th
  // quad starts a new one, since 1024 quads already fill 4096 vertices.
  if (img.tex != runTexture_ || t.blend != runBlend_ || scale != runScale_ ||
      vertices_.size() + 4 > kRunVertices) {
    flush();
    runTexture_ = img.tex;
    runPage_ = img.page;
    runBlend_ = t.blend;
    runScale_ = scale;
  }
  const SDL_Color c = t.colour;
  // Texel positions become fractions of the whole page the picture sits on, in corner order
  // top-left, top-right, bottom-right, bottom-left.
  const float us[4] = {u0 * img.invPageW, u1 * img.invPageW, u1 * img.invPageW, u0 * img.invPageW};
  const float vs[4] = {v0 * img.invPageH, v0 * img.invPageH, v1 * img.invPageH, v1 * img.invPageH};
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back(SDL_Vertex{{xs[i], ys[i]}, c, {us[i], vs[i]}});
  // Two triangles per quad, 0-1-2 and 0-2-3, sharing the diagonal from the first corner to the
  // third.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

// Grows the target surface's box of drawn pixels, the part clearTransparent later clears, by the
// given rectangle clamped to the surface; the back buffer keeps no box.
void SdlDraw::touch(double x0, double y0, double x1, double y1) {
  if (target_ == kBackBuffer) return;
  SdlImage* img = images_->get(target_);
  if (!img) return;
  // Rounded outward to whole pixels: a span of 2.5 to 7.2 gives ix0 = 2 and ix1 = 8.
  const int ix0 = std::max(0, static_cast<int>(std::floor(std::min(x0, x1))));
  const int iy0 = std::max(0, static_cast<int>(std::floor(std::min(y0, y1))));
  const int ix1 = std::min(img->w, static_cast<int>(std::ceil(std::max(x0, x1))));
  const int iy1 = std::min(img->h, static_cast<int>(std::ceil(std::max(y0, y1))));
  if (ix1 <= ix0 || iy1 <= iy0) return;
  // A box width of zero or less means nothing was drawn since the last clear, so the rectangle
  // becomes the box.
  if (img->boxW <= 0) {
    img->boxX = ix0;
    img->boxY = iy0;
    img->boxW = ix1 - ix0;
    img->boxH = iy1 - iy0;
    return;
  }
  // Otherwise the box becomes the union of both; e.g. a box over x 10..20 touched over 5..12 spans
  // 5..20.
  const int bx1 = std::max(img->boxX + img->boxW, ix1), by1 = std::max(img->boxY + img->boxH, iy1);
  img->boxX = std::min(img->boxX, ix0);
  img->boxY = std::min(img->boxY, iy0);
  img->boxW = bx1 - img->boxX;
  img->boxH = by1 - img->boxY;
}

// With a pixel of slack for the renderer's own rounding.
void SdlDraw::touchCorners(const float xs[4], const float ys[4]) {
  touch(std::min({xs[0], xs[1], xs[2], xs[3]}) - 1.0, std::min({ys[0], ys[1], ys[2], ys[3]}) - 1.0,
        std::max({xs[0], xs[1], xs[2], xs[3]}) + 1.0, std::max({ys[0], ys[1], ys[2], ys[3]}) + 1.0);
}

// Puts the renderer back on the current target and clip, after a step that pointed it elsewhere.
void SdlDraw::restore() {
  if (!renderer_) return;
  flush();
  SDL_SetRenderTarget(renderer_, targetTexture());
  SDL_RenderSetClipRect(renderer_, clipOn_ ? &clip_ : nullptr);
}

void SdlDraw::setTarget(Handle target) {
  if (target != kBackBuffer) {
    SdlImage* img = images_->get(target);
    // A handle that is not a surface leaves target and clip as they were.
    if (!img || !img->surface) return;
  }
  flush();
  target_ = target;
  // A new target starts with no clip.
  clipOn_ = false;
  clipEmpty_ = false;
  restore();
}

// Clears a surface that need not be the current target, then returns the renderer to the current
// one.
void SdlDraw::clearSurface(Handle surface) {
  SdlImage* img = images_->get(surface);
  if (!renderer_ || !img) return;
  flush();
  SDL_SetRenderTarget(renderer_, img->tex);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  // The whole surface now holds opaque black, so its box covers all of it and a later transparent
  // clear clears it all.
  img->boxX = img->boxY = 0;
  img->boxW = img->w;
  img->boxH = img->h;
  restore();
}

void SdlDraw::setClip(int x1, int y1, int x2, int y2) {
  flush();
  // SDL reads an empty clip rectangle as "no clipping", so an empty one is
  // kept here and simply draws nothing.
  clipEmpty_ = x2 <= x1 || y2 <= y1;
  clipOn_ = !clipEmpty_;
  // clip_ keeps the rectangle even when empty; clipOn_ alone decides whether SDL uses it.
  clip_ = SDL_Rect{x1, y1, x2 - x1, y2 - y1};
  if (renderer_) SDL_RenderSetClipRect(renderer_, clipOn_ ? &clip_ : nullptr);
}

void SdlDraw::clear() {
  if (!renderer_) return;
  flush();
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  noteSubmit(nullptr);
  SDL_RenderClear(renderer_);
  countWholeTarget();
  // An enormous rectangle, clamped inside touch, marks the whole surface drawn.
  touch(0, 0, 1e9, 1e9);
}

void SdlDraw::clearTransparent() {
  if (!renderer_) return;
  flush();
  // Only a surface keeps a box; the back buffer is always cleared whole.
  SdlImage* img = target_ == kBackBuffer ? nullptr : images_->get(target_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  if (!img) {
    noteSubmit(nullptr);
    SDL_RenderClear(renderer_);
    countWholeTarget();
    return;
  }
  // Outside what was drawn since the last clear the surface is clear
  // already: only that part is cleared, and nothing when nothing was drawn.
  if (img->boxW <= 0) return;
  // A box smaller than the surface is filled with transparent black, unblended so it replaces what
  // is there and unclipped so all of it goes; the clip is set back afterwards.
  if (img->boxX > 0 || img->boxY > 0 || img->boxW < img->w || img->boxH < img->h) {
    const SDL_Rect box{img->boxX, img->boxY, img->boxW, img->boxH};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    noteSubmit(nullptr);
    SDL_RenderFillRect(renderer_, &box);
    if (countPixels_) stats_.pixels += double(box.w) * box.h;
    SDL_RenderSetClipRect(renderer_, clipOn_ ? &clip_ : nullptr);
  } else {
    noteSubmit(nullptr);
    SDL_RenderClear(renderer_);
    countWholeTarget();
  }
  // The surface is clear throughout now.
  img->boxW = img->boxH = 0;
}

void SdlDraw::setBlend(Blend mode, int level) {
  blend_ = mode;
  // Level is held within 0..255: 300 becomes 255, -5 becomes 0.
  level_ = clampByte(level);
}

void SdlDraw::setBrightness(int r, int g, int b) {
  bright_[0] = clampByte(r);
  bright_[1] = clampByte(g);
  bright_[2] = clampByte(b);
}

void SdlDraw::fill(int x1, int y1, int x2, int y2, uint32_t rgb) {
  if (!renderer_ || clipEmpty_ || x2 <= x1 || y2 <= y1) return;
  flush();
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  uint8_t alpha = 255;
  // Alpha and Add use the level as the fill's alpha; None fills opaque.
  if (blend_ == Blend::Alpha) {
    mode = SDL_BLENDMODE_BLEND;
    alpha = level_;
  } else if (blend_ == Blend::Add) {
    mode = SDL_BLENDMODE_ADD;
    alpha = level_;
  }
  // Each channel is scaled by its brightness / 255, rounding down: 200 at brightness 128 gives
  // 25600 / 255 = 100.
  const uint8_t r = static_cast<uint8_t>(((rgb >> 16) & 255) * bright_[0] / 255);
  const uint8_t g = static_cast<uint8_t>(((rgb >> 8) & 255) * bright_[1] / 255);
  const uint8_t b = static_cast<uint8_t>((rgb & 255) * bright_[2] / 255);
  SDL_SetRenderDrawBlendMode(renderer_, mode);
  SDL_SetRenderDrawColor(renderer_, r, g, b, alpha);
  noteSubmit(nullptr);
  // An unblended fill of a whole surface is a clear, which the GL drivers
  // do far more cheaply than a rectangle (a clear ignores the clip, so only
  // when the clip holds the whole target; and never on the back buffer,
  // where it would also colour the bars around a scaled full screen).
  int tw = 0, th = 0;
  targetSize(&tw, &th);
  // whole: the rectangle covers the entire surface.
  const bool whole = target_ != kBackBuffer && x1 <= 0 && y1 <= 0 && x2 >= tw && y2 >= th;
  const bool clipHoldsAll = !clipOn_ || (clip_.x <= 0 && clip_.y <= 0 && clip_.x + clip_.w >= tw &&
                                          clip_.y + clip_.h >= th);
  // Touch and count come before the branch, so both ways of filling are recorded.
  touch(x1, y1, x2, y2);
  countRect(x1, y1, x2, y2);
  if (mode == SDL_BLENDMODE_NONE && whole && clipHoldsAll) {
    SDL_RenderClear(renderer_);
    return;
  }
  const SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
  SDL_RenderFillRect(renderer_, &rect);
}

SdlImage* SdlDraw::usable(Handle h) const {
  // With no renderer or an empty clip every picture draw does nothing.
  if (!renderer_ || clipEmpty_) return nullptr;
  return images_->get(h);
}

SdlDraw::DrawMode SdlDraw::modeFor(const SdlImage& img, bool transparent) const {
  // transparent chooses blending by the picture's own alpha; a set blend of Alpha or Add overrides
  // it and brings the level in as alpha.
  DrawMode m{transparent ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE, 255, false};
  if (blend_ == Blend::Alpha) {
    m.blend = SDL_BLENDMODE_BLEND;
    m.alpha = level_;
  } else if (blend_ == Blend::Add) {
    m.blend = SDL_BLENDMODE_ADD;
    m.alpha = level_;
  }
  // A surface is transparent outside its box only when it was cleared so.
  if (img.surface) {
    // Surfaces skip the opaque shortcut below; any blending trims them to their drawn box.
    m.trimmed = m.blend != SDL_BLENDMODE_NONE;
    return m;
  }
  // Blending a fully opaque picture at full strength is a plain copy.
  if (m.blend == SDL_BLENDMODE_BLEND && m.alpha == 255 && img.opaque) m.blend = SDL_BLENDMODE_NONE;
  // Only a blending draw is trimmed to a box; an unblended one copies the whole picture.
  m.trimmed = m.blend != SDL_BLENDMODE_NONE;
  return m;
}

SdlDraw::Tint SdlDraw::tintFor(const SdlImage& img, const DrawMode& m) const {
  // The premultiplied way applies only to a premultiplied picture, on a renderer that took the
  // custom blend, in a draw that blends.
  const bool shared = img.premultiplied && premultipliedBlend_ != SDL_BLENDMODE_INVALID &&
                      (m.blend == SDL_BLENDMODE_BLEND || m.blend == SDL_BLENDMODE_ADD);
  // Straight alpha: brightness becomes the colour and the level the alpha.
  if (!shared) return Tint{m.blend, SDL_Color{bright_[0], bright_[1], bright_[2], m.alpha}};
  // Premultiplied: the colour is scaled by the level instead. Add gets alpha 0, so the custom
  // blend keeps the destination whole and adds the source colour. E.g. brightness 255 at level 128
  // tints to 128, with alpha 128 for Alpha and 0 for Add.
  const uint8_t alpha = m.blend == SDL_BLENDMODE_ADD ? 0 : m.alpha;
  return Tint{premultipliedBlend_,
              SDL_Color{scaleByte(bright_[0], m.alpha), scaleByte(bright_[1], m.alpha),
                        scaleByte(bright_[2], m.alpha), alpha}};
}

// Sets the texture's blend and mods for a draw sent on its own, and the page's scale mode.
void SdlDraw::prepare(SdlImage& img, const DrawMode& m, bool vertexColours, bool oneToOne) {
  const Tint t = tintFor(img, m);
  SDL_SetTextureBlendMode(img.tex, t.blend);
  // Four-corner draws carry brightness and level in their vertex colours.
  if (vertexColours) {
    SDL_SetTextureColorMod(img.tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(img.tex, 255);
  } else {
    SDL_SetTextureColorMod(img.tex, t.colour.r, t.colour.g, t.colour.b);
    SDL_SetTextureAlphaMod(img.tex, t.colour.a);
  }
  images_->setPageScale(img.page, scaleFor(oneToOne));
}

SdlImage* SdlDraw::source(SdlImage* img, const DrawMode& m) {
  // An unblended copy of a premultiplied picture that is not opaque would carry its multiplied
  // colours, so a straight-alpha copy in straight_ is drawn when straightCopy makes one; straight_
  // is overwritten by each such draw.
  if (m.blend != SDL_BLENDMODE_NONE || !img->premultiplied || img->opaque) return img;
  return images_->straightCopy(*img, &straight_) ? &straight_ : img;
}

namespace {

struct Box {
  int x, y, w, h;
};

// The part of the picture a draw in mode m has to cover. Draws sent one by
// one keep the alpha box alone: a smaller source rectangle would move
// where the software renderer's scaling samples.
Box boxFor(const SdlImage& img, bool trimmed, SDL_BlendMode blend, bool gathered) {
  // An untrimmed draw covers the whole picture.
  if (!trimmed) return Box{0, 0, img.w, img.h};
  // A gathered additive draw of a loaded picture uses the added box rather than the alpha box.
  if (gathered && !img.surface && blend == SDL_BLENDMODE_ADD)
    return Box{img.added.x, img.added.y, img.added.w, img.added.h};
  return Box{img.boxX, img.boxY, img.boxW, img.boxH};
}

}  // namespace

void SdlDraw::image(double x, double y, Handle h, bool transparent) {
  SdlImage* img = usable(h);
  if (!img) return;
  const DrawMode m = modeFor(*img, transparent);
  img = source(img, m);
  // batching_ is passed as gathered, so only gathered draws use the added box.
  const Box b = boxFor(*img, m.trimmed, m.blend, batching_);
  // An empty box leaves nothing to show.
  if (b.w <= 0) return;
  // The position is truncated toward zero (-0.5 becomes 0), then shifted to where the box sits in
  // the picture.
  const int dx = static_cast<int>(x) + b.x, dy = static_cast<int>(y) + b.y;
  touch(dx, dy, dx + b.w, dy + b.h);
  countRect(dx, dy, dx + b.w, dy + b.h);
  if (batching_) {
    const float xs[4] = {float(dx), float(dx + b.w), float(dx + b.w), float(dx)};
    const float ys[4] = {float(dy), float(dy), float(dy + b.h), float(dy + b.h)};
    // The texel rectangle is the picture's place on its page plus the box offset.
    gather(*img, m, SDL_ScaleModeNearest, xs, ys, float(img->x + b.x), float(img->y + b.y),
           float(img->x + b.x + b.w), float(img->y + b.y + b.h));
    return;
  }
  prepare(*img, m, false, true);
  flush();
  const SDL_Rect src{img->x + b.x, img->y + b.y, b.w, b.h};
  const SDL_Rect dst{dx, dy, b.w, b.h};
  noteSubmit(img->tex);
  SDL_RenderCopy(renderer_, img->tex, &src, &dst);
}

void SdlDraw::rotated(double cx, double cy, double scale, double angle, Handle h,
                      bool transparent, bool flipX) {
  // A zero, negative or NaN scale draws nothing.
  if (!(scale > 0.0)) return;
  SdlImage* img = usable(h);
  if (!img) return;
  const DrawMode m = modeFor(*img, transparent);
  img = source(img, m);
  const Box b = boxFor(*img, m.trimmed, m.blend, batching_);
  if (b.w <= 0) return;
  // A mirrored draw mirrors where the box sits in the picture as well.
  const int shownX = flipX ? img->w - (b.x + b.w) : b.x;
  // Corners are taken relative to the centre: the whole picture spans half its scaled size on each
  // side, and the box is cut out of that.
  const double halfW = img->w * scale / 2, halfH = img->h * scale / 2;
  const double left = -halfW + shownX * scale, top = -halfH + b.y * scale;
  const double right = left + b.w * scale, bottom = top + b.h * scale;
  // Unturned and unscaled at whole pixels, the picture lands texel for pixel.
  const bool oneToOne = scale == 1.0 && angle == 0.0 && left + cx == std::floor(left + cx) &&
                        top + cy == std::floor(top + cy);
  // Each corner is turned angle radians about the centre, clockwise on screen since y grows
  // downward.
  const double c = std::cos(angle), s = std::sin(angle);
  const double lx[4] = {left, right, right, left}, ly[4] = {top, top, bottom, bottom};
  float xs[4], ys[4];
  for (int i = 0; i < 4; ++i) {
    xs[i] = static_cast<float>(cx + lx[i] * c - ly[i] * s);
    ys[i] = static_cast<float>(cy + lx[i] * s + ly[i] * c);
  }
  touchCorners(xs, ys);
  countQuad(xs, ys);
  if (batching_) {
    float u0 = float(img->x + b.x), u1 = float(img->x + b.x + b.w);
    // Swapping u0 and u1 mirrors the texels across the quad.
    if (flipX) std::swap(u0, u1);
    gather(*img, m, scaleFor(oneToOne), xs, ys, u0, float(img->y + b.y), u1,
           float(img->y + b.y + b.h));
    return;
  }
  prepare(*img, m, false, oneToOne);
  flush();
  const SDL_Rect src{img->x + b.x, img->y + b.y, b.w, b.h};
  // The unturned destination rectangle; SDL turns it about centre, which is given relative to that
  // rectangle, so (-left, -top) is the point (cx, cy).
  const SDL_FRect dst{static_cast<float>(cx + left), static_cast<float>(cy + top),
                      static_cast<float>(b.w * scale), static_cast<float>(b.h * scale)};
  const SDL_FPoint centre{static_cast<float>(-left), static_cast<float>(-top)};
  noteSubmit(img->tex);
  // SDL takes the angle in degrees, clockwise.
  SDL_RenderCopyExF(renderer_, img->tex, &src, &dst, angle * kRadToDeg, &centre,
                    flipX ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void SdlDraw::stretched(double x1, double y1, double x2, double y2, Handle h, bool transparent) {
  // A zero width or height draws nothing; reversed corners mirror.
  if (x2 == x1 || y2 == y1) return;
  SdlImage* img = usable(h);
  if (!img) return;
  const DrawMode m = modeFor(*img, transparent);
  img = source(img, m);
  // One-to-one only at the picture's own size with a whole-pixel first corner; e.g. a 64 x 64
  // picture from (10, 20) to (74, 84).
  const bool oneToOne = std::fabs(x2 - x1) == img->w && std::fabs(y2 - y1) == img->h &&
                        x1 == std::floor(x1) && y1 == std::floor(y1);
  // A pixel of slack on every side, as for the corner-based draws.
  touch(std::min(x1, x2) - 1, std::min(y1, y2) - 1, std::max(x1, x2) + 1, std::max(y1, y2) + 1);
  countRect(x1, y1, x2, y2);
  if (batching_) {
    // Reversed corners mirror the picture by themselves.
    const float xs[4] = {float(x1), float(x2), float(x2), float(x1)};
    const float ys[4] = {float(y1), float(y1), float(y2), float(y2)};
    gather(*img, m, scaleFor(oneToOne), xs, ys, float(img->x), float(img->y),
           float(img->x + img->w), float(img->y + img->h));
    return;
  }
  prepare(*img, m, false, oneToOne);
  flush();
  int flip = SDL_FLIP_NONE;
  // The renderer takes a rectangle with positive size, so reversed corners become flip flags.
  if (x2 < x1) {
    std::swap(x1, x2);
    flip |= SDL_FLIP_HORIZONTAL;
  }
  if (y2 < y1) {
    std::swap(y1, y2);
    flip |= SDL_FLIP_VERTICAL;
  }
  const SDL_Rect src{img->x, img->y, img->w, img->h};
  const SDL_FRect dst{static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2 - x1),
                      static_cast<float>(y2 - y1)};
  noteSubmit(img->tex);
  if (flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, img->tex, &src, &dst);
  } else {
    SDL_RenderCopyExF(renderer_, img->tex, &src, &dst, 0.0, nullptr,
                      static_cast<SDL_RendererFlip>(flip));
  }
}

// Maps the whole picture onto four free corners; it is never trimmed and never taken as
// one-to-one.
void SdlDraw::quad(const double xs[4], const double ys[4], Handle h, bool transparent) {
  SdlImage* img = usable(h);
  if (!img) return;
  const DrawMode m = modeFor(*img, transparent);
  img = source(img, m);
  const float u0 = float(img->x), v0 = float(img->y);
  const float u1 = float(img->x + img->w), v1 = float(img->y + img->h);
  const float fx[4] = {float(xs[0]), float(xs[1]), float(xs[2]), float(xs[3])};
  const float fy[4] = {float(ys[0]), float(ys[1]), float(ys[2]), float(ys[3])};
  touchCorners(fx, fy);
  countQuad(fx, fy);
  if (batching_) {
    gather(*img, m, scaleFor(false), fx, fy, u0, v0, u1, v1);
    return;
  }
  // The tint goes in the vertex colours, so the texture's mods are set to white.
  prepare(*img, m, true, false);
  flush();
  const SDL_Color c = tintFor(*img, m).colour;
  const float us[4] = {u0 * img->invPageW, u1 * img->invPageW, u1 * img->invPageW,
                       u0 * img->invPageW};
  const float vs[4] = {v0 * img->invPageH, v0 * img->invPageH, v1 * img->invPageH,
                       v1 * img->invPageH};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i)
    v[i] = SDL_Vertex{{static_cast<float>(xs[i]), static_cast<float>(ys[i])}, c, {us[i], vs[i]}};
  // One triangle per call: the software renderer turns a pair of triangles
  // forming an axis-aligned rectangle into a plain copy, which loses a
  // rotated or mirrored mapping.
  const SDL_Vertex first[3] = {v[0], v[1], v[2]};
  const SDL_Vertex second[3] = {v[0], v[2], v[3]};
  noteSubmit(img->tex);
  SDL_RenderGeometry(renderer_, img->tex, first, 3, nullptr, 0);
  noteSubmit(img->tex);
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
  // No logical size, or no scaling and an output of the same size: the rectangle is in output
  // pixels already.
  if (logicalW <= 0 || (sx == 1.f && sy == 1.f && outW == logicalW && outH == logicalH)) return r;
  // The letterbox offset is half the unused output; e.g. 640 logical pixels at scale 1.5 in a
  // 1000-wide output leave (1000 - 960) / 2 = 20.
  const int offX = (outW - static_cast<int>(std::floor(logicalW * sx))) / 2;
  const int offY = (outH - static_cast<int>(std::floor(logicalH * sy))) / 2;
  // Then each value is scaled and rounded: x = 100 at scale 1.5 lands at 20 + 150 = 170.
  return SDL_Rect{offX + static_cast<int>(std::lround(r.x * sx)),
                  offY + static_cast<int>(std::lround(r.y * sy)),
                  static_cast<int>(std::lround(r.w * sx)), static_cast<int>(std::lround(r.h * sy))};
}

bool SdlDraw::saveBmp(int x1, int y1, int x2, int y2, const std::string& path) {
  if (!renderer_ || x2 <= x1 || y2 <= y1) return false;
  flush();
  const SDL_Rect rect{x1, y1, x2 - x1, y2 - y1};
  const SDL_Rect out = outputRect(rect);
  if (out.w <= 0 || out.h <= 0) return false;
  // The shot is kept in the mode's pixels; a second surface of the output size is read into only
  // when the screen is scaled.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGB888);
  SDL_Surface* read = s;
  if (s && (out.w != rect.w || out.h != rect.h))
    read = SDL_CreateRGBSurfaceWithFormat(0, out.w, out.h, 32, SDL_PIXELFORMAT_RGB888);
  bool ok = s && read;
  if (ok) {
    // Cleared to black before reading.
    SDL_FillRect(read, nullptr, 0);
    ok = SDL_RenderReadPixels(renderer_, &out, SDL_PIXELFORMAT_RGB888, read->pixels, read->pitch) == 0;
  }
  // A scaled screen is brought back to the mode's pixels.
  if (ok && read != s) ok = SDL_BlitScaled(read, nullptr, s, nullptr) == 0;
  // Encoded in memory and written as a new file: a shot never replaces a
  // file already there, and a failed write leaves nothing behind.
  std::string bytes;
  if (ok) {
    // Room for the 32-bit pixels plus 1024 bytes of slack for the BMP headers; a memory stream
    // cannot grow, so the save fails if that is too small.
    bytes.resize(static_cast<size_t>(rect.w) * rect.h * 4 + 1024);
    SDL_RWops* mem = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    ok = mem != nullptr && SDL_SaveBMP_RW(s, mem, 0) == 0;
    // Cut down to what the encoder actually wrote.
    if (ok) bytes.resize(static_cast<size_t>(SDL_RWtell(mem)));
    if (mem) SDL_RWclose(mem);
  }
  // Both surfaces are freed on every path, failed ones included.
  if (read != s) SDL_FreeSurface(read);
  if (s) SDL_FreeSurface(s);
  std::string why;
  // writeNewFile refuses a name already taken, so such a shot fails here and is reported rather
  // than replacing the old file.
  if (ok && !writeNewFile(path, bytes, &why)) {
    ok = false;
    reportFileProblem("cannot save screenshot", path, why);
  }
  return ok;
}

}  // namespace qx
