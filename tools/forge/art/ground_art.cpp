// Ground enemies of the standard set: tanks, emplacements, installations,
// road vehicles and crawlers, in earthy armour.
#include <cmath>
#include <string>

#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/ground.hpp"
#include "art/machine_kit.hpp"

namespace forge::art {

namespace {

// Every picture in this set is filed under this folder.
const std::string kDir = "data/enemy/standard1/";

// The skirts are drawn first so the hull, at 80% of the width, covers their inner parts and leaves
// a strip showing on each side.
void tankHull(Cell& c, double len, double wid, Col col) {
  // Tracks are parts of their own; the hull shows its side skirts.
  cairo_t* cr = c.cr;
  for (int side = -1; side <= 1; side += 2) {
    roundRectPath(cr, -len / 2 - 2, side * wid / 2 - wid * 0.12, len + 4, wid * 0.24, 2);
    litFill(cr, col.shade(0.7), len / 2, 1);
  }
  // armourHull takes weathering spots from the cell's Rng.
  armourHull(cr, len, wid * 0.8, col, c.rng);
  // Engine grille at the rear, a hatch and a tow cable on the deck.
  grille(cr, -len * 0.36, 0, len * 0.12, wid * 0.42, 3, col);
  roundHatch(cr, len * 0.3, -wid * 0.2, wid * 0.09, col);
  line(cr, -len * 0.25, wid * 0.3, len * 0.2, wid * 0.3, std::max(1.0, wid * 0.04), col.shade(0.5), 0.8);
}

// Wheels go down before the hull so it covers their inner halves. Their radius is 13% of the
// width, so teki06's 92 gives about 12.
void roadVehicle(Cell& c, double len, double wid, Col col, int wheels) {
  cairo_t* cr = c.cr;
  wheelRow(cr, -len * 0.36, len * 0.36, -wid / 2, wheels, wid * 0.13);
  wheelRow(cr, -len * 0.36, len * 0.36, wid / 2, wheels, wid * 0.13);
  armourHull(cr, len, wid, col, c.rng);
  // Cab with a windscreen at the front.
  roundRectPath(cr, len * 0.22, -wid * 0.32, len * 0.22, wid * 0.64, 3);
  litFill(cr, col.shade(1.1), len * 0.2, 1.2);
  roundRectPath(cr, len * 0.38, -wid * 0.26, len * 0.05, wid * 0.52, 1.5);
  flatFill(cr, rgb(60, 90, 110));
}

// Twelve bags sit every 30 degrees at radius 22. Save and restore keep each rotation from adding
// onto the last.
void emplacement(Cell& c) {
  cairo_t* cr = c.cr;
  // Sandbagged ring around the gun pit.
  for (int i = 0; i < 12; ++i) {
    double a = i * kPi / 6;
    cairo_save(cr);
    cairo_rotate(cr, a);
    ellipsePath(cr, 22, 0, 6, 8);
    litFill(cr, pal::kKhaki, 8, 1);
    cairo_restore(cr);
  }
  circlePath(cr, 0, 0, 17);
  litFill(cr, pal::kArmourDark, 17, 1.4);
}

// An octagon whose corners are cut at 55% of the half size; size 84 gives a half size of 42 and
// cuts at 23.1.
void installation(Cell& c, double size) {
  cairo_t* cr = c.cr;
  double h = size / 2;
  polyPath(cr, {{h, -h * 0.55}, {h * 0.55, -h}, {-h * 0.55, -h}, {-h, -h * 0.55}, {-h, h * 0.55},
                {-h * 0.55, h}, {h * 0.55, h}, {h, h * 0.55}});
  litFill(cr, rgb(130, 126, 110), h, 2);
  polyPath(cr, {{h * 0.75, -h * 0.4}, {h * 0.4, -h * 0.75}, {-h * 0.4, -h * 0.75}, {-h * 0.75, -h * 0.4},
                {-h * 0.75, h * 0.4}, {-h * 0.4, h * 0.75}, {h * 0.4, h * 0.75}, {h * 0.75, h * 0.4}});
  litFill(cr, rgb(110, 108, 96), h, 1.2);
  // Warning stripes on the rim.
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * kPi / 2 + kPi / 4);
    cairo_rectangle(cr, h * 0.78, -4, h * 0.12, 8);
    flatFill(cr, rgb(220, 180, 40));
    cairo_restore(cr);
  }
  circlePath(cr, 0, 0, h * 0.45);
  flatFill(cr, rgb(60, 58, 52), 1.2);
}

void crawlerBody(Cell& c, double r, bool six) {
  cairo_t* cr = c.cr;
  // Hip sockets where the leg parts attach.
  int legs = six ? 6 : 4;
  for (int i = 0; i < legs; ++i) {
    double a = six ? (i * kPi / 3 + kPi / 6) : (i * kPi / 2 + kPi / 4);
    circlePath(cr, std::cos(a) * r * 0.8, std::sin(a) * r * 0.8, r * 0.22);
    litFill(cr, pal::kArmourDark, r * 0.2, 1.2);
  }
  ellipsePath(cr, 0, 0, r, r * 0.85);
  litFill(cr, pal::kArmour, r, 2);
  ellipsePath(cr, -r * 0.1, 0, r * 0.7, r * 0.55);
  litFill(cr, pal::kArmour.shade(1.1), r, 1.2);
  for (int i = 0; i < 5; ++i) {
    double x = -r * 0.5 + i * r * 0.22;
    line(cr, x, -r * 0.35, x, r * 0.35, 1.5, pal::kArmourDark, 0.6);
  }
  // A red eye at the front, on +x.
  circlePath(cr, r * 0.72, 0, r * 0.12);
  flatFill(cr, rgb(255, 70, 40));
}

}  // namespace

// Registers every ground picture under kDir, all Keyed.
void addGroundArt(Catalogue& c) {
  // Tank hulls by cell: small, medium, heavy, light, medium (missile).
  struct Tank {
    const char* file;
    int w, h;
    double len, wid;
    Col col;
  };
  // w and h are the cell size; len and wid leave a margin inside it, for example 44 x 34 in 64 x
  // 48.
  const Tank tanks[] = {{"teki01.bmp", 64, 48, 44, 34, pal::kArmour},
                        {"teki01_02.bmp", 96, 80, 64, 56, pal::kArmour},
                        {"teki01_03.bmp", 96, 80, 70, 58, pal::kRust},
                        {"teki01_04.bmp", 48, 40, 34, 28, pal::kKhaki},
                        {"teki01_05.bmp", 96, 80, 64, 56, pal::kArmourDark.mix(pal::kKhaki, 0.5)}};
  for (const Tank& t : tanks)
    addSingle(c, kDir + t.file, t.w, t.h, Finish::Keyed, [t](Cell& cell) { tankHull(cell, t.len, t.wid, t.col); });
  addSingle(c, kDir + "teki02.bmp", 64, 64, Finish::Keyed, emplacement);
  // A 29-unit blob fills most of the 64 x 64 cell.
  addSingle(c, kDir + "teki02shadow.bmp", 64, 64, Finish::Keyed,
            [](Cell& cell) { shadowBlob(cell.cr, 29, 29, 0.9); });
  addSingle(c, kDir + "teki04.bmp", 96, 96, Finish::Keyed, [](Cell& cell) { installation(cell, 84); });
  addSingle(c, kDir + "teki04_2.bmp", 128, 128, Finish::Keyed, [](Cell& cell) { installation(cell, 116); });
  addSingle(c, kDir + "teki06.bmp", 128, 128, Finish::Keyed,
            [](Cell& cell) { roadVehicle(cell, 116, 92, pal::kKhaki, 4); });
  addSingle(c, kDir + "teki07.bmp", 192, 128, Finish::Keyed,
            [](Cell& cell) { roadVehicle(cell, 176, 108, pal::kArmour, 5); });
  addSingle(c, kDir + "teki10.bmp", 128, 128, Finish::Keyed, [](Cell& cell) { crawlerBody(cell, 50, false); });
  addSingle(c, kDir + "teki11.bmp", 192, 192, Finish::Keyed, [](Cell& cell) { crawlerBody(cell, 86, true); });
  struct Car {
    const char* file;
    int w, h;
    double len, wid;
  };
  // Cars share a khaki colour mixed 30% toward rust.
  const Car cars[] = {{"teki13.bmp", 64, 40, 58, 30}, {"teki13_02.bmp", 96, 56, 84, 44}, {"teki13_03.bmp", 128, 72, 118, 60}};
  for (const Car& k : cars)
    addSingle(c, kDir + k.file, k.w, k.h, Finish::Keyed,
              [k](Cell& cell) { roadVehicle(cell, k.len, k.wid, pal::kKhaki.mix(pal::kRust, 0.3), 3); });
}

}  // namespace forge::art
