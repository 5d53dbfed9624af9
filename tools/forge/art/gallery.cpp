// forge::drawGallery: every picture of a built pack on one labelled sheet.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "art/catalogue.hpp"
#include "art/codec.hpp"
#include "art/draw.hpp"
#include "art/text.hpp"
#include "forge.hpp"

namespace forge {

namespace {

// The sheet width is fixed and its height grows with the tiles. Packing wraps to a new shelf when
// a tile would pass this width.
constexpr int kSheetWidth = 2400;
// A picture whose longer side is over this is shrunk to fit: 840 x 420 gets scale 0.5.
constexpr int kMaxThumb = 420;
constexpr int kPad = 14;
// The strip under each picture holds two text lines, with baselines 14 and 29 below it.
constexpr int kLabelH = 34;

// Pairs a catalogue entry with its decoded picture, if it loaded, and its scale and place on the
// sheet. w and h include the label strip.
struct Tile {
  const art::ArtEntry* entry;
  art::Image img;
  bool loaded;
  double scale;
  int w, h, x, y;
};

// Magenta becomes transparent, as the game's loader makes it.
cairo_surface_t* toSurface(const art::Image& img) {
  // ARGB32 stores premultiplied colour in native 32-bit words, so each channel is multiplied by
  // alpha: red 200 at alpha 128 becomes 100.
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, img.w, img.h);
  uint8_t* d = cairo_image_surface_get_data(s);
  int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < img.h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(d + size_t(y) * size_t(stride));
    for (int x = 0; x < img.w; ++x) {
      const uint8_t* p = img.at(x, y);
      uint32_t a = (p[0] == 255 && p[1] == 0 && p[2] == 255) ? 0 : p[3];
      row[x] = a << 24 | (uint32_t(p[0]) * a / 255) << 16 | (uint32_t(p[1]) * a / 255) << 8 |
               uint32_t(p[2]) * a / 255;
    }
  }
  // Pixels were written directly, so cairo must be told the data changed before it is used as a
  // source.
  cairo_surface_mark_dirty(s);
  return s;
}

// A sheet with count 4 in 2 x 2 cells of 64 reads "4: 2 x 2 of 64 x 64". A single picture shows
// only its size.
std::string gridLabel(const art::ArtEntry& e) {
  char buf[96];
  if (e.count > 0)
    std::snprintf(buf, sizeof buf, "%d: %d x %d of %d x %d", e.count, e.cols, e.rows, e.cellW, e.cellH);
  else
    std::snprintf(buf, sizeof buf, "%d x %d", e.cellW, e.cellH);
  return buf;
}

}  // namespace

// Keeps entries whose path contains filter, or all of them when filter is empty. Returns 1 if the
// PNG can't be written or any picture failed to load, and 0 otherwise.
int drawGalleryFiltered(const std::string& contentRoot, const std::string& outPng, const std::string& filter) {
  art::Catalogue cat = art::buildCatalogue();
  std::vector<Tile> tiles;
  for (const art::ArtEntry& e : cat) {
    if (!filter.empty() && e.path.find(filter) == std::string::npos) continue;
    Tile t{&e, {}, false, 1, 0, 0, 0, 0};
    t.loaded = art::readImage(contentRoot + "/" + e.path, t.img);
    // A picture that fails to load keeps the catalogue's size, so its red placeholder takes the
    // footprint the file should have.
    int w = t.loaded ? t.img.w : e.width(), h = t.loaded ? t.img.h : e.height();
    // Small pictures are doubled: 64 x 48 gets 2.0. Mid-sized ones stay at 1, since 96 x 80 gives
    // min(1, 4.375). Large ones shrink to fit kMaxThumb.
    double s = std::min(1.0, double(kMaxThumb) / std::max(w, h));
    if (std::max(w, h) <= 64) s = 2.0;
    t.scale = s;
    // Tiles are at least 180 wide so the labels fit.
    t.w = std::max(180, int(std::ceil(w * s)));
    t.h = int(std::ceil(h * s)) + kLabelH;
    tiles.push_back(std::move(t));
  }
  // Shelf packing, row by row.
  int x = kPad, y = kPad + 40, shelf = 0;
  for (Tile& t : tiles) {
    // On wrap the next shelf starts below the tallest tile of the current one. A tile wider than
    // the sheet still goes alone at kPad.
    if (x + t.w + kPad > kSheetWidth) x = kPad, y += shelf + kPad, shelf = 0;
    t.x = x, t.y = y;
    x += t.w + kPad;
    shelf = std::max(shelf, t.h);
  }
  int height = y + shelf + kPad;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 0.16, 0.17, 0.19);
  cairo_paint(cr);
  art::useFace(cr, art::Face::SansBold, 24);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_move_to(cr, kPad, 32);
  cairo_show_text(cr, ("QUILLEX picture pack: " + std::to_string(tiles.size()) + " files").c_str());
  int missing = 0;
  for (const Tile& t : tiles) {
    const art::ArtEntry& e = *t.entry;
    // The picture width is worked out again, not taken from t.w, because t.w may have been widened
    // to 180.
    int iw = int(std::ceil((t.loaded ? t.img.w : e.width()) * t.scale));
    int ih = t.h - kLabelH;
    // Additive pictures are meant for black, so they get a black backdrop to show as they will in
    // play.
    bool additive = e.finish == art::Finish::Additive;
    cairo_rectangle(cr, t.x, t.y, iw, ih);
    if (additive) cairo_set_source_rgb(cr, 0, 0, 0);
    else cairo_set_source_rgb(cr, 0.32, 0.36, 0.33);
    cairo_fill(cr);
    if (t.loaded) {
      cairo_surface_t* s = toSurface(t.img);
      cairo_save(cr);
      cairo_translate(cr, t.x, t.y);
      cairo_scale(cr, t.scale, t.scale);
      cairo_set_source_surface(cr, s, 0, 0);
      // Enlarged pictures use nearest filtering so their pixels stay sharp.
      cairo_pattern_set_filter(cairo_get_source(cr), t.scale >= 2 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
      cairo_paint(cr);
      cairo_restore(cr);
      cairo_surface_destroy(s);
      // Cell grid.
      if (e.count > 0) {
        cairo_set_source_rgba(cr, 1, 1, 0.4, 0.35);
        cairo_set_line_width(cr, 1);
        for (int c = 1; c < e.cols; ++c) {
          // The half-pixel offset centres a one-pixel line on a pixel column.
          double gx = t.x + c * e.cellW * t.scale + 0.5;
          cairo_move_to(cr, gx, t.y), cairo_line_to(cr, gx, t.y + ih);
        }
        for (int r = 1; r < e.rows; ++r) {
          double gy = t.y + r * e.cellH * t.scale + 0.5;
          cairo_move_to(cr, t.x, gy), cairo_line_to(cr, t.x + iw, gy);
        }
        cairo_stroke(cr);
      }
    } else {
      ++missing;
      cairo_set_source_rgb(cr, 0.8, 0.1, 0.1);
      cairo_rectangle(cr, t.x, t.y, iw, ih);
      cairo_fill(cr);
    }
    // The leading "data/" is dropped from the label.
    std::string name = e.path.rfind("data/", 0) == 0 ? e.path.substr(5) : e.path;
    art::useFace(cr, art::Face::Sans, 13);
    cairo_set_source_rgb(cr, 0.95, 0.95, 0.95);
    cairo_move_to(cr, t.x, t.y + ih + 14);
    cairo_show_text(cr, name.c_str());
    cairo_set_source_rgb(cr, 0.7, 0.75, 0.8);
    cairo_move_to(cr, t.x, t.y + ih + 29);
    cairo_show_text(cr, gridLabel(e).c_str());
  }
  cairo_destroy(cr);
  cairo_status_t st = cairo_surface_write_to_png(sheet, outPng.c_str());
  cairo_surface_destroy(sheet);
  if (st != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "quillex-forge: cannot write %s\n", outPng.c_str());
    return 1;
  }
  if (missing > 0) std::fprintf(stderr, "quillex-forge: %d pictures missing from %s\n", missing, contentRoot.c_str());
  // Missing pictures still make the result nonzero even though the sheet was written.
  return missing > 0 ? 1 : 0;
}

int drawGallery(const std::string& contentRoot, const std::string& outPng) {
  return drawGalleryFiltered(contentRoot, outPng, "");
}

}  // namespace forge
