// The pictures of stage 2's own enemies, parts, bullets and dust, loaded
// with the stage and released when another stage or the title follows.
#include "stages/stage02/stage02.hpp"

#include "media/asset_tables.hpp"

namespace qx::stage02 {

namespace {

constexpr ImageTables& g = gImages;

#define E2 "data/enemy/stage02/"

constexpr ImageLoad kRows[] = {
    wholeImage(E2 "boss.bmp", &g.enemy[24][0]),
    wholeImage(E2 "boss_death.bmp", &g.enemy[24][1]),
    wholeImage(E2 "teki25.bmp", &g.enemy[25][0]),
    wholeImage(E2 "asiato.png", &g.enemy[28][0]),
    sheet(E2 "bossparts01.bmp", 4, 2, 2, 192, 128, g.part[24]),
    sheet(E2 "bossparts02.bmp", 6, 3, 2, 64, 64, g.part[25]),
    sheet(E2 "bossparts03.bmp", 2, 2, 1, 64, 64, g.part[26]),
    sheet(E2 "bossparts04.bmp", 4, 2, 2, 64, 64, g.part[27]),
    sheet(E2 "bossparts05.bmp", 6, 3, 2, 64, 64, &g.part[27][4]),
    wholeImage(E2 "bossparts06.bmp", &g.part[28][0]),
    wholeImage(E2 "bossparts07.bmp", &g.part[28][1]),
    sheet(E2 "bossparts08.bmp", 4, 2, 2, 32, 32, &g.part[28][2]),
    sheet(E2 "bossparts09.bmp", 4, 2, 2, 64, 64, &g.part[28][6]),
    wholeImage(E2 "part25_1.bmp", &g.part[29][0]),
    sheet("data/effect/stage02/hokori.png", 6, 3, 2, 128, 128, g.effect[30]),
};

#undef E2

}  // namespace

const ImageLoadList kPictures = listOf(kRows);

}  // namespace qx::stage02
