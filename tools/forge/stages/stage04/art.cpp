// Stage 4 cast: the long warship with its bridge, deck guns and launch
// decks; the skimmer boss with its cannons, orb cannon, plates and fin; the
// gunships and their guns; the quay turret nests; the gun barges; the wakes,
// the cloud shadow and the large orb.
//
// Every picture is drawn in the frame its part uses in play (+x forward):
// the places below are the part offsets the game gives the warship, the
// skimmer and the boats, so the pieces line up when they are assembled.
#include <cmath>
#include <string>
#include <vector>

#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/machine_kit.hpp"

namespace forge::stage04 {

using namespace art;

namespace {

// Every file name that addArt builds starts with this folder, except the jet flames, which are
// read from stage 7's folder.
const std::string kDir = "data/enemy/stage04/";

// A navy in haze grey and deck green, with red boot-topping and white
// numbers; the skimmers in dark sea blue with orange warning bands.
constexpr Col kHaze = rgb(128, 138, 146);
constexpr Col kHazeDark = rgb(86, 94, 102);
constexpr Col kDeck = rgb(92, 104, 88);
constexpr Col kBoot = rgb(150, 52, 44);
constexpr Col kGunSteel = rgb(70, 76, 82);
constexpr Col kSeaBlue = rgb(44, 74, 104);
constexpr Col kSeaBlueLight = rgb(70, 108, 140);
constexpr Col kWarn = rgb(236, 132, 36);
constexpr Col kLamp = rgb(255, 214, 110);
// Shared by every ruined state: the sunk warship, the burnt skimmer and the fallen nest.
constexpr Col kCharred = rgb(38, 36, 36);
constexpr Col kFoam = rgb(230, 244, 250);
// The orb colour ties together the orb hatch's bore, the barrel ring's centre and the large orb.
constexpr Col kOrb = rgb(150, 220, 255);
constexpr Col kConcrete = rgb(146, 142, 134);

// --- the warship ----------------------------------------------------------------

constexpr double kShipHalfL = 430, kShipHalfW = 86;
// Each spot is drawn twice, at (x, y) and (x, -y), so these six give twelve gun sockets of radius
// 17.
constexpr Pt kGunSpots[] = {{360, 40}, {230, 62}, {-30, 66}, {-300, 58}, {120, 58}, {-210, 62}};
// The x places of the four launch-deck lifts on the centreline; addArt draws one sheet per lift
// style, bosspart07 to bosspart10.
constexpr double kDeckSpots[4] = {300, 40, -250, -340};

// A nine-point outline: a pointed bow at +halfL, shoulders 90 back, full beam from 200 back to 60
// short of the stern, and cut stern corners. With 430 by 86 the bow is at (430, 0), the shoulders
// at (340, ±70.5) and the stern corners at (-430, ±60.2).
std::vector<Pt> hullOutline(double halfL, double halfW) {
  return {{halfL, 0},
          {halfL - 90, -halfW * 0.82},
          {halfL - 200, -halfW},
          {-halfL + 60, -halfW},
          {-halfL, -halfW * 0.7},
          {-halfL, halfW * 0.7},
          {-halfL + 60, halfW},
          {halfL - 200, halfW},
          {halfL - 90, halfW * 0.82}};
}

// The hull is filled three times from the same outline at different sizes. The boot-topping
// outline, 4 larger all round, goes down first, so after the hull fill only a 4-unit red rim
// shows. The deck, 24 shorter and 14 narrower, goes last.
void warship(Cell& c, bool sunk) {
  cairo_t* cr = c.cr;
  const Col hull = sunk ? kCharred : kHaze;
  polyPath(cr, hullOutline(kShipHalfL + 4, kShipHalfW + 4));
  flatFill(cr, sunk ? rgb(20, 20, 22) : kBoot);
  polyPath(cr, hullOutline(kShipHalfL, kShipHalfW));
  litFill(cr, hull, 400, 2.2);
  polyPath(cr, hullOutline(kShipHalfL, kShipHalfW));
  bevel(cr, 400, 6, 0.9);
  // The deck: a long green strip with seams, the fo'c'sle pale.
  polyPath(cr, hullOutline(kShipHalfL - 24, kShipHalfW - 14));
  litFill(cr, sunk ? kCharred.shade(0.8) : kDeck, 380, 1.0);
  // x runs from -380 in steps of 48 while below 380, so sixteen seams are drawn, the last at x =
  // 340.
  for (double x = -380; x < 380; x += 48) seamLine(cr, x, -64, x, 64, kDeck);
  // Sockets for the guns, decks and bridge.
  for (const Pt& g : kGunSpots)
    for (int s = -1; s <= 1; s += 2) {
      // s = -1 and s = 1 mirror each spot across the centreline.
      circlePath(cr, g.x, s * g.y, 17);
      litFill(cr, kHazeDark, 17, 1.0);
    }
  // Two larger round sockets sit on the centreline, at x = 180 and x = -40.
  for (double x : {180.0, -40.0}) {
    circlePath(cr, x, 0, 30);
    litFill(cr, kHazeDark, 30, 1.2);
  }
  for (double x : kDeckSpots) {
    roundRectPath(cr, x - 38, -38, 76, 76, 6);
    flatFill(cr, rgb(40, 44, 46), 1.0);
  }
  // The bridge block spans x from -170 to -30 and y from -54 to 54.
  roundRectPath(cr, -170, -54, 140, 108, 10);
  litFill(cr, kHazeDark, 70, 1.4);
  // Funnels behind the bridge.
  for (double x : {-190.0, -220.0}) exhaustPort(cr, x, 0, 14, !sunk);
  // Hull number near the bow.
  if (!sunk) {
    // One white bar per side, 34 long, at y = ±74 near the bow.
    for (int s = -1; s <= 1; s += 2) {
      roundRectPath(cr, 260, s * 74 - 3, 34, 6, 2);
      flatFill(cr, pal::kWhite);
    }
    // Eight lamps from x = -320 to x = 310 in steps of 90, along one side only (y = -80).
    for (int i = 0; i < 8; ++i) {
      circlePath(cr, -320 + 90 * i, -80, 2.2);
      flatFill(cr, kLamp);
    }
  } else {
    // The damage is drawn with the cell's own random source, so the scorch pattern follows that
    // source.
    burnDamage(cr, c.rng, 0, 0, 380, 70, 40, true);
    for (double x : {-100.0, 180.0, 300.0}) hotBlob(cr, x, 0, 30, pal::kFire, 0.9);
  }
}

// The bridge: superstructure with its windows; cell 1 flashes, 2 battered.
void bridge(Cell& c, int state) {
  // addArt calls this once per sheet with state 0, 1 and 2, giving bosspart00 to bosspart02.
  cairo_t* cr = c.cr;
  const Col body = state == 2 ? kHazeDark.shade(0.7) : kHaze.shade(1.05);
  symPath(cr, {{46, 0}, {40, -30}, {-10, -40}, {-48, -36}});
  litFill(cr, body, 50, 1.8);
  symPath(cr, {{46, 0}, {40, -30}, {-10, -40}, {-48, -36}});
  bevel(cr, 50, 4);
  roundRectPath(cr, -20, -22, 44, 44, 6);
  litFill(cr, body.shade(1.1), 30, 1.2);
  // Mast and radar.
  line(cr, -30, 0, -44, 0, 4, kGunSteel);
  circlePath(cr, -36, 0, 8);
  flatFill(cr, kGunSteel, 1);
  const Col window = state == 1 ? pal::kWhite : rgb(60, 130, 170);
  // Seven windows on the bridge front, i from -3 to 3 spaced 8 apart: the outer ones span y from
  // -27 to -21 and from 21 to 27.
  for (int i = -3; i <= 3; ++i) {
    roundRectPath(cr, 30, i * 8 - 3, 8, 6, 1);
    flatFill(cr, window);
  }
  // Only the flash state adds the lamp glow in front of the windows.
  if (state == 1) glow(cr, 34, 0, 44, kLamp, 0.8);
  if (state == 2) burnDamage(cr, c.rng, 0, 0, 40, 30, 10, true);
}

// Deck guns, all pointing +x, cell 1 lit.
void deckGun(Cell& c, double r, double len, double w, int barrels) {
  cairo_t* cr = c.cr;
  // Each deck-gun sheet has two cells, so cell 1 is the lit one.
  bool lit = c.index % 2 == 1;
  turret(cr, r, len, w, barrels, kGunSteel.mix(kHaze, 0.4), 0);
  if (lit) {
    glow(cr, 0, 0, r * 1.2, pal::kFire, 0.6);
    for (int b = 0; b < barrels; ++b) {
      // The barrels are spread evenly around the centreline. With three barrels of width 4 the
      // offsets are -6.4, 0 and 6.4; with two of width 3 they are -2.4 and 2.4. Each muzzle glow
      // then sits at x = len on its barrel.
      double y = (b - (barrels - 1) / 2.0) * w * 1.6;
      glow(cr, len, y, w * 2, kLamp, 0.9);
    }
  }
}

void launcher(Cell& c) {
  cairo_t* cr = c.cr;
  bool lit = c.index % 2 == 1;
  roundRectPath(cr, -22, -22, 44, 44, 6);
  litFill(cr, kHazeDark, 30, 1.4);
  // A 3 by 3 grid of tube mouths at -12, 0 and 12 on each axis, lamp-coloured only in the lit
  // cell.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      circlePath(cr, -12 + 12 * i, -12 + 12 * j, 4);
      flatFill(cr, lit ? kLamp : rgb(30, 32, 34));
    }
  if (lit) glow(cr, 0, 0, 26, pal::kFire, 0.5);
}

// A launch deck: a square lift with its hatch; cell 1 open, lit inside.
void launchDeck(Cell& c, int style) {
  cairo_t* cr = c.cr;
  // Even cells are shut and odd cells open; the sheet has two cells.
  bool open = c.index % 2 == 1;
  roundRectPath(cr, -36, -36, 72, 72, 6);
  litFill(cr, kHazeDark, 50, 1.4);
  if (open) {
    roundRectPath(cr, -28, -28, 56, 56, 4);
    flatFill(cr, rgb(16, 18, 20));
    glow(cr, 0, 0, 26, kLamp, 0.6);
    for (int s = -1; s <= 1; s += 2) {
      // In the open cell the two hatch leaves are drawn parted, at y = ±30.
      roundRectPath(cr, -28, s * 30 - 4, 56, 8, 2);
      litFill(cr, kHaze, 30, 1.0);
    }
  } else {
    roundRectPath(cr, -28, -28, 56, 56, 4);
    litFill(cr, kDeck.shade(1.1), 40, 1.2);
    seamLine(cr, -28, 0, 28, 0, kDeck);
    // The style passed by addArt (0 to 3) alternates the shut-hatch mark: a white ring for even
    // styles, hazard stripes for odd ones.
    if (style % 2 == 0) {
      circlePath(cr, 0, 0, 16);
      setCol(cr, pal::kWhite, 0.8);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
    } else {
      hazardStripes(cr, -24, -24, 48, 8, 8);
    }
  }
}

// The wake: foam along the hull, churning at the stern (alpha).
void wake(Cell& c) {
  cairo_t* cr = c.cr;
  Rng& rng = c.rng;
  for (int i = 0; i < 70; ++i) {
    // The foam points are spread from x = -250 towards 230, plus a random jitter. c.index * 6
    // shifts each cell's foam 6 further forward, so the two cells differ.
    double x = -250 + 480.0 * (i / 70.0) + rng.below(11) - 5 + c.index * 6;
    // The spread widens towards the stern: x = 250 gives 58, x = -250 gives 108.
    double spread = 58 + (250 - x) * 0.1;
    for (int s = -1; s <= 1; s += 2) {
      circlePath(cr, x, s * (spread + rng.below(9)), 4 + rng.below(6));
      setCol(cr, kFoam, 0.35);
      cairo_fill(cr);
    }
  }
  // A second cluster of larger foam blobs near x = -256, for the churn at the stern.
  for (int i = 0; i < 30; ++i) {
    double x = -256 + rng.below(60);
    circlePath(cr, x, (rng.below(80) - 40), 6 + rng.below(8));
    setCol(cr, kFoam, 0.45);
    cairo_fill(cr);
  }
}

// --- the skimmer ------------------------------------------------------------------

void skimmer(Cell& c) {
  cairo_t* cr = c.cr;
  // The skimmer sheet has two cells: cell 0 intact, cell 1 burnt.
  bool burnt = c.index == 1;
  Col body = burnt ? kCharred : kSeaBlue;
  // Swept wings to the gun tips at +-96, twin tail booms, a broad nose.
  symPath(cr, {{96, 0}, {80, -34}, {20, -52}, {-8, -108}, {-34, -108}, {-50, -54}, {-110, -40}, {-118, 0}});
  litFill(cr, body, 120, 2.0);
  symPath(cr, {{96, 0}, {80, -34}, {20, -52}, {-8, -108}, {-34, -108}, {-50, -54}, {-110, -40}, {-118, 0}});
  bevel(cr, 120, 5);
  symPath(cr, {{70, 0}, {60, -26}, {-40, -30}, {-96, -20}});
  litFill(cr, burnt ? kCharred.shade(1.2) : kSeaBlueLight, 80, 1.2);
  // Engine housings at (-86, +-30).
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, -112, s * 30 - 12, 56, 24, 8);
    litFill(cr, kGunSteel, 30, 1.2);
    exhaustPort(cr, -112, s * 30, 9, !burnt);
  }
  // Cannon sponsons at (8, +-58) and the nose well for the orb cannon.
  for (int s = -1; s <= 1; s += 2) {
    // The sponsons at (8, ±58) are 20 in radius.
    circlePath(cr, 8, s * 58, 20);
    litFill(cr, kGunSteel, 20, 1.0);
  }
  circlePath(cr, 40, 0, 30);
  flatFill(cr, rgb(20, 24, 30), 1.0);
  if (!burnt) {
    for (int s = -1; s <= 1; s += 2) {
      // The orange bands sit at y = ±96 to ±106, just inside the wing tips at ±108, each with a
      // lamp.
      polyPath(cr, {{-6, s * 96.0}, {-14, s * 106.0}, {-30, s * 106.0}, {-26, s * 96.0}});
      flatFill(cr, kWarn);
      circlePath(cr, -20, s * 104, 3);
      flatFill(cr, kLamp);
    }
    canopy(cr, -30, 0, 22, 12, rgb(90, 180, 220));
  } else {
    // Only the burnt cell scorches the hull and sets fire blobs in the nose well and one engine
    // housing.
    burnDamage(cr, c.rng, 0, 0, 100, 90, 30, true);
    hotBlob(cr, 40, 0, 24, pal::kFire, 0.9);
    hotBlob(cr, -86, 30, 14, pal::kFire, 0.8);
  }
}

void sideCannon(Cell& c) {
  bool lit = c.index == 1;
  turret(c.cr, 16, 28, 6, 1, kGunSteel.mix(kSeaBlue, 0.3), 0);
  if (lit) {
    glow(c.cr, 0, 0, 18, kWarn, 0.7);
    glow(c.cr, 28, 0, 10, kLamp, 0.9);
  }
}

// The orb cannon's hatch: shut, half open, open on the glowing bore.
void orbHatch(Cell& c) {
  cairo_t* cr = c.cr;
  // Three cells give open = 0, 0.5 and 1.
  double open = c.index / 2.0;
  circlePath(cr, 0, 0, 26);
  flatFill(cr, rgb(14, 18, 26), 1.0);
  // The bore glow grows with the opening: radius 15 when half open, 26 when fully open; the shut
  // cell has none.
  if (open > 0) glow(cr, 0, 0, 22 * open + 4, kOrb, 0.9);
  for (int s = -1; s <= 1; s += 2) {
    // Each leaf slides outward by open * 20. When shut, the upper leaf spans y from -26 to 0 and
    // the lower from 0 to 26, so they meet on the centreline. Fully open, they span -46 to -20 and
    // 20 to 46.
    double shift = s * open * 20;
    roundRectPath(cr, -26, shift + (s < 0 ? -26 : 0), 52, 26, 4);
    litFill(cr, kSeaBlueLight, 30, 1.2);
    // The stripes stay near the inner edge of each leaf and slide with it.
    hazardStripes(cr, -20, shift + (s < 0 ? -6 : 2), 40, 4, 8);
  }
}

void wingGun(Cell& c) {
  bool lit = c.index == 1;
  turret(c.cr, 11, 22, 4, 2, kGunSteel, 0);
  if (lit) glow(c.cr, 22, 0, 10, kLamp, 1.0);
}

void plate(Cell& c) {
  cairo_t* cr = c.cr;
  bool cracked = c.index == 1;
  symPath(cr, {{18, 0}, {14, -18}, {-16, -20}, {-20, 0}});
  litFill(cr, kSeaBlueLight.shade(1.1), 24, 1.4);
  hazardStripes(cr, -12, -4, 24, 8, 6);
  rivet(cr, -10, -12, 2, kSeaBlue);
  rivet(cr, -10, 12, 2, kSeaBlue);
  if (cracked) {
    line(cr, -14, -14, 10, 12, 2, rgb(20, 20, 20));
    burnDamage(cr, c.rng, 0, 0, 14, 14, 4, false);
  }
}

void tailFin(Cell& c) {
  cairo_t* cr = c.cr;
  symPath(cr, {{10, 0}, {4, -6}, {-26, -8}, {-30, 0}});
  litFill(cr, kSeaBlueLight, 30, 1.4);
  line(cr, -28, 0, 8, 0, 2, kWarn);
}

void barrelRing(Cell& c) {
  cairo_t* cr = c.cr;
  for (int i = 0; i < 6; ++i) {
    // Six barrels at 60-degree steps on a ring of radius 14.
    double a = i * kPi / 3;
    circlePath(cr, std::cos(a) * 14, std::sin(a) * 14, 5);
    litFill(cr, kGunSteel, 6, 1.0);
  }
  circlePath(cr, 0, 0, 6);
  flatFill(cr, kOrb);
}

// The four cells give flame values of 0, 0.25, 0.5 and 0.75.
void jetFlame(Cell& c) { flame(c.cr, 56, 18, c.index / 4.0, pal::kFireCore, rgb(90, 160, 255)); }

// --- gunships, nests, barges ----------------------------------------------------------

void gunship(Cell& c, bool blue) {
  cairo_t* cr = c.cr;
  // The blue variant is teki28_2 in addArt and the haze one is teki28. The blue one also gets an
  // amber canopy and an orange stripe in place of the red.
  Col body = blue ? kSeaBlue : kHaze;
  symPath(cr, {{70, 0}, {56, -18}, {10, -30}, {-40, -96}, {-70, -96}, {-62, -40}, {-96, -20}, {-100, 0}});
  litFill(cr, body, 100, 2.0);
  symPath(cr, {{70, 0}, {56, -18}, {10, -30}, {-40, -96}, {-70, -96}, {-62, -40}, {-96, -20}, {-100, 0}});
  bevel(cr, 100, 4);
  for (int s = -1; s <= 1; s += 2) {
    // Engine pods at y = ±71, out near the wing tips that end at ±96.
    roundRectPath(cr, -86, s * 71 - 12, 40, 24, 8);
    litFill(cr, kGunSteel, 24, 1.2);
    circlePath(cr, 4, s * 54, 12);
    flatFill(cr, kGunSteel.shade(0.7), 1);
  }
  canopy(cr, 40, 0, 18, 10, blue ? rgb(255, 190, 90) : rgb(90, 180, 220));
  roundRectPath(cr, -60, -6, 50, 12, 3);
  flatFill(cr, blue ? kWarn : kBoot);
}

void gunshipGun(Cell& c, int style) {
  bool lit = c.index % 2 == 1;
  // Style 0, 1 and 2 give radius 9, 10 and 11. Style 1 has one barrel and the others two; style 2
  // is painted in the light sea blue.
  turret(c.cr, 9 + style, 16, 3, style == 1 ? 1 : 2, style == 2 ? kSeaBlueLight : kGunSteel, 0);
  if (lit) glow(c.cr, 16, 0, 9, kLamp, 1.0);
}

void nest(Cell& c, bool fallen) {
  cairo_t* cr = c.cr;
  roundRectPath(cr, -56, -56, 112, 112, 18);
  litFill(cr, fallen ? kCharred : kConcrete, 80, 1.8);
  roundRectPath(cr, -56, -56, 112, 112, 18);
  bevel(cr, 80, 5);
  // Four round pits at quarter turns on radius 36: (36, 0), (0, 36), (-36, 0) and (0, -36).
  for (int a = 0; a < 4; ++a) {
    double ang = a * kPi / 2;
    circlePath(cr, std::cos(ang) * 36, std::sin(ang) * 36, 16);
    flatFill(cr, rgb(40, 40, 38), 1);
  }
  circlePath(cr, 0, 0, 22);
  flatFill(cr, rgb(50, 50, 48), 1);
  if (fallen) burnDamage(cr, c.rng, 0, 0, 50, 50, 16, true);
  else hazardStripes(cr, -50, 46, 100, 6, 10);
}

// Cells: core, turret, dish, dish lit, turret lit, core cracked.
void nestPiece(Cell& c) {
  cairo_t* cr = c.cr;
  // The cells come in pairs, each a plain and a changed version: 0 and 5 are the core (5 cracked),
  // 1 and 4 the turret (4 lit), 2 and 3 the dish (3 lit). The default branch therefore covers only
  // cells 2 and 3.
  switch (c.index) {
    case 0:
    case 5:
      roundHatch(cr, 0, 0, 18, kConcrete.shade(0.9));
      glow(cr, 0, 0, 10, c.index == 5 ? pal::kFire : kLamp, 0.7);
      if (c.index == 5) burnDamage(cr, c.rng, 0, 0, 14, 14, 5, true);
      break;
    case 1:
    case 4:
      turret(cr, 12, 20, 4, 1, kGunSteel, 0);
      if (c.index == 4) glow(cr, 20, 0, 10, kLamp, 1.0);
      break;
    default: {
      // The dish: a bar antenna with a lamp at its centre.
      roundRectPath(cr, -4, -20, 8, 40, 3);
      litFill(cr, kHaze, 20, 1.0);
      circlePath(cr, 0, 0, 6);
      flatFill(cr, c.index == 3 ? pal::kWhite : kBoot, 1);
      if (c.index == 3) glow(cr, 0, 0, 22, kWarn, 0.9);
    }
  }
}

void bargeGun(Cell& c, double r, int barrels) {
  bool lit = c.index % 2 == 1;
  // The barrel length is r * 1.6, and the lit cell's glow sits at that muzzle.
  turret(c.cr, r, r * 1.6, 3, barrels, kGunSteel.mix(kHaze, 0.3), 0);
  if (lit) glow(c.cr, r * 1.6, 0, 8, kLamp, 1.0);
}

void barge(Cell& c) {
  cairo_t* cr = c.cr;
  // The red outline is 6 larger than the hull at the bow and stern, and 4 larger along the sides,
  // so only a red rim shows after the hull fill.
  polyPath(cr, {{236, 0}, {200, -62}, {-230, -62}, {-236, -50}, {-236, 50}, {-230, 62}, {200, 62}});
  flatFill(cr, kBoot);
  polyPath(cr, {{230, 0}, {196, -58}, {-226, -58}, {-230, -46}, {-230, 46}, {-226, 58}, {196, 58}});
  litFill(cr, kHazeDark, 230, 2.0);
  roundRectPath(cr, -210, -40, 400, 80, 8);
  litFill(cr, kDeck, 200, 1.0);
  // Six x places mirrored at y = ±44, giving twelve gun sockets.
  for (double x : {190.0, 115.0, 40.0, -40.0, -115.0, -190.0})
    for (int s = -1; s <= 1; s += 2) {
      circlePath(cr, x, s * 44, 13);
      flatFill(cr, kGunSteel.shade(0.7), 1);
    }
  roundRectPath(cr, -30, -20, 60, 40, 6);
  litFill(cr, kHaze, 30, 1.2);
  exhaustPort(cr, -60, 0, 10);
}

// The cloud shadow laid over the harbour (drawn at half strength).
void cloudShadow(Cell& c) {
  cairo_t* cr = c.cr;
  Rng& rng = c.rng;
  for (int i = 0; i < 26; ++i) {
    // 26 blobs at random places and sizes, each with a radius from 40 upward.
    double x = -200 + rng.below(400), y = -80 + rng.below(160);
    double r = 40 + rng.below(50);
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    // Each blob fades from alpha 0.22 at its centre to nothing at its edge, so overlapping blobs
    // darken where they stack. The pattern is destroyed after each fill.
    cairo_pattern_add_color_stop_rgba(p, 0, 0.05, 0.08, 0.12, 0.22);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.05, 0.08, 0.12, 0.0);
    cairo_set_source(cr, p);
    circlePath(cr, x, y, r);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

// The large orb: a ball of pale light with a turning ring, four cells.
void largeOrb(Cell& c) {
  cairo_t* cr = c.cr;
  glow(cr, 0, 0, 60, kOrb, 0.8);
  circlePath(cr, 0, 0, 40);
  // The gradient starts off centre at (-10, -10), which puts the white highlight up and to the
  // left of the ball.
  cairo_pattern_t* p = cairo_pattern_create_radial(-10, -10, 4, 0, 0, 40);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.5, 0.6, 0.86, 1, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.2, 0.5, 0.9, 0.8);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // The star turns by pi / 8 per cell, so the four cells show it at 0, 22.5, 45 and 67.5 degrees.
  sparkStar(cr, 52, 4, c.index * kPi / 8, pal::kWhite, 0.7);
}

}  // namespace

void addArt(Catalogue& c) {
  // The warship canvas is 880 by 224. The boot-topping outline spans x = ±434 and y = ±90, so it
  // fits with room to spare.
  addGrainedSingle(c, kDir + "boss1.bmp", 880, 224, [](Cell& cell) { warship(cell, false); }, 0.08);
  addGrainedSingle(c, kDir + "boss1_death.bmp", 880, 224, [](Cell& cell) { warship(cell, true); }, 0.18);
  // s = 0, 1 and 2 give the files bosspart00 to bosspart02, each a single-cell sheet holding one
  // bridge state.
  for (int s = 0; s < 3; ++s)
    addSheet(c, kDir + "bosspart0" + std::to_string(s) + ".bmp", 1, 1, 1, 112, 96, Finish::Keyed,
             [s](Cell& cell) { bridge(cell, s); });
  // The three deck-gun sizes are: twin barrels on radius 10, a single barrel on radius 13, and
  // triple barrels on radius 18.
  addSheet(c, kDir + "bosspart03.bmp", 2, 2, 1, 40, 40, Finish::Keyed, [](Cell& cell) { deckGun(cell, 10, 16, 3, 2); });
  addSheet(c, kDir + "bosspart04.bmp", 2, 2, 1, 48, 48, Finish::Keyed, [](Cell& cell) { deckGun(cell, 13, 20, 5, 1); });
  addSheet(c, kDir + "bosspart05.bmp", 2, 2, 1, 64, 64, Finish::Keyed, [](Cell& cell) { deckGun(cell, 18, 28, 4, 3); });
  addSheet(c, kDir + "bosspart06.bmp", 2, 2, 1, 56, 56, Finish::Keyed, launcher);
  for (int d = 0; d < 4; ++d) {
    // d + 7 runs from 7 to 10. Only numbers below 10 get the leading zero, giving bosspart07,
    // bosspart08, bosspart09 and bosspart10.
    const std::string name = d + 7 < 10 ? "bosspart0" + std::to_string(d + 7) : "bosspart" + std::to_string(d + 7);
    addSheet(c, kDir + name + ".bmp", 2, 2, 1, 80, 80, Finish::Keyed, [d](Cell& cell) { launchDeck(cell, d); });
  }
  // The wake is the only Alpha sheet here besides the cloud shadow and the orb, because its foam
  // is translucent.
  addSheet(c, kDir + "fune.png", 2, 1, 2, 512, 192, Finish::Alpha, wake);
  // The skimmer spans x from -118 to 96 and y = ±108, which fits the 256-square cells.
  addGrainedSheet(c, kDir + "boss2.bmp", 2, 2, 1, 256, 256, skimmer, 0.08);
  addSheet(c, kDir + "boss2part00.bmp", 2, 2, 1, 48, 48, Finish::Keyed, sideCannon);
  // Three cells for the orb hatch: shut, half open and open.
  addSheet(c, kDir + "boss2part01.bmp", 3, 3, 1, 64, 64, Finish::Keyed, orbHatch);
  addSheet(c, kDir + "boss2part02.bmp", 2, 2, 1, 40, 40, Finish::Keyed, wingGun);
  addSheet(c, kDir + "boss2part03.bmp", 2, 2, 1, 48, 48, Finish::Keyed, plate);
  addSheet(c, kDir + "boss2part04.bmp", 1, 1, 1, 64, 64, Finish::Keyed, tailFin);
  addSheet(c, kDir + "boss2part05.bmp", 1, 1, 1, 48, 48, Finish::Keyed, barrelRing);
  // Stage 4 borrows its jet flames from stage 7's folder.
  addSheet(c, "data/enemy/stage07/jet.bmp", 4, 4, 1, 64, 64, Finish::Additive, jetFlame);
  addSheet(c, kDir + "kage.bmp", 1, 1, 1, 512, 256, Finish::Alpha, cloudShadow);
  addGrainedSingle(c, kDir + "teki28.bmp", 224, 224, [](Cell& cell) { gunship(cell, false); }, 0.06);
  addGrainedSingle(c, kDir + "teki28_2.bmp", 224, 224, [](Cell& cell) { gunship(cell, true); }, 0.06);
  // s = 0, 1 and 2 pick the three gun styles for part28_00 to part28_02.
  for (int s = 0; s < 3; ++s)
    addSheet(c, kDir + "part28_0" + std::to_string(s) + ".bmp", 2, 2, 1, 32, 32, Finish::Keyed,
             [s](Cell& cell) { gunshipGun(cell, s); });
  addGrainedSingle(c, kDir + "teki29.bmp", 128, 128, [](Cell& cell) { nest(cell, false); }, 0.12);
  addGrainedSingle(c, kDir + "teki29_death.bmp", 128, 128, [](Cell& cell) { nest(cell, true); }, 0.18);
  // One sheet of six cells holds all the nest pieces, in the pairing nestPiece expects.
  addSheet(c, kDir + "part29_0.bmp", 6, 3, 2, 48, 48, Finish::Keyed, nestPiece);
  addSheet(c, kDir + "part30_00.bmp", 2, 2, 1, 32, 32, Finish::Keyed, [](Cell& cell) { bargeGun(cell, 9, 1); });
  addSheet(c, kDir + "part30_01.bmp", 2, 2, 1, 32, 32, Finish::Keyed, [](Cell& cell) { bargeGun(cell, 10, 2); });
  addSheet(c, kDir + "part30_02.bmp", 2, 2, 1, 40, 40, Finish::Keyed, [](Cell& cell) { bargeGun(cell, 13, 1); });
  // The barge outline spans x = ±236 and y = ±62, which fits the 480 by 160 canvas.
  addGrainedSingle(c, kDir + "teki30.bmp", 480, 160, barge, 0.1);
  // Four cells, one per turn of the orb's ring.
  addSheet(c, kDir + "ion.png", 4, 4, 1, 128, 128, Finish::Alpha, largeOrb);
}

}  // namespace forge::stage04
