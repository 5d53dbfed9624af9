// The pictures of stage 5's own enemies, parts and bullet, loaded with the
// stage and released when another stage or the title follows.
#include "stages/stage05/stage05.hpp"

#include "media/asset_tables.hpp"

namespace qx::stage05 {

namespace {

// A shorthand for gImages, so each row below names its slot briefly.
constexpr ImageTables& g = gImages;

#define E5 "data/enemy/stage05/"

// train.bmp is loaded twice, into kinds 28 and 29, so engine and cars draw from the same sheet.
// Part kind 24's second sheet starts at slot 4, after the upper cannon's four cells. Part kind
// 26's large pods start at slot 3. The tail frames start at slot 12 of bullet 16.
constexpr ImageLoad kRows[] = {
    wholeImage(E5 "boss.bmp", &g.enemy[24][0]),
    wholeImage(E5 "boss_death.bmp", &g.enemy[24][1]),
    wholeImage(E5 "teki25.bmp", &g.enemy[25][0]),
    wholeImage(E5 "kage.bmp", &g.enemy[26][4]),
    sheet(E5 "train.bmp", 5, 5, 1, 160, 64, g.enemy[28]),
    sheet(E5 "train.bmp", 5, 5, 1, 160, 64, g.enemy[29]),
    sheet(E5 "bosspart00.bmp", 4, 4, 1, 128, 64, g.part[24]),
    sheet(E5 "bosspart01.bmp", 4, 4, 1, 128, 64, &g.part[24][4]),
    sheet(E5 "bosspart02.bmp", 2, 2, 1, 48, 48, g.part[25]),
    wholeImage(E5 "bosspart03.bmp", &g.part[25][2]),
    sheet(E5 "bosspart04.bmp", 3, 3, 1, 40, 40, g.part[26]),
    sheet(E5 "bosspart05.bmp", 3, 3, 1, 56, 56, &g.part[26][3]),
    sheet(E5 "part25_00.bmp", 2, 2, 1, 48, 48, g.part[27]),
    wholeImage(E5 "part25_01.bmp", &g.part[27][2]),
    sheet(E5 "part25_02.bmp", 2, 2, 1, 32, 32, &g.part[27][3]),
    wholeImage(E5 "trainpart0.bmp", &g.part[28][0]),
    wholeImage(E5 "trainpart1.bmp", &g.part[28][1]),
    wholeImage(E5 "trainpart2.bmp", &g.part[28][2]),
    sheet("data/bullet/stage05/b16.bmp", 12, 4, 3, 128, 128, g.bullet[16]),
    sheet("data/bullet/standard1/tail_r.png", 4, 1, 4, 96, 32, &g.bullet[16][12]),
};

#undef E5

}  // namespace

// The stage table reads this list through stage05.hpp.
const ImageLoadList kPictures = listOf(kRows);

}  // namespace qx::stage05
