// The names a stage source may use for stage 1's own kinds: the boss tanks,
// the launch platform, the hangar and its tanks, the mid-boss and its wreck,
// the light tanks and the two markers.
#include "maps/kind_names.hpp"

namespace forge::stage01 {

namespace {

constexpr KindName kKindNames[] = {
    {"boss-tank", 88, true},        // 24: leader above the middle, follower below
    {"platform", 185, false},       // 25: launch platform; placed by the game itself
    {"convoy", 90, false},          // 26: param = convoy mode
    {"spawner", 91, false},         // 27: param = condition cell
    {"hangar", 92, true},           // 28
    {"hangar-tank", 93, true},      // 29: let out by the hangar
    {"mid-boss", 190, false},       // 30
    {"mid-boss-wreck", 1031, false},  // 31: left by the mid-boss
    {"light-tank", 96, true},       // 32: param 0, 1 or 2 (2 stands)
};

}  // namespace

std::span<const KindName> kindNames() { return kKindNames; }

}  // namespace forge::stage01
