// The pictures of stage 9's own enemies, parts and bullets, loaded with the
// stage and released when another stage or the title follows. The fortress
// wears stage 3's pictures.
#include "stages/stage09/stage09.hpp"

#include "media/asset_tables.hpp"

namespace qx::stage09 {

namespace {

constexpr ImageTables& g = gImages;

#define E9 "data/enemy/stage09/"
#define E3 "data/enemy/stage03/"
#define B9 "data/bullet/stage09/"

constexpr ImageLoad kRows[] = {
    wholeImage(E9 "boss.bmp", &g.enemy[24][0]),
    wholeImage(E9 "boss_death.bmp", &g.enemy[24][1]),
    sheet(E9 "teki25.bmp", 2, 2, 1, 64, 64, g.enemy[25]),
    wholeImage(E9 "teki28.bmp", &g.enemy[28][0]),
    wholeImage(E3 "teki29.bmp", &g.enemy[29][0]),
    wholeImage(E3 "teki29death.bmp", &g.enemy[29][1]),
    wholeImage(E9 "teki30.bmp", &g.enemy[30][0]),
    wholeImage(E9 "teki31.bmp", &g.enemy[31][0]),
    sheet(E9 "bosspart0.bmp", 3, 3, 1, 48, 48, g.part[24]),
    sheet(E9 "bosspart1.bmp", 3, 3, 1, 80, 48, &g.part[24][3]),
    sheet(E9 "bosspart2.bmp", 2, 2, 1, 48, 48, g.part[25]),
    sheet(E9 "bosspart3.bmp", 5, 5, 1, 40, 40, &g.part[25][2]),
    sheet(E9 "part28_01.bmp", 2, 2, 1, 24, 24, g.part[26]),
    sheet(E9 "part28_02.bmp", 2, 2, 1, 32, 32, &g.part[26][2]),
    sheet(E9 "part30.bmp", 4, 4, 1, 24, 24, g.part[27]),
    sheet(E9 "part25_01.bmp", 5, 5, 1, 32, 32, g.part[29]),
    sheet(E9 "part25_00.bmp", 2, 2, 1, 32, 32, &g.part[29][5]),
    sheet(E3 "part29_00.bmp", 2, 2, 1, 40, 40, g.part[31]),
    sheet(E3 "part29_01.bmp", 2, 2, 1, 64, 64, &g.part[31][2]),
    sheet(B9 "b16.png", 12, 4, 3, 64, 64, g.bullet[16]),
    sheet(B9 "b17.PNG", 4, 4, 1, 96, 96, g.bullet[17]),
};

#undef B9
#undef E3
#undef E9

}  // namespace

const ImageLoadList kPictures = listOf(kRows);

}  // namespace qx::stage09
