// The window and its renderer. The back buffer is the window itself, with
// SDL's logical size scaling the mode to a full screen of another size.
// (A render-target texture as back buffer was tried: on llvmpipe it made
// every frame several times slower.)
#pragma once

#include <SDL.h>

#include <string>

namespace qx {

// Tried in this order; the first that can render to textures is kept.
extern const char* const kRendererOrder[3];

class SdlVideo {
 public:
  // Creates the (hidden) window and the renderer; false if neither works.
  bool open(bool windowed, const char* caption);
  void close();
  void setCaption(const char* text);
  void setWindowed(bool windowed) { windowed_ = windowed; }
  void preferRenderer(const char* name) { preferred_ = name ? name : ""; }
  // Sizes the window (or goes full screen) and clears it.
  bool setMode(int width, int height);
  // Shows the back buffer; the caller re-selects its draw target.
  void present();
  // True when the screen can be shown a part at a time with the back
  // buffer kept (GLX's copy of a part of the back buffer, on an unscaled
  // window); the caller then never swaps.
  bool canShowPart();
  // Shows the rectangle of the back buffer (in the mode's pixels); the
  // caller re-selects its draw target.
  void showPart(int x1, int y1, int x2, int y2);

  SDL_Renderer* renderer() const { return renderer_; }
  const char* rendererName() const { return rendererName_.c_str(); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::string rendererName_;
  std::string preferred_;
  bool windowed_ = true;
  int width_ = 640, height_ = 480;
  // GLX's copy of a part of the back buffer, when the GL renderers run on
  // GLX with it; looked up once per renderer.
  bool partLooked_ = false;
  bool swappedSinceMode_ = false;
  void (*copySubBuffer_)(void* display, unsigned long drawable, int x, int y, int w, int h) = nullptr;
  void* (*currentDisplay_)() = nullptr;
  unsigned long (*currentDrawable_)() = nullptr;
};

}  // namespace qx
