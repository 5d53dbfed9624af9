// The window, its renderer and the back buffer: a render-target texture of
// the graphics mode's size, scaled to the window at each present. Drawing
// into a texture rather than the window keeps clips and screenshots exact
// in desktop full screen, where the window is larger than the mode.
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
  // Sizes the window (or goes full screen) and remakes the back buffer.
  bool setMode(int width, int height);
  // Shows the back buffer; the caller re-selects its draw target.
  void present();

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Texture* backBuffer() const { return back_; }
  const char* rendererName() const { return rendererName_.c_str(); }
  int width() const { return width_; }
  int height() const { return height_; }

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* back_ = nullptr;
  std::string rendererName_;
  bool windowed_ = true;
  int width_ = 640, height_ = 480;
};

}  // namespace qx
