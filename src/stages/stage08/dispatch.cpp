// Who is who in stage 8: one row per kind and part kind 24 to 34, naming
// the one procedure of its file.
#include "stages/stage08/stage08.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/convoy_marker.hpp"
#include "stages/families/tracked_vehicle.hpp"
#include "stages/stage08/boss.hpp"

namespace qx::stage08 {

const StageCast kCast = {
    {
        updateCrusher,                  // 24: the rock crusher (boss_body.cpp)
        updateRock,                     // 25: rocks (rocks.cpp)
        updateConvoyMarker,             // 26: convoy marker (families)
        updateConditionalSpawner,       // 27: conditional spawner (families)
        updateGroundTarget,             // 28: ground target (ground_target.cpp)
        updateHeavyAircraft,            // 29: heavy aircraft (heavy_aircraft.cpp)
        nullptr,                        // 30: rides along
        nullptr,                        // 31: rides along
        updateTrackedVehicle,           // 32: tracked road vehicle (families)
        nullptr,                        // 33: rides along
        updateRockFormation,            // 34: rock formations (rock_formation.cpp)
    },
    {
        updateCrusherPlate,             // 24: crusher plates (boss_parts.cpp)
        updateCrusherTurret,            // 25: crusher turrets
        updateCrusherDrill,             // 26: crusher drill arms
        updateCrusherWeapon,            // 27: launchers, beam emitters, the heart
        updateCrusherTrack,             // 28: crusher tracks
        updateHeavyAircraftGun,         // 29: heavy-aircraft guns (heavy_aircraft.cpp)
        nullptr,                        // 30: rides along
        nullptr,                        // 31: rides along
        nullptr,                        // 32: rides along
        updateTrackedVehicleGun,        // 33: vehicle guns (families)
        updateRockPiece,                // 34: rock pieces (rock_formation.cpp)
    },
};

namespace {
const char* const kSoundPaths[] = {"data/se/boss/engine_start.wav", "data/se/boss/engine.wav"};
}  // namespace

// Sound slots 36 on, in this order.
const SoundList kSounds = soundListOf(kSoundPaths);

}  // namespace qx::stage08
