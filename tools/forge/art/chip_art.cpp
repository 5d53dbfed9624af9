// Chip set 1's sheets and the shared shadow sheet: registration, and the
// shadow chips (black where solid cells to the east and north cast).
#include "art/catalogue.hpp"
#include "art/chip_kit.hpp"
#include "art/chip_layout.hpp"
#include "art/chip_painters.hpp"

namespace forge::art {

void paintShadowChip(Cell& c) {
  int i = c.index;
  // Chip 0 has nothing cast on it; chips past 7 are not used.
  if (i < 1 || i > 7) return;
  chipkit::paintPixels(c.cr, [i](double x, double y) {
    bool right = x >= chipkit::kMid, top = y < chipkit::kMid;
    bool dark = (i & chips::kShadowFromEast && right) || (i & chips::kShadowFromNorth && top) ||
                (i & chips::kShadowFromNorthEast && right && top);
    return chipkit::Px{pal::kBlack, dark ? 1.0 : 0.0};
  });
}

void addChipArt(Catalogue& c) {
  addSheet(c, "data/map/stage01/haikei.bmp", 512, 16, 32, 32, 32, Finish::Opaque, paintBackChip);
  addSheet(c, "data/map/stage01/chikei.bmp", 512, 16, 32, 32, 32, Finish::Keyed, paintTerrainChip);
  addSheet(c, "data/map/shadow.bmp", 256, 16, 16, 32, 32, Finish::Keyed, paintShadowChip);
}

}  // namespace forge::art
