// Enemy aircraft of the standard set: steel bodies with red markings, amber
// canopies; their wrecks; the shared jet flames and glow overlay.
#include <algorithm>
#include <cmath>
#include <string>

#include "art/aircraft.hpp"
#include "art/catalogue.hpp"
#include "art/draw.hpp"

namespace forge::art {

namespace {

// Registers the standard set's enemy pictures in the catalogue. Four plane specs are drawn intact,
// and again as wrecks under a zangai/ subfolder with the same file name, both by drawPlane. A
// heavy plane, a three-bladed drone, two six-cell sheets that open as the cell index rises, a
// jet-flame sheet and a glow overlay follow. Wreck painters are handed the cell's Rng, which
// scorch consumes, so burn marks follow that cell's random stream. Planes are drawn around the
// cell centre with the nose at positive x.
const std::string kDir = "data/enemy/standard1/";

// Seven dark patches are scattered within ±0.7r along and ±0.25r across, then three fire spots
// within ±0.5r by ±0.4r. Each pass draws 27 values from rng in a fixed order, so changing a count
// shifts every later mark.
void scorch(cairo_t* cr, double r, Rng& rng) {
  // Burnt patches and torn edges on a wreck.
  for (int i = 0; i < 7; ++i) {
    double x = rng.range(-r * 0.7, r * 0.7), y = rng.range(-r * 0.25, r * 0.25), s = rng.range(0.1, 0.25) * r;
    glow(cr, x, y, s, rgb(20, 16, 12), 0.9);
  }
  for (int i = 0; i < 3; ++i) {
    double x = rng.range(-r * 0.5, r * 0.5), y = rng.range(-r * 0.4, r * 0.4);
    glow(cr, x, y, r * 0.12, pal::kFire, 0.9);
  }
}

}  // namespace

// Paints back to front: wings with tip bands and tail planes, then engines, fuselage, red nose,
// spine and canopy, and last the scorch marks. A wreck is darkened, loses one wing tip and its
// canopy, and is scorched only when rng is non-null.
void drawPlane(cairo_t* cr, const PlaneSpec& p, bool wreck, Rng* rng) {
  // Wreck body is shaded to 45% and then mixed 30% toward a brown. Its accent is shaded to 40%.
  Col body = wreck ? p.body.shade(0.45).mix(rgb(60, 40, 30), 0.3) : p.body;
  Col accent = wreck ? p.accent.shade(0.4) : p.accent;
  // Wings: leading edge from the root to the tip, trailing edge back.
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    // Scaling y by side mirrors the one half-outline: with side = -1 the negative-y points land on
    // the other side of the fuselage.
    cairo_scale(cr, 1, side);
    // Only the side = +1 pass is cut, so exactly one wing loses 40% of its span, and its red band
    // moves in with it.
    double cut = wreck && side > 0 ? 0.6 : 1.0;  // a wreck has lost a wing tip
    // The wing root sits at 0.8 body half-widths, inside the fuselage outline, so the fuselage
    // drawn later hides the seam.
    polyPath(cr, {{p.wingRootX, -p.bodyW * 0.8},
                  {p.wingTipX, -p.span * cut},
                  {p.wingTipX - p.tipChord, -p.span * cut},
                  {p.wingRootX - p.rootChord, -p.bodyW * 0.8}});
    litFill(cr, body.shade(0.92), p.span, 1.4);
    // Red band near the tip.
    polyPath(cr, {{p.wingTipX, -p.span * cut},
                  {p.wingTipX - p.tipChord, -p.span * cut},
                  {p.wingTipX - p.tipChord * 1.05, -p.span * cut * 0.8},
                  {p.wingTipX - 1, -p.span * cut * 0.8}});
    flatFill(cr, accent);
    // Tail plane.
    polyPath(cr, {{p.tailRootX + p.tailChord, -p.bodyW * 0.6},
                  {p.tailRootX + p.tailChord * 0.3, -p.tailSpan},
                  {p.tailRootX, -p.tailSpan},
                  {p.tailRootX, -p.bodyW * 0.6}});
    litFill(cr, body.shade(0.85), p.tailSpan, 1.2);
    // Restoring here undoes the mirror before the next side and before the unmirrored engines and
    // fuselage.
    cairo_restore(cr);
  }
  // Engines under the wings.
  for (int e = 0; e < p.engines; ++e) {
    // e/2 picks the pair and e%2 the side: engines 0 and 1 sit at ∓0.35 span, 2 and 3 at ∓0.65
    // span. The bomber (span 92, two engines) gets y = −32.2 and +32.2.
    double y = p.span * (0.35 + 0.3 * (e / 2)) * ((e % 2) ? 1 : -1);
    double x = p.wingRootX - p.rootChord * 0.2;
    // The pod runs from the wing root's leading edge back 0.9 root chords and is 0.7 body
    // half-widths tall.
    roundRectPath(cr, x - p.rootChord * 0.7, y - p.bodyW * 0.35, p.rootChord * 0.9, p.bodyW * 0.7, p.bodyW * 0.3);
    litFill(cr, body.shade(0.7), p.rootChord, 1.2);
  }
  // Fuselage.
  symPath(cr, {{p.noseX, 0},
               {p.noseX - p.bodyW * 1.2, -p.bodyW * 0.7},
               {p.noseX - p.bodyW * 2.5, -p.bodyW},
               {p.tailEndX + p.bodyW, -p.bodyW * 0.8},
               {p.tailEndX - 2, -p.bodyW * 0.45}});
  litFill(cr, body, p.noseX - p.tailEndX, 1.5);
  // Red nose and spine.
  symPath(cr, {{p.noseX, 0}, {p.noseX - p.bodyW * 1.2, -p.bodyW * 0.7}, {p.noseX - p.bodyW * 1.4, 0}});
  flatFill(cr, accent);
  // The spine runs from 3.5 body half-widths behind the nose to just ahead of the tail. It is at
  // least 1 wide so thin bodies still show it.
  line(cr, p.noseX - p.bodyW * 3.5, 0, p.tailEndX + p.bodyW, 0, std::max(1.0, p.bodyW * 0.2), body.shade(0.6), 0.8);
  // Canopy offset and size scale with body width but are capped at 26 back and 10 by 5. For kHeavy
  // (bodyW 26) the uncapped offset would be 67.6 behind the nose.
  if (!wreck) canopy(cr, p.noseX - std::min(p.bodyW * 2.6, 26.0), 0, std::min(p.bodyW * 1.3, 10.0),
                    std::min(p.bodyW * 0.55, 5.0), pal::kCanopy);
  // The scorch radius is half the fuselage length: kHeavy gives (70 − (−84)) / 2 = 77.
  if (wreck && rng) scorch(cr, (p.noseX - p.tailEndX) / 2, *rng);
}

namespace {

// Field order follows PlaneSpec: noseX, tailEndX, bodyW, span, wingRootX, wingTipX, rootChord,
// tipChord, tailRootX, tailSpan, tailChord, body, accent, engines.
const PlaneSpec kDiver{26, -22, 5, 28, 6, -10, 16, 8, -18, 12, 7, pal::kSteel, pal::kRed, 0};
const PlaneSpec kFighter{21, -18, 4, 21, 4, -9, 12, 6, -15, 9, 6, rgb(170, 150, 140), pal::kRed, 0};
// The tip leading edge (4) lies ahead of the root (−6), so this plane's wings sweep forward.
const PlaneSpec kHunter{20, -19, 4.5, 20, -6, 4, 10, 7, -16, 8, 5, rgb(120, 130, 150), pal::kRed, 0};
const PlaneSpec kBomber{60, -54, 11, 92, 14, -22, 36, 16, -50, 20, 24, rgb(140, 150, 160), pal::kRed, 2};
const PlaneSpec kHeavy{70, -84, 26, 40, 10, -20, 40, 24, -80, 26, 34, rgb(120, 126, 136), pal::kRed, 0};

// Three blades at 120° steps, each with a red tip patch, surround a 12-radius hub. An intact drone
// gets a red-tinted canopy; a wreck gets a dark disc and scorch marks of radius 20.
void drone(Cell& c, bool wreck) {
  cairo_t* cr = c.cr;
  Col body = wreck ? pal::kSteelDark.shade(0.5) : pal::kSteel;
  for (int i = 0; i < 3; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * 2 * kPi / 3);
    polyPath(cr, {{8, -6}, {27, -10}, {29, -2}, {10, 5}});
    litFill(cr, body.shade(0.9), 28, 1.3);
    polyPath(cr, {{25, -10}, {29, -9}, {29, -2}, {26, -2}});
    flatFill(cr, wreck ? pal::kRed.shade(0.4) : pal::kRed);
    cairo_restore(cr);
  }
  circlePath(cr, 0, 0, 12);
  litFill(cr, body, 12, 1.5);
  circlePath(cr, 0, 0, 6);
  if (wreck) flatFill(cr, rgb(30, 24, 20));
  else canopy(cr, 0, 0, 6, 6, rgb(255, 80, 60));
  if (wreck) scorch(cr, 20, c.rng);
}

// Gunship unfolding its side pods over six cells.
void gunship(Cell& c) {
  cairo_t* cr = c.cr;
  // open runs 0 to 1 over cells 0..5. The pods move out from y = 14 to 44, the struts grow from 10
  // to 38 long, and the barrels from 2 to 16.
  double open = c.index / 5.0;
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_scale(cr, 1, side);
    cairo_translate(cr, -6, -14 - 30 * open);
    roundRectPath(cr, -22, -9, 42, 18, 6);
    litFill(cr, pal::kSteel.shade(0.85), 22, 1.4);
    roundRectPath(cr, 14, -4, 14 * open + 2, 8, 2);
    litFill(cr, pal::kSteelDark, 10, 1);
    rivet(cr, -10, 0, 2.5, pal::kRed);
    // The struts are drawn after the restore in unmirrored space, so side is applied to their y by
    // hand.
    cairo_restore(cr);
    // Struts
    line(cr, -6, side * 10, -6, side * (10 + 28 * open), 4, pal::kSteelDark);
  }
  symPath(cr, {{40, 0}, {30, -8}, {6, -13}, {-30, -12}, {-40, -6}});
  litFill(cr, pal::kSteel, 40, 1.6);
  symPath(cr, {{40, 0}, {30, -8}, {27, 0}});
  flatFill(cr, pal::kRed);
  canopy(cr, 20, 0, 8, 4, pal::kCanopy);
}

// Six cells in which both wings rotate back by up to 0.9 radians as the index goes 0..5. The
// rotation is applied inside the mirror, so the two wings swing symmetrically.
void attacker(Cell& c) {
  cairo_t* cr = c.cr;
  double open = c.index / 5.0;
  for (int side = -1; side <= 1; side += 2) {
    cairo_save(cr);
    cairo_scale(cr, 1, side);
    cairo_rotate(cr, -0.9 * open);
    polyPath(cr, {{2, -3}, {-6, -13}, {-11, -12}, {-6, -3}});
    litFill(cr, pal::kSteel, 12, 1);
    cairo_restore(cr);
  }
  symPath(cr, {{13, 0}, {6, -4}, {-10, -4}, {-12, -2}});
  litFill(cr, rgb(170, 150, 140), 12, 1.2);
  circlePath(cr, 4, 0, 2);
  flatFill(cr, pal::kCanopy);
}

}  // namespace

// Each planes row registers two entries with the same file name, intact in kDir and wrecked in
// zangai/. Only the wreck painters receive the cell's Rng.
void addAircraftArt(Catalogue& c) {
  struct Plane {
    const char* file;
    int size;
    const PlaneSpec* entry;
  };
  const Plane planes[] = {{"teki00.bmp", 64, &kDiver},  {"teki08.bmp", 48, &kFighter},
                          {"teki12.bmp", 48, &kHunter}, {"teki03.bmp", 192, &kBomber}};
  for (const Plane& p : planes) {
    // The bomber's ±92 span fits a 192-tall cell and its 114 length a 128-wide one, so its width
    // is overridden.
    int w = p.entry == &kBomber ? 128 : p.size;
    addSingle(c, kDir + p.file, w, p.size, Finish::Keyed,
              [p](Cell& cell) { drawPlane(cell.cr, *p.entry, false, nullptr); });
    addSingle(c, kDir + "zangai/" + p.file, w, p.size, Finish::Keyed,
              [p](Cell& cell) { drawPlane(cell.cr, *p.entry, true, &cell.rng); });
  }
  addSingle(c, kDir + "teki05.bmp", 160, 160, Finish::Keyed,
            [](Cell& cell) { drawPlane(cell.cr, kHeavy, false, nullptr); });
  addSingle(c, kDir + "zangai/teki05.bmp", 160, 160, Finish::Keyed,
            [](Cell& cell) { drawPlane(cell.cr, kHeavy, true, &cell.rng); });
  addSingle(c, kDir + "teki09.bmp", 64, 64, Finish::Keyed, [](Cell& cell) { drone(cell, false); });
  addSingle(c, kDir + "zangai/teki09.bmp", 64, 64, Finish::Keyed, [](Cell& cell) { drone(cell, true); });
  // Six cells in 3 columns by 2 rows; the painter reads cell.index to set how far the pods have
  // opened.
  addSheet(c, kDir + "teki14.bmp", 6, 3, 2, 96, 128, Finish::Keyed, gunship);
  addSheet(c, kDir + "teki15.bmp", 6, 3, 2, 32, 32, Finish::Keyed, attacker);
  // Jet flames: the nozzle at the centre, the flame toward +x (the part is
  // turned to face backward). Levels grow down the rows; columns flicker.
  addSheet(c, "data/enemy/jet.bmp", 16, 2, 8, 128, 32, Finish::Additive, [](Cell& cell) {
    // Integer division gives eight levels (0..7), one per row of the 2-column sheet, and index % 2
    // picks flicker phase 0 or 0.5. Level 7 yields length 14 + 45.5 = 59.5 and width 8 + 5.6 =
    // 13.6.
    double level = cell.index / 2;
    // The x flip reverses flame's own drawing direction; without it the flame would point the
    // other way.
    cairo_scale(cell.cr, -1, 1);
    flame(cell.cr, 14 + level * 6.5, 8 + level * 0.8, (cell.index % 2) * 0.5, rgb(255, 240, 200),
          rgb(255, 140, 40));
  });
  addSingle(c, "data/enemy/zencho.png", 128, 128, Finish::Alpha,
            [](Cell& cell) { glow(cell.cr, 0, 0, 62, rgb(255, 160, 60), 0.9); });
}

}  // namespace forge::art
