// Rules every stage cast leans on: how far the stage has come, where a
// map-placed record enters, riding with the ground, and the set-up shared
// by the invisible markers.
#pragma once

#include <cstdint>

namespace qx {

struct EnemyRecord;

// The map x of the view's right edge, truncated: the kinds compare it with
// fixed positions of their stage.
int32_t stageDistance();

// A record whose map cell had no delay starts at x = placeX; any other keeps
// its place and moves shiftX further right.
void placeOrShift(EnemyRecord& e, double placeX, double shiftX);

// Stays fixed on the ground: moves by the scroll.
void rideWithScroll(EnemyRecord& e);

// The first update of the invisible markers: no collision, the spawn cell
// kept in aux16a and nothing drawn.
void startMarker(EnemyRecord& e);

// Records of a kind that are present (states 2 to 4) in the layer starting
// at layerStart: the checks for a mid-boss or its wreck use this range.
bool anyPresent(int16_t layerStart, int32_t kind);

}  // namespace qx
