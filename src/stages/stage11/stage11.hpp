// The ending, stage 11: the staff roll over a darkening view, the planet
// and the home fleet far below with the last bombing runs going in, and the
// carrier that takes the ship aboard and carries it off.
#pragma once

#include <cstdint>

#include "enemies/stage_cast.hpp"
#include "media/asset_tables.hpp"
#include "media/audio_tables.hpp"

namespace qx {
struct EnemyRecord;
struct EnemyPartRecord;
}  // namespace qx

namespace qx::stage11 {

// What the stage table names for this stage: the procedures of kinds and
// part kinds 24 to 34 (dispatch.cpp), the pictures (pictures.cpp); the
// ending has no sounds of its own.
extern const StageCast kCast;
extern const ImageLoadList kPictures;
extern const SoundList kSounds;

// Spawn codes the ending's kinds place one another with.
constexpr int32_t kPlanetCode = 1;     // layer 0, kind 25 (cell 0)
constexpr int32_t kSceneryCode = 33;   // layer 1, kind 25 (cells 1-5)
constexpr int32_t kBlastCode = 35;     // layer 1, kind 27
constexpr int32_t kCarrierCode = 138;  // layer 3, kind 26

// The frame of the roll on which the carrier and the planet come.
constexpr int32_t kCarrierFrame = 108;

// staff_roll.cpp
void updateStaffRoll(EnemyRecord& e);        // kind 24
// Reads the roll's text into the HUD's lines; the number of lines read
// (0 when the file is missing or empty).
int16_t readStaffRoll(const char* path);
// far_scene.cpp
void updatePlanetOrFleet(EnemyRecord& e);    // kind 25
void updateBombingBlast(EnemyRecord& e);     // kind 27
// carrier.cpp
void updateCarrier(EnemyRecord& e);          // kind 26
void updateCarrierEngine(EnemyPartRecord& p);  // part kind 24
// True while the carrier has not yet left with the ship: the roll waits.
bool carrierPresent();

}  // namespace qx::stage11
