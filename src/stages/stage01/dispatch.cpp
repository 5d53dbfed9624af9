// Who is who in stage 1. Each case names the kind and calls the one
// procedure of its file.
#include "stages/stage01/stage01.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"

namespace qx {

void updateStage01Kind(EnemyRecord& e) {
  switch (e.kind) {
    default: break;
  }
}

void updateStage01Part(EnemyPartRecord& p) {
  switch (p.kind) {
    default: break;
  }
}

}  // namespace qx
