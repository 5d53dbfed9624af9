// The theme of stage 9: it loops, so it ends leading back into its start.
#include "audio/songs.hpp"

namespace forge::stage09 {

// Named by the song table (stages.def).
extern const audio::SongDef kSong;

// E minor, fast and urgent: the last push toward the enemy's home. Stabs
// over a running bass, brass for the theme, the lead climbing for the
// answer. Intro 4, A 8, B 8, turnaround 4. Chords: Em Em C D | Em C G D
// Em C Am B | C D Em Em C D B B | Em C D B.
const audio::SongDef kSong = {
    "data/music/stage09.ogg", 0x51580109, 150.0, true, 0.0, 0.9f, 3, 0.3f,
    R"(
@brass_a
  e5:4 g5:2 b5:2 e6:6 d6:2 | c6:4 b5:2 a5:2 g5:8 |
  b5:4 d6:4 g6:6 f#6:2 | f#6:8 a5:8 |
  e5:4 g5:2 b5:2 e6:4 f#6:4 | g6:6 f#6:2 e6:4 c6:4 |
  c6:4 b5:4 a5:4 e5:4 | d#5:12 r:4 |
@lead_b
  r:2 g5:2 c6:2 e6:2 g6:4 e6:4 | f#6:6 d6:2 a5:8 |
  b5:4 e6:2 g6:2 b6:4 a6:4 | g6:12 r:4 |
  r:2 e6:2 g6:2 e6:2 c6:4 e6:4 | d6:4 a5:4 f#5:4 a5:4 |
  b5:4 a5:4 f#5:4 d#5:4 | b4:12 r:4 |
@brass_turn e5:8 g5:8 | c5:8 e5:8 | d5:8 f#5:8 | b4:8 d#5:8 |
@sE    r:2 e3+g3+b3:2 r:2 e3+g3+b3:2 r:2 e3+g3+b3:2 r:2 e3+g3+b3:1 e3+g3+b3:1 |
@sC    r:2 c3+e3+g3:2 r:2 c3+e3+g3:2 r:2 c3+e3+g3:2 r:2 c3+e3+g3:1 c3+e3+g3:1 |
@sD    r:2 d3+f#3+a3:2 r:2 d3+f#3+a3:2 r:2 d3+f#3+a3:2 r:2 d3+f#3+a3:1 d3+f#3+a3:1 |
@sG    r:2 d3+g3+b3:2 r:2 d3+g3+b3:2 r:2 d3+g3+b3:2 r:2 d3+g3+b3:1 d3+g3+b3:1 |
@sAm   r:2 c3+e3+a3:2 r:2 c3+e3+a3:2 r:2 c3+e3+a3:2 r:2 c3+e3+a3:1 c3+e3+a3:1 |
@sB    r:2 b2+d#3+f#3:2 r:2 b2+d#3+f#3:2 r:2 b2+d#3+f#3:2 r:2 b2+d#3+f#3:1 b2+d#3+f#3:1 |
@be    e2:2 e2:2 e3:2 e2:2 e2:2 e2:2 b2:2 d3:2 |
@dint  K:4 K:4 K:2 K:2 S:2 S:2 |
@dg    K:2 H:1 H:1 S:2 H:1 K:1 K:2 K:2 S:2 H:2 |
@dgx   K+X:2 H:1 H:1 S:2 H:1 K:1 K:2 K:2 S:2 H:2 |
@dfill K:2 S:1 S:1 T:2 T:1 U:1 S:1 S:1 S:1 S:1 T:1 T:1 U:2 |
)",
    {
        {"stab", 0.7f, 0.3f, 0.2f,
         "sE sE sC sD "
         "sE sC sG sD sE sC sAm sB "
         "sC sD sE sE sC sD sB sB "
         "sE sC sD sB"},
        {"bass", 1.0f, 0.0f, 0.0f,
         "be be be-4 be-2 "
         "be be-4 be-9 be-2 be be-4 be-7 be-5 "
         "be-4 be-2 be be be-4 be-2 be-5 be-5 "
         "be be-4 be-2 be-5"},
        {"brass", 1.0f, -0.2f, 0.25f, "_*4 brass_a _*8 brass_turn"},
        {"lead", 0.9f, 0.1f, 0.3f, "_*12 lead_b _*4"},
        {"drums", 0.85f, 0.0f, 0.05f, "dint*3 dfill dgx dg*6 dfill dgx dg*6 dfill dgx dg*2 dfill"},
    },
};

}  // namespace forge::stage09
