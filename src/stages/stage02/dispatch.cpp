// Who is who in stage 2: one row per kind and part kind 24 to 34, naming
// the one procedure of its file.
#include "stages/stage02/stage02.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/stage02/stage02_kinds.hpp"
#include "stages/stage02/walker.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/convoy_marker.hpp"

namespace qx::stage02 {

const StageCast kCast = {
    {
        updateWalker,                   // 24: the six-legged walker (walker_body.cpp)
        updateSwayingGunship,           // 25: gunship (gunship.cpp)
        updateConvoyMarker,             // 26: convoy marker (families)
        updateConditionalSpawner,       // 27: conditional spawner (families)
        updateFootprint,                // 28: the walker's footprint (footprint.cpp)
        nullptr,                        // 29: rides along
        nullptr,                        // 30: rides along
        nullptr,                        // 31: rides along
        nullptr,                        // 32: rides along
        nullptr,                        // 33: rides along
        nullptr,                        // 34: rides along
    },
    {
        updateWalkerLeg,                // 24: walker legs (walker_legs.cpp)
        updateWalkerOpeningGun,         // 25: walker opening guns (walker_guns.cpp)
        updateWalkerFrontGun,           // 26: walker front gun (walker_guns.cpp)
        updateWalkerHatchPart,          // 27: walker hatches and hatch guns (walker_hatches.cpp)
        updateWalkerTurretPart,         // 28: walker turret group (walker_turret.cpp)
        updateGunshipGun,               // 29: gunship gun (gunship_gun.cpp)
        nullptr,                        // 30: rides along
        nullptr,                        // 31: rides along
        nullptr,                        // 32: rides along
        nullptr,                        // 33: rides along
        nullptr,                        // 34: rides along
    },
};

namespace {
const char* const kSoundPaths[] = {"data/se/stage02/boss_walk.wav", "data/se/stage02/boss_step.wav"};
}  // namespace

// Sound slots 36 on, in this order.
const SoundList kSounds = soundListOf(kSoundPaths);

}  // namespace qx::stage02
