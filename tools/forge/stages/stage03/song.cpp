// The theme of stage 3: it loops, so it ends leading back into its start.
#include "audio/songs.hpp"

namespace forge::stage03 {

// Named by the song table (stages.def).
extern const audio::SongDef kSong;

// G minor, heavy and marching: offbeat stabs over a pumping bass, brass for
// the first theme, the lead for the second. Intro 4, A 8, B 8, turnaround 4.
const audio::SongDef kSong = {
    "data/music/stage03.ogg", 0x51580103, 132.0, true, 0.0, 0.9f, 4, 0.3f,
    R"(
@brass_a
  g4:4 bb4:2 d5:2 g5:6 f5:2 | d5:4 bb4:2 c5:2 d5:8 |
  eb5:4 d5:2 c5:2 bb4:4 g4:4 | a4:4 c5:4 f5:6 eb5:2 |
  d5:4 g5:2 bb5:2 a5:4 g5:4 | g5:6 f5:2 eb5:4 bb4:4 |
  c5:4 eb5:2 g5:2 f5:4 eb5:4 | d5:8 f#5:4 a5:4 |
@lead_b
  r:2 bb5:2 g5:2 eb5:2 bb5:4 c6:4 | a5:6 f5:2 c6:8 |
  bb5:4 a5:2 g5:2 d6:4 bb5:4 | g5:12 r:4 |
  r:2 c6:2 eb6:2 c6:2 g5:4 eb5:4 | f#5:4 a5:4 d6:4 c6:4 |
  bb5:4 g5:2 d5:2 g5:4 bb5:4 | a5:12 r:4 |
@brass_turn c5:8 eb5:8 | d5:8 f#5:8 | g5:8 d5:8 | a4:8 d5:4 f#5:4 |
@stm   r:2 g4+bb4+d5:2 r:2 g4+bb4+d5:2 r:2 g4+bb4+d5:2 r:2 g4+bb4+d5:1 g4+bb4+d5:1 |
@stM   r:2 eb4+g4+bb4:2 r:2 eb4+g4+bb4:2 r:2 eb4+g4+bb4:2 r:2 eb4+g4+bb4:1 eb4+g4+bb4:1 |
@bp    g2:2 g3:2 g2:2 g3:2 g2:2 g3:2 g2:2 g3:1 f3:1 |
@pm    g3+bb3+d4:16 |
@pM    eb3+g3+bb3:16 |
@dint  K:4 P:4 K:2 K:2 P:4 |
@dk    K+H:2 H:2 S+H:2 K:2 K+H:2 H:2 S+H:2 H:1 K:1 |
@dkx   K+X:2 H:2 S+H:2 K:2 K+H:2 H:2 S+H:2 H:1 K:1 |
@dtom  K+H:2 H:2 S+H:2 K:2 T:2 T:1 U:1 T:2 S:1 S:1 |
)",
    {
        {"stab", 0.7f, 0.3f, 0.2f,
         "stm stm stM stM-1 "
         "stm stm stM stM+2 stm stM stm+5 stM-1 "
         "stM stM+2 stm stm stm+5 stM-1 stm stM-1 "
         "stm+5 stM-1 stm stM-1"},
        {"bass", 1.0f, 0.0f, 0.0f,
         "bp bp bp-4 bp-5 "
         "bp bp bp-4 bp-2 bp bp-4 bp+5 bp-5 "
         "bp-4 bp-2 bp bp bp+5 bp-5 bp bp-5 "
         "bp+5 bp-5 bp bp-5"},
        {"pad", 0.9f, 0.0f, 0.2f,
         "pm pm pM pM-1 "
         "pm pm pM pM+2 pm pM pm+5 pM-1 "
         "pM pM+2 pm pm pm+5 pM-1 pm pM-1 "
         "pm+5 pM-1 pm pM-1"},
        {"brass", 1.0f, -0.2f, 0.25f, "_*4 brass_a _*8 brass_turn"},
        {"lead", 0.9f, 0.1f, 0.3f, "_*12 lead_b _*4"},
        {"drums", 0.85f, 0.0f, 0.05f, "dint*3 dtom dkx dk*6 dtom dkx dk*6 dtom dkx dk*2 dtom"},
    },
};

}  // namespace forge::stage03
