// The enemy pool in its seven layers, and the part pool that hangs off it.
#pragma once

namespace qx {

constexpr int kEnemyLayers = 7;

// The per-enemy step (move and draw) of every slot up to the layer top.
void updateEnemyLayer(int layer);
// The paused picture: draw only.
void drawEnemyLayer(int layer);
int enemyLayerTop(int layer);
void resetEnemyPools();

}  // namespace qx
