// The theme of stage 8: it loops, so it ends leading back into its start.
#include "audio/songs.hpp"

namespace forge::stage08 {

// Named by the song table (stages.def).
extern const audio::SongDef kSong;

// D minor, heavy and grinding: a quarry of rock and engines. Stabs over a
// pounding bass, brass for the theme, the lead for the answer. Intro 4,
// A 8, B 8, turnaround 4.
const audio::SongDef kSong = {
    "data/music/stage08.ogg", 0x51580108, 140.0, true, 0.0, 0.9f, 4, 0.3f,
    R"(
@brass_a
  d5:4 f5:2 a5:2 d6:6 c6:2 | a#5:4 a5:2 g5:2 f5:8 |
  g5:4 a#5:4 d6:6 c6:2 | a5:4 f5:4 e5:8 |
  d5:4 f5:2 a5:2 d6:4 e6:4 | f6:6 e6:2 d6:4 c#6:4 |
  a#5:4 a5:4 g5:4 e5:4 | d5:12 r:4 |
@lead_b
  r:2 f5:2 a5:2 c6:2 f6:4 e6:4 | d6:6 a#5:2 f5:8 |
  g5:4 a#5:2 d6:2 g6:4 f6:4 | e6:12 r:4 |
  r:2 d6:2 f6:2 d6:2 a#5:4 d6:4 | c6:4 a5:4 f5:4 a5:4 |
  a#5:4 a5:4 g5:4 e5:4 | c#5:12 r:4 |
@brass_turn d5:8 f5:8 | a#4:8 d5:8 | c5:8 e5:8 | a4:8 c#5:8 |
@sd    r:2 d3+f3+a3:2 r:2 d3+f3+a3:2 r:2 d3+f3+a3:2 r:2 d3+f3+a3:1 d3+f3+a3:1 |
@sB    r:2 a#2+d3+f3:2 r:2 a#2+d3+f3:2 r:2 a#2+d3+f3:2 r:2 a#2+d3+f3:1 a#2+d3+f3:1 |
@sC    r:2 c3+e3+g3:2 r:2 c3+e3+g3:2 r:2 c3+e3+g3:2 r:2 c3+e3+g3:1 c3+e3+g3:1 |
@sA    r:2 a2+c#3+e3:2 r:2 a2+c#3+e3:2 r:2 a2+c#3+e3:2 r:2 a2+c#3+e3:1 a2+c#3+e3:1 |
@bd    d2:2 d2:2 d3:2 d2:2 d2:2 d2:2 a2:2 c3:2 |
@dint  K:4 K:4 K:4 S:2 S:2 |
@dg    K:2 H:1 K:1 S:2 H:2 K:2 K:2 S:2 H:2 |
@dgx   K+X:2 H:1 K:1 S:2 H:2 K:2 K:2 S:2 H:2 |
@dfill K:2 S:1 S:1 T:2 T:1 U:1 S:2 S:1 S:1 T:1 T:1 U:2 |
)",
    {
        {"stab", 0.7f, 0.3f, 0.2f,
         "sd sd sB sA "
         "sd sd sB sC sd sB sA sA "
         "sB sC sd sd sB sC sA sA "
         "sd sB sC sA"},
        {"bass", 1.0f, 0.0f, 0.0f,
         "bd bd bd-4 bd-5 "
         "bd bd bd-4 bd-2 bd bd-4 bd-5 bd-5 "
         "bd-4 bd-2 bd bd bd-4 bd-2 bd-5 bd-5 "
         "bd bd-4 bd-2 bd-5"},
        {"brass", 1.0f, -0.2f, 0.25f, "_*4 brass_a _*8 brass_turn"},
        {"lead", 0.9f, 0.1f, 0.3f, "_*12 lead_b _*4"},
        {"drums", 0.85f, 0.0f, 0.05f, "dint*3 dfill dgx dg*6 dfill dgx dg*6 dfill dgx dg*2 dfill"},
    },
};

}  // namespace forge::stage08
