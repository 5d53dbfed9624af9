// The pictures of stage 10's own enemies, parts and bullets, loaded with the
// stage and released when another stage or the title follows. The final
// boss's weapon set and the rounds of its banks come from the folder of
// the difficulty being played, and only the rounds that difficulty fires
// are loaded (kind 24 on NORMAL alone, kind 23 on the others). The four
// lists share their first rows.
#include "stages/stage10/stage10.hpp"

#include "core/game_state.hpp"
#include "media/asset_tables.hpp"

namespace qx::stage10 {

namespace {

// A reference to the global image tables, so each row below can name its destination slot briefly.
constexpr ImageTables& g = gImages;

// Folder prefixes are joined to file names by string-literal concatenation; B09 exists because
// bullets 16 and 17 are loaded from stage 9's folder.
#define E10 "data/enemy/stage10/"
#define B10 "data/bullet/stage10/"
#define B09 "data/bullet/stage09/"

// Rows every difficulty loads. boss_core.bmp is loaded three times, once for each table that draws
// it: enemy 24 slot 3, enemy 26 and enemy 30. Part 27's sheets start at slots 1, 4, 7 and 10,
// three cells each, to match the pod, launcher, tube and emitter bases in flying_core.cpp, whose
// lit and wreck cells are base + 1 and base + 2. In every sheet row, the first number equals the
// product of the next two and gives the cell count. So a tail sheet put at slot 12 follows the
// twelve cells of its round.
#define STAGE10_SHARED_ROWS                                                  \
  wholeImage(E10 "boss_dodai.bmp", &g.enemy[24][0]),                         \
      wholeImage(E10 "boss_dodai_zangai.bmp", &g.enemy[24][1]),              \
      wholeImage(E10 "boss.bmp", &g.enemy[24][2]),                           \
      sheet(E10 "boss_core.bmp", 4, 4, 1, 128, 128, &g.enemy[24][3]),        \
      sheet(E10 "teki25.bmp", 8, 4, 2, 32, 32, g.enemy[25]),                 \
      sheet(E10 "boss_core.bmp", 4, 4, 1, 128, 128, g.enemy[26]),            \
      wholeImage(E10 "teki28.bmp", &g.enemy[28][0]),                         \
      sheet(E10 "teki29.bmp", 2, 2, 1, 48, 48, g.enemy[29]),                 \
      sheet(E10 "boss_core.bmp", 4, 4, 1, 128, 128, g.enemy[30]),            \
      sheet(E10 "bosspart01.bmp", 3, 3, 1, 48, 48, g.part[24]),              \
      sheet(E10 "bosspart02.bmp", 3, 3, 1, 64, 64, &g.part[24][3]),          \
      sheet(E10 "bosspart03.bmp", 3, 3, 1, 64, 64, g.part[25]),              \
      wholeImage(E10 "bosspart04.bmp", &g.part[26][0]),                      \
      wholeImage(E10 "boss_core_fly.bmp", &g.part[26][1]),                   \
      wholeImage(E10 "fire.png", &g.part[26][2]),                            \
      wholeImage(E10 "red.bmp", &g.part[26][3]),                             \
      wholeImage(E10 "white.bmp", &g.part[26][4]),                           \
      wholeImage(E10 "boss_core_fly.bmp", &g.part[27][0]),                   \
      sheet(E10 "boss2part01.bmp", 3, 3, 1, 48, 48, &g.part[27][1]),         \
      sheet(E10 "boss2part02.bmp", 3, 3, 1, 48, 48, &g.part[27][4]),         \
      sheet(E10 "boss2part03.bmp", 3, 3, 1, 48, 48, &g.part[27][7]),         \
      sheet(E10 "boss2part04.bmp", 3, 3, 1, 48, 48, &g.part[27][10]),        \
      wholeImage(E10 "boss2part05.bmp", &g.part[27][13]),                    \
      wholeImage(E10 "boss2part06.bmp", &g.part[27][14]),                    \
      wholeImage(E10 "boss2part07.bmp", &g.part[27][15]),                    \
      sheet(B09 "b16.png", 12, 4, 3, 64, 64, g.bullet[16]),                  \
      sheet(B09 "b17.PNG", 4, 4, 1, 96, 96, g.bullet[17]),                   \
      sheet(B10 "b18.png", 12, 4, 3, 64, 64, g.bullet[18]),                  \
      sheet(B10 "tail_b.png", 4, 1, 4, 96, 32, &g.bullet[18][12]),           \
      sheet(B10 "b19.png", 12, 4, 3, 48, 48, g.bullet[19]),                  \
      sheet(B10 "ion.png", 12, 3, 4, 32, 32, g.bullet[20])

// The rows of one difficulty's folder: the banks' lance and curving round.
#define STAGE10_BANK_ROWS(D)                                                 \
  sheet(B10 D "b21.bmp", 12, 4, 3, 64, 32, g.bullet[21]),                    \
      sheet(B10 D "tail_b.png", 4, 1, 4, 96, 32, &g.bullet[21][12]),         \
      sheet(B10 D "b22.png", 12, 4, 3, 48, 48, g.bullet[22])

// EASY loads kind 23 at a smaller size than HARD and INSANE do. Part 28 gets two 2-cell sheets,
// filling cells 0 to 3, for the pieces' cells 0 and 2 and the lit cell after each.
constexpr ImageLoad kEasyRows[] = {
    STAGE10_SHARED_ROWS,
    STAGE10_BANK_ROWS("easy/"),
    sheet(B10 "easy/b23.bmp", 12, 4, 3, 32, 32, g.bullet[23]),
    sheet(B10 "easy/tail_b.png", 4, 1, 4, 96, 32, &g.bullet[23][12]),
    sheet(E10 "easy/bosspart01.bmp", 2, 2, 1, 96, 96, g.part[28]),
    sheet(E10 "easy/bosspart02.bmp", 2, 2, 1, 64, 64, &g.part[28][2]),
};
// The only list that loads kind 24 and the only one without kind 23, matching which rounds each
// set fires. Part 29 has just two cells because every NORMAL piece uses cell 0.
constexpr ImageLoad kNormalRows[] = {
    STAGE10_SHARED_ROWS,
    STAGE10_BANK_ROWS("normal/"),
    sheet(B10 "normal/b24.png", 4, 4, 1, 96, 96, g.bullet[24]),
    sheet(B10 "normal/tail_b.png", 4, 1, 4, 96, 32, &g.bullet[24][12]),
    sheet(E10 "normal/bosspart01.bmp", 2, 2, 1, 96, 96, g.part[29]),
};
// HARD's three sheets fill part 30 cells 0 to 5, for the pieces at cells 0, 2 and 4.
constexpr ImageLoad kHardRows[] = {
    STAGE10_SHARED_ROWS,
    STAGE10_BANK_ROWS("hard/"),
    sheet(B10 "hard/b23.png", 12, 4, 3, 64, 64, g.bullet[23]),
    sheet(B10 "hard/tail_b.png", 4, 1, 4, 96, 32, &g.bullet[23][12]),
    sheet(E10 "hard/bosspart01L.bmp", 2, 2, 1, 96, 96, g.part[30]),
    sheet(E10 "hard/bosspart01R.bmp", 2, 2, 1, 96, 96, &g.part[30][2]),
    sheet(E10 "hard/bosspart00.bmp", 2, 2, 1, 80, 80, &g.part[30][4]),
};
// INSANE's four pieces need eight cells of part 31, in four 2-cell sheets at 0, 2, 4 and 6.
constexpr ImageLoad kInsaneRows[] = {
    STAGE10_SHARED_ROWS,
    STAGE10_BANK_ROWS("insane/"),
    sheet(B10 "insane/b23.png", 12, 4, 3, 64, 64, g.bullet[23]),
    sheet(B10 "insane/tail_b.png", 4, 1, 4, 96, 32, &g.bullet[23][12]),
    sheet(E10 "insane/bosspart01.bmp", 2, 2, 1, 96, 96, g.part[31]),
    sheet(E10 "insane/bosspart02.bmp", 2, 2, 1, 96, 96, &g.part[31][2]),
    sheet(E10 "insane/bosspart03.bmp", 2, 2, 1, 80, 80, &g.part[31][4]),
    sheet(E10 "insane/bosspart04.bmp", 2, 2, 1, 80, 80, &g.part[31][6]),
};

#undef STAGE10_BANK_ROWS
#undef STAGE10_SHARED_ROWS
#undef B09
#undef B10
#undef E10

// Indexed by difficulty 0 to 3, in the same order as kSets and kSetParts in final_weapon_sets.cpp.
constexpr ImageLoadList kByDifficulty[4] = {listOf(kEasyRows), listOf(kNormalRows), listOf(kHardRows),
                                            listOf(kInsaneRows)};

}  // namespace

// The NORMAL list, used as the fallback for any difficulty outside 0 to 3.
const ImageLoadList kPictures = listOf(kNormalRows);

const ImageLoadList* picturesFor(int difficulty) {
  // This matches setIndex and attachSet, which also fall back to NORMAL. For example, difficulty 7
  // loads NORMAL's rows, including kind 24 and part 29, and then fires runNormal, so the loaded
  // pictures agree with the set that fires.
  if (difficulty < 0 || difficulty > 3) return &kPictures;
  // The pointer is into a namespace-scope array, so it stays valid for the rest of the program.
  return &kByDifficulty[difficulty];
}

}  // namespace qx::stage10
