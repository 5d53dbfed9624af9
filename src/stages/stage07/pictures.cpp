// The pictures of stage 7's own enemies and parts, loaded with the stage
// and released when another stage or the title follows.
//
// Part row 34 holds two sets: the boosters and jets of the launch vehicle,
// the fleet and the flagship (cells 0-7), and the cloud cover's four sheets
// (cells 8-11), which the opening draws as the cloud cover of the lift
// stage does.
#include "stages/stage07/stage07.hpp"

#include "media/asset_tables.hpp"

namespace qx::stage07 {

namespace {

constexpr ImageTables& g = gImages;

#define E7 "data/enemy/stage07/"

constexpr ImageLoad kRows[] = {
    wholeImage(E7 "boss.bmp", &g.enemy[24][0]),
    wholeImage(E7 "boss_death.bmp", &g.enemy[24][1]),
    wholeImage(E7 "shot2.png", &g.enemy[24][2]),
    wholeImage(E7 "mob.bmp", &g.enemy[25][0]),
    wholeImage(E7 "mob2.bmp", &g.enemy[25][1]),
    wholeImage(E7 "mob3.bmp", &g.enemy[25][2]),
    sheet(E7 "mob_bs.bmp", 7, 7, 1, 96, 192, &g.enemy[25][3]),
    wholeImage(E7 "btlsp_s.bmp", &g.enemy[28][0]),
    wholeImage(E7 "btlsp_s.bmp", &g.enemy[28][1]),
    wholeImage(E7 "btlsp_m.bmp", &g.enemy[29][0]),
    wholeImage(E7 "btlsp_m.bmp", &g.enemy[29][1]),
    wholeImage(E7 "btlsp_l.bmp", &g.enemy[30][0]),
    wholeImage(E7 "btlsp_l.bmp", &g.enemy[30][1]),
    sheet(E7 "bak_0.png", 8, 4, 2, 96, 96, g.enemy[31]),
    sheet(E7 "bak_1.png", 8, 4, 2, 96, 96, &g.enemy[31][8]),
    sheet(E7 "bak_2.png", 8, 4, 2, 96, 96, g.enemy[32]),
    wholeImage(E7 "shot1.png", &g.enemy[32][8]),
    wholeImage(E7 "earth.png", &g.enemy[34][0]),
    wholeImage(E7 "cloud.png", &g.enemy[34][1]),
    wholeImage(E7 "cloud2.png", &g.enemy[34][2]),
    wholeImage(E7 "cloud3.png", &g.enemy[34][3]),
    wholeImage(E7 "cloud4.png", &g.enemy[34][4]),
    wholeImage(E7 "cloud5.png", &g.enemy[34][5]),

    sheet(E7 "bossparts02.bmp", 3, 3, 1, 96, 64, g.part[24]),
    sheet(E7 "bossparts03.bmp", 5, 5, 1, 64, 64, &g.part[24][3]),
    sheet(E7 "bossparts04.bmp", 2, 2, 1, 128, 96, &g.part[24][8]),
    sheet(E7 "bossparts05.bmp", 3, 3, 1, 96, 48, &g.part[24][10]),
    sheet(E7 "bossparts01.bmp", 3, 3, 1, 96, 96, &g.part[24][13]),
    wholeImage(E7 "btlsp_s_death.bmp", &g.part[25][0]),
    wholeImage(E7 "btlsp_m_death.bmp", &g.part[25][1]),
    wholeImage(E7 "btlsp_l_death.bmp", &g.part[25][2]),
    sheet(E7 "btlsp_s_part1.bmp", 2, 2, 1, 48, 48, g.part[26]),
    sheet(E7 "btlsp_m_part1.bmp", 2, 2, 1, 64, 64, &g.part[26][2]),
    sheet(E7 "btlsp_l_part1.bmp", 2, 2, 1, 80, 80, &g.part[26][4]),
    sheet(E7 "btlsp_m_part2.bmp", 2, 2, 1, 48, 48, g.part[27]),
    sheet(E7 "btlsp_ms_part0.bmp", 3, 3, 1, 40, 40, g.part[28]),
    sheet(E7 "btlsp_l_part0.bmp", 3, 3, 1, 56, 56, g.part[29]),
    wholeImage(E7 "mob_booster.bmp", &g.part[30][0]),
    sheet(E7 "mob_jet.bmp", 4, 4, 1, 48, 32, &g.part[30][1]),
    sheet(E7 "beam.png", 2, 2, 1, 64, 64, g.part[31]),
    sheet(E7 "beam2.png", 2, 2, 1, 64, 64, g.part[32]),
    wholeImage(E7 "beam3.png", &g.part[31][2]),
    wholeImage(E7 "beam3.png", &g.part[32][2]),
    sheet(E7 "booster.bmp", 2, 2, 1, 256, 256, g.part[34]),
    sheet(E7 "jet.bmp", 4, 4, 1, 64, 64, &g.part[34][kJetFirst]),
    // The cloud cover's sheets, drawn by stage 7's own art.
    wholeImage(E7 "cover_base.png", &g.part[34][kCloudSheetFirst + 0]),
    wholeImage(E7 "cover_bank.png", &g.part[34][kCloudSheetFirst + 1]),
    wholeImage(E7 "cover_smoke.png", &g.part[34][kCloudSheetFirst + 2]),
    wholeImage(E7 "cover_veil.png", &g.part[34][kCloudSheetFirst + 3]),
};

#undef E7

}  // namespace

const ImageLoadList kPictures = listOf(kRows);

}  // namespace qx::stage07
