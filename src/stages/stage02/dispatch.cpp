// Who is who in stage 2. Each case names the kind and calls the one
// procedure of its file.
#include "stages/stage02/stage02.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/stage02/stage02_kinds.hpp"
#include "stages/stage02/walker.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/convoy_marker.hpp"

namespace qx {

void updateStage02Kind(EnemyRecord& e) {
  switch (e.kind) {
    case 24: updateWalker(e); break;      // the six-legged walker (walker_body.cpp)
    case 25: updateSwayingGunship(e); break;     // gunship (gunship.cpp)
    case 26: updateConvoyMarker(e); break;        // convoy marker (families)
    case 27: updateConditionalSpawner(e); break;  // conditional spawner (families)
    case 28: updateFootprint(e); break;   // the walker's footprint (footprint.cpp)
    default: break;
  }
}

void updateStage02Part(EnemyPartRecord& p) {
  switch (p.kind) {
    case 24: updateWalkerLeg(p); break;         // walker legs (walker_legs.cpp)
    case 25: updateWalkerOpeningGun(p); break;  // walker opening guns (walker_guns.cpp)
    case 26: updateWalkerFrontGun(p); break;    // walker front gun (walker_guns.cpp)
    case 27: updateWalkerHatchPart(p); break;   // walker hatches and hatch guns (walker_hatches.cpp)
    case 28: updateWalkerTurretPart(p); break;  // walker turret group (walker_turret.cpp)
    case 29: updateGunshipGun(p); break;        // gunship gun (gunship_gun.cpp)
    default: break;
  }
}

}  // namespace qx
