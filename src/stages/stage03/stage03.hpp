// The cast of stage 3 and what the stage table needs to know of it.
#pragma once

#include "enemies/stage_cast.hpp"
#include "media/asset_tables.hpp"
#include "media/audio_tables.hpp"

namespace qx::stage03 {

// What the stage table names for this stage: the procedures of kinds and
// part kinds 24 to 34 (dispatch.cpp), the pictures (pictures.cpp) and the
// stage's own sounds (dispatch.cpp).
extern const StageCast kCast;
extern const ImageLoadList kPictures;
extern const SoundList kSounds;

// fortress.cpp
void updateFortress(EnemyRecord& e);          // kind 29
void updateFortressPiece(EnemyPartRecord& p); // part kind 31
// scenery.cpp
void updateCover(EnemyRecord& e);             // kind 30
void updateUnder(EnemyRecord& e);             // kind 31

}  // namespace qx::stage03
