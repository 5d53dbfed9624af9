// Stage 1 cast: the launch platform, hangar, mid-boss aircraft and the
// boss tank with its armour, guns and pods.
#include <cmath>
#include <string>

#include "art/aircraft.hpp"
#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/ground.hpp"

namespace forge::art {

namespace {

// Folder for the stage-1 sprites; the bullet sheet at the end gives its own path.
const std::string kDir = "data/enemy/stage01/";
// Shared by the boss hull and every bossparts sheet, which mostly take it through shade() so the
// parts vary in tone around one base.
constexpr Col kBossArmour = rgb(112, 106, 78);

void bossTank(Cell& c, bool burnt) {
  cairo_t* cr = c.cr;
  // The burnt version darkens the same armour to 0.45 and also passes burnt and the cell's rng on
  // to armourHull, with the same 270 x 150 size.
  Col col = burnt ? kBossArmour.shade(0.45) : kBossArmour;
  armourHull(cr, 270, 150, col, c.rng, burnt);
  // Deck plates and the turret ring.
  for (int i = -1; i <= 1; i += 2) {
    // Plates centred at y -48 and 48, running x -110..40 beside the turret ring.
    roundRectPath(cr, -110, i * 48 - 14, 150, 28, 4);
    litFill(cr, col.shade(0.9), 80, 1);
  }
  circlePath(cr, -40, 0, 56);
  litFill(cr, col.shade(0.8), 56, 1.4);
  // Eight rivets every 45 degrees on radius 50 around the ring's centre (-40, 0), just inside its
  // radius of 56.
  for (int i = 0; i < 8; ++i) rivet(cr, -40 + 50 * std::cos(i * kPi / 4), 50 * std::sin(i * kPi / 4), 3, col);
}

void launchPlatform(Cell& c) {
  cairo_t* cr = c.cr;
  // The deck is 248 x 160 inside the 256 x 192 cell.
  roundRectPath(cr, -124, -80, 248, 160, 16);
  litFill(cr, rgb(96, 100, 108), 124, 2);
  roundRectPath(cr, -110, -24, 230, 48, 6);
  litFill(cr, rgb(70, 72, 78), 110, 1.2);
  // Runway markings and lights toward +x.
  for (int i = 0; i < 7; ++i) {
    // Seven dashes 32 apart, running from x -96 to 114 at the far end.
    cairo_rectangle(cr, -96 + i * 32, -2, 18, 4);
    flatFill(cr, rgb(240, 230, 200));
  }
  for (int i = 0; i < 8; ++i) {
    // Eight pairs of lights 30 apart at y -30 and 30, just outside the runway strip's y -24..24.
    circlePath(cr, -100 + i * 30, -30, 3);
    flatFill(cr, rgb(255, 200, 60));
    circlePath(cr, -100 + i * 30, 30, 3);
    flatFill(cr, rgb(255, 200, 60));
  }
  for (int i = -1; i <= 1; i += 2) {
    cairo_rectangle(cr, -118, i * 60 - 6, 236, 12);
    for (int k = 0; k < 12; ++k) {
      cairo_rectangle(cr, -118 + k * 20, i * 60 - 6, 10, 12);
    }
    setCol(cr, rgb(230, 180, 40));
    cairo_fill(cr);
  }
}

void hangar(Cell& c) {
  cairo_t* cr = c.cr;
  // Cell 1 of the two-cell sheet is the wrecked hangar; cell 0 is intact.
  bool wrecked = c.index == 1;
  Col roof = wrecked ? rgb(60, 56, 50) : rgb(128, 132, 118);
  roundRectPath(cr, -104, -104, 208, 208, 10);
  litFill(cr, roof, 104, 2);
  // Corrugated roof.
  for (int i = 0; i < 13; ++i) {
    // Thirteen ridges 16 apart cover y -96..96 exactly.
    double y = -96 + i * 16;
    line(cr, -96, y, 96, y, 2, roof.shade(0.7), 0.8);
  }
  // Doors on the forward side.
  roundRectPath(cr, 70, -50, 26, 100, 4);
  litFill(cr, wrecked ? rgb(40, 36, 30) : rgb(160, 140, 70), 50, 1.2);
  if (wrecked) {
    // Six dark smudges at random spots drawn from the cell's rng, then one central fire glow over
    // them.
    for (int i = 0; i < 6; ++i)
      glow(cr, c.rng.range(-80, 80), c.rng.range(-80, 80), c.rng.range(20, 40), rgb(10, 8, 6), 0.9);
    glow(cr, 0, 0, 40, pal::kFire, 0.6);
  }
}

const PlaneSpec kMidBoss{150, -150, 40, 330, 40, -40, 110, 60, -120, 90, 50, rgb(128, 134, 146), pal::kRed, 4};

// Forwards wreck and the cell's rng to drawPlane; this file calls it only with wreck false.
void midBoss(Cell& c, bool wreck) { drawPlane(c.cr, kMidBoss, wreck, &c.rng); }

void midBossHalf(Cell& c, int side) {
  // A torn half of the mid-boss: wing stub and burning edge.
  cairo_t* cr = c.cr;
  // side is 1 or -1, and the y flip mirrors the polygon, so the two death sprites share one
  // outline.
  cairo_scale(cr, 1, side);
  polyPath(cr, {{120, 150}, {60, -160}, {-40, -160}, {-140, 150}});
  litFill(cr, rgb(70, 72, 80), 140, 2);
  for (int i = 0; i < 8; ++i)
    glow(cr, c.rng.range(-100, 100), c.rng.range(-140, 140), c.rng.range(14, 30), rgb(10, 8, 6), 0.9);
  // Fire blobs stay within y 120..150, along the polygon's wide edge at y 150, which the flip puts
  // on the opposite side when side is -1.
  for (int i = 0; i < 5; ++i)
    hotBlob(cr, c.rng.range(-120, 110), c.rng.range(120, 150), c.rng.range(8, 16), pal::kFire, 0.9);
}

}  // namespace

void addStage1Art(Catalogue& c) {
  // Both boss sprites use the same cell size and hull call and differ only in the burnt flag.
  addSingle(c, kDir + "boss.bmp", 288, 224, Finish::Keyed, [](Cell& cell) { bossTank(cell, false); });
  addSingle(c, kDir + "boss_death.bmp", 288, 224, Finish::Keyed, [](Cell& cell) { bossTank(cell, true); });
  addSingle(c, kDir + "bokan.bmp", 256, 192, Finish::Keyed, launchPlatform);
  addSheet(c, kDir + "teki28.bmp", 2, 2, 1, 224, 224, Finish::Keyed, hangar);
  addSingle(c, kDir + "chuboss.bmp", 320, 704, Finish::Keyed, [](Cell& cell) { midBoss(cell, false); });
  addSingle(c, kDir + "bossparts01.bmp", 128, 128, Finish::Keyed,
            [](Cell& cell) { gunTurret(cell.cr, 46, 0, 0, kBossArmour.shade(1.1)); });
  addSingle(c, kDir + "bossparts02.bmp", 128, 32, Finish::Keyed, [](Cell& cell) {
    // The barrel runs x -50..54, with a wider 18 x 20 block at x 40..58 over its end.
    roundRectPath(cell.cr, -50, -7, 104, 14, 4);
    litFill(cell.cr, kBossArmour.shade(0.85), 52, 1.4);
    roundRectPath(cell.cr, 40, -10, 18, 20, 3);
    litFill(cell.cr, kBossArmour.shade(0.7), 10, 1.2);
  });
  addSheet(c, kDir + "bossparts03.bmp", 2, 1, 2, 320, 128, Finish::Keyed, [](Cell& cell) {
    cairo_t* cr = cell.cr;
    // Cell 0 is drawn as is and cell 1 mirrored in y.
    cairo_scale(cr, 1, cell.index == 0 ? 1 : -1);
    polyPath(cr, {{150, 10}, {120, -40}, {-150, -40}, {-155, 30}, {-120, 55}, {100, 55}});
    litFill(cr, kBossArmour, 150, 2);
    for (int i = 0; i < 6; ++i) rivet(cr, -130 + i * 50, -28, 3, kBossArmour);
    // A yellow strip along the slanted +x edge, from (150, 10) to (120, -40).
    polyPath(cr, {{150, 10}, {120, -40}, {100, -40}, {128, 10}});
    flatFill(cr, rgb(220, 180, 40));
  });
  addSingle(c, kDir + "bossparts04.bmp", 48, 48, Finish::Keyed,
            [](Cell& cell) { gunTurret(cell.cr, 10, 1, 14, kBossArmour.shade(1.1)); });
  for (int k = 0; k < 2; ++k) {
    addSingle(c, kDir + (k == 0 ? "bossparts05.bmp" : "bossparts05_death.bmp"), 128, 224, Finish::Keyed,
              [k](Cell& cell) {
                cairo_t* cr = cell.cr;
                // k is captured by value; k = 1 builds the death sprite, darkened to 0.4 and
                // scorched by five glows.
                Col col = k ? kBossArmour.shade(0.4) : kBossArmour.shade(1.05);
                polyPath(cr, {{58, -60}, {40, -104}, {-56, -104}, {-56, 104}, {40, 104}, {58, 60}});
                litFill(cr, col, 100, 2);
                for (int i = 0; i < 5; ++i) line(cr, -40, -80 + i * 40, 30, -80 + i * 40, 2, col.shade(0.6));
                if (k) {
                  for (int i = 0; i < 5; ++i)
                    glow(cr, cell.rng.range(-40, 40), cell.rng.range(-90, 90), 18, rgb(10, 8, 6), 0.9);
                }
              });
  }
  addSheet(c, kDir + "bossparts06.bmp", 4, 2, 2, 64, 64, Finish::Keyed,
           [](Cell& cell) { launcher(cell.cr, 48, 40, cell.index / 3.0, kBossArmour.shade(0.95)); });
  addSheet(c, kDir + "bossparts07.bmp", 4, 2, 2, 64, 64, Finish::Keyed, [](Cell& cell) {
    // Across the four cells open is 0, 1/3, 2/3 and 1; the first turret argument grows from 10 to
    // 16, the second is 0 only when open is 0 (the 0.2 test), and the third runs 0, 4.67, 9.33,
    // 14.
    double open = cell.index / 3.0;
    circlePath(cell.cr, 0, 0, 22);
    litFill(cell.cr, kBossArmour.shade(0.8), 22, 1.4);
    gunTurret(cell.cr, 10 + 6 * open, open > 0.2 ? 3 : 0, 14 * open, kBossArmour.shade(1.1));
  });
  addSingle(c, kDir + "part28_1.bmp", 64, 64, Finish::Keyed,
            [](Cell& cell) { gunTurret(cell.cr, 14, 2, 18, rgb(130, 130, 116)); });
  addSheet(c, kDir + "part28_2.bmp", 2, 2, 1, 96, 96, Finish::Keyed, [](Cell& cell) {
    // Cell 0 holds the dome, and cell 1 holds the dish alone as a separate picture.
    if (cell.index == 0) {
      // Central radar dome.
      circlePath(cell.cr, 0, 0, 34);
      litFill(cell.cr, rgb(150, 150, 140), 34, 1.6);
      canopy(cell.cr, 4, -4, 18, 18, rgb(120, 200, 220));
      return;
    }
    // Overlay: the dish.
    ellipsePath(cell.cr, 0, 0, 12, 40);
    litFill(cell.cr, rgb(200, 200, 190), 40, 1.4);
    line(cell.cr, 0, 0, 24, 0, 3, rgb(90, 90, 84));
  });
  addSingle(c, kDir + "teki28_kage.bmp", 256, 256, Finish::Keyed,
            [](Cell& cell) { roundRectPath(cell.cr, -112, -112, 224, 224, 14), flatFill(cell.cr, rgb(24, 24, 20)); });
  addSheet(c, kDir + "chubosspart01.bmp", 2, 1, 2, 96, 64, Finish::Keyed, [](Cell& cell) {
    roundRectPath(cell.cr, -40, -14, 80, 28, 12);
    litFill(cell.cr, cell.index ? pal::kRed : pal::kSteel, 40, 1.4);
  });
  addSheet(c, kDir + "chubosspart02.bmp", 2, 1, 2, 128, 64, Finish::Keyed, [](Cell& cell) {
    symPath(cell.cr, {{56, 0}, {40, -14}, {-50, -18}, {-58, -8}});
    litFill(cell.cr, cell.index ? pal::kSteelDark : pal::kSteel, 56, 1.6);
    canopy(cell.cr, 30, 0, 12, 6, pal::kCanopy);
  });
  addSheet(c, kDir + "chubosspart03.bmp", 10, 2, 5, 64, 64, Finish::Keyed, [](Cell& cell) {
    // Wing engines and gun mounts; later cells glow as they charge.
    double heat = (cell.index % 5) / 4.0;
    roundRectPath(cell.cr, -26, -12, 52, 24, 10);
    litFill(cell.cr, pal::kSteelDark, 26, 1.4);
    hotBlob(cell.cr, 20, 0, 6 + 6 * heat, cell.index < 5 ? pal::kFire : rgb(255, 80, 80), 0.6 + 0.4 * heat);
  });
  addSheet(c, kDir + "chubosspart04.bmp", 5, 1, 5, 128, 64, Finish::Keyed, [](Cell& cell) {
    // The five cells lengthen the third argument from 24 to 40 in steps of 4.
    gunTurret(cell.cr, 16, 3, 24 + cell.index * 4, pal::kSteel);
  });
  addSheet(c, kDir + "bokan_parts.bmp", 4, 2, 2, 48, 64, Finish::Keyed, [](Cell& cell) {
    // Launch catapult clamp: closed, releasing, open, fired (lit).
    double open = cell.index / 3.0;
    for (int side = -1; side <= 1; side += 2) {
      roundRectPath(cell.cr, -16, side * (6 + 14 * open) - 5, 32, 10, 3);
      litFill(cell.cr, rgb(200, 160, 40), 16, 1.2);
    }
    if (cell.index == 3) glow(cell.cr, 0, 0, 18, pal::kFire, 0.9);
  });
  addSingle(c, kDir + "chuboss_death.bmp", 320, 352, Finish::Keyed, [](Cell& cell) { midBossHalf(cell, 1); });
  addSingle(c, kDir + "chuboss_death2.bmp", 320, 352, Finish::Keyed, [](Cell& cell) { midBossHalf(cell, -1); });
  addSheet(c, "data/bullet/stage01/b16.bmp", 12, 4, 3, 64, 64, Finish::Keyed, [](Cell& cell) {
    cairo_t* cr = cell.cr;
    // Twelve cells in three bands: 0..3 are spark stars growing from 14 to 26 and turning 0.3 per
    // cell, 4..7 are a ringed ball, and 8..11 are an expanding ring.
    int i = cell.index;
    Col col = rgb(255, 90, 40);
    if (i < 4) return sparkStar(cr, 14 + 4 * i, 8, i * 0.3, col, 1);
    // The ring branch runs before the ball, so the ball covers only cells 4..7; the ring radii are
    // 8, 13, 18 and 23, with line width falling from 3 to 1.2.
    if (i >= 8) {
      circlePath(cr, 0, 0, 8 + (i - 8) * 5);
      setCol(cr, col.mix(pal::kWhite, 0.4));
      cairo_set_line_width(cr, 3 - (i - 8) * 0.6);
      cairo_stroke(cr);
      return;
    }
    circlePath(cr, 0, 0, 11);
    flatFill(cr, col.shade(0.3));
    circlePath(cr, 0, 0, 9);
    flatFill(cr, col);
    // The highlight radius alternates 4.5 and 5.5 between even and odd cells.
    circlePath(cr, 1, -1, 4.5 + (i % 2));
    flatFill(cr, pal::kWhite);
  });
}

}  // namespace forge::art
