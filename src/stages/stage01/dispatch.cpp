// Who is who in stage 1: one row per kind and part kind 24 to 34, naming
// the one procedure of its file.
#include "stages/stage01/stage01.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/convoy_marker.hpp"
#include "stages/stage01/boss_tank.hpp"

namespace qx::stage01 {

const StageCast kCast = {
    {
        updateBossTank,                 // 24: boss tank (boss_tank.cpp)
        updateLaunchPlatform,           // 25: launch platform (launch_platform.cpp)
        updateConvoyMarker,             // 26: convoy marker (families/)
        updateConditionalSpawner,       // 27: conditional spawner (families/)
        updateHangar,                   // 28: hangar (hangar.cpp)
        updateHangarTank,               // 29: tank let out by the hangar (hangar.cpp)
        updateMidBoss,                  // 30: mid-boss (mid_boss.cpp)
        updateMidBossWreck,             // 31: mid-boss wreck (mid_boss.cpp)
        updateLightTank,                // 32: light tank (light_tank.cpp)
        nullptr,                        // 33: rides along
        nullptr,                        // 34: rides along
    },
    {
        updateBossTurretPart,           // 24: boss: main turret, barrels (boss_tank_parts.cpp)
        updateBossArmourPart,           // 25: boss: side armour, side guns
        updateBossHullPart,             // 26: boss: front plate, pods, front gun
        updateBossLitPart,              // 27: boss: lit turret and barrels
        updateBossTrackPart,            // 28: boss: caterpillar tracks
        updateHangarPiece,              // 29: hangar guns, centre, beam gun, shadow (hangar.cpp)
        updateMidBossPiece,             // 30: mid-boss wings, nose, mounts, barrels (mid_boss_guns.cpp)
        updateMidBossBeamGun,           // 31: mid-boss beam guns (mid_boss_guns.cpp)
        updateLaunchClamp,              // 32: launch platform clamp (launch_platform.cpp)
        updateMidBossWreckHalf,         // 33: mid-boss wreck halves (mid_boss.cpp)
        updateLightTankTurret,          // 34: light tank turret (light_tank.cpp)
    },
};

namespace {
const char* const kSoundPaths[] = {"data/se/boss/trans.wav", "data/se/boss/trans2.wav", "data/se/stage01/jet.wav"};
}  // namespace

// Sound slots 36 on, in this order.
const SoundList kSounds = soundListOf(kSoundPaths);

}  // namespace qx::stage01
