#include "enemies/enemy_pool.hpp"

namespace qx {

namespace {
constexpr int kLayerStart[kEnemyLayers] = {0, 90, 180, 280, 380, 480, 580};
}

// The enemies arrive with their own work; until then every layer is empty.
void updateEnemyLayer(int) {}
void drawEnemyLayer(int) {}
int enemyLayerTop(int layer) { return kLayerStart[layer]; }
void resetEnemyPools() {}

}  // namespace qx
