// The names a stage source may use for stage 4's own kinds: the warship,
// the skimmer pair, the markers, the gunships, the turret nests and the
// gun barges.
#include "maps/kind_names.hpp"

namespace forge::stage04 {

namespace {

constexpr KindName kKindNames[] = {
    {"warship", 0, false},        // 24: steams in, holds for two minutes, sails on
    {"skimmer", 185, false},      // 25: the boss; the map places two
    {"convoy", 90, false},        // 26: param = 0 tanks, 1 formation director, 4 cloud shadow
    {"spawner", 91, false},       // 27: param = road-vehicle size once the gunships are gone
    {"gunship", 188, false},      // 28: normally sent by the director
    {"nest", 37, true},           // 29: turret nest on the quay
    {"barge", 38, false},         // 30: follows the water lanes (road codes); dir = its heading
};

}  // namespace

std::span<const KindName> kindNames() { return kKindNames; }

}  // namespace forge::stage04
