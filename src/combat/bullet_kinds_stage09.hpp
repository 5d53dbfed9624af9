// Stage 9's own bullets: the homing burster (kind 16), which bends toward
// the ship for a short flight and then bursts, and the blast it leaves
// (kind 17), a slow ball of fire that swells as it drifts on.
#pragma once

#include <cstdint>

namespace qx {

struct BulletRecord;

constexpr int32_t kBursterKind = 16;
constexpr int32_t kBlastKind = 17;

// The burster starts turning once it has flown this far, and bursts here.
constexpr double kBursterTurnsFrom = 16.0;
constexpr double kBursterBurstsAt = 160.0;
constexpr double kBursterTurnStep = 10.0;
// What it leaves where it ended, however it ended (distance, bomb, ship).
constexpr int16_t kBlastSpawnMargin = 64;
constexpr double kBlastSpawnSpeed = 6.0;
// The blast's size in percent: it starts at half and swells to its full
// size; its hit radius follows the size.
constexpr double kBlastFirstScale = 50.0;
constexpr double kBlastScaleStep = 4.0;
constexpr double kBlastShrinkStep = 2.0;
constexpr int32_t kBlastRadiusAtFull = 19;
constexpr double kStage9BlastFullScale = 100.0;

// One update of a stage-9 bullet of kinds 16 and 17; other kinds do nothing.
void runStage09Bullet(BulletRecord& b);
// The blast's frame, swelling toward fullScale (stage 10 lets it grow larger).
void runBlast(BulletRecord& b, double fullScale);

}  // namespace qx
