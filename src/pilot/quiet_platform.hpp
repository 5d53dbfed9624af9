// A stand-in for the kit while the pilot tries inputs ahead of the real
// game: it answers every question as the real kit would and carries out
// nothing, so trial frames neither draw, nor sound, nor change what the
// device will answer to the real frames afterwards.
#pragma once

#include "platform/platform.hpp"

namespace qx {

class QuietPlatform final : public PlatformLayer {
 public:
  explicit QuietPlatform(PlatformLayer& real) : real_(real) {}

  void setWindowMode(bool) override {}
  int start() override { return 0; }
  void end() override {}
  void setCaption(const char*) override {}
  bool setGraphicsMode(int, int, int, int) override { return true; }
  void setTransparentColour(int, int, int) override {}
  int processMessages() override { return 0; }
  void swapBuffers() override {}

  int32_t clockMs() override { return real_.clockMs(); }
  void sleepMs(int) override {}
  LocalTime localTime() override { return real_.localTime(); }

  Handle loadImage(const std::string&) override { return 0; }
  bool loadImageCells(const std::string&, int, int, int, int, int, Handle*) override { return false; }
  Handle createSurface(int, int) override { return 0; }
  void deleteImage(Handle) override {}
  bool imageSize(Handle h, int* w, int* hgt) override { return real_.imageSize(h, w, hgt); }

  void setDrawTarget(Handle) override {}
  void setClip(int, int, int, int) override {}
  void clearTarget() override {}
  void clearTargetTransparent() override {}
  void fillRect(int, int, int, int, uint32_t) override {}
  void setBlend(Blend, int) override {}
  void setBrightness(int, int, int) override {}
  void setFiltered(bool) override {}
  void drawImage(double, double, Handle, bool) override {}
  void drawRotated(double, double, double, double, Handle, bool, bool) override {}
  void drawStretched(double, double, double, double, Handle, bool) override {}
  void drawQuad(double, double, double, double, double, double, double, double, Handle,
                bool) override {}
  bool saveBmp(int, int, int, int, const std::string&) override { return false; }

  void readKeys(uint8_t down[256]) override { real_.readKeys(down); }
  bool keyDown(int code) override { return real_.keyDown(code); }
  PadState readPad() override { return real_.readPad(); }

  Handle loadSound(const std::string&, int) override { return 0; }
  void deleteSound(Handle) override {}
  void playSound(Handle, bool) override {}
  void stopSound(Handle) override {}
  bool soundPlaying(Handle h) override { return real_.soundPlaying(h); }
  void setSoundVolume(Handle, int) override {}
  void resetSoundSystem() override {}

 private:
  PlatformLayer& real_;
};

}  // namespace qx
