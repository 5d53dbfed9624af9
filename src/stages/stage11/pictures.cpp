// The pictures of the ending, loaded with the stage and released when the
// title follows. The planet is stage 7's.
#include "stages/stage11/stage11.hpp"

#include "media/asset_tables.hpp"

namespace qx::stage11 {

namespace {

constexpr ImageTables& g = gImages;

#define E11 "data/enemy/stage11/"

constexpr ImageLoad kRows[] = {
    wholeImage(E11 "black.bmp", &g.enemy[24][0]),
    wholeImage("data/enemy/stage07/earth.png", &g.enemy[25][0]),
    wholeImage(E11 "bokan1.bmp", &g.enemy[25][1]),
    wholeImage(E11 "bokan2.bmp", &g.enemy[25][2]),
    wholeImage(E11 "bokan3.bmp", &g.enemy[25][3]),
    wholeImage(E11 "bokan4.bmp", &g.enemy[25][4]),
    wholeImage(E11 "bokan5.bmp", &g.enemy[25][5]),
    wholeImage(E11 "bokan.bmp", &g.enemy[26][0]),
    sheet(E11 "bakugeki.png", 8, 4, 2, 128, 128, g.enemy[27]),
    sheet(E11 "bokan_jet.bmp", 4, 4, 1, 96, 64, g.part[24]),
};

#undef E11

}  // namespace

const ImageLoadList kPictures = listOf(kRows);

}  // namespace qx::stage11
