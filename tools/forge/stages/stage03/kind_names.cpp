// The names a stage source may use for stage 3's own kinds: the crawler
// boss, the batteries, the gunships, the fortress, the scenery and the two
// markers.
#include "maps/kind_names.hpp"

namespace forge::stage03 {

namespace {

constexpr KindName kKindNames[] = {
    {"siege-crawler", 88, true},    // 24: the boss
    {"battery", 89, true},          // 25: param = how far ahead it opens fire
    {"convoy", 90, false},          // 26: param = convoy mode
    {"spawner", 91, false},         // 27: param = condition cell
    {"gunship", 188, false},        // 28: param = where it banks in (0 far, 5 near)
    {"fortress", 37, true},         // 29: slows the scroll while in view
    {"cover", 142, false},          // 30: girder roof, drawn over the ground units
    {"under", 7, false},            // 31: sunken yard, drawn beneath everything
};

}  // namespace

std::span<const KindName> kindNames() { return kKindNames; }

}  // namespace forge::stage03
