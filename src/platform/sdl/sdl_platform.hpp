// The game's PlatformLayer on SDL2, SDL2_image and SDL2_mixer.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/platform.hpp"
#include "platform/sdl/sdl_draw.hpp"
#include "platform/sdl/sdl_images.hpp"
#include "platform/sdl/sdl_joypad.hpp"
#include "platform/sdl/sdl_sound.hpp"
#include "platform/sdl/sdl_video.hpp"

namespace qx {

// start opens video, images, drawing, sound and the pad in that order, and end tears them down.
// Copying is deleted because the object owns those SDL resources.
class SdlPlatform : public PlatformLayer {
 public:
  SdlPlatform() = default;
  // end returns at once when start never succeeded.
  ~SdlPlatform() override { end(); }
  SdlPlatform(const SdlPlatform&) = delete;
  SdlPlatform& operator=(const SdlPlatform&) = delete;

  // Name of the renderer in use ("" before start).
  const char* rendererName() const { return video_.rendererName(); }
  // This is false when no audio device opened. Existing sound files still get silent handles in
  // that case.
  bool audioAvailable() const { return sound_.available(); }
  // Names the one renderer to try at the next start (null: the usual order).
  void preferRenderer(const char* name) { video_.preferRenderer(name); }
  // The returned reference lives as long as the platform.
  SdlDrawStats& drawStats() { return draw_.stats(); }
  // Measuring: covered pixels into drawStats(), and a wait until the
  // renderer (and the driver's threads) finished everything sent so far.
  void countPixels(bool on) { draw_.setCountPixels(on); }
  // Flushes gathered draws and the renderer. On an OpenGL renderer it then waits in glFinish,
  // which is looked up once per start.
  void finishDrawing();

  void setWindowMode(bool windowed) override;
  int start() override;
  void end() override;
  void setCaption(const char* text) override;
  bool setGraphicsMode(int width, int height, int depth, int hz) override;
  void setTransparentColour(int r, int g, int b) override;
  int processMessages() override;
  void swapBuffers() override;
  bool keepsBackBuffer() override { return video_.canShowPart(); }
  void showPart(int x1, int y1, int x2, int y2) override;
  // The counter is bumped on every mode change and on every window event other than focus,
  // pointer, move and take-focus. A change means the screen or back buffer may have lost their
  // pixels.
  uint32_t screenLosses() override { return screenLosses_; }

  int32_t clockMs() override;
  void sleepMs(int ms) override;
  LocalTime localTime() override;

  Handle loadImage(const std::string& path) override;
  bool loadImageCells(const std::string& path, int count, int cols, int rows, int cellW,
                      int cellH, Handle* out) override;
  Handle createSurface(int width, int height) override;
  // If the handle is the current draw target, the target goes back to the back buffer first.
  // Gathered draws are flushed before the picture is freed, because they may use its page.
  void deleteImage(Handle h) override;
  bool imageSize(Handle h, int* width, int* height) override;

  // Draw calls forward straight to draw_ with no started_ check.
  void setDrawTarget(Handle target) override { draw_.setTarget(target); }
  void setClip(int x1, int y1, int x2, int y2) override { draw_.setClip(x1, y1, x2, y2); }
  void clearTarget() override { draw_.clear(); }
  void clearTargetTransparent() override { draw_.clearTransparent(); }
  // Gathering of draws into batches (the software renderer starts without).
  void setBatching(bool on) { draw_.setBatching(on); }
  // rgb is 0xRRGGBB.
  void fillRect(int x1, int y1, int x2, int y2, uint32_t rgb) override {
    draw_.fill(x1, y1, x2, y2, rgb);
  }
  void setBlend(Blend mode, int level) override { draw_.setBlend(mode, level); }
  void setBrightness(int r, int g, int b) override { draw_.setBrightness(r, g, b); }
  void setFiltered(bool on) override { draw_.setFiltered(on); }
  void drawImage(double x, double y, Handle h, bool transparent) override {
    draw_.image(x, y, h, transparent);
  }
  void drawRotated(double cx, double cy, double scale, double angle, Handle h, bool transparent,
                   bool flipX) override {
    draw_.rotated(cx, cy, scale, angle, h, transparent, flipX);
  }
  void drawStretched(double x1, double y1, double x2, double y2, Handle h,
                     bool transparent) override {
    draw_.stretched(x1, y1, x2, y2, h, transparent);
  }
  void drawQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4, Handle h, bool transparent) override;
  bool saveBmp(int x1, int y1, int x2, int y2, const std::string& path) override {
    return draw_.saveBmp(x1, y1, x2, y2, path);
  }

  // Pumps events and merges keys latched since the last read. When not started, all 256 entries
  // are zeroed.
  void readKeys(uint8_t down[256]) override;
  bool keyDown(int scanCode) override;
  PadState readPad() override { return pad_.read(); }

  // A returned handle of 0 means the sound did not load.
  Handle loadSound(const std::string& path, int maxPlays) override {
    return sound_.load(path, maxPlays);
  }
  void deleteSound(Handle h) override { sound_.remove(h); }
  void playSound(Handle h, bool loop) override { sound_.play(h, loop); }
  void stopSound(Handle h) override { sound_.stop(h); }
  bool soundPlaying(Handle h) override { return sound_.playing(h); }
  void setSoundVolume(Handle h, int volume255) override { sound_.setVolume(h, volume255); }
  void resetSoundSystem() override { sound_.reset(); }

 private:
  // Members are destroyed in reverse order; draw_ holds a pointer to images_, which is declared
  // before it.
  SdlVideo video_;
  SdlImages images_;
  SdlDraw draw_;
  SdlJoypad pad_;
  SdlSound sound_;
  // Set by SDL_KEYDOWN in processMessages and indexed by the game's scan code. It is handed to
  // readKeyboard so that a tap shorter than a frame is still seen.
  uint8_t keyLatch_[256] = {};
  std::string caption_;
  // Kept so that start opens in the mode chosen by an earlier setWindowMode.
  bool windowed_ = true;
  bool started_ = false;
  // Set by a quit or window-close event. processMessages then returns -1, even after end.
  bool closed_ = false;
  // Belongs to the GL context of one start, so end resets both fields.
  void (*glFinish_)() = nullptr;
  bool glFinishLooked_ = false;
  uint32_t screenLosses_ = 0;
};

}  // namespace qx
