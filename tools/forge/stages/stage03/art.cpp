// Stage 3 cast: the siege crawler with its skirts, deck guns, mortar pods and
// main turret; the ground batteries; the missile gunship; the fortress with
// its core and turrets; the girder cover and the sunken yard; the spiral
// bullet and the concrete dust.
//
// Every picture is drawn in the frame its part uses in play (+x forward):
// the places below are the part offsets the game gives the crawler, the
// gunship and the fortress, so the pieces line up when they are assembled.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/machine_kit.hpp"

namespace forge::stage03 {

using namespace art;

namespace {

const std::string kDir = "data/enemy/stage03/";

// A siege army in slate grey and oxide red, with sodium-yellow lamps.
constexpr Col kSlate = rgb(96, 104, 110);
constexpr Col kSlateDark = rgb(60, 66, 72);
constexpr Col kOxide = rgb(150, 70, 46);
constexpr Col kGunSteel = rgb(78, 80, 84);
constexpr Col kLamp = rgb(255, 206, 90);
constexpr Col kCharred = rgb(40, 36, 34);
constexpr Col kConcrete = rgb(150, 146, 136);
constexpr Col kConcreteDark = rgb(104, 100, 92);
constexpr Col kIon = rgb(120, 230, 255);

// Crawler layout (body frame).
constexpr double kHullHalfL = 150, kHullHalfW = 66;
constexpr Pt kTurretAt{-40, 0};
constexpr Pt kPodAt{76, 16};
constexpr Pt kDeckGuns[5] = {{118, 40}, {70, 52}, {14, 56}, {-88, 52}, {-132, 30}};

// Gunship layout: the four pods of missile tubes.
constexpr double kPodForward = -16;
constexpr double kPodSides[4] = {-73, -21, 21, 73};
constexpr Pt kTubeMouths[4] = {{5, -5}, {5, 5}, {-5, -5}, {-5, 5}};

// Fortress layout: the core in the middle, turrets fore and aft.
constexpr double kTurretRows[3] = {-27, 0, 27};

// --- the crawler ------------------------------------------------------------------

void crawlerHull(Cell& c, bool burnt) {
  cairo_t* cr = c.cr;
  Col hull = burnt ? kCharred : kSlate;
  Col deck = burnt ? kCharred.shade(0.85) : kSlateDark;
  // The live hull leaves its track wells open, so the running tracks drawn
  // beneath it show between the skirts; the burnt hull has lost its tracks
  // and shows the empty wells.
  if (burnt) {
    for (int s = -1; s <= 1; s += 2) {
      roundRectPath(cr, -kHullHalfL + 4, s * 112 - 46, 2 * kHullHalfL - 8, 92, 14);
      flatFill(cr, rgb(30, 28, 26), 1.2);
    }
  }
  // The hull: a long wedge, the nose sloped steeply.
  std::vector<Pt> outline = {{kHullHalfL, -kHullHalfW + 30}, {kHullHalfL - 26, -kHullHalfW},
                             {-kHullHalfL + 12, -kHullHalfW}, {-kHullHalfL, -kHullHalfW + 12},
                             {-kHullHalfL, kHullHalfW - 12}, {-kHullHalfL + 12, kHullHalfW},
                             {kHullHalfL - 26, kHullHalfW}, {kHullHalfL, kHullHalfW - 30}};
  polyPath(cr, outline);
  litFill(cr, hull, 160, 2.2);
  polyPath(cr, outline);
  bevel(cr, 160, 6, 0.9);
  // Glacis plate and its oxide warning band.
  polyPath(cr, {{kHullHalfL, -36}, {kHullHalfL - 22, -56}, {kHullHalfL - 22, 56}, {kHullHalfL, 36}});
  litFill(cr, hull.shade(1.1), 60, 1.2);
  if (!burnt) hazardStripes(cr, kHullHalfL - 18, -30, 10, 60, 10);
  // Deck plating with seams.
  roundRectPath(cr, -kHullHalfL + 10, -kHullHalfW + 10, 2 * kHullHalfL - 40, 2 * kHullHalfW - 20, 8);
  litFill(cr, deck, 150, 1.2);
  for (double x : {-100.0, -10.0, 44.0, 104.0}) seamLine(cr, x, -54, x, 54, deck);
  // Engine deck at the stern: two big grilles and four exhaust stacks.
  for (int s = -1; s <= 1; s += 2) {
    grille(cr, -116, s * 26, 30, 34, 6, deck);
    exhaustPort(cr, -140, s * 48, 8, !burnt);
    exhaustPort(cr, -140, s * 20, 6, !burnt);
  }
  // Turret ring, pod wells, deck-gun sockets.
  circlePath(cr, kTurretAt.x, kTurretAt.y, 58);
  litFill(cr, deck.shade(0.7), 58, 1.4);
  circlePath(cr, kTurretAt.x, kTurretAt.y, 50);
  flatFill(cr, burnt ? rgb(12, 10, 8) : rgb(34, 34, 32));
  boltRing(cr, kTurretAt.x, kTurretAt.y, 54, 18, 1.6, deck);
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, kPodAt.x - 26, s * kPodAt.y - 14, 52, 28, 6);
    flatFill(cr, rgb(28, 26, 24), 1.0);
    for (const Pt& g : kDeckGuns) {
      circlePath(cr, g.x, s * g.y, 15);
      litFill(cr, deck.shade(0.8), 15, 1.0);
    }
  }
  // Headlamps and the command slit at the nose.
  for (int s = -1; s <= 1; s += 2) {
    circlePath(cr, kHullHalfL - 8, s * 24, 4.5);
    flatFill(cr, burnt ? rgb(30, 26, 22) : kLamp, 1);
    if (!burnt) glow(cr, kHullHalfL - 4, s * 24, 12, kLamp, 0.5);
  }
  roundRectPath(cr, 120, -14, 8, 28, 3);
  flatFill(cr, burnt ? rgb(20, 16, 12) : rgb(255, 120, 40), 0.8);
  if (burnt) {
    hotBlob(cr, kTurretAt.x, 0, 34, pal::kFire, 0.9);
    glow(cr, kTurretAt.x, 0, 54, pal::kFireDeep, 0.7);
    burnDamage(cr, c.rng, 0, 0, 150, 60, 26, true);
    for (int s = -1; s <= 1; s += 2) hotBlob(cr, kPodAt.x, s * kPodAt.y, 12, pal::kFire, 0.8);
  } else {
    // Oxide panels along the flanks: the crawler's colours.
    for (int s = -1; s <= 1; s += 2) {
      roundRectPath(cr, -60, s * 60 - 4, 110, 8, 2);
      flatFill(cr, kOxide);
    }
  }
}

// One armour skirt over a track, 72 long; cell 1 lies fallen on the ground.
void skirt(Cell& c, bool fallen) {
  cairo_t* cr = c.cr;
  Col plate = fallen ? kCharred.mix(kSlate, 0.4) : kSlate.shade(0.95);
  if (fallen) cairo_rotate(cr, 0.18);
  std::vector<Pt> shape = {{36, -18}, {30, -22}, {-32, -22}, {-36, -16}, {-36, 16}, {-32, 22}, {30, 22}, {36, 18}};
  polyPath(cr, shape);
  litFill(cr, plate, 40, 1.6);
  polyPath(cr, shape);
  bevel(cr, 40, 3);
  for (double x : {-24.0, 0.0, 24.0}) {
    rivet(cr, x, -16, 2, plate);
    rivet(cr, x, 16, 2, plate);
  }
  seamLine(cr, -12, -20, -12, 20, plate);
  seamLine(cr, 12, -20, 12, 20, plate);
  if (fallen) {
    burnDamage(cr, c.rng, 0, 0, 30, 16, 8, false);
    line(cr, -30, 4, 24, -8, 2, rgb(20, 18, 16));
  } else {
    roundRectPath(cr, -34, -4, 68, 8, 2);
    flatFill(cr, kOxide);
  }
}

// Deck gun: 0 idle, 1 lit before its shot, 2 wrecked.
void deckGun(Cell& c) {
  cairo_t* cr = c.cr;
  if (c.index == 2) {
    circlePath(cr, 0, 0, 13);
    flatFill(cr, kCharred, 1.2);
    burnDamage(cr, c.rng, 0, 0, 12, 12, 5, true);
    line(cr, 2, -2, 16, 6, 3, rgb(50, 46, 44));
    return;
  }
  roundRectPath(cr, 0, -3.5, 22, 7, 2);
  litFill(cr, kGunSteel, 12, 1);
  circlePath(cr, 0, 0, 12);
  litFill(cr, kSlate.shade(1.05), 12, 1.4);
  circlePath(cr, 0, 0, 12);
  bevel(cr, 12, 2);
  circlePath(cr, -3, 0, 4);
  flatFill(cr, rgb(40, 40, 40));
  if (c.index == 1) {
    glow(cr, 22, 0, 12, pal::kBulletOrange, 0.9);
    circlePath(cr, 21, 0, 3.5);
    flatFill(cr, pal::kFireCore);
  }
}

// Mortar pod body: a squat drum; cell 1 scorched.
void pod(Cell& c) {
  cairo_t* cr = c.cr;
  Col body = c.index == 1 ? kCharred.mix(kSlate, 0.5) : kSlate.shade(0.9);
  roundRectPath(cr, -24, -12, 48, 24, 7);
  litFill(cr, body, 26, 1.6);
  roundRectPath(cr, -24, -12, 48, 24, 7);
  bevel(cr, 26, 2.5);
  for (double x : {-14.0, 0.0, 14.0}) {
    circlePath(cr, x, 0, 5.5);
    flatFill(cr, rgb(26, 24, 22), 1);
  }
}

// The pod's hatch, shut (cell 0) to wide open (cell 3): two leaves folding
// back to the sides, showing the glowing tubes beneath.
void podHatch(Cell& c) {
  cairo_t* cr = c.cr;
  double open = c.index / 3.0;
  if (open > 0) {
    for (double x : {-14.0, 0.0, 14.0}) glow(cr, x, 0, 8 + 4 * open, pal::kBulletOrange, 0.5 + 0.5 * open);
  }
  for (int s = -1; s <= 1; s += 2) {
    double h = 12 * (1 - open * 0.8);
    double y0 = s < 0 ? -12 - open * 10 : 12 + open * 10 - h;
    roundRectPath(cr, -23, y0, 46, h, 3);
    litFill(cr, kSlate.shade(1.1), 26, 1.2);
    if (h > 4) line(cr, -20, y0 + h / 2, 20, y0 + h / 2, 1, kOxide);
  }
}

// Main turret: a broad armoured dome with a sensor block, facing +x.
void crawlerTurret(Cell& c) {
  cairo_t* cr = c.cr;
  std::vector<Pt> half = {{48, 0}, {44, -24}, {24, -44}, {-10, -50}, {-40, -40}, {-54, -18}, {-56, 0}};
  symPath(cr, half);
  litFill(cr, kSlate.shade(1.05), 56, 2.0);
  symPath(cr, half);
  bevel(cr, 56, 4);
  circlePath(cr, 8, 0, 20);
  flatFill(cr, rgb(30, 30, 32), 1.2);  // the core well the glow shows in
  boltRing(cr, 8, 0, 24, 10, 1.4, kSlate);
  roundRectPath(cr, -44, -16, 22, 32, 4);
  grille(cr, -33, 0, 18, 26, 5, kSlateDark);
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, 20, s * 36 - 6, 22, 12, 3);
    litFill(cr, kOxide, 14, 1);
    circlePath(cr, -20, s * 30, 5);
    flatFill(cr, kLamp, 1);
  }
}

// A barrel (anchored 60 ahead on the turret); cell 1 just fired.
void crawlerBarrel(Cell& c) {
  cairo_t* cr = c.cr;
  bool fired = c.index == 1;
  roundRectPath(cr, -40, -6, 86, 12, 3);
  litFill(cr, kGunSteel, 40, 1.2);
  roundRectPath(cr, 34, -8, 14, 16, 3);
  litFill(cr, kGunSteel.shade(0.8), 10, 1.2);
  for (double x : {-28.0, -12.0, 4.0}) line(cr, x, -6, x, 6, 1.2, rgb(40, 40, 42));
  if (fired) {
    glow(cr, 48, 0, 16, pal::kBulletOrange, 0.9);
    hotBlob(cr, 50, 0, 6, pal::kFire, 1.0);
  }
}

// The glow in the turret's core, dim (cell 0) to blazing (cell 3).
void coreGlow(Cell& c) {
  double t = (c.index + 1) / 4.0;
  glow(c.cr, 0, 0, 14 + 16 * t, pal::kBulletOrange, 0.4 + 0.6 * t);
  hotBlob(c.cr, 0, 0, 5 + 6 * t, pal::kFire, 0.5 + 0.5 * t);
}

// --- the ground battery --------------------------------------------------------------

void battery(Cell& c) {
  cairo_t* cr = c.cr;
  bool wreck = c.index == 1;
  Col pad = wreck ? kCharred.mix(kConcrete, 0.3) : kConcrete;
  std::vector<Pt> oct = {{28, -12}, {12, -28}, {-12, -28}, {-28, -12}, {-28, 12}, {-12, 28}, {12, 28}, {28, 12}};
  polyPath(cr, oct);
  litFill(cr, pad, 30, 1.8);
  polyPath(cr, oct);
  bevel(cr, 30, 3.5);
  circlePath(cr, 12, 0, 12);
  flatFill(cr, rgb(36, 34, 32), 1);  // the hatch gun's shaft
  circlePath(cr, -12, 0, 10);
  litFill(cr, kConcreteDark, 10, 1);  // the deck gun's base
  if (wreck) {
    burnDamage(cr, c.rng, 0, 0, 26, 26, 10, true);
    hotBlob(cr, 10, 2, 8, pal::kFire, 0.7);
  } else {
    hazardStripes(cr, -26, -26, 52, 6, 8);
  }
}

// The hatch gun: 0 flush, 1 and 2 rising, 3 up, 4 up and lit.
void hatchGun(Cell& c) {
  cairo_t* cr = c.cr;
  if (c.index == 0) {
    circlePath(cr, 0, 0, 11);
    litFill(cr, kConcreteDark, 11, 1.2);
    line(cr, -8, 0, 8, 0, 1.5, rgb(40, 38, 36));
    return;
  }
  double rise = std::min(1.0, c.index / 3.0);
  circlePath(cr, 0, 0, 11);
  flatFill(cr, rgb(20, 20, 20));
  double r = 6 + 4 * rise;
  roundRectPath(cr, 0, -2.5, 6 + 10 * rise, 5, 1.5);
  litFill(cr, kGunSteel, 10, 1);
  circlePath(cr, 0, 0, r);
  litFill(cr, kOxide.shade(0.8 + 0.3 * rise), r, 1.2);
  if (c.index == 4) {
    glow(cr, 15, 0, 9, pal::kBulletOrange, 0.9);
    circlePath(cr, 15, 0, 2.5);
    flatFill(cr, pal::kFireCore);
  }
}

void deckGunSmall(Cell& c) {
  cairo_t* cr = c.cr;
  roundRectPath(cr, 0, -2.5, 15, 5, 1.5);
  litFill(cr, kGunSteel, 10, 1);
  circlePath(cr, 0, 0, 8);
  litFill(cr, kSlate, 8, 1.2);
  if (c.index == 1) {
    glow(cr, 15, 0, 9, pal::kBulletOrange, 0.9);
    circlePath(cr, 15, 0, 2.5);
    flatFill(cr, pal::kFireCore);
  }
}

// --- the gunship ---------------------------------------------------------------------

void gunship(Cell& c) {
  cairo_t* cr = c.cr;
  Col body = kSlate.shade(1.15), dark = kSlateDark;
  // One long wing across the body, the pods on it.
  std::vector<Pt> wing = {{6, -100}, {-4, -104}, {-34, -100}, {-34, 100}, {-4, 104}, {6, 100}};
  polyPath(cr, wing);
  litFill(cr, body.shade(0.9), 110, 1.8);
  polyPath(cr, wing);
  bevel(cr, 110, 3);
  for (double s : kPodSides) {
    roundRectPath(cr, kPodForward - 16, s - 16, 32, 32, 8);
    litFill(cr, dark, 18, 1.4);
    roundRectPath(cr, kPodForward - 16, s - 16, 32, 32, 8);
    bevel(cr, 18, 2);
  }
  // Fuselage and twin tail booms.
  symPath(cr, {{82, 0}, {72, -20}, {40, -34}, {-20, -34}, {-56, -16}, {-82, -10}, {-86, 0}});
  litFill(cr, body, 90, 2.0);
  symPath(cr, {{82, 0}, {72, -20}, {40, -34}, {-20, -34}, {-56, -16}, {-82, -10}, {-86, 0}});
  bevel(cr, 90, 4);
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, -86, s * 26 - 5, 44, 10, 4);
    litFill(cr, body.shade(0.85), 30, 1.2);
    polyPath(cr, {{-80, s * 26.0}, {-92, s * 44.0}, {-98, s * 44.0}, {-92, s * 26.0}});
    flatFill(cr, kOxide, 1);
    // Rotor hubs over the engines.
    circlePath(cr, 20, s * 44, 11);
    litFill(cr, dark, 11, 1.2);
    circlePath(cr, 20, s * 44, 4);
    flatFill(cr, rgb(30, 30, 30));
  }
  canopy(cr, 56, 0, 14, 12, pal::kCanopy);
  grille(cr, -16, 0, 28, 20, 5, body, true);
  seamLine(cr, 24, -32, 24, 32, body);
  seamLine(cr, -40, -24, -40, 24, body);
  symPath(cr, {{82, 0}, {72, -20}, {68, 0}});
  flatFill(cr, kOxide);
}

// One tube of a pod: cell 3t + s, tube t at its quarter, s shut/open/empty.
void gunshipTube(Cell& c) {
  cairo_t* cr = c.cr;
  const Pt m = kTubeMouths[c.index / 3];
  const int state = c.index % 3;
  circlePath(cr, m.x, m.y, 5);
  if (state == 0) {
    litFill(cr, kSlate.shade(1.2), 5, 1.0);
    rivet(cr, m.x, m.y, 1.2, kSlate);
  } else if (state == 1) {
    flatFill(cr, rgb(24, 20, 18), 1.0);
    glow(cr, m.x, m.y, 6, pal::kBulletRed, 0.9);
    circlePath(cr, m.x, m.y, 2);
    flatFill(cr, pal::kFireCore);
  } else {
    flatFill(cr, rgb(20, 18, 16), 1.0);
    circlePath(cr, m.x, m.y, 3);
    flatFill(cr, rgb(50, 44, 40));
  }
}

// --- the fortress --------------------------------------------------------------------

void fortress(Cell& c, bool fallen) {
  cairo_t* cr = c.cr;
  Col wall = fallen ? kCharred.mix(kConcrete, 0.35) : kConcrete;
  Col roof = fallen ? kCharred.mix(kConcreteDark, 0.3) : kConcreteDark;
  // Stepped hexagonal bunker.
  std::vector<Pt> outer = {{120, -40}, {70, -110}, {-70, -110}, {-120, -40}, {-120, 40}, {-70, 110}, {70, 110}, {120, 40}};
  polyPath(cr, outer);
  litFill(cr, wall, 130, 2.2);
  polyPath(cr, outer);
  bevel(cr, 130, 7, 0.9);
  std::vector<Pt> inner = {{84, -28}, {50, -76}, {-50, -76}, {-84, -28}, {-84, 28}, {-50, 76}, {50, 76}, {84, 28}};
  polyPath(cr, inner);
  litFill(cr, roof, 90, 1.6);
  polyPath(cr, inner);
  bevel(cr, 90, 4);
  // Turret sockets and the core's armoured well.
  for (int side = -1; side <= 1; side += 2)
    for (double y : kTurretRows) {
      circlePath(cr, side * 32, y, 14);
      flatFill(cr, rgb(40, 38, 36), 1);
    }
  circlePath(cr, 0, 0, 30);
  litFill(cr, roof.shade(0.8), 30, 1.4);
  boltRing(cr, 0, 0, 27, 12, 1.5, roof);
  // Corner bastions with firing slits, and buttresses.
  for (int sx = -1; sx <= 1; sx += 2)
    for (int sy = -1; sy <= 1; sy += 2) {
      roundRectPath(cr, sx * 86 - 14, sy * 82 - 14, 28, 28, 4);
      litFill(cr, wall.shade(1.08), 20, 1.2);
      line(cr, sx * 86 - 8, sy * 82, sx * 86 + 8, sy * 82, 2.5, rgb(24, 22, 20));
    }
  for (double x : {-60.0, 60.0}) {
    seamLine(cr, x, -100, x, -78, wall);
    seamLine(cr, x, 78, x, 100, wall);
  }
  if (fallen) {
    burnDamage(cr, c.rng, 0, 0, 110, 95, 30, true);
    hotBlob(cr, 0, 0, 26, pal::kFire, 0.85);
    glow(cr, 0, 0, 50, pal::kFireDeep, 0.6);
  } else {
    hazardStripes(cr, 96, -30, 10, 60, 10);
    hazardStripes(cr, -106, -30, 10, 60, 10);
  }
}

// Fortress turret: a squat ion projector; cell 1 charging.
void fortressTurret(Cell& c) {
  cairo_t* cr = c.cr;
  bool lit = c.index == 1;
  roundRectPath(cr, 2, -4, 16, 8, 2);
  litFill(cr, kGunSteel, 10, 1);
  circlePath(cr, 0, 0, 12);
  litFill(cr, kConcreteDark.shade(1.1), 12, 1.4);
  circlePath(cr, 0, 0, 12);
  bevel(cr, 12, 2);
  circlePath(cr, 15, 0, 4);
  flatFill(cr, lit ? kIon : rgb(40, 60, 70), 1);
  if (lit) glow(cr, 15, 0, 14, kIon, 0.9);
}

// The fortress core: an armoured dome over an ion reactor; cell 1 cracked
// open with the reactor showing.
void fortressCore(Cell& c) {
  cairo_t* cr = c.cr;
  bool cracked = c.index == 1;
  circlePath(cr, 0, 0, 26);
  litFill(cr, kSlate, 26, 2.0);
  circlePath(cr, 0, 0, 26);
  bevel(cr, 26, 3);
  for (int i = 0; i < 6; ++i) {
    double a = i * kPi / 3;
    seamLine(cr, std::cos(a) * 8, std::sin(a) * 8, std::cos(a) * 24, std::sin(a) * 24, kSlate);
  }
  circlePath(cr, 0, 0, 8);
  flatFill(cr, cracked ? kIon : rgb(50, 90, 110), 1.2);
  glow(cr, 0, 0, cracked ? 26 : 14, kIon, cracked ? 0.9 : 0.5);
  if (cracked) {
    line(cr, -20, -8, 4, 2, 2.5, rgb(20, 20, 22));
    line(cr, 6, -18, 0, 14, 2.5, rgb(20, 20, 22));
    burnDamage(cr, c.rng, 0, 0, 20, 20, 6, true);
  }
}

// --- scenery -----------------------------------------------------------------------

// A girder roof: two heavy beams across the road with a lattice between,
// open enough to see the ground units beneath.
void cover(Cell& c) {
  cairo_t* cr = c.cr;
  Col steel = rgb(120, 110, 96);
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, s * 150 - 14, -220, 28, 440, 4);
    litFill(cr, steel, 220, 1.6);
    roundRectPath(cr, s * 150 - 14, -220, 28, 440, 4);
    bevel(cr, 220, 3);
    for (double y = -200; y <= 200; y += 40) rivet(cr, s * 150, y, 2.2, steel);
  }
  for (double y = -200; y <= 200; y += 80) {
    line(cr, -140, y, 140, y + 40, 6, steel.shade(0.85));
    line(cr, -140, y + 40, 140, y, 6, steel.shade(0.85));
    roundRectPath(cr, -140, y - 4, 280, 8, 2);
    litFill(cr, steel.shade(0.95), 140, 1.0);
  }
  hazardStripes(cr, -164, -220, 28, 12, 8);
  hazardStripes(cr, 136, 208, 28, 12, 8);
}

// A sunken loading yard: a dark concrete pit with rails and crates.
void under(Cell& c) {
  cairo_t* cr = c.cr;
  roundRectPath(cr, -140, -140, 280, 280, 10);
  flatFill(cr, rgb(52, 50, 46), 2);
  roundRectPath(cr, -128, -128, 256, 256, 6);
  flatFill(cr, rgb(38, 36, 34));
  for (double y : {-60.0, 60.0}) {
    line(cr, -124, y - 6, 124, y - 6, 2.5, rgb(120, 116, 108));
    line(cr, -124, y + 6, 124, y + 6, 2.5, rgb(120, 116, 108));
    for (double x = -120; x <= 120; x += 16) line(cr, x, y - 10, x, y + 10, 3, rgb(60, 50, 40));
  }
  for (int i = 0; i < 7; ++i) {
    double x = c.rng.range(-110, 90), y = c.rng.range(-110, 90);
    roundRectPath(cr, x, y, 22, 18, 2);
    litFill(cr, i % 2 ? kOxide.shade(0.8) : rgb(96, 90, 60), 20, 1.2);
  }
  for (int s = -1; s <= 1; s += 2) hazardStripes(cr, s * 136 - 4, -120, 8, 240, 10);
}

// --- bullet and dust ------------------------------------------------------------------

// The spiral: an ion spark, row = size (radius 2, 5, 8, 11 in play), column
// = its spin.
void spiralBullet(Cell& c) {
  cairo_t* cr = c.cr;
  int size = c.index / 3, spin = c.index % 3;
  double r = 3 + 3.2 * size;
  glow(cr, 0, 0, r * 1.9, kIon, 0.8);
  for (int i = 0; i < 3; ++i) {
    double a = spin * (2 * kPi / 9) + i * 2 * kPi / 3;
    line(cr, 0, 0, std::cos(a) * r * 1.3, std::sin(a) * r * 1.3, 1 + size * 0.6, kIon.mix(pal::kWhite, 0.4));
  }
  circlePath(cr, 0, 0, r * 0.7);
  flatFill(cr, pal::kWhite);
}

void concreteDust(Cell& c) {
  dustBillow(c.cr, c.index / 5.0, DustBillow{rgb(172, 166, 154), 0x3d57u, 11, 12, 22, 1.3, 14, 38, 0.85, 0.25, 0.6});
}

}  // namespace

void addArt(Catalogue& c) {
  addGrainedSingle(c, kDir + "boss.bmp", 320, 352, [](Cell& cell) { crawlerHull(cell, false); });
  addGrainedSingle(c, kDir + "boss_death.bmp", 320, 352, [](Cell& cell) { crawlerHull(cell, true); }, 0.2);
  addGrainedSheet(c, kDir + "teki25.bmp", 2, 2, 1, 64, 64, battery, 0.1);
  addGrainedSingle(c, kDir + "teki28.bmp", 208, 224, gunship, 0.06);
  addGrainedSingle(c, kDir + "teki29.bmp", 256, 240, [](Cell& cell) { fortress(cell, false); }, 0.14);
  addGrainedSingle(c, kDir + "teki29death.bmp", 256, 240, [](Cell& cell) { fortress(cell, true); }, 0.2);
  addSingle(c, kDir + "cover.bmp", 352, 448, Finish::Keyed, cover);
  addGrainedSingle(c, kDir + "under.bmp", 288, 288, under, 0.1);
  addGrainedSingle(c, kDir + "bossparts01.bmp", 80, 48, [](Cell& cell) { skirt(cell, false); }, 0.08);
  addGrainedSingle(c, kDir + "bossparts01_death.bmp", 80, 48, [](Cell& cell) { skirt(cell, true); }, 0.15);
  addSheet(c, kDir + "bossparts02.bmp", 3, 3, 1, 48, 48, Finish::Keyed, deckGun);
  addSheet(c, kDir + "bossparts03.bmp", 2, 2, 1, 56, 56, Finish::Keyed, pod);
  addSheet(c, kDir + "bossparts04.bmp", 4, 4, 1, 56, 56, Finish::Keyed, podHatch);
  addGrainedSingle(c, kDir + "bossparts05.bmp", 144, 128, crawlerTurret, 0.08);
  addSheet(c, kDir + "bossparts06.bmp", 2, 1, 2, 112, 32, Finish::Keyed, crawlerBarrel);
  addSheet(c, kDir + "bossparts07.bmp", 4, 4, 1, 64, 64, Finish::Additive, coreGlow);
  addSheet(c, kDir + "part25_01.bmp", 5, 5, 1, 32, 32, Finish::Keyed, hatchGun);
  addSheet(c, kDir + "part25_00.bmp", 2, 2, 1, 32, 32, Finish::Keyed, deckGunSmall);
  addSheet(c, kDir + "part28_00.bmp", 12, 4, 3, 32, 32, Finish::Keyed, gunshipTube);
  addSheet(c, kDir + "part29_00.bmp", 2, 2, 1, 40, 40, Finish::Keyed, fortressTurret);
  addSheet(c, kDir + "part29_01.bmp", 2, 2, 1, 64, 64, Finish::Keyed, fortressCore);
  addSheet(c, kDir + "ion.png", 12, 3, 4, 32, 32, Finish::Alpha, spiralBullet);
  addSheet(c, "data/effect/stage03/hokori.png", 6, 3, 2, 128, 128, Finish::Alpha, concreteDust);
}

}  // namespace forge::stage03
