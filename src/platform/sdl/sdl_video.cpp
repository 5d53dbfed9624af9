#include "platform/sdl/sdl_video.hpp"

#include <cstring>

namespace qx {

// The software renderer is several times slower on a heavy frame than
// llvmpipe behind opengl, so it comes last.
const char* const kRendererOrder[3] = {"opengl", "opengles2", "software"};

namespace {

SDL_Renderer* createRenderer(SDL_Window* window, std::string* name) {
  // Naming a driver switches batching off unless it is asked for.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const int drivers = SDL_GetNumRenderDrivers();
  for (const char* want : kRendererOrder) {
    for (int i = 0; i < drivers; ++i) {
      SDL_RendererInfo info;
      if (SDL_GetRenderDriverInfo(i, &info) != 0 || std::strcmp(info.name, want) != 0) continue;
      SDL_Renderer* r = SDL_CreateRenderer(window, i, 0);
      if (!r) break;
      if (SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE)) {
        *name = info.name;
        return r;
      }
      SDL_DestroyRenderer(r);
      break;
    }
  }
  return nullptr;
}

}  // namespace

bool SdlVideo::open(bool windowed, const char* caption) {
  windowed_ = windowed;
  window_ = SDL_CreateWindow(caption ? caption : "", SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, width_, height_, SDL_WINDOW_HIDDEN);
  if (!window_) return false;
  renderer_ = createRenderer(window_, &rendererName_);
  if (!renderer_) {
    close();
    return false;
  }
  return true;
}

void SdlVideo::close() {
  if (back_) SDL_DestroyTexture(back_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  back_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  rendererName_.clear();
}

void SdlVideo::setCaption(const char* text) {
  if (window_) SDL_SetWindowTitle(window_, text ? text : "");
}

bool SdlVideo::setMode(int width, int height) {
  if (!renderer_ || width <= 0 || height <= 0) return false;
  width_ = width;
  height_ = height;
  SDL_SetRenderTarget(renderer_, nullptr);
  // Shown first: some X servers ignore a move of a window not yet mapped.
  SDL_ShowWindow(window_);
  if (windowed_) {
    SDL_SetWindowFullscreen(window_, 0);
    SDL_SetWindowSize(window_, width, height);
    // Centred by hand: SDL centres on the size it last heard back from X,
    // which may still be the old one.
    SDL_Rect bounds;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (SDL_GetDisplayBounds(display < 0 ? 0 : display, &bounds) == 0) {
      SDL_SetWindowPosition(window_, bounds.x + (bounds.w - width) / 2,
                            bounds.y + (bounds.h - height) / 2);
    }
    SDL_ShowCursor(SDL_ENABLE);
  } else {
    SDL_SetWindowSize(window_, width, height);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_ShowCursor(SDL_DISABLE);
  }
  SDL_RenderSetLogicalSize(renderer_, width, height);

  if (back_) SDL_DestroyTexture(back_);
  back_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                            height);
  if (!back_) return false;
  SDL_SetTextureBlendMode(back_, SDL_BLENDMODE_NONE);
  SDL_SetRenderTarget(renderer_, back_);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return true;
}

void SdlVideo::present() {
  if (!renderer_ || !back_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  int outW = 0, outH = 0;
  SDL_GetRendererOutputSize(renderer_, &outW, &outH);
  const bool scaled = outW != width_ || outH != height_;
  SDL_SetTextureScaleMode(back_, scaled ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, back_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
}

}  // namespace qx
