// Images loaded at every graphics start and kept until shutdown.
#include "media/asset_tables_rows.hpp"

namespace qx {

namespace {

// A constexpr reference to the static gImages makes each target below an address constant, so the
// whole table can be constexpr. The rows hold pointers into gImages, and loads write the handles
// straight into it. The same alias is used in the standard-set file, so every list writes the one
// global table.
constexpr ImageTables& g = gImages;

// A sheet row fills its count handles from its target onward, so the starting cell plus the count
// must stay within the handle row. Several rows are split across sheets. shot[0] takes 8 cells
// from mainShot and cells 8 to 11 from parti, and effect[25] takes 6 cells from each of two files.
// shot[5] takes cells 0 to 3 and 8 to 11, leaving 4 to 7 at 0. A file listed twice, such as
// mainShot into rows 0 and 3, or homing cut at 40 and 48, gets its own handles per row. Each row
// is therefore freed on its own.
constexpr ImageLoad kCommonSet[] = {
    // Ship, pods, engine flame
    sheet("data/jiki/jiki.BMP", 9, 1, 9, 96, 64, g.ship),
    sheet("data/jiki/jikiop1.bmp", 4, 2, 2, 32, 32, g.pod[0]),
    sheet("data/jiki/jikiop2.bmp", 4, 2, 2, 32, 32, g.pod[1]),
    sheet("data/jiki/jikiop3.bmp", 4, 2, 2, 32, 32, g.pod[2]),
    sheet("data/jiki/jiki_jet.bmp", 12, 2, 6, 80, 32, g.shipFlame),

    // Screen furniture
    wholeImage("data/deadspace.bmp", &g.sidePanel),
    wholeImage("data/cursor.bmp", &g.cursor),
    wholeImage("data/jiki/zanki.bmp", &g.livesIcon),
    wholeImage("data/jiki/zanbomb.bmp", &g.bombIcon),

    // Fonts, in FontIndex order
    sheet("data/font.png", 96, 16, 6, 20, 20, g.font[0]),
    sheet("data/font_small.png", 96, 16, 6, 16, 16, g.font[1]),
    sheet("data/font2.png", 96, 16, 6, 20, 20, g.font[2]),
    sheet("data/font_small2.png", 96, 16, 6, 20, 20, g.font[3]),

    // Weapons
    sheet("data/weapon/mainShot.png", 8, 4, 2, 96, 96, g.shot[0]),
    sheet("data/weapon/mainShot.png", 8, 4, 2, 96, 96, g.shot[3]),
    sheet("data/weapon/parti.png", 4, 2, 2, 40, 40, &g.shot[0][8]),
    sheet("data/weapon/parti.png", 4, 2, 2, 40, 40, &g.shot[1][8]),
    sheet("data/weapon/parti.png", 4, 2, 2, 40, 40, &g.shot[3][8]),
    sheet("data/weapon/parti.png", 4, 2, 2, 40, 40, &g.shot[4][8]),
    sheet("data/weapon/mainShot01.png", 8, 4, 2, 48, 96, g.shot[1]),
    sheet("data/weapon/bomb.png", 12, 4, 3, 512, 512, g.shot[2]),
    sheet("data/weapon/exp03.bmp", 4, 2, 2, 160, 160, g.weaponBlast),
    sheet("data/weapon/lasermaz.bmp", 4, 2, 2, 96, 96, g.shot[5]),
    sheet("data/weapon/laserhit.bmp", 4, 2, 2, 192, 96, &g.shot[5][8]),
    sheet("data/weapon/lasereff.bmp", 4, 2, 2, 96, 96, g.shot[6]),
    sheet("data/weapon/homing.png", 12, 4, 3, 40, 40, g.shot[7]),
    sheet("data/weapon/homing.png", 12, 4, 3, 48, 48, g.shot[11]),
    sheet("data/weapon/lasermaz2.bmp", 4, 2, 2, 96, 96, g.shot[8]),
    sheet("data/weapon/laserhit2.bmp", 4, 2, 2, 96, 96, &g.shot[8][8]),
    sheet("data/weapon/lasereff2.bmp", 4, 2, 2, 128, 96, g.shot[9]),
    sheet("data/weapon/zanzou.png", 6, 3, 2, 96, 32, g.shot[10]),
    sheet("data/weapon/fire.bmp", 8, 2, 4, 32, 32, g.weaponFire),
    sheet("data/weapon/bladeR.bmp", 6, 2, 3, 192, 96, g.weaponBlade),
    wholeImage("data/weapon/laser.bmp", &g.shotBeam[0]),
    wholeImage("data/weapon/laser2.bmp", &g.shotBeam[1]),

    // Effects, one row per effect kind
    sheet("data/effect/bak0.png", 12, 3, 4, 200, 200, g.effect[0]),
    sheet("data/effect/bak1.png", 12, 3, 4, 128, 128, g.effect[1]),
    sheet("data/effect/bak2.png", 12, 3, 4, 80, 80, g.effect[2]),
    sheet("data/effect/bak3.png", 12, 3, 4, 48, 48, g.effect[3]),
    wholeImage("data/effect/boss_death.png", &g.effect[4][0]),
    sheet("data/effect/bak5.bmp", 6, 1, 6, 39, 39, g.effect[5]),
    sheet("data/effect/bak6.bmp", 6, 1, 6, 24, 24, g.effect[6]),
    sheet("data/effect/bak7.bmp", 6, 1, 6, 24, 24, g.effect[7]),
    wholeImage("data/effect/yakkyou1.bmp", &g.effect[8][0]),
    wholeImage("data/effect/yakkyou2.bmp", &g.effect[8][1]),
    wholeImage("data/effect/yakkyou3.bmp", &g.effect[8][2]),
    wholeImage("data/effect/yakkyou4.bmp", &g.effect[8][3]),
    sheet("data/effect/hibana.png", 12, 2, 6, 51, 26, g.effect[9]),
    sheet("data/effect/bakkaabe.png", 12, 3, 4, 96, 96, g.effect[10]),
    sheet("data/effect/bakkaabe2.png", 12, 3, 4, 64, 64, g.effect[11]),
    sheet("data/effect/bakkaabe3.png", 12, 3, 4, 48, 48, g.effect[12]),
    sheet("data/effect/bak13.bmp", 6, 3, 2, 96, 96, g.effect[13]),
    sheet("data/effect/bak14.bmp", 6, 3, 2, 64, 64, g.effect[14]),
    sheet("data/effect/bak15.bmp", 6, 3, 2, 48, 48, g.effect[15]),
    sheet("data/effect/bak16.png", 6, 3, 2, 24, 24, g.effect[16]),
    sheet("data/effect/bak17.png", 6, 3, 2, 24, 24, g.effect[17]),
    sheet("data/effect/bak19.png", 6, 3, 2, 64, 64, g.effect[19]),
    sheet("data/effect/bak20.png", 6, 3, 2, 48, 48, g.effect[20]),
    sheet("data/effect/boss_dead1.bmp", 6, 1, 6, 960, 80, g.effect[21]),
    sheet("data/effect/biteff.bmp", 6, 3, 2, 64, 32, g.effect[25]),
    sheet("data/effect/biteff2.bmp", 6, 3, 2, 64, 32, &g.effect[25][6]),
    sheet("data/effect/homing_k.png", 8, 4, 2, 32, 32, g.effect[26]),
    sheet("data/effect/bombthunder.bmp", 4, 1, 4, 960, 256, g.effect[27]),
    sheet("data/effect/hiteff_b.bmp", 6, 3, 2, 64, 64, g.effect[28]),
    sheet("data/effect/hiteff.bmp", 6, 3, 2, 64, 64, g.effect[29]),

    // Information plates, in popup-kind order
    sheet("data/info/level1.bmp", 2, 2, 1, 16, 96, g.infoPlate[0]),
    sheet("data/info/level2.bmp", 2, 2, 1, 16, 96, g.infoPlate[1]),
    sheet("data/info/level3.bmp", 2, 2, 1, 16, 96, g.infoPlate[2]),
    sheet("data/info/level4.bmp", 2, 2, 1, 16, 96, g.infoPlate[3]),
    sheet("data/info/level5.bmp", 2, 2, 1, 16, 96, g.infoPlate[4]),
    sheet("data/info/pts5000.bmp", 2, 2, 1, 16, 112, g.infoPlate[5]),
    sheet("data/info/pts100.bmp", 2, 2, 1, 16, 112, g.infoPlate[6]),

    // Items, in item-type order
    sheet("data/item/item0.bmp", 4, 2, 2, 64, 64, g.item[0]),
    sheet("data/item/item1.bmp", 4, 2, 2, 64, 64, g.item[1]),
    sheet("data/item/item2.bmp", 4, 2, 2, 64, 64, g.item[2]),
    sheet("data/item/item3.bmp", 4, 2, 2, 64, 64, g.item[3]),
    sheet("data/item/item4.bmp", 4, 2, 2, 64, 64, g.item[4]),
    sheet("data/item/item5.bmp", 4, 2, 2, 64, 64, g.item[5]),
    sheet("data/item/item_bomb.bmp", 4, 2, 2, 64, 64, g.item[6]),
    sheet("data/item/item_bonus_s.bmp", 4, 2, 2, 64, 64, g.item[7]),
    sheet("data/item/item_bonus_l.bmp", 4, 2, 2, 64, 64, g.item[8]),
    sheet("data/item/item_recover.bmp", 4, 2, 2, 64, 64, g.item[9]),

    // Ground marks and wreckage
    sheet("data/zangai/zangai00.png", 4, 2, 2, 64, 64, g.groundMark[0]),
    sheet("data/zangai/zangai01.png", 4, 2, 2, 128, 128, g.groundMark[1]),
    sheet("data/zangai/zangai02.png", 4, 2, 2, 192, 192, g.groundMark[2]),
    wholeImage("data/zangai/zangai03.png", &g.groundMark[3][0]),
    wholeImage("data/zangai/zangai04.png", &g.groundMark[4][0]),
    wholeImage("data/jiki/zangai.png", &g.groundMark[5][0]),
    wholeImage("data/zangai/kabe40.png", &g.groundMark[6][0]),
    wholeImage("data/zangai/kabe80.png", &g.groundMark[7][0]),

    // Map shadows
    sheet("data/map/shadow.bmp", 256, 16, 16, 32, 32, g.shadowSheet),
};

}  // namespace

// loadCommonGraphics and unloadCommonGraphics both walk this list, so every handle written above
// is deleted at shutdown. listOf takes the count from the array size, so adding a row needs no
// other change.
ImageLoadList commonSetLoads() { return listOf(kCommonSet); }

}  // namespace qx
