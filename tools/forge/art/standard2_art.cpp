// The second standard enemy set (stages 7 on): the larger heavy bomber with
// its sliding wing gloves and hatch guns, the heavy carrier with side
// launchers that slide out from under its hull and a twin-barrelled turret,
// and the small fighter. One livery for the set: slate-blue armour with
// orange markings, so a player who has met the first set sees new machines.
#include <cmath>
#include <string>

#include "art/aircraft.hpp"
#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/ground.hpp"
#include "art/machine_kit.hpp"

namespace forge::art {

namespace {

const std::string kDir = "data/enemy/standard2/";

constexpr Col kSlate = rgb(104, 116, 138);
constexpr Col kSlateDark = rgb(58, 66, 82);
constexpr Col kOrange = rgb(236, 128, 36);
constexpr Col kBayGlow = rgb(255, 96, 40);

// --- the larger heavy bomber (kind 5) -----------------------------------------
// Body frame: nose at +118, jets at (-55, +-66), wing gloves (parts) resting
// at (-16, +-48), hatch guns at (8, +-24), outer wings round (-20, +-96).

void outerWing(cairo_t* cr, Col body, Col accent, double cut) {
  // Drawn on the -y side; the caller mirrors for the other.
  const double tipY = -136 * cut;
  polyPath(cr, {{62, -18}, {-8 - 60 * (1 - cut), tipY}, {-52 - 16 * (1 - cut), tipY}, {-74, -18}});
  litFill(cr, body.shade(0.9), 130, 1.6);
  seamLine(cr, 30, -40, -20 + 30 * (1 - cut), tipY + 14, body);
  seamLine(cr, -40, -30, -50, tipY + 10, body);
  // Orange band at the tip.
  polyPath(cr, {{-8 - 60 * (1 - cut), tipY}, {-52 - 16 * (1 - cut), tipY}, {-50 - 16 * (1 - cut), tipY + 12},
                {-10 - 58 * (1 - cut), tipY + 12}});
  flatFill(cr, accent);
}

void nacelle(cairo_t* cr, double y, Col body) {
  // An engine pod whose nozzle sits at x -55.
  roundRectPath(cr, -58, y - 11, 74, 22, 10);
  litFill(cr, body.shade(0.75), 37, 1.2);
  grille(cr, -4, y, 12, 14, 3, body.shade(0.8));
  circlePath(cr, -56, y, 8);
  flatFill(cr, rgb(30, 30, 36), 1);
  circlePath(cr, -56, y, 4.5);
  flatFill(cr, rgb(120, 60, 40));
}

void largeBomber(Cell& c, bool wreck) {
  cairo_t* cr = c.cr;
  Col body = wreck ? kSlate.shade(0.45).mix(rgb(60, 40, 30), 0.3) : kSlate;
  Col dark = wreck ? kSlateDark.shade(0.5) : kSlateDark;
  Col accent = wreck ? kOrange.shade(0.35) : kOrange;
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_scale(cr, 1, -side);
    outerWing(cr, body, accent, wreck && side > 0 ? 0.65 : 1.0);
    nacelle(cr, -66, body);
    // Tail plane.
    polyPath(cr, {{-92, -16}, {-112, -58}, {-126, -58}, {-122, -16}});
    litFill(cr, body.shade(0.85), 58, 1.2);
    // The bay the glove uncovers when it slides out: lit from inside.
    roundRectPath(cr, -30, -30, 92, 12, 4);
    flatFill(cr, wreck ? rgb(30, 24, 20) : rgb(40, 20, 16), 1);
    if (!wreck)
      for (int i = 0; i < 4; ++i) glow(cr, -18 + i * 24, -24, 7, kBayGlow, 0.8);
    cairo_restore(cr);
  }
  // Fuselage.
  symPath(cr, {{120, 0}, {104, -14}, {70, -24}, {-60, -24}, {-112, -14}, {-124, -6}});
  litFill(cr, body, 120, 1.8);
  symPath(cr, {{120, 0}, {104, -14}, {100, 0}});
  flatFill(cr, accent);
  seamLine(cr, 60, -20, 60, 20, body);
  seamLine(cr, -30, -22, -30, 22, body);
  seamLine(cr, -80, -18, -80, 18, body);
  line(cr, 88, 0, -110, 0, 2.5, dark, 0.8);
  // A spine of armour with the orange stripe down the back.
  roundRectPath(cr, -70, -8, 130, 16, 6);
  litFill(cr, body.shade(1.08), 70, 1.0);
  line(cr, -64, 0, 54, 0, 3, accent, 0.9);
  // Twin tail fins seen from above.
  for (int side = -1; side <= 1; side += 2) {
    roundRectPath(cr, -124, side * 12 - 3, 40, 6, 2);
    litFill(cr, dark, 20, 1.0);
  }
  if (!wreck) canopy(cr, 96, 0, 10, 7, rgb(120, 230, 255));
  if (wreck) {
    burnDamage(cr, c.rng, -10, 0, 110, 30, 14, true);
    burnDamage(cr, c.rng, -30, -90, 30, 30, 5, false);
  }
}

// Wing glove, cell 0 on the -y side, cell 1 on the +y side; it rests with
// its root against the fuselage (local y +-48 is the centre line).
void wingGlove(Cell& c) {
  cairo_t* cr = c.cr;
  cairo_scale(cr, 1, c.index == 0 ? 1 : -1);
  // Local frame of cell 0: root toward +y (y 48 is the centre line).
  const std::vector<Pt> outline = {{82, 38}, {44, -38}, {-16, -38}, {-22, 38}};
  polyPath(cr, outline);
  litFill(cr, kSlate.shade(1.05), 80, 1.6);
  polyPath(cr, outline);
  bevel(cr, 80, 2.2);
  seamLine(cr, 52, 20, 24, -30, kSlate);
  seamLine(cr, -4, 30, -10, -30, kSlate);
  // Orange edge stripe on the outboard side and rivets along the root.
  polyPath(cr, {{44, -38}, {-16, -38}, {-16, -31}, {40, -31}});
  flatFill(cr, kOrange);
  for (int i = 0; i < 6; ++i) rivet(cr, -12 + i * 16, 32, 1.6, kSlateDark);
  grille(cr, 18, 4, 26, 14, 4, kSlateDark, false);
}

// Hatch gun, cells 2..5 of the row: 2 shut, 5 open.
void hatchGun(Cell& c) {
  double open = c.index / 3.0;
  circlePath(c.cr, 0, 0, 14.5);
  flatFill(c.cr, kSlateDark.shade(0.6), 1);
  irisGun(c.cr, 12.5, open, kSlate.shade(1.1), rgb(60, 60, 66));
  if (c.index == 3) glow(c.cr, 4, 0, 5, kBayGlow, 0.5);
}

// --- the heavy carrier (kind 7) ------------------------------------------------
// Hull from x -92 to +100, +-60 wide; side launchers rest under it at
// (-54, +-32) and slide out to +-80; the turret sits at the centre.

void heavyCarrier(Cell& c) {
  cairo_t* cr = c.cr;
  // Wheel bogies along both sides.
  wheelRow(cr, -70, 80, -56, 6, 12);
  wheelRow(cr, -70, 80, 56, 6, 12);
  armourHull(cr, 190, 116, kSlate.mix(pal::kArmour, 0.25), c.rng);
  // Sloped front armour and a raised cab.
  polyPath(cr, {{98, -40}, {98, 40}, {76, 50}, {76, -50}});
  litFill(cr, kSlate.shade(1.12), 60, 1.2);
  roundRectPath(cr, 50, -30, 30, 60, 6);
  litFill(cr, kSlate.shade(1.05), 40, 1.2);
  roundRectPath(cr, 72, -22, 6, 44, 2);
  flatFill(cr, rgb(60, 130, 170));
  // The launcher wells the side pods slide out of.
  for (int side = -1; side <= 1; side += 2) {
    roundRectPath(cr, -78, side * 50 - 8, 48, 16, 4);
    flatFill(cr, rgb(28, 28, 32), 1);
    hazardStripes(cr, -78, side * 50 - (side > 0 ? -4 : 8), 48, 4, 6);
  }
  // Turret ring and engine deck.
  circlePath(cr, 0, 0, 30);
  flatFill(cr, kSlateDark.shade(0.7), 1.2);
  boltRing(cr, 0, 0, 27, 12, 1.4, kSlate);
  grille(cr, -60, 0, 22, 40, 5, kSlateDark);
  exhaustPort(cr, -84, -22, 5);
  exhaustPort(cr, -84, 22, 5);
  line(cr, -40, -40, 40, -40, 3, kOrange, 0.9);
  line(cr, -40, 40, 40, 40, 3, kOrange, 0.9);
}

void sideLauncher(Cell& c) {
  cairo_t* cr = c.cr;
  // The rail arm toward the hull on both sides (the same picture serves both).
  roundRectPath(cr, -10, -26, 20, 52, 4);
  litFill(cr, kSlateDark, 26, 1.0);
  roundRectPath(cr, -24, -16, 48, 32, 6);
  litFill(cr, kSlate.shade(0.95), 24, 1.4);
  roundRectPath(cr, -24, -16, 48, 32, 6);
  bevel(cr, 24, 1.6);
  // Four tubes facing forward.
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      circlePath(cr, 14 + j * -10, -7 + i * 14, 4.5);
      flatFill(cr, rgb(26, 24, 24), 1);
      circlePath(cr, 14 + j * -10, -7 + i * 14, 2);
      flatFill(cr, kOrange.shade(0.7));
    }
  hazardStripes(cr, -22, -3, 10, 6, 4);
}

void carrierTurret(Cell& c) {
  cairo_t* cr = c.cr;
  if (c.index == 0) {
    // The turret body: a low dome, the barrels are the overlay.
    circlePath(cr, 0, 0, 22);
    litFill(cr, kSlate.shade(1.1), 22, 1.6);
    circlePath(cr, 0, 0, 22);
    bevel(cr, 22, 2.0);
    roundRectPath(cr, 6, -14, 14, 28, 4);
    litFill(cr, kSlateDark, 14, 1.0);
    roundHatch(cr, -8, 0, 6, kSlate);
    line(cr, -18, -12, -18, 12, 2, kOrange, 0.9);
    return;
  }
  // The twin barrels, drawn 32 ahead of the turret's centre.
  for (int side = -1; side <= 1; side += 2) {
    roundRectPath(cr, -28, side * 9 - 3.5, 56, 7, 2);
    litFill(cr, rgb(70, 72, 80), 28, 1.0);
    roundRectPath(cr, 22, side * 9 - 4.5, 8, 9, 2);
    flatFill(cr, rgb(40, 40, 46), 1);
  }
}

// --- the small fighter (kind 13) -----------------------------------------------
const PlaneSpec kSmallFighter{19, -17, 3.5, 18, 3, -11, 12, 5, -14, 8, 5, kSlate.shade(1.15), kOrange, 0};

}  // namespace

void addStandardSecondArt(Catalogue& c) {
  addGrainedSingle(c, kDir + "teki05.bmp", 256, 288, [](Cell& cell) { largeBomber(cell, false); });
  addGrainedSingle(c, kDir + "zangai/teki05.bmp", 256, 288, [](Cell& cell) { largeBomber(cell, true); });
  addSheet(c, kDir + "part05_00.bmp", 2, 1, 2, 192, 96, Finish::Keyed, wingGlove);
  addSheet(c, kDir + "part05_01.bmp", 4, 2, 2, 32, 32, Finish::Keyed, hatchGun);
  addGrainedSingle(c, kDir + "teki07.bmp", 224, 160, heavyCarrier);
  addSingle(c, kDir + "part07_00.bmp", 64, 64, Finish::Keyed, sideLauncher);
  addSheet(c, kDir + "part07_01.bmp", 2, 1, 2, 64, 64, Finish::Keyed, carrierTurret);
  addSingle(c, kDir + "teki13.bmp", 48, 48, Finish::Keyed,
            [](Cell& cell) { drawPlane(cell.cr, kSmallFighter, false, nullptr); });
}

}  // namespace forge::art
