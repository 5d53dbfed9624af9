// Scenery (stage 3 kinds 30 and 31, stage 6 kind 34): pictures that belong
// to the ground, a roof to fly over or a pit below it. Nothing collides
// with them and they cast no shadow; they enter from right of their map
// cell by their own margin so they slide in rather than appear.
#pragma once

#include <cstdint>

namespace qx {

struct EnemyRecord;

struct Scenery {
  double placeX, shiftX;  // placement "P or +E"
  int16_t drawMargin, cullMargin;
};

// The whole frame of a scenery record of kind k.
void updateScenery(EnemyRecord& e, const Scenery& k);

}  // namespace qx
