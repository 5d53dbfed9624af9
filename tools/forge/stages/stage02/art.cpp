// Stage 2 cast: the gunship, the six-legged walker boss with its legs,
// hatches and turret group, its footprints, and the dust its feet raise.
//
// The walker's pictures are drawn in the body frame its parts use: forward
// is +x, and the hips, hatches, guns and turret sit at the part offsets
// below, so the assembled machine lines up.
#include <cmath>
#include <string>
#include <vector>

#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/ground.hpp"
#include "art/machine_kit.hpp"

namespace forge::stage02 {

using namespace art;

namespace {

const std::string kDir = "data/enemy/stage02/";
constexpr Col kWalker = rgb(122, 112, 96);
constexpr Col kWalkerDark = rgb(78, 72, 64);
constexpr Col kWalkerHot = rgb(255, 90, 40);
constexpr Col kGunSteel = rgb(84, 86, 88);
constexpr Col kBeamBlue = rgb(96, 110, 132);

constexpr Pt kHips[3] = {{-109, 133}, {0, 148}, {109, 93}};
constexpr Pt kHatches[3] = {{88, 114}, {6, 143}, {-74, 131}};
constexpr Pt kOpeningGun{132, 77};
constexpr Pt kFrontGun{144, 0};
constexpr Pt kTurret{-40, 0};

std::vector<Pt> carapaceHalf(double k) {
  return {{178 * k, 0},       {166 * k, -44 * k}, {130 * k, -104 * k}, {70 * k, -150 * k},
          {0, -170 * k},      {-80 * k, -164 * k}, {-146 * k, -132 * k}, {-178 * k, -70 * k},
          {-186 * k, 0}};
}

void walkerBody(Cell& c, bool wreck) {
  cairo_t* cr = c.cr;
  Col col = wreck ? rgb(48, 42, 36) : kWalker;
  Col dark = wreck ? rgb(30, 26, 22) : kWalkerDark;
  // Hip housings under the rim, where the legs come out.
  for (const Pt& h : kHips)
    for (int s = -1; s <= 1; s += 2) {
      circlePath(cr, h.x, s * h.y, 30);
      litFill(cr, dark, 30, 1.4);
      circlePath(cr, h.x, s * h.y, 18);
      flatFill(cr, rgb(30, 28, 26));
    }
  // Lower chassis, then the upper carapace with its armour segments.
  symPath(cr, carapaceHalf(1.0));
  litFill(cr, dark, 190, 2.2);
  symPath(cr, carapaceHalf(1.0));
  bevel(cr, 190, 6);
  symPath(cr, carapaceHalf(0.86));
  litFill(cr, col, 170, 1.6);
  symPath(cr, carapaceHalf(0.86));
  bevel(cr, 170, 5, 0.9);
  // Segment seams radiating from the turret, and a spine.
  for (int i = 0; i < 9; ++i) {
    double a = kPi / 2 + (i - 4) * 0.33;
    seamLine(cr, kTurret.x + std::cos(a + kPi / 2) * 70, std::sin(a + kPi / 2) * 70,
             kTurret.x + std::cos(a + kPi / 2) * 140, std::sin(a + kPi / 2) * 140, col);
    seamLine(cr, kTurret.x - std::cos(a + kPi / 2) * 70, -std::sin(a + kPi / 2) * 70,
             kTurret.x - std::cos(a + kPi / 2) * 140, -std::sin(a + kPi / 2) * 140, col);
  }
  // Head at the front: sensor visor, the front gun's socket, opening-gun bays.
  symPath(cr, {{176, 0}, {164, -30}, {118, -58}, {96, -40}, {96, 0}});
  litFill(cr, col.shade(1.08), 90, 1.4);
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, 124, s * 26 - 4, 22, 8, 3);
    flatFill(cr, wreck ? rgb(20, 14, 10) : kWalkerHot, 0.8);
    if (!wreck) glow(cr, 135, s * 26, 12, kWalkerHot, 0.6);
    roundRectPath(cr, kOpeningGun.x - 30, s * kOpeningGun.y - 24, 56, 48, 6);
    flatFill(cr, rgb(32, 30, 28));
  }
  circlePath(cr, kFrontGun.x, 0, 22);
  flatFill(cr, rgb(32, 30, 28), 1.2);
  // Hatch frames on the flanks.
  for (const Pt& h : kHatches)
    for (int s = -1; s <= 1; s += 2) {
      roundRectPath(cr, h.x - 32, s * h.y - 32, 64, 64, 8);
      litFill(cr, dark.shade(0.9), 32, 1.2);
      roundRectPath(cr, h.x - 26, s * h.y - 26, 52, 52, 5);
      flatFill(cr, rgb(26, 24, 22));
      for (int k = 0; k < 4; ++k)
        rivet(cr, h.x + (k % 2 ? 28 : -28), s * h.y + (k / 2 ? 28 : -28), 1.8, col);
    }
  // Turret ring.
  circlePath(cr, kTurret.x, 0, 66);
  litFill(cr, dark, 66, 1.6);
  circlePath(cr, kTurret.x, 0, 58);
  flatFill(cr, rgb(30, 28, 26));
  boltRing(cr, kTurret.x, 0, 62, 20, 1.5, col);
  // Rear: exhausts and the engine grille.
  for (int s = -1; s <= 1; s += 2) {
    exhaustPort(cr, -162, s * 34, 9, !wreck);
    grille(cr, -136, s * 62, 18, 40, 5, col);
  }
  if (wreck) {
    hotBlob(cr, kTurret.x, 0, 40, pal::kFire, 0.85);
    glow(cr, kTurret.x, 0, 60, pal::kFireDeep, 0.7);
    burnDamage(cr, c.rng, 0, 0, 160, 140, 22, true);
    for (const Pt& h : kHatches)
      for (int s = -1; s <= 1; s += 2) hotBlob(cr, h.x, s * h.y, 12, pal::kFire, 0.8);
  } else {
    // Red markings on the forward armour.
    for (int s = -1; s <= 1; s += 2) {
      polyPath(cr, {{60, s * 60.0}, {40, s * 92.0}, {30, s * 88.0}, {50, s * 56.0}});
      flatFill(cr, pal::kRed);
    }
  }
}

void legPiece(Cell& c) {
  cairo_t* cr = c.cr;
  Col leg = kWalker.shade(0.92);
  switch (c.index) {
    case 0: {  // hip joint with its actuator, along +x
      roundRectPath(cr, -6, -16, 52, 32, 10);
      litFill(cr, kWalkerDark, 40, 1.4);
      circlePath(cr, 0, 0, 28);
      litFill(cr, leg, 28, 1.6);
      circlePath(cr, 0, 0, 28);
      bevel(cr, 28, 3);
      boltRing(cr, 0, 0, 20, 8, 2, leg);
      circlePath(cr, 0, 0, 10);
      litFill(cr, kGunSteel, 10, 1);
      break;
    }
    case 1: {  // telescoping leg section
      roundRectPath(cr, -46, -14, 92, 28, 9);
      litFill(cr, leg, 46, 1.4);
      roundRectPath(cr, -46, -14, 92, 28, 9);
      bevel(cr, 46, 3);
      line(cr, -40, -6, 40, -6, 3, rgb(190, 190, 184));
      line(cr, -40, -6, 40, -6, 1, rgb(240, 240, 234));
      seamLine(cr, -20, -13, -20, 13, leg);
      seamLine(cr, 20, -13, 20, 13, leg);
      for (int e = -1; e <= 1; e += 2) rivet(cr, e * 36, 6, 2.2, leg);
      break;
    }
    case 2: {  // shin: knee at -70, ankle at the foot
      std::vector<Pt> shin = {{-84, -18}, {-20, -14}, {6, -9}, {6, 9}, {-20, 14}, {-84, 18}};
      polyPath(cr, shin);
      litFill(cr, leg.shade(1.05), 60, 1.6);
      polyPath(cr, shin);
      bevel(cr, 60, 3);
      circlePath(cr, -72, 0, 16);
      litFill(cr, kWalkerDark, 16, 1.4);
      rivet(cr, -72, 0, 5, kWalkerDark);
      line(cr, -60, 6, -4, 4, 2.5, rgb(190, 190, 184));
      polyPath(cr, {{-50, -10}, {-30, -10}, {-34, -4}, {-50, -4}});
      flatFill(cr, pal::kRed);
      break;
    }
    default: {  // foot pad with three claws, flat on the ground
      for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, (i - 1) * 0.75);
        polyPath(cr, {{14, -9}, {40, -6}, {50, 0}, {40, 6}, {14, 9}});
        litFill(cr, kWalkerDark.shade(1.1), 40, 1.2);
        cairo_restore(cr);
      }
      polyPath(cr, {{-14, -8}, {-34, -5}, {-38, 0}, {-34, 5}, {-14, 8}});
      litFill(cr, kWalkerDark.shade(1.1), 30, 1.2);
      circlePath(cr, 0, 0, 22);
      litFill(cr, leg, 22, 1.6);
      circlePath(cr, 0, 0, 22);
      bevel(cr, 22, 3);
      circlePath(cr, 0, 0, 10);
      litFill(cr, kGunSteel, 10, 1);
    }
  }
}

void openingGun(Cell& c) {
  // Muzzles face -x: these guns fire toward the ship from the walker's nose.
  cairo_t* cr = c.cr;
  if (c.index == 5) {
    roundRectPath(cr, -24, -20, 46, 40, 5);
    flatFill(cr, rgb(40, 34, 28), 1.2);
    burnDamage(cr, c.rng, 0, 0, 20, 16, 4, true);
    return;
  }
  double open = c.index / 4.0;
  roundRectPath(cr, -24, -20, 46, 40, 5);
  litFill(cr, kWalker.shade(1.05), 24, 1.6);
  roundRectPath(cr, -24, -20, 46, 40, 5);
  bevel(cr, 24, 3);
  grille(cr, 12, 0, 10, 30, 4, kWalker);
  // Twin barrels sliding out through the shutter.
  double ext = 6 + 18 * open;
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, -14 - ext, s * 7 - 3, ext + 10, 6, 2);
    litFill(cr, kGunSteel, 14, 1);
  }
  // Shutter halves parting.
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, -24, s < 0 ? -18 - 8 * open : 0 + 8 * open, 8, 18, 2);
    litFill(cr, kWalkerDark, 10, 1);
  }
}

void frontGun(Cell& c) {
  cairo_t* cr = c.cr;
  if (c.index == 1) {
    circlePath(cr, 0, 0, 20);
    flatFill(cr, rgb(40, 34, 28), 1.2);
    burnDamage(cr, c.rng, 0, 0, 16, 16, 3, true);
    return;
  }
  // Two barrels whose muzzles are at (19, +-8).
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, 0, s * 8 - 3, 26, 6, 2);
    litFill(cr, kGunSteel, 14, 1.1);
    roundRectPath(cr, 19, s * 8 - 4, 8, 8, 1.5);
    litFill(cr, kGunSteel.shade(0.8), 5, 1);
  }
  circlePath(cr, 0, 0, 17);
  litFill(cr, kWalker.shade(1.12), 17, 1.6);
  circlePath(cr, 0, 0, 17);
  bevel(cr, 17, 2.5);
  roundRectPath(cr, -10, -5, 10, 10, 2);
  flatFill(cr, kWalkerHot, 0.8);
}

void hatchGun(Cell& c) {
  cairo_t* cr = c.cr;
  Col col = kWalker.shade(1.1);
  switch (c.index) {
    case 0:  // beam: the lens sits 19 ahead
      roundRectPath(cr, -4, -7, 24, 14, 4);
      litFill(cr, kBeamBlue, 14, 1.2);
      circlePath(cr, 0, 0, 15);
      litFill(cr, kBeamBlue.shade(1.1), 15, 1.5);
      circlePath(cr, 0, 0, 15);
      bevel(cr, 15, 2);
      circlePath(cr, 19, 0, 5);
      flatFill(cr, rgb(30, 30, 40));
      hotBlob(cr, 19, 0, 5, pal::kBulletPink, 1);
      break;
    case 1:  // spinning stream: muzzles both ways at +-20
      for (int s = -1; s <= 1; s += 2) {
        roundRectPath(cr, s > 0 ? 0 : -24, -3, 24, 6, 2);
        litFill(cr, kGunSteel, 12, 1);
      }
      circlePath(cr, 0, 0, 13);
      litFill(cr, col, 13, 1.5);
      circlePath(cr, 0, 0, 13);
      bevel(cr, 13, 2);
      boltRing(cr, 0, 0, 8, 6, 1.2, col);
      break;
    case 2:  // fan: three barrels spread at the muzzle points
      for (int i = -1; i <= 1; ++i) {
        cairo_save(cr);
        cairo_translate(cr, 4, i * 6);
        cairo_rotate(cr, i * 0.38);
        roundRectPath(cr, 0, -2.5, 18, 5, 2);
        litFill(cr, kGunSteel, 10, 1);
        cairo_restore(cr);
      }
      circlePath(cr, 0, 0, 14);
      litFill(cr, col, 14, 1.5);
      circlePath(cr, 0, 0, 14);
      bevel(cr, 14, 2);
      break;
    default:
      circlePath(cr, 0, 0, 15);
      flatFill(cr, rgb(40, 34, 28), 1.2);
      burnDamage(cr, c.rng, 0, 0, 12, 12, 3, true);
  }
}

void hatch(Cell& c) {
  // The hatch is drawn over its gun: open, its middle is empty.
  cairo_t* cr = c.cr;
  int i = c.index;
  Col col = kWalker.shade(0.98);
  if (i == 5) {
    roundRectPath(cr, -30, -30, 60, 60, 6);
    cairo_rectangle(cr, -16, -16, 32, 32);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    flatFill(cr, rgb(44, 38, 32), 1.2);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    burnDamage(cr, c.rng, 0, 0, 28, 28, 5, true);
    return;
  }
  double open = i / 4.0;
  // Frame.
  roundRectPath(cr, -30, -30, 60, 60, 6);
  roundRectPath(cr, -24, -24, 48, 48, 4);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  litFill(cr, kWalkerDark.shade(1.1), 30, 1.4);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  // Two armoured doors sliding apart along y, with a warning edge.
  double gap = 24 * open;
  for (int s = -1; s <= 1; s += 2) {
    if (gap > 23.5) break;
    cairo_save(cr);
    cairo_rectangle(cr, -24, s < 0 ? -24 : 0, 48, 24);
    cairo_clip(cr);
    double y0 = s < 0 ? -24 - gap : gap;
    cairo_rectangle(cr, -24, y0, 48, 24);
    litFill(cr, col, 24, 1.2);
    hazardStripes(cr, -24, s < 0 ? -gap - 4 : gap, 48, 4, 6);
    cairo_restore(cr);
  }
  for (int k = 0; k < 4; ++k) rivet(cr, k % 2 ? 26 : -26, k / 2 ? 26 : -26, 1.6, col);
}

void turretBody(cairo_t* cr) {
  Col col = kWalker.shade(1.08);
  // Rear bulge for the rear gun, side pods for the fan guns, central dome.
  circlePath(cr, -48, 0, 32);
  litFill(cr, col.shade(0.92), 32, 1.6);
  for (int s = -1; s <= 1; s += 2) {
    circlePath(cr, 0, s * 48, 32);
    litFill(cr, col.shade(0.95), 32, 1.6);
    circlePath(cr, 0, s * 48, 32);
    bevel(cr, 32, 3);
    grille(cr, -12, s * 50, 10, 24, 4, col);
  }
  circlePath(cr, 0, 0, 50);
  litFill(cr, col, 50, 2);
  circlePath(cr, 0, 0, 50);
  bevel(cr, 50, 5);
  circlePath(cr, -4, 0, 30);
  litFill(cr, col.shade(0.9), 30, 1.2);
  roundHatch(cr, -8, -12, 10, col);
  // Sensor strip facing forward.
  roundRectPath(cr, 30, -14, 10, 28, 3);
  flatFill(cr, rgb(30, 28, 26));
  roundRectPath(cr, 33, -10, 5, 20, 2);
  flatFill(cr, kWalkerHot);
  glow(cr, 36, 0, 14, kWalkerHot, 0.5);
}

void beamEmitter(cairo_t* cr) {
  // Twin emitters ending at (48, +-13), where the beams start.
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, -30, s * 13 - 7, 76, 14, 5);
    litFill(cr, kBeamBlue, 40, 1.4);
    for (int i = 0; i < 4; ++i) {
      roundRectPath(cr, 4 + i * 8, s * 13 - 8, 4, 16, 1.5);
      litFill(cr, rgb(180, 140, 60), 8, 0.8);
    }
    circlePath(cr, 44, s * 13, 5.5);
    flatFill(cr, rgb(30, 30, 40));
    hotBlob(cr, 44, s * 13, 5, pal::kBulletPink, 1);
  }
  roundRectPath(cr, -40, -24, 36, 48, 8);
  litFill(cr, kWalker, 30, 1.4);
}

void fanGun(Cell& c) {
  cairo_t* cr = c.cr;
  double open = c.index / 3.0;
  for (int i = -1; i <= 1; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * 0.4);
    roundRectPath(cr, 0, -1.8, 6 + 8 * open, 3.6, 1);
    litFill(cr, kGunSteel, 8, 0.8);
    cairo_restore(cr);
  }
  circlePath(cr, 0, 0, 8);
  litFill(cr, kWalker.shade(1.15), 8, 1.2);
  for (int s = -1; s <= 1; s += 2) {
    roundRectPath(cr, 2 + 6 * open, s < 0 ? -9 : 3, 5, 6, 1);
    litFill(cr, kWalkerDark, 5, 0.8);
  }
}

// The gunship faces +x; its guns hang under the inner pylons at (18, +-61)
// and its engines' nozzles are at (-8, +-40).
void gunship(Cell& c) {
  cairo_t* cr = c.cr;
  Col body = rgb(136, 142, 150), dark = body.shade(0.7);
  // Stub wings with engine pods at the tips.
  std::vector<Pt> wing = {{46, -30}, {36, -118}, {-8, -122}, {-30, -36}};
  for (int s = -1; s <= 1; s += 2) {
    std::vector<Pt> w;
    for (Pt p : wing) w.push_back({p.x, s * p.y});
    polyPath(cr, w);
    litFill(cr, body.shade(0.92), 120, 1.6);
    polyPath(cr, w);
    bevel(cr, 120, 3);
    roundRectPath(cr, -24, s * 100 - 16, 64, 32, 14);
    litFill(cr, dark, 40, 1.4);
    circlePath(cr, 38, s * 100, 9);
    flatFill(cr, rgb(30, 30, 34));
    polyPath(cr, {{-24, s * 100 - 16.0}, {-12, s * 100 - 16.0}, {-12, s * 100 + 16.0}, {-24, s * 100 + 16.0}});
    flatFill(cr, pal::kRed);
    // Pylon for the gun.
    roundRectPath(cr, 2, s * 61 - 8, 34, 16, 4);
    litFill(cr, dark.shade(1.1), 20, 1.2);
    // Engine nacelle beside the body.
    roundRectPath(cr, -12, s * 40 - 13, 56, 26, 10);
    litFill(cr, dark, 30, 1.4);
    circlePath(cr, -8, s * 40, 9);
    flatFill(cr, rgb(30, 28, 30));
  }
  // Fuselage: broad cabin, long tail boom, tail fins at the end.
  symPath(cr, {{108, 0}, {96, -24}, {60, -40}, {0, -44}, {-40, -30}, {-60, -12}, {-104, -8}, {-112, 0}});
  litFill(cr, body, 110, 2);
  symPath(cr, {{108, 0}, {96, -24}, {60, -40}, {0, -44}, {-40, -30}, {-60, -12}, {-104, -8}, {-112, 0}});
  bevel(cr, 110, 4);
  polyPath(cr, {{-84, -8}, {-100, -30}, {-112, -30}, {-104, 0}, {-112, 30}, {-100, 30}, {-84, 8}});
  litFill(cr, body.shade(0.85), 30, 1.2);
  symPath(cr, {{108, 0}, {96, -24}, {90, 0}});
  flatFill(cr, pal::kRed);
  canopy(cr, 74, 0, 16, 14, pal::kCanopy);
  seamLine(cr, 40, -40, 40, 40, body);
  seamLine(cr, -30, -30, -30, 30, body);
  grille(cr, 10, 0, 30, 18, 6, body, true);
  line(cr, -60, 0, -100, 0, 2, dark, 0.8);
}

}  // namespace

void addArt(Catalogue& c) {
  addGrainedSingle(c, kDir + "boss.bmp", 384, 352, [](Cell& cell) { walkerBody(cell, false); });
  addGrainedSingle(c, kDir + "boss_death.bmp", 384, 352, [](Cell& cell) { walkerBody(cell, true); }, 0.2);
  addGrainedSingle(c, kDir + "teki25.bmp", 224, 256, gunship, 0.06);
  addSingle(c, kDir + "asiato.png", 64, 64, Finish::Alpha, [](Cell& cell) {
    // Three-toed print pressed into the ground, soil pushed up round it.
    cairo_t* cr = cell.cr;
    auto print = [cr](double grow) {
      for (int i = 0; i < 3; ++i) {
        cairo_save(cr);
        cairo_rotate(cr, (i - 1) * 0.75);
        ellipsePath(cr, 19, 0, 11 + grow, 4.5 + grow);
        cairo_restore(cr);
      }
      circlePath(cr, 0, 0, 12 + grow);
      ellipsePath(cr, -14, 0, 8 + grow, 3.5 + grow);
    };
    print(3);
    setCol(cr, rgb(196, 176, 140), 0.55);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_translate(cr, -1.5, 1.5);
    print(0);
    setCol(cr, rgb(40, 32, 22), 0.8);
    cairo_fill(cr);
    cairo_restore(cr);
    print(-1.5);
    setCol(cr, rgb(70, 58, 42), 0.75);
    cairo_fill(cr);
  });
  addGrainedSheet(c, kDir + "bossparts01.bmp", 4, 2, 2, 192, 128, legPiece, 0.08);
  addGrainedSheet(c, kDir + "bossparts02.bmp", 6, 3, 2, 64, 64, openingGun, 0.08);
  addSheet(c, kDir + "bossparts03.bmp", 2, 2, 1, 64, 64, Finish::Keyed, frontGun);
  addSheet(c, kDir + "bossparts04.bmp", 4, 2, 2, 64, 64, Finish::Keyed, hatchGun);
  addGrainedSheet(c, kDir + "bossparts05.bmp", 6, 3, 2, 64, 64, hatch, 0.08);
  addSingle(c, kDir + "bossparts06.bmp", 96, 64, Finish::Keyed, [](Cell& cell) { beamEmitter(cell.cr); });
  addGrainedSingle(c, kDir + "bossparts07.bmp", 160, 160, [](Cell& cell) { turretBody(cell.cr); }, 0.08);
  addSheet(c, kDir + "bossparts08.bmp", 4, 2, 2, 32, 32, Finish::Keyed, fanGun);
  addSheet(c, kDir + "bossparts09.bmp", 4, 2, 2, 64, 64, Finish::Keyed, [](Cell& cell) {
    irisGun(cell.cr, 20, cell.index / 3.0, kWalker.shade(1.05), kGunSteel);
  });
  addSingle(c, kDir + "part25_1.bmp", 48, 48, Finish::Keyed, [](Cell& cell) {
    // Muzzle 17 ahead.
    roundRectPath(cell.cr, 0, -3, 20, 6, 2);
    litFill(cell.cr, kGunSteel, 10, 1);
    circlePath(cell.cr, 0, 0, 9);
    litFill(cell.cr, rgb(136, 142, 150), 9, 1.2);
  });
  addSheet(c, "data/effect/stage02/hokori.png", 6, 3, 2, 128, 128, Finish::Alpha, [](Cell& cell) {
    // A billow of sand.
    dustBillow(cell.cr, cell.index / 5.0, DustBillow{rgb(196, 170, 126), 0x5a17u, 10, 14, 24, 1.2, 16, 36, 0.9, 0.3, 0.62});
  });
}

}  // namespace forge::stage02
