// The names a stage source may use for stage 10's own kinds: the boss base,
// the small attackers, the ground clearer, the carrier-laying attackers and
// the two markers. The flying core, the core's flight and the final boss
// are placed by the fight itself.
#include "maps/kind_names.hpp"

namespace forge::stage10 {

namespace {

constexpr KindName kKindNames[] = {
    {"boss-base", 88, true},        // 24: the boss base (its body and core come with it)
    {"small-attacker", 185, false}, // 25: param = look 0..3; dir = where it flies
    {"ground-clearer", 91, false},  // 27: every tank on the ground goes up
    {"carrier-layer", 188, false},  // 28: homes, lays one missile carrier
    {"missile-carrier", 189, false},// 29: fires one homing missile
};

}  // namespace

std::span<const KindName> kindNames() { return kKindNames; }

}  // namespace forge::stage10
