// Who is who in stage 3: one row per kind and part kind 24 to 34, naming
// the one procedure of its file.
#include "stages/stage03/stage03.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/convoy_marker.hpp"
#include "stages/families/ground_battery.hpp"
#include "stages/families/missile_gunship.hpp"
#include "stages/stage03/boss.hpp"

namespace qx::stage03 {

const StageCast kCast = {
    {
        updateCrawler,                  // 24: the siege crawler (boss_body.cpp)
        updateGroundBattery,            // 25: ground battery (families)
        updateConvoyMarker,             // 26: convoy marker (families)
        updateConditionalSpawner,       // 27: conditional spawner (families)
        updateMissileGunship,           // 28: gunship (families)
        updateFortress,                 // 29: fortress (fortress.cpp)
        updateCover,                    // 30: cover (scenery.cpp)
        updateUnder,                    // 31: under-structure (scenery.cpp)
        nullptr,                        // 32: rides along
        nullptr,                        // 33: rides along
        nullptr,                        // 34: rides along
    },
    {
        updateCrawlerSkirt,             // 24: crawler armour skirts (boss_parts.cpp)
        updateCrawlerDeckGun,           // 25: crawler deck guns
        updateCrawlerPod,               // 26: crawler mortar pods and hatches
        updateCrawlerTurretPart,        // 27: crawler turret, barrels, glow
        updateCrawlerTrack,             // 28: crawler tracks
        updateBatteryGun,               // 29: battery guns (families)
        updateMissileGunshipTube,       // 30: gunship missile tubes (families)
        updateFortressPiece,            // 31: fortress core and turrets (fortress.cpp)
        nullptr,                        // 32: rides along
        nullptr,                        // 33: rides along
        nullptr,                        // 34: rides along
    },
};

namespace {
const char* const kSoundPaths[] = {"data/se/boss/engine_start.wav", "data/se/boss/engine.wav"};
}  // namespace

// Sound slots 36 on, in this order.
const SoundList kSounds = soundListOf(kSoundPaths);

}  // namespace qx::stage03
