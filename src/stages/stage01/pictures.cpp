// The pictures of stage 1's own enemies, parts, bullets and dust, loaded
// with the stage and released when another stage or the title follows.
#include "stages/stage01/stage01.hpp"

#include "media/asset_tables.hpp"

namespace qx::stage01 {

namespace {

// Every row below writes into the global image tables through this alias, into the enemy, part,
// bullet and effect arrays that the stage's procedures draw from.
constexpr ImageTables& g = gImages;

// The two folder prefixes are joined to the file names below by string-literal concatenation, and
// they are undefined right after the table so the short names stay inside this file.
#define E1 "data/enemy/stage01/"
#define S1 "data/enemy/standard1/"

// In every sheet row the first number equals the product of the next two, for example 10 = 2 × 5
// for chubosspart03. Where a sheet starts partway into a part array, its start cell follows on
// from the frames before it: part 26 starts at cells 2 and 6, and part 30 at cells 2 and 4. One
// file can fill several cells, such as teki01.bmp in cells 0 and 2 of kinds 29 and 32.
constexpr ImageLoad kRows[] = {
    wholeImage(E1 "boss.bmp", &g.enemy[24][0]),
    wholeImage(E1 "boss_death.bmp", &g.enemy[24][1]),
    wholeImage(E1 "bokan.bmp", &g.enemy[25][0]),
    sheet(E1 "teki28.bmp", 2, 2, 1, 224, 224, g.enemy[28]),
    wholeImage(S1 "teki01.bmp", &g.enemy[29][0]),
    wholeImage(S1 "teki01_02.bmp", &g.enemy[29][1]),
    wholeImage(S1 "teki01.bmp", &g.enemy[29][2]),
    wholeImage(S1 "teki01.bmp", &g.enemy[32][0]),
    wholeImage(S1 "teki01_02.bmp", &g.enemy[32][1]),
    wholeImage(S1 "teki01.bmp", &g.enemy[32][2]),
    wholeImage(E1 "chuboss.bmp", &g.enemy[30][0]),
    wholeImage(E1 "bossparts01.bmp", &g.part[24][0]),
    wholeImage(E1 "bossparts02.bmp", &g.part[24][1]),
    wholeImage(E1 "bossparts01.bmp", &g.part[27][0]),
    wholeImage(E1 "bossparts02.bmp", &g.part[27][1]),
    sheet(E1 "bossparts03.bmp", 2, 1, 2, 320, 128, g.part[25]),
    wholeImage(E1 "bossparts04.bmp", &g.part[25][2]),
    wholeImage(E1 "bossparts05.bmp", &g.part[26][0]),
    wholeImage(E1 "bossparts05_death.bmp", &g.part[26][1]),
    sheet(E1 "bossparts06.bmp", 4, 2, 2, 64, 64, &g.part[26][2]),
    sheet(E1 "bossparts07.bmp", 4, 2, 2, 64, 64, &g.part[26][6]),
    sheet("data/enemy/cata.bmp", 4, 2, 2, 96, 32, g.part[28]),
    wholeImage(E1 "part28_1.bmp", &g.part[29][0]),
    sheet(E1 "part28_2.bmp", 2, 2, 1, 96, 96, &g.part[29][1]),
    wholeImage(E1 "teki28_kage.bmp", &g.part[29][3]),
    sheet(E1 "chubosspart01.bmp", 2, 1, 2, 96, 64, g.part[30]),
    sheet(E1 "chubosspart02.bmp", 2, 1, 2, 128, 64, &g.part[30][2]),
    sheet(E1 "chubosspart03.bmp", 10, 2, 5, 64, 64, &g.part[30][4]),
    sheet(E1 "chubosspart04.bmp", 5, 1, 5, 128, 64, g.part[31]),
    sheet(E1 "bokan_parts.bmp", 4, 2, 2, 48, 64, g.part[32]),
    wholeImage(E1 "chuboss_death.bmp", &g.part[33][0]),
    wholeImage(E1 "chuboss_death2.bmp", &g.part[33][1]),
    wholeImage(S1 "part01_00.bmp", &g.part[34][0]),
    wholeImage(S1 "part01_02_00.bmp", &g.part[34][1]),
    sheet("data/bullet/stage01/b16.bmp", 12, 4, 3, 64, 64, g.bullet[16]),
};

#undef E1
#undef S1

}  // namespace

// listOf wraps the whole array, and stage01.hpp declares this list extern for the stage table.
const ImageLoadList kPictures = listOf(kRows);

}  // namespace qx::stage01
