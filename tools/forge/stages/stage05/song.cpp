// The theme of stage 5: it loops, so it ends leading back into its start.
#include "audio/songs.hpp"

namespace forge::stage05 {

// Named by the song table (stages.def).
extern const audio::SongDef kSong;

// A minor, a galloping rail rhythm: the bass beats like wheels over rail
// joints, brass for the first theme, the lead for the second. Intro 4,
// A 8, B 8, turnaround 4.
const audio::SongDef kSong = {
    "data/music/stage05.ogg", 0x51580105, 150.0, true, 0.0, 0.9f, 4, 0.3f,
    R"(
@brass_a
  a4:4 c5:2 e5:2 a5:6 g5:2 | f5:4 e5:2 d5:2 c5:8 |
  c5:4 a4:2 c5:2 f5:4 e5:4 | d5:4 g5:4 b5:6 a5:2 |
  a5:4 e5:2 c5:2 a4:4 e5:4 | f5:6 e5:2 d5:4 c5:4 |
  b4:4 e5:2 g#5:2 b5:4 g#5:4 | e5:8 g#5:4 b5:4 |
@lead_b
  r:2 c6:2 a5:2 f5:2 c6:4 d6:4 | b5:6 g5:2 d6:8 |
  c6:4 b5:2 a5:2 e6:4 c6:4 | a5:12 r:4 |
  r:2 a5:2 c6:2 a5:2 f5:4 a5:4 | g5:4 b5:4 d6:4 b5:4 |
  g#5:4 b5:2 e6:2 d6:4 b5:4 | g#5:12 r:4 |
@brass_turn a4:8 c5:8 | f4:8 a4:8 | g4:8 b4:8 | e4:8 g#4:8 |
@sa    r:2 a3+c4+e4:2 r:2 a3+c4+e4:2 r:2 a3+c4+e4:2 r:2 a3+c4+e4:1 a3+c4+e4:1 |
@sF    r:2 f3+a3+c4:2 r:2 f3+a3+c4:2 r:2 f3+a3+c4:2 r:2 f3+a3+c4:1 f3+a3+c4:1 |
@sG    r:2 g3+b3+d4:2 r:2 g3+b3+d4:2 r:2 g3+b3+d4:2 r:2 g3+b3+d4:1 g3+b3+d4:1 |
@sE    r:2 e3+g#3+b3:2 r:2 e3+g#3+b3:2 r:2 e3+g#3+b3:2 r:2 e3+g#3+b3:1 e3+g#3+b3:1 |
@bg    a2:2 a2:1 a2:1 a3:2 a2:2 a2:1 a2:1 a3:2 a2:2 e3:2 |
@pa    a3+c4+e4:16 |
@pF    f3+a3+c4:16 |
@pG    g3+b3+d4:16 |
@pE    e3+g#3+b3:16 |
@dint  K:4 H:4 K:4 H:2 H:2 |
@dg    K+H:2 H:1 H:1 S+H:2 H:1 K:1 K+H:2 H:1 H:1 S+H:2 H:2 |
@dgx   K+X:2 H:1 H:1 S+H:2 H:1 K:1 K+H:2 H:1 H:1 S+H:2 H:2 |
@dfill K:2 S:1 S:1 T:2 T:1 U:1 S:2 S:1 S:1 T:1 T:1 U:2 |
)",
    {
        {"stab", 0.7f, 0.3f, 0.2f,
         "sa sa sF sE "
         "sa sa sF sG sa sF sE sE "
         "sF sG sa sa sF sG sE sE "
         "sa sF sG sE"},
        {"bass", 1.0f, 0.0f, 0.0f,
         "bg bg bg-4 bg-5 "
         "bg bg bg-4 bg-2 bg bg-4 bg-5 bg-5 "
         "bg-4 bg-2 bg bg bg-4 bg-2 bg-5 bg-5 "
         "bg bg-4 bg-2 bg-5"},
        {"pad", 0.9f, 0.0f, 0.2f,
         "pa pa pF pE "
         "pa pa pF pG pa pF pE pE "
         "pF pG pa pa pF pG pE pE "
         "pa pF pG pE"},
        {"brass", 1.0f, -0.2f, 0.25f, "_*4 brass_a _*8 brass_turn"},
        {"lead", 0.9f, 0.1f, 0.3f, "_*12 lead_b _*4"},
        {"drums", 0.85f, 0.0f, 0.05f, "dint*3 dfill dgx dg*6 dfill dgx dg*6 dfill dgx dg*2 dfill"},
    },
};

}  // namespace forge::stage05
