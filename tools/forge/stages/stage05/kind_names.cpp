// The names a stage source may use for stage 5's own kinds: the rail
// fortress boss, the half-tracks, the train and its cars, and the two
// markers.
#include "maps/kind_names.hpp"

namespace forge::stage05 {

namespace {

constexpr KindName kKindNames[] = {
    {"rail-fortress", 88, true},    // 24: the boss
    {"half-track", 89, true},       // 25: follows the road codes
    {"convoy", 90, false},          // 26: param 0 tanks, 1 director, 4 cloud shadow
    {"spawner", 91, false},         // 27: param = condition cell
    {"train", 92, true},            // 28: engine; its cars follow it on the road
    {"train-car", 93, true},        // 29: a lone car
};

}  // namespace

std::span<const KindName> kindNames() { return kKindNames; }

}  // namespace forge::stage05
