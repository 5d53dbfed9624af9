// Stage 2 cast: the gunship, the six-legged walker boss and its footprints,
// and the dust its feet raise.
#include <cmath>
#include <string>

#include "art/aircraft.hpp"
#include "art/catalogue.hpp"
#include "art/draw.hpp"
#include "art/ground.hpp"

namespace forge::art {

namespace {

// Every stage-2 enemy sprite below is stored in this directory; the dust sheet at the end is the
// one entry kept elsewhere.
const std::string kDir = "data/enemy/stage02/";
// Base colour shared by the walker body and all of its parts, so the parts match the body they
// attach to.
constexpr Col kWalker = rgb(104, 100, 92);
// Hot accent used for the eye on the live body and the core of bossparts07.
constexpr Col kWalkerHot = rgb(240, 110, 40);

// Draws the boss body at the origin. wreck picks the darker colour and swaps the glowing eye for
// scorch and fire marks, so boss.bmp and boss_death.bmp share one outline.
void walkerBody(Cell& c, bool wreck) {
  cairo_t* cr = c.cr;
  Col col = wreck ? kWalker.shade(0.4) : kWalker;
  // Six hip sockets, as the legs hang at (-109,+-133), (0,+-148), (109,+-93).
  const Pt hips[3] = {{-109, 133}, {0, 148}, {109, 93}};
  // Each socket sits at 90% of its leg position, mirrored by s: (-109, 133) gives sockets at
  // (-98.1, ±119.7), just inside the hull edge.
  for (const Pt& h : hips)
    for (int s = -1; s <= 1; s += 2) {
      circlePath(cr, h.x * 0.9, s * h.y * 0.9, 22);
      litFill(cr, col.shade(0.75), 22, 1.4);
    }
  // The outer hull is given as one half and mirrored by symPath. The inner plate two lines down
  // repeats the shape about 20% smaller, so a rim shows around it.
  symPath(cr, {{170, 0}, {150, -60}, {100, -120}, {0, -150}, {-110, -140}, {-165, -80}, {-170, 0}});
  litFill(cr, col, 170, 2.2);
  symPath(cr, {{140, 0}, {120, -50}, {80, -96}, {0, -118}, {-96, -110}, {-140, -60}, {-146, 0}});
  litFill(cr, col.shade(1.1), 150, 1.2);
  // Two rows of ten rivets, 26 apart from x -120 to 114, zig-zagging by 8 in y along the top and
  // bottom edges.
  for (int i = 0; i < 10; ++i) rivet(cr, -120 + i * 26, -130 + (i % 2) * 8, 3, col);
  for (int i = 0; i < 10; ++i) rivet(cr, -120 + i * 26, 130 - (i % 2) * 8, 3, col);
  circlePath(cr, -40, 0, 60);
  litFill(cr, col.shade(0.8), 60, 1.6);
  if (wreck) {
    // The scorch and fire positions come from the cell's rng, not from fixed values in this code.
    for (int i = 0; i < 10; ++i)
      glow(cr, c.rng.range(-140, 140), c.rng.range(-110, 110), c.rng.range(16, 36), rgb(10, 8, 6), 0.95);
    for (int i = 0; i < 4; ++i) glow(cr, c.rng.range(-100, 100), c.rng.range(-80, 80), 16, pal::kFire, 0.9);
  } else {
    // Live body only: a small hot eye at the nose.
    circlePath(cr, 150, 0, 8);
    flatFill(cr, kWalkerHot);
  }
}

const PlaneSpec kGunship{105, -100, 20, 122, 20, -10, 50, 30, -92, 40, 22, rgb(136, 140, 150), pal::kRed, 2};

void hatch(Cell& c) {
  // Cells 4..8 open the armoured hatch; 9 is its wreck.
  cairo_t* cr = c.cr;
  int i = c.index;
  roundRectPath(cr, -28, -28, 56, 56, 6);
  litFill(cr, i == 5 ? kWalker.shade(0.4) : kWalker.shade(0.9), 28, 1.6);
  // Index 5 is the destroyed hatch: a darker plate and a fire glow, with no well and no panels.
  if (i == 5) {
    glow(cr, 0, 0, 16, pal::kFire, 0.8);
    return;
  }
  // For the other indices open is index/4, so index 0 is shut and index 4 is fully open, with both
  // panels at zero height (22 - 22).
  double open = i / 4.0;
  roundRectPath(cr, -22, -22, 44, 44, 4);
  flatFill(cr, rgb(30, 28, 26));
  // Two panels, one for each value of s; each loses slide pixels of height as open grows.
  for (int s = -1; s <= 1; s += 2) {
    double slide = 22 * open;
    cairo_rectangle(cr, -22, s > 0 ? slide * 0 + 0 + slide : -22 - slide + 0, 44, 22 - slide);
    litFill(cr, kWalker, 22, 1);
  }
}

// Cell 0 is the beam gun with a glowing muzzle, 1 a turret with barrels fore and aft, 2 a
// three-barrelled fan, and every other index a dark socket with a fire glow.
void hatchGun(Cell& c) {
  cairo_t* cr = c.cr;
  switch (c.index) {
    case 0:  // beam
      gunTurret(cr, 14, 1, 22, rgb(90, 110, 140));
      hotBlob(cr, 34, 0, 5, pal::kBulletPink, 1);
      break;
    case 1:  // spinning stream: barrels both ways
      gunTurret(cr, 14, 1, 14, kWalker.shade(1.1));
      // A half turn about the same centre draws the second turret pointing backwards.
      cairo_rotate(cr, kPi);
      gunTurret(cr, 14, 1, 14, kWalker.shade(1.1));
      break;
    case 2:  // fan
      gunTurret(cr, 14, 3, 16, kWalker.shade(1.2));
      break;
    default:
      circlePath(cr, 0, 0, 14);
      flatFill(cr, rgb(40, 36, 32), 1.2);
      glow(cr, 0, 0, 8, pal::kFire, 0.8);
  }
}

}  // namespace

void addStage2Art(Catalogue& c) {
  // The live and wrecked bodies share one canvas size and one outline.
  addSingle(c, kDir + "boss.bmp", 384, 352, Finish::Keyed, [](Cell& cell) { walkerBody(cell, false); });
  addSingle(c, kDir + "boss_death.bmp", 384, 352, Finish::Keyed, [](Cell& cell) { walkerBody(cell, true); });
  addSingle(c, kDir + "teki25.bmp", 224, 256, Finish::Keyed,
            [](Cell& cell) { drawPlane(cell.cr, kGunship, false, nullptr); });
  addSingle(c, kDir + "asiato.png", 64, 64, Finish::Alpha, [](Cell& cell) {
    // Three-toed footprint pressed into the ground.
    for (int i = 0; i < 3; ++i) {
      // save/restore stops each toe's rotation from adding to the next, so the toes sit at -0.7, 0
      // and +0.7 rad.
      cairo_save(cell.cr);
      cairo_rotate(cell.cr, (i - 1) * 0.7);
      ellipsePath(cell.cr, 16, 0, 12, 5);
      setCol(cell.cr, rgb(40, 34, 26), 0.6);
      cairo_fill(cell.cr);
      cairo_restore(cell.cr);
    }
    circlePath(cell.cr, 0, 0, 11);
    setCol(cell.cr, rgb(40, 34, 26), 0.6);
    cairo_fill(cell.cr);
  });
  // Index 0 is the hip joint, 3 the foot pad, and 1 and 2 are leg segments; 2 is the longer and
  // thicker one (170 by 34 against 150 by 28).
  addSheet(c, kDir + "bossparts01.bmp", 4, 2, 2, 192, 128, Finish::Keyed, [](Cell& cell) {
    Col leg = kWalker.shade(0.95);
    switch (cell.index) {
      case 0:  // hip
        circlePath(cell.cr, 0, 0, 30);
        litFill(cell.cr, leg, 30, 1.6);
        rivet(cell.cr, 0, 0, 8, leg);
        break;
      case 3:  // foot
        footPad(cell.cr, 34, leg.shade(0.9));
        break;
      default:
        legSegment(cell.cr, cell.index == 2 ? 170 : 150, cell.index == 2 ? 34 : 28, leg);
    }
  });
  // Indices 0 to 4 draw the launcher with index/4 (0, 0.25 up to 1) as its third argument. Index 5
  // is a plain dark disc.
  addSheet(c, kDir + "bossparts02.bmp", 6, 3, 2, 64, 64, Finish::Keyed, [](Cell& cell) {
    if (cell.index == 5) {
      circlePath(cell.cr, 0, 0, 18);
      flatFill(cell.cr, rgb(40, 36, 32), 1.2);
      return;
    }
    launcher(cell.cr, 44, 40, cell.index / 4.0, kWalker.shade(1.1));
  });
  // Index 0 is a twin-barrel turret and index 1 a dark burning socket.
  addSheet(c, kDir + "bossparts03.bmp", 2, 2, 1, 64, 64, Finish::Keyed, [](Cell& cell) {
    if (cell.index == 1) {
      circlePath(cell.cr, 0, 0, 20);
      flatFill(cell.cr, rgb(40, 36, 32), 1.2);
      glow(cell.cr, 0, 0, 10, pal::kFire, 0.8);
      return;
    }
    gunTurret(cell.cr, 18, 2, 12, kWalker.shade(1.15));
  });
  addSheet(c, kDir + "bossparts04.bmp", 4, 2, 2, 64, 64, Finish::Keyed, hatchGun);
  addSheet(c, kDir + "bossparts05.bmp", 6, 3, 2, 64, 64, Finish::Keyed, hatch);
  addSingle(c, kDir + "bossparts06.bmp", 96, 64, Finish::Keyed, [](Cell& cell) {
    // Twin beam emitter.
    for (int s = -1; s <= 1; s += 2) {
      roundRectPath(cell.cr, -20, s * 13 - 7, 62, 14, 5);
      litFill(cell.cr, rgb(90, 110, 140), 40, 1.4);
      hotBlob(cell.cr, 42, s * 13, 6, pal::kBulletPink, 1);
    }
    roundRectPath(cell.cr, -30, -22, 34, 44, 6);
    litFill(cell.cr, kWalker, 30, 1.4);
  });
  // Three lobes behind and on both sides of a domed centre, with the hot eye set forward at x 18.
  addSingle(c, kDir + "bossparts07.bmp", 160, 160, Finish::Keyed, [](Cell& cell) {
    cairo_t* cr = cell.cr;
    circlePath(cr, -48, 0, 30);
    litFill(cr, kWalker.shade(0.95), 30, 1.4);
    for (int s = -1; s <= 1; s += 2) {
      circlePath(cr, 0, s * 48, 30);
      litFill(cr, kWalker.shade(0.95), 30, 1.4);
    }
    circlePath(cr, 0, 0, 50);
    litFill(cr, kWalker.shade(1.12), 50, 2);
    circlePath(cr, 0, 0, 30);
    litFill(cr, kWalker.shade(0.9), 30, 1.2);
    circlePath(cr, 18, 0, 9);
    flatFill(cr, kWalkerHot, 1);
  });
  // open = index/3 lengthens the barrels from 4 to 8 here, and from 6 to 18 in bossparts09.
  addSheet(c, kDir + "bossparts08.bmp", 4, 2, 2, 32, 32, Finish::Keyed, [](Cell& cell) {
    double open = cell.index / 3.0;
    gunTurret(cell.cr, 7, 3, 4 + 4 * open, kWalker.shade(1.1));
  });
  addSheet(c, kDir + "bossparts09.bmp", 4, 2, 2, 64, 64, Finish::Keyed, [](Cell& cell) {
    double open = cell.index / 3.0;
    gunTurret(cell.cr, 15, 4, 6 + 12 * open, kWalker.shade(1.05));
  });
  addSingle(c, kDir + "part25_1.bmp", 48, 48, Finish::Keyed,
            [](Cell& cell) { gunTurret(cell.cr, 10, 2, 14, pal::kSteel); });
  // Foot dust: t = index/5 grows the puff radius from 30 at cell 0 to 60 at cell 5, and the same t
  // goes to smokePuff as its age.
  addSheet(c, "data/effect/stage02/hokori.png", 6, 3, 2, 128, 128, Finish::Alpha, [](Cell& cell) {
    double t = cell.index / 5.0;
    smokePuff(cell.cr, 30 + 30 * t, t, cell.rng, rgb(170, 150, 120));
  });
}

}  // namespace forge::art
