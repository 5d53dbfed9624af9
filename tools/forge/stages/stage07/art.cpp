// Stage 7 cast: the fleet flagship and its guns, plates, beam cannons and
// core; the small, medium and large battleships, their guns, beam
// emitters and burnt hulls; the fleets of the background battle; the
// distant blasts and shots; the planet and its cloud layers far below; the
// launch vehicle's spent stage; the opening's cloud cover. Also the stage's
// chip and far sheets: space. The jet flames of row 34 ("jet.bmp") come
// from stage 4's art, which draws them for both stages.
//
// Every picture is drawn in the frame its part uses in play (+x forward);
// the places below are the part offsets the game gives the flagship and
// the battleships, so the pieces line up when they are assembled.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/catalogue.hpp"
#include "art/chip_painters.hpp"
#include "art/draw.hpp"
#include "art/machine_kit.hpp"

namespace forge::stage07 {

using namespace art;

namespace {

const std::string kDir = "data/enemy/stage07/";

// The near battle line in slate and white with cyan lights; the enemy
// flagship in gunmetal and crimson with amber lamps.
constexpr Col kSlate = rgb(112, 126, 146);
constexpr Col kSlateDark = rgb(62, 72, 90);
constexpr Col kHullWhite = rgb(196, 204, 214);
constexpr Col kCyan = rgb(90, 220, 255);
constexpr Col kCrimson = rgb(150, 34, 44);
constexpr Col kCrimsonDark = rgb(84, 20, 30);
constexpr Col kGun = rgb(78, 82, 92);
constexpr Col kAmber = rgb(255, 176, 60);
constexpr Col kCharred = rgb(40, 36, 38);
constexpr Col kBeamBlue = rgb(120, 200, 255);

// --- hulls -------------------------------------------------------------------------

// A long warship hull pointing +x: len and beam in pixels.
void warshipHull(cairo_t* cr, Rng& rng, double len, double beam, Col hull, Col trim, Col lamp, bool burnt) {
  const double h = len / 2, w = beam / 2;
  Col body = burnt ? kCharred : hull;
  Col deck = burnt ? kCharred.shade(0.8) : trim;
  // Engine block at the stern.
  roundRectPath(cr, -h, -w * 0.7, len * 0.18, w * 1.4, 6);
  litFill(cr, deck.shade(0.8), len * 0.1, 1.2);
  symPath(cr, {{h, 0}, {h * 0.7, -w * 0.45}, {h * 0.2, -w * 0.9}, {-h * 0.6, -w}, {-h * 0.86, -w * 0.8}, {-h * 0.86, 0}});
  litFill(cr, body, len * 0.6, 2.0);
  symPath(cr, {{h, 0}, {h * 0.7, -w * 0.45}, {h * 0.2, -w * 0.9}, {-h * 0.6, -w}, {-h * 0.86, -w * 0.8}, {-h * 0.86, 0}});
  bevel(cr, len * 0.6, 5, 0.9);
  // A raised spine and deck plating.
  roundRectPath(cr, -h * 0.7, -w * 0.3, len * 0.75, w * 0.6, 4);
  litFill(cr, deck, len * 0.4, 1.2);
  for (int i = 1; i < 6; ++i) {
    const double x = -h * 0.7 + len * 0.75 * i / 6;
    seamLine(cr, x, -w * 0.85, x, w * 0.85, deck.shade(0.7));
  }
  if (burnt) {
    burnDamage(cr, rng, 0, 0, h * 0.8, w * 0.8, 18, true);
    hotBlob(cr, -h * 0.2, w * 0.2, w * 0.6, pal::kFire, 0.7);
    return;
  }
  for (int s = -1; s <= 1; s += 2) {
    for (int i = 0; i < 5; ++i) {
      const double x = -h * 0.5 + i * h * 0.25;
      circlePath(cr, x, s * w * 0.75, 2.2);
      flatFill(cr, lamp);
    }
    glow(cr, h * 0.8, s * w * 0.2, 8, lamp, 0.7);
  }
  canopy(cr, h * 0.35, 0, len * 0.05, w * 0.22, lamp.shade(0.8));
}

void battleship(Cell& c, double len, double beam, bool burnt) {
  warshipHull(c.cr, c.rng, len, beam, kHullWhite, kSlate, kCyan, burnt);
}

// The flagship: a broad carrier-cruiser with swept wings and a reactor
// behind; its front is +x.
void flagship(Cell& c, bool burnt) {
  cairo_t* cr = c.cr;
  Col body = burnt ? kCharred : kGun;
  Col trim = burnt ? kCharred.shade(0.7) : kCrimson;
  // Swept wings carrying the cannons and boosters.
  symPath(cr, {{70, -40}, {40, -170}, {-20, -206}, {-190, -206}, {-170, -120}, {-120, -40}});
  litFill(cr, trim, 200, 2.0);
  symPath(cr, {{70, -40}, {40, -170}, {-20, -206}, {-190, -206}, {-170, -120}, {-120, -40}});
  bevel(cr, 200, 5, 0.8);
  // The main hull.
  symPath(cr, {{200, 0}, {170, -40}, {60, -92}, {-160, -100}, {-236, -70}, {-236, 0}});
  litFill(cr, body, 230, 2.4);
  symPath(cr, {{200, 0}, {170, -40}, {60, -92}, {-160, -100}, {-236, -70}, {-236, 0}});
  bevel(cr, 230, 6, 0.9);
  // Plate wells over the beam cannons, and the reactor bay.
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, -100, s * 60 - 44, 200, 88, 10);
    flatFill(cr, rgb(26, 24, 28), 1.0);
  }
  circlePath(cr, -110, 0, 52);
  litFill(cr, trim.shade(0.8), 52, 1.6);
  boltRing(cr, -110, 0, 46, 16, 2, trim);
  roundRectPath(cr, 110, -40, 90, 80, 12);
  litFill(cr, body.shade(1.15), 80, 1.4);
  for (int s = -1; s <= 1; s += 2) {
    grille(cr, -220, s * 40, 26, 40, 6, trim);
    exhaustPort(cr, -230, s * 100, 10, !burnt);
  }
  if (burnt) {
    burnDamage(c.cr, c.rng, 0, 0, 200, 180, 40, true);
    hotBlob(cr, -110, 0, 50, pal::kFire, 0.8);
    return;
  }
  hazardStripes(cr, 150, -30, 14, 60, 10);
  for (int s = -1; s <= 1; s += 2) {
    glow(cr, 190, s * 18, 12, kAmber, 0.8);
    circlePath(cr, 30, s * 200, 5);
    flatFill(cr, kAmber);
  }
}

// A formation ship: a small escort in one of three liveries.
void formationShip(Cell& c, Col hull, Col lamp, double len) {
  cairo_t* cr = c.cr;
  symPath(cr, {{len / 2, 0}, {len * 0.1, -len * 0.22}, {-len * 0.4, -len * 0.3}, {-len / 2, -len * 0.12}, {-len / 2, 0}});
  litFill(cr, hull, len * 0.5, 1.4);
  canopy(cr, len * 0.12, 0, len * 0.1, len * 0.06, lamp);
  glow(cr, -len * 0.45, 0, len * 0.15, lamp, 0.6);
}

// A ship of the line seen from the battle's side: it points -y, its drive
// at +y.
void lineShip(Cell& c) {
  cairo_t* cr = c.cr;
  const double len = 120 + 8 * (c.index % 4), beam = 30 + 4 * (c.index % 3);
  cairo_save(cr);
  cairo_rotate(cr, -kPi / 2);
  const Col hull = c.index % 2 ? kSlate.mix(kHullWhite, 0.4) : kSlate;
  warshipHull(cr, c.rng, len, beam, hull, kSlateDark, kCyan, false);
  cairo_restore(cr);
}

// --- parts -------------------------------------------------------------------------

void litMuzzle(cairo_t* cr, double x, double r, Col c, bool lit) {
  if (!lit) return;
  glow(cr, x, 0, r * 2, c, 0.9);
  hotBlob(cr, x, 0, r, c, 1.0);
}

void wingCannon(Cell& c) {
  cairo_t* cr = c.cr;
  const bool wreck = c.index == 2;
  Col shell = wreck ? kCharred : kCrimson;
  roundRectPath(cr, -30, -22, 56, 44, 10);
  litFill(cr, shell, 40, 1.6);
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, 10, s * 10 - 4, 36, 8, 2);
    litFill(cr, wreck ? kCharred : kGun, 20, 1.0);
  }
  if (wreck) {
    burnDamage(cr, c.rng, 0, 0, 26, 18, 6, false);
    return;
  }
  litMuzzle(cr, 44, 7, kAmber, c.index == 1);
}

void heavyOrNeedle(Cell& c) {
  cairo_t* cr = c.cr;
  if (c.index <= 2) {  // heavy turret: idle, lit, wreck
    turret(cr, 18, 28, 6, 1, c.index == 2 ? kCharred : kGun, 0);
    litMuzzle(cr, 28, 6, kAmber, c.index == 1);
    return;
  }
  turret(cr, 11, 20, 3, 2, kCrimson.mix(kGun, 0.5), 0.3);  // point defence
  litMuzzle(cr, 22, 4, kAmber, c.index == 4);
}

void plate(Cell& c) {
  cairo_t* cr = c.cr;
  const bool open = c.index == 1;
  roundRectPath(cr, -60, -40, 120, 80, 8);
  litFill(cr, kCrimsonDark.mix(kGun, 0.4), 80, 1.6);
  roundRectPath(cr, -60, -40, 120, 80, 8);
  bevel(cr, 80, 4);
  for (double x : {-30.0, 0.0, 30.0}) seamLine(cr, x, -36, x, 36, kCrimsonDark);
  if (open) hazardStripes(cr, -56, -38, 112, 10, 8);
}

void beamCannon(Cell& c) {
  cairo_t* cr = c.cr;
  roundRectPath(cr, -40, -16, 80, 32, 8);
  litFill(cr, kGun, 40, 1.4);
  roundRectPath(cr, 20, -9, 26, 18, 3);
  flatFill(cr, rgb(30, 30, 36), 1.0);
  if (c.index >= 1) {
    glow(cr, 36, 0, c.index == 2 ? 26 : 16, kBeamBlue, 0.9);
    hotBlob(cr, 36, 0, c.index == 2 ? 12 : 7, kBeamBlue, 1.0);
  }
}

void core(Cell& c) {
  cairo_t* cr = c.cr;
  circlePath(cr, 0, 0, 34);
  litFill(cr, kGun.shade(0.8), 34, 1.6);
  boltRing(cr, 0, 0, 30, 12, 1.6, kCrimson);
  const double heat = c.index * 0.5;
  circlePath(cr, 0, 0, 20);
  flatFill(cr, kCrimsonDark.mix(kAmber, heat));
  if (c.index > 0) {
    glow(cr, 0, 0, 30 + 14 * c.index, kAmber, 0.5 + 0.25 * c.index);
    hotBlob(cr, 0, 0, 12 + 6 * c.index, kAmber, 1.0);
  }
}

void shipGun(Cell& c, double r, int barrels) {
  turret(c.cr, r, r * 1.3, r * 0.25, barrels, kSlate.shade(1.1), 0.4);
  litMuzzle(c.cr, r * 1.3, r * 0.3, kCyan, c.index == 1);
}

void shipTurret(Cell& c, double r) {
  if (c.index == 2) {
    circlePath(c.cr, 0, 0, r * 0.8);
    flatFill(c.cr, kCharred, 1.0);
    burnDamage(c.cr, c.rng, 0, 0, r * 0.6, r * 0.6, 4, false);
    return;
  }
  turret(c.cr, r * 0.6, r * 0.8, r * 0.18, 1, kHullWhite.shade(0.85), 0);
  litMuzzle(c.cr, r * 0.8, r * 0.2, kCyan, c.index == 1);
}

void missileRack(Cell& c) {
  cairo_t* cr = c.cr;
  roundRectPath(cr, -18, -18, 36, 36, 6);
  litFill(cr, kSlateDark, 30, 1.2);
  for (int i = 0; i < 3; ++i) {
    circlePath(cr, 8, -10 + i * 10, 3.5);
    flatFill(cr, c.index == 1 ? kAmber : rgb(30, 30, 34));
  }
}

void beamEmitter(Cell& c, Col tint) {
  cairo_t* cr = c.cr;
  roundRectPath(cr, -18, -14, 36, 28, 6);
  litFill(cr, kSlateDark, 30, 1.2);
  circlePath(cr, 10, 0, 8);
  flatFill(cr, tint.shade(0.5));
  if (c.index == 1) {
    glow(cr, 10, 0, 28, tint, 0.9);
    hotBlob(cr, 10, 0, 10, tint, 1.0);
  }
}

void booster(Cell& c) {
  cairo_t* cr = c.cr;
  if (c.index == 0) {  // the core stage: a long scorched cylinder
    roundRectPath(cr, -120, -40, 230, 80, 20);
    litFill(cr, rgb(220, 214, 200), 80, 1.8);
    for (double x : {-80.0, -20.0, 40.0}) seamLine(cr, x, -38, x, 38, rgb(120, 110, 96));
    hazardStripes(cr, 60, -38, 18, 76, 10);
    roundRectPath(cr, -126, -30, 14, 60, 4);
    flatFill(cr, rgb(50, 46, 44), 1.0);
    burnDamage(cr, c.rng, -90, 0, 30, 30, 8, false);
    return;
  }
  // The side boosters, strapped on either side of the core.
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, -110, s * 84 - 22, 180, 44, 20);
    litFill(cr, rgb(236, 232, 224), 44, 1.6);
    symPath(cr, {{96, s * 84.0}, {70, s * 84.0 - 22}, {70, s * 84.0}});
    flatFill(cr, kCrimson);
  }
}

void mobJet(Cell& c) { flame(c.cr, 22, 10, c.index / 4.0, pal::kFireCore, kCyan); }

// --- distant fire ------------------------------------------------------------------

void distantBlast(Cell& c, Col tint) {
  // The last cell keeps a fading glow: the blast never blinks out.
  const double t = c.index / 8.0;
  fireball(c.cr, 40, t, c.rng, false);
  glow(c.cr, 0, 0, 46 * (0.4 + t), tint, 0.5 * (1 - t));
}

void bolt(Cell& c, Col col, double len, double w) {
  glow(c.cr, 0, 0, len * 0.6, col, 0.6);
  ellipsePath(c.cr, 0, 0, len / 2, w / 2);
  flatFill(c.cr, col.mix(pal::kWhite, 0.6));
}

// --- orbit -------------------------------------------------------------------------

void planet(Cell& c) {
  cairo_t* cr = c.cr;
  const double r = 290;
  glow(cr, 0, 0, r + 36, rgb(110, 180, 255), 0.55);
  circlePath(cr, 0, 0, r);
  cairo_pattern_t* g = cairo_pattern_create_radial(-r * 0.35, -r * 0.3, r * 0.1, 0, 0, r);
  cairo_pattern_add_color_stop_rgba(g, 0, 0.22, 0.46, 0.78, 1);
  cairo_pattern_add_color_stop_rgba(g, 0.75, 0.08, 0.22, 0.48, 1);
  cairo_pattern_add_color_stop_rgba(g, 1, 0.02, 0.06, 0.16, 1);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
  // Continents and their weather, clipped to the disc.
  cairo_save(cr);
  circlePath(cr, 0, 0, r - 2);
  cairo_clip(cr);
  // Each continent is a cluster of small blobs around its middle.
  for (int i = 0; i < 7; ++i) {
    const double cx = c.rng.range(-r * 0.8, r * 0.8), cy = c.rng.range(-r * 0.8, r * 0.8);
    const Col land = rgb(70, 112, 60).mix(rgb(150, 128, 86), c.rng.unit());
    for (int k = 0; k < 14; ++k) {
      const double x = cx + c.rng.range(-70, 70), y = cy + c.rng.range(-50, 50), s = c.rng.range(14, 40);
      ellipsePath(cr, x, y, s, s * c.rng.range(0.5, 1.0));
      setCol(cr, land, 0.8);
      cairo_fill(cr);
    }
  }
  // Weather: long thin streaks along the winds.
  for (int i = 0; i < 60; ++i) {
    const double x = c.rng.range(-r, r), y = c.rng.range(-r, r), s = c.rng.range(10, 36);
    ellipsePath(cr, x, y, s * 0.6, s * 2.4);
    setCol(cr, pal::kWhite, 0.16);
    cairo_fill(cr);
  }
  // Night side.
  cairo_pattern_t* n = cairo_pattern_create_linear(-r * 0.2, 0, r, 0);
  cairo_pattern_add_color_stop_rgba(n, 0, 0, 0, 0.05, 0);
  cairo_pattern_add_color_stop_rgba(n, 1, 0, 0, 0.05, 0.8);
  cairo_set_source(cr, n);
  cairo_paint(cr);
  cairo_pattern_destroy(n);
  cairo_restore(cr);
}

// A cloud layer: soft banks of white, thinner the nearer it lies.
void cloudLayer(Cell& c, int puffs, double opacity) {
  cairo_t* cr = c.cr;
  for (int i = 0; i < puffs; ++i) {
    const double x = c.rng.range(-c.w * 0.38, c.w * 0.38), y = c.rng.range(-c.h * 0.38, c.h * 0.38);
    const double r = c.rng.range(0.08, 0.16) * std::min(c.w, c.h);
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, opacity);
    cairo_pattern_add_color_stop_rgba(g, 0.6, 0.85, 0.9, 1, opacity * 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, 0.8, 0.86, 1, 0);
    cairo_set_source(cr, g);
    circlePath(cr, x, y, r);
    cairo_fill(cr);
    cairo_pattern_destroy(g);
  }
}

// The cover's sheets: a bright haze over the whole view, banks, smoke and
// a veil of wisps.
void coverBase(Cell& c) {
  // Larger than the view; its corners fall away outside it.
  roundRectPath(c.cr, -c.w / 2 + 8, -c.h / 2 + 8, c.w - 16, c.h - 16, 60);
  setCol(c.cr, rgb(214, 226, 240), 1.0);
  cairo_fill(c.cr);
  cloudLayer(c, 40, 0.6);
}
void coverBank(Cell& c) { cloudLayer(c, 30, 0.9); }
void coverSmoke(Cell& c) { cloudLayer(c, 16, 0.8); }
void coverVeil(Cell& c) { cloudLayer(c, 24, 0.35); }

// --- space -------------------------------------------------------------------------

// Far layer A: the dark of space, faint stars and a little nebula.
void farSpace(Cell& c) {
  cairo_t* cr = c.cr;
  setCol(cr, rgb(4, 6, 16));
  cairo_paint(cr);
  const int row = c.index / 16;
  if (row >= 8) {
    glow(cr, c.rng.range(-20, 20), c.rng.range(-20, 20), 60, rgb(70, 40, 110), 0.25);
  }
  for (int i = 0; i < 6; ++i) {
    circlePath(cr, c.rng.range(-32, 32), c.rng.range(-32, 32), c.rng.range(0.4, 1.0));
    setCol(cr, pal::kWhite, c.rng.range(0.3, 0.7));
    cairo_fill(cr);
  }
}

// Far layer B: brighter, nearer stars over the key.
void farStars(Cell& c) {
  cairo_t* cr = c.cr;
  const int stars = c.index % 3 == 0 ? 2 : 1;
  for (int i = 0; i < stars; ++i) {
    const double x = c.rng.range(-26, 26), y = c.rng.range(-26, 26);
    const Col tint = c.rng.unit() < 0.3 ? rgb(255, 220, 180) : rgb(200, 220, 255);
    circlePath(cr, x, y, c.rng.range(1.0, 1.8));
    setCol(cr, tint, 1.0);
    cairo_fill(cr);
  }
}

// The chip sheets of set 7 serve two stages. Stage 7's map lays only back
// chips 0..3: space has no ground, so they carry dust motes, which ride with
// the scroll nearer than any star, and keep the dark between them clear.
// Stage 8's map lays set 1's ground, road and terrain pieces at set 1's
// numbers; on these sheets they are a quarry valley of weathered rock.
constexpr int kDustChips = 4;

void dustChip(Cell& c) {
  if (c.index % 5 != 0) return;
  const int motes = 1 + c.index % 3;
  for (int i = 0; i < motes; ++i) {
    circlePath(c.cr, c.rng.range(-12, 12), c.rng.range(-12, 12), c.rng.range(0.6, 1.2));
    setCol(c.cr, rgb(150, 160, 180), 1.0);
    cairo_fill(c.cr);
  }
}

void valleyBackChip(Cell& c) {
  if (c.index < kDustChips) return dustChip(c);
  paintBackChip(c);
}

// Set 1's greens, sands and concretes turned to stone: the brightness
// squeezed toward the middle, so dirt reads as darker scree on the pale
// floor rather than as holes, the hue pulled to a cold grey-brown; the
// darker the pixel, the browner, so gullies read as earth between the rock.
// The dust chips and the key are left alone.
SheetPass quarryPass(bool skipDust) {
  return [skipDust](Image& img) {
    for (int y = 0; y < img.h; ++y)
      for (int x = 0; x < img.w; ++x) {
        if (skipDust && y < 32 && x < 32 * kDustChips) continue;
        uint8_t* p = img.at(x, y);
        if (p[0] == 255 && p[1] == 0 && p[2] == 255) continue;
        const double l = (0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]) / 255.0;
        const double v = std::clamp(0.24 + l * 0.62, 0.0, 1.0);
        const double warm = 1.0 - v;
        p[0] = static_cast<uint8_t>(std::clamp(v * 236 + warm * 22, 0.0, 255.0));
        p[1] = static_cast<uint8_t>(std::clamp(v * 222 + warm * 12, 0.0, 255.0));
        p[2] = static_cast<uint8_t>(std::clamp(v * 204 + warm * 4, 0.0, 255.0));
      }
  };
}

}  // namespace

void addArt(Catalogue& c) {
  addGrainedSingle(c, kDir + "boss.bmp", 512, 448, [](Cell& cell) { flagship(cell, false); }, 0.06);
  addGrainedSingle(c, kDir + "boss_death.bmp", 512, 448, [](Cell& cell) { flagship(cell, true); }, 0.2);
  addSingle(c, kDir + "shot2.png", 48, 16, Finish::Additive, [](Cell& cell) { bolt(cell, kCyan, 40, 6); });
  addSingle(c, kDir + "mob.bmp", 64, 48, Finish::Keyed, [](Cell& cell) { formationShip(cell, kHullWhite, kCyan, 56); });
  addSingle(c, kDir + "mob2.bmp", 64, 48, Finish::Keyed, [](Cell& cell) { formationShip(cell, kSlate, kCyan, 50); });
  addSingle(c, kDir + "mob3.bmp", 64, 48, Finish::Keyed, [](Cell& cell) { formationShip(cell, kCrimson, kAmber, 52); });
  addGrainedSheet(c, kDir + "mob_bs.bmp", 7, 7, 1, 96, 192, lineShip, 0.05);
  addGrainedSingle(c, kDir + "btlsp_s.bmp", 256, 128, [](Cell& cell) { battleship(cell, 240, 84, false); }, 0.06);
  addGrainedSingle(c, kDir + "btlsp_m.bmp", 384, 176, [](Cell& cell) { battleship(cell, 370, 132, false); }, 0.06);
  addGrainedSingle(c, kDir + "btlsp_l.bmp", 576, 240, [](Cell& cell) { battleship(cell, 560, 190, false); }, 0.06);
  addGrainedSingle(c, kDir + "btlsp_s_death.bmp", 256, 128, [](Cell& cell) { battleship(cell, 240, 84, true); }, 0.2);
  addGrainedSingle(c, kDir + "btlsp_m_death.bmp", 384, 176, [](Cell& cell) { battleship(cell, 370, 132, true); }, 0.2);
  addGrainedSingle(c, kDir + "btlsp_l_death.bmp", 576, 240, [](Cell& cell) { battleship(cell, 560, 190, true); }, 0.2);
  addSheet(c, kDir + "bak_0.png", 8, 4, 2, 96, 96, Finish::Additive, [](Cell& cell) { distantBlast(cell, pal::kFire); });
  addSheet(c, kDir + "bak_1.png", 8, 4, 2, 96, 96, Finish::Additive, [](Cell& cell) { distantBlast(cell, kCyan); });
  addSheet(c, kDir + "bak_2.png", 8, 4, 2, 96, 96, Finish::Additive, [](Cell& cell) { distantBlast(cell, kAmber); });
  addSingle(c, kDir + "shot1.png", 32, 12, Finish::Additive, [](Cell& cell) { bolt(cell, kAmber, 26, 4); });
  addSingle(c, kDir + "earth.png", 640, 640, Finish::Alpha, planet);
  addSingle(c, kDir + "cloud.png", 320, 256, Finish::Alpha, [](Cell& cell) { cloudLayer(cell, 26, 0.55); });
  addSingle(c, kDir + "cloud2.png", 352, 288, Finish::Alpha, [](Cell& cell) { cloudLayer(cell, 28, 0.5); });
  addSingle(c, kDir + "cloud3.png", 384, 320, Finish::Alpha, [](Cell& cell) { cloudLayer(cell, 30, 0.45); });
  addSingle(c, kDir + "cloud4.png", 416, 352, Finish::Alpha, [](Cell& cell) { cloudLayer(cell, 30, 0.4); });
  addSingle(c, kDir + "cloud5.png", 448, 384, Finish::Alpha, [](Cell& cell) { cloudLayer(cell, 26, 0.32); });

  addSheet(c, kDir + "bossparts02.bmp", 3, 3, 1, 96, 64, Finish::Keyed, wingCannon);
  addSheet(c, kDir + "bossparts03.bmp", 5, 5, 1, 64, 64, Finish::Keyed, heavyOrNeedle);
  addSheet(c, kDir + "bossparts04.bmp", 2, 2, 1, 128, 96, Finish::Keyed, plate);
  addSheet(c, kDir + "bossparts05.bmp", 3, 3, 1, 96, 48, Finish::Keyed, beamCannon);
  addSheet(c, kDir + "bossparts01.bmp", 3, 3, 1, 96, 96, Finish::Keyed, core);
  addSheet(c, kDir + "btlsp_s_part1.bmp", 2, 2, 1, 48, 48, Finish::Keyed, [](Cell& cell) { shipGun(cell, 12, 2); });
  addSheet(c, kDir + "btlsp_m_part1.bmp", 2, 2, 1, 64, 64, Finish::Keyed, [](Cell& cell) { shipGun(cell, 16, 2); });
  addSheet(c, kDir + "btlsp_l_part1.bmp", 2, 2, 1, 80, 80, Finish::Keyed, [](Cell& cell) { shipGun(cell, 20, 3); });
  addSheet(c, kDir + "btlsp_m_part2.bmp", 2, 2, 1, 48, 48, Finish::Keyed, missileRack);
  addSheet(c, kDir + "btlsp_ms_part0.bmp", 3, 3, 1, 40, 40, Finish::Keyed, [](Cell& cell) { shipTurret(cell, 18); });
  addSheet(c, kDir + "btlsp_l_part0.bmp", 3, 3, 1, 56, 56, Finish::Keyed, [](Cell& cell) { shipTurret(cell, 24); });
  addSingle(c, kDir + "mob_booster.bmp", 32, 32, Finish::Keyed, [](Cell& cell) { formationShip(cell, kSlateDark, kCyan, 24); });
  addSheet(c, kDir + "mob_jet.bmp", 4, 4, 1, 48, 32, Finish::Additive, mobJet);
  addSheet(c, kDir + "beam.png", 2, 2, 1, 64, 64, Finish::Alpha, [](Cell& cell) { beamEmitter(cell, kBeamBlue); });
  addSheet(c, kDir + "beam2.png", 2, 2, 1, 64, 64, Finish::Alpha, [](Cell& cell) { beamEmitter(cell, kCyan); });
  addSingle(c, kDir + "beam3.png", 64, 64, Finish::Additive, [](Cell& cell) { glow(cell.cr, 0, 0, 30, kBeamBlue, 1.0); });
  addSheet(c, kDir + "booster.bmp", 2, 2, 1, 256, 256, Finish::Keyed, booster);
  addSingle(c, kDir + "cover_base.png", 704, 544, Finish::Alpha, coverBase);
  addSingle(c, kDir + "cover_bank.png", 384, 256, Finish::Alpha, coverBank);
  addSingle(c, kDir + "cover_smoke.png", 320, 320, Finish::Alpha, coverSmoke);
  addSingle(c, kDir + "cover_veil.png", 640, 480, Finish::Alpha, coverVeil);

  addSheet(c, "data/map/stage07/haikei.bmp", 512, 16, 32, 32, 32, Finish::Keyed, valleyBackChip);
  c.back().post = quarryPass(true);
  addSheet(c, "data/map/stage07/chikei.bmp", 512, 16, 32, 32, 32, Finish::Keyed, paintTerrainChip);
  c.back().post = quarryPass(false);
  addSheet(c, "data/map/stage07/mapb.bmp", 256, 16, 16, 64, 64, Finish::Opaque, farSpace);
  addSheet(c, "data/map/stage07/mapb2.bmp", 256, 16, 16, 64, 64, Finish::Keyed, farStars);
}

}  // namespace forge::stage07
