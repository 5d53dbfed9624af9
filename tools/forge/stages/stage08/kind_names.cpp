// The names a stage source may use for stage 8's own kinds: the rock
// crusher, rocks, ground targets, heavy aircraft, the tracked carrier, the
// rock formations far below, and the two markers.
#include "maps/kind_names.hpp"

namespace forge::stage08 {

namespace {

constexpr KindName kKindNames[] = {
    {"rock-crusher", 88, true},     // 24: the boss
    {"rock", 185, false},           // 25: param 0 large, 1 middling, 2 small; dir = where it tumbles
    {"convoy", 90, false},          // 26: param 0 tanks, 1..3 relays of tanks, 4 relays of carriers
    {"spawner", 91, false},         // 27: param 0 a heavy bomber; 1, 2 a heavy aircraft after the delay
    {"depot", 92, true},            // 28: ground target that shows its wear
    {"heavy-aircraft", 189, false}, // 29: swaying gunship; leaves past 8831
    {"carrier", 96, true},          // 32: tracked carrier on the road codes
    {"formation", 42, false},       // 34: rock formation far below; param = layout
};

}  // namespace

std::span<const KindName> kindNames() { return kKindNames; }

}  // namespace forge::stage08
