// The list of every picture the forge makes: file, grid and painter. Each
// picture family adds its own entries; the build and the gallery walk it.
#pragma once

#include <cairo.h>

#include <functional>
#include <string>
#include <vector>

#include "art/image.hpp"
#include "art/rng.hpp"

namespace forge::art {

// What a painter gets for one cell: the context has its origin at the cell
// centre and is clipped to the cell.
struct Cell {
  cairo_t* cr;
  int index;     // cell number, row by row
  int count;     // cells in the sheet (1 for a single picture)
  double w, h;   // cell size in pixels
  Rng rng;       // seeded from the file name and the cell number
  double t() const { return count > 1 ? double(index) / double(count - 1) : 0.0; }
};

using CellPainter = std::function<void(Cell&)>;
// Optional whole-sheet pass run on the pixels after the cells (textures).
using SheetPass = std::function<void(Image&)>;

struct ArtEntry {
  std::string path;  // relative to the pack root, spelled as the game loads it
  int count = 0;     // 0 = one whole picture
  int cols = 1, rows = 1, cellW = 0, cellH = 0;
  Finish finish = Finish::Keyed;
  CellPainter paint;
  SheetPass post;
  int width() const { return cols * cellW; }
  int height() const { return rows * cellH; }
};

using Catalogue = std::vector<ArtEntry>;

// Helpers for the families.
void addSheet(Catalogue& c, std::string path, int count, int cols, int rows, int cellW, int cellH, Finish f,
              CellPainter p);
void addSingle(Catalogue& c, std::string path, int w, int h, Finish f, CellPainter p);

// Every family's entries, in a fixed order.
Catalogue buildCatalogue();

// Renders one entry to file pixels.
Image renderEntry(const ArtEntry& e);
// Writes it in the format its extension names (.png or .bmp, any case).
bool writeEntry(const ArtEntry& e, const Image& img, const std::string& outRoot);
bool isPngPath(const std::string& path);

// Families.
void addShipArt(Catalogue& c);
void addWeaponArt(Catalogue& c);
void addItemArt(Catalogue& c);
void addBulletArt(Catalogue& c);
void addAircraftArt(Catalogue& c);
void addGroundArt(Catalogue& c);
void addPartArt(Catalogue& c);
void addStandardSecondArt(Catalogue& c);
void addEffectArt(Catalogue& c);
void addMarkArt(Catalogue& c);
void addChipArt(Catalogue& c);
void addFontArt(Catalogue& c);
void addScreenArt(Catalogue& c);
void addIconArt(Catalogue& c);

}  // namespace forge::art
