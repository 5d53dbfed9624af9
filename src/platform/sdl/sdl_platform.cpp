#include "platform/sdl/sdl_platform.hpp"

#include <SDL_image.h>

#include <malloc.h>

#include <cstring>
#include <ctime>

#include "platform/sdl/sdl_keyboard.hpp"

namespace qx {

namespace {
constexpr int kMmapThreshold = 32 << 20;
constexpr int kTrimThreshold = 64 << 20;
}  // namespace

void SdlPlatform::setWindowMode(bool windowed) {
  windowed_ = windowed;
  video_.setWindowed(windowed);
}

int SdlPlatform::start() {
  if (started_) return 0;
  // The graphics driver allocates and frees large blocks every frame. With
  // the C library's sliding thresholds a frame can end up returning the top
  // of the heap to the system and faulting it back in on the next, which
  // costs more than the frame itself; fixed thresholds rule that out.
  mallopt(M_MMAP_THRESHOLD, kMmapThreshold);
  mallopt(M_TRIM_THRESHOLD, kTrimThreshold);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return -1;
  // A machine without pads or sound still plays.
  SDL_InitSubSystem(SDL_INIT_JOYSTICK | SDL_INIT_GAMECONTROLLER);
  IMG_Init(IMG_INIT_PNG);
  if (!video_.open(windowed_, caption_.c_str())) {
    IMG_Quit();
    SDL_Quit();
    return -1;
  }
  images_.attach(video_.renderer());
  draw_.attach(video_.renderer(), &images_);
  sound_.open();
  pad_.openFirst();
  closed_ = false;
  started_ = true;
  return 0;
}

void SdlPlatform::end() {
  if (!started_) return;
  glFinish_ = nullptr;
  glFinishLooked_ = false;
  sound_.close();
  pad_.close();
  images_.clear();
  draw_.attach(nullptr, &images_);
  images_.attach(nullptr);
  video_.close();
  IMG_Quit();
  SDL_Quit();
  started_ = false;
}

void SdlPlatform::setCaption(const char* text) {
  caption_ = text ? text : "";
  video_.setCaption(caption_.c_str());
}

bool SdlPlatform::setGraphicsMode(int width, int height, int, int) {
  if (!started_) return false;
  draw_.flush();
  const bool ok = video_.setMode(width, height);
  ++screenLosses_;
  draw_.setScreenSize(width, height);
  draw_.setTarget(kBackBuffer);
  return ok;
}

void SdlPlatform::setTransparentColour(int r, int g, int b) {
  images_.setKey((static_cast<uint32_t>(r & 255) << 16) | (static_cast<uint32_t>(g & 255) << 8) |
                 static_cast<uint32_t>(b & 255));
}

int SdlPlatform::processMessages() {
  if (!started_) return closed_ ? -1 : 0;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        closed_ = true;
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) closed_ = true;
        // Anything but focus and the pointer may have cost the screen or the
        // back buffer their pixels.
        if (e.window.event != SDL_WINDOWEVENT_ENTER && e.window.event != SDL_WINDOWEVENT_LEAVE &&
            e.window.event != SDL_WINDOWEVENT_FOCUS_GAINED &&
            e.window.event != SDL_WINDOWEVENT_FOCUS_LOST && e.window.event != SDL_WINDOWEVENT_MOVED &&
            e.window.event != SDL_WINDOWEVENT_TAKE_FOCUS)
          ++screenLosses_;
        break;
      case SDL_KEYDOWN:
        if (const int code = scanCodeFromSdl(e.key.keysym.scancode)) keyLatch_[code] = 1;
        break;
      default:
        pad_.handleEvent(e);
        break;
    }
  }
  // A window event may have moved the renderer's target or clip.
  draw_.restore();
  return closed_ ? -1 : 0;
}

void SdlPlatform::swapBuffers() {
  if (!started_) return;
  draw_.flush();
  video_.present();
  draw_.restore();
}

void SdlPlatform::showPart(int x1, int y1, int x2, int y2) {
  if (!started_) return;
  draw_.flush();
  video_.showPart(x1, y1, x2, y2);
  draw_.restore();
}

void SdlPlatform::finishDrawing() {
  if (!started_ || !video_.renderer()) return;
  draw_.flush();
  SDL_RenderFlush(video_.renderer());
  // The GL renderers hand their work to the driver; only glFinish waits
  // for it. The software renderer has drawn everything by now.
  if (!glFinishLooked_) {
    glFinishLooked_ = true;
    if (std::strncmp(video_.rendererName(), "opengl", 6) == 0)
      glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
  }
  if (glFinish_) glFinish_();
}

int32_t SdlPlatform::clockMs() { return static_cast<int32_t>(SDL_GetTicks()); }

void SdlPlatform::sleepMs(int ms) { SDL_Delay(ms > 0 ? static_cast<Uint32>(ms) : 0); }

LocalTime SdlPlatform::localTime() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

Handle SdlPlatform::loadImage(const std::string& path) { return images_.load(path); }

bool SdlPlatform::loadImageCells(const std::string& path, int count, int cols, int rows,
                                 int cellW, int cellH, Handle* out) {
  return images_.loadCells(path, count, cols, rows, cellW, cellH, out);
}

Handle SdlPlatform::createSurface(int width, int height) {
  const Handle h = images_.createSurface(width, height);
  // Surfaces have no alpha of their own: start them opaque.
  draw_.clearSurface(h);
  return h;
}

void SdlPlatform::deleteImage(Handle h) {
  if (h != kBackBuffer && h == draw_.target()) draw_.setTarget(kBackBuffer);
  // Draws still gathered may use the picture's page.
  draw_.flush();
  images_.remove(h);
}

bool SdlPlatform::imageSize(Handle h, int* width, int* height) {
  SdlImage* img = images_.get(h);
  if (!img) return false;
  *width = img->w;
  *height = img->h;
  return true;
}

void SdlPlatform::drawQuad(double x1, double y1, double x2, double y2, double x3, double y3,
                           double x4, double y4, Handle h, bool transparent) {
  const double xs[4] = {x1, x2, x3, x4};
  const double ys[4] = {y1, y2, y3, y4};
  draw_.quad(xs, ys, h, transparent);
}

void SdlPlatform::readKeys(uint8_t down[256]) {
  if (!started_) {
    for (int i = 0; i < 256; ++i) down[i] = 0;
    return;
  }
  SDL_PumpEvents();
  draw_.restore();
  readKeyboard(down, keyLatch_);
}

bool SdlPlatform::keyDown(int scanCode) { return started_ && keyboardDown(scanCode); }

}  // namespace qx
