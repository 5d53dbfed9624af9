// Image and surface handles: pictures loaded from files (with the
// transparent colour turned into alpha), cut into cells, or made as
// offscreen draw targets.
//
// On renderers that take a custom blend, pictures are kept with their
// colour premultiplied by their alpha, so that alpha and additive draws of
// one page share one blend and can go to the driver together (see
// sdl_draw.hpp). Surfaces are never premultiplied. There too, the pictures
// of files up to half a texture's side share large textures (see
// sdl_atlas.hpp), each piece framed by a copy of its edge pixels, so that
// a filtered draw reads at the edge what its own texture would give.
//
// The cells of one file share one texture, a page, so that a run of draws
// from the same sheet binds one texture and can go to the driver as one
// batch. Each cell also knows the box that holds its visible pixels, so
// blended draws touch no fully transparent pixel, and whether it has any
// transparency at all, so opaque cells can be copied without blending.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/platform.hpp"
#include "platform/sdl/sdl_atlas.hpp"
#include "platform/sdl/sdl_trim.hpp"

namespace qx {

struct SdlImage {
  SDL_Texture* tex = nullptr;  // the page
  int page = -1;
  int w = 0, h = 0;            // the picture's own size
  int x = 0, y = 0;            // its top-left corner in the page
  // Box of the pixels with any alpha, relative to (x, y); empty (boxW 0)
  // when the picture is wholly transparent. For a surface: the part that
  // has been drawn on since its last transparent clear.
  int boxX = 0, boxY = 0, boxW = 0, boxH = 0;
  // The smaller box a gathered additive draw needs (see sdl_trim.hpp).
  Trim added;
  bool opaque = false;   // every pixel fully opaque
  bool surface = false;  // a draw target: its pixels change, never trimmed
  bool premultiplied = false;  // colour stored multiplied by alpha
  // Premultiplied pictures only: the file they came from, in sheets, and
  // where the picture sits in that file.
  int sheet = -1;
  int sheetX = 0, sheetY = 0;
  float invPageW = 1.f, invPageH = 1.f;
};

// Loads any file SDL_image decodes as 32-bit ARGB; opaque pixels of the key
// colour (0xRRGGBB) become fully transparent, alpha already in the file is
// kept. Null when the file is missing or unreadable.
SDL_Surface* loadKeyedSurface(const std::string& path, uint32_t keyRgb);

class SdlImages {
 public:
  void attach(SDL_Renderer* r);
  void setKey(uint32_t rgb) { key_ = rgb; }
  // Pictures loaded from now on are premultiplied and share large textures
  // (or neither).
  void setPremultiply(bool on) { premultiply_ = on; }
  // Large textures in use.
  int sharedTextures() const { return packer_.openTextures(); }

  Handle load(const std::string& path);
  bool loadCells(const std::string& path, int count, int cols, int rows, int cellW, int cellH,
                 Handle* out);
  Handle createSurface(int w, int h);
  void remove(Handle h);
  // Null for 0, deleted or unknown handles.
  SdlImage* get(Handle h);
  // Destroys every texture; earlier handles become nothing.
  void clear();

  // The picture with its colour as in the file, for an unblended draw of a
  // premultiplied picture with transparency (which must show the colour
  // under a clear pixel): made from the file on first use and kept while
  // any picture of that file lives. False when it cannot be made; out is
  // then untouched.
  bool straightCopy(const SdlImage& img, SdlImage* out);

  // The scale mode last put on a page's texture.
  SDL_ScaleMode pageScale(int page) const { return pages_[page].scale; }
  void setPageScale(int page, SDL_ScaleMode mode);

 private:
  struct Page {
    SDL_Texture* tex = nullptr;
    int refs = 0;
    SDL_ScaleMode scale = SDL_ScaleModeNearest;
    bool shared = false;  // a large texture: freed when its last piece is
  };

  struct Sheet {
    std::string path;
    int refs = 0;
    int straightPage = -1;  // -1 not made yet, -2 could not be made
    int w = 0, h = 0;
    bool packed = false;
    ShelfPacker::Spot spot;
  };

  Handle add(const SdlImage& img);
  int addSheet(const std::string& path, int refs);
  // Puts the top-left w x h of s on a shared texture for sheet; the page it
  // went to and its top-left corner there, or -1 when it is left to a
  // texture of its own.
  int pack(int sheet, const SDL_Surface* s, int w, int h, int* atX, int* atY);
  void releaseSheet(int sheet);
  int addPage(SDL_Texture* tex, int refs);
  SDL_Texture* textureFrom(const SDL_Surface* s, int x, int y, int w, int h);
  // Fills the trims and opacity of the picture at (x, y) in s.
  static void measure(const SDL_Surface* s, SdlImage* img);

  SDL_Renderer* renderer_ = nullptr;
  int maxTexW_ = 0, maxTexH_ = 0;  // 0: no limit known
  uint32_t key_ = 0xFF00FF;
  bool premultiply_ = false;
  ShelfPacker packer_{0};
  std::vector<int> sharedPages_;  // packer texture -> page
  std::vector<SdlImage> images_;
  std::vector<Page> pages_;
  std::vector<Sheet> sheets_;
};

}  // namespace qx
