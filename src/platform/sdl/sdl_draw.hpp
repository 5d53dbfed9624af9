// Drawing state (target, clip, blend, brightness, filtering) and the draw
// calls themselves, on top of the renderer and the image table.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>

#include "platform/platform.hpp"
#include "platform/sdl/sdl_images.hpp"

namespace qx {

// What reached the renderer: calls that submit geometry and changes of the
// texture bound between them (each costs the driver a new state).
struct SdlDrawStats {
  uint64_t submits = 0;
  uint64_t textureSwitches = 0;
};

class SdlDraw {
 public:
  void attach(SDL_Renderer* r, SdlImages* images) {
    renderer_ = r;
    images_ = images;
  }

  // An unknown handle leaves the target as it was. Selecting a target
  // resets the clip to the whole target.
  void setTarget(Handle target);
  Handle target() const { return target_; }
  // Puts the current target and clip back on the renderer after something
  // else (a present, a window event) moved them.
  void restore();
  // Fills a new surface with opaque black, keeping the current target.
  void clearSurface(Handle surface);

  void setClip(int x1, int y1, int x2, int y2);
  void clear();
  void fill(int x1, int y1, int x2, int y2, uint32_t rgb);
  void setBlend(Blend mode, int level);
  void setBrightness(int r, int g, int b);
  void setFiltered(bool on) { filtered_ = on; }

  void image(double x, double y, Handle h, bool transparent);
  void rotated(double cx, double cy, double scale, double angle, Handle h, bool transparent,
               bool flipX);
  void stretched(double x1, double y1, double x2, double y2, Handle h, bool transparent);
  void quad(const double xs[4], const double ys[4], Handle h, bool transparent);
  bool saveBmp(int x1, int y1, int x2, int y2, const std::string& path);

  SdlDrawStats& stats() { return stats_; }

 private:
  void noteSubmit(SDL_Texture* tex) {
    ++stats_.submits;
    if (tex != lastTexture_) ++stats_.textureSwitches;
    lastTexture_ = tex;
  }

  // Puts blend, level, brightness and filtering on the texture; null when
  // nothing is to be drawn.
  SdlImage* prepare(Handle h, bool transparent, bool vertexColours);
  SDL_Texture* targetTexture();
  SDL_Rect outputRect(const SDL_Rect& r);

  SDL_Renderer* renderer_ = nullptr;
  SdlImages* images_ = nullptr;
  Handle target_ = kBackBuffer;
  bool clipOn_ = false;
  bool clipEmpty_ = false;
  SDL_Rect clip_{0, 0, 0, 0};
  Blend blend_ = Blend::None;
  uint8_t level_ = 255;
  uint8_t bright_[3] = {255, 255, 255};
  bool filtered_ = false;
  SdlDrawStats stats_;
  SDL_Texture* lastTexture_ = nullptr;
};

}  // namespace qx
