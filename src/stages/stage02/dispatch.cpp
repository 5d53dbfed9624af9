// Who is who in stage 2. Each case names the kind and calls the one
// procedure of its file.
#include "stages/stage02/stage02.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"

namespace qx {

void updateStage02Kind(EnemyRecord& e) {
  switch (e.kind) {
    default: break;
  }
}

void updateStage02Part(EnemyPartRecord& p) {
  switch (p.kind) {
    default: break;
  }
}

}  // namespace qx
