// Where things are on chip set 1's sheets (16 chips a row, 32 x 32 each),
// for whoever lays out stage maps. Road and wall pieces are indexed by the
// sides they connect: bit 1 = +x, 2 = -y, 4 = -x, 8 = +y (canvas axes).
#pragma once

namespace forge::art::chips {

// Back sheet "haikei.bmp" (ground, drawn beneath everything).
constexpr int kGrass = 0;           // 0..3 variants
constexpr int kDirt = 4;            // 4..7
constexpr int kSand = 8;            // 8..11
constexpr int kRock = 12;           // 12..15
constexpr int kPavement = 16;       // 16..19 concrete plates
constexpr int kPavementLined = 20;  // 20..23 with painted lines
constexpr int kDeck = 24;           // 24..27 metal deck
constexpr int kGrate = 28;          // 28..31
constexpr int kRoadOnGrass = 32;    // + connection mask 0..15
constexpr int kRoadDiagonal = 48;   // 48 +x-y/-x+y diagonal, 49 -x-y/+x+y; 50..53 diagonal
                                    // ends joining +x, -y, -x, +y
constexpr int kRoadOnPavement = 64;  // + connection mask 0..15
constexpr int kBridgeH = 80;         // bridge over water along x; 81 along y; 82..85 bridge heads +x,-y,-x,+y
constexpr int kShore = 96;           // + mask of the sides where water lies (0 = all water)
constexpr int kWaterAnim = 448;      // animated water (frames at +4, +8, +12)
constexpr int kDeepWaterAnim = 449;
constexpr int kRiverAnim = 450;      // water flowing toward -x
constexpr int kRunwayLightsAnim = 451;

// Terrain sheet "chikei.bmp" (walls and buildings, drawn above ground units).
constexpr int kWall = 0;           // + connection mask 0..15
constexpr int kRoofSmall = 16;     // 16..19 one-chip roofs
constexpr int kRoofLarge = 20;     // 20 top-left, 21 top-right, 22 bottom-left, 23 bottom-right
constexpr int kBunker = 24;        // 24..27 quarters as above
constexpr int kSilo = 28;          // 28..31
constexpr int kBridgeDeckH = 32;   // 33 along y
constexpr int kPipe = 48;          // + connection mask 0..15
constexpr int kTrees = 64;         // 64..67; 68..71 bushes; 72..79 rocks
constexpr int kRadarAnim = 384;    // animated from 384 (frames at +4, +8, +12)
constexpr int kBeaconAnim = 385;
constexpr int kFanAnim = 386;
constexpr int kFlagAnim = 387;

// Shadow sheet "data/map/shadow.bmp": silhouettes matching the terrain
// sheet's numbers 0..79 (walls by mask, roofs, bunkers, silos, trees).

}  // namespace forge::art::chips
