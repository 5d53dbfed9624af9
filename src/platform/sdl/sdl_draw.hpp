// Drawing state (target, clip, blend, brightness, filtering) and the draw
// calls themselves, on top of the renderer and the image table.
//
// On the GL renderers the draws are gathered: consecutive draws from the
// same page with the same blend go to the driver as one geometry call, in
// the order they were made. Their pictures are premultiplied (see
// sdl_images.hpp), so an alpha draw and an additive one share one blend,
// "source plus target times one minus source alpha": the level and the
// brightness scale the source's colour, and an additive draw gives the
// source no alpha, which keeps the target whole under it. A sheet whose
// bodies are blended and whose flashes are added thus stays one call.
// Anything that could change what the gathered draws produce (a new
// target, clip, fill, clear, read-back or present) sends them first.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.hpp"
#include "platform/sdl/sdl_coverage.hpp"
#include "platform/sdl/sdl_images.hpp"

namespace qx {

// What reached the renderer: calls that submit geometry and changes of the
// texture bound between them (each costs the driver a new state).
struct SdlDrawStats {
  uint64_t submits = 0;
  uint64_t textureSwitches = 0;
  // Target pixels the draws, fills and clears cover, inside the clip; kept
  // only while counting is on.
  double pixels = 0;
};

class SdlDraw {
 public:
  SdlDraw();
  void attach(SDL_Renderer* r, SdlImages* images);
  // Gathering on or off (on by default for every renderer but software).
  void setBatching(bool on);
  bool batching() const { return batching_; }

  // An unknown handle leaves the target as it was. Selecting a target
  // resets the clip to the whole target.
  void setTarget(Handle target);
  Handle target() const { return target_; }
  // Puts the current target and clip back on the renderer after something
  // else (a present, a window event) moved them.
  void restore();
  // Sends the gathered draws to the renderer.
  void flush();
  // Fills a new surface with opaque black, keeping the current target.
  void clearSurface(Handle surface);
  // The back buffer's size in the mode's pixels.
  void setScreenSize(int w, int h) {
    screenW_ = w;
    screenH_ = h;
  }

  void setClip(int x1, int y1, int x2, int y2);
  void clear();
  // Clears the target to transparent black (alpha 0).
  void clearTransparent();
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
  void setCountPixels(bool on) { countPixels_ = on; }

 private:
  struct DrawMode {
    SDL_BlendMode blend;
    uint8_t alpha;
    bool trimmed;  // fully transparent pixels draw nothing: the box will do
  };
  DrawMode modeFor(const SdlImage& img, bool transparent) const;
  // The blend the renderer is given and the colour that multiplies the
  // picture, for a draw of img in mode m.
  struct Tint {
    SDL_BlendMode blend;
    SDL_Color colour;
  };
  Tint tintFor(const SdlImage& img, const DrawMode& m) const;
  // Puts blend, level, brightness and filtering on the texture for a direct
  // draw.
  void prepare(SdlImage& img, const DrawMode& m, bool vertexColours, bool oneToOne);
  // The picture to draw in mode m: an unblended draw of a premultiplied
  // picture with transparency takes its copy as in the file.
  SdlImage* source(SdlImage* img, const DrawMode& m);
  SdlImage* usable(Handle h) const;
  SDL_ScaleMode scaleFor(bool oneToOne) const {
    return filtered_ && !oneToOne ? SDL_ScaleModeLinear : SDL_ScaleModeNearest;
  }
  // Adds one textured quad to the gathered draws: corners in drawing order
  // top-left, top-right, bottom-right, bottom-left of the source rectangle.
  void gather(SdlImage& img, const DrawMode& m, SDL_ScaleMode scale, const float xs[4],
              const float ys[4], float u0, float v0, float u1, float v1);
  void noteSubmit(SDL_Texture* tex) {
    ++stats_.submits;
    if (tex != lastTexture_) ++stats_.textureSwitches;
    lastTexture_ = tex;
  }
  // Notes that the rectangle may now hold drawn pixels of a surface target,
  // so a later transparent clear and a blended draw of the surface cover
  // only what was drawn.
  void touch(double x0, double y0, double x1, double y1);
  void touchCorners(const float xs[4], const float ys[4]);
  // Adds a draw's covered pixels to the stats when counting is on.
  void countRect(double x1, double y1, double x2, double y2);
  void countQuad(const float xs[4], const float ys[4]);
  void countWholeTarget();
  CoverRect coverLimit();
  SDL_Texture* targetTexture();
  SDL_Rect outputRect(const SDL_Rect& r);
  void targetSize(int* w, int* h);

  SDL_Renderer* renderer_ = nullptr;
  SdlImages* images_ = nullptr;
  bool batching_ = true;
  SDL_BlendMode premultipliedBlend_ = SDL_BLENDMODE_INVALID;  // INVALID: not offered
  Handle target_ = kBackBuffer;
  int screenW_ = 640, screenH_ = 480;
  bool clipOn_ = false;
  bool clipEmpty_ = false;
  SDL_Rect clip_{0, 0, 0, 0};
  Blend blend_ = Blend::None;
  uint8_t level_ = 255;
  uint8_t bright_[3] = {255, 255, 255};
  bool filtered_ = false;
  SdlDrawStats stats_;
  bool countPixels_ = false;
  SDL_Texture* lastTexture_ = nullptr;
  SdlImage straight_;  // the last copy source() handed out

  // The gathered run: one page, one blend, one scale mode. The buffers keep
  // their room between frames, so gathering allocates nothing once warm.
  int runPage_ = -1;
  SDL_Texture* runTexture_ = nullptr;
  SDL_BlendMode runBlend_ = SDL_BLENDMODE_NONE;
  SDL_ScaleMode runScale_ = SDL_ScaleModeNearest;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace qx
