// The names a stage source may use for the ending's own kinds. The staff
// roll is placed by the game on the first frame, and it places the rest.
#include "maps/kind_names.hpp"

namespace forge::stage11 {

namespace {

constexpr KindName kKindNames[] = {
    {"staff-roll", 88, false},  // 24: placed by the game on the first frame
    {"planet", 1, false},       // 25 cell 0: placed by the roll
    {"fleet", 33, false},       // 25 cells 1-5: placed by the roll
    {"carrier", 138, false},    // 26: placed by the roll
    {"bombing", 35, false},     // 27: placed by the fleet
};

}  // namespace

std::span<const KindName> kindNames() { return kKindNames; }

}  // namespace forge::stage11
