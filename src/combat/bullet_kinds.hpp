// What each enemy bullet kind does in its update: the shared kinds 0..15,
// the enemy beam (9) with its body segments (8), and the dispatch of the
// stage kinds 16..24 by stage.
#pragma once

#include <cstdint>

namespace qx {

struct BulletRecord;
struct EnemyPartRecord;

constexpr int32_t kBulletBeamSegment = 8;
constexpr int32_t kBulletBeam = 9;
constexpr int32_t kBulletDebris = 15;
constexpr int32_t kFirstStageBullet = 16;

// One update of a bullet of kinds 0..14 and 16..24 (debris has its own).
void runBulletKind(BulletRecord& b);

// The gun part that owns the bullet, while the link holds: the part is
// active and still the one recorded at spawn (slot and kind).
EnemyPartRecord* liveParent(const BulletRecord& b);
// The owner has died (state 0 or above 2); false without an owner.
bool parentGone(const BulletRecord& b);

// Records the part that emits the bullet; nothing when either is null.
void linkBulletToPart(BulletRecord* b, EnemyPartRecord* part);

}  // namespace qx
