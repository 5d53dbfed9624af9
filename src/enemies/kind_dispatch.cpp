// The kind switches. Each case calls the one procedure of its kind; a kind
// without a case has no behaviour (the pool still culls, ages and collides
// it). Owned by the kind files: add a case as each kind arrives.
#include "enemies/enemy_kinds.hpp"

#include "enemies/enemy_parts.hpp"
#include "enemies/enemy_pool.hpp"
#include "shell/game_state.hpp"

namespace qx {

void updateEnemyKind(EnemyRecord& e) {
  switch (e.kind) {
    default:
      break;
  }
}

void updatePartKind(EnemyPartRecord& p) {
  switch (p.kind) {
    default:
      break;
  }
}

}  // namespace qx
