// The ending's music: it plays once, over the carrier's arrival and the
// staff roll, and dies away before the last lines have gone.
#include "audio/songs.hpp"

namespace forge::stage11 {

// Named by the song table (stages.def).
extern const audio::SongDef kSong;

// F major, warm and unhurried: sixteen bars at a slow walk, brushed drums
// kept low, long enough to carry the ship aboard and most of the roll.
const audio::SongDef kSong = {
    "data/music/ending.ogg", 0x51580303, 76.0, false, 3.5, 0.9f, 3, 0.4f,
    R"(
@melody
  c5:4 f5:4 a5:6 g5:2 | g5:8 e5:4 c5:4 | d5:4 f5:4 a5:4 d6:4 | c6:6 bb5:2 a5:4 f5:4 |
  a5:4 c6:4 f6:6 e6:2 | e6:8 d6:4 c6:4 | d6:4 c6:4 bb5:4 a5:4 | g5:12 r:4 |
  a5:4 d6:4 f6:4 e6:4 | d6:8 c6:4 bb5:4 | a5:4 c6:4 f6:8 | e6:4 d6:4 c6:8 |
  d6:4 e6:4 f6:4 a6:4 | g6:6 f6:2 d6:8 | e6:4 f6:4 g6:4 e6:4 | f6:16 |
@ep_maj f3:2 c4 f4 a4 c5 a4 f4 c4 |
@ep_min d3:2 a3 d4 f4 a4 f4 d4 a3 |
@ep_fin f3+c4+f4+a4+c5:16 |
@pads
  f3+a3+c4:16 | e3+g3+c4:16 | d3+f3+a3:16 | d3+f3+bb3:16 |
  f3+a3+c4:16 | e3+g3+c4:16 | d3+f3+bb3:16 | e3+g3+c4:16 |
  d3+f3+a3:16 | d3+f3+bb3:16 | f3+a3+c4:16 | e3+g3+c4:16 |
  d3+f3+a3:16 | d3+f3+bb3:16 | e3+g3+c4:16 | f3+a3+c4:16 |
@bh    f2:8 c3:8 |
@bhf   f2:16 |
@de    K:4 H':2 H':2 P':4 H':2 H':2 |
@dfin  K+X':16 |
)",
    {
        {"flute", 1.0f, 0.0f, 0.35f, "melody"},
        {"epiano", 0.8f, -0.3f, 0.3f,
         "ep_maj ep_maj-5 ep_min ep_maj-7 ep_maj ep_maj-5 ep_maj-7 ep_maj-5 "
         "ep_min ep_maj-7 ep_maj ep_maj-5 ep_min ep_maj-7 ep_maj-5 ep_fin"},
        {"pad", 0.9f, 0.0f, 0.3f, "pads"},
        {"soft_bass", 0.6f, 0.0f, 0.0f, "bh bh-5 bh-3 bh-7 bh bh-5 bh-7 bh-5 bh-3 bh-7 bh bh-5 bh-3 bh-7 bh-5 bhf"},
        {"drums", 0.45f, 0.0f, 0.1f, "_*4 de*11 dfin"},
    },
};

}  // namespace forge::stage11
