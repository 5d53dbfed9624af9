// The boss theme and the short intro that is played once before it.
#include "songs.hpp"

namespace forge::audio {

// A minor with a flat second in the bass: tense. Drive 4, A 8, B 8, A's
// first half 4, whose dominant bar turns back to the drive.
const SongDef kSongBoss = {
    "data/music/boss.ogg", 0x51580201, 160.0, true, 0.0, 0.9f, 3, 0.3f,
    R"(
@la1
  a5:2 a5:1 a5 c6:2 a5:2 e6:4 d6:2 c6:2 | b5:2 c6:2 b5:2 a5:2 g#5:8 |
  a5:2 a5:1 a5 c6:2 a5:2 f6:4 e6:2 d6:2 | e6:8 d6:2 c6:2 b5:4 |
@la2
  a5:2 a5:1 a5 c6:2 a5:2 e6:4 g6:2 f6:2 | e6:4 d6:2 c6:2 d6:4 e6:4 |
  f6:6 e6:2 d6:4 c6:4 | b5:4 g#5:4 e5:8 |
@lb
  d6:8 f6:4 a6:4 | e6:12 c6:4 | d6:8 f6:4 bb6:4 | g#6:8 e6:4 b5:4 |
  f6:4 e6:4 d6:4 a5:4 | c6:4 b5:4 a5:8 | bb5:4 a5:4 bb5:4 d6:4 | e6:8 g#5:8 |
@bb   a1:2 a2:2 a1:2 a2:2 a1:2 bb2:2 a1:2 g2:2 |
@bbe  e2:2 e3:2 e2:2 e3:2 e2:2 e3:2 e2:2 b2:2 |
@stm  a3+c4+e4:1 r:3 a3+c4+e4:1 r:2 a3+c4+e4:1 r:2 a3+c4+e4:1 r:3 a3+c4+e4:2 |
@stM  a3+c#4+e4:1 r:3 a3+c#4+e4:1 r:2 a3+c#4+e4:1 r:2 a3+c#4+e4:1 r:3 a3+c#4+e4:2 |
@ppm  a3+c4+e4:16 |
@ppM  a3+c#4+e4:16 |
@db   K+H:2 H:2 S+H:2 K+H:2 K+H:2 H:2 S+H:2 H:1 S' |
@dbx  K+X:2 H:2 S+H:2 K+H:2 K+H:2 H:2 S+H:2 H:1 S' |
@dbf  K+H:2 H:2 S+H:2 K+H:2 S:1 S S S U U T T |
)",
    {
        {"saw_lead", 1.0f, 0.0f, 0.3f, "_*4 la1 la2 lb la1"},
        {"stab", 1.0f, -0.3f, 0.2f,
         "stm stm stM-4 stM-5 "
         "stm stm stM-4 stM-5 stm stm stM-4 stM-5 "
         "stm-7 stm stM+1 stM-5 stm-7 stm stM+1 stM-5 "
         "stm stm stM-4 stM-5"},
        {"bass", 1.0f, 0.0f, 0.0f,
         "bb bb bbe+1 bbe "
         "bb bb bbe+1 bbe bb bb bbe+1 bbe "
         "bbe-2 bb bbe-6 bbe bbe-2 bb bbe-6 bbe "
         "bb bb bbe+1 bbe"},
        {"pad", 1.0f, 0.2f, 0.2f, "_*12 ppm-7 ppm ppM+1 ppM-5 ppm-7 ppm ppM+1 ppM-5 _*4"},
        {"drums", 0.8f, 0.0f, 0.05f, "dbx db db dbf dbx db db dbf dbx db db dbf dbx db db dbf dbx db db dbf dbx db db dbf"},
    },
};

// Two bars of rising alarm at the boss's tempo; it stops dead on the bar
// line where the boss theme picks up.
const SongDef kSongBossIntro = {
    "data/music/boss_intro.ogg", 0x51580202, 160.0, false, 0.12, 0.9f, 3, 0.3f,
    R"(
@ib   a1:1 a1 a1 a1 a1 a1 a1 a1 a1 a1 a1 a1 a1 a1 a1 a1 |
      a1:1 a1 a1 a1 a1 a1 a1 a1 a1! a1! a1! a1! a1! a1! a1! a1! |
@id   K+X:2 S':2 S':2 S':2 S':2 S:2 S:2 S:2 | S:1 S S S S S S S S! S! S! S! U U T T |
@ip   a3+bb3+e4:32 |
@il   e5:4 f5:4 f#5:4 g5:4 | g#5:8 b5:4 e6:4 |
)",
    {
        {"saw_lead", 0.9f, 0.0f, 0.2f, "il"},
        {"bass", 1.0f, 0.0f, 0.0f, "ib"},
        {"pad", 1.2f, 0.0f, 0.1f, "ip"},
        {"drums", 1.0f, 0.0f, 0.0f, "id"},
    },
};

}  // namespace forge::audio
