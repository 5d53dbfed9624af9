// Pseudo-depth (stages 7, 8 and 11): a picture far below or far off keeps a
// world position and is shown shrunk toward the view by its depth divisor d,
// so distant things move and pan less than the field does. The world
// position lives in auxF[0] (x) and auxF[1] (y), the divisor in depth; such
// records never collide.
#pragma once

namespace qx {

struct EnemyRecord;

// How far the view's pan moves a record at depth d.
double depthPan(double d);

// The first update: world position from the record's place. With
// fromView the record is taken to be where it is on the screen now (a shot
// or a blast from something already in view), so the pan is added back.
void startAtDepth(EnemyRecord& e, double d, bool fromView);

// Shown position from the world position: x = wx / d, y = wy - pan.
void showAtDepth(EnemyRecord& e);

// The world position moves with the scroll, then the record is shown.
void rideAtDepth(EnemyRecord& e);

}  // namespace qx
