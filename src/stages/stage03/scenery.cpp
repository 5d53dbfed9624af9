// Stage 3's scenery: the cover (kind 30), a roof of girders the ship flies
// over, and the under-structure (kind 31), a sunken yard below the road.
#include "stages/families/scenery.hpp"
#include "stages/stage03/stage03.hpp"

namespace qx::stage03 {

namespace {
constexpr Scenery kCover{544, 224, 224, 228};
constexpr Scenery kUnder{448, 128, 144, 148};
}  // namespace

void updateCover(EnemyRecord& e) { updateScenery(e, kCover); }
void updateUnder(EnemyRecord& e) { updateScenery(e, kUnder); }

}  // namespace qx::stage03
