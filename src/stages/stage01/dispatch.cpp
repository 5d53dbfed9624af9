// Who is who in stage 1. Each case names the kind and calls the one
// procedure of its file.
#include "stages/stage01/stage01.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "stages/families/conditional_spawner.hpp"
#include "stages/families/convoy_marker.hpp"

namespace qx {

void updateStage01Kind(EnemyRecord& e) {
  switch (e.kind) {
    case 26: updateConvoyMarker(e); break;        // convoy marker (families/)
    case 27: updateConditionalSpawner(e); break;  // conditional spawner (families/)
    default: break;
  }
}

void updateStage01Part(EnemyPartRecord& p) {
  switch (p.kind) {
    default: break;
  }
}

}  // namespace qx
