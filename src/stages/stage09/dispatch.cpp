// Who is who in stage 9: one row per kind and part kind 24 to 34, naming
// the one procedure of its file.
#include "stages/stage09/stage09.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/convoy_marker.hpp"
#include "stages/families/ground_battery.hpp"
#include "stages/stage09/boss.hpp"

namespace qx::stage09 {

const StageCast kCast = {
    {
        updateFlagship,                 // 24: the twin flagships (boss_body.cpp)
        updateGroundBattery,            // 25: ground battery (families)
        updateConvoyMarker,             // 26: convoy marker (families)
        updateConditionalSpawner,       // 27: conditional spawner (families)
        updateGunship,                  // 28: gunship (gunship.cpp)
        updateFortress,                 // 29: fortress (fortress.cpp)
        updateAttacker,                 // 30: attacker from the edges (attackers.cpp)
        updateAttacker,                 // 31: the same in its second livery
        nullptr,                        // 32: rides along
        nullptr,                        // 33: rides along
        nullptr,                        // 34: rides along
    },
    {
        updateFlagshipGun,              // 24: flagship turrets and cannons (boss_parts.cpp)
        updateFlagshipArmour,           // 25: flagship armour and hatches
        updateGunshipGun,               // 26: gunship guns (gunship.cpp)
        updateAttackerGun,              // 27: attacker beam gun and missile pod (attackers.cpp)
        nullptr,                        // 28: rides along
        updateBatteryGun,               // 29: battery guns (families)
        nullptr,                        // 30: rides along
        updateFortressTurret,           // 31: fortress turrets (fortress.cpp)
        nullptr,                        // 32: rides along
        nullptr,                        // 33: rides along
        nullptr,                        // 34: rides along
    },
};

namespace {
const char* const kSoundPaths[] = {"data/se/boss/_jet00_start.wav", "data/se/boss/_jet01.wav"};
}  // namespace

// Sound slots 36 on, in this order.
const SoundList kSounds = soundListOf(kSoundPaths);

}  // namespace qx::stage09
