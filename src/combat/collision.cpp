#include "combat/collision.hpp"

namespace qx {

void testCollisions() {}

}  // namespace qx
