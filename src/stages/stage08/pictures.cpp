// The pictures of stage 8's own enemies and parts, loaded with the stage
// and released when another stage or the title follows. The tracked
// carrier wears stage 6's pictures.
#include "stages/stage08/stage08.hpp"

#include "media/asset_tables.hpp"

namespace qx::stage08 {

namespace {

// Every row below writes its pictures into slots of this one global table, reached through this
// short name.
constexpr ImageTables& g = gImages;

// Path prefixes joined to each file name by string-literal concatenation; E6 serves the two stage
// 6 pictures the tracked carrier and its guns wear.
#define E8 "data/enemy/stage08/"
#define E6 "data/enemy/stage06/"

// Each row fills fixed slots, and the slot numbers are the cells the update code sets. Turret
// sheets fill part[25][0..2] and from [25][3]: a fan turret has base 3, lit 4 and wreck 5. Part
// kind 27's seven pictures follow WeaponCell 0 to 6, and drill cell 4 is its wreck.
constexpr ImageLoad kRows[] = {
    wholeImage(E8 "boss.bmp", &g.enemy[24][0]),
    wholeImage(E8 "boss_death.bmp", &g.enemy[24][1]),
    wholeImage(E8 "iwa_l.bmp", &g.enemy[25][0]),
    wholeImage(E8 "iwa_m.bmp", &g.enemy[25][1]),
    wholeImage(E8 "iwa_s1.bmp", &g.enemy[25][2]),
    wholeImage(E8 "iwa_s2.bmp", &g.enemy[25][3]),
    wholeImage(E8 "iwa_s3.bmp", &g.enemy[25][4]),
    wholeImage(E8 "iwa_sm1.bmp", &g.enemy[25][5]),
    wholeImage(E8 "iwa_sm2.bmp", &g.enemy[25][6]),
    sheet(E8 "teki28.bmp", 4, 4, 1, 64, 64, g.enemy[28]),
    wholeImage(E8 "teki29.bmp", &g.enemy[29][0]),
    wholeImage(E6 "teki32.bmp", &g.enemy[32][0]),
    sheet(E8 "bossparts01.bmp", 2, 2, 1, 64, 96, g.part[24]),
    sheet(E8 "bossparts01_2.bmp", 2, 2, 1, 64, 128, &g.part[24][2]),
    sheet(E8 "bossparts02.bmp", 3, 3, 1, 48, 48, g.part[25]),
    sheet(E8 "bossparts02_2.bmp", 3, 3, 1, 48, 48, &g.part[25][3]),
    sheet(E8 "bossparts03.bmp", 5, 5, 1, 96, 48, g.part[26]),
    wholeImage(E8 "bossparts04.bmp", &g.part[27][0]),
    wholeImage(E8 "bossparts05.bmp", &g.part[27][1]),
    wholeImage(E8 "bossparts06.bmp", &g.part[27][2]),
    wholeImage(E8 "bossparts07.bmp", &g.part[27][3]),
    wholeImage(E8 "bossparts08.bmp", &g.part[27][4]),
    wholeImage(E8 "bossparts09.bmp", &g.part[27][5]),
    wholeImage(E8 "bossparts10.bmp", &g.part[27][6]),
    sheet("data/enemy/cata.bmp", 4, 2, 2, 96, 32, g.part[28]),
    sheet(E8 "part29.bmp", 2, 2, 1, 24, 24, g.part[29]),
    sheet(E6 "part32.bmp", 2, 2, 1, 32, 32, g.part[33]),
    wholeImage(E8 "bossparts11.bmp", &g.part[34][0]),
    wholeImage(E8 "iwa2.bmp", &g.part[34][1]),
    wholeImage(E8 "iwa3.bmp", &g.part[34][2]),
};

#undef E6
#undef E8

}  // namespace

// The list the stage table uses to load these rows.
const ImageLoadList kPictures = listOf(kRows);

}  // namespace qx::stage08
