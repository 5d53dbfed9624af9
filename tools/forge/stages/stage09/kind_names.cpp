// The names a stage source may use for stage 9's own kinds: the twin
// flagships, the battery, the gunship, the fortress, the two liveries of
// the attackers from the edges, and the two markers.
#include "maps/kind_names.hpp"

namespace forge::stage09 {

namespace {

constexpr KindName kKindNames[] = {
    {"flagship", 184, false},       // 24: the boss; place two, one each side of the middle
    {"battery", 89, true},          // 25: param = how far ahead it opens fire
    {"convoy", 90, false},          // 26: param 0 tanks; 5, 6 one tank unless a crawler is about
    {"spawner", 91, false},         // 27: param 1 a heavy bomber; 2..4 a gunship after the delay
    {"gunship", 188, false},        // 28: param 0 the middle, 1 the upper flank, 2 the lower one
    {"fortress", 37, true},         // 29: four turrets with bursters and beams
    {"edge-attacker", 190, false},  // 30: from the edges; dir = the way it comes in
    {"edge-attacker-b", 191, false},// 31: the same in its second livery
};

}  // namespace

std::span<const KindName> kindNames() { return kKindNames; }

}  // namespace forge::stage09
