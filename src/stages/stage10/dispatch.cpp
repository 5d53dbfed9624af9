// Who is who in stage 10: one row per kind and part kind 24 to 34, naming
// the one procedure of its file.
#include "stages/stage10/stage10.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/stage10/boss.hpp"

namespace qx::stage10 {

const StageCast kCast = {
    {
        updateBossBase,        // 24: boss base, body and core (boss_base.cpp)
        updateSmallAttacker,   // 25: small attacker (small_craft.cpp)
        updateFlyingCore,      // 26: the flying core (flying_core.cpp)
        updateGroundClearer,   // 27: ground clearer (small_craft.cpp)
        updateCarrierLayer,    // 28: attacker that places a missile carrier
        updateMissileCarrier,  // 29: missile carrier
        updateFinalBoss,       // 30: the final boss (final_boss.cpp)
        updateCoreFlight,      // 31: the core's flight (core_flight.cpp)
        nullptr,               // 32: rides along
        nullptr,               // 33: rides along
        nullptr,               // 34: rides along
    },
    {
        updateBaseTurret,       // 24: the body's turrets (boss_base.cpp)
        updateBaseLauncher,     // 25: the body's launchers
        updateCoreFlightPiece,  // 26: the flight's pieces (core_flight.cpp)
        updateCoreWeapon,       // 27: the flying core's weapons (flying_core.cpp)
        updateWeaponSetPart,    // 28: EASY's weapon set (final_boss.cpp)
        updateWeaponSetPart,    // 29: NORMAL's
        updateWeaponSetPart,    // 30: HARD's
        updateWeaponSetPart,    // 31: INSANE's
        updateWeaponBank,       // 32: the weapon banks
        nullptr,                // 33: rides along
        nullptr,                // 34: rides along
    },
};

namespace {
const char* const kSoundPaths[] = {"data/se/boss/_jet00_move.wav", "data/se/boss/_jet01.wav",
                                   "data/se/boss/gattai.wav"};
}  // namespace

// Sound slots 36 on, in this order.
const SoundList kSounds = soundListOf(kSoundPaths);

}  // namespace qx::stage10
