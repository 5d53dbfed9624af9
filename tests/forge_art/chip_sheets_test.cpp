// The chip sheets against the stage-map compiler: every chip the compiler
// picks must show what its number means, and neighbouring pieces must meet
// without a seam.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "art/catalogue.hpp"
#include "maps/autotile.hpp"

namespace {

using forge::art::ArtEntry;
using forge::art::Image;

Image renderSheet(const std::string& path) {
  for (const ArtEntry& e : forge::art::buildCatalogue())
    if (e.path == path) return forge::art::renderEntry(e);
  ADD_FAILURE() << "no sheet " << path;
  return Image(16 * 32, 32 * 32);
}

const Image& backSheet() {
  static const Image img = renderSheet("data/map/stage01/haikei.bmp");
  return img;
}
const Image& terrainSheet() {
  static const Image img = renderSheet("data/map/stage01/chikei.bmp");
  return img;
}
const Image& shadowSheet() {
  static const Image img = renderSheet("data/map/shadow.bmp");
  return img;
}

const uint8_t* chipPixel(const Image& sheet, int chip, int x, int y) {
  return sheet.at((chip % 16) * 32 + x, (chip / 16) * 32 + y);
}

bool isKey(const uint8_t* p) { return p[0] == 255 && p[1] == 0 && p[2] == 255; }

// A 3 x 3 stage whose centre cell has the neighbours in mask (N 1, E 2, S 4,
// W 8) of the same kind, run through the compiler's own auto-tiler.
struct Probe {
  forge::StageModel model;
  forge::TiledLayers layers;
  static constexpr size_t kCentre = 4;

  template <typename Set>
  Probe(int mask, Set set) {
    model.width = model.height = 3;
    model.ground.assign(9, forge::Ground::Grass);
    model.solid.assign(9, forge::Solid::None);
    model.wayCode.assign(9, 0);
    model.roadLinks.assign(9, 0);
    model.roadDrawn.assign(9, 0);
    model.wayOwner.assign(9, -1);
    model.wayEnds.assign(9, 0);
    set(model, kCentre);
    const size_t around[4] = {1, 5, 7, 3};  // N, E, S, W
    for (int b = 0; b < 4; ++b)
      if (mask & (1 << b)) set(model, around[b]);
    forge::autotile(model, &layers);
  }
};

// Solid part of a cell for each terrain shape code, in 16-pixel quarters:
// left, top, right, bottom.
struct ShapeBox {
  int code, l, t, r, b;
};
constexpr ShapeBox kShapes[] = {
    {1, 1, 1, 2, 2},  {2, 0, 1, 2, 2},  {3, 0, 1, 1, 2},  {17, 1, 0, 2, 2}, {18, 0, 0, 2, 2},
    {19, 0, 0, 1, 2}, {33, 1, 0, 2, 1}, {34, 0, 0, 2, 1}, {35, 0, 0, 1, 1},
};

TEST(ChipSheets, TerrainChipsAreOpaqueExactlyWhereEnemiesFindTerrain) {
  const forge::Solid kinds[] = {forge::Solid::Hill, forge::Solid::Building, forge::Solid::Wall};
  for (forge::Solid kind : kinds) {
    for (int mask = 0; mask < 16; ++mask) {
      Probe p(mask, [kind](forge::StageModel& m, size_t i) { m.solid[i] = kind; });
      int chip = p.layers.terrain[Probe::kCentre];
      int code = kind == forge::Solid::Hill ? p.layers.code[Probe::kCentre] : 18;
      SCOPED_TRACE("chip " + std::to_string(chip) + " code " + std::to_string(code));
      ASSERT_GE(chip, 0);
      ASSERT_LT(chip, 384);
      const ShapeBox* box = nullptr;
      for (const ShapeBox& s : kShapes)
        if (s.code == code) box = &s;
      ASSERT_NE(box, nullptr);
      int wrong = 0;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          bool solid = x >= box->l * 16 && x < box->r * 16 && y >= box->t * 16 && y < box->b * 16;
          wrong += solid == isKey(chipPixel(terrainSheet(), chip, x, y));
        }
      EXPECT_EQ(wrong, 0);
    }
  }
}

TEST(ChipSheets, ShadowChipsAreBlackWhereTheCastersLie) {
  for (int chip = 0; chip < 8; ++chip) {
    SCOPED_TRACE(chip);
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
      for (int x = 0; x < 32; ++x) {
        bool right = x >= 16, top = y < 16;
        bool dark = (chip & forge::kShadowFromEast && right) || (chip & forge::kShadowFromNorth && top) ||
                    (chip & forge::kShadowFromNorthEast && right && top);
        const uint8_t* px = chipPixel(shadowSheet(), chip, x, y);
        bool black = px[0] == 0 && px[1] == 0 && px[2] == 0;
        wrong += dark ? !black : !isKey(px);
      }
    EXPECT_EQ(wrong, 0);
  }
}

// Mean difference of the facing pixel lines of two chips that meet along a
// side: x-neighbours when horizontal, y-neighbours otherwise.
double seam(int a, int b, bool horizontal, int frameShift = 0) {
  double sum = 0;
  for (int k = 0; k < 32; ++k) {
    const uint8_t* pa = horizontal ? chipPixel(backSheet(), a + frameShift, 31, k) : chipPixel(backSheet(), a + frameShift, k, 31);
    const uint8_t* pb = horizontal ? chipPixel(backSheet(), b + frameShift, 0, k) : chipPixel(backSheet(), b + frameShift, k, 0);
    for (int c = 0; c < 3; ++c) sum += std::abs(int(pa[c]) - int(pb[c]));
  }
  return sum / (32 * 3);
}

constexpr double kSeamLimit = 14;

TEST(ChipSheets, LinkedPiecesMeetWithoutASeam) {
  struct Family {
    const char* name;
    int (*chip)(int mask);
    bool sideMatters;  // open sides along the seam change what reaches it
  };
  const Family families[] = {
      {"road", [](int m) { return forge::kChipRoad + m; }, false},
      {"bridge", [](int m) { return forge::kChipBridge + m; }, false},
      {"pavement", [](int m) { return forge::kChipPavement + m; }, true},
      {"water", [](int m) { return forge::kChipWater + 16 * (m / 4) + m % 4; }, true},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(f.name);
    for (int a = 0; a < 16; ++a)
      for (int b = 0; b < 16; ++b) {
        // a to the west of b, then a to the north of b.
        if ((a & 2) && (b & 8) && (!f.sideMatters || (a & 5) == (b & 5))) {
          for (int frame = 0; frame < (f.chip(0) >= 448 ? 4 : 1); ++frame)
            EXPECT_LT(seam(f.chip(a), f.chip(b), true, 4 * frame), kSeamLimit) << a << " west of " << b;
        }
        if ((a & 4) && (b & 1) && (!f.sideMatters || (a & 10) == (b & 10))) {
          for (int frame = 0; frame < (f.chip(0) >= 448 ? 4 : 1); ++frame)
            EXPECT_LT(seam(f.chip(a), f.chip(b), false, 4 * frame), kSeamLimit) << a << " north of " << b;
        }
      }
  }
  // The measure itself: a road running into a plain patch of grass shows.
  EXPECT_GT(seam(forge::kChipRoad + 10, forge::kChipGrass, true), kSeamLimit);
}

TEST(ChipSheets, BackChipsTheCompilerPicksAreDrawn) {
  struct Case {
    const char* name;
    void (*set)(forge::StageModel&, size_t);
    bool linked;  // a road: its links are its own bits, not its neighbours
  };
  const Case cases[] = {
      {"water", [](forge::StageModel& m, size_t i) { m.ground[i] = forge::Ground::Water; }, false},
      {"pavement", [](forge::StageModel& m, size_t i) { m.ground[i] = forge::Ground::Pavement; }, false},
      {"road", [](forge::StageModel& m, size_t i) { m.roadDrawn[i] = 1; }, true},
      {"bridge",
       [](forge::StageModel& m, size_t i) {
         m.roadDrawn[i] = 1;
         m.ground[i] = forge::Ground::Water;
       },
       true},
  };
  for (const Case& c : cases) {
    for (int mask = 0; mask < 16; ++mask) {
      Probe p(mask, c.set);
      if (c.linked) {
        p.model.roadLinks[Probe::kCentre] = uint8_t(mask);
        forge::autotile(p.model, &p.layers);
      }
      int chip = p.layers.back[Probe::kCentre];
      SCOPED_TRACE(std::string(c.name) + " mask " + std::to_string(mask) + " chip " + std::to_string(chip));
      ASSERT_GE(chip, 0);
      ASSERT_LT(chip, 512);
      // Every piece differs from plain grass somewhere, and every animated
      // piece actually moves.
      int changed = 0, moving = 0;
      for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
          const uint8_t* px = chipPixel(backSheet(), chip, x, y);
          const uint8_t* grass = chipPixel(backSheet(), forge::kChipGrass, x, y);
          changed += std::abs(int(px[1]) - int(grass[1])) > 24 || std::abs(int(px[2]) - int(grass[2])) > 24;
          if (chip >= 448) moving += px[2] != chipPixel(backSheet(), chip + 4, x, y)[2];
        }
      EXPECT_GT(changed, 32);
      if (chip >= 448) {
        EXPECT_GT(moving, 32);
      }
    }
  }
}

}  // namespace
