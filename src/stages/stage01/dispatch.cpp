// Who is who in stage 1. Each case names the kind and calls the one
// procedure of its file.
#include "stages/stage01/stage01.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/convoy_marker.hpp"
#include "stages/stage01/boss_tank.hpp"

namespace qx {

void updateStage01Kind(EnemyRecord& e) {
  switch (e.kind) {
    case 24: updateBossTank(e); break;            // boss tank (boss_tank.cpp)
    case 25: updateLaunchPlatform(e); break;      // launch platform (launch_platform.cpp)
    case 26: updateConvoyMarker(e); break;        // convoy marker (families/)
    case 27: updateConditionalSpawner(e); break;  // conditional spawner (families/)
    case 28: updateHangar(e); break;              // hangar (hangar.cpp)
    case 29: updateHangarTank(e); break;          // tank let out by the hangar (hangar.cpp)
    case 30: updateMidBoss(e); break;             // mid-boss (mid_boss.cpp)
    case 31: updateMidBossWreck(e); break;        // mid-boss wreck (mid_boss.cpp)
    case 32: updateLightTank(e); break;           // light tank (light_tank.cpp)
    default: break;
  }
}

void updateStage01Part(EnemyPartRecord& p) {
  switch (p.kind) {
    case 24: updateBossTurretPart(p); break;    // boss: main turret, barrels (boss_tank_parts.cpp)
    case 25: updateBossArmourPart(p); break;    // boss: side armour, side guns
    case 26: updateBossHullPart(p); break;      // boss: front plate, pods, front gun
    case 27: updateBossLitPart(p); break;       // boss: lit turret and barrels
    case 28: updateBossTrackPart(p); break;     // boss: caterpillar tracks
    case 29: updateHangarPiece(p); break;       // hangar guns, centre, beam gun, shadow (hangar.cpp)
    case 30: updateMidBossPiece(p); break;      // mid-boss wings, nose, mounts, barrels (mid_boss_guns.cpp)
    case 31: updateMidBossBeamGun(p); break;    // mid-boss beam guns (mid_boss_guns.cpp)
    case 32: updateLaunchClamp(p); break;       // launch platform clamp (launch_platform.cpp)
    case 33: updateMidBossWreckHalf(p); break;  // mid-boss wreck halves (mid_boss.cpp)
    case 34: updateLightTankTurret(p); break;   // light tank turret (light_tank.cpp)
    default: break;
  }
}

}  // namespace qx
