// The standard enemy sets: set 0 for stages 1 to 6, set 1 for 7 to 11, and
// the pictures every stage shares, loaded with whichever set comes first.
#include "media/asset_tables_rows.hpp"

namespace qx {

namespace {

// Same alias as in the common list, so every row's targets point into the one global gImages.
constexpr ImageTables& g = gImages;

// Folder prefixes are joined to file names by literal concatenation and undefined after the
// tables.
#define S1 "data/enemy/standard1/"
#define S2 "data/enemy/standard2/"
#define B1 "data/bullet/standard1/"

// Set 0, for stages up to 6. Both sets write enemy[5][0], enemy[7][0], enemy[13][0], wreck cell
// 22/5 and part rows 3 and 5, so switching frees these handles and refills the same ones. Cells 1
// and 2 of enemy row 13 and part row 8 come only from this set. After a switch to set 1 those
// handles are 0, and those pictures draw nothing.
constexpr ImageLoad kSet0[] = {
    wholeImage(S1 "teki05.bmp", &g.enemy[5][0]),
    wholeImage(S1 "teki07.bmp", &g.enemy[7][0]),
    wholeImage(S1 "teki13.bmp", &g.enemy[13][0]),
    wholeImage(S1 "teki13_02.bmp", &g.enemy[13][1]),
    wholeImage(S1 "teki13_03.bmp", &g.enemy[13][2]),
    wholeImage(S1 "zangai/teki05.bmp", &g.enemy[22][5]),
    sheet(S1 "part05_00.bmp", 2, 1, 2, 160, 128, g.part[3]),
    sheet(S1 "part07_00.bmp", 4, 2, 2, 64, 64, g.part[5]),
    wholeImage(S1 "part07_01.bmp", &g.part[5][4]),
    wholeImage(S1 "part13_00.bmp", &g.part[8][0]),
    wholeImage(S1 "part13_02.bmp", &g.part[8][1]),
    wholeImage(S1 "part13_03.bmp", &g.part[8][2]),
};

// Set 1, for stages above 6. In part row 3 the second sheet starts at cell 2, after the two cells
// of the first, giving cells 0 to 5. In part row 5 one whole image goes in cell 0 and a two-cell
// sheet fills cells 1 and 2.
constexpr ImageLoad kSet1[] = {
    wholeImage(S2 "teki05.bmp", &g.enemy[5][0]),
    wholeImage(S2 "teki07.bmp", &g.enemy[7][0]),
    wholeImage(S2 "teki13.bmp", &g.enemy[13][0]),
    wholeImage(S2 "zangai/teki05.bmp", &g.enemy[22][5]),
    sheet(S2 "part05_00.bmp", 2, 1, 2, 192, 96, g.part[3]),
    sheet(S2 "part05_01.bmp", 4, 2, 2, 32, 32, &g.part[3][2]),
    wholeImage(S2 "part07_00.bmp", &g.part[5][0]),
    sheet(S2 "part07_01.bmp", 2, 1, 2, 64, 64, &g.part[5][1]),
};

// Loaded with the first set a stage asks for and kept across set switches until unloadStandardSet.
// jet.bmp is listed twice so part rows 20 and 22 own separate handles. Bullet rows place a
// twelve-cell sheet at cells 0 to 11 and a tail sheet at 12 to 15. Row 7 instead takes two whole
// images in cells 13 and 14. Row 8 is built from three four-cell sheets at cells 0, 4 and 8. Row 9
// fills cells 0 to 3 and 8 to 11.
constexpr ImageLoad kShared[] = {
    sheet("data/enemy/jet.bmp", 16, 2, 8, 128, 32, g.part[20]),
    sheet("data/enemy/jet.bmp", 16, 2, 8, 128, 32, g.part[22]),
    wholeImage("data/enemy/zencho.png", &g.part[21][0]),
    sheet("data/enemy/cata.bmp", 4, 2, 2, 96, 32, g.part[23]),

    wholeImage(S1 "teki00.bmp", &g.enemy[0][0]),
    wholeImage(S1 "teki02.bmp", &g.enemy[2][0]),
    wholeImage(S1 "teki03.bmp", &g.enemy[3][0]),
    wholeImage(S1 "teki06.bmp", &g.enemy[6][0]),
    wholeImage(S1 "teki08.bmp", &g.enemy[8][0]),
    wholeImage(S1 "teki09.bmp", &g.enemy[9][0]),
    wholeImage(S1 "teki10.bmp", &g.enemy[10][0]),
    wholeImage(S1 "teki11.bmp", &g.enemy[11][0]),
    wholeImage(S1 "teki12.bmp", &g.enemy[12][0]),
    wholeImage(S1 "teki01.bmp", &g.enemy[1][0]),
    wholeImage(S1 "teki01_02.bmp", &g.enemy[1][1]),
    wholeImage(S1 "teki01.bmp", &g.enemy[1][2]),
    wholeImage(S1 "teki01_03.bmp", &g.enemy[1][3]),
    wholeImage(S1 "teki01_04.bmp", &g.enemy[1][4]),
    wholeImage(S1 "teki01_05.bmp", &g.enemy[1][5]),
    wholeImage(S1 "teki04.bmp", &g.enemy[4][0]),
    wholeImage(S1 "teki04_2.bmp", &g.enemy[4][1]),
    sheet(S1 "teki14.bmp", 6, 3, 2, 96, 128, g.enemy[14]),
    sheet(S1 "teki15.bmp", 6, 3, 2, 32, 32, g.enemy[15]),
    // The wreck of enemy kind c sits in cell c.
    wholeImage(S1 "zangai/teki00.bmp", &g.enemy[22][0]),
    wholeImage(S1 "zangai/teki03.bmp", &g.enemy[22][3]),
    wholeImage(S1 "zangai/teki08.bmp", &g.enemy[22][8]),
    wholeImage(S1 "zangai/teki09.bmp", &g.enemy[22][9]),
    wholeImage(S1 "zangai/teki12.bmp", &g.enemy[22][12]),
    sheet(S1 "fly00.bmp", 8, 4, 2, 32, 32, g.missile[0]),
    sheet(S1 "fly01.bmp", 8, 4, 2, 32, 32, g.missile[1]),

    wholeImage(S1 "part01_00.bmp", &g.part[0][0]),
    wholeImage(S1 "part01_02_00.bmp", &g.part[0][1]),
    sheet(S1 "part01_03_00.bmp", 4, 2, 2, 64, 64, &g.part[0][2]),
    wholeImage(S1 "part01_04_00.bmp", &g.part[0][6]),
    wholeImage(S1 "part01_05_00.bmp", &g.part[0][7]),
    wholeImage(S1 "part03_00.bmp", &g.part[1][0]),
    wholeImage(S1 "teki02shadow.bmp", &g.part[1][1]),
    wholeImage(S1 "part04_00.bmp", &g.part[2][0]),
    wholeImage(S1 "part09_00.bmp", &g.part[2][1]),
    wholeImage(S1 "part04_02.bmp", &g.part[2][2]),
    sheet(S1 "part06_00.bmp", 4, 2, 2, 64, 64, g.part[4]),
    wholeImage(S1 "part06_01.bmp", &g.part[4][4]),
    sheet(S1 "part10_00.bmp", 4, 2, 2, 96, 64, g.part[6]),
    sheet(S1 "part10_01.bmp", 4, 2, 2, 96, 96, &g.part[6][4]),
    wholeImage(S1 "part10_02.bmp", &g.part[6][8]),
    sheet(S1 "part11_00.bmp", 4, 2, 2, 96, 64, g.part[7]),
    wholeImage(S1 "part11_01.bmp", &g.part[7][4]),
    sheet(S1 "part11_02.bmp", 6, 3, 2, 32, 64, &g.part[7][5]),

    // Enemy bullets 0..13: muzzle, flight and vanish cells from one
    // twelve-cell sheet, tails in cells 12..15.
    sheet(B1 "b0.bmp", 12, 4, 3, 32, 32, g.bullet[0]),
    sheet(B1 "b1.bmp", 12, 4, 3, 40, 40, g.bullet[1]),
    sheet(B1 "tail_r.png", 4, 1, 4, 96, 32, &g.bullet[1][12]),
    sheet(B1 "b2.bmp", 12, 4, 3, 48, 48, g.bullet[2]),
    sheet(B1 "tail_r.png", 4, 1, 4, 96, 32, &g.bullet[2][12]),
    sheet(B1 "b3.bmp", 12, 4, 3, 64, 64, g.bullet[3]),
    sheet(B1 "tail_r.png", 4, 1, 4, 96, 32, &g.bullet[3][12]),
    sheet(B1 "b4.bmp", 12, 4, 3, 40, 40, g.bullet[4]),
    sheet(B1 "b5.bmp", 12, 4, 3, 48, 48, g.bullet[5]),
    sheet(B1 "b6.bmp", 12, 4, 3, 64, 64, g.bullet[6]),
    sheet(B1 "railEff_.bmp", 4, 1, 4, 192, 32, &g.bullet[6][12]),
    sheet(B1 "b07.bmp", 12, 4, 3, 96, 96, g.bullet[7]),
    wholeImage(S1 "rail_before_0.png", &g.bullet[7][13]),
    wholeImage(S1 "rail_before.png", &g.bullet[7][14]),
    sheet(B1 "laser01.bmp", 4, 2, 2, 96, 96, g.bullet[8]),
    sheet(B1 "laser02.bmp", 4, 2, 2, 96, 96, &g.bullet[8][4]),
    sheet(B1 "laser03.bmp", 4, 2, 2, 96, 96, &g.bullet[8][8]),
    sheet(B1 "laser01maz.bmp", 4, 2, 2, 96, 96, g.bullet[9]),
    sheet(B1 "laser01hit.bmp", 4, 2, 2, 192, 96, &g.bullet[9][8]),
    sheet(B1 "b10.PNG", 12, 4, 3, 48, 48, g.bullet[10]),
    sheet(B1 "missilekemu.png", 4, 1, 4, 96, 32, &g.bullet[10][12]),
    sheet(B1 "b11.bmp", 12, 4, 3, 32, 32, g.bullet[11]),
    sheet(B1 "b12.bmp", 12, 4, 3, 40, 40, g.bullet[12]),
    sheet(B1 "b13.bmp", 12, 4, 3, 40, 40, g.bullet[13]),
    wholeImage(B1 "laser1.bmp", &g.bulletBeam[0]),
    wholeImage(B1 "laser2.bmp", &g.bulletBeam[1]),
};

#undef S1
#undef S2
#undef B1

}  // namespace

// Any other set, such as the -1 kept when no set is loaded, yields an empty list, so loading or
// unloading it does nothing.
ImageLoadList standardSetLoads(int set) {
  if (set == 0) return listOf(kSet0);
  if (set == 1) return listOf(kSet1);
  return ImageLoadList{nullptr, 0};
}

ImageLoadList standardSharedLoads() { return listOf(kShared); }

}  // namespace qx
