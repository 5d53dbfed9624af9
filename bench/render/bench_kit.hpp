// The SDL backend seen through a thin layer that a render benchmark needs:
// scripted keys instead of the keyboard, drawing switched off while a scene
// warms up, a count of the draw requests the game makes, and the pixels
// and time of each pass of the frame.
#pragma once

#include <time.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "platform/sdl/sdl_platform.hpp"

namespace qx::bench {

// What one pass of the frame cost over the frames measured.
struct PassTotals {
  const char* name = nullptr;
  double pixels = 0, wallMs = 0, cpuMs = 0;
};
constexpr int kMaxPasses = 64;

class BenchKit final : public PlatformLayer {
 public:
  explicit BenchKit(SdlPlatform& sdl) : sdl_(sdl) {}

  // Keys held on the next frames (DirectInput-style scan codes).
  uint8_t keys[256] = {};
  // While false every draw call and the buffer swap are dropped.
  bool drawing = false;
  // Draw requests made by the game since the last reset.
  uint64_t requests = 0;
  // Set to save the next presented picture to that file.
  std::string screenshotPath;
  int screenW = 640, screenH = 480;
  // Set to end the run: the window reads as closed.
  bool closed = false;
  // Wait for the renderer at every pass boundary, so each pass's time holds
  // its own filling rather than only the sending of its draws.
  bool passTimes = false;
  PassTotals passes[kMaxPasses];
  int passCount = 0;
  // Off once the measured frames are over: the frame that finds the window
  // closed still draws.
  bool countingPasses = true;

  // The pass in course ends here (the frame's end), uncounted from now on.
  void endPass() {
    if (current_ < 0) return;
    if (passTimes) sdl_.finishDrawing();
    const double w = nowMs(CLOCK_MONOTONIC), c = nowMs(CLOCK_PROCESS_CPUTIME_ID);
    PassTotals& p = passes[current_];
    p.pixels += sdl_.drawStats().pixels - pixelsAtStart_;
    p.wallMs += w - wallAtStart_;
    p.cpuMs += c - cpuAtStart_;
    current_ = -1;
  }
  void clearPasses() {
    for (PassTotals& p : passes) p = PassTotals{p.name};
  }
  // The frame's pass notes arrive here (see platform/pass_note.hpp).
  void notePass(const char* name) {
    if (!drawing || !countingPasses) return;
    endPass();
    int i = 0;
    while (i < passCount && std::strcmp(passes[i].name, name) != 0) ++i;
    if (i == passCount) {
      if (passCount == kMaxPasses) return;
      passes[passCount++].name = name;
    }
    current_ = i;
    pixelsAtStart_ = sdl_.drawStats().pixels;
    wallAtStart_ = nowMs(CLOCK_MONOTONIC);
    cpuAtStart_ = nowMs(CLOCK_PROCESS_CPUTIME_ID);
  }

  void setWindowMode(bool windowed) override { sdl_.setWindowMode(windowed); }
  int start() override { return sdl_.start(); }
  void end() override { sdl_.end(); }
  void setCaption(const char* text) override { sdl_.setCaption(text); }
  bool setGraphicsMode(int width, int height, int depth, int hz) override {
    screenW = width;
    screenH = height;
    return sdl_.setGraphicsMode(width, height, depth, hz);
  }
  void setTransparentColour(int r, int g, int b) override { sdl_.setTransparentColour(r, g, b); }
  int processMessages() override { return sdl_.processMessages() == -1 || closed ? -1 : 0; }
  void swapBuffers() override {
    if (!drawing) return;
    takeScreenshot();
    sdl_.swapBuffers();
  }
  // While drawing is off nothing reaches the back buffer, so nothing in it
  // can be kept.
  bool keepsBackBuffer() override { return drawing && sdl_.keepsBackBuffer(); }
  void showPart(int x1, int y1, int x2, int y2) override {
    if (!drawing) return;
    takeScreenshot();
    sdl_.showPart(x1, y1, x2, y2);
  }
  uint32_t screenLosses() override { return sdl_.screenLosses(); }

  int32_t clockMs() override { return sdl_.clockMs(); }
  void sleepMs(int ms) override { sdl_.sleepMs(ms); }
  LocalTime localTime() override { return sdl_.localTime(); }

  Handle loadImage(const std::string& path) override { return sdl_.loadImage(path); }
  bool loadImageCells(const std::string& path, int count, int cols, int rows, int cellW,
                      int cellH, Handle* out) override {
    return sdl_.loadImageCells(path, count, cols, rows, cellW, cellH, out);
  }
  Handle createSurface(int width, int height) override { return sdl_.createSurface(width, height); }
  void deleteImage(Handle h) override { sdl_.deleteImage(h); }
  bool imageSize(Handle h, int* width, int* height) override {
    return sdl_.imageSize(h, width, height);
  }

  // Target, clip, blend and brightness always pass: they are state the next
  // drawn frame relies on.
  void setDrawTarget(Handle target) override { sdl_.setDrawTarget(target); }
  void setClip(int x1, int y1, int x2, int y2) override { sdl_.setClip(x1, y1, x2, y2); }
  void clearTarget() override {
    if (drawing) ++requests, sdl_.clearTarget();
  }
  void clearTargetTransparent() override {
    if (drawing) ++requests, sdl_.clearTargetTransparent();
  }
  void fillRect(int x1, int y1, int x2, int y2, uint32_t rgb) override {
    if (drawing) ++requests, sdl_.fillRect(x1, y1, x2, y2, rgb);
  }
  void setBlend(Blend mode, int level) override { sdl_.setBlend(mode, level); }
  void setBrightness(int r, int g, int b) override { sdl_.setBrightness(r, g, b); }
  void setFiltered(bool on) override { sdl_.setFiltered(on); }
  void drawImage(double x, double y, Handle h, bool transparent) override {
    if (drawing) ++requests, sdl_.drawImage(x, y, h, transparent);
  }
  void drawRotated(double cx, double cy, double scale, double angle, Handle h, bool transparent,
                   bool flipX) override {
    if (drawing) ++requests, sdl_.drawRotated(cx, cy, scale, angle, h, transparent, flipX);
  }
  void drawStretched(double x1, double y1, double x2, double y2, Handle h,
                     bool transparent) override {
    if (drawing) ++requests, sdl_.drawStretched(x1, y1, x2, y2, h, transparent);
  }
  void drawQuad(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4, Handle h, bool transparent) override {
    if (drawing) ++requests, sdl_.drawQuad(x1, y1, x2, y2, x3, y3, x4, y4, h, transparent);
  }
  bool saveBmp(int x1, int y1, int x2, int y2, const std::string& path) override {
    return sdl_.saveBmp(x1, y1, x2, y2, path);
  }

  void readKeys(uint8_t down[256]) override {
    sdl_.readKeys(down);
    for (int i = 0; i < 256; ++i) down[i] = keys[i];
  }
  bool keyDown(int scanCode) override { return scanCode >= 0 && scanCode < 256 && keys[scanCode]; }
  PadState readPad() override { return PadState{}; }

  Handle loadSound(const std::string& path, int maxPlays) override {
    return sdl_.loadSound(path, maxPlays);
  }
  void deleteSound(Handle h) override { sdl_.deleteSound(h); }
  void playSound(Handle h, bool loop) override { sdl_.playSound(h, loop); }
  void stopSound(Handle h) override { sdl_.stopSound(h); }
  bool soundPlaying(Handle h) override { return sdl_.soundPlaying(h); }
  void setSoundVolume(Handle h, int volume255) override { sdl_.setSoundVolume(h, volume255); }
  void resetSoundSystem() override { sdl_.resetSoundSystem(); }

 private:
  void takeScreenshot() {
    if (screenshotPath.empty()) return;
    sdl_.saveBmp(0, 0, screenW, screenH, screenshotPath);
    screenshotPath.clear();
  }
  static double nowMs(clockid_t clock) {
    timespec ts{};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
  }

  SdlPlatform& sdl_;
  int current_ = -1;
  double pixelsAtStart_ = 0, wallAtStart_ = 0, cpuAtStart_ = 0;
};

}  // namespace qx::bench
