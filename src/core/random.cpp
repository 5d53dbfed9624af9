/*
 * Holds the generator state, which stays 1 until seedRandom replaces it.
 */
#include "core/random.hpp"

namespace qx {
uint32_t gRandomState = 1;
}
