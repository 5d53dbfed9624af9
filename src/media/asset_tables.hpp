// Every image the game draws, loaded into fixed handle tables at the moments
// the game names, and the lists those loads are made from.
#pragma once

#include <cstdint>

#include "platform/platform.hpp"

namespace qx {

// One load: a whole image (count 0) or a sheet cut into count cells of a
// cols x rows grid of cellW x cellH.
struct ImageSpec {
  const char* path;
  int count, cols, rows, cellW, cellH;
};

// One row per file of a load list, with where its handles go. Loading and
// unloading walk the same rows.
struct ImageLoad {
  ImageSpec entry;
  Handle* target;  // first of max(count, 1) consecutive handles
};

struct ImageLoadList {
  const ImageLoad* rows;
  int count;
};

template <int N>
constexpr ImageLoadList listOf(const ImageLoad (&rows)[N]) {
  return ImageLoadList{rows, N};
}

constexpr ImageLoad wholeImage(const char* path, Handle* target) {
  return ImageLoad{ImageSpec{path, 0, 0, 0, 0, 0}, target};
}
constexpr ImageLoad sheet(const char* path, int count, int cols, int rows, int cellW, int cellH,
                          Handle* target) {
  return ImageLoad{ImageSpec{path, count, cols, rows, cellW, cellH}, target};
}

inline int cellsOf(const ImageSpec& entry) { return entry.count > 0 ? entry.count : 1; }

// Rows are indexed by the kind that draws them; a handle that is 0 (not
// loaded, or the file is missing) draws nothing.
struct ImageTables {
  // --- standard and stage enemy sets -------------------------------------
  Handle enemy[35][16] = {};   // enemy kind x cell; row 22 holds the wrecks
  Handle part[35][16] = {};    // part kind x cell
  Handle bullet[25][16] = {};  // bullet kind: 0..3 muzzle, 4..7 flight, 8..11 vanish, 12..15 tail
  Handle bulletBeam[2] = {};   // stretched enemy beam: 0 real beam, 1 warning line
  Handle missile[2][8] = {};   // enemy missile kind x cell

  // --- common set -----------------------------------------------------------
  Handle effect[33][12] = {};  // effect kind x frame; row 30 (dust) comes with the stage
  Handle font[4][96] = {};     // FontIndex x character cell
  Handle ship[9] = {};         // roll / 5
  Handle pod[3][4] = {};       // weapon kind x cell
  Handle shipFlame[12] = {};
  // Player shots, one row per shot kind. Kinds 3, 4 and 7 are never fired;
  // their rows hold the spare cuts of the weapon sheets (a second copy of
  // the main shot, its spark cells, and the homing sheet cut at 40 x 40).
  Handle shot[12][12] = {};
  Handle shotBeam[2] = {};      // stretched GREEN beam, BLUE laser
  Handle weaponBlast[4] = {};   // "data/weapon/exp03.bmp"
  Handle weaponFire[8] = {};    // "data/weapon/fire.bmp"
  Handle weaponBlade[6] = {};   // "data/weapon/bladeR.bmp"
  Handle infoPlate[7][2] = {};  // popup kind: levels 1..5, 5000 pts, 100 pts
  Handle item[10][4] = {};      // item type x cell
  // Ground-mark type x cell: 0..2 the three crater sheets, then one picture
  // each: 3 "zangai03", 4 "zangai04", 5 the ship's wreck, 6 "kabe40",
  // 7 "kabe80"; type 8 has no picture.
  Handle groundMark[9][4] = {};
  Handle sidePanel = 0, cursor = 0, livesIcon = 0, bombIcon = 0;
  Handle shadowSheet[256] = {};  // map shadow chips
};

extern ImageTables gImages;

// Graphics start / shutdown.
void loadCommonGraphics();
void unloadCommonGraphics();
// Set 0 for stages up to 6, set 1 above; the pictures every stage shares
// come with the first set and leave with unloadStandardSet.
void loadStandardSet(int stage);
void unloadStandardSet();
// The stage's own enemies, bullets and dust. Loading the set that is
// already loaded does nothing; unloading with nothing loaded does nothing.
void loadStageGraphics(int stage, ImageLoadList list);
void unloadStageGraphics();
bool stageGraphicsLoaded();


}  // namespace qx
