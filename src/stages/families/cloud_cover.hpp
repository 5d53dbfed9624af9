// Cloud covers (kind 33 of stages 6 and 7): ten sheets of cloud (part kind
// 34 of stage 6) laid over the field, all drawn at the cover's alpha, its
// aux16a. How a cover moves and fades is its stage's.
#pragma once

#include <cstdint>

namespace qx {

struct EnemyRecord;
struct EnemyPartRecord;

// The alpha a new cover starts with.
constexpr int16_t kCloudCoverOpaque = 255;

// The cover's first update: never culled, no collision or shadow, nothing
// of its own drawn, alpha opaque, and its ten sheets attached. False when
// the part pool was full (the cover has freed itself).
bool startCloudCover(EnemyRecord& e);
// One sheet: follows the cover and takes its alpha.
void updateCloudSheet(EnemyPartRecord& p);

}  // namespace qx
