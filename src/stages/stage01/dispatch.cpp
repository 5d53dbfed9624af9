// Who is who in stage 1. Each case names the kind and calls the one
// procedure of its file.
#include "stages/stage01/stage01.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/stage01/boss_tank.hpp"

namespace qx {

void updateStage01Kind(EnemyRecord& e) {
  switch (e.kind) {
    case 24: updateBossTank(e); break;  // boss tank
    default: break;
  }
}

void updateStage01Part(EnemyPartRecord& p) {
  switch (p.kind) {
    case 24: updateBossTurretPart(p); break;  // boss: main turret, barrels
    case 25: updateBossArmourPart(p); break;  // boss: side armour, side guns
    case 26: updateBossHullPart(p); break;    // boss: front plate, pods, front gun
    case 27: updateBossLitPart(p); break;     // boss: lit turret and barrels
    case 28: updateBossTrackPart(p); break;   // boss: caterpillar tracks
    default: break;
  }
}

}  // namespace qx
