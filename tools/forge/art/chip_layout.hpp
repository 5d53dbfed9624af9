// Where things are on chip set 1's sheets (16 chips a row, 32 x 32 each,
// chip = row * 16 + column), for whoever lays out stage maps. The stage-map
// compiler picks the chips in content/stages/CHIPS.md; this is the same
// layout plus the extra pieces drawn on chips it leaves spare.
//
// A "mask" is a set of neighbours: 1 north (the cell above), 2 east (the
// cell to the right, the way the stage advances), 4 south, 8 west. A side in
// the mask continues into that neighbour; an open side shows an edge.
#pragma once

namespace forge::art::chips {

// Back sheet "haikei.bmp" (ground, drawn beneath everything).
constexpr int kGrass = 0;     // 0..3 variants
constexpr int kDirt = 4;      // 4..7
constexpr int kSand = 8;      // 8..11
constexpr int kRock = 12;     // 12..15 (extra)
constexpr int kRoad = 16;     // + mask of the directions the road leads on
constexpr int kBridge = 32;   // + mask as for roads: deck with railings over water
constexpr int kPavement = 48; // + mask of pavement neighbours; open sides get a kerb
// Extras on spare chips.
constexpr int kPlates = 64;          // 64..67 concrete plates
constexpr int kPlatesLined = 68;     // 68..71 with a painted line
constexpr int kMetalDeck = 72;       // 72..75
constexpr int kGrate = 76;           // 76..79
constexpr int kRoadDiagonal = 80;    // 80 lower-left to upper-right, 81 mirrored
constexpr int kRoadOnPavement = 96;  // + mask, as kRoad with pavement beside it
// Water, animated: kWater + 16 * (mask / 4) + mask % 4 with mask = water
// neighbours (open sides show shore); frames 2..4 sit 4, 8, 12 chips right.
constexpr int kWater = 448;
constexpr int kOpenWater = 499;

// Terrain sheet "chikei.bmp" (drawn above ground units; magenta is clear).
constexpr int kHill = 0;       // + mask of hill neighbours; solid part as enemies see it
constexpr int kBuilding = 16;  // + mask: roof, whole cell; open sides show the roof edge
constexpr int kWall = 32;      // + mask: whole cell; the wall runs toward the mask
// Extras on spare chips.
constexpr int kRoofSmall = 64;     // 64..67 one-chip roofs
constexpr int kRoofLarge = 68;     // 68 top-left, 69 top-right, 70 bottom-left, 71 bottom-right
constexpr int kBunker = 72;        // 72..75 quarters as above
constexpr int kSilo = 76;          // 76..79
constexpr int kBridgeRails = 80;   // 80 along x, 81 along y
constexpr int kPipe = 96;          // + mask
constexpr int kTrees = 112;        // 112..115; 116..119 bushes; 120..127 rocks
constexpr int kRadarAnim = 384;    // animated from 384 (frames at +4, +8, +12)
constexpr int kBeaconAnim = 385;
constexpr int kFanAnim = 386;
constexpr int kFlagAnim = 387;

// Shadow sheet "data/map/shadow.bmp" (16 x 16): black, drawn at half
// strength. Chip = sum of the solid cells casting onto this one:
constexpr int kShadowFromEast = 1;       // right half dark
constexpr int kShadowFromNorth = 2;      // top half dark
constexpr int kShadowFromNorthEast = 4;  // top-right quarter dark

}  // namespace forge::art::chips
