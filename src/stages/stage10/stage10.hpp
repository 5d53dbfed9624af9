// The cast of stage 10, the final stage, and what the stage table needs to
// know of it.
#pragma once

#include <cstdint>

#include "enemies/stage_cast.hpp"
#include "media/asset_tables.hpp"
#include "media/audio_tables.hpp"

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage10 {

// What the stage table names for this stage: the procedures of kinds and
// part kinds 24 to 34 (dispatch.cpp), the pictures by difficulty (the boss's
// weapon set and the banks' rounds come from the difficulty's folder;
// pictures.cpp) and the stage's own sounds (dispatch.cpp).
extern const StageCast kCast;
const ImageLoadList* picturesFor(int difficulty);
extern const ImageLoadList kPictures;  // NORMAL's, for the lists that need one
extern const SoundList kSounds;

// Sound slots of the stage's own sounds.
constexpr int kSoundCoreFlight = 36;  // "_jet00_move": the core tears loose
constexpr int kSoundDrive = 37;       // "_jet01": the flying core's drive
constexpr int kSoundAssemble = 38;    // "gattai": the final form locks together

// Spawn codes of the kinds the cast places itself.
constexpr int32_t kCodeBody = 136;          // layer 3, kind 24
constexpr int32_t kCodeCore = 184;          // layer 4, kind 24
constexpr int32_t kCodeFlyingCore = 186;    // layer 4, kind 26
constexpr int32_t kCodeCarrier = 189;       // layer 4, kind 29
constexpr int32_t kCodeFinalBoss = 190;     // layer 4, kind 30
constexpr int32_t kCodeFlightEffect = 239;  // layer 5, kind 31

// small_craft.cpp
void updateSmallAttacker(EnemyRecord& e);   // kind 25
void updateGroundClearer(EnemyRecord& e);   // kind 27
void updateCarrierLayer(EnemyRecord& e);    // kind 28
void updateMissileCarrier(EnemyRecord& e);  // kind 29

}  // namespace qx::stage10
