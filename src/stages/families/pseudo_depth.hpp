// Pseudo-depth (stages 7, 8 and 11): a record far below the ship keeps a
// world position (auxF[0], auxF[1]) and is shown where that position falls
// for its depth divisor (the record's depth): the farther down it lies, the
// less it moves across the field and the less it pans with the view. Such
// records never collide.
#pragma once

namespace qx {

struct EnemyRecord;

// How far the view's pan moves the picture of something at depth d.
double pseudoDepthPan(double d);
// The first update of a pseudo-depth record at depth d: its world position
// from where it was placed (x times d; y, plus the view's pan at that depth
// when liftWithView is set), no collision, and its shown place.
void startPseudoDepth(EnemyRecord& e, double d, bool liftWithView);
// Its shown place from its world position and the view.
void showAtPseudoDepth(EnemyRecord& e);

}  // namespace qx
