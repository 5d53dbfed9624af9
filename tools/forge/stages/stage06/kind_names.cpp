// The names a stage source may use for stage 6's own kinds: the lift
// station that brings up the sky fortress, the battery, gunship, dart and
// tracked carrier, the low clouds, and the two markers.
#include "maps/kind_names.hpp"

namespace forge::stage06 {

namespace {

constexpr KindName kKindNames[] = {
    {"sky-fortress", 88, false},    // 24: the boss; the lift station places it
    {"battery", 89, true},          // 25: param = how many columns short of nine ahead it opens fire
    {"convoy", 90, false},          // 26: param 0 tanks, 1..3 relays of tanks, 4 relays of carriers
    {"spawner", 91, false},         // 27: param 0 a heavy bomber when no crawler is about
    {"gunship", 188, false},        // 28: param = how far down the field it banks in
    {"dart", 189, false},           // 29: fast fighter, one hit
    {"lift-station", 94, true},     // 30: the shaft the boss comes up from
    {"carrier", 96, true},          // 32: tracked carrier on the road codes; param x 16 frames it waits
    {"cloud", 146, false},          // 34: low cloud drifting over the ground units
};

}  // namespace

std::span<const KindName> kindNames() { return kKindNames; }

}  // namespace forge::stage06
