// Every image the game draws, loaded into fixed handle tables at the moments
// the game names, and the lists those loads are made from.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/platform.hpp"

namespace qx {

// One load: a whole image (count 0) or a sheet cut into count cells of a
// cols x rows grid of cellW x cellH.
struct ImageSpec {
  const char* path;
  int count, cols, rows, cellW, cellH;
};

struct ImageTables {
  Handle enemy[35][16] = {};
  Handle part[35][16] = {};
  Handle bullet[25][16] = {};
  Handle missile[2][8] = {};
  Handle effect[33][12] = {};
  Handle font[4][96] = {};
  Handle ship[9] = {};
  Handle pod[3][4] = {};
  Handle shipFlame[12] = {};
  Handle sidePanel = 0, cursor = 0, livesIcon = 0, bombIcon = 0;
  Handle shadowSheet[256] = {};
  // Further tables (weapons, info plates, items, ground marks) are declared
  // with the files that draw them and listed in the manifest below.
};

extern ImageTables gImages;

void loadCommonGraphics();
void unloadCommonGraphics();
void loadStandardSet(int stage);
void unloadStandardSet();
void loadStageGraphics(int stage);
void unloadStageGraphics();
bool stageGraphicsLoaded();

// Every image file a run of stages 1 and 2 loads, with its grid; the
// content check walks it.
std::vector<ImageSpec> imageManifest();
// Every sound effect and music file a run of stages 1 and 2 loads.
std::vector<const char*> soundManifest();

}  // namespace qx
