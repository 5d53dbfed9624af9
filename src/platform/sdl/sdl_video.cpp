#include "platform/sdl/sdl_video.hpp"

#include <SDL_image.h>

#include <cstring>

#include "platform/paths.hpp"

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

// The forged icon; a pack without it leaves the window manager's default.
void setWindowIcon(SDL_Window* window) {
  SDL_Surface* icon = IMG_Load(contentPath("data/icon/quillex_64.png").c_str());
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

bool SdlVideo::open(bool windowed, const char* caption) {
  windowed_ = windowed;
  window_ = SDL_CreateWindow(caption ? caption : "", SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, width_, height_, SDL_WINDOW_HIDDEN);
  if (!window_) return false;
  setWindowIcon(window_);
  renderer_ = createRenderer(window_, &rendererName_);
  if (!renderer_) {
    close();
    return false;
  }
  return true;
}

void SdlVideo::close() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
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
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return true;
}

void SdlVideo::present() {
  if (renderer_) SDL_RenderPresent(renderer_);
}

}  // namespace qx
