// The theme of stage 1: it loops, so it ends leading back into its start.
#include "audio/songs.hpp"

namespace forge::stage01 {

// Named by the song table (stages.def).
extern const audio::SongDef kSong;

// E minor, driving. Intro 4 bars, theme A 8, theme B 8, theme A again.
const audio::SongDef kSong = {
    "data/music/stage01.ogg", 0x51580101, 150.0, true, 0.0, 0.9f, 3, 0.35f,
    R"(
@lead_a
  b4:4 e5:2 f#5:2 g5:4 f#5:2 e5:2 | g5:6 e5:2 c5:4 e5:4 |
  f#5:4 a5:2 g5:2 f#5:4 d5:4 | f#5:8 d5:4 b4:4 |
  b4:4 e5:2 f#5:2 g5:4 b5:4 | c6:6 b5:2 a5:4 g5:4 |
  a5:4 f#5:2 g5:2 a5:4 b5:2 a5:2 | f#5:4 d#5:4 b4:8 |
@lead_b
  e5:2 a5:2 c6:4 b5:2 a5:2 e5:4 | g5:6 f#5:2 e5:8 |
  e5:2 g5:2 c6:4 b5:2 c6:2 e6:4 | d6:8 a5:4 f#5:4 |
  a5:2 c6:2 e6:4 d6:2 c6:2 a5:4 | b5:6 g5:2 e5:8 |
  f#5:4 d#5:4 f#5:4 a5:4 | b5:12 r:4 |
@arp_min  e4:1 g4 b4 e5 b4 g4 e4 g4 b4 e5 g5 e5 b4 g4 b4 e5 |
@arp_maj  c4:1 e4 g4 c5 g4 e4 c4 e4 g4 c5 e5 c5 g4 e4 g4 c5 |
@bpump    e2:2 e3 e2 e3 e2 e3 e2 e3 |
@pad_min  e3+g3+b3:16 |
@pad_maj  c4+e4+g4:16 |
@dr_a     K+H:2 H:2 S+H:2 H:2 K+H:2 K:2 S+H:2 H:2 |
@dr_x     K+X:2 H:2 S+H:2 H:2 K+H:2 K:2 S+H:2 H:2 |
@dr_b     K+H:2 H':1 H' S+H:2 K+H':2 K+H:2 H':2 S+O:2 H':2 |
@dr_fill  K+H:2 H:2 S+H:2 H:2 S:1 S' S S' U:2 T:2 |
)",
    {
        {"lead", 1.0f, 0.0f, 0.3f, "_*4 lead_a lead_b lead_a"},
        {"pluck", 0.8f, -0.35f, 0.25f,
         "arp_min arp_min arp_maj arp_maj+2 "
         "arp_min arp_maj arp_maj+2 arp_min-5 arp_min arp_maj arp_maj+2 arp_maj-1 "
         "arp_min+5 arp_min arp_maj arp_maj+2 arp_min+5 arp_min arp_maj-1 arp_maj-1 "
         "arp_min arp_maj arp_maj+2 arp_min-5 arp_min arp_maj arp_maj+2 arp_maj-1"},
        {"bass", 1.0f, 0.0f, 0.0f,
         "bpump bpump bpump-4 bpump-2 "
         "bpump bpump-4 bpump-2 bpump-5 bpump bpump-4 bpump-2 bpump-5 "
         "bpump+5 bpump bpump-4 bpump-2 bpump+5 bpump bpump-5 bpump-5 "
         "bpump bpump-4 bpump-2 bpump-5 bpump bpump-4 bpump-2 bpump-5"},
        // Bells double the tune an octave up on its last pass, for lift.
        {"bell", 0.6f, 0.3f, 0.3f, "_*20 lead_a+12"},
        {"pad", 1.0f, 0.0f, 0.2f,
         "pad_min pad_min pad_maj pad_maj+2 "
         "pad_min pad_maj pad_maj+2 pad_min+7 pad_min pad_maj pad_maj+2 pad_maj-1 "
         "pad_min+5 pad_min pad_maj pad_maj+2 pad_min+5 pad_min pad_maj-1 pad_maj-1 "
         "pad_min pad_maj pad_maj+2 pad_min+7 pad_min pad_maj pad_maj+2 pad_maj-1"},
        {"drums", 0.8f, 0.0f, 0.05f,
         "dr_a*3 dr_fill dr_x dr_a*6 dr_fill dr_x dr_b*6 dr_fill dr_x dr_a*6 dr_fill"},
    },
};

}  // namespace forge::stage01
