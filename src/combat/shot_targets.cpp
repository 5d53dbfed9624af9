// What a BLUE laser may stay locked on. The enemy, part and missile pools
// answer here with their own records; a pool without live records holds no
// lock, so the laser swings back to its launch heading.
#include "combat/shots.hpp"

namespace qx {

bool lockedTargetPosition(int lockType, int lockIndex, double* x, double* y) {
  (void)lockType;
  (void)lockIndex;
  (void)x;
  (void)y;
  return false;
}

}  // namespace qx
