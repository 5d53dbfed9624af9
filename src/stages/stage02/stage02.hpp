// The cast of stage 2 and what the stage table needs to know of it.
#pragma once

#include "enemies/stage_cast.hpp"
#include "media/asset_tables.hpp"
#include "media/audio_tables.hpp"

namespace qx::stage02 {

// What the stage table names for this stage: the procedures of kinds and
// part kinds 24 to 34 (dispatch.cpp), the pictures (pictures.cpp) and the
// stage's own sounds (dispatch.cpp).
extern const StageCast kCast;
extern const ImageLoadList kPictures;
extern const SoundList kSounds;

}  // namespace qx::stage02
