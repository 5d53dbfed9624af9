// Who is who in stage 4: one row per kind and part kind 24 to 34, naming
// the one procedure of its file.
#include "stages/stage04/stage04.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/formation_director.hpp"
#include "stages/stage04/boss.hpp"

namespace qx::stage04 {

const StageCast kCast = {
    {
        updateWarship,             // 24: the long warship (warship.cpp)
        updateSkimmer,             // 25: the main boss, a pair of skimmers (boss_body.cpp)
        updateConvoyOrDirector,    // 26: convoys, formation director, shadow sheet (families)
        updateConditionalSpawner,  // 27: conditional spawner (families)
        updateGunship,             // 28: gunship at the director's stations (gunship.cpp)
        updateTurretNest,          // 29: turret nest (turret_nest.cpp)
        updateBoat,                // 30: large boat on the water lanes (boat.cpp)
        nullptr,                   // 31: rides along
        nullptr,                   // 32: rides along
        nullptr,                   // 33: rides along
        nullptr,                   // 34: rides along
    },
    {
        updateGunshipGun,          // 24: gunship guns (gunship.cpp)
        updateTurret,              // 25: nest and boat turrets (turret_nest.cpp)
        updateWarshipCore,         // 26: the warship's bridge, its core (warship.cpp)
        updateWarshipGun,          // 27: the warship's deck guns
        updateWarshipSection,      // 28: the warship's launch decks
        updateSkimmerCannon,       // 29: the skimmer's side cannons (boss_parts.cpp)
        updateSkimmerPart,         // 30: the skimmer's orb cannon, wing guns, plates, jets
        updateHull,                // 31: wakes under the warship and the boats (hull.cpp)
        nullptr,                   // 32: rides along
        nullptr,                   // 33: rides along
        nullptr,                   // 34: rides along
    },
};

namespace {
const char* const kSoundPaths[] = {"data/se/boss/_jet00_start.wav", "data/se/boss/_jet00.wav",
                                   "data/se/boss/_water00_in.wav", "data/se/boss/_water00.wav",
                                   "data/se/boss/trans.wav"};
}  // namespace

// Sound slots 36 on, in this order.
const SoundList kSounds = soundListOf(kSoundPaths);

}  // namespace qx::stage04
