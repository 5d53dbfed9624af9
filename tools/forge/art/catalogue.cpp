/*
 * Collects every picture description into one Catalogue and turns each into pixels. addSheet and
 * addSingle append entries in call order, and buildCatalogue fixes that order, with one call per
 * stage from stages.def between the standard set and the effects. renderEntry paints each cell
 * clipped to its own rectangle, with the origin at the cell centre and an Rng seeded from the path
 * and index, so the same path always renders the same. writeEntry picks PNG or BMP from the
 * extension.
 */
#include "art/catalogue.hpp"

#include <cctype>

#include "art/codec.hpp"

// Each stage folder's pictures (stages.def).
#define FORGE_STAGE(number, folder) \
  namespace forge::folder {         \
  void addArt(art::Catalogue& c);   \
  }
#include "stages/stages.def"
#undef FORGE_STAGE

namespace forge::art {

void addSheet(Catalogue& c, std::string path, int count, int cols, int rows, int cellW, int cellH, Finish f,
              CellPainter p) {
  ArtEntry e;
  e.path = std::move(path);
  e.count = count, e.cols = cols, e.rows = rows, e.cellW = cellW, e.cellH = cellH;
  e.finish = f;
  e.paint = std::move(p);
  c.push_back(std::move(e));
}

void addSingle(Catalogue& c, std::string path, int w, int h, Finish f, CellPainter p) {
  // A single picture is a 1×1 sheet with count 0, which renderEntry treats as one cell.
  addSheet(c, std::move(path), 0, 1, 1, w, h, f, std::move(p));
}

Catalogue buildCatalogue() {
  Catalogue c;
  addShipArt(c);
  addWeaponArt(c);
  addItemArt(c);
  addBulletArt(c);
  addAircraftArt(c);
  addGroundArt(c);
  addPartArt(c);
  addStandardSecondArt(c);
#define FORGE_STAGE(number, folder) folder::addArt(c);
#include "stages/stages.def"
#undef FORGE_STAGE
  addEffectArt(c);
  addMarkArt(c);
  addChipArt(c);
  addFontArt(c);
  addScreenArt(c);
  addIconArt(c);
  return c;
}

Image renderEntry(const ArtEntry& e) {
  int w = e.width(), h = e.height();
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(s);
  uint32_t seed = hashName(e.path);
  int cells = e.count > 0 ? e.count : 1;
  for (int i = 0; i < cells; ++i) {
    // Cells fill row by row: with 3 columns, cell 4 sits at column 1, row 1.
    int cx = (i % e.cols) * e.cellW, cy = (i / e.cols) * e.cellH;
    cairo_save(cr);
    cairo_rectangle(cr, cx, cy, e.cellW, e.cellH);
    cairo_clip(cr);
    cairo_translate(cr, cx + e.cellW / 2.0, cy + e.cellH / 2.0);
    // Seeds differ by 7919 per cell before mix32, so cells of one sheet get different streams.
    Cell cell{cr, i, cells, double(e.cellW), double(e.cellH), Rng(mix32(seed + uint32_t(i) * 7919u))};
    if (e.paint) e.paint(cell);
    cairo_restore(cr);
  }
  cairo_destroy(cr);
  Finish f = e.finish;
  // A BMP carries no alpha: soft pictures are keyed there.
  if (f == Finish::Alpha && !isPngPath(e.path)) f = Finish::Keyed;
  Image img = finishSurface(s, f);
  cairo_surface_destroy(s);
  if (e.post) e.post(img);
  return img;
}

bool isPngPath(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ext = path.substr(path.size() - 4);
  for (char& ch : ext) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return ext == ".png";
}

bool writeEntry(const ArtEntry& e, const Image& img, const std::string& outRoot) {
  std::string full = outRoot + "/" + e.path;
  if (isPngPath(e.path)) {
    // PNG output keeps alpha for both Alpha and Keyed finishes.
    bool alpha = e.finish == Finish::Alpha || e.finish == Finish::Keyed;
    return writePng(full, img, alpha);
  }
  return writeBmp(full, img);
}

}  // namespace forge::art
