// The pictures of stage 4's own enemies, parts and bullet, loaded with the
// stage and released when another stage or the title follows.
#include "stages/stage04/stage04.hpp"

#include "media/asset_tables.hpp"

namespace qx::stage04 {

namespace {

constexpr ImageTables& g = gImages;

#define E4 "data/enemy/stage04/"

constexpr ImageLoad kRows[] = {
    // The warship, whole and sunk; its bridge, deck guns and launch decks.
    wholeImage(E4 "boss1.bmp", &g.enemy[24][0]),
    wholeImage(E4 "boss1_death.bmp", &g.enemy[24][1]),
    sheet(E4 "bosspart00.bmp", 1, 1, 1, 112, 96, &g.part[26][0]),
    sheet(E4 "bosspart01.bmp", 1, 1, 1, 112, 96, &g.part[26][1]),
    sheet(E4 "bosspart02.bmp", 1, 1, 1, 112, 96, &g.part[26][2]),
    sheet(E4 "bosspart03.bmp", 2, 2, 1, 40, 40, &g.part[27][0]),
    sheet(E4 "bosspart04.bmp", 2, 2, 1, 48, 48, &g.part[27][2]),
    sheet(E4 "bosspart05.bmp", 2, 2, 1, 64, 64, &g.part[27][4]),
    sheet(E4 "bosspart06.bmp", 2, 2, 1, 56, 56, &g.part[27][6]),
    sheet(E4 "bosspart07.bmp", 2, 2, 1, 80, 80, &g.part[28][0]),
    sheet(E4 "bosspart08.bmp", 2, 2, 1, 80, 80, &g.part[28][2]),
    sheet(E4 "bosspart09.bmp", 2, 2, 1, 80, 80, &g.part[28][4]),
    sheet(E4 "bosspart10.bmp", 2, 2, 1, 80, 80, &g.part[28][6]),
    sheet(E4 "fune.png", 2, 1, 2, 512, 192, g.part[31]),
    // The skimmer: hull whole and burnt, its cannons and pieces, and the
    // jet flames it shares with stage 7.
    sheet(E4 "boss2.bmp", 2, 2, 1, 256, 256, g.enemy[25]),
    sheet(E4 "boss2part00.bmp", 2, 2, 1, 48, 48, g.part[29]),
    sheet(E4 "boss2part01.bmp", 3, 3, 1, 64, 64, &g.part[30][0]),
    sheet(E4 "boss2part02.bmp", 2, 2, 1, 40, 40, &g.part[30][3]),
    sheet(E4 "boss2part03.bmp", 2, 2, 1, 48, 48, &g.part[30][5]),
    sheet(E4 "boss2part04.bmp", 1, 1, 1, 64, 64, &g.part[30][7]),
    sheet(E4 "boss2part05.bmp", 1, 1, 1, 48, 48, &g.part[30][8]),
    sheet("data/enemy/stage07/jet.bmp", 4, 4, 1, 64, 64, &g.part[30][9]),
    // Shadow sheet, gunships, turret nests, boats.
    wholeImage(E4 "kage.bmp", &g.enemy[26][4]),
    wholeImage(E4 "teki28.bmp", &g.enemy[28][0]),
    wholeImage(E4 "teki28_2.bmp", &g.enemy[28][1]),
    sheet(E4 "part28_00.bmp", 2, 2, 1, 32, 32, &g.part[24][0]),
    sheet(E4 "part28_01.bmp", 2, 2, 1, 32, 32, &g.part[24][2]),
    sheet(E4 "part28_02.bmp", 2, 2, 1, 32, 32, &g.part[24][4]),
    wholeImage(E4 "teki29.bmp", &g.enemy[29][0]),
    wholeImage(E4 "teki29_death.bmp", &g.enemy[29][1]),
    sheet(E4 "part29_0.bmp", 6, 3, 2, 48, 48, &g.part[25][0]),
    sheet(E4 "part30_00.bmp", 2, 2, 1, 32, 32, &g.part[25][6]),
    sheet(E4 "part30_01.bmp", 2, 2, 1, 32, 32, &g.part[25][8]),
    sheet(E4 "part30_02.bmp", 2, 2, 1, 40, 40, &g.part[25][10]),
    wholeImage(E4 "teki30.bmp", &g.enemy[30][0]),
    sheet(E4 "ion.png", 4, 4, 1, 128, 128, g.bullet[16]),
};

#undef E4

}  // namespace

const ImageLoadList kPictures = listOf(kRows);

}  // namespace qx::stage04
