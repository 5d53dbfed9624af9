// The cast of stage 9 and what the stage table needs to know of it.
#pragma once

#include <cstdint>

#include "enemies/stage_cast.hpp"
#include "media/asset_tables.hpp"
#include "media/audio_tables.hpp"

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage09 {

// What the stage table names for this stage: the procedures of kinds and
// part kinds 24 to 34 (dispatch.cpp), the pictures (pictures.cpp) and the
// stage's own sounds (dispatch.cpp).
extern const StageCast kCast;
extern const ImageLoadList kPictures;
extern const SoundList kSounds;

// Sound slots of the stage's own sounds.
constexpr int kSoundJetStart = 36;  // the flagships light their engines
constexpr int kSoundJet = 37;       // and run them

// gunship.cpp
// Gunship cells: 0 sways across the middle; 1 over the upper flank, 2 over
// the lower one.
constexpr int16_t kGunshipMiddle = 0, kGunshipUpper = 1, kGunshipLower = 2;
void updateGunship(EnemyRecord& e);          // kind 28
void updateGunshipGun(EnemyPartRecord& p);   // part kind 26
// fortress.cpp
void updateFortress(EnemyRecord& e);         // kind 29
void updateFortressTurret(EnemyPartRecord& p);  // part kind 31
// attackers.cpp
void updateAttacker(EnemyRecord& e);         // kinds 30 and 31
void updateAttackerGun(EnemyPartRecord& p);  // part kind 27

}  // namespace qx::stage09
