// The music of the final stage: its theme, the theme of the boss base and
// the flying core, and the theme of the last fight. All three loop.
#include "audio/songs.hpp"

namespace forge::stage10 {

// Named by the song table (stages.def); the two boss themes are listed
// there after the screens' songs.
extern const audio::SongDef kSong;
extern const audio::SongDef kSongBossFinal;
extern const audio::SongDef kSongLastBoss;

// E minor, fast and driven: the last approach. Intro 4, A 8, B 8,
// turnaround 4.
const audio::SongDef kSong = {
    "data/music/stage10.ogg", 0x51580110, 152.0, true, 0.0, 0.9f, 3, 0.3f,
    R"(
@la
  e5:4 g5:2 b5:2 e6:6 d6:2 | c6:4 b5:2 a5:2 b5:8 |
  a5:4 c6:2 e6:2 a6:6 g6:2 | f#6:4 e6:2 d#6:2 e6:8 |
  e5:4 g5:2 b5:2 e6:4 f#6:4 | g6:6 f#6:2 e6:4 d6:4 |
  c6:4 b5:4 a5:4 f#5:4 | e5:12 r:4 |
@lb
  r:2 g5:2 b5:2 d6:2 g6:4 f#6:4 | e6:6 c6:2 g5:8 |
  a5:4 c6:2 e6:2 a6:4 g6:4 | f#6:12 r:4 |
  r:2 e6:2 g6:2 e6:2 c6:4 e6:4 | d6:4 b5:4 g5:4 b5:4 |
  c6:4 b5:4 a5:4 f#5:4 | d#5:12 r:4 |
@lt e5:8 g5:8 | c5:8 e5:8 | d5:8 f#5:8 | b4:8 d#5:8 |
@sE    r:2 e3+g3+b3:2 r:2 e3+g3+b3:2 r:2 e3+g3+b3:2 r:2 e3+g3+b3:1 e3+g3+b3:1 |
@sC    r:2 c3+e3+g3:2 r:2 c3+e3+g3:2 r:2 c3+e3+g3:2 r:2 c3+e3+g3:1 c3+e3+g3:1 |
@sD    r:2 d3+f#3+a3:2 r:2 d3+f#3+a3:2 r:2 d3+f#3+a3:2 r:2 d3+f#3+a3:1 d3+f#3+a3:1 |
@sB    r:2 b2+d#3+f#3:2 r:2 b2+d#3+f#3:2 r:2 b2+d#3+f#3:2 r:2 b2+d#3+f#3:1 b2+d#3+f#3:1 |
@be    e2:1 e2:1 e3:2 e2:1 e2:1 e3:2 e2:1 e2:1 b2:2 e2:1 e2:1 d3:2 |
@dint  K:4 K:4 K:4 S:2 S:2 |
@dg    K:2 H:1 K:1 S:2 H:2 K:2 K:1 K:1 S:2 H:2 |
@dgx   K+X:2 H:1 K:1 S:2 H:2 K:2 K:1 K:1 S:2 H:2 |
@dfill K:2 S:1 S:1 T:2 T:1 U:1 S:1 S:1 S:1 S:1 T:1 T:1 U:2 |
)",
    {
        {"stab", 0.7f, 0.3f, 0.2f,
         "sE sC sD sB "
         "sE sE sC sB sE sC sD sB "
         "sC sD sE sE sC sD sB sB "
         "sE sC sD sB"},
        {"bass", 1.0f, 0.0f, 0.0f,
         "be be-4 be-2 be-5 "
         "be be be-4 be-5 be be-4 be-2 be-5 "
         "be-4 be-2 be be be-4 be-2 be-5 be-5 "
         "be be-4 be-2 be-5"},
        {"saw_lead", 1.0f, -0.1f, 0.3f, "_*4 la _*8 lt"},
        {"brass", 0.9f, 0.2f, 0.25f, "_*12 lb _*4"},
        {"drums", 0.85f, 0.0f, 0.05f, "dint*3 dfill dgx dg*6 dfill dgx dg*6 dfill dgx dg*2 dfill"},
    },
};

// C minor over a hammering bass: the base rising and the core tearing
// loose. Drive 4, A 8, B 8, A's first half 4.
const audio::SongDef kSongBossFinal = {
    "data/music/bossfinal.ogg", 0x51580210, 168.0, true, 0.0, 0.9f, 3, 0.3f,
    R"(
@la
  c6:2 c6:1 c6 d#6:2 c6:2 g6:4 f6:2 d#6:2 | d6:2 d#6:2 d6:2 c6:2 b5:8 |
  c6:2 c6:1 c6 d#6:2 c6:2 g#6:4 g6:2 f6:2 | g6:8 f6:2 d#6:2 d6:4 |
@lb
  f6:8 g#6:4 c7:4 | g6:12 d#6:4 | f6:8 g#6:4 c#7:4 | b6:8 g6:4 d6:4 |
@bb   c2:2 c3:2 c2:2 c3:2 c2:2 c#3:2 c2:2 a#2:2 |
@bg   g1:2 g2:2 g1:2 g2:2 g1:2 g2:2 g1:2 d2:2 |
@stm  c4+d#4+g4:1 r:3 c4+d#4+g4:1 r:2 c4+d#4+g4:1 r:2 c4+d#4+g4:1 r:3 c4+d#4+g4:2 |
@stG  g3+b3+d4:1 r:3 g3+b3+d4:1 r:2 g3+b3+d4:1 r:2 g3+b3+d4:1 r:3 g3+b3+d4:2 |
@db   K+H:2 H:2 S+H:2 K+H:2 K+H:2 H:2 S+H:2 H:1 S' |
@dbx  K+X:2 H:2 S+H:2 K+H:2 K+H:2 H:2 S+H:2 H:1 S' |
@dbf  K+H:2 H:2 S+H:2 K+H:2 S:1 S S S U U T T |
)",
    {
        {"saw_lead", 1.0f, 0.0f, 0.3f, "_*4 la la lb lb la"},
        {"stab", 1.0f, -0.3f, 0.2f, "stm stm stG stG stm stm stG stG stm stm stG stG stm+5 stm stG+1 stG stm+5 stm stG+1 stG stm stm stG stG"},
        {"bass", 1.0f, 0.0f, 0.0f, "bb bb bg bg bb bb bg bg bb bb bg bg bb+5 bb bg+1 bg bb+5 bb bg+1 bg bb bb bg bg"},
        {"drums", 0.8f, 0.0f, 0.05f, "dbx db db dbf dbx db db dbf dbx db db dbf dbx db db dbf dbx db db dbf dbx db db dbf"},
    },
};

// B minor, grand and relentless: the naked core. A slow brass line over a
// racing bass, the lead answering. Drive 4, A 8, B 8, A again.
const audio::SongDef kSongLastBoss = {
    "data/music/lastboss.ogg", 0x51580211, 176.0, true, 0.0, 0.9f, 3, 0.35f,
    R"(
@ba
  b5:8 d6:8 | f#6:12 e6:4 | d6:8 c#6:4 b5:4 | a#5:16 |
  b5:8 d6:8 | g6:12 f#6:4 | e6:4 d6:4 c#6:4 a#5:4 | b5:16 |
@lb
  f#6:2 f#6:1 f#6 a6:2 f#6:2 b6:4 a6:2 g6:2 | f#6:2 g6:2 f#6:2 e6:2 d6:8 |
  g6:2 g6:1 g6 b6:2 g6:2 d7:4 c#7:2 b6:2 | a#6:8 f#6:4 c#6:4 |
@bb   b1:1 b1 b2:2 b1:1 b1 b2:2 b1:1 b1 b2:2 b1:1 b1 a2:2 |
@bf   f#1:1 f#1 f#2:2 f#1:1 f#1 f#2:2 f#1:1 f#1 f#2:2 f#1:1 f#1 e2:2 |
@pm   b3+d4+f#4:16 |
@pM   f#3+a#3+c#4:16 |
@db   K+H:2 H:2 S+H:2 K+H:2 K+H:2 H:2 S+H:2 H:1 S' |
@dbx  K+X:2 H:2 S+H:2 K+H:2 K+H:2 H:2 S+H:2 H:1 S' |
@dbf  K+H:2 H:2 S+H:2 K+H:2 S:1 S S S U U T T |
)",
    {
        {"brass", 1.0f, -0.2f, 0.25f, "_*4 ba _*8 ba"},
        {"saw_lead", 0.9f, 0.2f, 0.3f, "_*12 lb lb _*8"},
        {"pad", 0.9f, 0.0f, 0.2f, "pm pm pM pM pm pm pM pM pm+5 pm pM+1 pM pm+5 pm pM+1 pM pm pm pM pM pm pm pM pM pm pm pM pM"},
        {"bass", 1.0f, 0.0f, 0.0f, "bb bb bf bf bb bb bf bf bb+5 bb bf+1 bf bb+5 bb bf+1 bf bb bb bf bf bb bb bf bf bb bb bf bf"},
        {"drums", 0.85f, 0.0f, 0.05f, "dbx db db dbf dbx db db dbf dbx db db dbf dbx db db dbf dbx db db dbf dbx db db dbf dbx db db dbf"},
    },
};

}  // namespace forge::stage10
