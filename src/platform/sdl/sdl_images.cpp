/*
 * Loads picture files into renderer textures and keeps the table that handles index into. Each
 * file is colour-keyed, premultiplied when that is on, and measured for its trims; the picture
 * then goes into a spot on a shared square page through the shelf packer, or onto a texture of its
 * own. Pages and sheets are reference counted: images add to the counts and remove() takes them
 * away, destroying a texture when its count runs out. A shared page goes only when the packer
 * gives back its last spot. A sheet keeps its file path so straightCopy() can load the picture
 * again without premultiplying. attach() has to come before any load, since it sets the page side
 * from the renderer's limits.
 */
#include "platform/sdl/sdl_images.hpp"

#include <SDL_image.h>

#include <algorithm>

namespace qx {

// Converts to ARGB8888 so later code can read each pixel as one 32-bit word with alpha in the top
// byte. Returns null if loading or conversion fails; the caller frees the surface.
SDL_Surface* loadKeyedSurface(const std::string& path, uint32_t keyRgb) {
  SDL_Surface* raw = IMG_Load(path.c_str());
  if (!raw) return nullptr;
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  if (!s) return nullptr;
  // Matched on exact colour after conversion, so a palette without the key
  // colour never has a near colour keyed out.
  const uint32_t opaqueKey = 0xFF000000u | (keyRgb & 0xFFFFFFu);
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // Rows are found through the pitch, which may be wider than w * 4.
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    // Only the alpha byte is cleared and the colour stays: key 0xFF00FF matches 0xFFFF00FF, which
    // becomes 0x00FF00FF.
    for (int x = 0; x < s->w; ++x)
      if (row[x] == opaqueKey) row[x] &= 0x00FFFFFFu;
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
  return s;
}

namespace {

// Rounded to nearest, so a fully opaque or fully clear pixel keeps its exact
// value and a partly clear one is off by at most half a step.
void premultiplySurface(SDL_Surface* s) {
  if (SDL_MUSTLOCK(s)) SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      const uint32_t p = row[x], a = p >> 24;
      // Scaling by 255 would change nothing, so opaque pixels are skipped.
      if (a == 255) continue;
      // Example: c = 200, a = 128 gives (25600 + 127) / 255 = 100, the nearest value to 100.39; a
      // = 0 gives 0.
      auto scaled = [a](uint32_t c) { return (c * a + 127) / 255; };
      row[x] = (a << 24) | (scaled((p >> 16) & 255) << 16) | (scaled((p >> 8) & 255) << 8) |
               scaled(p & 255);
    }
  }
  if (SDL_MUSTLOCK(s)) SDL_UnlockSurface(s);
}

// Side of a shared texture, 4 MB: the driver clears a new texture whole, so
// the last one opened costs its full size however little it holds.
constexpr int kSharedSide = 1024;

}  // namespace

// A limit of 0 means the renderer gave none, and then nothing is capped; otherwise the page side
// is 1024 or the smaller limit.
void SdlImages::attach(SDL_Renderer* r) {
  renderer_ = r;
  maxTexW_ = maxTexH_ = 0;
  SDL_RendererInfo info;
  if (r && SDL_GetRendererInfo(r, &info) == 0) {
    maxTexW_ = info.max_texture_width;
    maxTexH_ = info.max_texture_height;
  }
  int side = kSharedSide;
  if (maxTexW_ > 0 && maxTexW_ < side) side = maxTexW_;
  if (maxTexH_ > 0 && maxTexH_ < side) side = maxTexH_;
  packer_ = ShelfPacker(side);
  sharedPages_.clear();
}

Handle SdlImages::add(const SdlImage& img) {
  // Handle 0 is kept empty so that 0 can mean failure; get() rejects it.
  if (images_.empty()) images_.emplace_back();  // handle 0 is nothing
  images_.push_back(img);
  return static_cast<Handle>(images_.size() - 1);
}

// Only the scale recorded here is compared by setPageScale(), which calls the driver just when the
// mode differs.
int SdlImages::addPage(SDL_Texture* tex, int refs) {
  pages_.push_back(Page{tex, refs, SDL_ScaleModeNearest});
  return static_cast<int>(pages_.size() - 1);
}

void SdlImages::setPageScale(int page, SDL_ScaleMode mode) {
  Page& p = pages_[page];
  if (p.scale == mode) return;
  SDL_SetTextureScaleMode(p.tex, mode);
  p.scale = mode;
}

SdlImage* SdlImages::get(Handle h) {
  // Null for handles out of range, for the empty handle 0 and for removed entries, whose texture
  // is null.
  if (h <= 0 || h >= static_cast<Handle>(images_.size()) || !images_[h].tex) return nullptr;
  return &images_[h];
}

// Uploads the w by h block at x, y using the surface's own pitch as the stride, so a cell goes up
// without being copied first.
SDL_Texture* SdlImages::textureFrom(const SDL_Surface* s, int x, int y, int w, int h) {
  SDL_Texture* t =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!t) return nullptr;
  const uint8_t* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
  if (SDL_UpdateTexture(t, nullptr, p, s->pitch) != 0) {
    SDL_DestroyTexture(t);
    return nullptr;
  }
  return t;
}

// Trims are measured over img's rectangle at img->x, img->y in the surface, so this has to run
// before x and y are moved to page coordinates.
void SdlImages::measure(const SDL_Surface* s, SdlImage* img) {
  const PictureTrims t =
      measureTrims(static_cast<const uint32_t*>(s->pixels), s->pitch / 4, s->w, s->h, img->x, img->y,
                   img->w, img->h);
  img->opaque = t.opaque;
  img->boxX = t.blended.x;
  img->boxY = t.blended.y;
  img->boxW = t.blended.w;
  img->boxH = t.blended.h;
  img->added = t.added;
}

// Returns 0 on any failure. A sheet exists only for premultiplied pictures, and pack() refuses
// sheet -1, so a straight picture always gets its own texture.
Handle SdlImages::load(const std::string& path) {
  if (!renderer_) return 0;
  SDL_Surface* s = loadKeyedSurface(path, key_);
  if (!s) return 0;
  if (premultiply_) premultiplySurface(s);
  SdlImage img;
  img.premultiplied = premultiply_;
  if (premultiply_) img.sheet = addSheet(path, 1);
  img.w = s->w;
  img.h = s->h;
  measure(s, &img);
  int atX = 0, atY = 0;
  const int shared = pack(img.sheet, s, s->w, s->h, &atX, &atY);
  if (shared >= 0) {
    img.tex = pages_[shared].tex;
    img.page = shared;
    pages_[shared].refs += 1;
    img.x = atX;
    img.y = atY;
    // The reciprocals turn pixel positions into texture coordinates: on a 1024 page, x = 512
    // becomes 0.5.
    img.invPageW = img.invPageH = 1.f / packer_.side();
  } else {
    img.tex = textureFrom(s, 0, 0, s->w, s->h);
    if (img.tex) {
      img.page = addPage(img.tex, 1);
      img.invPageW = 1.f / img.w;
      img.invPageH = 1.f / img.h;
    }
  }
  SDL_FreeSurface(s);
  if (!img.tex) {
    // The sheet is released so that its slot can be reused.
    if (img.sheet >= 0) releaseSheet(img.sheet);
    return 0;
  }
  return add(img);
}

bool SdlImages::loadCells(const std::string& path, int count, int cols, int rows, int cellW,
                          int cellH, Handle* out) {
  // Every handle is zeroed first, so a failed call leaves no stale handle in out.
  for (int i = 0; i < count; ++i) out[i] = 0;
  if (!renderer_ || count <= 0 || cols <= 0 || rows <= 0 || cellW <= 0 || cellH <= 0 ||
      static_cast<int64_t>(count) > static_cast<int64_t>(cols) * rows)
    return false;
  SDL_Surface* s = loadKeyedSurface(path, key_);
  if (!s) return false;
  if (premultiply_) premultiplySurface(s);
  const int sheet = premultiply_ ? addSheet(path, 0) : -1;
  // A grid larger than the picture is a broken file: nothing is cut from it.
  bool ok = static_cast<int64_t>(cols) * cellW <= s->w &&
            static_cast<int64_t>(rows) * cellH <= s->h;
  // The rows in use go up as one page when the renderer takes a texture
  // that large; otherwise every cell is a page of its own.
  const int usedRows = (count + cols - 1) / cols;
  // Example: count 10, cols 4, 32 by 16 cells give usedRows 3 and a 128 by 48 page.
  const int pageW = cols * cellW, pageH = usedRows * cellH;
  // A limit of 0 is taken as no limit.
  const bool onePage = (maxTexW_ <= 0 || pageW <= maxTexW_) && (maxTexH_ <= 0 || pageH <= maxTexH_);
  SDL_Texture* page = nullptr;
  int pageIndex = -1, atX = 0, atY = 0;
  float invW = 1.f / pageW, invH = 1.f / pageH;
  if (ok && onePage) {
    // Packing works only when the page is at most half the shared side and the sheet exists.
    pageIndex = pack(sheet, s, pageW, pageH, &atX, &atY);
    if (pageIndex >= 0) {
      page = pages_[pageIndex].tex;
      invW = invH = 1.f / packer_.side();
    } else {
      page = textureFrom(s, 0, 0, pageW, pageH);
      ok = page != nullptr;
      // The page's count starts at 0 and each cell added below raises it by one.
      if (ok) pageIndex = addPage(page, 0);
    }
  }
  for (int i = 0; ok && i < count; ++i) {
    SdlImage img;
    img.w = cellW;
    img.h = cellH;
    // Cells run row by row: i = 5 with 4 columns is at column 1, row 1. sheetX and sheetY keep
    // this position in the file for straightCopy().
    img.x = (i % cols) * cellW;
    img.y = (i / cols) * cellH;
    img.premultiplied = premultiply_;
    img.sheet = sheet;
    img.sheetX = img.x;
    img.sheetY = img.y;
    if (sheet >= 0) sheets_[sheet].refs += 1;
    measure(s, &img);
    if (page) {
      img.tex = page;
      img.page = pageIndex;
      img.x += atX;
      img.y += atY;
      img.invPageW = invW;
      img.invPageH = invH;
      pages_[pageIndex].refs += 1;
    } else {
      // Each cell goes up alone and then sits at 0, 0 of its own texture.
      img.tex = textureFrom(s, img.x, img.y, cellW, cellH);
      if (!img.tex) {
        ok = false;
        break;
      }
      img.x = img.y = 0;
      img.page = addPage(img.tex, 1);
      img.invPageW = 1.f / cellW;
      img.invPageH = 1.f / cellH;
    }
    out[i] = add(img);
  }
  SDL_FreeSurface(s);
  // Handles made so far are removed; remove() ignores 0. A page no cell kept is destroyed here,
  // unless it is shared.
  if (!ok) {
    for (int i = 0; i < count; ++i) {
      remove(out[i]);
      out[i] = 0;
    }
    if (sheet >= 0 && sheets_[sheet].refs <= 0) releaseSheet(sheet);
    if (page && pages_[pageIndex].refs == 0 && !pages_[pageIndex].shared) {
      SDL_DestroyTexture(page);
      pages_[pageIndex].tex = nullptr;
    }
  }
  return ok;
}

// A render-target texture whose box is the whole surface. It has no sheet, so it is never packed.
Handle SdlImages::createSurface(int w, int h) {
  if (!renderer_ || w <= 0 || h <= 0) return 0;
  SdlImage img;
  img.w = w;
  img.h = h;
  img.boxW = w;
  img.boxH = h;
  img.surface = true;
  img.tex = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!img.tex) return 0;
  img.page = addPage(img.tex, 1);
  img.invPageW = 1.f / w;
  img.invPageH = 1.f / h;
  return add(img);
}

// A slot that releaseSheet() has reset is reused before the list grows.
int SdlImages::addSheet(const std::string& path, int refs) {
  Sheet sheet;
  sheet.path = path;
  sheet.refs = refs;
  for (size_t i = 0; i < sheets_.size(); ++i)
    if (sheets_[i].path.empty()) {
      sheets_[i] = sheet;
      return static_cast<int>(i);
    }
  sheets_.push_back(sheet);
  return static_cast<int>(sheets_.size() - 1);
}

// Loads the file again without premultiplying, once per sheet; -2 marks a load that failed, so it
// is not tried again. The copy keeps img's other fields, but its coordinates are the cell's place
// in the file.
bool SdlImages::straightCopy(const SdlImage& img, SdlImage* out) {
  if (img.sheet < 0 || img.sheet >= static_cast<int>(sheets_.size())) return false;
  Sheet& sheet = sheets_[img.sheet];
  if (sheet.straightPage == -1) {
    sheet.straightPage = -2;
    if (SDL_Surface* s = loadKeyedSurface(sheet.path, key_)) {
      const bool fits = (maxTexW_ <= 0 || s->w <= maxTexW_) && (maxTexH_ <= 0 || s->h <= maxTexH_);
      SDL_Texture* tex = fits ? textureFrom(s, 0, 0, s->w, s->h) : nullptr;
      if (tex) {
        sheet.straightPage = addPage(tex, 1);
        sheet.w = s->w;
        sheet.h = s->h;
      }
      SDL_FreeSurface(s);
    }
  }
  if (sheet.straightPage < 0) return false;
  // A file changed on disk since it was loaded may no longer hold the cell.
  if (img.sheetX + img.w > sheet.w || img.sheetY + img.h > sheet.h) return false;
  *out = img;
  out->tex = pages_[sheet.straightPage].tex;
  out->page = sheet.straightPage;
  out->x = img.sheetX;
  out->y = img.sheetY;
  out->invPageW = 1.f / sheet.w;
  out->invPageH = 1.f / sheet.h;
  out->premultiplied = false;
  return true;
}

// Returns the shared page index, or -1 when the piece must get a texture of its own. The spot is 2
// pixels larger on each axis: a 30 by 30 piece takes 32 by 32 and is drawn from spot + 1.
int SdlImages::pack(int sheet, const SDL_Surface* s, int w, int h, int* atX, int* atY) {
  const int side = packer_.side();
  if (!renderer_ || sheet < 0 || w > side / 2 || h > side / 2) return -1;
  ShelfPacker::Spot spot;
  bool opened = false;
  if (!packer_.place(w + 2, h + 2, &spot, &opened)) return -1;
  if (spot.texture >= static_cast<int>(sharedPages_.size())) sharedPages_.resize(spot.texture + 1, -1);
  if (opened) {
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, side, side);
    if (!t) {
      packer_.release(spot);
      return -1;
    }
    const int page = addPage(t, 0);
    pages_[page].shared = true;
    sharedPages_[spot.texture] = page;
  }
  const int page = sharedPages_[spot.texture];
  // The piece with a frame of its own edge pixels around it.
  SDL_Surface* framed =
      SDL_CreateRGBSurfaceWithFormat(0, w + 2, h + 2, 32, SDL_PIXELFORMAT_ARGB8888);
  bool ok = framed != nullptr;
  if (ok) {
    for (int row = 0; row < h + 2; ++row) {
      // Clamping makes the frame rows and columns repeat the edge, so filtered sampling at a
      // border reads the piece's own pixels and not a neighbour's.
      const int fromRow = std::clamp(row - 1, 0, h - 1);
      const uint32_t* from = reinterpret_cast<const uint32_t*>(
          static_cast<const uint8_t*>(s->pixels) + fromRow * s->pitch);
      uint32_t* to =
          reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(framed->pixels) + row * framed->pitch);
      for (int col = 0; col < w + 2; ++col) to[col] = from[std::clamp(col - 1, 0, w - 1)];
    }
    const SDL_Rect at{spot.x, spot.y, w + 2, h + 2};
    ok = SDL_UpdateTexture(pages_[page].tex, &at, framed->pixels, framed->pitch) == 0;
    SDL_FreeSurface(framed);
  }
  if (!ok) {
    // The texture goes only when the packer reports that freeing this spot left its texture empty.
    if (packer_.release(spot)) {
      SDL_DestroyTexture(pages_[page].tex);
      pages_[page].tex = nullptr;
      sharedPages_[spot.texture] = -1;
    }
    return -1;
  }
  sheets_[sheet].packed = true;
  sheets_[sheet].spot = spot;
  *atX = spot.x + 1;
  *atY = spot.y + 1;
  return page;
}

// Destroys the straight copy's texture, gives back the packed spot and resets the slot so
// addSheet() can reuse it.
void SdlImages::releaseSheet(int sheetIndex) {
  Sheet& sheet = sheets_[sheetIndex];
  if (sheet.straightPage >= 0 && pages_[sheet.straightPage].tex) {
    SDL_DestroyTexture(pages_[sheet.straightPage].tex);
    pages_[sheet.straightPage].tex = nullptr;
  }
  if (sheet.packed && packer_.release(sheet.spot)) {
    const int page = sharedPages_[sheet.spot.texture];
    if (page >= 0 && pages_[page].tex) SDL_DestroyTexture(pages_[page].tex);
    if (page >= 0) pages_[page].tex = nullptr;
    sharedPages_[sheet.spot.texture] = -1;
  }
  sheet = Sheet{};
}

void SdlImages::remove(Handle h) {
  SdlImage* img = get(h);
  if (!img) return;
  // A shared page is never destroyed here; that happens only through releaseSheet() when its last
  // spot is freed.
  if (img->sheet >= 0 && --sheets_[img->sheet].refs <= 0) releaseSheet(img->sheet);
  Page& p = pages_[img->page];
  if (--p.refs <= 0 && p.tex && !p.shared) {
    SDL_DestroyTexture(p.tex);
    p.tex = nullptr;
  }
  *img = SdlImage{};
}

// Entries are emptied rather than erased, so old handles fail in get() and new handles keep
// counting upward.
void SdlImages::clear() {
  for (Page& p : pages_)
    if (p.tex) SDL_DestroyTexture(p.tex);
  pages_.clear();
  sheets_.clear();
  packer_ = ShelfPacker(packer_.side());
  sharedPages_.clear();
  for (SdlImage& img : images_) img = SdlImage{};
}

}  // namespace qx
