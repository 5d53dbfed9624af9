// The theme of stage 2: it loops, so it ends leading back into its start.
#include "audio/songs.hpp"

namespace forge::stage02 {

// Named by the song table (stages.def).
extern const audio::SongDef kSong;

// D minor, mechanical and syncopated. Intro 4, A 8, B 8, turnaround 4.
const audio::SongDef kSong = {
    "data/music/stage02.ogg", 0x51580102, 140.0, true, 0.0, 0.9f, 3, 0.35f,
    R"(
@lead_a
  d5:3 f5:3 a5:2 g5:2 f5:2 e5:2 d5:2 | d5:6 c5:2 bb4:4 f5:4 |
  e5:3 g5:3 c6:2 bb5:2 a5:2 g5:4 | a5:8 e5:4 c5:4 |
  d5:3 f5:3 a5:2 d6:4 c6:2 a5:2 | bb5:6 a5:2 g5:4 f5:4 |
  g5:3 bb5:3 d6:2 c6:2 bb5:2 a5:2 g5:2 | a5:8 c#6:4 e6:4 |
@lead_b
  r:2 d6:2 bb5:2 g5:2 d6:4 c6:4 | a5:6 f5:2 d5:8 |
  r:2 f6:2 d6:2 bb5:2 f6:4 e6:2 d6:2 | e6:8 c6:4 g5:4 |
  bb5:4 a5:2 g5:2 d6:4 bb5:4 | a5:4 f5:2 e5:2 d5:8 |
  e5:4 g#5:4 b5:4 d6:4 | c#6:12 r:4 |
@lead_turn a5:8 f5:8 | f5:8 d5:8 | e5:8 g5:8 | e5:16 |
@am2   d4:1 a4 d5 a4 f5 a4 d5 a4 d4 a4 d5 a4 f5 a4 d5 a4 |
@aM2   d4:1 a4 d5 a4 f#5 a4 d5 a4 d4 a4 d5 a4 f#5 a4 d5 a4 |
@bsync d2:3 d2:3 d3:2 d2:3 d2:3 a2:2 |
@pm    d4+f4+a4:16 |
@pM    d4+f#4+a4:16 |
@d2    K+H:2 H':2 H:2 K:2 S+H:2 H':2 K+H:2 H:2 |
@d2x   K+X:2 H':2 H:2 K:2 S+H:2 H':2 K+H:2 H:2 |
@d2b   K+H:2 H':1 H' H:2 K:2 S+H:2 H':1 K' K+H:2 P+H:2 |
@d2f   K+H:2 H':2 H:2 K:2 S:1 S' S S' S S' T:2 |
)",
    {
        {"lead", 1.0f, 0.05f, 0.3f, "_*4 lead_a lead_b lead_turn"},
        {"pluck", 1.0f, 0.35f, 0.3f,
         "am2 am2 aM2-4 aM2-2 "
         "am2 aM2-4 aM2-2 am2-5 am2 aM2-4 am2+5 aM2-5 "
         "am2+5 am2 aM2-4 aM2-2 am2+5 am2 aM2+2 aM2-5 "
         "am2 aM2-4 aM2-2 aM2-5"},
        {"bass", 1.0f, 0.0f, 0.0f,
         "bsync bsync bsync-4 bsync-2 "
         "bsync bsync-4 bsync-2 bsync-5 bsync bsync-4 bsync+5 bsync-5 "
         "bsync+5 bsync bsync-4 bsync-2 bsync+5 bsync bsync+2 bsync-5 "
         "bsync bsync-4 bsync-2 bsync-5"},
        {"bell", 0.6f, -0.3f, 0.3f, "_*12 lead_b+12 _*4"},
        {"pad", 1.0f, 0.0f, 0.2f,
         "pm pm pM-4 pM-2 "
         "pm pM-4 pM-2 pm-5 pm pM-4 pm-7 pM-5 "
         "pm-7 pm pM-4 pM-2 pm-7 pm pM+2 pM-5 "
         "pm pM-4 pM-2 pM-5"},
        {"drums", 0.8f, 0.0f, 0.05f, "d2*3 d2f d2x d2*6 d2f d2x d2b*6 d2f d2x d2*2 d2f"},
    },
};

}  // namespace forge::stage02
