// The one interface the game sees of the machine: window, drawing, input,
// sound, clock. Two backends stand behind it (SDL2 and headless); the core
// library never includes SDL.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qx {

// Image, surface and sound handles. 0 is "nothing": drawing or playing it
// does nothing, which is how a missing file shows up.
using Handle = int32_t;

// Draw target selector for the back buffer (every other target is a surface
// handle made by createSurface).
constexpr Handle kBackBuffer = -1;

enum class Blend : int32_t { None = 0, Alpha = 1, Add = 2 };

// Joypad 1 as one query: the combined button bits (bit 0 down, 1 left,
// 2 right, 3 up, 4.. buttons), the four point-of-view hats in hundredths of a
// degree clockwise from up (-1 centred) and the D-pad buttons.
struct PadState {
  uint32_t bits = 0;
  int32_t hat[4] = {-1, -1, -1, -1};
  bool dpadUp = false, dpadDown = false, dpadLeft = false, dpadRight = false;
};

struct LocalTime {
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
};

class PlatformLayer {
 public:
  virtual ~PlatformLayer() = default;

  // --- lifetime and window -------------------------------------------------
  virtual void setWindowMode(bool windowed) = 0;
  virtual void disableKitLog() {}
  virtual int start() = 0;  // 0, or -1 on failure
  virtual void end() = 0;
  virtual void setCaption(const char* text) = 0;
  virtual bool setGraphicsMode(int width, int height, int depth, int hz) = 0;
  virtual void setTransparentColour(int r, int g, int b) = 0;
  virtual int processMessages() = 0;  // -1 once the window was closed
  virtual void swapBuffers() = 0;
  // A backend that can show part of the back buffer and keep the back
  // buffer as it is (the screen's static parts then need drawing once, not
  // every frame) says so here; the others swap.
  virtual bool keepsBackBuffer() { return false; }
  // With keepsBackBuffer: shows the rectangle (x1, y1)-(x2, y2) of the back
  // buffer, the rest of the screen going on showing what it showed, and the
  // next frame draws over this one's back buffer.
  virtual void showPart(int x1, int y1, int x2, int y2) { (void)x1, (void)y1, (void)x2, (void)y2; }
  // Rises whenever what the screen or the kept back buffer showed may have
  // been lost (the window uncovered, resized or set anew).
  virtual uint32_t screenLosses() { return 0; }

  // --- clock ---------------------------------------------------------------
  virtual int32_t clockMs() = 0;
  // Sleep roughly ms milliseconds (the pacing loop spins the remainder).
  virtual void sleepMs(int ms) = 0;
  virtual LocalTime localTime() = 0;

  // --- images and surfaces -------------------------------------------------
  virtual Handle loadImage(const std::string& path) = 0;
  // Cuts the file into count cells of cellW x cellH taken row by row from a
  // cols x rows grid. Every out entry is written (0 on failure).
  virtual bool loadImageCells(const std::string& path, int count, int cols,
                              int rows, int cellW, int cellH,
                              Handle* out) = 0;
  virtual Handle createSurface(int width, int height) = 0;
  virtual void deleteImage(Handle h) = 0;
  virtual bool imageSize(Handle h, int* width, int* height) = 0;

  // --- drawing -------------------------------------------------------------
  virtual void setDrawTarget(Handle target) = 0;
  virtual void setClip(int x1, int y1, int x2, int y2) = 0;
  virtual void clearTarget() = 0;
  // Clears the target to fully transparent black, for an offscreen image
  // that is drawn over another with its own alpha.
  virtual void clearTargetTransparent() = 0;
  virtual void fillRect(int x1, int y1, int x2, int y2, uint32_t rgb) = 0;
  virtual void setBlend(Blend mode, int level) = 0;
  virtual void setBrightness(int r, int g, int b) = 0;
  virtual void setFiltered(bool on) = 0;
  virtual void drawImage(double x, double y, Handle h, bool transparent) = 0;
  virtual void drawRotated(double cx, double cy, double scale, double angle,
                           Handle h, bool transparent, bool flipX) = 0;
  virtual void drawStretched(double x1, double y1, double x2, double y2,
                             Handle h, bool transparent) = 0;
  // Corners in order: the image's top-left, top-right, bottom-right and
  // bottom-left go to (x1,y1) .. (x4,y4).
  virtual void drawQuad(double x1, double y1, double x2, double y2, double x3,
                        double y3, double x4, double y4, Handle h,
                        bool transparent) = 0;
  virtual bool saveBmp(int x1, int y1, int x2, int y2,
                       const std::string& path) = 0;

  // --- input ---------------------------------------------------------------
  // down[i] is 1 while the key with DirectInput-style scan code i is down.
  virtual void readKeys(uint8_t down[256]) = 0;
  virtual bool keyDown(int scanCode) = 0;
  virtual PadState readPad() = 0;

  // --- sound ---------------------------------------------------------------
  virtual Handle loadSound(const std::string& path, int maxPlays) = 0;
  virtual void deleteSound(Handle h) = 0;
  virtual void playSound(Handle h, bool loop) = 0;
  virtual void stopSound(Handle h) = 0;
  virtual bool soundPlaying(Handle h) = 0;
  virtual void setSoundVolume(Handle h, int volume255) = 0;
  virtual void resetSoundSystem() = 0;
};

// The backend the game runs on; set once by main() before anything else.
PlatformLayer& platform();
void setPlatform(PlatformLayer* layer);

}  // namespace qx
