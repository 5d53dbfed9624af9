// The names a stage source may use for stage 2's own kinds: the walker and
// its footprints, the gunships and the two markers.
#include "maps/kind_names.hpp"

namespace forge::stage02 {

namespace {

constexpr KindName kKindNames[] = {
    {"walker", 88, true},           // 24
    {"gunship", 185, false},        // 25
    {"convoy", 90, false},          // 26
    {"spawner", 91, false},         // 27: param = condition cell
    {"footprint", 4, false},        // 28: left by the walker's feet
};

}  // namespace

std::span<const KindName> kindNames() { return kKindNames; }

}  // namespace forge::stage02
