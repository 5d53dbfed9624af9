// Difficulty balance and rank: the per-difficulty tuning table, blended
// toward the next harder difficulty as the stages go on, and the formulas
// that turn it and the rank into firing periods, speeds and toughness.
#pragma once

#include <cstddef>
#include <cstdint>

namespace qx {

class Digest;
struct BulletRecord;

constexpr int kBalanceDifficulties = 4;
constexpr int kBalanceValues = 6;
constexpr int16_t kRankMax = 1000;

// Per mille. Values 0..3 are period factors (larger: slower), 4 and 5 speed
// factors (larger: faster).
extern int32_t BalanceTable[kBalanceDifficulties][kBalanceValues];

void resetBalanceDefaults();
// Applies the text of "data/balance.txt" over the table; lines the text
// does not hold keep their current value.
void applyBalanceText(const char* text, size_t size);
// Defaults, then the file; a missing file keeps the defaults.
void loadBalance();
// The start-up call of the main loop.
inline void loadBalanceFile() { loadBalance(); }

// Factor k (0..5) for the current difficulty and stage.
int32_t balance(int k);
// A firing period in frames: 0 for base 0, otherwise at least 2.
int32_t fireInterval(int32_t base, int16_t level, int16_t rank);
double scaledRate(double value, int16_t level, int16_t rank);
double bulletSpeedScale(double value, int16_t level, int16_t rank);
// Hit points in hundredths; base 1 stays a one-hit enemy.
int32_t enemyHitPoints(int32_t base, int16_t rank);
// Levels above 100 only refresh the velocity from heading and speed.
void setBulletVelocity(BulletRecord& bullet, uint16_t level);

// Rank moments.
void raiseRankWithTime();     // the stage step, every frame
void raiseRankForWeapon();    // a weapon item raised a level

// The combat state outside the bullet and shot pools, field by field:
// rank, the balance table, items, missiles and popups.
void digestCombat(Digest& d);

}  // namespace qx
