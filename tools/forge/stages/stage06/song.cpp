// The theme of stage 6: it loops, so it ends leading back into its start.
#include "audio/songs.hpp"

namespace forge::stage06 {

// Named by the song table (stages.def).
extern const audio::SongDef kSong;

// E minor, wide and cold: thin air over the cloud sea. A slow-climbing lead
// over a rolling bass, brass answering in the second half. Intro 4, A 8,
// B 8, turnaround 4.
const audio::SongDef kSong = {
    "data/music/stage06.ogg", 0x51580106, 132.0, true, 0.0, 0.9f, 4, 0.35f,
    R"(
@lead_a
  e5:6 f#5:2 g5:4 b5:4 | a5:6 g5:2 f#5:8 |
  e5:4 g5:4 c6:6 b5:2 | a5:4 f#5:4 d5:8 |
  e5:6 f#5:2 g5:4 b5:4 | d6:6 c6:2 b5:4 a5:4 |
  g5:4 f#5:4 e5:4 d#5:4 | e5:12 r:4 |
@brass_b
  c5:4 e5:4 g5:8 | d5:4 f#5:4 a5:8 |
  b4:4 d5:4 g5:6 f#5:2 | e5:8 b4:8 |
  c5:4 e5:4 a5:8 | d5:4 f#5:4 b5:8 |
  a5:4 g5:4 f#5:4 d#5:4 | b4:12 r:4 |
@lead_turn e5:8 g5:8 | c5:8 e5:8 | d5:8 f#5:8 | b4:8 d#5:8 |
@pe    e3+g3+b3:16 |
@pC    c3+e3+g3:16 |
@pD    d3+f#3+a3:16 |
@pB    b2+d#3+f#3:16 |
@pG    g3+b3+d4:16 |
@pa    a3+c4+e4:16 |
@be    e2:3 e2:1 b2:2 e3:2 e2:3 e2:1 b2:2 d3:2 |
@dint  K:4 r:4 K:4 H:4 |
@dg    K:2 H:2 S:2 H:2 K:2 K:2 S:2 H:2 |
@dgx   K+X:2 H:2 S:2 H:2 K:2 K:2 S:2 H:2 |
@dfill K:2 S:2 T:2 T:1 U:1 S:2 S:1 S:1 U:2 U:2 |
)",
    {
        {"pad", 0.9f, 0.0f, 0.35f,
         "pe pe pC pB "
         "pe pC pa pD pe pG pC pB "
         "pC pD pG pe pa pD pC pB "
         "pe pC pD pB"},
        {"bass", 1.0f, 0.0f, 0.0f,
         "be be be-4 be-5 "
         "be be-4 be+5 be-2 be be+3 be-4 be-5 "
         "be-4 be-2 be+3 be be+5 be-2 be-4 be-5 "
         "be be-4 be-2 be-5"},
        {"lead", 0.9f, 0.1f, 0.35f, "_*4 lead_a _*8 lead_turn"},
        {"brass", 0.95f, -0.2f, 0.3f, "_*12 brass_b _*4"},
        {"drums", 0.8f, 0.0f, 0.05f, "dint*3 dfill dgx dg*6 dfill dgx dg*6 dfill dgx dg*2 dfill"},
    },
};

}  // namespace forge::stage06
