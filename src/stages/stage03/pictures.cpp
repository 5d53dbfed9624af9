// The pictures of stage 3's own enemies, parts, bullets and dust, loaded
// with the stage and released when another stage or the title follows.
#include "stages/stage03/stage03.hpp"

#include "media/asset_tables.hpp"

namespace qx::stage03 {

namespace {

// A short alias for the shared image tables, so that each row below can name its destination slot
// compactly.
constexpr ImageTables& g = gImages;

// Joined to each file name by literal concatenation. It is undefined after the table. The two rows
// from other folders (cata.bmp, hokori.png) spell out their full paths.
#define E3 "data/enemy/stage03/"

// Rows that share one slot array start at an offset past the frames of the sheet before them. For
// example, bossparts03 fills part[26] from index 0 and bossparts04 begins at part[26][2]. Moving a
// row's destination can therefore overwrite another picture's frames.
constexpr ImageLoad kRows[] = {
    wholeImage(E3 "boss.bmp", &g.enemy[24][0]),
    wholeImage(E3 "boss_death.bmp", &g.enemy[24][1]),
    sheet(E3 "teki25.bmp", 2, 2, 1, 64, 64, g.enemy[25]),
    wholeImage(E3 "teki28.bmp", &g.enemy[28][0]),
    wholeImage(E3 "teki29.bmp", &g.enemy[29][0]),
    wholeImage(E3 "teki29death.bmp", &g.enemy[29][1]),
    wholeImage(E3 "cover.bmp", &g.enemy[30][0]),
    wholeImage(E3 "under.bmp", &g.enemy[31][0]),
    wholeImage(E3 "bossparts01.bmp", &g.part[24][0]),
    wholeImage(E3 "bossparts01_death.bmp", &g.part[24][1]),
    sheet(E3 "bossparts02.bmp", 3, 3, 1, 48, 48, g.part[25]),
    sheet(E3 "bossparts03.bmp", 2, 2, 1, 56, 56, g.part[26]),
    sheet(E3 "bossparts04.bmp", 4, 4, 1, 56, 56, &g.part[26][2]),
    wholeImage(E3 "bossparts05.bmp", &g.part[27][0]),
    sheet(E3 "bossparts06.bmp", 2, 1, 2, 112, 32, &g.part[27][1]),
    sheet(E3 "bossparts07.bmp", 4, 4, 1, 64, 64, &g.part[27][3]),
    sheet("data/enemy/cata.bmp", 4, 2, 2, 96, 32, g.part[28]),
    sheet(E3 "part25_01.bmp", 5, 5, 1, 32, 32, g.part[29]),
    sheet(E3 "part25_00.bmp", 2, 2, 1, 32, 32, &g.part[29][5]),
    sheet(E3 "part28_00.bmp", 12, 4, 3, 32, 32, g.part[30]),
    sheet(E3 "part29_00.bmp", 2, 2, 1, 40, 40, g.part[31]),
    sheet(E3 "part29_01.bmp", 2, 2, 1, 64, 64, &g.part[31][2]),
    sheet(E3 "ion.png", 12, 3, 4, 32, 32, g.bullet[16]),
    sheet("data/effect/stage03/hokori.png", 6, 3, 2, 128, 128, g.effect[30]),
};

#undef E3

}  // namespace

// This is the only name exported from this file; kRows stays in the unnamed namespace.
const ImageLoadList kPictures = listOf(kRows);

}  // namespace qx::stage03
