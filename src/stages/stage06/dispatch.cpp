// Who is who in stage 6: one row per kind and part kind 24 to 34, naming
// the one procedure of its file.
#include "stages/stage06/stage06.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/cloud_cover.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/convoy_marker.hpp"
#include "stages/families/ground_battery.hpp"
#include "stages/families/missile_gunship.hpp"
#include "stages/families/tracked_vehicle.hpp"
#include "stages/stage06/boss.hpp"

namespace qx::stage06 {

const StageCast kCast = {
    {
        updateSkyFortress,              // 24: the sky fortress (boss_body.cpp)
        updateGroundBattery,            // 25: ground battery (families)
        updateConvoyMarker,             // 26: convoy marker (families)
        updateConditionalSpawner,       // 27: conditional spawner (families)
        updateMissileGunship,           // 28: gunship (families)
        updateFastFighter,              // 29: fast fighter (fighter.cpp)
        updateLiftStation,              // 30: lift station (lift.cpp)
        updateLift,                     // 31: the lift (lift.cpp)
        updateTrackedVehicle,           // 32: tracked road vehicle (families)
        updateCloudCover,               // 33: cloud cover (clouds.cpp)
        updateCloudScenery,             // 34: cloud scenery (clouds.cpp)
    },
    {
        updateFortressBeamCannon,       // 24: beam cannons and jets (boss_parts.cpp)
        updateFortressHatch,            // 25: fighter hatches
        updateFortressCore,             // 26: the core
        updateFortressTurret,           // 27: deck turrets
        updateFortressPod,              // 28: gun pods
        updateBatteryGun,               // 29: battery guns (families)
        updateMissileGunshipTube,       // 30: gunship missile tubes (families)
        updateFighterGun,               // 31: fast-fighter guns (fighter.cpp)
        updateLiftPiece,                // 32: lift doors, clamps and towers (lift.cpp)
        updateTrackedVehicleGun,        // 33: vehicle guns (families)
        updateCloudSheet,               // 34: cloud sheets (families)
    },
};

namespace {
const char* const kSoundPaths[] = {"data/se/boss/_jet00_start.wav", "data/se/boss/_jet00.wav",
                                   "data/se/boss/trans2.wav", "data/se/stage06/hatch.wav",
                                   "data/se/stage06/elevator.wav"};
}  // namespace

// Sound slots 36 on, in this order.
const SoundList kSounds = soundListOf(kSoundPaths);

}  // namespace qx::stage06
