// A backend without window or sound device. Its clock moves by whatever the
// game sleeps, so paced loops run at full speed; its input is set by the
// caller frame by frame; draws and sound calls can be recorded for tests.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.hpp"

namespace qx {

struct DrawCall {
  enum Kind : uint8_t { Image, Rotated, Stretched, Quad, Fill, Clear, Target, ClearTransparent } kind;
  Handle image;
  Handle target;
  float x, y;
  Blend blend;
  int brightness;  // the red channel of the drawing brightness
  float scale;     // rotated draws only; 1 otherwise
};

struct SoundCall {
  enum Kind : uint8_t { Play, Stop, Volume, Load, Delete } kind;
  Handle sound;
  int value;
};

class HeadlessPlatform final : public PlatformLayer {
 public:
  HeadlessPlatform();

  // --- what a test or a script controls ---
  uint8_t keys[256] = {};
  PadState pad;
  bool windowClosed = false;
  bool failStart = false;
  bool recordDraws = false;
  bool recordSounds = false;
  // Called at every swap, before the next frame samples input; a script
  // uses it to set the next frame's keys.
  std::function<void(HeadlessPlatform&)> onSwap;

  // --- what it observed ---
  std::vector<DrawCall> draws;           // the frame being drawn
  std::vector<DrawCall> lastFrameDraws;  // the frame last presented
  std::vector<SoundCall> sounds;
  std::vector<std::string> loadedImages;
  int64_t swaps = 0;
  int width = 0, height = 0;
  bool windowed = true;
  bool started = false;
  Handle drawTarget = kBackBuffer;
  std::vector<std::string> savedBmps;
  // Screenshots written as small files, so tests can see what is on disk.
  bool writeBmpFiles = false;

  void setWindowMode(bool w) override { windowed = w; }
  int start() override;
  void end() override { started = false; }
  void setCaption(const char*) override {}
  bool setGraphicsMode(int w, int h, int, int) override;
  void setTransparentColour(int, int, int) override {}
  int processMessages() override { return windowClosed ? -1 : 0; }
  void swapBuffers() override;
  // Set to play a backend that keeps its back buffer: frames then end in
  // shown parts (recorded) instead of swaps, and losses is what
  // screenLosses reports.
  bool keepBackBuffer = false;
  uint32_t losses = 0;
  struct ShownPart {
    int x1, y1, x2, y2;
  };
  std::vector<ShownPart> shownParts;
  bool keepsBackBuffer() override { return keepBackBuffer; }
  void showPart(int x1, int y1, int x2, int y2) override;
  uint32_t screenLosses() override { return losses; }

  int32_t clockMs() override { return clock_; }
  void sleepMs(int ms) override { clock_ += ms > 0 ? ms : 1; }
  LocalTime localTime() override { return LocalTime{2026, 1, 1, 0, 0, 0}; }

  Handle loadImage(const std::string& path) override;
  bool loadImageCells(const std::string& path, int count, int cols, int rows, int cellW,
                      int cellH, Handle* out) override;
  Handle createSurface(int w, int h) override;
  void deleteImage(Handle h) override;
  bool imageSize(Handle h, int* w, int* hgt) override;

  void setDrawTarget(Handle target) override;
  void setClip(int, int, int, int) override {}
  void clearTarget() override { record(DrawCall::Clear, 0, 0, 0); }
  void clearTargetTransparent() override { record(DrawCall::ClearTransparent, 0, 0, 0); }
  void fillRect(int x1, int y1, int, int, uint32_t) override { record(DrawCall::Fill, 0, x1, y1); }
  void setBlend(Blend mode, int) override { blend_ = mode; }
  void setBrightness(int r, int, int) override { brightness_ = r; }
  void setFiltered(bool) override {}
  void drawImage(double x, double y, Handle h, bool) override { record(DrawCall::Image, h, x, y); }
  void drawRotated(double cx, double cy, double scale, double, Handle h, bool, bool) override {
    record(DrawCall::Rotated, h, cx, cy, scale);
  }
  void drawStretched(double x1, double y1, double, double, Handle h, bool) override {
    record(DrawCall::Stretched, h, x1, y1);
  }
  void drawQuad(double x1, double y1, double, double, double, double, double, double, Handle h,
                bool) override {
    record(DrawCall::Quad, h, x1, y1);
  }
  bool saveBmp(int, int, int, int, const std::string& path) override;

  void readKeys(uint8_t down[256]) override;
  bool keyDown(int code) override { return code >= 0 && code < 256 && keys[code]; }
  PadState readPad() override { return pad; }

  Handle loadSound(const std::string& path, int maxPlays) override;
  void deleteSound(Handle h) override;
  void playSound(Handle h, bool loop) override;
  void stopSound(Handle h) override;
  bool soundPlaying(Handle h) override;
  void setSoundVolume(Handle h, int v) override;
  void resetSoundSystem() override {}

 private:
  struct Image {
    int w = 0, h = 0;
    bool live = false;
  };
  struct Sound {
    bool live = false;
    bool playing = false;
    bool loop = false;
  };
  void record(DrawCall::Kind kind, Handle h, double x, double y, double scale = 1.0);
  Handle newImage(int w, int h);

  int32_t clock_ = 0;
  Blend blend_ = Blend::None;
  int brightness_ = 255;
  std::vector<Image> images_;
  std::vector<Sound> sounds_;
};

}  // namespace qx
