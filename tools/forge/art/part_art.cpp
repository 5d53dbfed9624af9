// Parts of the standard set: turrets, wing guns, hatches, launchers, legs and
// the caterpillar tracks.
#include <cmath>
#include <string>

#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/ground.hpp"

namespace forge::art {

namespace {

// Folder for every file here except the track sheet, which is given its own full path.
const std::string kDir = "data/enemy/standard1/";

void bomberWing(Cell& c) {
  // Cell 0 hangs on the -y side, cell 1 on the +y side; the root faces the body.
  cairo_t* cr = c.cr;
  double s = c.index == 0 ? 1 : -1;
  // Flipping y mirrors every later shape, the turret at (10, 6) included, so one set of
  // coordinates serves both wings.
  cairo_scale(cr, 1, s);
  polyPath(cr, {{34, 60}, {6, -58}, {-26, -58}, {-40, 60}});
  litFill(cr, rgb(120, 126, 136), 60, 1.6);
  polyPath(cr, {{6, -58}, {-26, -58}, {-24, -44}, {4, -44}});
  flatFill(cr, pal::kRed);
  // Two engine pods per wing, centred at y 26 and -14, each with a dark round mouth at its +x end.
  for (int e = 0; e < 2; ++e) {
    double y = e == 0 ? 26 : -14;
    roundRectPath(cr, -34, y - 8, 62, 16, 7);
    litFill(cr, pal::kSteelDark, 30, 1.2);
    circlePath(cr, 26, y, 5);
    flatFill(cr, rgb(40, 40, 44));
  }
  cairo_save(cr);
  cairo_translate(cr, 10, 6);
  gunTurret(cr, 8, 2, 14, pal::kSteel);
  cairo_restore(cr);
}

}  // namespace

void addPartArt(Catalogue& c) {
  // Copied into the two lambdas that follow through their [=] capture.
  Col tankTurret = pal::kArmour.shade(1.1);
  addSingle(c, kDir + "part01_00.bmp", 48, 48, Finish::Keyed,
            [=](Cell& cell) { gunTurret(cell.cr, 11, 1, 16, tankTurret); });
  addSingle(c, kDir + "part01_02_00.bmp", 64, 64, Finish::Keyed,
            [=](Cell& cell) { gunTurret(cell.cr, 16, 1, 26, tankTurret); });
  addSheet(c, kDir + "part01_03_00.bmp", 4, 2, 2, 64, 64, Finish::Keyed, [](Cell& cell) {
    // The last argument alternates 0 and 4 between even and odd cells.
    gunTurret(cell.cr, 16, 2, 22, pal::kRust.shade(1.1), (cell.index % 2) * 4);
  });
  addSingle(c, kDir + "part01_04_00.bmp", 40, 40, Finish::Keyed,
            [](Cell& cell) { gunTurret(cell.cr, 8, 1, 12, pal::kKhaki); });
  addSingle(c, kDir + "part01_05_00.bmp", 64, 64, Finish::Keyed,
            [](Cell& cell) { launcher(cell.cr, 36, 30, 0.7, pal::kArmourDark.mix(pal::kKhaki, 0.6)); });
  addSingle(c, kDir + "part03_00.bmp", 48, 48, Finish::Keyed,
            [](Cell& cell) { gunTurret(cell.cr, 10, 2, 16, pal::kKhaki); });
  addSingle(c, kDir + "part04_00.bmp", 64, 64, Finish::Keyed,
            [](Cell& cell) { gunTurret(cell.cr, 15, 2, 22, rgb(140, 136, 120)); });
  addSingle(c, kDir + "part09_00.bmp", 64, 64, Finish::Keyed, [](Cell& cell) {
    // The drone's spinning top: blurred blades round a hub.
    for (int i = 0; i < 4; ++i) {
      cairo_save(cell.cr);
      cairo_rotate(cell.cr, i * kPi / 2);
      // Each blade is an ellipse centred 14 out with half-length 14, so it runs from the hub to
      // 28, inside the cell's half-width of 32.
      ellipsePath(cell.cr, 14, 0, 14, 3);
      setCol(cell.cr, pal::kSteel.mix(pal::kWhite, 0.3), 0.9);
      cairo_fill(cell.cr);
      cairo_restore(cell.cr);
    }
    circlePath(cell.cr, 0, 0, 5);
    litFill(cell.cr, pal::kRed, 5, 1);
  });
  addSingle(c, kDir + "part04_02.bmp", 96, 96, Finish::Keyed,
            [](Cell& cell) { gunTurret(cell.cr, 22, 3, 30, rgb(140, 136, 120)); });
  // Two 160 x 128 cells stacked; the wing's y range of -58..60 fits within the cell's half-height
  // of 64.
  addSheet(c, kDir + "part05_00.bmp", 2, 1, 2, 160, 128, Finish::Keyed, bomberWing);
  addSheet(c, kDir + "part06_00.bmp", 4, 2, 2, 64, 64, Finish::Keyed,
           [](Cell& cell) { launcher(cell.cr, 40, 30, cell.index / 3.0, pal::kKhaki.shade(0.9)); });
  addSingle(c, kDir + "part06_01.bmp", 64, 64, Finish::Keyed, [](Cell& cell) {
    circlePath(cell.cr, 0, 0, 24);
    setCol(cell.cr, pal::kArmourDark);
    cairo_set_line_width(cell.cr, 5);
    cairo_stroke(cell.cr);
    gunTurret(cell.cr, 13, 2, 20, pal::kKhaki);
  });
  addSheet(c, kDir + "part07_00.bmp", 4, 2, 2, 64, 64, Finish::Keyed,
           [](Cell& cell) { launcher(cell.cr, 48, 36, cell.index / 3.0, pal::kArmour); });
  addSingle(c, kDir + "part07_01.bmp", 64, 64, Finish::Keyed,
            [](Cell& cell) { gunTurret(cell.cr, 16, 2, 24, pal::kArmour.shade(1.1)); });
  // Crawler legs: hip, segment, outer segment, foot.
  for (int k = 0; k < 2; ++k) {
    std::string f = kDir + (k == 0 ? "part10_00.bmp" : "part11_00.bmp");
    double s = k == 0 ? 1.0 : 1.15;
    addSheet(c, f, 4, 2, 2, 96, 64, Finish::Keyed, [s](Cell& cell) {
      Col leg = pal::kArmourDark.mix(pal::kArmour, 0.5);
      // Cells 0 and 3 return early, so only cells 1 and 2 reach legSegment; the outer segment is
      // longer, 70 * s against 60 * s, which is 80.5 on the 1.15 scale in a 96-wide cell.
      if (cell.index == 3) return footPad(cell.cr, 14 * s, leg);
      if (cell.index == 0) {
        circlePath(cell.cr, 0, 0, 16 * s);
        litFill(cell.cr, leg, 16 * s, 1.4);
        return;
      }
      legSegment(cell.cr, (cell.index == 2 ? 70 : 60) * s, 13 * s, leg);
    });
  }
  addSheet(c, kDir + "part10_01.bmp", 4, 2, 2, 96, 96, Finish::Keyed, [](Cell& cell) {
    gunTurret(cell.cr, 22, 2, 30, pal::kArmour.shade(1.1), (cell.index % 2) * 5);
  });
  addSingle(c, kDir + "part10_02.bmp", 64, 48, Finish::Keyed,
            [](Cell& cell) { gunTurret(cell.cr, 9, 1, 22, pal::kArmour); });
  addSingle(c, kDir + "part11_01.bmp", 64, 64, Finish::Keyed,
            [](Cell& cell) { gunTurret(cell.cr, 16, 2, 24, pal::kArmour.shade(1.1)); });
  addSheet(c, kDir + "part11_02.bmp", 6, 3, 2, 32, 64, Finish::Keyed, [](Cell& cell) {
    // Hatch gun rising out of its hatch (cells 5..10 of the row).
    double open = cell.index / 5.0;
    roundRectPath(cell.cr, -12, -26, 24, 52, 4);
    litFill(cell.cr, pal::kArmourDark, 26, 1.2);
    // The inner panel's top moves from -22 to -2 while its height drops from 44 to 24, so its
    // bottom edge stays at 22 as it shrinks.
    roundRectPath(cell.cr, -9, -22 + 20 * open, 18, 44 - 20 * open, 3);
    litFill(cell.cr, pal::kArmour, 20, 1);
    // Only cells 2 to 5 (open 0.4 and up) show the gun; at cell 5 its first and third arguments
    // are 7 and 10.
    if (open > 0.3) gunTurret(cell.cr, 7 * open, 1, 10 * open, pal::kKhaki);
  });
  const char* cars[3] = {"part13_00.bmp", "part13_02.bmp", "part13_03.bmp"};
  for (int k = 0; k < 3; ++k) {
    int s = 32 + 8 * k;
    // Cells grow 32, 40 and 48, and the turret arguments grow with them; k is captured by value,
    // so each painter keeps its own k after the loop moves on.
    addSingle(c, kDir + cars[k], s, s, Finish::Keyed,
              [k](Cell& cell) { gunTurret(cell.cr, 6 + 2 * k, 1, 9 + 3 * k, pal::kKhaki); });
  }
  addSheet(c, "data/enemy/cata.bmp", 4, 2, 2, 96, 32, Finish::Keyed,
           [](Cell& cell) { trackStrip(cell.cr, 90, 26, cell.index / 4.0); });
}

}  // namespace forge::art
