#include "platform/sdl/sdl_video.hpp"

#include <SDL_image.h>

#include <cstring>

#include "platform/paths.hpp"

namespace qx {

// The software renderer is several times slower on a heavy frame than
// llvmpipe behind opengl, so it comes last.
const char* const kRendererOrder[3] = {"opengl", "opengles2", "software"};

namespace {

SDL_Renderer* createRenderer(SDL_Window* window, const std::string& preferred, std::string* name) {
  // Naming a driver switches batching off unless it is asked for.
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  const int drivers = SDL_GetNumRenderDrivers();
  for (const char* want : kRendererOrder) {
    if (!preferred.empty() && preferred != want) continue;
    for (int i = 0; i < drivers; ++i) {
      SDL_RendererInfo info;
      if (SDL_GetRenderDriverInfo(i, &info) != 0 || std::strcmp(info.name, want) != 0) continue;
      // The software renderer would otherwise hand each frame to the screen
      // through a GL texture of the window, a second full-screen pass.
      if (std::strcmp(want, "software") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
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
  renderer_ = createRenderer(window_, preferred_, &rendererName_);
  if (!renderer_) {
    close();
    return false;
  }
  return true;
}

void SdlVideo::close() {
  partLooked_ = false;
  copySubBuffer_ = nullptr;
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
  swappedSinceMode_ = false;
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  return true;
}

void SdlVideo::present() {
  if (!renderer_) return;
  SDL_RenderPresent(renderer_);
  swappedSinceMode_ = true;
}

namespace {

// GLX's names, looked up through SDL so that nothing links the GL or X
// libraries: GLX_MESA_copy_sub_buffer copies a rectangle of the back
// buffer to the window and leaves the back buffer as it was.
constexpr int kGlxScreen = 0x800C;
constexpr int kGlxSuccess = 0;
constexpr unsigned kGlRenderer = 0x1F01;

// Only a GL that fills pixels on the CPU gains by copying a part of the
// screen; on a graphics card the copy would give up the swap's timing with
// the display (and tear) for nothing.
bool softwareGl() {
  using GetString = const unsigned char* (*)(unsigned);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const char* name = getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
  if (!name) return false;
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "SWR"})
    if (std::strstr(name, soft)) return true;
  return false;
}

bool listed(const char* list, const char* name) {
  const size_t n = std::strlen(name);
  for (const char* p = list; p && (p = std::strstr(p, name)) != nullptr; p += n)
    if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
  return false;
}

}  // namespace

bool SdlVideo::canShowPart() {
  if (!renderer_) return false;
  if (!partLooked_) {
    partLooked_ = true;
    copySubBuffer_ = nullptr;
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0 || std::strncmp(rendererName(), "opengl", 6) != 0 ||
        !SDL_GL_GetCurrentContext() || !softwareGl())
      return false;
    using QueryExtensions = const char* (*)(void*, int);
    using QueryContext = int (*)(void*, void*, int, int*);
    using CurrentContext = void* (*)();
    auto query = reinterpret_cast<QueryExtensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
    auto queryContext = reinterpret_cast<QueryContext>(SDL_GL_GetProcAddress("glXQueryContext"));
    auto context = reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
    currentDisplay_ = reinterpret_cast<void* (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDisplay"));
    currentDrawable_ =
        reinterpret_cast<unsigned long (*)()>(SDL_GL_GetProcAddress("glXGetCurrentDrawable"));
    if (!query || !queryContext || !context || !currentDisplay_ || !currentDrawable_) return false;
    void* display = currentDisplay_();
    void* ctx = context();
    int screen = 0;
    if (!display || !ctx || queryContext(display, ctx, kGlxScreen, &screen) != kGlxSuccess ||
        !listed(query(display, screen), "GLX_MESA_copy_sub_buffer"))
      return false;
    copySubBuffer_ = reinterpret_cast<void (*)(void*, unsigned long, int, int, int, int)>(
        SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  }
  if (!copySubBuffer_) return false;
  // The driver learns a new window size at a swap: until one, its back
  // buffer may still have the old size. And only while the mode's pixels
  // are the window's: a scaled full screen keeps the swap.
  if (!swappedSinceMode_) return false;
  int outW = 0, outH = 0;
  return SDL_GetRendererOutputSize(renderer_, &outW, &outH) == 0 && outW == width_ && outH == height_;
}

void SdlVideo::showPart(int x1, int y1, int x2, int y2) {
  if (!renderer_ || !copySubBuffer_) return;
  SDL_RenderFlush(renderer_);
  x1 = x1 < 0 ? 0 : x1;
  y1 = y1 < 0 ? 0 : y1;
  x2 = x2 > width_ ? width_ : x2;
  y2 = y2 > height_ ? height_ : y2;
  if (x2 <= x1 || y2 <= y1) return;
  void* display = currentDisplay_();
  const unsigned long drawable = currentDrawable_();
  // GL counts rows from the bottom.
  if (display && drawable) copySubBuffer_(display, drawable, x1, height_ - y2, x2 - x1, y2 - y1);
}

}  // namespace qx
