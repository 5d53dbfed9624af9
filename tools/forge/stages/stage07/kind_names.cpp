// The names a stage source may use for stage 7's own kinds: the flagship,
// the battleships of the near line, the background battle (fleet ships,
// distant blasts and shots, the planet and its cloud layers) and the two
// markers.
#include "maps/kind_names.hpp"

namespace forge::stage07 {

namespace {

constexpr KindName kKindNames[] = {
    {"flagship", 88, false},          // 24: the boss
    {"fleet", 33, false},             // 25: param 0-2 formation ship (near, mid, far), 3-9 ship of the line
    {"convoy", 90, false},            // 26: param 0 relays medium battleships, 1 large ones, 2 tanks
    {"spawner", 91, false},           // 27: param = condition cell
    {"battleship", 140, false},       // 28: small battleship
    {"cruiser", 141, false},          // 29: medium battleship
    {"dreadnought", 142, false},      // 30: large battleship
    {"distant-blast", 39, false},     // 31: param 0 near, 8 far
    {"distant-fire", 40, false},      // 32: param 0-7 farthest blast, 10-12 distant shot
    {"orbit", 10, false},             // 34: param 0 the planet, 1-5 cloud layers far below
};

}  // namespace

std::span<const KindName> kindNames() { return kKindNames; }

}  // namespace forge::stage07
