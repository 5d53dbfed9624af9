// Who is who in stage 5: one row per kind and part kind 24 to 34, naming
// the one procedure of its file.
#include "stages/stage05/stage05.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/formation_director.hpp"
#include "stages/stage05/boss.hpp"

namespace qx::stage05 {

const StageCast kCast = {
    {
        updateRailFortress,             // 24: the rail fortress (boss_body.cpp)
        updateRoadVehicle,              // 25: road vehicle (road_vehicle.cpp)
        updateConvoyOrDirector,         // 26: convoy marker, director, shadow sheet (families)
        updateConditionalSpawner,       // 27: conditional spawner (families)
        updateTrainEngine,              // 28: train engine (train.cpp)
        updateTrainCar,                 // 29: train car (train.cpp)
        nullptr,                        // 30: rides along
        nullptr,                        // 31: rides along
        nullptr,                        // 32: rides along
        nullptr,                        // 33: rides along
        nullptr,                        // 34: rides along
    },
    {
        updateFortressCannon,           // 24: rail cannons (boss_parts.cpp)
        updateFortressTurret,           // 25: flank turrets
        updateFortressPod,              // 26: mortar pods
        updateRoadVehiclePart,          // 27: road-vehicle turret, barrels, sides (road_vehicle.cpp)
        updateTrainGun,                 // 28: train guns (train.cpp)
        nullptr,                        // 29: rides along
        nullptr,                        // 30: rides along
        nullptr,                        // 31: rides along
        nullptr,                        // 32: rides along
        nullptr,                        // 33: rides along
        nullptr,                        // 34: rides along
    },
};

namespace {
const char* const kSoundPaths[] = {"data/se/boss/_train01.wav", "data/se/boss/_train00.wav"};
}  // namespace

// Sound slots 36 on, in this order.
const SoundList kSounds = soundListOf(kSoundPaths);

}  // namespace qx::stage05
