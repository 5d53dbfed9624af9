// The cast of stage 7, a battle in orbit, and what the stage table needs to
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

namespace qx::stage07 {

// What the stage table names for this stage: the procedures of kinds and
// part kinds 24 to 34 (dispatch.cpp), the pictures (pictures.cpp) and the
// stage's own sounds (dispatch.cpp).
extern const StageCast kCast;
extern const ImageLoadList kPictures;
extern const SoundList kSounds;
// The stage's first frame: the speed at which the cloud cover streams past
// the still map (StageShared.real[0]).
void setUpFirstFrame(int stage);

// Sound slots of the stage's own sounds.
constexpr int kSoundJetStart = 36;  // "_jet00_start": the boss lights its boosters
constexpr int kSoundJet = 37;       // "_jet01": the boss's drive
constexpr int kSoundDocking = 38;   // "gattai": armour locking and unlocking
constexpr int kSoundLaunch = 39;    // "stage07/jet": the launch vehicle's engines
constexpr int kSoundBeam = 40;      // "stage07/beam1": a battleship beam

// Spawn codes the stage's kinds place one another with.
constexpr int32_t kDistantShotCode = 0;   // layer 0, kind 24 (cell 2)
constexpr int32_t kOrbitLayerCode = 10;   // layer 0, kind 34 (cells 0-5)
constexpr int32_t kFleetShipCode = 33;    // layer 1, kind 25
constexpr int32_t kDistantBlastCode = 39; // layer 1, kind 31
constexpr int32_t kDistantFireCode = 40;  // layer 1, kind 32
constexpr int32_t kLaunchVehicleCode = 242;  // layer 5, kind 34 (cell 6)

// Part-34 cells: the launch vehicle's stages, the jets, the cloud sheets.
constexpr int32_t kBoosterCore = 0, kBoosterSide = 1;
constexpr int32_t kJetFirst = 4, kJetLast = 7;
constexpr int32_t kCloudSheetFirst = 8;  // + value 0..3

// opening.cpp
void updateOpeningScript(EnemyRecord& e);      // kind 33
void updateCloudSheet(EnemyPartRecord& p);     // part kind 34, cells 8-11
// orbit_layers.cpp
void updateOrbitLayer(EnemyRecord& e);         // kind 34
void updateBoosterOrSheet(EnemyPartRecord& p); // part kind 34
// fleet.cpp
// Things far off come into sight softly: a record that starts transparent
// (alpha blending from 0) grows opaque, then draws normally.
void startFadeIn(EnemyRecord& e);
void fadeIn(EnemyRecord& e);
void updateFleetShip(EnemyRecord& e);          // kind 25
void updateFleetBooster(EnemyPartRecord& p);   // part kind 30
// distant_fire.cpp
void updateDistantShot(EnemyRecord& e);        // kind 24 with cell 2
void updateDistantBlast(EnemyRecord& e);       // kind 31
void updateDistantFire(EnemyRecord& e);        // kind 32
// Places a distant blast or shot at a point of the view (effects of the
// background battle; several kinds use it).
void placeDistantBlast(double x, double y, int16_t cell);
void placeDistantShot(double x, double y, int16_t cell, int32_t angle);
// battleships.cpp
void updateBattleship(EnemyRecord& e);         // kinds 28, 29, 30
void updateBattleshipWreck(EnemyPartRecord& p);  // part kind 25
// battleship_guns.cpp
void updateBattleshipGun(EnemyPartRecord& p);    // part kinds 26 to 29
void updateBattleshipBeam(EnemyPartRecord& p);   // part kinds 31, 32

}  // namespace qx::stage07
