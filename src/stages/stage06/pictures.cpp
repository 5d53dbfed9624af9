// The pictures of stage 6's own enemies, parts and bullet, loaded with the
// stage and released when another stage or the title follows. The ground
// battery wears stage 3's pictures.
#include "stages/stage06/stage06.hpp"

#include "media/asset_tables.hpp"

namespace qx::stage06 {

namespace {

// A short alias for gImages, so each row below can name its target slot briefly.
constexpr ImageTables& g = gImages;

// Directory prefixes, joined to each file name by string-literal concatenation; both are undefined
// after the table.
#define E6 "data/enemy/stage06/"
// Stage 3's folder: the ground battery (kind 25) and its battery guns (part kind 29) use these
// pictures.
#define E3 "data/enemy/stage03/"

// A sheet aimed at a later slot continues the cells of the one before it. For example, bossparts01
// fills part 24's cells 0 to 3, then jet starts at cell 4. In every sheet row, the first number
// equals the product of the next two, as in 12, 4, 3.
constexpr ImageLoad kRows[] = {
    wholeImage(E6 "boss.bmp", &g.enemy[24][0]),
    wholeImage(E6 "boss_death.bmp", &g.enemy[24][1]),
    sheet(E3 "teki25.bmp", 2, 2, 1, 64, 64, g.enemy[25]),
    wholeImage(E6 "teki28.bmp", &g.enemy[28][0]),
    wholeImage(E6 "teki29.bmp", &g.enemy[29][0]),
    wholeImage(E6 "teki32.bmp", &g.enemy[32][0]),
    wholeImage(E6 "cloud0.png", &g.enemy[34][0]),
    sheet(E6 "bossparts01.bmp", 4, 4, 1, 96, 48, g.part[24]),
    sheet(E6 "jet.bmp", 4, 4, 1, 64, 32, &g.part[24][4]),
    sheet(E6 "bossparts02.bmp", 3, 3, 1, 56, 56, g.part[25]),
    wholeImage(E6 "bossparts03.bmp", &g.part[25][3]),
    sheet(E6 "bossparts04.bmp", 2, 2, 1, 96, 96, g.part[26]),
    sheet(E6 "bossparts05.bmp", 3, 3, 1, 96, 96, &g.part[26][2]),
    sheet(E6 "bossparts06.bmp", 3, 3, 1, 40, 40, g.part[27]),
    wholeImage(E6 "bossparts07.bmp", &g.part[28][0]),
    wholeImage(E6 "bossparts08.bmp", &g.part[28][1]),
    wholeImage(E6 "bossparts09.bmp", &g.part[28][2]),
    sheet(E3 "part25_01.bmp", 5, 5, 1, 32, 32, g.part[29]),
    sheet(E3 "part25_00.bmp", 2, 2, 1, 32, 32, &g.part[29][5]),
    sheet(E6 "part28_00.bmp", 12, 4, 3, 32, 32, g.part[30]),
    sheet(E6 "parts29_0.bmp", 2, 2, 1, 16, 16, g.part[31]),
    sheet(E6 "lift.bmp", 2, 2, 1, 224, 208, g.part[32]),
    sheet(E6 "lift2.bmp", 3, 3, 1, 96, 96, &g.part[32][2]),
    sheet(E6 "part32.bmp", 2, 2, 1, 32, 32, g.part[33]),
    wholeImage(E6 "cloudbg.bmp", &g.part[34][0]),
    wholeImage(E6 "cloud.png", &g.part[34][1]),
    wholeImage(E6 "cloud2.png", &g.part[34][2]),
    wholeImage(E6 "smoke.png", &g.part[34][3]),
    sheet("data/bullet/standard1/b13.bmp", 12, 4, 3, 40, 40, g.bullet[16]),
};

#undef E3
#undef E6

}  // namespace

// Published as kPictures for the stage table. No count is passed here, so adding a row needs no
// other edit.
const ImageLoadList kPictures = listOf(kRows);

}  // namespace qx::stage06
