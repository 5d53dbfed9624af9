// The theme of stage 7: it loops, so it ends leading back into its start.
#include "audio/songs.hpp"

namespace forge::stage07 {

// Named by the song table (stages.def).
extern const audio::SongDef kSong;

// D minor, wide and cold: a slow pad and a plucked arpeggio that never
// stops, like instruments ticking in the dark; a soaring lead for the
// first theme, bells for the second. Intro 4, A 8, B 8,
// turnaround 4. Chords: Dm Dm Bb C | Dm Bb F C Dm Bb Gm A | Bb C Dm Dm Bb
// C A A | Dm Bb C A.
const audio::SongDef kSong = {
    "data/music/stage07.ogg", 0x51580107, 124.0, true, 0.0, 0.85f, 6, 0.35f,
    R"(
@lead_a
  d5:6 e5:2 f5:4 a5:4 | a#5:8 a5:4 f5:4 | a5:6 g5:2 f5:4 c6:4 | c6:8 g5:8 |
  d6:6 c6:2 a5:4 f5:4 | f5:4 a#5:4 d6:8 | d6:4 c6:4 a#5:4 g5:4 | a5:8 c#6:4 e6:4 |
@bell_b
  f6:4 d6:4 a#5:8 | g6:4 e6:4 c6:8 | a6:6 f6:2 d6:8 | a5:4 d6:4 f6:8 |
  d6:4 f6:4 a#6:8 | c7:4 g6:4 e6:8 | e6:4 c#6:4 a5:4 e6:4 | c#6:8 r:8 |
@aMin  d4:2 f4:2 a4:2 d5:2 a4:2 f4:2 d4:2 a4:2 |
@aMaj  d4:2 f#4:2 a4:2 d5:2 a4:2 f#4:2 d4:2 a4:2 |
@pMin  d3+f3+a3:16 |
@pMaj  d3+f#3+a3:16 |
@bs    d2:4 d2:2 d3:2 d2:4 a2:2 d3:2 |
@dint  K:8 r:8 |
@dg    K:2 H:2 H:2 H:2 S+H:2 H:2 K:2 H:2 |
@dgx   K+X:2 H:2 H:2 H:2 S+H:2 H:2 K:2 H:2 |
@dfill K:2 H:2 S:2 H:2 T:2 T:2 U:2 S:2 |
)",
    {
        {"pad", 0.8f, 0.0f, 0.4f,
         "pMin pMin pMaj-4 pMaj-2 "
         "pMin pMaj-4 pMaj+3 pMaj-2 pMin pMaj-4 pMin+5 pMaj+7 "
         "pMaj-4 pMaj-2 pMin pMin pMaj-4 pMaj-2 pMaj+7 pMaj+7 "
         "pMin pMaj-4 pMaj-2 pMaj+7"},
        {"pluck", 0.7f, 0.3f, 0.4f,
         "aMin aMin aMaj-4 aMaj-2 "
         "aMin aMaj-4 aMaj+3 aMaj-2 aMin aMaj-4 aMin+5 aMaj+7 "
         "aMaj-4 aMaj-2 aMin aMin aMaj-4 aMaj-2 aMaj+7 aMaj+7 "
         "aMin aMaj-4 aMaj-2 aMaj+7"},
        {"soft_bass", 1.0f, 0.0f, 0.0f,
         "bs bs bs-4 bs-2 "
         "bs bs-4 bs+3 bs-2 bs bs-4 bs+5 bs+7 "
         "bs-4 bs-2 bs bs bs-4 bs-2 bs+7 bs+7 "
         "bs bs-4 bs-2 bs+7"},
        {"saw_lead", 0.8f, -0.15f, 0.45f, "_*4 lead_a _*12"},
        {"bell", 0.6f, 0.2f, 0.5f, "_*12 bell_b _*4"},
        {"drums", 0.7f, 0.0f, 0.05f, "dint*3 dfill dgx dg*6 dfill dgx dg*6 dfill dgx dg*2 dfill"},
    },
};

}  // namespace forge::stage07
