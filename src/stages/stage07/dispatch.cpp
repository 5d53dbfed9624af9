// Who is who in stage 7: one row per kind and part kind 24 to 34, naming
// the one procedure of its file.
#include "stages/stage07/stage07.hpp"

#include "enemies/enemy_pool.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/convoy_marker.hpp"
#include "stages/stage07/boss.hpp"

namespace qx::stage07 {

namespace {

constexpr int16_t kDistantShotCell = 2;

// Kind 24 is the flagship, or with cell 2 a shot of the background battle.
void updateFlagshipOrShot(EnemyRecord& e) {
  if (e.cell == kDistantShotCell) {
    updateDistantShot(e);
    return;
  }
  updateFlagship(e);
}

}  // namespace

const StageCast kCast = {
    {
        updateFlagshipOrShot,       // 24: the flagship (boss_body.cpp), cell 2 a distant shot (distant_fire.cpp)
        updateFleetShip,            // 25: fleets of the background battle (fleet.cpp)
        updateConvoyMarker,         // 26: convoy marker, relays of battleships (families)
        updateConditionalSpawner,   // 27: conditional spawner (families)
        updateBattleship,           // 28: small battleship (battleships.cpp)
        updateBattleship,           // 29: medium battleship
        updateBattleship,           // 30: large battleship
        updateDistantBlast,         // 31: distant explosion (distant_fire.cpp)
        updateDistantFire,          // 32: distant explosion further off, or distant shot
        updateOpeningScript,        // 33: the opening (opening.cpp)
        updateOrbitLayer,           // 34: planet, cloud layers, launch vehicle (orbit_layers.cpp)
    },
    {
        updateFlagshipPart,         // 24: the flagship's guns, plates, beams, core (boss_parts.cpp)
        updateBattleshipWreck,      // 25: a battleship's burnt hull (battleships.cpp)
        updateBattleshipGun,        // 26: main guns (battleship_guns.cpp)
        updateBattleshipGun,        // 27: missile racks
        updateBattleshipGun,        // 28: small and medium turrets
        updateBattleshipGun,        // 29: large turrets
        updateFleetBooster,         // 30: formation ships' drives (fleet.cpp)
        updateBattleshipBeam,       // 31: broadside beams (battleship_guns.cpp)
        updateBattleshipBeam,       // 32: broadside beams, medium ships
        nullptr,                    // 33: rides along
        updateBoosterOrSheet,       // 34: boosters, jets and cloud sheets (orbit_layers.cpp)
    },
};

namespace {
const char* const kSoundPaths[] = {"data/se/boss/_jet00_start.wav", "data/se/boss/_jet01.wav",
                                   "data/se/boss/gattai.wav", "data/se/stage07/jet.wav",
                                   "data/se/stage07/beam1.wav"};
}  // namespace

// Sound slots 36 on, in this order.
const SoundList kSounds = soundListOf(kSoundPaths);

}  // namespace qx::stage07
