// The final stage's own bullets, kinds 16 to 24: bursters and their blasts,
// bullets that stop, wait and re-aim, a swinging bullet, a growing ion, and
// the four weapon banks' rounds that change with the difficulty.
#pragma once

#include <cstdint>

namespace qx {

struct BulletRecord;

constexpr int32_t kStage10FirstBullet = 16;
constexpr int32_t kStage10LastBullet = 24;

// One update of a stage-10 bullet; a kind outside 16..24 does nothing.
void runStage10BulletKind(BulletRecord& b);

}  // namespace qx
