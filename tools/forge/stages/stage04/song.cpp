// Stage 4's music set plays the stage-1 theme, so the stage has no song of
// its own: a song without a path is left out of the song table.
#include "audio/songs.hpp"

namespace forge::stage04 {

// Named by the song table (stages.def).
extern const audio::SongDef kSong;

const audio::SongDef kSong = {};

}  // namespace forge::stage04
