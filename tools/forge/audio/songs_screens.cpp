// Music of the screens around play: title, stage clear, ending, game over.
// All play once and end on a held chord.
#include "songs.hpp"

namespace forge::audio {

// G major, heroic: bells 2 bars, theme 8, build 4, final chord.
const SongDef kSongTitle = {
    "data/music/titl.ogg", 0x51580301, 120.0, false, 2.5, 0.9f, 3, 0.35f,
    R"(
@theme
  d5:4 g5:4 b5:6 a5:2 | a5:8 f#5:4 d5:4 | e5:4 g5:4 b5:4 e6:4 | d6:6 c6:2 b5:4 g5:4 |
  b5:4 d6:4 g6:6 f#6:2 | e6:4 d6:4 a5:8 | c6:4 b5:4 a5:4 g5:4 | a5:12 r:4 |
@build
  g5:2 b5:2 e6:4 g5:2 b5:2 e6:4 | g5:2 c6:2 e6:4 g5:2 c6:2 e6:4 |
  g5:2 b5:2 d6:4 g5:2 b5:2 g6:4 | f#6:4 e6:4 d6:4 a5:4 |
@fin    g6:16 |
@ba_maj g4:2 b4 d5 g5 d5 b4 g4 b4 |
@ba_min e4:2 g4 b4 e5 b4 g4 e4 g4 |
@bfin   g4:2 b4 d5 g5 b5:8 |
@pads
  g3+b3+d4:16 | a3+d4+f#4:16 |
  g3+b3+d4:16 | a3+d4+f#4:16 | g3+b3+e4:16 | g3+c4+e4:16 |
  g3+b3+d4:16 | a3+d4+f#4:16 | g3+c4+e4:16 | a3+d4+f#4:16 |
  g3+b3+e4:16 | g3+c4+e4:16 | g3+b3+d4:16 | a3+d4+f#4:16 |
  g3+b3+d4:16 |
@bintro g2:16 | d2:16 |
@b8     g2:2 g2 g3 g2 g2 g2 g3 g2 |
@bass_fin g1:16 |
@dintro r:16 | r:8 T':2 T':2 U:2 U:2 |
@dt     K+H:2 H:2 S+H:2 H:2 K+H:2 K+H:2 S+H:2 H:2 |
@dtx    K+X:2 H:2 S+H:2 H:2 K+H:2 K+H:2 S+H:2 H:2 |
@dbuild K+H:1 H' H H' S+H:1 H' H H' K+H:1 H' K+H H' S+H:1 H' S' S |
@dfin   K+X:16 |
)",
    {
        {"brass", 1.0f, 0.0f, 0.3f, "_*2 theme build fin"},
        {"bell", 0.6f, 0.35f, 0.35f,
         "ba_maj ba_maj-5 "
         "ba_maj ba_maj-5 ba_min ba_maj-7 ba_maj ba_maj-5 ba_maj-7 ba_maj-5 "
         "ba_min ba_maj-7 ba_maj ba_maj-5 bfin"},
        {"pad", 1.0f, 0.0f, 0.2f, "pads"},
        {"bass", 0.9f, 0.0f, 0.0f, "bintro b8 b8-5 b8-3 b8-7 b8 b8-5 b8-7 b8-5 b8-3 b8-7 b8 b8-5 bass_fin"},
        {"drums", 0.9f, 0.0f, 0.05f, "dintro dtx dt*3 dtx dt*3 dbuild*4 dfin"},
    },
};

// C major fanfare, three bars.
const SongDef kSongClear = {
    "data/music/clear.ogg", 0x51580302, 150.0, false, 1.8, 0.9f, 3, 0.3f,
    R"(
@lead  c5:2 e5:2 g5:2 c6:4 g5:2 c6:2 e6:2 | d6:2 c6:2 d6:2 f6:4 e6:2 d6:2 b5:2 | c6:16 |
@bells c6:2 e6 g6 c7 g6 e6 c6:4 |
@pads  c4+e4+g4:16 | f3+a3+c4:8 g3+b3+d4:8 | c4+e4+g4:16 |
@bass  c3:4 g2:4 c3:4 e3:4 | f2:4 a2:4 g2:4 b2:4 | c2:16 |
@drums K+X:4 S:4 K:4 S:2 S:2 | K:4 S:4 K:2 S:1 S U:2 T:2 | K+X:16 |
)",
    {
        {"brass", 1.0f, 0.0f, 0.3f, "lead"},
        {"bell", 0.7f, 0.3f, 0.3f, "_*2 bells"},
        {"pad", 1.0f, 0.0f, 0.2f, "pads"},
        {"bass", 0.9f, 0.0f, 0.0f, "bass"},
        {"drums", 0.9f, 0.0f, 0.05f, "drums"},
    },
};

// A minor, slow and falling.
const SongDef kSongGameOver = {
    "data/music/gameover.ogg", 0x51580304, 90.0, false, 2.5, 0.9f, 3, 0.35f,
    R"(
@lead  e5:4 d5:4 c5:4 b4:4 | c5:4 b4:4 a4:4 g#4:4 | a4:16 |
@bell  e6:4 r:12 | r:16 | a5:16 |
@pads  a3+c4+e4:8 f3+a3+c4:8 | d3+f3+a3:8 e3+g#3+b3:8 | a3+c4+e4:16 |
@bass  a2:8 f2:8 | d2:8 e2:8 | a1:16 |
@drums T':16 | r:16 | T'+X':16 |
)",
    {
        {"flute", 1.0f, 0.0f, 0.35f, "lead"},
        {"bell", 0.6f, 0.3f, 0.4f, "bell"},
        {"pad", 1.0f, 0.0f, 0.3f, "pads"},
        {"soft_bass", 0.6f, 0.0f, 0.0f, "bass"},
        {"drums", 0.7f, 0.0f, 0.1f, "drums"},
    },
};

}  // namespace forge::audio
